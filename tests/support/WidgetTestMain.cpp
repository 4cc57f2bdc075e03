#include "support/TestEnvironment.h"

#include "app/widgets/GuardedApplication.h"
#include "core/PixelFont.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TestEnvironment::setUp();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        // The program's own guard, so a test sees what the user would.
        GuardedApplication application(argc, argv);
        PixelFont::applyToApplication();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    // After the application object, so nothing it leaves behind writes into
    // the folder once it is gone.
    TestEnvironment::tearDown();
    return result;
}
