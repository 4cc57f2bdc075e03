/*
 * Drives a window manager through its announcements and checks what follows: the current and last
 * codes, the steps run on leaving a window, the titles set, the menu items switched off and the
 * sizes kept at closing. Most tests call NewWindowIs first, because titles, menu passes and
 * leaving steps all depend on the code it stored. Lambdas assigned to the hooks stand in for the
 * design and write into vectors that the tests compare whole. Menu passes edit a map of item
 * states in place, so those tests start from a map with everything enabled. One test shares the
 * application's manager between two threads.
 */
#include "core/WindowManager.h"

#include "app/App.h"
#include "core/CheckedFailure.h"
#include "support/ScriptedDialogService.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using States = WindowManager::MenuItemStates;

// A manager whose design hooks write what they did into a log.
struct Recorded {
    WindowManager wm;
    // Compared as a whole vector, so a step that runs twice or out of order fails a test just as a
    // missing one does.
    std::vector<std::string> steps;
    std::vector<std::pair<int, QString>> titles;

    // The hooks capture this, so a Recorded has to stay where it was built: the hooks of a copy
    // would still write into the first object's vectors.
    Recorded()
    {
        wm.hooks.locationConsistent = [this] { steps.push_back("LocationConsistent"); };
        wm.hooks.preventSeamWaterOverlap = [this] { steps.push_back("PreventSeamWaterOverlap"); };
        wm.hooks.clearTotalVolumeUpToDate = [this] { steps.push_back("totalVolumeUp2D"); };
        wm.hooks.updateDeck = [this] { steps.push_back("deck"); };
        wm.hooks.designName = [] { return QStringLiteral("Tern"); };
        wm.hooks.setWindowTitle = [this](int code, const QString& title) { titles.emplace_back(code, title); };
    }
};

const std::vector<std::string> LeavingDesignWindow = {"LocationConsistent", "PreventSeamWaterOverlap",
                                                      "totalVolumeUp2D"};
// Code 3 is the one window whose leaving also updates the deck, and that comes after the three
// shared steps.
const std::vector<std::string> LeavingProfile = {"LocationConsistent", "PreventSeamWaterOverlap",
                                                 "totalVolumeUp2D", "deck"};

// Starting with every managed item on means that any item found off afterwards was switched off by
// the manager or by the test itself.
States allEnabled()
{
    States s;
    for (const QString& item : WindowManager::managedMenuItems())
        s.insert(item, true);
    return s;
}

// Names come out in the map's own iteration order, which matters where an expected list holds two
// items.
QStringList disabledItems(const States& s)
{
    QStringList off;
    for (auto it = s.cbegin(); it != s.cend(); ++it) {
        if (!it.value())
            off << it.key();
    }
    return off;
}

}  // namespace

TEST(WindowManager, NewManagerState)
{
    const WindowManager wm;
    EXPECT_EQ(wm.getCurrentWindow(), 101);
    // Zero stands here only until the first announcement, which puts the starting code 101 in its
    // place.
    EXPECT_EQ(wm.lastWindow, 0);
    EXPECT_EQ(wm.StablePlusX, 3);
    EXPECT_EQ(wm.StableMinusX, -2);
    EXPECT_EQ(wm.winRecentParameterExits, 0);
    EXPECT_EQ(wm.menuEnableStatus, 0);
    for (int code : {1, 2, 3, 4, 10, 13, 50, 51, 52, 53, 54, 55, 60, 61})
        EXPECT_EQ(wm.rememberedSize(code), QSize(1020, 722)) << "code " << code;
    // An invalid QSize is how a window without a remembered size is told apart from one that still
    // has the starting size.
    for (int code : {11, 12, 14, 16, 30, 101, 102})
        EXPECT_FALSE(wm.rememberedSize(code).isValid()) << "code " << code;
}

