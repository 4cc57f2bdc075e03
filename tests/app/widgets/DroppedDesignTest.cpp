// File > New and "Don't Save" puts the design back as it was last opened:
// an entry of the design as read, not an edit judged against the changes it
// drops. A design that came with a wetted surface beyond its bound, edited to
// one within it, goes back to the one it came with, told nothing and refused
// nothing; a tweak window in front hands its curve over first, and what that
// finds is of the design dropped: told with Save or Cancel, not with Don't
// Save. Driven through the windows with real events, the program's boxes
// blocking in their own loop; any failure box fails.

#include "ProgramBoxes.h"
#include "StartWindowOpening.h"
#include "WindowDrive.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/ReadDesignCheck.h"
#include "persistence/DesignFileChooser.h"
#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ReadCheck;

class DroppedDesign : public StartWindowOpening {
protected:
    int stored(int row) const { return app.Vorn->kayakCore->coreNow_Int.get2(row); }

    WindowDrive drive{log};
};

TEST_F(DroppedDesign, DontSaveTakesBackTheDesignAsItOpenedWithoutARefusal)
{
    // The tutor with its first rocker factor at 1: its wetted surface is
    // beyond the bound, told as it opens.
    Design d = DesignFixtures::tutor();
    d.values[DesignStore::iRock_B] = 1;
    d.name = QStringLiteral("Fulmar");
    openFromStart(d);
    ASSERT_EQ(stored(DesignStore::iRock_B), 1);

    // The profile's first rocker factor typed to 50: within the bound, kept.
    // A design read opens in the profile.
    ASSERT_EQ(app.WM->getCurrentWindow(), WindowManager::Sideview);
    auto* profile = static_cast<winSideview*>(WindowList::front());
    ASSERT_TRUE(WindowDrive::activate(profile));
    WindowDrive::settle(profile);
    log.run(QStringLiteral("type 50"), [&] { WindowDrive::type(profile, profile->tfRb, QStringLiteral("50")); });
    ASSERT_EQ(stored(DesignStore::iRock_B), 50) << log.all().join('\n').toStdString();

    const qsizetype from = log.all().size();
    dialogs.answerNextConfirmation(2);
    Menu::EnableMenuItems();
    log.run(QStringLiteral("File > New, Don't Save"), [this] { app.menuItem(QStringLiteral("FileNew"))->trigger(); });
    EXPECT_EQ(WindowList::front(), winBegin::instance());
    EXPECT_EQ(stored(DesignStore::iRock_B), 1) << "the design as it opened is back";
    EXPECT_EQ(log.all().mid(from), QStringList()) << "nothing is refused or told again";
    EXPECT_EQ(log.failures(), QStringList());
}

