#include "support/ExpectedFailureBoxes.h"
#include "support/BitIdentity.h"
#include "support/TestEnvironment.h"

#include "app/widgets/GuardedApplication.h"
#include "core/DialogService.h"
#include "core/PixelFont.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>


namespace {

// The service under every test that installs none of its own: a message goes
// to the log as without a service, and a failure box is noted.
class NotingDialogService final : public DialogService {
public:
    void showMessage(const QString& text, MessageKind kind) override
    {
        if (kind == MessageKind::Failure)
            ExpectedFailureBoxes::note(text);
        qWarning("%s", qUtf8Printable(text));
    }
    void runQuestion(Question) override {}
    void beep() override {}
};

// A failure that escapes a handler becomes a box under the guard rather than
// ending the program: a test in which a failure box appeared that it did not
// expect fails.
class UnexpectedFailureBoxes final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        DialogService::install(&service);
        ExpectedFailureBoxes::takeUnexpected();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // The test is still the current one here, so the failure is its own.
        for (const QString& text : ExpectedFailureBoxes::takeUnexpected())
            ADD_FAILURE() << "unexpected failure box: " << text.toStdString();
    }

private:
    NotingDialogService service;
};

}  // namespace

int main(int argc, char** argv)
{
    TestEnvironment::setUpAllocator();
    TestEnvironment::setUp();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    const bool bitIdentityAlone = BitIdentity::askedFor(argc, argv);
    try {
        // The program's own guard, so a test sees what the user would.
        auto application = std::make_unique<GuardedApplication>(argc, argv);
        PixelFont::applyToApplication();
        ::testing::InitGoogleTest(&argc, argv);
        if (bitIdentityAlone)
            GTEST_FLAG_SET(filter, BitIdentity::filter());
        TestEnvironment::freshUserForEachSuite();
        ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedFailureBoxes);
        result = RUN_ALL_TESTS();
        DialogService::install(nullptr);
        TestEnvironment::endApplication(application);
    } catch (const std::bad_alloc&) {
        DialogService::install(nullptr);
        result = TestEnvironment::outOfMemory();
    }
    // After the application object, so nothing it leaves behind writes into
    // the folder once it is gone.
    TestEnvironment::tearDown();
    return result;
}
