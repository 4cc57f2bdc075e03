#include "support/BitIdentity.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <malloc.h>

int main(int argc, char** argv)
{
    // Every case builds and drops whole designs and windows: freed memory is
    // kept for the next one rather than handed back to the system and faulted
    // in again page by page.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    // The threads share two heaps, as the program sets them at its start.
    mallopt(M_ARENA_MAX, 2);
    TestEnvironment::setUp();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    const bool bitIdentityAlone = BitIdentity::askedFor(argc, argv);
    {
        QGuiApplication application(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        if (bitIdentityAlone)
            GTEST_FLAG_SET(filter, BitIdentity::filter());
        TestEnvironment::freshUserForEachSuite();
        result = RUN_ALL_TESTS();
    }
    // After the application object, so nothing it leaves behind writes into
    // the folder once it is gone.
    TestEnvironment::tearDown();
    return result;
}
