#include "TweakRockerFixture.h"
#include "support/DesignWriteFixture.h"
#include "support/RefusalWording.h"
#include "support/TextFit.h"
#include "support/CanvasColumn.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ImperialReadBack.h"
#include "support/PlacedControls.h"

#include "windows/widgets/winTweakSmWth.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"
#include "core/Pref.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileContent.h"
#include "windows/StartDesign.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// The tutor design with the seam-width tweak window opened over the plan.
struct TweakSmWthWindow : TweakRockerWindow {
    QPointer<winTweakSmWth> s;

    ~TweakSmWthWindow() override
    {
        if (s)
            s->close();
        delete s.data();
    }

    TwkSmWthBez& seam() { return *k.BV->smWthTwk; }

    // The window shown over the plan, what its opening told kept.
    void showSeam()
    {
        app.WM->NewWindowIs(WindowManager::Birdview);
        winTweakSmWth::ticks() = [this] { return now; };
        s = winTweakSmWth::instance();
        s->show();
        QApplication::setActiveWindow(s);
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    }

    void openSeam()
    {
        showSeam();
        if (::testing::Test::HasFatalFailure())
            return;
        QTest::mouseClick(static_cast<QWidget*>(s->stLeft), Qt::LeftButton);
        tracker->keys.clear();
        dialogs.messages.clear();
    }

    void closeSeam()
    {
        s->close();
        delete s.data();
    }
};

}  // namespace

