/*
 * Drives the yes/no and OK/Cancel questions through a scripted dialog service that records each
 * question and hands out queued answers in order. Both functions need a live application object,
 * whose channel keeps the last text and answer. The first two tests build one; the last two
 * require that none exists and show how differently the two functions fail.
 */
#include "core/general/Questions.h"

#include "app/App.h"
#include "core/CheckedFailure.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

using Question = DialogService::Question;
using AskFunction = bool (*)(const QString&, int, const QString&);

// Both functions share one signature, so a test can run the same steps on each through a plain
// pointer.
struct AskCase {
    const char* label;
    AskFunction ask;
    Question kind;
};

const AskCase askCases[] = {
    {"fYesNo", &GeneralMethods::fYesNo, Question::YesNo},
    {"fOKCancel", &GeneralMethods::fOKCancel, Question::OKCancel},
};

}  // namespace

TEST(Questions, FillTheChannelAskTheRightWindowAndReturnTheAnswer)
{
    App app;
    for (const AskCase& c : askCases) {
        SCOPED_TRACE(c.label);
        // A fresh service for each function keeps the recorded questions starting at index 0.
        ScriptedDialogService dialogs;
        dialogs.answerNext(true);
        dialogs.answerNext(false);

        EXPECT_TRUE(c.ask(QStringLiteral("Restore the values?"), 2, QStringLiteral("Decide")));
        EXPECT_FALSE(c.ask(QStringLiteral("Second chance?"), 1, QString()));

        ASSERT_EQ(dialogs.questions.size(), 2);
        EXPECT_EQ(dialogs.questions[0].kind, c.kind);
        EXPECT_EQ(dialogs.questions[0].message, QStringLiteral("Restore the values?"));
        EXPECT_EQ(dialogs.questions[0].title, QStringLiteral("Decide"));
        EXPECT_EQ(dialogs.questions[0].defaultButton, 2);
        EXPECT_EQ(dialogs.questions[1].message, QStringLiteral("Second chance?"));
        EXPECT_EQ(dialogs.questions[1].title, QString());
        EXPECT_EQ(dialogs.questions[1].defaultButton, 1);
        // The channel keeps the last question for its next reader.
        EXPECT_EQ(app.channel.sGlobalMessage, QStringLiteral("Second chance?"));
        EXPECT_FALSE(app.channel.fGlobalBoolean);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST(Questions, AWindowLeftWithoutAnAnswerGivesTheNegativeAnswerNotThePreviousOne)
{
    App app;
    for (const AskCase& c : askCases) {
        SCOPED_TRACE(c.label);
        ScriptedDialogService dialogs;
        dialogs.answerNext(true);
        ASSERT_TRUE(c.ask(QStringLiteral("First"), 1, QStringLiteral("T")));
        // The earlier yes must still be in the channel, or the next call could not show that a
        // stale answer is ignored.
        ASSERT_TRUE(app.channel.fGlobalBoolean);
        // No scripted answer: the window went away without a button press.
        EXPECT_FALSE(c.ask(QStringLiteral("Second"), 1, QStringLiteral("T")));
    }
}

TEST(Questions, OKCancelWithoutApplicationObjectReportsOnceAndAnswersCancel)
{
    ASSERT_FALSE(App::exists());
    ScriptedDialogService dialogs;
    // Set to true so that returning a leftover flag as the answer would fail the test.
    ModalDialogChannel::instance().fGlobalBoolean = true;

    EXPECT_FALSE(GeneralMethods::fOKCancel(QStringLiteral("Sure?"), 1, QStringLiteral("T")));

    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Exception: GeneralMethods fOKCancel")});
    EXPECT_TRUE(dialogs.questions.isEmpty());
    // Put back because the channel instance outlasts this test.
    ModalDialogChannel::instance().fGlobalBoolean = false;
}

TEST(Questions, YesNoWithoutApplicationObjectPassesTheFailureOn)
{
    ASSERT_FALSE(App::exists());
    ScriptedDialogService dialogs;
    // Unlike with fOKCancel, the failure reaches the caller and no box is shown.
    EXPECT_THROW(GeneralMethods::fYesNo(QStringLiteral("Sure?"), 1, QStringLiteral("T")), CheckedFailure);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.questions.isEmpty());
}
