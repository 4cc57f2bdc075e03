#include "ShellFixture.h"
#include "support/DesignWriteFixture.h"

#include "app/widgets/Menu.h"
#include "controls/widgets/AquaAboutBox.h"
#include "controls/widgets/squColor.h"
#include "core/DesignClock.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/HeldTimers.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

struct Command {
    const char* item;
    const char* windowClass;
    int code;
    const char* title;  // the Tern design's title of the window
};

const std::vector<Command> Commands = {
    {"DesignCurveOfAreas", "winCurveArea", 1, "Tern: Curve of Areas"},
    {"DesignBirdview", "winBirdview", 2, "Tern: Birdview"},
    {"DesignSideview", "winSideview", 3, "Tern: Sideview"},
    {"DesignCrossX", "winCrossX", 4, "Tern: Cross-Section"},
    {"ToolConstrainCrossSection", "winConstraint", 10, "Tern: Cross-Section Constraints"},
    {"ToolDragSpreadsheet", "winDragSpreadsheet", 11, "Halbeck/Tamsk Drag Spreadsheet"},
    {"ToolParticular", "winParticular", 12, "Tern: Calculating the Total Volume\u2026"},
    {"VisualizeSlice", "winSlice", 13, "Tern: Slice"},
    {"ToolWettedSurface", "winWettedSurface", 14, "Tern: Wetted Surface"},
    {"FileOutput", "winOutput", 16, "Tern: Output"},
    {"FilePref", "winPref", 30, "Halvoren Preferences"},
    {"VisualizeThreeD", "win3D", 50, "Tern: Performing Initial 3D Calculations"},
    {"AnalysisStable", "winStable", 51, "Tern: Performing Initial Stability Calculations"},
    {"AnalysisStableCompare", "winStableCompare", 52, "Classic Stability Comparison"},
    {"AnalysisKAPER", "winKaper", 53, "KAPER Resistance"},
    {"AnalysisCB_VeloCompare", "winCB_Vel", 54, "Lateral Velocity Center of Buoyancy Comparison"},
    {"AnalysisFrictionCompare", "winFriction", 55, "Frictional Resistance to Rotation Comparison"},
    {"TweakRocker", "winTweakRocker", 60, "Tern: Tweak Rocker"},
    {"TweakBirdSeamline", "winTweakSmWth", 61, "Tern: Tweak Seam Width"},
};

using WindowCommands = ShellFixture;

// One window at a time: each command closes the window in front and shows
// its own window, which announces its code and titles itself. The titles
// read are those a window shows as it opens, before its timers replace
// them (the 3-D and stability windows' calculations): the timers are held,
// however long the opening took.
TEST_F(WindowCommands, EachCommandReplacesTheFrontWindowWithItsOwn)
{
    const HeldTimers held;
    loadDesign();
    for (const Command& c : Commands) {
        SCOPED_TRACE(c.item);
        // From a window whose own item is not the one chosen.
        QWidget* from = c.code == 1 ? static_cast<QWidget*>(winSideview::instance()) : winCurveArea::instance();
        open(from);
        ASSERT_EQ(openWindowClasses().size(), 1);
        Menu::EnableMenuItems();
        ASSERT_TRUE(item(c.item)->isEnabled());

        item(c.item)->trigger();
        QApplication::processEvents();

        EXPECT_EQ(openWindowClasses(), QStringList{QLatin1String(c.windowClass)});
        EXPECT_EQ(app.WM->getCurrentWindow(), c.code);
        ASSERT_NE(WindowList::front(), nullptr);
        EXPECT_EQ(WindowList::front()->windowTitle(), QString::fromUtf8(c.title));
        closeAllWindows();
    }
    EXPECT_TRUE(dialogs.failures().isEmpty())
        << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WindowCommands, TheCommandOfTheWindowInFrontOpensANewInstance)
{
    loadDesign();
    winCurveArea* first = winCurveArea::instance();
    open(first);
    QPointer<winCurveArea> old = first;
    shell._DesignCurveOfAreas_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull()) << "the window in front was closed";
    EXPECT_TRUE(winCurveArea::instance()->isVisible());
}

TEST_F(WindowCommands, TheTweakNoticesInformAndDoNotStop)
{
    loadDesign();
    core->nowInts(fixtureWrite()).set2(58, 1);
    core->nowInts(fixtureWrite()).set2(56, 1);
    // A known fault, left for now: the tweaks switched on in the store without
    // tweak points are drawn and fail ("asked for a rocker value when
    // BezXY_Rock not initialized", the same for bezXY_SmWth).
    const ExpectedFailureBoxes failures;
    open(winCurveArea::instance());
    shell._DesignBirdview_Action();
    shell._DesignSideview_Action();
    // Each paragraph a sentence of its own, ending with a full stop.
    EXPECT_EQ(dialogs.messages.filter(QStringLiteral("Tweak")),
              QStringList({QStringLiteral("If Tweak Seam Wth is active, then the seam parameters in Birdview are "
                                          "frozen.\n\nIt can be turned off under Tweak > Seam Width."),
                           QStringLiteral("If Tweak Rocker is active then the rocker parameters in Sideview are "
                                          "frozen.\n\nIt can be turned off under Tweak > Rocker.")}));
    EXPECT_EQ(openWindowClasses(), QStringList{QStringLiteral("winSideview")});

    dialogs.messages.clear();
    core->nowInts(fixtureWrite()).set2(58, 0);
    shell._DesignBirdview_Action();
    EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("Tweak")).isEmpty());
}

