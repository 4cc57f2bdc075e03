#include "core/QuietSolverReports.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

// While the work runs, solver reports are dropped and every other box
// passes to the service the thread had; after it, reports show again.
TEST(QuietSolverReports, OnlySolverReportsAreDroppedAndOnlyWhileTheWorkRuns)
{
    ScriptedDialogService dialogs;
    using Kind = DialogService::MessageKind;
    QuietSolverReports::around([] {
        DialogService::instance().showMessage(QStringLiteral("report"), Kind::SolverReport);
        DialogService::instance().showMessage(QStringLiteral("notice"), Kind::Notice);
        DialogService::instance().showMessage(QStringLiteral("failure"), Kind::Failure);
    });
    DialogService::instance().showMessage(QStringLiteral("report after"), Kind::SolverReport);
    ASSERT_EQ(dialogs.boxes.size(), 3);
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("notice"));
    EXPECT_EQ(dialogs.boxes[1].text, QStringLiteral("failure"));
    EXPECT_EQ(dialogs.boxes[2].text, QStringLiteral("report after"));
}
