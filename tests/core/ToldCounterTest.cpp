#include "core/ToldCounter.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

// A counter made before a computation tells how many boxes, questions and
// beeps the computation gave: none for a computation that told nothing (the
// callers keep what it made only then), one for each thing told, every one
// still reaching the service the thread had, which is the thread's again
// once the counter ends.
TEST(ToldCounter, CountsEachThingToldFromNoneAndPassesEveryOneOn)
{
    ScriptedDialogService dialogs;
    {
        const ToldCounter told;
        EXPECT_EQ(told.told(), 0);
        DialogService::instance().showMessage(QStringLiteral("A first box"));
        EXPECT_EQ(told.told(), 1);
        DialogService::instance().beep();
        dialogs.answerNext(true);
        DialogService::instance().runQuestion(DialogService::Question::YesNo);
        EXPECT_EQ(told.told(), 3);
    }
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("A first box")});
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(DialogService::installedForThisThread(), nullptr);
    DialogService::instance().beep();
    EXPECT_EQ(dialogs.beeps, 2);
}

}  // namespace
