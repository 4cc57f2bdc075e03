#pragma once

// The windows the Design, Tool and Tweak menus open, as the program lists
// them, and a user who reaches them and the File menu's items by mouse over
// a program whose open dialog is its own: menus opened by a click on their
// title and closed by Escape.

#include "EventLoopRun.h"
#include "FileOpeningFixture.h"
#include "design/DesignState.h"
#include "WindowDrive.h"

#include "app/MenuTable.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/widgets/ShellWindow.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "windows/widgets/winSideview.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace OpenRoutes {

struct MenuWindow {
    QString item;
    int code;
};

// Every window the Design, Tool and Tweak menus open, found through the
// window manager's list of windows and the items that open them.
inline const std::vector<MenuWindow>& menuWindows()
{
    static const std::vector<MenuWindow> all = [] {
        std::vector<MenuWindow> found;
        for (const char* menu : {"mbDesign", "mbTool", "mbTweak"}) {
            for (const MenuTable::Item& item : MenuTable::itemsOf(QLatin1String(menu))) {
                for (int code = WindowManager::CurveArea; code <= WindowManager::SnapshotOrDesignFolder; ++code) {
                    if (WindowManager::menuItemOfWindow(code) == item.name)
                        found.push_back({item.name, code});
                }
            }
        }
        return found;
    }();
    return all;
}

// A route into the design: the start window (no menu item), or File > Open
// from a window the menus open.
struct From {
    std::string name;
    const MenuWindow* window;
};

inline void PrintTo(const From& from, std::ostream* out)
{
    *out << from.name;
}

inline std::vector<From> froms()
{
    std::vector<From> all{{"StartWindow", nullptr}};
    for (const MenuWindow& w : menuWindows())
        all.push_back({w.item.toStdString(), &w});
    return all;
}

inline std::string fromName(const ::testing::TestParamInfo<From>& info)
{
    return info.param.name;
}

inline const MenuWindow& profileWindow()
{
    for (const MenuWindow& w : menuWindows()) {
        if (w.code == WindowManager::Sideview)
            return w;
    }
    static const MenuWindow none{};
    ADD_FAILURE() << "no menu opens the profile";
    return none;
}