TEST_F(TweakSmWthWindow, OpensWithItsThirtyFiveControlsAndBoxes)
{
    openSeam();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("RazivEvoza: Tweak Seam Width"));
    EXPECT_EQ(s->body->size(), QSize(1020, 722));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::TweakSmWth));
    const auto children = s->body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const auto timers = s->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(children.size() + timers.size(), 35);
    const cnIsotropic& main = *s->cnMainTweakSeamWthIso;
    EXPECT_EQ(QRect(main.xMin, main.yMin, main.xMax - main.xMin, main.yMax - main.yMin), QRect(-10, -295, 5020, 590));
    EXPECT_EQ(s->cnBirdXS->xMin, -291);
    EXPECT_EQ(s->cnBirdXS->xMax, 291);
    EXPECT_TRUE(textsWiderThanControls(s).isEmpty()) << textsWiderThanControls(s).join('\n').toStdString();
    EXPECT_EQ(s->cnTweak->toolTip().split('\n').last(), QStringLiteral("Tweak Seam Width color"));
    EXPECT_EQ(s->cnNonTwk->toolTip().split('\n').last(), QStringLiteral("Original Seam Width color"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The station panel at the lower right: each control at its pixels in its
// text size, the read-outs in cm at 13, their imperial twins and the
// captions at 12.
TEST_F(TweakSmWthWindow, TheStationPanelStandsAtItsPixelsInItsSizes)
{
    openSeam();
    expectPlaced(s->body, {
                              {s->slLocation, {566, 627, 200, 29}, nullptr, 0},
                              {s->cnLocation, {610, 596, 15, 15}, nullptr, 0},
                              {s->tfLocation, {637, 594, 46, 22}, nullptr, 12},
                              {s->laLocation, {692, 594, 13, 23}, nullptr, 0},
                              {s->stLocationImp, {711, 595, 46, 20}, nullptr, 12},
                              {s->cbShowLocation, {595, 563, 150, 25}, "Show Location Line", 13},
                              {s->stSeamLocalImp, {711, 660, 46, 20}, nullptr, 12},
                              {s->stSeamLocal_, {663, 658, 46, 20}, nullptr, 13},
                              {s->stSeamLocal, {578, 658, 73, 20}, "Seam", 12},
                              {s->cnBirdXSHost, {787, 563, 223, 139}, nullptr, 0},
                              {s->stSeamTweakImp, {711, 682, 46, 20}, nullptr, 12},
                              {s->stSeamTweak_, {663, 680, 46, 20}, nullptr, 13},
                              {s->stSeamTweak, {557, 680, 94, 20}, "Seam Tweaked", 12},
                          });
}

TEST_F(TweakSmWthWindow, AnOddSeamWidthKeepsTheTweakAtOpening)
{
    store.set2(WriteReadCore::iSeamMaxWth, 581);
    k.BV->smWthTwk->initialValuesProposed(fixtureWrite());
    k.BV->setTweakSmWthActive(fixtureWrite(), true);
    const Int2Array kept = seam().seamWidthPoints();
    openSeam();
    EXPECT_TRUE(s->cbTwkSmWthOn->isChecked());
    EXPECT_EQ(store.get2(WriteReadCore::iTwkSmWthInUse), 1);
    EXPECT_TRUE(kept.rfSameAsAnother(seam().seamWidthPoints()));
    EXPECT_EQ(s->cnMainTweakSeamWthIso->yMax, 295);
}

// A design that came with the tweak's points set for other seam widths: the
// window opening over a tweak in use tells once, naming the point that no
// longer fits, that it is switched off for a new proposal; points that fit
// open as they came, and those of a tweak switched off give way to a
// proposal, told in the entry's words.
TEST_F(TweakSmWthWindow, OpeningOverPointsThatNoLongerFitTellsOnce)
{
    const QString after = QStringLiteral(" The tweak is switched off, and its points are proposed anew.");
    const struct {
        const char* what;
        int seamWidth;
        int endHalf;
        bool inUse;
        QString told;
    } cases[] = {
        {"fits", 580, 0, true, {}},
        {"widest point narrower than the seam", 600, 0, true,
         "The seam-width tweak's points no longer fit the design's seam: its widest point is 29 cm wide on each side, "
         "where the design's seam is 30 cm wide on each side." + after},
        {"ends wider than the seam's", 580, 5, true,
         "The seam-width tweak's points no longer fit the design's seam: its bow end point is 0.5 cm wide on each "
         "side, where the design's seam is 0 cm wide on each side." + after},
        // Points a file held are not dropped without a word, the tweak off
        // too.
        {"switched off", 600, 0, false,
         "The seam-width tweak's points no longer fit the design's seam: its widest point is 29 cm wide on each side, "
         "where the design's seam is 30 cm wide on each side. The tweak is off, and its points are proposed anew."},
    };
    const DesignFileContent tutor = DesignFileWriter::contentToSave(*k.kayakCore);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool fits = c.inUse && c.told.isEmpty();
        if (!c.told.isEmpty())
            EXPECT_EQ(RefusalWording::faults(c.told, RefusalWording::Of::Notice), QStringList());
        DesignFileContent content = tutor;
        content.values[WriteReadCore::iSeamMaxWth] = c.seamWidth;
        content.seamWidth = {{0, c.endHalf}, {1500, 240}, {3200, 290}, {4200, 250}, {5000, c.endHalf}};
        content.values[WriteReadCore::iTotSmWthPoint] = 5;
        content.values[WriteReadCore::iTwkSmWthInUse] = c.inUse ? 1 : 0;
        DesignFileReader::apply(fixtureWrite(), *k.kayakCore, content, QString());
        ASSERT_TRUE(k.kayakCore->GetNewKayakReady(fixtureWrite()));
        const Int2Array came = seam().seamWidthPoints();
        ASSERT_EQ(came.uBound(), 4);
        const qsizetype from = dialogs.boxes.size();
        openSeam();

        const QStringList opening = dialogs.texts(from);
        EXPECT_EQ(opening, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        EXPECT_EQ(s->cbTwkSmWthOn->isChecked(), fits);
        EXPECT_EQ(store.get2(WriteReadCore::iTwkSmWthInUse), fits ? 1 : 0);
        EXPECT_EQ(came.rfSameAsAnother(seam().seamWidthPoints()), fits);
        EXPECT_TRUE(seam().isFixedPointsMatchFundamentals());
        closeSeam();
        EXPECT_EQ(dialogs.boxes.size(), from + opening.size()) << "told once";
        EXPECT_EQ(dialogs.failures(), QStringList());
    }
}

TEST_F(TweakSmWthWindow, TheSwitchWritesTheFlagAndClosingTheCount)
{
    openSeam();
    s->cbTwkSmWthOn->setChecked(true);
    EXPECT_EQ(store.get2(WriteReadCore::iTwkSmWthInUse), 1);
    EXPECT_EQ(tracker->keys, QStringList{QStringLiteral("twkSmWth")});
    const int points = seam().seamWidthPointCount();
    closeSeam();
    EXPECT_EQ(store.get2(WriteReadCore::iTotSmWthPoint), points);
}

TEST_F(TweakSmWthWindow, TheChosenPointShowsItsReadOutsAndTheArrowsStep)
{
    openSeam();
    seam().setChosenSmWthIndex(1);
    s->udaChosenPoint->upButton()->click();
    const int chosen = seam().getChosenSmWthIndex();
    EXPECT_FALSE(seam().isIndexFixed(chosen));
    EXPECT_FALSE(s->stWthChosenBez->isHidden());
    const int y = seam().getChosenSmWthY();
    s->udaSeamWidth->upButton()->click();
    EXPECT_EQ(seam().getChosenSmWthY(), std::min(y + 1, 289));
    EXPECT_EQ(s->stWthChosenBez->text(), QString::number(seam().getChosenSmWthY() / 10.0, 'f', 1));
    EXPECT_TRUE(s->tiRefresh->isActive());
}

TEST_F(TweakSmWthWindow, ARefusedRemovalLeavesTheTweakOnAfterAnEarlierBrokenCommit)
{
    openSeam();
    // Points on the untweaked seam, one of them dipping too close to the
    // midline at 2000, so removing any other point would break that rule.
    seam().seamWidthPoints(fixtureWrite()).myRedim(-1);
    QList<int> stations = {0, 10, 20, 40, 70, 100, 150, 200};
    for (int x = 300; x <= 4800; x += 100)
        stations.append(x);
    stations << 4850 << 4900 << 4950 << 4980 << 4990 << 5000;
    for (const int x : stations) {
        const int y = x == 2000 ? 100 : static_cast<int>(std::lround(k.BV->rSeamWidthHalfAtPointOrig(x)));
        seam().seamWidthPoints(fixtureWrite()).append(x, y);
    }
    seam().setSeamWidthPointCount(fixtureWrite(), static_cast<int>(stations.size()));
    seam().fixWideIndex = static_cast<int>(stations.indexOf(3200));
    seam().reDoControlPoints();
    // The tweak in force as the design came (the door would not switch on a
    // seam that dips inside the waterline).
    store.set2(WriteReadCore::iTwkSmWthInUse, 1);
    store.set2(WriteReadCore::iTotSmWthPoint, static_cast<int>(stations.size()));
    {
        const QSignalBlocker quiet(s->cbTwkSmWthOn);
        s->cbTwkSmWthOn->setChecked(true);
    }
    // What a commit that broke a rule left behind, before this removal.
    k.BV->fRuleViolation = true;
    const Int2Array kept = seam().seamWidthPoints();
    dialogs.messages.clear();

    seam().setChosenSmWthIndex(static_cast<int>(stations.indexOf(1000)));
    QTest::mouseClick(s->pbDeletePoint, Qt::LeftButton);

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Point not removed: "))) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(s->cbTwkSmWthOn->isChecked());
    EXPECT_EQ(store.get2(WriteReadCore::iTwkSmWthInUse), 1);
    EXPECT_TRUE(kept.rfSameAsAnother(seam().seamWidthPoints()));
}

TEST_F(TweakSmWthWindow, AStripClickWithoutASelectablePointBeeps)
{
    openSeam();
    // Only the ends and the widest point: nothing to choose.
    seam().seamWidthPoints(fixtureWrite()).myRedim(-1);
    seam().seamWidthPoints(fixtureWrite()).append(0, 0);
    seam().seamWidthPoints(fixtureWrite()).append(3200, 290);
    seam().seamWidthPoints(fixtureWrite()).append(5000, 0);
    seam().setSeamWidthPointCount(fixtureWrite(), 3);
    seam().fixWideIndex = 1;
    seam().reDoControlPoints();
    // In use, so that the click's command leaves the points as they are.
    k.BV->setTweakSmWthActive(fixtureWrite(), true);
    QTest::mouseClick(s->cnWhereSelectedBezHost, Qt::LeftButton, Qt::NoModifier, QPoint(100, 7));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(seam().getChosenSmWthIndex(), -1);
}

TEST_F(TweakSmWthWindow, TheStripBandOfAPointNextToAnEndIsItsBox)
{
    openSeam();
    const int n = seam().seamWidthPointCount();
    seam().setChosenSmWthIndex(n - 2);
    s->chosenChangeRedrawControlsTSW();
    cnIsotropic& strip = *s->cnWhereSelectedBez;
    const int row = strip.height() / 2 + 3;
    // Inside the stern box, clear of the point's own line: the band.
    EXPECT_EQ(strip.pixel(strip.xPixelFromX(4955), row), QColor(192, 192, 255));
    // Between the widest point and the box: no band.
    const int between = (seam().getSmWthX(n - 3) + 4950) / 2;
    EXPECT_NE(strip.pixel(strip.xPixelFromX(between), row), QColor(192, 192, 255)) << between;
}

// On Create's shortest hull the points crowd one another: moved along the
// hull far enough, a point would loop the seam back, and the commit would
// drop every point with a failure box. The point stops where the curve is
// still whole, the tweak stays on, and closing keeps every point.
TEST_F(TweakSmWthWindow, APointMovedOnTheShortestHullStopsWhereTheSeamStaysWhole)
{
    ASSERT_TRUE(StartDesign::createNew(k, QStringLiteral("Auklet"), QString(), 400, StartDesign::Narrow, 5000).isEmpty());
    for (const auto& [fifths, up] : {std::pair{1, false}, std::pair{4, true}}) {
        SCOPED_TRACE(fifths);
        dialogs.messages.clear();
        // Each pass starts from the hull without a tweak.
        seam().clearPoints(fixtureWrite());
        store.set2(WriteReadCore::iTwkSmWthInUse, 0);
        store.set2(WriteReadCore::iTotSmWthPoint, 0);
        openSeam();
        QTest::mouseClick(s->cbTwkSmWthOn, Qt::LeftButton);
        ASSERT_TRUE(s->cbTwkSmWthOn->isChecked());
        // The point nearest a fifth (four fifths) of the strip.
        QWidget* strip = s->cnWhereSelectedBezHost;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip->width() * fifths / 5, strip->height() / 2));
        ASSERT_NE(seam().getChosenSmWthIndex(), -1);
        QToolButton* arrow = up ? s->udaSeamLocation->upButton() : s->udaSeamLocation->downButton();
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(arrow, Qt::LeftButton);
        const int points = seam().seamWidthPointCount();
        closeSeam();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        EXPECT_EQ(store.get2(WriteReadCore::iTwkSmWthInUse), 1);
        EXPECT_EQ(seam().seamWidthPointCount(), points);
        EXPECT_EQ(store.get2(WriteReadCore::iTotSmWthPoint), points);
        double station = 0.0;
        EXPECT_EQ(k.BV->smWthRuleBroken(seam(), station), Birdview::noSmWthRuleBroken) << station;
    }
}

