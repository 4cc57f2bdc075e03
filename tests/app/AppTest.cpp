/*
 * Starts real App objects, each with a ScriptedDialogService declared before it, and checks what
 * stands ready after construction, how a window change reaches the design, and which menu items
 * the enabling pass turns on. The menu tests bring an app into a state with loadDesign, edit,
 * NewWindowIs and menuEnableStatus, in that order, then run Event_EnableMenuItems. One reads the
 * outcome from menuStates as a set of names, the other from the QAction objects. Expected sets are
 * written as differences from DesignWindowItems.
 */
#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "geometry/Sideview.h"

#include "core/AppFolders.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/UpToDateManager.h"
#include "support/ScriptedDialogService.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

QString preferencePath()
{
    return QDir(AppFolders::dataFolder()).filePath(QStringLiteral("HalvorenPreference"));
}

// The application object's Open event builds the preferences before the
// design: the curve of areas copies the driving value read from the file.
TEST(AppStartUp, SharedObjectsExistAndThePreferencesComeBeforeTheDesign)
{
    ScriptedDialogService dialogs;
    QFile::remove(preferencePath());
    {
        // The inner scope closes the file, which flushes its text to disk before App is built and
        // reads it.
        QFile f(preferencePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\n1\n0\n");
    }
    {
        App app;
        // An assert, since the checks below dereference these pointers and a null one would crash
        // the run instead of failing the test.
        ASSERT_TRUE(app.Prefer && app.Vorn && app.WM && app.OldStable);
        EXPECT_EQ(app.Prefer->Disp_MaxArea, 1);
        EXPECT_EQ(app.Vorn->CA->iDispOrMaxArea, 1) << "the design was built before the preferences were read";
        EXPECT_EQ(app.WM->getCurrentWindow(), 101);
        EXPECT_EQ(app.WM->lastWindow, 0);
        EXPECT_EQ(app.OldStable->numPrior, 0);
        // An upper bound of -1 means an empty array, in step with numPrior being 0.
        EXPECT_EQ(app.OldStable->GZ.uBound(), -1);
        EXPECT_TRUE(app.fiKayakReadyToGo.isEmpty());
        EXPECT_FALSE(app.WindowCompletelyOpen);
        EXPECT_FALSE(app.hasMenuItems()) << "the menu actions are made only when the menu bar asks for them";
    }
    QFile::remove(preferencePath());
}

TEST(AppStartUp, MemoryBankStartsWithTheEightWindowSettings)
{
    ScriptedDialogService dialogs;
    App app;
    const QMap<QString, int> expected = {
        {"ca_cbLimit_State", 0}, {"xSec_Start", 5},        {"xSec_Interval", 5}, {"xSec_Stop", 0},
        {"xSec_cbShowLocation_State", 1}, {"w3D_Start", 5}, {"w3D_Interval", 10}, {"w3D_Stop", 0},
    };
    // The whole maps are compared, so a ninth key fails the test just as a missing key or a wrong
    // value does.
    EXPECT_EQ(app.memoryBank, expected);

    // 412 differs from the default 0, so the second comparison fails if initializeMemoryBank
    // leaves old entries in place.
    app.memoryBank[QStringLiteral("xSec_Stop")] = 412;
    app.initializeMemoryBank();
    EXPECT_EQ(app.memoryBank, expected) << "a new bank starts from the defaults again";
}

// The window manager's design steps reach the open design through the
// application object.
TEST(AppStartUp, LeavingTheProfileBringsTheDeckUpToDate)
{
    ScriptedDialogService dialogs;
    App app;
    app.Vorn->defaultKayak(fixtureWrite());
    app.Vorn->SV->BezDeckUpdate(fixtureWrite());
    app.WM->NewWindowIs(3);
    // Both flags are set to the opposite of what is expected below, and only after window 3 is
    // entered. The move from 3 to 1 is then the one step that can turn them.
    app.Vorn->UM->highestDeckUp2D = false;
    app.Vorn->UM->totalVolumeUp2D = true;
    app.WM->NewWindowIs(1);
    EXPECT_TRUE(app.Vorn->UM->highestDeckUp2D);
    EXPECT_FALSE(app.Vorn->UM->totalVolumeUp2D);
    EXPECT_TRUE(app.Vorn->UM->seamWaterOverlapUp2D);
}

// ---- menu enabling -------------------------------------------------------

using Names = std::set<std::string>;

// Everything the pass enables for a design window when the design is not the
// tutor, has no unsaved changes and is of the current file format, before the
// item of the window in front is taken away.
const Names DesignWindowItems = {
    "FileOpen",           "FileNew",
    "FileRecent",         "FileAboutHalvorenLT",
    "FileSaveAs",         "FileOutput",
    "FilePref",           "FileQuit",
    "ToolDefaultColor",   "ToolDragSpreadsheet",
    "ToolParticular",     "ToolConstrainCrossSection",
    "ToolWettedSurface",  "DesignCurveOfAreas",
    "DesignBirdview",     "DesignSideview",
    "DesignCrossX",       "VisualizeSlice",
    "VisualizeThreeD",    "AnalysisStable",
    "AnalysisStableCompare", "AnalysisCB_VeloCompare",
    "AnalysisFrictionCompare", "AnalysisKAPER",
    "TweakRocker",        "TweakBirdSeamline",
};

// Adds first and removes second, so a name in both lists ends up removed. The set is taken by
// value, which leaves DesignWindowItems untouched: its 26 names with FileSave added and
// DesignSideview removed give a new set of 26.
Names with(Names names, std::initializer_list<const char*> added, std::initializer_list<const char*> removed = {})
{
    for (const char* a : added)
        names.insert(a);
    for (const char* r : removed)
        names.erase(r);
    return names;
}

// Keeps just the names whose state is true. An item recorded as disabled and one never recorded
// look alike here, which is why the test also checks the size of menuStates.
Names enabledItems(const App& app)
{
    Names names;
    for (auto it = app.menuStates.cbegin(); it != app.menuStates.cend(); ++it) {
        if (it.value())
            names.insert(it.key().toStdString());
    }
    return names;
}

// Gives the app a named design without unsaved changes. The name goes into "now" before the
// copies, so "start" and "snap" carry it too; set afterwards, it would itself count as a
// difference.
void loadDesign(App& app, const QString& name)
{
    app.Vorn->defaultKayak(fixtureWrite());
    WriteReadCore& core = *app.Vorn->kayakCore;
    core.nowTexts(fixtureWrite()).set2(0, name);
    core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
}

// Changes "now" alone, so it no longer matches the copies loadDesign made. Adding to the stored
// value guarantees a difference whatever the value was.
void edit(App& app)
{
    auto store = app.Vorn->kayakCore->nowInts(fixtureWrite());
    store.set2(1, store.get2(1) + 20);
}

struct EnablingCase {
    const char* what;
    const char* design;  // nullptr: the empty design of a fresh start
    bool edited;
    int proDeckSoft;
    // 101 is the window a fresh App is already in. For other windows the item that opens the one
    // in front is expected to be missing: 3 takes away DesignSideview, 60 TweakRocker, while 102
    // takes away nothing.
    int window;
    // Copied to menuEnableStatus: with -1 even FileQuit is expected to be off, with 0 the other
    // fields decide.
    int status;
    Names expected;
};

// Must stay below DesignWindowItems: namespace-scope objects in one file are initialized in order
// of definition, and these rows copy that set.
const std::vector<EnablingCase> EnablingCases = {
    {"start window: Preferences alone besides About and Quit", nullptr, false, 0, 101, 0,
     {"FilePref", "FileAboutHalvorenLT", "FileQuit"}},
    {"start window with a changed design", "Tern", true, 0, 101, 0, {"FilePref", "FileAboutHalvorenLT", "FileQuit"}},
    {"tutor unchanged", "RazivEvoza", false, 0, 2, 0,
     with(DesignWindowItems, {"ToolRestoreTutor"}, {"FileSaveAs", "DesignBirdview"})},
    {"tutor changed: still no Save", "RazivEvoza", true, 0, 2, 0,
     with(DesignWindowItems, {"ToolRestoreTutor"}, {"FileSaveAs", "DesignBirdview"})},
    {"tutor name in another letter case", "razivevoza", true, 0, 2, 0,
     with(DesignWindowItems, {"ToolRestoreTutor"}, {"FileSaveAs", "DesignBirdview"})},
    {"own design just opened, profile in front", "Tern", false, 0, 3, 0,
     with(DesignWindowItems, {}, {"DesignSideview"})},
    {"own design changed: Save offered", "Tern", true, 0, 3, 0,
     with(DesignWindowItems, {"FileSave"}, {"DesignSideview"})},
    {"older-file deck mode: no Tweak items", "Tern", false, 1, 1, 0,
     with(DesignWindowItems, {}, {"TweakRocker", "TweakBirdSeamline", "DesignCurveOfAreas"})},
    {"preferences in front", "Tern", false, 0, 30, 0, with(DesignWindowItems, {}, {"FilePref"})},
    {"rocker tweak in front", "Tern", false, 0, 60, 0, with(DesignWindowItems, {}, {"TweakRocker"})},
    {"snapshot list in front: nothing taken away", "Tern", true, 0, 102, 0, with(DesignWindowItems, {"FileSave"})},
    {"stability sweep running: nothing at all", "Tern", true, 0, 51, -1, {}},
    {"stability sweep running over the start window", nullptr, false, 0, 101, -1, {}},
};

TEST(AppMenuEnabling, EachStateOffersExactlyItsItems)
{
    ScriptedDialogService dialogs;
    for (const EnablingCase& c : EnablingCases) {
        // A new App for each case, so no window, design or menu state carries over from the row
        // before.
        App app;
        if (c.design)
            loadDesign(app, QString::fromUtf8(c.design));
        if (c.edited)
            edit(app);
        // The row with softness 1 expects no FileSave, so this call must not count as an edit.
        app.Vorn->kayakCore->setProDeckSoftness(fixtureWrite(), c.proDeckSoft);
        if (c.window != 101)
            app.WM->NewWindowIs(c.window);
        app.WM->menuEnableStatus = c.status;

        app.Event_EnableMenuItems();
        EXPECT_EQ(enabledItems(app), c.expected) << c.what;
        // Shows that the pass records disabled items as well, with one entry for each managed
        // item.
        EXPECT_EQ(app.menuStates.size(), WindowManager::managedMenuItems().size()) << c.what;
    }
    // One dialog service serves all the cases, so a failure raised in any of them is reported
    // here.
    EXPECT_TRUE(dialogs.failures().isEmpty())
        << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// The pass is applied to the actions, so a disabled item's shortcut is off as
// well; the Edit items are not the pass's.
TEST(AppMenuEnabling, ThePassReachesTheActions)
{
    ScriptedDialogService dialogs;
    App app;
    loadDesign(app, QStringLiteral("Tern"));
    app.WM->NewWindowIs(1);
    QAction* save = app.menuItem(QStringLiteral("FileSave"));
    QAction* undo = app.menuItem(QStringLiteral("EditUndo"));
    ASSERT_TRUE(save && undo);
    // Enabled by hand so that the last check can tell whether a pass, even the one with status -1,
    // touched it.
    undo->setEnabled(true);

    app.Event_EnableMenuItems();
    EXPECT_FALSE(save->isEnabled());
    edit(app);
    app.Event_EnableMenuItems();
    EXPECT_TRUE(save->isEnabled());
    // The design is still changed here, so Save going off again comes from the status alone.
    app.WM->menuEnableStatus = -1;
    app.Event_EnableMenuItems();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(app.menuItem(QStringLiteral("FileQuit"))->isEnabled());
    EXPECT_TRUE(undo->isEnabled()) << "the Edit items are left as they are";
    EXPECT_EQ(app.menuItem(QStringLiteral("NoSuchItem")), nullptr);
}

}  // namespace
