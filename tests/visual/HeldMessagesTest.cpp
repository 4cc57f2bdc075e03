#include "visual/HeldMessages.h"

#include "core/FailureReporter.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

using Kind = DialogService::MessageKind;

// A drawing's messages are told once each when it is over, each with the
// kind it came with, so a failure met inside a paint still counts as one.
TEST(HeldMessages, TellsEachHeldMessageOnceWithItsKindWhenTheDrawingEnds)
{
    ScriptedDialogService dialogs;
    {
        HeldMessages held;
        for (int station = 0; station < 3; ++station) {
            FailureReporter::show(QStringLiteral("Error: cnAxis@MouseDrag"));
            DialogService::instance().showMessage(QStringLiteral("Not converging properly"), Kind::SolverReport);
        }
        DialogService::instance().showMessage(QStringLiteral("No more deck points can be specified"));
        EXPECT_TRUE(dialogs.boxes.isEmpty()) << "nothing shown inside the drawing";
    }
    const QList<DialogService::Message> expected{{QStringLiteral("Error: cnAxis@MouseDrag"), Kind::Failure},
                                                 {QStringLiteral("Not converging properly"), Kind::SolverReport},
                                                 {QStringLiteral("No more deck points can be specified"), Kind::Notice}};
    EXPECT_EQ(dialogs.boxes, expected);
    EXPECT_EQ(dialogs.failures(), QStringList{QStringLiteral("Error: cnAxis@MouseDrag")});
}