// The tutor with its seam's bow shape factor at 19: the seam's rules refuse
// the points the window would propose, so the window opens without points.
// Start Over says in words why none can be proposed and what change lets
// them be; nothing pressed there shows a failure box.
TEST_F(TweakSmWthWindow, AHullWhoseProposalTheSeamRefusesIsToldWhyAtStartOver)
{
    store.set2(WriteReadCore::iSeamWth_B, 19);
    k.redundantUpdate();
    seam().clearPoints(fixtureWrite());
    openSeam();
    if (seam().seamWidthPointCount() > 0)
        GTEST_SKIP() << "the seam's rules take the proposal on this hull";
    dialogs.messages.clear();
    QTest::mouseClick(s->pbStartOver, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("No seam-width tweak points can be proposed for this design: ")))
        << dialogs.messages.first().toStdString();
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("(Design > Birdview)")));
    QTest::mouseClick(s->cnMainTweakSeamWthIsoHost, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseClick(s->cnWhereSelectedBezHost, Qt::LeftButton, Qt::NoModifier, QPoint(100, 7));
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The same hull: the window opening, only looked at, tells nothing and
// stays empty; Start Over then says once why no point can be proposed and
// what change lets points be.
TEST_F(TweakSmWthWindow, AHullWhoseProposalTheSeamRefusesOpensEmptyTellingNothing)
{
    store.set2(WriteReadCore::iSeamWth_B, 19);
    k.redundantUpdate();
    seam().clearPoints(fixtureWrite());
    const qsizetype from = dialogs.boxes.size();
    showSeam();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(seam().seamWidthPointCount(), 0) << "the seam's rules take the proposal on this hull";
    EXPECT_EQ(dialogs.texts(from), QStringList()) << dialogs.texts(from).join('|').toStdString();

    // Looked at further, the window tells nothing either.
    QTest::mouseClick(static_cast<QWidget*>(s->stLeft), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(from), QStringList());

    dialogs.messages.clear();
    QTest::mouseClick(s->pbStartOver, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("No seam-width tweak points can be proposed for this design: ")))
        << dialogs.messages.first().toStdString();
    EXPECT_EQ(seam().seamWidthPointCount(), 0);
    EXPECT_EQ(dialogs.failures(from), QStringList());
}

