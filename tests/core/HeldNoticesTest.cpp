#include "core/HeldNotices.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

using Kind = DialogService::MessageKind;

namespace {

void show(const char* text, Kind kind = Kind::Notice)
{
    DialogService::instance().showMessage(QString::fromLatin1(text), kind);
}

}  // namespace

// Each notice once in the order it came; of the solver's reports only the
// last, where the first came; a failure shown at once.
TEST(HeldNotices, KeepsTheLastReportAndEachNoticeOnce)
{
    ScriptedDialogService dialogs;
    const HeldNotices held;
    show("report of the hull read", Kind::SolverReport);
    show("waterline narrowed");
    show("ERROR", Kind::Failure);
    show("report of the hull narrowed", Kind::SolverReport);
    show("waterline narrowed");
    // A notice of other words is held beside the first, not in its place.
    show("seam raised");
    EXPECT_EQ(held.texts(), QStringList({QStringLiteral("report of the hull narrowed"),
                                         QStringLiteral("waterline narrowed"), QStringLiteral("seam raised")}));
    EXPECT_EQ(held.notices(),
              QStringList({QStringLiteral("waterline narrowed"), QStringLiteral("seam raised")}));
    EXPECT_EQ(held.solverReport(), QStringLiteral("report of the hull narrowed"));
    EXPECT_EQ(dialogs.boxes, QList<DialogService::Message>({{QStringLiteral("ERROR"), Kind::Failure}}));
}

// What the holder's owner tells goes past it and past a holder inside it;
// after the telling both hold again, and forgotten texts are gone.
TEST(HeldNotices, TellsPastItselfAndTheHoldersInsideIt)
{
    ScriptedDialogService dialogs;
    HeldNotices outer;
    show("outer's step");
    {
        const HeldNotices inner;
        outer.tellPast([] { show("outcome"); });
        show("inner's step");
        EXPECT_EQ(inner.texts(), QStringList{QStringLiteral("inner's step")});
    }
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("outcome")});
    EXPECT_EQ(outer.texts(), QStringList{QStringLiteral("outer's step")});
    outer.forget();
    EXPECT_TRUE(outer.texts().isEmpty());
    EXPECT_TRUE(outer.solverReport().isEmpty());
}
