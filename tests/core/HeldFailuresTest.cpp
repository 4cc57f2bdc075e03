/*
 * Checks that messages shown while a HeldFailures stands are kept in it with their kinds and do
 * not reach the service beneath. Both tests set up a ScriptedDialogService first to record what
 * gets through, then open holders in inner scopes, so the end of a scope decides who receives the
 * next message.
 */
#include "core/HeldFailures.h"

#include "core/FailureReporter.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

using Kind = DialogService::MessageKind;

// What a holder keeps is told later with the kind it came with.
TEST(HeldFailures, KeepsEachMessageWithItsKind)
{
    ScriptedDialogService dialogs;
    QList<DialogService::Message> held;
    {
        const HeldFailures holder;
        FailureReporter::show(QStringLiteral("ERROR"));
        DialogService::instance().showMessage(QStringLiteral("Data is on disk now"));
        // The same text and kind again: the list expected below has ERROR once, at its first
        // place, so four calls leave three entries.
        FailureReporter::show(QStringLiteral("ERROR"));
        DialogService::instance().showMessage(QStringLiteral("bug in Bot05DiagonalLess"), Kind::SolverReport);
        // Taken while the holder still stands, since it ends with this block.
        held = holder.messages();
    }
    EXPECT_TRUE(dialogs.boxes.isEmpty()) << "held, not shown";
    const QList<DialogService::Message> expected{{QStringLiteral("ERROR"), Kind::Failure},
                                                 {QStringLiteral("Data is on disk now"), Kind::Notice},
                                                 {QStringLiteral("bug in Bot05DiagonalLess"), Kind::SolverReport}};
    EXPECT_EQ(held, expected);
    // With no holder left, each message now reaches the scripted service, in the order held.
    for (const DialogService::Message& message : held)
        DialogService::instance().showMessage(message.text, message.kind);
    EXPECT_EQ(dialogs.boxes, expected);
    EXPECT_EQ(dialogs.failures(), QStringList{QStringLiteral("ERROR")});
}

// A holder inside another: the inner one's end leaves the outer one holding,
// and the outer one's end gives the thread back its own service.
TEST(HeldFailures, ANestedHolderLeavesTheOuterOneHolding)
{
    ScriptedDialogService dialogs;
    HeldFailures threadsOwn;
    {
        const HeldFailures outer;
        {
            const HeldFailures inner;
            FailureReporter::show(QStringLiteral("inner"));
            EXPECT_EQ(inner.messages().size(), 1);
        }
        FailureReporter::show(QStringLiteral("after the inner one"));
        // The inner holder's message is not handed outwards when it ends.
        EXPECT_EQ(outer.messages(),
                  QList<DialogService::Message>({{QStringLiteral("after the inner one"), Kind::Failure}}));
    }
    FailureReporter::show(QStringLiteral("after the outer one"));
    EXPECT_EQ(threadsOwn.messages(),
              QList<DialogService::Message>({{QStringLiteral("after the outer one"), Kind::Failure}}));
    EXPECT_TRUE(dialogs.boxes.isEmpty()) << "no box opened while a holder was installed";
}
