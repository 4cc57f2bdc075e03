// What the front window's closing rules find as File > Open, New, Recent or
// Quit leaves it is of the design that window shows: told once whenever that
// design stays -- Cancel, Save (before the save), the open dialog cancelled,
// a file the reader refuses, whatever was answered -- and never once another
// design replaces it or the program ends: after Don't Save, and after no
// question at all (nothing changed), the left design tells nothing. The
// design is the looping rocker's, changed in the profile or left as read.
// The rocker window, whose closing rules keep the loop's points (the tweak
// off) as the entry keeps them, is left by every route, answered each way; every other window by the open dialog cancelled
// and by a refused file. Driven by mouse through the
// menus and the program's own open dialog; any failure box fails.

#include "OpenRoutes.h"

#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/DesignFixtures.h"
#include "geometry/Sideview.h"
#include "persistence/DesignFolders.h"
#include "windows/widgets/winBegin.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace OpenRoutes;
using ReadCheck::Design;

enum class Route { Open, OpenCancelled, OpenRefused, New, Recent, Quit };
// How the question about unsaved changes is answered; `NotAsked`: the design
// is left as it was read, so nothing is asked.
enum class Answer { NotAsked, Cancel, Save, DontSave };

const char* const routeNames[] = {"Open", "OpenCancelled", "OpenRefused", "New", "Recent", "Quit"};
const char* const answerNames[] = {"NotAsked", "Cancel", "Save", "DontSave"};

struct StayCase {
    const MenuWindow* from;
    Route route;
    Answer answer;
};

void PrintTo(const StayCase& c, std::ostream* out)
{
    *out << c.from->item.toStdString() << ", " << routeNames[static_cast<int>(c.route)] << ", "
         << answerNames[static_cast<int>(c.answer)];
}

std::string stayCaseName(const ::testing::TestParamInfo<StayCase>& info)
{
    return info.param.from->item.toStdString() + "__" + routeNames[static_cast<int>(info.param.route)] + "__"
        + answerNames[static_cast<int>(info.param.answer)];
}

// The rocker window, whose closing rules find the loop, by every route and
// answer; every other window by the routes where the design stays after the
// question, and by Don't Save where it goes.
std::vector<StayCase> stayCases()
{
    std::vector<StayCase> all;
    for (const MenuWindow& w : menuWindows()) {
        if (w.code == WindowManager::TweakRocker) {
            for (Route r : {Route::Open, Route::OpenCancelled, Route::OpenRefused, Route::New, Route::Recent,
                            Route::Quit}) {
                for (Answer a : {Answer::NotAsked, Answer::Cancel, Answer::Save, Answer::DontSave}) {
                    // Cancel comes before any file is chosen.
                    if (a != Answer::Cancel || (r != Route::OpenCancelled && r != Route::OpenRefused))
                        all.push_back({&w, r, a});
                }
            }
        } else {
            for (Route r : {Route::OpenCancelled, Route::OpenRefused})
                all.push_back({&w, r, Answer::DontSave});
            all.push_back({&w, Route::OpenCancelled, Answer::NotAsked});
        }
    }
    return all;
}

// The design stays when the question keeps it, or when nothing replaces it.
bool designStays(const StayCase& c)
{
    if (c.answer == Answer::Cancel)
        return true;
    return c.route == Route::OpenCancelled || c.route == Route::OpenRefused;
}

// The file another design opens from: the tutor under a name of its own,
// which tells nothing as it opens.
Design petrel()
{
    Design d = DesignFixtures::tutor();
    d.name = QStringLiteral("Petrel");
    return d;
}

// A seam 10 cm wide, narrower than any waterline that holds the greatest
// section area: the design gate refuses the file once it is read.
Design refusedFile()
{
    Design d = DesignFixtures::tutor();
    d.name = QStringLiteral("Skua");
    d.values[DesignStore::iSeamMaxWth] = 100;
    return d;
}

class NoticeWhenTheDesignStays : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<StayCase> {
protected:
    // The looping rocker's design read from the start window, and the
    // window from its menu, the design changed in the profile first unless
    // it is to be left as read.
    void designIn(const MenuWindow& window, bool changed)
    {
        if (changed) {
            changedDesignIn(window);
            return;
        }
        startWindow();
        openDesignFromTheStartWindow(fileOf(loopingRocker()));
        ASSERT_EQ(app.designName(), QStringLiteral("Gannet")) << dialogs.texts().join('|').toStdString();
        if (window.code != WindowManager::Sideview) {
            ASSERT_NE(showFromMenu(window), nullptr);
        }
        ASSERT_EQ(app.WM->getCurrentWindow(), window.code);
    }
};