TEST_F(TweakSmWthWindow, AShiftClickWithoutPointsBeepsAndShowsNoFailureBox)
{
    store.set2(WriteReadCore::iSeamWth_B, 19);
    k.redundantUpdate();
    seam().clearPoints(fixtureWrite());
    openSeam();
    ASSERT_EQ(seam().seamWidthPointCount(), 0) << "the seam's rules take the proposal on this hull";
    const qsizetype from = dialogs.boxes.size();
    const int beeps = dialogs.beeps;
    QTest::mouseClick(s->cnMainTweakSeamWthIsoHost, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 200));
    QTest::mouseClick(s->cnWhereSelectedBezHost, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 7));
    EXPECT_EQ(dialogs.beeps, beeps + 2);
    EXPECT_EQ(dialogs.failures(from), QStringList());
    EXPECT_EQ(dialogs.texts(from), QStringList());
    EXPECT_EQ(seam().seamWidthPointCount(), 0);
}

// The tutor's proposal: its point next to the bow end lies narrower than the
// least half-width the width arrows allow (the seam's least half-width and a
// margin). Down leaves it where it is, as at a limit; Up takes it up into
// the arrows' range, and Down then lowers it again down to the least.
TEST_F(TweakSmWthWindow, TheWidthArrowsDownNeverWidenAPointBelowTheirLeast)
{
    openSeam();
    seam().setChosenSmWthIndex(1);
    s->chosenChangeRedrawControlsTSW();
    const int least = store.get2(WriteReadCore::iMinSeamHalf) + 10;
    const int proposed = seam().getChosenSmWthY();
    ASSERT_LT(proposed, least) << "the proposal's point next to the bow lies above the arrows' least";
    const int station = seam().getChosenSmWthX();
    for (int i = 0; i < 3; ++i) {
        s->udaSeamWidth->downButton()->click();
        EXPECT_EQ(seam().getChosenSmWthY(), proposed);
    }
    EXPECT_EQ(seam().getChosenSmWthX(), station);
    s->udaSeamWidth->upButton()->click();
    const int raised = seam().getChosenSmWthY();
    EXPECT_GT(raised, proposed);
    s->udaSeamWidth->downButton()->click();
    EXPECT_LE(seam().getChosenSmWthY(), raised);
    EXPECT_GE(seam().getChosenSmWthY(), least);
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// The tutor with its seam's bow shape factor at 19: the window holds no
// points, the seam's rules refusing those it would propose. Its switch
// does not take: it stays off, and one box says why, in the words the
// window's opening uses, and what change lets points be proposed; nothing
// is said of a fault of the hull, which holds its waterline.
TEST_F(TweakSmWthWindow, TheSwitchOfAWindowWithoutPointsStaysOffAndSaysWhy)
{
    store.set2(WriteReadCore::iSeamWth_B, 19);
    k.redundantUpdate();
    seam().clearPoints(fixtureWrite());
    openSeam();
    ASSERT_EQ(seam().seamWidthPointCount(), 0) << "the seam's rules take the proposal on this hull";
    const qsizetype from = dialogs.boxes.size();
    QTest::mouseClick(s->cbTwkSmWthOn, Qt::LeftButton);
    const QStringList told = dialogs.texts(from);
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral(
        "The seam-width tweak cannot be switched on, as it has no points. No seam-width tweak points can be "
        "proposed for this design: ")))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("(Design > Birdview)")));
    EXPECT_FALSE(told.first().contains(QStringLiteral("waterline"))) << told.first().toStdString();
    EXPECT_FALSE(s->cbTwkSmWthOn->isChecked());
    EXPECT_EQ(store.get2(WriteReadCore::iTwkSmWthInUse), 0);
    EXPECT_EQ(seam().seamWidthPointCount(), 0);
    EXPECT_EQ(dialogs.failures(from), QStringList());
}

