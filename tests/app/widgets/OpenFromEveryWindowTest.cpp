// File > Open chosen by mouse from each design window in turn, over a design
// changed in the profile and answered "Don't Save": the file opens in the
// profile and tells what its own opening found, nothing of the design
// dropped and no failure; the window the open came from, shown again from
// the menus, is the one the menus act for, as on its first showing, and no
// window shown names the design dropped -- also when the entry leaves that
// window open behind the profile. And "Don't Save" tells nothing by any
// route that drops the design. The windows are the ones the Design, Tool
// and Tweak menus open, as the program lists them; menus are opened by a
// click on their title and closed by Escape.

#include "FileOpeningFixture.h"
#include "WindowDrive.h"

#include "app/MenuTable.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/widgets/ShellWindow.h"
#include "persistence/DesignFileChooser.h"
#include "persistence/widgets/WidgetDesignFileChooser.h"
#include "windows/widgets/winSideview.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ReadCheck;

struct MenuWindow {
    QString item;
    int code;
};

// Every window the Design, Tool and Tweak menus open, found through the
// window manager's list of windows and the items that open them.
const std::vector<MenuWindow>& menuWindows()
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

const MenuWindow& profileWindow()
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
Design loopingRocker()
{
    Design d = DesignFixtures::tutor();
    d.rocker = {{0, 330},     {190, 100},   {200, 0},     {240, -6},    {480, -40},  {1090, -99}, {2700, -140},
                {3820, -132}, {4280, -117}, {4910, -44},  {4950, 0},    {4975, 63},  {5000, 180}};
    d.values[DesignStore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[DesignStore::iTwkRockInUse] = 0;
    d.name = QStringLiteral("Gannet");
    return d;
}

// The program's own dialogs, the window the file was chosen from left open
// by the design's entry, behind the profile, as a real display with a window
// manager was seen to leave it: what the entry closes is the window in front
// as the platform knows it then.
class ChooserLeavingTheWindowOpen final : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString& folder, const QString& title) override
    {
        return dialogs.chooseDesignFile(folder, title);
    }
    QString chooseAnyFile() override { return dialogs.chooseAnyFile(); }
    QString chooseSaveFile(const QString& folder, const QString& prompt, const QString& suggestedName,
                           const QString& title) override
    {
        return dialogs.chooseSaveFile(folder, prompt, suggestedName, title);
    }
    void closeFrontWindow() override {}

private:
    WidgetDesignFileChooser dialogs;
};

// Outlives every case: the fixture puts its own chooser back as it ends.
ChooserLeavingTheWindowOpen leavingTheWindowOpen;

const QString loopNotice = QStringLiteral("Rocker tweak not in use: a loop was present -- Location: ");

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
};

struct OpenCase {
    const MenuWindow* from;
    bool fileTells;
    // The window the file was chosen from stays open behind the profile.
    bool leftOpen;
};

void PrintTo(const OpenCase& c, std::ostream* out)
{
    *out << c.from->item.toStdString() << (c.fileTells ? ", a file that tells" : ", a file that tells nothing")
         << (c.leftOpen ? ", the window left open" : "");
}

std::vector<OpenCase> openCases()
{
    std::vector<OpenCase> all;
    for (const MenuWindow& w : menuWindows()) {
        for (const bool leftOpen : {false, true}) {
            all.push_back({&w, true, leftOpen});
            all.push_back({&w, false, leftOpen});
        }
    }
    return all;
}

std::string openCaseName(const ::testing::TestParamInfo<OpenCase>& info)
{
    return info.param.from->item.toStdString() + (info.param.fileTells ? "__tells" : "__tells_nothing")
        + (info.param.leftOpen ? "__left_open" : "");
}

class OpenFromEveryWindow : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFromEveryWindow, TheFileOpensAloneAndTheWindowLeftIsTheOneTheMenusActFor)
{
    const OpenCase& c = GetParam();
    const MenuWindow& from = *c.from;
    ASSERT_NO_FATAL_FAILURE(changedDesignIn(from));

    // A lowest seam height less than 1 cm from the bow is moved to the
    // hull's middle and told.
    Design petrel = DesignFixtures::tutor();
    petrel.name = QStringLiteral("Petrel");
    if (c.fileTells)
        petrel.values[DesignStore::iSeamLocHtLow] = 5;
    const qsizetype before = dialogs.boxes.size();
    const qsizetype asked = dialogs.questions.size();
    dialogs.answerNextConfirmation(2);
    if (c.leftOpen)
        DesignFileChooser::install(&leavingTheWindowOpen);
    fileOpenByMouse(fileOf(petrel));
    ASSERT_EQ(app.designName(), QStringLiteral("Petrel")) << dialogs.texts(before).join('|').toStdString();
    EXPECT_EQ(dialogs.questions.size(), asked + 1) << "the change was not asked about";
    const QStringList told = dialogs.texts(before);
    if (c.fileTells) {
        ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n||\n")).toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("(it was 0.5 cm)"))) << told[0].toStdString();
    } else {
        EXPECT_EQ(told, QStringList());
    }
    EXPECT_EQ(stored(DesignStore::iRock_B), petrel.values[DesignStore::iRock_B]);
    auto* front = qobject_cast<ShellWindow*>(WindowList::front());
    ASSERT_TRUE(front && front->windowCode() == WindowManager::Sideview) << "the design did not open in the profile";
    EXPECT_EQ(app.WM->getCurrentWindow(), WindowManager::Sideview);
    expectMenusActFor(profileWindow());