TEST(WindowManager, WindowCodeTable)
{
    // Codes 0 and 5 give empty text for both lookups, as 101 and 102 do, so a code without an
    // entry is an ordinary answer and no failure.
    const struct {
        int code;
        const char* menuItem;
        const char* titleSuffix;
    } table[] = {
        {1, "DesignCurveOfAreas", ": Curve of Areas"},
        {2, "DesignBirdview", ": Birdview"},
        {3, "DesignSideview", ": Sideview"},
        {4, "DesignCrossX", ": Cross-Section"},
        {10, "ToolConstrainCrossSection", ": Cross-Section Constraints"},
        {11, "ToolDragSpreadsheet", ""},
        {12, "ToolParticular", ""},
        {13, "VisualizeSlice", ": Slice"},
        {14, "ToolWettedSurface", ": Wetted Surface"},
        {16, "FileOutput", ": Output"},
        {30, "FilePref", ""},
        {50, "VisualizeThreeD", ""},
        {51, "AnalysisStable", ": Stability"},
        {52, "AnalysisStableCompare", ""},
        {53, "AnalysisKAPER", ""},
        {54, "AnalysisCB_VeloCompare", ""},
        {55, "AnalysisFrictionCompare", ""},
        {60, "TweakRocker", ": Tweak Rocker"},
        {61, "TweakBirdSeamline", ": Tweak Seam Width"},
        {101, "", ""},
        {102, "", ""},
        {0, "", ""},
        {5, "", ""},
    };
    for (const auto& row : table) {
        EXPECT_EQ(WindowManager::menuItemOfWindow(row.code).toStdString(), row.menuItem) << "code " << row.code;
        EXPECT_EQ(WindowManager::titleSuffix(row.code).toStdString(), row.titleSuffix) << "code " << row.code;
    }
}

TEST(WindowManager, AnnouncementsMoveTheCodesAndRunTheLeavingSteps)
{
    Recorded r;
    // 101 is already current, and announcing it again still moves the codes: both become 101.
    r.wm.NewWindowIs(101);
    EXPECT_EQ(r.wm.lastWindow, 101);
    r.wm.NewWindowIs(1);
    EXPECT_TRUE(r.steps.empty()) << "leaving the start window needs nothing";
    r.wm.NewWindowIs(4);
    EXPECT_EQ(r.steps, LeavingDesignWindow);
    EXPECT_EQ(r.wm.getCurrentWindow(), 4);
    EXPECT_EQ(r.wm.lastWindow, 1);

    // The window being left decides the steps, not the one entered. Going from 3 to 3 therefore
    // runs all four and from 2 to 2 all three, while 999 is taken as the next code without a
    // check.
    const struct {
        int leaving;
        int next;
        std::vector<std::string> steps;
    } cases[] = {
        {1, 2, LeavingDesignWindow},   {2, 51, LeavingDesignWindow}, {3, 4, LeavingProfile},
        {3, 3, LeavingProfile},        {4, 3, {}},                   {51, 1, {}},
        {60, 3, {}},                   {101, 999, {}},               {2, 2, LeavingDesignWindow},
    };
    for (const auto& c : cases) {
        r.wm.NewWindowIs(c.leaving);
        // Reaching the starting window is itself an announcement and may log steps. The second
        // case begins with 2 still current from the first, so announcing 2 again logs three steps
        // that must not be counted.
        r.steps.clear();
        r.wm.NewWindowIs(c.next);
        EXPECT_EQ(r.steps, c.steps) << "leaving " << c.leaving << " for " << c.next;
        EXPECT_EQ(r.wm.getCurrentWindow(), c.next);
        EXPECT_EQ(r.wm.lastWindow, c.leaving);
    }
}

TEST(WindowManager, AFailingLeavingStepKeepsBothCodes)
{
    Recorded r;
    r.wm.NewWindowIs(2);
    r.wm.NewWindowIs(3);
    // The deck comes last, so the three steps before it have already run when this throws. The
    // codes may move only after every step has succeeded; here they stay at 3 and 2.
    r.wm.hooks.updateDeck = [] { throw CheckedFailure("deck"); };
    EXPECT_THROW(r.wm.NewWindowIs(51), CheckedFailure);
    EXPECT_EQ(r.wm.getCurrentWindow(), 3);
    EXPECT_EQ(r.wm.lastWindow, 2);
}