// The rocker tweak window over a design whose curve loops just behind the
// bow, its tweak switched off, the design changed in the profile. File > New
// hands the window's curve over, which keeps the points of a tweak switched
// off as the entry keeps them, loop and all. "Don't Save" drops the design:
// nothing is told. "Save" and "Cancel" keep it, and nothing is told of the
// loop, of the file's points or of the window's own proposal.
TEST_F(DroppedDesign, WhatTheFrontTweakWindowFindsIsToldUnlessTheDesignIsDropped)
{
    const QString loop = QStringLiteral("Rocker tweak not in use: a loop was present -- Location: ");
    // The tutor's rocker points with one at station 19 cm, 10 cm up, ahead
    // of the entry's at 20 cm.
    Design loopsBehindTheBow = DesignFixtures::tutor();
    loopsBehindTheBow.rocker = {{0, 330},     {190, 100},   {200, 0},     {240, -6},  {480, -40},
                                {1090, -99},  {2700, -140}, {3820, -132}, {4280, -117}, {4910, -44},
                                {4950, 0},    {4975, 63},   {5000, 180}};
    loopsBehindTheBow.values[DesignStore::iTotRockPoint] = static_cast<int>(loopsBehindTheBow.rocker.size());
    loopsBehindTheBow.values[DesignStore::iTwkRockInUse] = 0;
    loopsBehindTheBow.name = QStringLiteral("Gannet");
    const struct {
        const char* name;
        // A file opened from the start window, or a design of the set whose
        // own proposal loops (its waterline entry off the 10 mm grid).
        bool fromFile;
        int answer;  // 0 Cancel, 1 Save, 2 Don't Save
    } cases[] = {
        {"a file whose rocker points loop, Don't Save", true, 2},
        {"a file whose rocker points loop, Save", true, 1},
        {"a file whose rocker points loop, Cancel", true, 0},
        {"the set's hull with its ends off the grid, Don't Save", false, 2},
        {"the set's hull with its ends off the grid, Save", false, 1},
        {"the set's hull with its ends off the grid, Cancel", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRoundTrip::closeAllWindows();
        if (c.fromFile) {
            openFromStart(loopsBehindTheBow);
            ASSERT_FALSE(HasFatalFailure());
        } else {
            DesignSet::apply(*app.Vorn, DesignSet::named("straight side, arch deck, ends off the grid"));
            app.Vorn->kayakCore->nowTexts(fixtureWrite()).set2(0, QStringLiteral("Skua"));
            app.Vorn->kayakCore->copyCore(QStringLiteral("now"), QStringLiteral("start"));
        }
        const int bowFactor = stored(DesignStore::iRock_B);
        ASSERT_NE(bowFactor, 60);
        // An unsaved change: the profile's rocker bow factor typed to 60.
        if (app.WM->getCurrentWindow() != WindowManager::Sideview) {
            app.WM->NewWindowIs(WindowManager::CurveArea);
            ASSERT_NE(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview), nullptr);
        }
        auto* profile = static_cast<winSideview*>(WindowList::front());
        ASSERT_TRUE(WindowDrive::activate(profile));
        WindowDrive::settle(profile);
        log.run(QStringLiteral("rocker bow factor 60"),
                [&] { WindowDrive::type(profile, profile->tfRb, QStringLiteral("60")); });
        ASSERT_EQ(stored(DesignStore::iRock_B), 60) << log.all().join('\n').toStdString();
        app.WM->NewWindowIs(WindowManager::Sideview);
        ASSERT_NE(drive.openFromMenu(app, "TweakRocker", WindowManager::TweakRocker), nullptr);

        ProgramBoxes boxes(dialogs, 100);
        const qsizetype from = dialogs.boxes.size();
        const qsizetype asked = dialogs.questions.size();
        dialogs.answerNextConfirmation(c.answer);
        Menu::EnableMenuItems();
        log.run(QStringLiteral("File > New"), [this] { app.menuItem(QStringLiteral("FileNew"))->trigger(); });
        boxes.settle();
        ASSERT_EQ(dialogs.questions.size(), asked + 1) << "no unsaved-changes window";
        const QString told = dialogs.texts(from).join(QStringLiteral("\n||\n"));
        if (c.answer == 2) {
            EXPECT_EQ(told, QString()) << "the design dropped tells nothing";
            EXPECT_EQ(WindowList::front(), winBegin::instance());
            EXPECT_EQ(stored(DesignStore::iRock_B), bowFactor) << "the design as it opened is back";
        } else if (c.fromFile) {
            // The file's points, the tweak off, are kept as the entry keeps
            // them: the hand-over tells nothing of their loop.
            EXPECT_EQ(told.count(loop), 0) << told.toStdString();
            EXPECT_EQ(WindowList::front() == winBegin::instance(), c.answer == 1);
        } else {
            // The window's own proposal is the program's, not in use: the
            // loop it makes is not told as the designer's.
            EXPECT_EQ(told.count(loop), 0) << told.toStdString();
            EXPECT_EQ(WindowList::front() == winBegin::instance(), c.answer == 1);
        }
        EXPECT_FALSE(boxes.anyUp());
        EXPECT_EQ(log.failures(), QStringList());
    }
}

}  // namespace