// The strip with no point chosen: grey, a dark line at every inner point but
// the fixed widest one, which has its own olive line and a green dot at the
// top; chosen, a point's line turns red.
TEST_F(TweakSmWthWindow, TheStripMarksEveryInnerPointAndTheWidestInItsOwnColour)
{
    openSeam();
    const int n = seam().seamWidthPointCount();
    ASSERT_GE(seam().fixWideIndex, 1);
    ASSERT_LE(seam().fixWideIndex, n - 2);
    seam().setChosenSmWthIndex(-1);
    s->chosenChangeRedrawControlsTSW();
    cnIsotropic& strip = *s->cnWhereSelectedBez;
    const int row = strip.height() - 1;  // below the dot
    const QColor widest(141, 169, 1);
    const QColor inner(51, 51, 51);
    for (int j = 1; j <= n - 2; ++j) {
        const int column = strip.xPixelFromX(seam().getSmWthX(j));
        const QColor expected = j == seam().fixWideIndex ? widest : inner;
        // The line lies on the station's column or the one beside it.
        bool found = false;
        for (int c = column - 1; c <= column + 1; ++c)
            found = found || strip.pixel(c, row) == expected;
        EXPECT_TRUE(found) << "point " << j << " at column " << column;
    }
    const int wideColumn = strip.xPixelFromX(seam().getSmWthX(seam().fixWideIndex));
    EXPECT_GT(columnPixels(strip, wideColumn, widest), strip.height() / 2);
    EXPECT_GT(columnPixels(strip, wideColumn, QColor(0, 128, 64)), 0) << "the dot";
    EXPECT_EQ(columnPixels(strip, wideColumn, inner), 0) << "the widest point has no dark line";

    const int chosen = seam().fixWideIndex == 1 ? 2 : 1;
    seam().setChosenSmWthIndex(chosen);
    s->chosenChangeRedrawControlsTSW();
    EXPECT_GT(columnPixels(strip, strip.xPixelFromX(seam().getSmWthX(chosen)), QColor(255, 0, 0)), strip.height() / 2);
}