TEST(WindowManager, RefreshWindowTitleRetitlesOnlyDesignAndTweakWindows)
{
    ScriptedDialogService dialogs;
    // Having a title suffix is not enough to be retitled: 10 and 51 both have one in the code
    // table, yet refreshing leaves their titles alone.
    const struct {
        int current;
        const char* title;  // nullptr: no window is retitled
    } cases[] = {
        {1, "Tern: Curve of Areas"},
        {2, "Tern: Birdview"},
        {3, "Tern: Sideview"},
        {4, "Tern: Cross-Section"},
        {60, "Tern: Tweak Rocker"},
        {61, "Tern: Tweak Seam Width"},
        {10, nullptr},
        {51, nullptr},
        {101, nullptr},
        {102, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each case keeps earlier titles out, so the single entry expected
        // below also shows that NewWindowIs sets no title of its own.
        Recorded r;
        r.wm.NewWindowIs(c.current);
        r.wm.RefreshWindowTitle();
        if (c.title) {
            ASSERT_EQ(r.titles.size(), 1u) << "code " << c.current;
            EXPECT_EQ(r.titles[0].first, c.current);
            EXPECT_EQ(r.titles[0].second.toStdString(), c.title);
        } else {
            EXPECT_TRUE(r.titles.empty()) << "code " << c.current;
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(WindowManager, RefreshWindowTitleFailureIsReportedAndChangesNoTitle)
{
    ScriptedDialogService dialogs;
    Recorded r;
    r.wm.NewWindowIs(60);
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void. Unlike a failing leaving step, this failure does not reach the caller; it ends as one
    // message.
    r.wm.hooks.designName = []() -> QString { throw CheckedFailure("no design"); };
    r.wm.RefreshWindowTitle();
    EXPECT_TRUE(r.titles.empty());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Exception - CLASS: WindowManager * METHOD: RefreshWindowTitle")});
}

TEST(WindowManager, TheCurrentWindowsMenuItemIsDisabled)
{
    const struct {
        int current;
        QStringList disabled;
    } cases[] = {
        {1, {QStringLiteral("DesignCurveOfAreas")}},
        {3, {QStringLiteral("DesignSideview")}},
        {16, {QStringLiteral("FileOutput")}},
        {30, {QStringLiteral("FilePref")}},
        {54, {QStringLiteral("AnalysisCB_VeloCompare")}},
        // TweakBirdSeamline keeps the state the application's rules gave it.
        {60, {QStringLiteral("TweakRocker")}},
        {61, {QStringLiteral("TweakBirdSeamline")}},
        {101, {}},
        {102, {}},
    };
    for (const auto& c : cases) {
        WindowManager wm;
        wm.NewWindowIs(c.current);
        States s = allEnabled();
        wm.DisableWindowSpecificMenuItems(s);
        EXPECT_EQ(disabledItems(s), c.disabled) << "code " << c.current;
        // Writing through the map's subscript would insert a name that is not there yet, so the
        // count is checked as well as the values.
        EXPECT_EQ(s.size(), 31) << "nothing is added";
    }

    // Disabling only ever disables: an item already off stays off.
    WindowManager wm;
    wm.NewWindowIs(2);
    States s = allEnabled();
    s[QStringLiteral("TweakCurveArea")] = false;
    wm.DisableWindowSpecificMenuItems(s);
    EXPECT_EQ(disabledItems(s), (QStringList{QStringLiteral("DesignBirdview"), QStringLiteral("TweakCurveArea")}));
}

TEST(WindowManager, DisableAllMenuItemsLeavesOtherItemsAlone)
{
    const WindowManager wm;
    States s = allEnabled();
    // EditCopy is not a managed item. It stays on only if the pass goes through the managed names
    // and not through whatever the map holds.
    s.insert(QStringLiteral("EditCopy"), true);
    wm.DisableAllMenuItems(s);
    EXPECT_TRUE(s.value(QStringLiteral("EditCopy")));
    EXPECT_EQ(WindowManager::managedMenuItems().size(), 31);
    // The default of true makes a missing item fail too, so each managed name must be present and
    // off.
    for (const QString& item : WindowManager::managedMenuItems())
        EXPECT_FALSE(s.value(item, true)) << item.toStdString();
    for (const char* item : {"FileQuit", "FilePref", "FileAboutHalvorenLT", "TweakCurveArea"})
        EXPECT_TRUE(s.contains(QLatin1String(item))) << item;
}

// The stability worker writes the status from its own thread; every menu
// pass on the event loop disables everything while it reads -1.
TEST(WindowManager, MenuPassFollowsTheStatusWrittenByTheWorker)
{
    // The worker finds this same manager through App::instance(), so the App must exist before the
    // thread starts and outlive it.
    App app;
    app.WM->NewWindowIs(2);
    const auto pass = [&app] {
        States s = allEnabled();
        if (app.WM->menuEnableStatus == -1)
            app.WM->DisableAllMenuItems(s);
        else
            app.WM->DisableWindowSpecificMenuItems(s);
        return disabledItems(s);
    };

    // The two promises fix the order: the first pass runs only after -1 is written, and the worker
    // writes 0 only once that pass is done. Neither result depends on timing.
    std::promise<void> sweepStarted;
    std::promise<void> letSweepEnd;
    std::thread worker([&] {
        App::instance().WM->menuEnableStatus = -1;
        sweepStarted.set_value();
        letSweepEnd.get_future().wait();
        App::instance().WM->menuEnableStatus = 0;
    });

    sweepStarted.get_future().wait();
    const QStringList during = pass();
    // All 31 go off, not just the item of window 2, and quitting and the preferences are among
    // them.
    EXPECT_EQ(during.size(), 31);
    EXPECT_TRUE(during.contains(QStringLiteral("FileQuit")));
    EXPECT_TRUE(during.contains(QStringLiteral("FilePref")));

    letSweepEnd.set_value();
    // Joining before the second pass guarantees that 0 has been written; without it the pass could
    // still read -1.
    worker.join();
    EXPECT_EQ(pass(), QStringList{QStringLiteral("DesignBirdview")});
}

TEST(WindowManager, ClosingSizesAreLimitedToTheScreen)
{
    // Width and height are limited separately: 3000 x 722 on a 1440 x 900 screen keeps its height
    // and becomes 1440 x 722.
    const struct {
        QSize window, available, kept;
    } cases[] = {
        {{3000, 722}, {1440, 900}, {1440, 722}},
        {{1020, 2000}, {1440, 900}, {1020, 900}},
        {{3000, 2000}, {1440, 900}, {1440, 900}},
        {{500, 400}, {1440, 900}, {500, 400}},
        // A screen that reports no size limits nothing.
        {{3000, 2000}, {0, 0}, {3000, 2000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowManager::clampedToScreen(c.window, c.available), c.kept)
            << c.window.width() << "x" << c.window.height();

    WindowManager wm;
    wm.rememberSize(2, {3000, 722}, {1440, 900});
    EXPECT_EQ(wm.BirdWth, 1440);
    EXPECT_EQ(wm.BirdHt, 722);

    // Each window stores into its own pair, width and height the right way
    // round, also where the pair is declared width first or split.
    const struct {
        // Pointers to members let one loop check each code against the very fields it should fill,
        // so a pair stored under the wrong window shows up.
        int code;
        int WindowManager::*height;
        int WindowManager::*width;
    } pairs[] = {
        {1, &WindowManager::CurveHt, &WindowManager::CurveWth},
        {3, &WindowManager::SideHt, &WindowManager::SideWth},
        {50, &WindowManager::ThreeD_Ht, &WindowManager::ThreeD_Wth},
        {52, &WindowManager::StableCompareHt, &WindowManager::StableCompareWth},
        {53, &WindowManager::KaperHt, &WindowManager::KaperWth},
        {54, &WindowManager::CB_VeloHt, &WindowManager::CB_VeloWth},
        {55, &WindowManager::FrictionHt, &WindowManager::FrictionWth},
        {60, &WindowManager::twkRockerHt, &WindowManager::twkRockerWth},
        {61, &WindowManager::twkSmWth_Ht, &WindowManager::twkSmWth_Wth},
    };
    for (const auto& p : pairs) {
        // 800 x 600 fits the screen, so nothing is cut. The unequal sides reveal a swapped pair,
        // and both differ from the starting 1020 x 722.
        wm.rememberSize(p.code, {800, 600}, {1440, 900});
        EXPECT_EQ(wm.*p.width, 800) << "code " << p.code;
        EXPECT_EQ(wm.*p.height, 600) << "code " << p.code;
        EXPECT_EQ(wm.rememberedSize(p.code), QSize(800, 600)) << "code " << p.code;
    }

    // A window without a remembered size stores nothing.
    wm.rememberSize(12, {800, 600}, {1440, 900});
    EXPECT_FALSE(wm.rememberedSize(12).isValid());
}

TEST(WindowManager, ClosingSizesFollowThePrimaryScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize available = screen->availableSize();
    WindowManager wm;
    // Without a size given for the screen, the limit comes from the primary screen. Asking for 500
    // more in width and 300 more in height forces both sides to be cut back to exactly what is
    // available.
    wm.rememberSize(51, available + QSize(500, 300));
    EXPECT_EQ(wm.rememberedSize(51), available);
}
