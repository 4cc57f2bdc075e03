/*
 * Opens the stability window through the shared fixture and checks what a user sees of it: which
 * controls each phase enables or shows, where they stand, how they follow a resize, what closing
 * keeps, and whether the longest values fit. Two ways of opening matter here: `openFromMenu`
 * leaves the window in its opening phase, while `openReady` is used where the test needs it ready.
 * Timers and the sweep finish through the event loop, so the tests hold, fire or wait for them
 * before reading a state. Geometry is measured within `body`, apart from the extra height the
 * window itself adds.
 */
#include "StableFixture.h"
#include "support/HeldTimers.h"
#include "support/PlacedControls.h"
#include "support/TextFit.h"

#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "controls/widgets/st_Real.h"
#include "controls/widgets/UpDownArrows.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The controls whose state the window's phases set, as the state table
// lists them: enabled or visible.
struct Phase {
    // The phases below fill these flags by position, so a new or moved flag shifts the meaning of
    // each initializer list. `ranges` is about the visibility of the range arrows, `fields` about
    // whether the range's edit fields are enabled.
    bool graph, draw, arrows, readOuts, noteAndFile, heel, ranges, fields;
};

// Compares the window with one row of the state table. The checks are EXPECTs, so one wrong
// control does not hide the next, and `name` tells which phase failed.
void expectPhase(const winStable* w, const Phase& p, const char* name)
{
    EXPECT_EQ(w->pbGraph->isEnabled(), p.graph) << name;
    EXPECT_EQ(w->pbDrawRange->isEnabled(), p.draw) << name;
    // `isVisible` is true only when the window and each parent are shown too, so this helper can
    // confirm a visible control only on an open window.
    for (const QWidget* c : std::initializer_list<const QWidget*>{w->laTestWt, w->laHeight})
        EXPECT_EQ(c->isVisible(), p.arrows) << name;
    for (const QWidget* c : std::initializer_list<const QWidget*>{w->stTotalVolumeCubeM, w->stTotalVolume_,
                                                                  w->stWaterline_})
        EXPECT_EQ(c->isVisible(), p.readOuts) << name;
    // The note and file buttons share one flag, so a phase in which they differ, as after a failed
    // insert, cannot be expressed here and needs checks of its own.
    EXPECT_EQ(w->pbStableNote->isEnabled(), p.noteAndFile) << name;
    EXPECT_EQ(w->pbStableFile->isEnabled(), p.noteAndFile) << name;
    for (const QWidget* c : std::initializer_list<const QWidget*>{w->laHeel, w->stHeel, w->stHeel_, w->slAngleChoose})
        EXPECT_EQ(c->isVisible(), p.heel) << name;
    for (const QWidget* c : std::initializer_list<const QWidget*>{w->laStart, w->laStop, w->laInterval, w->laLowGZ,
                                                                  w->laHighGZ})
        EXPECT_EQ(c->isVisible(), p.ranges) << name;
    for (const QWidget* c : std::initializer_list<const QWidget*>{w->efStart, w->efStop, w->efInterval})
        EXPECT_EQ(c->isEnabled(), p.fields) << name;
}

}  // namespace

// The opening phase is read before the polygons' timer fires: the window's
// timers are held until then, however slowly the machine opens it.
TEST_F(StableFixture, OpensFromTheMenuInItsPhases)
{
    {
        // The hold lasts for this block only. The wait after the block depends on timers running
        // by themselves again.
        const HeldTimers held;
        openFromMenu();
        // The height the window has beyond its body. The limits apply to the window, so it is
        // added to both: the least body is 1020 x 722, the largest three times as wide (3060) and
        // twice as high (1444).
        const int bar = w->height() - w->body->height();
        EXPECT_EQ(w->body->size(), QSize(1020, 722));
        EXPECT_EQ(w->pos(), QPoint(1, 44));
        EXPECT_EQ(w->minimumSize(), QSize(1020, 722 + bar));
        EXPECT_EQ(w->maximumSize(), QSize(3060, 1444 + bar));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Performing Initial Stability Calculations"));
        EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Stable));
        expectPhase(w, {false, false, false, false, false, false, true, true}, "opening");
        ASSERT_TRUE(w->tiPoly->isActive()) << "no polygons to build";
        // Fires the held timer by hand, once the opening phase has been read; this starts the step
        // to the ready phase.
        HeldTimers::fire(w->tiPoly);
    }

    // The test-weight arrows are hidden in the opening phase, so their appearance marks the ready
    // phase. The wait keeps the event loop running and gives up after 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->laTestWt->isVisible(); }, 10000));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Stability"));
    expectPhase(w, {true, true, true, true, false, false, true, true}, "ready");
    EXPECT_TRUE(w->lzCenterGravity->isVisible());
    EXPECT_TRUE(w->hasWaterline());
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    QTest::mouseClick(w->pbGraph, Qt::LeftButton);
    // Read without a wait: the click itself has to put the window into its sweeping state, or the
    // phase checked next would be the wrong one.
    ASSERT_TRUE(w->isSweeping());
    expectPhase(w, {false, false, false, true, false, false, false, false}, "sweep running");
    EXPECT_FALSE(w->cbPrior->isVisible());
    EXPECT_FALSE(w->stDesignWt->isEnabled());
    EXPECT_FALSE(item("AnalysisStableCompare")->isEnabled());

    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isSweeping(); }, 20000));
    // The graph button stays disabled although the sweep is over, since the curve for these
    // conditions is now known. Changing a test condition is what enables it again.
    expectPhase(w, {false, true, true, true, true, true, true, true}, "curve known");
    EXPECT_TRUE(w->cbPrior->isVisible());
    EXPECT_TRUE(w->stDesignWt->isEnabled());
    // The status is -1 while a sweep runs and has to be back at 0 afterwards, or the menu would
    // stay locked.
    EXPECT_EQ(app.WM->menuEnableStatus.load(), 0);
    EXPECT_TRUE(item("AnalysisStableCompare")->isEnabled());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Closing the seam-width tweak window commits its curve, so the window
