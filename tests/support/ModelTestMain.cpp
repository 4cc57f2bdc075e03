/*
 * Runs the GoogleTest suites under an offscreen QGuiApplication and returns their result, or the
 * out-of-memory one when a bad_alloc gets this far.
 */
#include "support/BitIdentity.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>
#include <new>

int main(int argc, char** argv)
{
    TestEnvironment::setUpAllocator();
    TestEnvironment::setUp();
    // Must precede the application object, which picks its platform plugin while being
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    const bool bitIdentityAlone = BitIdentity::askedFor(argc, argv);
    try {
        auto application = std::make_unique<QGuiApplication>(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        // Set after InitGoogleTest, so it replaces a filter given on the command line.
        if (bitIdentityAlone)
            GTEST_FLAG_SET(filter, BitIdentity::filter());
        TestEnvironment::freshUserForEachSuite();
        result = RUN_ALL_TESTS();
        TestEnvironment::endApplication(application);
    } catch (const std::bad_alloc&) {
        result = TestEnvironment::outOfMemory();
    }
    // After the application object, so nothing it leaves behind writes into
    // the folder once it is gone.
    TestEnvironment::tearDown();
    return result;
}