// A number field being edited commits its value before its window closes;
// the preferences command leaves the focus alone.
TEST_F(WindowCommands, OpeningAWindowFinishesTheEditInTheWindowInFront)
{
    loadDesign();
    QWidget* window = winCurveArea::instance();
    auto* field = new QLineEdit(window);
    open(window);
    QApplication::setActiveWindow(window);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("5"));
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    int committed = 0;
    QObject::connect(field, &QLineEdit::editingFinished, [&] { ++committed; });

    shell._DesignCrossX_Action();
    EXPECT_EQ(committed, 1);
}

TEST_F(WindowCommands, TheConstraintWindowIsCompletelyOpenOnlyAfterItsOpening)
{
    loadDesign();
    app.WindowCompletelyOpen = true;
    bool openDuringShow = true;
    open(winCurveArea::instance());
    // The flag is cleared before the window is shown and set again by it.
    app.WM->hooks.clearTotalVolumeUpToDate = [&] { openDuringShow = app.WindowCompletelyOpen; };
    shell._ToolConstrainCrossSection_Action();
    EXPECT_FALSE(openDuringShow);
    EXPECT_TRUE(app.WindowCompletelyOpen);
}

TEST_F(WindowCommands, TheAboutBoxOpensOverTheWindowAndClosesNothing)
{
    loadDesign();
    open(winCurveArea::instance());
    shell._FileAboutHalvorenLT_Action();
    QApplication::processEvents();
    EXPECT_EQ(openWindowClasses(), QStringList({QStringLiteral("AquaAboutBox"), QStringLiteral("winCurveArea")}));
    EXPECT_EQ(app.WM->getCurrentWindow(), 1);

    // Only the front window closes: the about box; the window beneath stays.
    shell._DesignBirdview_Action();
    EXPECT_EQ(openWindowClasses(), QStringList({QStringLiteral("winBirdview"), QStringLiteral("winCurveArea")}));
}

TEST_F(WindowCommands, ClosingThePreferencesBringsBackTheWindowBefore)
{
    loadDesign();
    open(winCurveArea::instance());
    shell._DesignSideview_Action();
    shell._FilePref_Action();
    EXPECT_EQ(app.WM->getCurrentWindow(), 30);
    WindowList::front()->close();
    QApplication::processEvents();
    EXPECT_EQ(openWindowClasses(), QStringList{QStringLiteral("winSideview")});
    EXPECT_EQ(app.WM->getCurrentWindow(), 3);
}

// ---- restore commands ------------------------------------------------------

TEST_F(WindowCommands, RestoreDefaultColorsResetsThePaletteAndTheOpenSquares)
{
    loadDesign();
    Palette defaults;
    app.Vorn->PAL->colorOrig = Qt::magenta;
    winCurveArea* window = winCurveArea::instance();
    open(window);
    window->cnOrig->myColor = Qt::cyan;

    shell._ToolDefaultColor_Action();
    EXPECT_EQ(app.Vorn->PAL->colorOrig, defaults.colorOrig);
    EXPECT_EQ(window->cnOrig->myColor, QColor(Qt::magenta)) << "a square returns to the colour it opened with";
    EXPECT_EQ(window->cnCB->myColor, defaults.colorCB);
}

TEST_F(WindowCommands, RestoreTutorKayakAsksFirstAndKeepsTheDesignObject)
{
    loadDesign();
    edit();
    open(winSideview::instance());
    app.WM->NewWindowIs(3);
    Kayak* design = app.Vorn.get();

    dialogs.answerNext(false);
    shell._ToolRestoreTutor_Action();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].message,
              QStringLiteral("Are you sure that you wish to restore the original Tutor Kayak values?"));
    EXPECT_EQ(dialogs.questions[0].title, QStringLiteral("Decide Whether to Restore Tutor Kayak parameters"));
    EXPECT_EQ(dialogs.questions[0].defaultButton, 2);
    EXPECT_EQ(app.designName(), QStringLiteral("Tern"));
    EXPECT_EQ(openWindowClasses(), QStringList{QStringLiteral("winSideview")});

    dialogs.answerNext(true);
    shell._ToolRestoreTutor_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.Vorn.get(), design);
    EXPECT_EQ(app.designName(), QStringLiteral("RazivEvoza"));
    EXPECT_TRUE(app.Vorn->kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    EXPECT_FALSE(app.Vorn->fDirty);
    EXPECT_EQ(openWindowClasses(), QStringList{QStringLiteral("winCurveArea")});
    EXPECT_EQ(app.WM->getCurrentWindow(), 1);
}

// Leaving a design window after more than ten minutes, with a change since
// the last snapshot, writes the timed snapshot; other windows never do.
TEST_F(WindowCommands, LeavingADesignWindowAppliesTheTimedRule)
{
    // A known fault, left for now: some windows opened over the recorded
    // design read its deck with equal end stations and fail
    // ("rBezDeckHeightAtPoint is passing equal valued X endpoints",
    // "rBezierY_FromKnownX -- E1x cannot equal E2x", "Cannot figure out seat
    // height").
    const ExpectedFailureBoxes failures;
    for (const Command& c : Commands) {
        SCOPED_TRACE(c.item);
        loadDesign();
        edit();
        core->secondKayakSnap = DesignClock::seconds() - 601;
        core->calls.clear();
        QWidget* window = AppShell::windowOfCode(c.code);
        ASSERT_NE(window, nullptr);
        open(window);
        window->close();
        const bool designWindow = c.code <= 4 || c.code == 10;
        EXPECT_EQ(core->calls, designWindow ? QStringList{QStringLiteral("saveSnapshot 0")} : QStringList());
        closeAllWindows();
    }
}

}  // namespace