// opened after it must solve the sections on the committed curve: opening it
// a second time shows the same volume. The point pushed out past the seam's
// widest is pulled back in as the curve is committed, told once.
TEST_F(StableFixture, OpensOnTheSectionsOfTheCurveTheTweakWindowCommitsAsItCloses)
{
    shell._TweakBirdSeamline_Action();
    QApplication::processEvents();
    winTweakSmWth* tweak = winTweakSmWth::instance();
    tweak->cbTwkSmWthOn->setChecked(true);
    TwkSmWthBez& seam = *app.Vorn->BV->smWthTwk;
    // Finds the point whose position is nearest to 1710. The strict comparison keeps the earlier
    // of two equally near points.
    int nearest = 0;
    for (int i = 1; i < seam.seamWidthPointCount(); ++i) {
        if (std::abs(seam.getSmWthX(i) - 1710) < std::abs(seam.getSmWthX(nearest) - 1710))
            nearest = i;
    }
    // The point is chosen before the clicks, so that the eight steps outward move this one and not
    // whichever was chosen before.
    seam.setChosenSmWthIndex(nearest);
    for (int i = 0; i < 8; ++i)
        tweak->udaSeamWidth->upButton()->click();

    // Nothing above closes the tweak window, so its curve has to be committed in the course of
    // this opening, before the sections are solved.
    openReady();
    const QString first = w->stTotalVolumeCubeM->text();
    openReady();
    // Had the first opening solved the sections on the uncommitted curve, the second would show
    // another volume.
    EXPECT_EQ(first, w->stTotalVolumeCubeM->text());
    // One message for two openings: the second finds the curve already corrected. The message
    // counts points from 1, hence `nearest + 1` for the index counted from 0.
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("The seam-width tweak's points are moved as the seam's rules move them: seam-width tweak point %1,")
            .arg(nearest + 1)))
        << dialogs.messages.first().toStdString();
}