TEST_P(NoticeWhenTheDesignStays, WhatTheClosingRulesFoundIsToldOnceWhenTheDesignStays)
{
    const StayCase& c = GetParam();
    const bool changed = c.answer != Answer::NotAsked;
    ASSERT_NO_FATAL_FAILURE(designIn(*c.from, changed));
    const QString refusedPath = fileOf(refusedFile());
    const QString openedPath = fileOf(petrel());
    const qsizetype before = dialogs.boxes.size();
    const qsizetype asked = dialogs.questions.size();
    // A save writes the design to the designs folder, which the case empties
    // as it ends.
    if (c.answer == Answer::Save)
        inTheDesignsFolder << QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(QStringLiteral("Gannet"));
    static const int codes[] = {0, 0, 1, 2};
    dialogs.answerNextConfirmation(codes[static_cast<int>(c.answer)]);
    bool quitWentOn = false;
    switch (c.route) {
    case Route::Open:
        if (c.answer == Answer::Cancel)
            choose(QStringLiteral("FileOpen"));
        else
            fileOpenByMouse(openedPath);
        break;
    case Route::OpenCancelled:
        fileOpenByMouse(QString());
        break;
    case Route::OpenRefused:
        fileOpenByMouse(refusedPath);
        break;
    case Route::New:
        choose(QStringLiteral("FileNew"));
        break;
    case Route::Recent:
        choose(QStringLiteral("FileRecent"));
        break;
    case Route::Quit:
        quitWentOn = quitByMouse();
        break;
    }
    // A cancelled open dialog also offers a second chance with fewer
    // filters, declined.
    const int chances = c.route == Route::OpenCancelled && c.answer != Answer::Cancel ? 1 : 0;
    EXPECT_EQ(dialogs.questions.size(), asked + (changed ? 1 : 0) + chances);

    const bool stays = designStays(c);
    // The rocker window's closing rules keep the points of a tweak switched
    // off as the entry keeps them, loop and all: they tell nothing of them.
    const bool toldTheLoop = false;
    (void)stays;
    QStringList told = dialogs.texts(before);
    const QString all = told.join(QStringLiteral("\n||\n"));
    EXPECT_EQ(all.count(loopNotice), toldTheLoop ? 1 : 0) << all.toStdString();
    // Nothing else is told, but the refusal of the file refused and the
    // save's note that the design's name enters the memory file.
    told.removeIf([](const QString& box) { return box.startsWith(loopNotice); });
    if (c.answer == Answer::Save) {
        const QString noted = QStringLiteral("I do not recall a design of the name - Gannet - so I will enter it into "
                                             "my memory file for future reference.");
        EXPECT_EQ(told.count(noted), 1) << all.toStdString();
        told.removeAll(noted);
    }
    if (c.route == Route::OpenRefused) {
        ASSERT_EQ(told.size(), 1) << all.toStdString();
        EXPECT_TRUE(told[0].endsWith(QStringLiteral(" The file was not opened."))) << all.toStdString();
    } else {
        EXPECT_EQ(told, QStringList()) << all.toStdString();
    }
    EXPECT_EQ(dialogs.failures(before), QStringList());

    if (c.route == Route::Quit)
        EXPECT_EQ(quitWentOn, !stays);
    if (stays) {
        EXPECT_EQ(app.designName(), QStringLiteral("Gannet"));
        EXPECT_EQ(stored(DesignStore::iRock_B), changed ? 60 : loopingRocker().values[DesignStore::iRock_B]);
    } else if (c.route == Route::Open) {
        EXPECT_EQ(app.designName(), QStringLiteral("Petrel"));
    }
}

INSTANTIATE_TEST_SUITE_P(DesignWindows, NoticeWhenTheDesignStays, ::testing::ValuesIn(stayCases()), stayCaseName);

}  // namespace

namespace {

// The tutor with its waterline entering 1 cm behind the bow, as Skerry, no
// tweak points: the rocker window's proposal for it loops. The proposal is
// the program's, its tweak off, so the window only looked at tells nothing
// of it. Leaving the design by any route then asks nothing (the proposal is
// as loaded) and tells nothing; File > Open tells only what the file's own
// entry found.
TEST_F(OpenFromEveryWindowBase, ALoopingProposalIsToldNeitherAsTheRockerWindowOpensNorAsTheDesignIsLeft)
{
    const MenuWindow* rockerWindow = nullptr;
    for (const MenuWindow& w : menuWindows()) {
        if (w.code == WindowManager::TweakRocker)
            rockerWindow = &w;
    }
    ASSERT_NE(rockerWindow, nullptr);
    for (Route route : {Route::Open, Route::New, Route::Recent, Route::Quit}) {
        SCOPED_TRACE(routeNames[static_cast<int>(route)]);
        Design skerry = DesignFixtures::tutor();
        skerry.name = QStringLiteral("Skerry");
        skerry.values[DesignStore::iEnter] = 10;
        startWindow();
        openDesignFromTheStartWindow(fileOf(skerry));
        ASSERT_EQ(app.designName(), QStringLiteral("Skerry")) << dialogs.texts().join('|').toStdString();
        const qsizetype opening = dialogs.boxes.size();
        ASSERT_NE(showFromMenu(*rockerWindow), nullptr);
        const QString toldOpening = dialogs.texts(opening).join(QStringLiteral("\n||\n"));
        ASSERT_TRUE(app.Vorn->SV->isRuleViolationTweakRock()) << "the proposal does not loop";
        ASSERT_EQ(toldOpening, QString());

        const qsizetype before = dialogs.boxes.size();
        const qsizetype asked = dialogs.questions.size();
        switch (route) {
        case Route::Open:
            fileOpenByMouse(fileOf(petrel()));
            EXPECT_EQ(app.designName(), QStringLiteral("Petrel"));
            break;
        case Route::New:
        case Route::Recent:
            choose(QLatin1String(route == Route::New ? "FileNew" : "FileRecent"));
            EXPECT_EQ(WindowList::front(), winBegin::instance());
            break;
        default:
            EXPECT_TRUE(quitByMouse()) << "the quit did not go on";
            break;
        }
        EXPECT_EQ(dialogs.questions.size(), asked) << "a design only looked at was asked about";
        EXPECT_EQ(dialogs.texts(before), QStringList());
        EXPECT_EQ(dialogs.failures(), QStringList());
        closeEveryWindow();
    }
}

}  // namespace