// The location and width arrows moved with no inner point chosen (none, or
// an end) move nothing and tell the logical error once.
TEST_F(TweakSmWthWindow, ArrowsWithoutAnInnerPointChosenMoveNothing)
{
    openSeam();
    const int n = seam().seamWidthPointCount();
    for (const int chosen : {-1, 0, n - 1}) {
        for (UpDownArrows* arrows : {s->udaSeamLocation, s->udaSeamWidth}) {
            for (const bool up : {true, false}) {
                SCOPED_TRACE("chosen " + std::to_string(chosen) + (up ? " up" : " down"));
                seam().setChosenSmWthIndex(chosen);
                const Int2Array before = seam().seamWidthPoints();
                dialogs.messages.clear();
                {
                    const ExpectedFailureBoxes failure;
                    (up ? arrows->upButton() : arrows->downButton())->click();
                }
                ASSERT_EQ(dialogs.messages.size(), 1);
                EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Logical Error winTweakSmWth")))
                    << qPrintable(dialogs.messages.first());
                EXPECT_TRUE(seam().seamWidthPoints().rfSameAsAnother(before)) << "a point moved";
            }
        }
    }
}

// The window's imperial twins, in each form the preference offers, with one
// point drawn in so the tweaked seam parts from the plain one: the station,
// both full seam widths there and the chosen point's station and half width,
// each read back by the test's own conversion against its own value.
TEST_F(TweakSmWthWindow, EveryTwinShowsItsOwnValueInEveryForm)
{
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "form " << mode);
        app.Prefer->Imperial = mode;
        openSeam();
        int j = seam().seamWidthPointCount() / 2;
        while (seam().isIndexFixed(j))
            ++j;
        ASSERT_LT(j, seam().seamWidthPointCount() - 1);
        seam().setChosenSmWthIndex(j);
        s->chosenChangeRedrawControlsTSW();
        for (int step = 0; step < 5; ++step)
            QTest::mouseClick(s->udaSeamWidth->downButton(), Qt::LeftButton, Qt::ShiftModifier);
        // Shift counts as held until an event without it.
        QTest::mouseClick(static_cast<QWidget*>(s->stLeft), Qt::LeftButton);
        s->chosenChangeRedrawControlsTSW();
        const int x = seam().getChosenSmWthX();
        expectTwins({{"chosen point's station", s->stLocChosenBezImp, double(x)},
                     {"chosen point's half width", s->stWthChosenBezImp, double(seam().getChosenSmWthY())}},
                    mode);
        for (const int station : {x / 10 * 10, 630, 1270, 4410}) {
            SCOPED_TRACE(station);
            s->laLocation->setValue(station - 10);
            s->laLocation->upButton()->click();
            ASSERT_EQ(k.iLocation, station);
            const double tweaked = 2 * seam().rY_AtPointX(station);
            const double plain = 2 * k.BV->rSeamWidthHalfAtPointOrig(station);
            if (station == x / 10 * 10)
                ASSERT_GT(std::abs(tweaked - plain), 20) << "the drawn-in point parts the two seams";
            expectTwins({{"station", s->stLocationImp, double(station)},
                         {"tweaked seam width", s->stSeamTweakImp, tweaked},
                         {"plain seam width", s->stSeamLocalImp, plain}},
                        mode);
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        closeSeam();
    }
}