TEST_F(StableFixture, ControlsStandAtTheirPixelsWithTheirTexts)
{
    openReady();
    // Each rectangle is x, y, width and height within the body. A row with `nullptr` names no
    // expected text, either because the control has none or because its text depends on the
    // design.
    expectPlaced(w->body, {
        {w->gbTestConditions, {287, 33, 401, 163}, "Specify Test Conditions", 12},
        {w->cnTestWt, {431, 54, 15, 15}, nullptr, 0},
        {w->stTestWt, {449, 51, 99, 20}, " Test Weight (kg)", 12},
        {w->laTestWt, {589, 53, 13, 23}, nullptr, 0},
        {w->stHeight, {336, 110, 210, 20}, "Center of Gravity From Bottom (cm)", 12},
        {w->laHeight, {589, 118, 13, 23}, nullptr, 0},
        {w->pbGraph, {499, 166, 180, 20}, "Create Stability Graph", 13},
        {w->stWaterline, {348, 79, 194, 20}, "Variance From Design Waterline", 12},
        {w->stSeatHeight, {310, 167, 69, 20}, "Seat Height", 12},
        {w->stDesignWt, {440, 4, 91, 20}, "Design Weight", 12},
        // The read-outs, whose placeholders the opening replaces.
        {w->stTestWtImp, {607, 53, 72, 20}, nullptr, 12},
        {w->stTestWt_, {550, 51, 33, 20}, nullptr, 13},
        {w->stHeight_, {550, 108, 33, 20}, nullptr, 13},
        {w->stHeightIMP, {607, 110, 62, 20}, nullptr, 12},
        {w->stWaterline_, {550, 79, 52, 20}, nullptr, 13},
        {w->stSeatHeight_, {379, 166, 100, 20}, nullptr, 13},
        {w->stHeightFromSeat, {336, 130, 210, 20}, "Center of Gravity From Seat (cm)", 12},
        {w->stHeightFromSeat_, {550, 130, 33, 20}, nullptr, 13},
        {w->stHeightFromSeatIMP, {607, 131, 62, 20}, nullptr, 12},
        {w->stDesignWt_, {533, 4, 33, 20}, nullptr, 13},
        {w->stDesignWtImp, {590, 4, 65, 20}, nullptr, 12},
        {w->cnCGHost, {8, 11, 274, 190}, nullptr, 0},
        {w->cnTiltHost, {8, 208, 439, 355}, nullptr, 0},
        {w->stVectorBuoy, {29, 600, 120, 20}, "Center of Buoyancy", 12},
        {w->gbMultiple, {194, 571, 222, 118}, "Multiple Sections", 12},
        {w->efInterval, {347, 623, 46, 22}, nullptr, 12},
        {w->laStop, {327, 623, 13, 23}, nullptr, 0},
        {w->pbDrawRange, {272, 657, 69, 20}, "Draw", 13},
        {w->stInterval, {347, 599, 49, 20}, "Interval", 13},
        {w->stTotalVolume, {693, 5, 85, 20}, "Total Volume", 12},
        {w->pbStableFile, {901, 679, 100, 20}, "Create File", 13},
        {w->puUnit, {456, 348, 120, 20}, nullptr, 13},
        {w->cnStableGraphHost, {581, 209, 420, 411}, nullptr, 0},
        {w->laLowGZ, {527, 602, 13, 23}, nullptr, 0},
        {w->st90, {991, 625, 19, 20}, "90", 13},
        {w->stXaxis, {746, 626, 100, 20}, "Tilt (Degrees)", 13},
        {w->slAngleChoose, {581, 655, 420, 16}, nullptr, 0},
        {w->stZeroZero, {29, 620, 100, 20}, "Zero Lines", 12},
        {w->cbPrior, {892, 623, 51, 20}, "Prior", 12},
        {w->lbPrior, {693, 61, 280, 140}, nullptr, 12},
        {w->cnC[7], {977, 185, 14, 14}, nullptr, 0},
        {w->bbDeletePrior, {976, 62, 15, 15}, "X", 12},
        {w->pbStableNote, {774, 679, 110, 20}, "Stability Note", 13},
        {w->lzCenterGravity, {8, 653, 141, 36}, nullptr, 10},
    });
    const QColor magenta(192, 0, 192);
    const struct {
        const QLabel* label;
        QColor colour;
    } colours[] = {
        {w->stWaterline_, QColor(128, 0, 64)},   {w->stSeatHeight_, magenta},       {w->stHeightFromSeat, magenta},
        {w->stHeightFromSeat_, magenta},         {w->stHeightFromSeatIMP, magenta}, {w->stSeatHeight, magenta},
        {w->stDesignWt_, QColor(128, 0, 0)},
    };
    for (const auto& c : colours)
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), c.colour) << c.label->text().toStdString();
    // Compared as a whole, including the two spaces after "Click".
    EXPECT_EQ(w->stDesignWt->toolTip(), QStringLiteral("Click  here to restore the test weight to the design weight."));
    EXPECT_TRUE(w->pbStableFile->toolTip().contains(QStringLiteral("can be opened by a spreadsheet or a word processor")));
    EXPECT_EQ(w->tiPoly->interval(), 20);
    EXPECT_EQ(w->tiChangeGraph->interval(), 300);
    EXPECT_EQ(w->tiRefresh->interval(), 500);
    EXPECT_FALSE(w->PushButton1->isVisible());
}

// With 100 more in width and 60 more in height, the graph grows both ways (420 x 411 to 520 x
// 471), the section picture only in height (355 to 415), and the file button moves with the corner
// (901, 679 to 1001, 739). The upper range arrows and the prior list stay where they were.
TEST_F(StableFixture, AResizeMovesWhatFollowsTheEdges)
{
    openReady();
    w->resize(w->width() + 100, w->height() + 60);
    QApplication::processEvents();
    EXPECT_EQ(inContent(w->body, w->cnStableGraphHost), QRect(581, 209, 520, 471));
    EXPECT_EQ(inContent(w->body, w->cnTiltHost), QRect(8, 208, 439, 415));
    EXPECT_EQ(inContent(w->body, w->gbMultiple), QRect(194, 631, 222, 118));
    EXPECT_EQ(inContent(w->body, w->pbStableFile), QRect(1001, 739, 100, 20));
    EXPECT_EQ(inContent(w->body, w->slAngleChoose), QRect(581, 715, 520, 16));
    EXPECT_EQ(inContent(w->body, w->laHighGZ), QRect(527, 212, 13, 23));
    EXPECT_EQ(inContent(w->body, w->lbPrior), QRect(693, 61, 280, 140));
    EXPECT_EQ(w->seMenu->width(), 1219);
}

