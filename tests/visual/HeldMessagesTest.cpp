#include "visual/HeldMessages.h"

#include "core/FailureReporter.h"
#include "support/NoMemoryForABox.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <new>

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

// A box that cannot be made as the drawing ends (no memory left for it)
// ends nothing but the boxes: nothing leaves the holder's end, whether the
// drawing ends as it should or amid a failure of its own, and the service
// before it is installed again.
TEST(HeldMessages, ABoxThatCannotBeMadeAsTheDrawingEndsLeavesNothing)
{
    NoMemoryForABox dialogs;
    {
        HeldMessages held;
        DialogService::instance().showMessage(QStringLiteral("Not converging properly"), Kind::SolverReport);
    }
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_EQ(&DialogService::instance(), &dialogs);
    EXPECT_THROW(
        {
            HeldMessages held;
            DialogService::instance().showMessage(QStringLiteral("Not converging properly"), Kind::SolverReport);
            throw std::bad_alloc();
        },
        std::bad_alloc);
    EXPECT_EQ(dialogs.asked, 2);
    EXPECT_EQ(&DialogService::instance(), &dialogs);
}