// The tutor with a rocker point at station 19 cm, 10 cm up, ahead of the
// entry's at 20 cm: the rocker curve loops just behind the bow, its tweak
// switched off.
inline ReadCheck::Design loopingRocker()
{
    ReadCheck::Design d = DesignFixtures::tutor();
    d.rocker = {{0, 330},     {190, 100},   {200, 0},     {240, -6},    {480, -40},  {1090, -99}, {2700, -140},
                {3820, -132}, {4280, -117}, {4910, -44},  {4950, 0},    {4975, 63},  {5000, 180}};
    d.values[DesignStore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[DesignStore::iTwkRockInUse] = 0;
    d.name = QStringLiteral("Gannet");
    return d;
}

// The tutor as Shag, its greatest draft at 285 cm and its rocker's end
// factors at 1, its rocker tweak in use on five points whose low point
// stands at 270 cm, short of the greatest draft: the reader leaves
// the points out and switches the tweak off, which the design held differs
// from its file by.
inline ReadCheck::Design rockerPointsLeftOut()
{
    ReadCheck::Design d = DesignFixtures::tutor();
    d.values[DesignStore::iRockLocMaxDrft] = 2850;
    d.values[DesignStore::iRock_B] = 1;
    d.values[DesignStore::iRock_S] = 1;
    d.rocker = {{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
    d.values[DesignStore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[DesignStore::iTwkRockInUse] = 1;
    d.name = QStringLiteral("Shag");
    return d;
}

inline const QString loopNotice = QStringLiteral("Rocker tweak not in use: a loop was present -- Location: ");

// What a window could change: the values, both tweaks' points, and whether
// the design counts as changed.
struct Held {
    QList<int> values;
    QList<QPoint> rocker;
    QList<QPoint> seamWidth;
    bool unchanged = false;

    static Held of(WriteReadCore& core)
    {
        QList<int> values;
        for (int row = 0; row <= WriteReadCore::iLastParameter; ++row)
            values.append(core.coreNow_Int.get2(row));
        return {values, DesignState::points(core.rockerCurve()->rockPoints()),
                DesignState::points(core.seamWidthCurve()->seamWidthPoints()),
                core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start"))};
    }
};

class OpenFromEveryWindowBase : public FileOpeningFixture {
protected:
    // The menu of the window's bar that holds the item.
    QMenu* menuHolding(QWidget* window, const QString& item)
    {
        auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
        if (!bar)
            return nullptr;
        for (QMenu* menu : bar->findChildren<QMenu*>()) {
            if (menu->actions().contains(app.menuItem(item)))
                return menu;
        }
        return nullptr;
    }

    // The menu holding the item, opened by a click on its title in the bar
    // of the window in front; nullptr (a test failure) when it did not open.
    QMenu* openMenuHolding(const QString& item)
    {
        QWidget* window = WindowList::front();
        QMenu* menu = menuHolding(window, item);
        if (!menu) {
            ADD_FAILURE() << "the window in front has no menu holding " << item.toStdString();
            return nullptr;
        }
        WindowDrive::activate(window);
        auto* bar = window->findChild<QMenuBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) {
            ADD_FAILURE() << "the menu holding " << item.toStdString() << " did not open";
            return nullptr;
        }
        QApplication::processEvents();
        return menu;
    }

    static void closeMenu(QMenu* menu)
    {
        if (QWindow* popup = menu->windowHandle())
            QTest::keyClick(popup, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 1000)) << "Escape left the menu up";
    }

    // The item chosen by a click in its menu, the windows settled after it
    // unless told not to; false (a test failure) when it is not offered.
    bool choose(const QString& item, bool settleAfter = true)
    {
        QMenu* menu = openMenuHolding(item);
        if (!menu)
            return false;
        QAction* action = app.menuItem(item);
        if (!action->isEnabled()) {
            closeMenu(menu);
            ADD_FAILURE() << item.toStdString() << " is not offered";
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        if (settleAfter)
            settle();
        return true;
    }

    // The window's item chosen from the menus of the window in front; the
    // window in front after it, settled.
    ShellWindow* showFromMenu(const MenuWindow& window)
    {
        if (!choose(window.item))
            return nullptr;
        auto* front = qobject_cast<ShellWindow*>(WindowList::front());
        EXPECT_TRUE(front && front->windowCode() == window.code) << window.item.toStdString() << " is not in front";
        if (front) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(front));
            WindowDrive::activate(front);
            WindowDrive::settle(front);
        }
        return front;
    }

    // File > Open chosen by mouse, the file chosen in the open dialog.
    void fileOpenByMouse(const QString& path)
    {
        whenTheDialogWaits(path);
        choose(QStringLiteral("FileOpen"));
        expectTheDialogCame();
        settle();
    }

    // The looping design opened from the start window (it opens in the
    // profile), its rocker bow factor typed to 60 there: a change a
    // question asks about. Then the window from its menu.
    void changedDesignIn(const MenuWindow& window)
    {
        startWindow();
        openDesignFromTheStartWindow(fileOf(loopingRocker()));
        ASSERT_EQ(app.designName(), QStringLiteral("Gannet")) << dialogs.texts().join('|').toStdString();
        auto* profile = qobject_cast<winSideview*>(WindowList::front());
        ASSERT_NE(profile, nullptr) << "the design did not open in the profile";
        ASSERT_TRUE(WindowDrive::activate(profile));
        WindowDrive::settle(profile);
        WindowDrive::type(profile, profile->tfRb, QStringLiteral("60"));
        ASSERT_EQ(stored(DesignStore::iRock_B), 60);
        if (window.code != WindowManager::Sideview) {
            ASSERT_NE(showFromMenu(window), nullptr);
        }
        ASSERT_EQ(app.WM->getCurrentWindow(), window.code);
        ASSERT_FALSE(HasFatalFailure());
    }

    // The design whose rocker points the reader leaves out opened from the
    // start window (it opens in the profile): the entry's change, told in
    // its one box, is what a question asks about. Then the window from its
    // menu.
    void pointsLeftOutIn(const MenuWindow& window)
    {
        startWindow();
        const qsizetype before = dialogs.boxes.size();
        openDesignFromTheStartWindow(fileOf(rockerPointsLeftOut()));
        ASSERT_EQ(app.designName(), QStringLiteral("Shag")) << dialogs.texts(before).join('|').toStdString();
        ASSERT_EQ(dialogs.texts(before).filter(QStringLiteral("They have been left out and the rocker tweak is off."))
                      .size(),
                  1)
            << dialogs.texts(before).join('|').toStdString();
        ASSERT_EQ(stored(DesignStore::iTwkRockInUse), 0);
        if (window.code != WindowManager::Sideview) {
            ASSERT_NE(showFromMenu(window), nullptr);
        }
        ASSERT_EQ(app.WM->getCurrentWindow(), window.code);
        ASSERT_FALSE(HasFatalFailure());
    }

    // The window items the menus show over the window in front: its own
    // disabled, every other window's enabled.
    void expectMenusActFor(const MenuWindow& front)
    {
        for (const char* menuName : {"mbDesign", "mbTool", "mbTweak"}) {
            QString anItem;
            for (const MenuWindow& w : menuWindows()) {
                if (MenuTable::item(w.item)->menu == QLatin1String(menuName))
                    anItem = w.item;
            }
            if (anItem.isEmpty())
                continue;
            QMenu* menu = openMenuHolding(anItem);
            if (!menu)
                continue;
            for (const MenuWindow& w : menuWindows()) {
                if (MenuTable::item(w.item)->menu == QLatin1String(menuName)) {
                    EXPECT_EQ(app.menuItem(w.item)->isEnabled(), w.code != front.code) << w.item.toStdString();
                }
            }
            closeMenu(menu);
        }
    }

    // File > Quit chosen by mouse, as the platform runs it: through the
    // event loop, which ends once the quit goes on, so nothing settles the
    // windows within the loop after the click; a refused quit ends it once
    // the program shows its window again. True when it went on.
    bool quitByMouse()
    {
        bool chosen = false;
        EventLoopRun run;
        const int result = run.until([&] { chosen = choose(QStringLiteral("FileQuit"), false); },
                                     [&] { return !chosen || run.quitRefused(); });
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        settle();
        EXPECT_TRUE(chosen);
        return result == 0;
    }
};

}  // namespace OpenRoutes