TEST_F(StableFixture, ClosingKeepsSizeAndLimitsAndFreesThePolygons)
{
    openReady();
    w->resize(1200 , w->height() + 100);
    QApplication::processEvents();
    press(w->laHighGZ, true);
    press(w->laLowGZ, false);
    w->close();
    // The closed window is deleted through a posted event. Delivering it here completes the
    // deletion before the kept values and the polygons are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Never more than the screen offers.
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // The kept height is the body's, without the window's extra: 722 + 100 = 822.
    const QSize kept(std::min(1200, screen.width()), std::min(822, screen.height()));
    EXPECT_EQ(app.WM->StableWth, kept.width());
    EXPECT_EQ(app.WM->StableHt, kept.height());
    EXPECT_EQ(app.WM->StablePlusX, 4);
    EXPECT_EQ(app.WM->StableMinusX, -3);
    EXPECT_EQ(app.Vorn->PolyVorn->polyNum, -1);

    openFromMenu();
    // A small screen can keep less than the window's least size, which then wins: on 1024 x 600
    // the kept size is 1024 x 600, and the body opens at 1024 x 722.
    EXPECT_EQ(w->body->size(), kept.expandedTo(QSize(1020, 722)));
    EXPECT_EQ(w->laHighGZ->value(), 4);
    EXPECT_EQ(w->stLowGZ->text(), QStringLiteral("-3"));
}

TEST_F(StableFixture, ReadOutsHoldTheirLongestValuesAndNoTextsRunTogether)
{
    // A prior run with a name of twelve letters, the most the list keeps, a
    // centre of gravity 75 cm up and a test weight of 600 kg.
    StoredCurveSeed::stable(memory(), QStringLiteral("Wide Explore"), QStringLiteral("2011-07-04 09:15:30"),
                            {{QStringLiteral("CG_Bot"), 750}, {QStringLiteral("TestWt"), 600000}});
    // The seeded row holds millimetres and grams: 750 is the 75 cm and 600000 the 600 kg named
    // above.
    openReady();
    QTest::mouseClick(w->cbPrior, Qt::LeftButton);
    ASSERT_TRUE(w->lbPrior->isVisible());
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // offending cells.
    EXPECT_EQ(cellsWiderThanColumns(w->lbPrior), QStringList());
    // The longest values a kayak gives: heights of the centre of gravity to
    // 75 cm (2' 5.5"), test weights to 600 kg, a 6 m hull of 700 kg.
    const std::initializer_list<LabelValue> longest{
        {w->stTestWtImp, QStringLiteral("1,323 lbs")},
        {w->stTestWt_, QStringLiteral("600")},
        {w->stHeight_, QStringLiteral("75.0")},
        {w->stHeightIMP, QStringLiteral("29.5\"")},
        {w->stWaterline_, QStringLiteral("-12.3")},
        {w->stSeatHeight_, QStringLiteral("12.3 cm")},
        {w->stHeightFromSeat_, QStringLiteral("-12.5")},
        {w->stHeightFromSeatIMP, QStringLiteral("-4.9\"")},
        {w->stDesignWt_, QStringLiteral("150")},
        {w->stDesignWtImp, QStringLiteral("331 lbs")},
        {w->stTotalVolume_, QStringLiteral("700 kg")},
        {w->stTotalVolumeLbs, QStringLiteral("1,543 lbs")},
        {w->stTotalVolumeCubeFt, QStringLiteral("24.72 ft^3")},
        {w->stTotalVolumeCubeM, QStringLiteral("0.700 m^3")},
        {w->stHighGZ, QStringLiteral("7.9")},
        {w->stLowGZ, QStringLiteral("-11.8")},
        {w->lzCenterGravity, QStringLiteral("Center of gravity of boat with no paddler 18.5 cm")},
    };
    // The paired units agree with each other: 600 kg is 1,323 lbs, 75.0 cm is 29.5 inches and
    // 0.700 cubic metres is 24.72 cubic feet. A change to one value should carry over to its
    // partner.
    EXPECT_EQ(valuesWiderThanLabels(longest), QStringList());
    EXPECT_EQ(labelsRunningTogether(w, longest), QStringList());
    // Without the list, the labels are checked with the texts they show at present, as neighbours
    // may collide in either state.
    EXPECT_EQ(labelsRunningTogether(w), QStringList());
}
