// File > Open chosen by mouse from each design window in turn, over a design
// changed in the profile and answered "Don't Save": the file opens in the
// profile and tells what its own opening found, nothing of the design
// dropped and no failure; the window the open came from, shown again from
// the menus, is the one the menus act for, as on its first showing, and no
// window shown names the design dropped -- also when the entry leaves that
// window open behind the profile. And "Don't Save" tells nothing by any
// route that drops the design, while Cancel by any route changes nothing.
// The windows are the ones the Design, Tool
// and Tweak menus open, as the program lists them; menus are opened by a
// click on their title and closed by Escape.

#include "OpenRoutes.h"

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
using namespace OpenRoutes;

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

// The design dropped: changed by a typed edit, or by its entry, the reader
// having left its rocker points out.
enum class Changed { Typed, PointsLeftOut };

struct DropCase {
    const MenuWindow* from;
    Route route;
    Changed changed = Changed::Typed;
};

void PrintTo(const DropCase& c, std::ostream* out)
{
    static const char* const names[] = {"File > Open", "File > New", "File > Recent", "File > Quit"};
    *out << c.from->item.toStdString() << ", " << names[static_cast<int>(c.route)];
    if (c.changed == Changed::PointsLeftOut)
        *out << ", the rocker points left out as it entered";
}

std::vector<DropCase> dropCases(Changed changed = Changed::Typed)
{
    std::vector<DropCase> all;
    for (const MenuWindow& w : menuWindows()) {
        for (Route r : {Route::Open, Route::New, Route::Recent, Route::Quit})
            all.push_back({&w, r, changed});
    }
    return all;
}

std::string dropCaseName(const ::testing::TestParamInfo<DropCase>& info)
{
    static const char* const names[] = {"Open", "New", "Recent", "Quit"};
    return info.param.from->item.toStdString() + "__" + names[static_cast<int>(info.param.route)];
}

class DropByEveryRoute : public OpenFromEveryWindowBase, public ::testing::WithParamInterface<DropCase> {
protected:
    // The changed design opened, the window of the case in front; its name.
    QString changedAsTheCaseHasIt()
    {
        const DropCase& c = GetParam();
        if (c.changed == Changed::PointsLeftOut) {
            pointsLeftOutIn(*c.from);
            return QStringLiteral("Shag");
        }
        changedDesignIn(*c.from);
        return QStringLiteral("Gannet");
    }
};

class DontSaveByEveryRoute : public DropByEveryRoute {};

TEST_P(DontSaveByEveryRoute, TellsNothingOfTheDesignDropped)
{
    const DropCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(changedAsTheCaseHasIt());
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
INSTANTIATE_TEST_SUITE_P(PointsLeftOut, DontSaveByEveryRoute, ::testing::ValuesIn(dropCases(Changed::PointsLeftOut)),
                         dropCaseName);

// The same routes answered Cancel, from every window in front: nothing
// changes. The design keeps its values, its tweak points and its count as
// changed, nothing is told, no open dialog comes, and the window in front
// stays; a refused quit shows the curve of areas in place of a window
// that holds no edits of its own, as quitting closes that window first.
class CancelByEveryRoute : public DropByEveryRoute {};

TEST_P(CancelByEveryRoute, LeavesEverythingAsTheMenuFoundIt)
{
    const DropCase& c = GetParam();
    QString name;
    ASSERT_NO_FATAL_FAILURE(name = changedAsTheCaseHasIt());
    QWidget* front = WindowList::front();
    const Held changed = Held::of(*app.Vorn->kayakCore);
    ASSERT_FALSE(changed.unchanged);
    const qsizetype before = dialogs.boxes.size();
    const qsizetype asked = dialogs.questions.size();
    dialogs.answerNextConfirmation(0);
    bool curveAreaInstead = false;
    switch (c.route) {
    case Route::Open:
        whenTheDialogWaits(QString());
        choose(QStringLiteral("FileOpen"));
        EXPECT_TRUE(poll && poll->isActive()) << "the open dialog came after Cancel";
        if (poll)
            delete poll.data();
        break;
    case Route::New:
        choose(QStringLiteral("FileNew"));
        break;
    case Route::Recent:
        choose(QStringLiteral("FileRecent"));
        break;
    case Route::Quit:
        EXPECT_FALSE(quitByMouse()) << "the quit went on";
        curveAreaInstead = c.from->code != WindowManager::TweakRocker && c.from->code != WindowManager::TweakSmWth;
        break;
    }
    EXPECT_EQ(dialogs.questions.size(), asked + 1) << "the change was not asked about";
    EXPECT_EQ(dialogs.texts(before), QStringList()) << dialogs.texts(before).join('|').toStdString();
    EXPECT_EQ(app.designName(), name);
    const Held after = Held::of(*app.Vorn->kayakCore);
    EXPECT_EQ(after.values, changed.values);
    EXPECT_EQ(after.rocker, changed.rocker);
    EXPECT_EQ(after.seamWidth, changed.seamWidth);
    EXPECT_EQ(after.unchanged, changed.unchanged);
    if (curveAreaInstead) {
        EXPECT_EQ(app.WM->getCurrentWindow(), WindowManager::CurveArea);
    } else {
        EXPECT_EQ(WindowList::front(), front) << "Cancel left the window";
        EXPECT_EQ(app.WM->getCurrentWindow(), c.from->code);
    }
    EXPECT_EQ(dialogs.failures(before), QStringList());
}

INSTANTIATE_TEST_SUITE_P(DesignWindows, CancelByEveryRoute, ::testing::ValuesIn(dropCases()), dropCaseName);
INSTANTIATE_TEST_SUITE_P(PointsLeftOut, CancelByEveryRoute, ::testing::ValuesIn(dropCases(Changed::PointsLeftOut)),
                         dropCaseName);

// The rocker window's hand-over keeps the points of a tweak switched off as
// the entry keeps them, loop and all: when the question is answered Cancel,
// File > Open and File > Quit tell nothing of them, as File > New does not.
TEST_F(OpenFromEveryWindowBase, TheLoopOfPointsSwitchedOffIsNotToldWhenTheDesignStays)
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
            EventLoopRun run;
            bool chosen = false;
            EXPECT_EQ(run.until([&] { chosen = choose(QStringLiteral("FileQuit"), false); },
                                [&] { return !chosen || run.quitRefused(); }),
                      3)
                << "the quit went on";
            EXPECT_TRUE(chosen);
            QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
            settle();
        } else {
            choose(QStringLiteral("FileOpen"));
        }
        EXPECT_EQ(app.designName(), QStringLiteral("Gannet"));
        const QString told = dialogs.texts(before).join(QStringLiteral("\n||\n"));
        EXPECT_EQ(told.count(loopNotice), 0) << told.toStdString();
        EXPECT_EQ(stored(DesignStore::iTwkRockInUse), 0);
        EXPECT_EQ(dialogs.failures(before), QStringList());
        closeEveryWindow();
    }
}

}  // namespace
