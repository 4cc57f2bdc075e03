// The words of the general helpers: each fault of a tweak point list named
// with its point's number and stations, the XML characters a text keeps,
// and the unsaved-changes question's default answer.

#include "app/App.h"
#include "core/Int2Array.h"
#include "core/ModalDialogChannel.h"
#include "core/general/Questions.h"
#include "core/general/TextCleanup.h"
#include "core/general/TweakPointsFault.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Points are numbered from 1 in the words, stations in centimetres.
TEST(TweakPointsFault, EachFaultNamesItsPointAndStations)
{
    const struct {
        const char* what;
        std::vector<int> stations;
        int count;
        const char* words;
    } cases[] = {
        {"a sound list", {0, 1000, 3000, 5000}, 4, ""},
        {"a count unlike the list", {0, 1000, 5000}, 4, "the design counts 4 points where 3 are given"},
        {"too few", {0, 5000}, 2, "2 points are given, fewer than the 3 a curve needs"},
        {"the second point outside", {0, 5100, 5000}, 3,
         "point 2 stands at station 510 cm, outside the hull (0 to 500 cm)"},
        {"the first point outside", {-100, 1000, 5000}, 3,
         "point 1 stands at station -10 cm, outside the hull (0 to 500 cm)"},
        {"the third point not behind the second", {0, 2000, 2000, 5000}, 4,
         "point 3 stands at station 200 cm, not behind point 2 at station 200 cm"},
        {"the fourth point ahead of the third", {0, 1000, 3000, 2500, 5000}, 5,
         "point 4 stands at station 250 cm, not behind point 3 at station 300 cm"},
        {"no stern end point", {0, 1000, 4000}, 3,
         "the end points are missing (the last, point 3, stands at station 400 cm, and the hull is 500 cm long)"},
        {"no bow end point", {500, 1000, 5000}, 3,
         "the end points are missing (the first stands at station 50 cm, not at the bow)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Int2Array points;
        for (int x : c.stations)
            points.append(x, 0);
        EXPECT_EQ(GeneralMethods::rsTweakPointsFault(points, c.count, 3, 5000).toStdString(), std::string(c.words));
    }
}

// A character XML cannot hold is dropped; every other, those beyond the
// basic plane included, is kept once and as it was.
TEST(XmlKeepable, KeepsEveryXmlCharacterOnceAndDropsTheRest)
{
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {QStringLiteral("Tern"), QStringLiteral("Tern")},
        {QStringLiteral("a\u0001b\u0008c\u000bd"), QStringLiteral("abcd")},
        {QStringLiteral("tab\there\nline\rend"), QStringLiteral("tab\there\nline\rend")},
        {QStringLiteral("\U0001F6F6 kayak \U0001F30A"), QStringLiteral("\U0001F6F6 kayak \U0001F30A")},
        {QStringLiteral("\uFFFE\uFFFF\uFFFDx"), QStringLiteral("\uFFFDx")},
        {QStringLiteral("\u00e9\u4e00"), QStringLiteral("\u00e9\u4e00")},
        // The first and last character of each range XML allows.
        {QStringLiteral("\u0020\uD7FF\uE000\uFFFD\U00010000\U0010FFFF"),
         QStringLiteral("\u0020\uD7FF\uE000\uFFFD\U00010000\U0010FFFF")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        const QString kept = GeneralMethods::rsXmlKeepable(c.text);
        EXPECT_EQ(kept.size(), c.kept.size()) << c.text.toStdString();
        EXPECT_EQ(kept.toStdString(), c.kept.toStdString()) << c.text.toStdString();
    }
}

// The unsaved-changes question goes out with "Don't Save" (2) as its answer
// until a button is pressed.
TEST(SaveOrDontSave, TheQuestionStartsAtDontSave)
{
    App app;
    ScriptedDialogService dialogs;
    EXPECT_FALSE(GeneralMethods::fSaveOrDontSave(QStringLiteral("Tern has changed."), QStringLiteral("why")));
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].kind, DialogService::Question::SaveOrDontSave);
    EXPECT_EQ(dialogs.questions[0].message, QStringLiteral("Tern has changed."));
    EXPECT_EQ(dialogs.questions[0].defaultButton, 2);
    EXPECT_EQ(dialogs.questions[0].explanation, QStringLiteral("why"));
    EXPECT_EQ(ModalDialogChannel::current().iGlobalInteger, 2);
}
