#include "support/ExpectedFailureBoxes.h"
#include "support/BitIdentity.h"
#include "support/TestEnvironment.h"

#include "app/widgets/GuardedApplication.h"
#include "core/DialogService.h"
#include "core/PixelFont.h"

#include <gtest/gtest.h>

#include <malloc.h>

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
        // The program's own guard, so a test sees what the user would.
        GuardedApplication application(argc, argv);
        PixelFont::applyToApplication();
        ::testing::InitGoogleTest(&argc, argv);
        if (bitIdentityAlone)
            GTEST_FLAG_SET(filter, BitIdentity::filter());
        TestEnvironment::freshUserForEachSuite();
        ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedFailureBoxes);
        result = RUN_ALL_TESTS();
        DialogService::install(nullptr);
    }
    // After the application object, so nothing it leaves behind writes into
    // the folder once it is gone.
    TestEnvironment::tearDown();
    return result;
}
