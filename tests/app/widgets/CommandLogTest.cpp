#include "CommandLog.h"

#include "core/FailureReporter.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

using Kind = DialogService::MessageKind;

// The window test's log judges a box by its kind: a failure box in any words
// is a failure, filed under its command; a notice that happens to say
// "exception" is none.
TEST(CommandLog, CatchesAFailureBoxWhateverItsWords)
{
    ScriptedDialogService dialogs;
    const ExpectedFailureBoxes failures;
    CommandLog log(dialogs);
    log.run(QStringLiteral("arrow up"),
            [] { FailureReporter::show(QStringLiteral("Logical Error winTweakRocker laMove Up")); });
    log.run(QStringLiteral("skin"), [] {
        DialogService::instance().showMessage(QStringLiteral("WARNING One exception might be a skin drawn by hand"));
    });
    FailureReporter::show(QStringLiteral("ERROR"));

    EXPECT_EQ(log.failures(), QStringList({QStringLiteral("arrow up: Logical Error winTweakRocker laMove Up"),
                                           QStringLiteral("settling after skin: ERROR")}));
    EXPECT_EQ(log.all().size(), 3);
}

// What came before forget() is no command's, and the solver's report never
// says why a command wrote nothing.
TEST(CommandLog, TellsTheReasonsOfACommandApartFromTheSolversReport)
{
    ScriptedDialogService dialogs;
    CommandLog log(dialogs);
    {
        const ExpectedFailureBoxes failure;
        FailureReporter::show(QStringLiteral("Exception: opening"));
    }

    log.forget();
    EXPECT_TRUE(log.failures().isEmpty());

    const qsizetype before = log.all().size();
    log.run(QStringLiteral("Print File"), [] {
        DialogService::instance().showMessage(QStringLiteral("Not converging properly"), Kind::SolverReport);
    });
    EXPECT_TRUE(log.reasonsSince(before).isEmpty());
    log.run(QStringLiteral("Create DXF"),
            [] { DialogService::instance().showMessage(QStringLiteral("No copy was written")); });
    EXPECT_EQ(log.reasonsSince(before), QStringList{QStringLiteral("Create DXF: No copy was written")});
    EXPECT_TRUE(log.failures().isEmpty());
}