    // Another window, then the one the open came from again.
    const MenuWindow* other = nullptr;
    for (const MenuWindow& w : menuWindows()) {
        if (!other && w.code != from.code && w.code != WindowManager::Sideview)
            other = &w;
    }
    ASSERT_NE(other, nullptr);
    for (const MenuWindow* next : {other, &from}) {
        SCOPED_TRACE(next->item.toStdString());
        ShellWindow* shown = showFromMenu(*next);
        ASSERT_NE(shown, nullptr);
        // A window shows the design just entered, however it came to the
        // front: its title names no other.
        EXPECT_FALSE(shown->windowTitle().contains(QStringLiteral("Gannet"))) << shown->windowTitle().toStdString();
        // A user's time passes: what the window deferred draws.
        WindowDrive::passTime(15000);
        EXPECT_EQ(app.WM->getCurrentWindow(), next->code);
        expectMenusActFor(*next);
    }
    EXPECT_EQ(dialogs.failures(before), QStringList());
    EXPECT_EQ(dialogs.texts(before).size(), told.size()) << dialogs.texts(before).join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(DesignWindows, OpenFromEveryWindow, ::testing::ValuesIn(openCases()), openCaseName);

// The routes that drop the open design, each answered "Don't Save".
enum class Route { Open, New, Recent, Quit };

struct DropCase {
    const MenuWindow* from;
    Route route;
};

void PrintTo(const DropCase& c, std::ostream* out)
{
    static const char* const names[] = {"File > Open", "File > New", "File > Recent", "File > Quit"};
    *out << c.from->item.toStdString() << ", " << names[static_cast<int>(c.route)];
}

std::vector<DropCase> dropCases()
{
    std::vector<DropCase> all;
    for (const MenuWindow& w : menuWindows()) {
        for (Route r : {Route::Open, Route::New, Route::Recent, Route::Quit})
            all.push_back({&w, r});
    }
    return all;
}

std::string dropCaseName(const ::testing::TestParamInfo<DropCase>& info)
{
    static const char* const names[] = {"Open", "New", "Recent", "Quit"};
    return info.param.from->item.toStdString() + "__" + names[static_cast<int>(info.param.route)];
}

class DontSaveByEveryRoute : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<DropCase> {
protected:
    // File > Quit chosen by mouse, as the platform runs it: through the
    // event loop, which ends once the quit goes on, so nothing settles the
    // windows within the loop after the click. True when it went on.
    bool quitByMouse()
    {
        bool chosen = false;
        QObject thisRun;
        QTimer::singleShot(20, &thisRun, [&] { chosen = choose(QStringLiteral("FileQuit"), false); });
        QTimer::singleShot(8000, &thisRun, [] { QCoreApplication::exit(3); });
        const int result = QApplication::exec();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        settle();
        EXPECT_TRUE(chosen);
        return result == 0;
    }
};

TEST_P(DontSaveByEveryRoute, TellsNothingOfTheDesignDropped)
{
    const DropCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(changedDesignIn(*c.from));
    const qsizetype before = dialogs.boxes.size();
    const qsizetype asked = dialogs.questions.size();
    dialogs.answerNextConfirmation(2);
    switch (c.route) {
    case Route::Open: {
        Design petrel = DesignFixtures::tutor();
        petrel.name = QStringLiteral("Petrel");
        fileOpenByMouse(fileOf(petrel));
        EXPECT_EQ(app.designName(), QStringLiteral("Petrel"));
        break;
    }
    case Route::New:
        choose(QStringLiteral("FileNew"));
        EXPECT_EQ(WindowList::front(), winBegin::instance());
        break;
    case Route::Recent:
        choose(QStringLiteral("FileRecent"));
        EXPECT_EQ(WindowList::front(), winBegin::instance());
        break;
    case Route::Quit:
        EXPECT_TRUE(quitByMouse()) << "the quit did not go on";
        break;
    }
    EXPECT_EQ(dialogs.questions.size(), asked + 1) << "the change was not asked about";
    EXPECT_EQ(dialogs.texts(before), QStringList()) << "the design dropped tells nothing";
}

INSTANTIATE_TEST_SUITE_P(DesignWindows, DontSaveByEveryRoute, ::testing::ValuesIn(dropCases()), dropCaseName);

// What the rocker window's hand-over finds is of the design that stays when
// the question is answered Cancel or Save: File > Open and File > Quit tell
// it once, as File > New does.
TEST_F(OpenFromEveryWindowBase, TheLoopIsToldOnceWhenTheDesignStays)
{
    const MenuWindow* rocker = nullptr;
    for (const MenuWindow& w : menuWindows()) {
        if (w.code == WindowManager::TweakRocker)
            rocker = &w;
    }
    ASSERT_NE(rocker, nullptr);
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "File > Quit, Cancel" : "File > Open, Cancel");
        ASSERT_NO_FATAL_FAILURE(changedDesignIn(*rocker));
        const qsizetype before = dialogs.boxes.size();
        dialogs.answerNextConfirmation(0);
        if (quit) {
            QObject thisRun;
            QTimer::singleShot(20, &thisRun, [&] { choose(QStringLiteral("FileQuit"), false); });
            QTimer::singleShot(1500, &thisRun, [] { QCoreApplication::exit(3); });
            EXPECT_EQ(QApplication::exec(), 3) << "the quit went on";
            QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
            settle();
        } else {
            choose(QStringLiteral("FileOpen"));
        }
        EXPECT_EQ(app.designName(), QStringLiteral("Gannet"));
        const QString told = dialogs.texts(before).join(QStringLiteral("\n||\n"));
        EXPECT_TRUE(told.startsWith(loopNotice)) << told.toStdString();
        EXPECT_EQ(told.count(loopNotice), 1) << told.toStdString();
        EXPECT_EQ(dialogs.failures(before), QStringList());
        closeEveryWindow();
    }
}

}  // namespace