// The station panel's seam widths: the whole width across both sides, twice
// the half width at the station, in centimetres to two places.
TEST_F(TweakSmWthWindow, TheSeamWidthReadOutsShowTheWholeWidthInCentimetres)
{
    openSeam();
    ASSERT_GT(seam().seamWidthPointCount(), 0);
    const QRegularExpression twoPlaces(QStringLiteral("^\\d+\\.\\d\\d$"));
    for (const int station : {630, 1270, 2500, 4410}) {
        SCOPED_TRACE(station);
        s->laLocation->setValue(station - 10);
        s->laLocation->upButton()->click();
        ASSERT_EQ(k.iLocation, station);
        const double tweakedCm = 2 * seam().rY_AtPointX(station) / 10;
        const double plainCm = 2 * k.BV->rSeamWidthHalfAtPointOrig(station) / 10;
        ASSERT_GT(plainCm, 1.0);
        const struct {
            const char* name;
            QLabel* field;
            double cm;
        } readOuts[] = {{"tweaked", s->stSeamTweak_, tweakedCm}, {"plain", s->stSeamLocal_, plainCm}};
        for (const auto& r : readOuts) {
            const QString shown = r.field->text();
            EXPECT_TRUE(twoPlaces.match(shown).hasMatch()) << r.name << " " << shown.toStdString();
            EXPECT_NEAR(shown.toDouble(), r.cm, 0.0051) << r.name << " " << shown.toStdString();
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
