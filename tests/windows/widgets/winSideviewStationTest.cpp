/*
 * Checks how the profile window keeps its chosen station, its read-outs and its drawings in step
 * with the store and the design. The station is one number in millimetres, k.iLocation: the field,
 * the arrows and presses on the canvas write it, and the slider follows in centimetres. Values set
 * before open() test what opening makes of them, while those set later need a refresh or a direct
 * draw call to show. Drawings are judged by counting pixels of an exact colour or by comparing
 * whole images. The tracker records the keys and updates an edit sends out.
 */
#include "DrawnSideOutline.h"
#include "SideviewFixture.h"
#include "StationPanelEdits.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/squColor.h"
#include "controls/widgets/EntryLineEdit.h"
#include "design/widgets/ShellWindow.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "core/general/UnitText.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/XsecGroup.h"
#include "support/CanvasColumn.h"
#include "support/ExpectedFailureBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

using enum WriteReadCore::Index;

namespace {

}  // namespace

TEST_F(SideviewWindow, TheStationOpensInsideTheHullAndEveryStationControlFollowsIt)
{
    // A station beyond the stern would name no section.
    k.iLocation = 6000;
    // Opening pulls 6000 back to 4990, one 10 mm section short of the end of the 5000 mm hull. The
    // slider counts centimetres, hence 499.
    open();
    EXPECT_EQ(k.iLocation, 4990);
    EXPECT_EQ(w->tfLocation->Value, 4990);
    EXPECT_EQ(w->laLocation->value(), 4990);
    EXPECT_EQ(w->slLocation->value(), 499);
    EXPECT_EQ(w->slLocation->maximum(), 499);

    // Typed in centimetres: 0 is raised to the first section at 10 mm, 253 becomes 2530, and 700,
    // which is 7000 mm, falls back to 4990. The last row has to end at the stern's limit, because
    // the Up press after the loop relies on it.
    const struct {
        const char* typed;
        int station;
    } entries[] = {{"0", 10}, {"253", 2530}, {"700", 4990}};
    for (const auto& e : entries) {
        ASSERT_TRUE(typeAndLeave(w->tfLocation, QLatin1String(e.typed)));
        EXPECT_EQ(k.iLocation, e.station) << e.typed;
        EXPECT_EQ(w->laLocation->value(), e.station);
        EXPECT_EQ(w->slLocation->value(), e.station / 10);
        // The figures in k.LOC must belong to the same station, or the labels compared below could
        // agree with stale strings.
        EXPECT_EQ(k.LOC->iLocation, e.station);
        EXPECT_EQ(w->stDeckHt_->text(), k.LOC->sDeckHt);
        EXPECT_EQ(w->stWetSur_->text(), k.LOC->sWetSur);
    }
    // The arrows step 10 mm, and stop at the stern's limit.
    QTest::mouseClick(w->laLocation->upButton(), Qt::LeftButton);
    EXPECT_EQ(k.iLocation, 4990);
    QTest::mouseClick(w->laLocation->downButton(), Qt::LeftButton);
    EXPECT_EQ(k.iLocation, 4980);
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("498"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(SideviewWindow, APressOnTheProfileMovesTheShownStationAndKeepsItInsideTheHull)
{
    // Set before opening, because the box takes its tick from it.
    k.fLocationLine = true;
    open();
    EXPECT_TRUE(w->cbShowLocation->isChecked());
    w->RefreshButtonClick();
    QWidget* canvas = w->cnMainSideIsoHost;
    const int column = w->cnMainSideIso->xPixelFromX(3000);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(column, 5));
    // A column covers about 5 mm (5020 mm over 1016 pixels) and the station is kept to a multiple
    // of 10, so the press may land slightly off 3000.
    EXPECT_NEAR(k.iLocation, 3000, 10);
    EXPECT_EQ(k.iLocation % 10, 0);
    EXPECT_EQ(w->tfLocation->Value, k.iLocation);
    EXPECT_GT(columnPixels(*w->cnMainSideIso, w->cnMainSideIso->xPixelFromX(k.iLocation), w->cnLocation->myColor),
              100);
    // At the bow edge the press stops at the first section inside the hull.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    // Column 0 lies ahead of the bow, as the canvas starts at -10 mm.
    EXPECT_EQ(k.iLocation, 10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(SideviewWindow, TheSectionCanvasSpansTheWidestSeamTheHighestDeckAndTheDeepestDraft)
{
    open();
    // Half of the widest seam is 290, so the canvas spans 291 mm either side of the centreline; a
    // draft of 140 and a deck of 390 give -141 and 391, one millimetre to spare at each edge. The
    // zero pixels tell where the centreline and the waterline fall at that scale.
    store.set2(iSeamMaxWth, 580);
    store.set2(iRockMaxDrft, 140);
    k.SV->iHighestDeck = 390;
    w->RedimensionSideXS();
    const cnIsotropic& xs = *w->cnSideXS;
    EXPECT_EQ(xs.xMin, -291);
    EXPECT_EQ(xs.xMax, 291);
    EXPECT_EQ(xs.yMin, -141);
    EXPECT_EQ(xs.yMax, 391);
    EXPECT_EQ(xs.xZeroPix, 169);
    EXPECT_EQ(xs.yZeroPix, 183);
}

TEST_F(SideviewWindow, AnUnknownSideOrDeckFamilyDrawsOnlyTheHull)
{
    open();
    k.iLocation = 2500;
    store.set2(iSideType, 7);
    store.set2(iDeckType, 9);
    w->ClearAndDrawXS();
    // Kept before the expected picture is painted, because both are made on the same canvas.
    const QImage drawn = w->cnSideXS->image();

    cnIsotropic& xs = *w->cnSideXS;
    xs.WhiteBackground();
    xs.DrawWaterRect(k.PAL->colorWater);
    xs.setForeColor(w->cnLocation->myColor);
    // With a section every 10 mm, number 250 is the one at 2500 mm. A side or deck line drawn for
    // the codes 7 and 9 would make the two images differ.
    k.XG->axXS[250].ProvideHullDrawArray(xs);
    xs.DrawD2A_AndMirror();
    EXPECT_EQ(drawn, xs.image());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(SideviewWindow, TheCentreReadOutsShowWholeCentimetres)
{
    // Lets the two centres given here outlast the updates that opening asks for, so the labels can
    // be checked against known numbers: 2647 mm is 264.7 cm and rounds up to 265, 1234 mm rounds
    // down to 123.
    tracker->keepGivenResults = true;
    k.CA->iCenterBuoy = 2647;
    k.SV->iCenterLateralArea = 1234;
    open();
    EXPECT_EQ(w->stCB_->text(), QStringLiteral("265"));
    EXPECT_EQ(w->stCLA_->text(), QStringLiteral("123"));

    // A bow rocker edit leaves the centre of buoyancy current: only the
    // lateral area is asked for again.
    tracker->updates.clear();
    // The list was emptied just before, so the names found in it come from this one click.
    QTest::mouseClick(w->laRb->upButton(), Qt::LeftButton);
    EXPECT_TRUE(tracker->updates.contains(QStringLiteral("CLA")));
    EXPECT_FALSE(tracker->updates.contains(QStringLiteral("CB")));
}

TEST_F(SideviewWindow, ShapeArrowsAnnounceTheirKeys)
{
    open();
    const struct {
        ArrowLimited* arrows;
        const char* key;
    } rows[] = {{w->laSb, "iSb"},   {w->laSmb, "iSmb"}, {w->laSms, "iSms"}, {w->laSs, "iSs"},
                {w->laRb, "iRb"},   {w->laRmb, "iRmb"}, {w->laRms, "iRms"}, {w->laRs, "iRs"},
                {w->laDraft, "iDft"}};
    for (const auto& r : rows) {
        tracker->keys.clear();
        QTest::mouseClick(r.arrows->downButton(), Qt::LeftButton);
        // The whole list is compared: a press announces its own key once and nothing else.
        EXPECT_EQ(tracker->keys, QStringList{QLatin1String(r.key)}) << r.key;
    }
}

TEST_F(SideviewWindow, TheRulerStandsSternwardOfTheStationUnlessThatLeavesTheHull)
{
    open();
    EXPECT_EQ(w->tfRuler->Value, 100);
    EXPECT_EQ(w->tfRuler->maxAllow, 4000);
    EXPECT_EQ(w->tfRuler->minAllow, 30);
    w->cbRuler->setChecked(true);
    for (QWidget* c : std::initializer_list<QWidget*>{w->tfRuler, w->cnRuler, w->udaRuler, w->stRulerImp})
        EXPECT_TRUE(c->isVisible());
    // The station's line has to be on while the ruler shows, and it stays on after the ruler is
    // hidden.
    EXPECT_TRUE(w->cbShowLocation->isChecked());

    // With the ruler at 100 mm, station 2000 puts its line at 2100, and 4900 puts it at 5000,
    // still on the hull. From 4950 it would stand at 5050, past the stern, so it goes bowward to
    // 4850.
    const struct {
        int station, line;
    } cases[] = {{2000, 2100}, {4900, 5000}, {4950, 4850}};
    for (const auto& c : cases) {
        // Written past the station's controls, so the refresh has to pick it up and draw the ruler
        // from it.
        k.iLocation = c.station;
        w->RefreshButtonClick();
        EXPECT_GT(columnPixels(*w->cnMainSideIso, w->cnMainSideIso->xPixelFromX(c.line), w->cnRuler->myColor), 100)
            << c.station;
    }
    w->cbRuler->setChecked(false);
    for (QWidget* c : std::initializer_list<QWidget*>{w->tfRuler, w->cnRuler, w->udaRuler, w->stRulerImp})
        EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(w->cbShowLocation->isChecked());

    // Turned off, the ruler's line goes from the picture, sternward or
    // bowward of the station.
    for (const auto& c : {cases[0], cases[2]}) {
        w->cbRuler->setChecked(true);
        k.iLocation = c.station;
        w->RefreshButtonClick();
        const int column = w->cnMainSideIso->xPixelFromX(c.line);
        // The line must be there first, or the count of 0 after hiding it would prove nothing.
        ASSERT_GT(columnPixels(*w->cnMainSideIso, column, w->cnRuler->myColor), 100) << c.station;
        w->cbRuler->setChecked(false);
        EXPECT_EQ(columnPixels(*w->cnMainSideIso, column, w->cnRuler->myColor), 0) << c.station;
    }
}

TEST_F(SideviewWindow, ARockerTweakLocksWhatShapesTheRocker)
{
    // Stored before open(), which sets the locks checked below.
    store.set2(iTwkRockInUse, 1);
    {
        // A known fault, left for now: the rocker tweak switched on in the
        // store without tweak points is drawn and fails ("asked for a rocker
        // value when BezXY_Rock not initialized").
        const ExpectedFailureBoxes failure;
        open();
    }

    for (QWidget* c : std::initializer_list<QWidget*>{w->laDraft, w->laRb, w->laRmb, w->laRms, w->laRs})
        EXPECT_FALSE(c->isVisible());
    // The length, the enter and leave stations and the seam's end heights are locked along with
    // the draft and the rocker's factors. The seam's bow factor, its lowest point and the station
    // shown stay open to edits.
    for (QWidget* c : std::initializer_list<QWidget*>{w->tfDraft, w->tfEnter, w->tfLeave, w->tfLength, w->tfLocLowRk,
                                                      w->tfSeamHtBow, w->tfSeamHtStern, w->tfRb, w->tfRmb, w->tfRms,
                                                      w->tfRs})
        EXPECT_FALSE(c->isEnabled());
    for (QWidget* c : std::initializer_list<QWidget*>{w->tfSb, w->tfSeamHtLow, w->tfLocSeamLow, w->tfLocation})
        EXPECT_TRUE(c->isEnabled());
}

TEST_F(SideviewWindow, ImperialTwinsFollowThePreference)
{
    const struct {
        int mode;
        const char* length;
        const char* width;  // a full width of 580 mm
    } modes[] = {{1, "16' 5\"", "22.8\""}, {2, "16.4'", "1.90'"}};
    // The preference is set before each opening and the window closed after it, so a mode never
    // meets texts left by the one before. 5000 mm is 196.85 inches: 16 feet and 4.85 inches,
    // rounded to 5, or 16.4 feet.
    for (const auto& m : modes) {
        app.Prefer->Imperial = m.mode;
        open();
        EXPECT_EQ(w->lzLengthImp->text(), QString::fromUtf8(m.length)) << m.mode;
        // Asks the converter directly, with the full width made of two 290 mm halves: 580 mm is
        // 22.83 inches or 1.903 feet.
        EXPECT_EQ(GeneralMethods::imperialTextFromMM(2 * 290), QString::fromUtf8(m.width)) << m.mode;
        EXPECT_FALSE(w->stLocationImp->text().isEmpty());
        EXPECT_FALSE(w->stEnterImp->text().isEmpty());
        closeWindow();
    }
}

TEST_F(SideviewWindow, TheOverlaySquaresDrawThePlanViewOverTheProfile)
{
    open();
    w->RefreshButtonClick();
    const QColor seam = w->cnFaintBirdSeam->myColor;
    const QColor water = w->cnFaintBirdWaterline->myColor;
    EXPECT_EQ(seam, k.PAL->colorFaintBirdSeam);
    w->pbDrawBird->click();
    EXPECT_TRUE(w->cnFaintBirdSeam->showing);
    EXPECT_TRUE(w->cnFaintBirdWaterline->showing);
    // Counts exact matches over one copy of the picture. It takes a new copy at each call, so a
    // count made after a refresh sees the redrawn canvas.
    const auto count = [this](const QColor& colour) {
        const QImage image = w->cnMainSideIso->image();
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    // More than 500 pixels on a canvas about 1000 wide asks for a curve along a good part of the
    // hull, not for a few marks.
    EXPECT_GT(count(seam), 500);
    EXPECT_GT(count(water), 500);
    // A full redraw removes them.
    w->RefreshButtonClick();
    EXPECT_EQ(count(water), 0);
}

TEST_F(SideviewWindow, WaterFollowsItsBoxAndThePointerLeavingArmsTheCleanUp)
{
    open();
    w->RefreshButtonClick();
    cnIsotropic& main = *w->cnMainSideIso;
    // A pixel 100 mm aft of the bow in the second row from the bottom, where nothing is drawn over
    // the water: unticking the box leaves the white background there.
    const QPoint below(main.xPixelFromX(100), main.height() - 2);
    const QColor water = w->cnWater->myColor;
    EXPECT_EQ(main.pixel(below.x(), below.y()), water);
    w->cbWater->setChecked(false);
    EXPECT_EQ(main.pixel(below.x(), below.y()), QColor(Qt::white));
    w->cbWater->setChecked(true);
    EXPECT_EQ(main.pixel(below.x(), below.y()), water);

    // The events are sent by hand, as no real pointer moves. Leaving starts a wait of 6000 ms, and
    // entering again stops it before it fires.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w->cnMainSideIsoHost, &leave);
    EXPECT_TRUE(w->tiCleanUp->isActive());
    EXPECT_EQ(w->tiCleanUp->interval(), 6000);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w->cnMainSideIsoHost, &enter);
    EXPECT_FALSE(w->tiCleanUp->isActive());
}

TEST_F(SideviewWindow, StationTwinsShowFullWidthsAndAreasByThePreference)
{
    open();
    const struct {
        int mode;
        double halfWidth, area;  // mm, mm^2
        const char* width;
        const char* areaText;
    } cases[] = {{1, 290, 51000, "22.8\"", "79 in^2"},   {2, 290, 51000, "1.90'", "0.55 ft^2"},
                 {1, 290, 500, "22.8\"", "0.8 in^2"},    {2, 290, 500, "1.90'", "0.775 in^2"},
                 {0, 290, 51000, "", ""}};
    // The half widths are doubled for display, 290 to 580 mm. 51000 mm^2 is 79.05 in^2 or 0.549
    // ft^2. 500 mm^2 is 0.775 in^2, and mode 2 keeps square inches for it, where feet would give
    // only about 0.005. Mode 0 comes last, so its empty texts also show that the earlier ones are
    // cleared.
    for (const auto& c : cases) {
        app.Prefer->Imperial = c.mode;
        // Put straight into the station's figures and turned into text by the direct call below,
        // so the texts follow from these numbers and not from the hull.
        k.LOC->rSeamWth = c.halfWidth;
        k.LOC->rWatWth = c.halfWidth;
        k.LOC->rUW_Area = c.area;
        w->ImperialLocation();
        EXPECT_EQ(w->stSeamWthImp->text(), QString::fromUtf8(c.width)) << c.mode;
        EXPECT_EQ(w->stWatWthImp->text(), QString::fromUtf8(c.width)) << c.mode;
        EXPECT_EQ(w->stUnderwaterAreaImp->text(), QString::fromUtf8(c.areaText)) << c.mode << " " << c.area;
    }
}

TEST_F(SideviewWindow, AShorterHullBringsTheStationControlsInsideIt)
{
    // The last station of the 5000 mm hull, which lies beyond the end of the shortened one.
    k.iLocation = 4990;
    open();
    // The hull cannot end before the leave station: it ends 10 mm after it.
    ASSERT_TRUE(typeAndLeave(w->tfLength, QStringLiteral("450")));
    // With leave at 4950 the hull ends at 4960. The last station is then 4950, and the slider's
    // top is 4960 / 10 - 1 = 495.
    const int length = store.get2(iLeave) + 10;
    ASSERT_EQ(store.get2(iLength), length);
    ASSERT_LT(length, 5000);
    EXPECT_GE(k.iLocation, 10);
    EXPECT_LE(k.iLocation, length - 10);
    EXPECT_EQ(w->tfLocation->Value, k.iLocation);
    EXPECT_EQ(w->tfLocation->maxAllow, length - 10);
    EXPECT_EQ(w->laLocation->maxAllow(), length - 10);
    EXPECT_EQ(w->slLocation->maximum(), length / 10 - 1);
    // The length held is told once, with the leave that holds it (495 cm).
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The field held the 450 cm typed to 496 cm, the least it "
                                                           "takes here. The length has to be more than the "
                                                           "waterline's leave, at 495 cm.")});
}

TEST_F(SideviewWindow, FieldEditsAnnounceTheirKeys)
{
    open();
    // The change is in millimetres, the text in the whole centimetres these fields take; the
    // integer division drops any remainder.
    const auto cm = [this](WriteReadCore::Index index, int change) {
        return QString::number((store.get2(index) + change) / 10);
    };
    // These fields take tenths of a centimetre, so the division is done in floating point: 140 mm
    // with a change of 10 is typed as 15.0.
    const auto cmTenths = [this](WriteReadCore::Index index, int change) {
        return QString::number((store.get2(index) + change) / 10.0, 'f', 1);
    };
    // The typed texts are worked out here, before the loop, from the store as it was opened; an
    // earlier edit does not shift a later row's text.
    const struct {
        QLineEdit* field;
        QString typed;
        const char* key;
    } edits[] = {
        {w->tfLength, cm(iLength, 100), "iLen"},
        {w->tfEnter, cm(iEnter, -100), "iEnter"},
        {w->tfLeave, cm(iLeave, -100), "iLeave"},
        {w->tfLocLowRk, cm(iRockLocMaxDrft, 100), "iLocLowRk"},
        {w->tfLocSeamLow, cm(iSeamLocHtLow, 100), "iLocSeamHtLow"},
        {w->tfDraft, cmTenths(iRockMaxDrft, 10), "iDft"},
        {w->tfSeamHtLow, cmTenths(iSeamHtLow, -10), "iSeamHtLow"},
        {w->tfSeamHtBow, cmTenths(iSeamHtBow, 10), "iSeamHtBow"},
        {w->tfSeamHtStern, cmTenths(iSeamHtStern, 10), "iSeamHtStern"},
        {w->tfSb, QString::number(store.get2(iSeamHt_B) + 1), "iSb"},
        {w->tfRs, QString::number(store.get2(iRock_S) + 1), "iRs"},
    };
    for (const auto& e : edits) {
        tracker->keys.clear();
        ASSERT_TRUE(typeAndLeave(e.field, e.typed)) << e.key;
        // Asks only that the edit's own key is among those announced, so further keys do not fail
        // the row.
        EXPECT_TRUE(tracker->keys.contains(QLatin1String(e.key))) << e.key << ": "
                                                                  << qPrintable(tracker->keys.join(' '));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(SideviewWindow, CentreAndStationSquaresMarkTheirStationsUntilTheNextRedraw)
{
    // Needed before open(), so that the marks for the two centres stand at the stations given
    // here.
    tracker->keepGivenResults = true;
    k.CA->iCenterBuoy = 2647;
    k.SV->iCenterLateralArea = 2300;
    open();
    w->RefreshButtonClick();
    const struct {
        squColor* square;
        int station;
    } marks[] = {{w->cnCB, 2647},
                 {w->cnCLA, 2300},
                 {w->cnLocMaxDft, store.get2(iRockLocMaxDrft)},
                 {w->cnLocLowSeam, store.get2(iSeamLocHtLow)}};
    // Colours picked on the squares: only the lateral area's outlives the
    // window.
    const QColor paletteCB = k.PAL->colorCB;
    w->cnCLA->myColor = QColor(10, 20, 30);
    w->cnCB->myColor = QColor(30, 20, 10);
    cnIsotropic& main = *w->cnMainSideIso;
    // Each mark is looked for at its own station in the square's present colour, which for the
    // first two squares is the one picked above.
    for (const auto& m : marks) {
        QTest::mouseClick(m.square, Qt::LeftButton);
        EXPECT_TRUE(m.square->showing);
        EXPECT_GT(columnPixels(main, main.xPixelFromX(m.station), m.square->myColor), 100) << m.station;
    }
    EXPECT_EQ(k.PAL->colorCLA, QColor(10, 20, 30));
    EXPECT_EQ(k.PAL->colorCB, paletteCB);
    w->RefreshButtonClick();
    // The bound of 20 is far below the 100 pixels a drawn line must exceed, so a few matching
    // pixels in the column do not count as the mark.
    EXPECT_LT(columnPixels(main, main.xPixelFromX(2647), w->cnCB->myColor), 20);
    // The profile redrawn with every element switched on brings them back.
    w->DrawElement(w->cnMainSideIso);
    EXPECT_GT(columnPixels(main, main.xPixelFromX(2647), w->cnCB->myColor), 100);
}

// A row gives a label, a station in millimetres, the edit, the read-out to look at and its text in
// centimetres. An enter of 30 cm, for example, puts the start of the waterline at 300 mm, so the
// draft at station 300 has to read 0.0.
TEST_F(SideviewWindow, TheStationPanelShowsTheProfileAfterEveryFieldAndArrowEdit)
{
    // Each edit sets a value the profile takes exactly at one station: the
    // deepest draft at its station, the lowest seam at its station, no draft
    // where the waterline enters or leaves.
    expectPanelsAfterEdits(*this, std::vector<StationPanelEdit<winSideview>>{
        {"draft arrows", 2700,
         [](winSideview& v) {
             // Two presses have to bring the deepest draft to 142 mm, shown as 14.2. The edit
             // answers true by itself, as clicks report no failure the way typeAndLeave does.
             QTest::mouseClick(v.laDraft->upButton(), Qt::LeftButton);
             QTest::mouseClick(v.laDraft->upButton(), Qt::LeftButton);
             return true;
         },
         &winSideview::stDraftLocal_, "14.2"},
        {"draft field", 2700, [this](winSideview& v) { return typeAndLeave(v.tfDraft, QStringLiteral("13.6")); },
         &winSideview::stDraftLocal_, "13.6"},
        {"lowest seam", 2900, [this](winSideview& v) { return typeAndLeave(v.tfSeamHtLow, QStringLiteral("13.0")); },
         &winSideview::stSeamHt_, "13.0"},
        {"enter", 300, [this](winSideview& v) { return typeAndLeave(v.tfEnter, QStringLiteral("30")); },
         &winSideview::stDraftLocal_, "0.0"},
        {"leave", 4800, [this](winSideview& v) { return typeAndLeave(v.tfLeave, QStringLiteral("480")); },
         &winSideview::stDraftLocal_, "0.0"},
    });
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// Side type 4 is the old code of the Bezier side: the station panel draws it
// as one.
TEST_F(SideviewWindow, AnOldCodeBezierSideDrawsItsSideInTheStationPanel)
{
    // Stored before open(), so the sections and the panel work from the old code from the start.
    store.set2(iSideType, 4);
    k.iLocation = 2500;
    open();
    w->ClearAndDrawXS();
    // Station 2500 is section 250, the one the panel has just drawn. An empty list below means
    // that none of the side's heights was missed in the picture.
    const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(k.iLocation / 10)];
    EXPECT_EQ(sideHeightsMissed(*w->cnSideXS, section, w->cnLocation->myColor), QStringList());
}

// An outline reaching far beyond the canvas (a faulty section's half
// breadth of 5e9 mm) draws the part of it that shows, with no failure box,
// when a location arrow brings its station into the panel.
TEST_F(SideviewWindow, AStationWhoseOutlineReachesFarOutDrawsWhatShows)
{
    k.iLocation = 2500;
    open();
    // The Down press goes to section 249; the one it leaves and the next are widened too. 5e9 is
    // beyond the largest 32-bit integer, 2147483647, so such a breadth cannot pass through a plain
    // int coordinate.
    for (const int j : {249, 250, 251})
        k.XG->axXS[static_cast<std::size_t>(j)].rSeamHalfWth = 5e9;
    QTest::mouseClick(w->laLocation->downButton(), Qt::LeftButton);
    ASSERT_EQ(k.iLocation, 2490);
    // If the press had solved the section again, its normal breadth would be back and the drawing
    // would test nothing.
    ASSERT_EQ(k.XG->axXS[249].rSeamHalfWth, 5e9) << "the section was solved again";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
    const cnIsotropic& xs = *w->cnSideXS;
    // The middle column is the hull's centreline, which the outline still crosses inside the
    // canvas however wide the section is.
    EXPECT_GT(columnPixels(xs, xs.width() / 2, w->cnLocation->myColor), 0);
}

// The ruler's arrows step 10 mm, 100 with Shift and 200 with Shift and
// Control (Control alone is a plain step), between 30 mm and eight tenths of
// the hull; the field shows each distance.
TEST_F(SideviewWindow, TheRulerArrowsStepByTheirKeysBetweenTheirLimits)
{
    open();
    // The arrows show with this box ticked, and the clicks below need them visible.
    w->cbRuler->setChecked(true);
    ASSERT_TRUE(w->udaRuler->isVisible());
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
    // Each row starts from the distance the row before it left, the first from the opening 100: up
    // to 110, 210, 410 and 420, then down to 220, 120 and 110. Moving a row changes the distances
    // expected after it.
    const struct {
        bool up;
        Qt::KeyboardModifiers keys;
        int distance;
    } steps[] = {
        {true, Qt::NoModifier, 110},  {true, Qt::ShiftModifier, 210}, {true, both, 410},
        {true, Qt::ControlModifier, 420}, {false, both, 220},         {false, Qt::ShiftModifier, 120},
        {false, Qt::NoModifier, 110},
    };
    for (const auto& s : steps) {
        QTest::mouseClick(s.up ? w->udaRuler->upButton() : w->udaRuler->downButton(), Qt::LeftButton, s.keys);
        EXPECT_EQ(w->tfRuler->Value, s.distance) << s.distance;
        EXPECT_EQ(w->udaRuler->value(), s.distance);
    }
    // Thirty steps of 200 are more than the way needs. From 110 the nineteenth press gives 3910,
    // and the next stops at 4000 instead of 4110. On the way down 200 goes to 30, not to 0.
    for (int presses = 0; presses < 30; ++presses)
        QTest::mouseClick(w->udaRuler->upButton(), Qt::LeftButton, both);
    EXPECT_EQ(w->tfRuler->Value, 4000);
    for (int presses = 0; presses < 30; ++presses)
        QTest::mouseClick(w->udaRuler->downButton(), Qt::LeftButton, both);
    EXPECT_EQ(w->tfRuler->Value, 30);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// A design read from an older professional file carries its older deck line,
// which the profile draws in light grey under the deck whenever the file's
// softness is not 0; with softness 0 it draws none.
TEST_F(SideviewWindow, TheOlderDeckLineIsDrawnInGreyUnlessItsSoftnessIsZero)
{
    const QColor grey(204, 204, 204);
    const std::pair<int, int> olderDeck[] = {{300, 350}, {2000, 240}, {4700, 200}, {5000, 180}};
    {
        // Emptied before the points are added, so the older line has just these four. The braces
        // end this local before a window opens.
        auto deck = k.kayakCore->proDeckAsRead(fixtureWrite());
        deck.myRedim(-1);
        for (const auto& [x, y] : olderDeck)
            deck.Append(x, y);
    }
    for (const int softness : {0, 1, 5, 10}) {
        SCOPED_TRACE("softness " + std::to_string(softness));
        // The points stay the same in each pass; the softness alone changes, and it is stored
        // before the window opens.
        k.kayakCore->setProDeckSoftness(fixtureWrite(), softness);
        open();
        w->RefreshButtonClick();
        const QImage drawn = w->cnMainSideIso->image();
        int greyPixels = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                greyPixels += drawn.pixelColor(x, y) == grey;
        // Finding none at softness 0 also shows that nothing else in the profile is drawn in this
        // exact grey, so the pixels counted in the other passes belong to the older deck line.
        if (softness == 0)
            EXPECT_EQ(greyPixels, 0);
        else
            EXPECT_GT(greyPixels, 200);
        closeWindow();
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// A value typed and not yet committed counts as a change of the design in
// the profile's design fields, never in the station shown or the ruler,
// which are the window's own.
TEST_F(SideviewWindow, OnlyADesignFieldsTypedValueCountsAsAChangeOfTheDesign)
{
    open();
    // The ruler's field shows with this box ticked, and it has to be visible to take the focus
    // below.
    w->cbRuler->setChecked(true);
    // The question the shell asks the front window, as Save is offered.
    const ShellWindow& shell = *w;
    const struct {
        QLineEdit* field;
        bool design;
    } fields[] = {{w->tfLocation, false}, {w->tfRuler, false}, {w->tfLength, true}, {w->tfDraft, true},
                  {w->tfSeamHtBow, true}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field->objectName().toStdString());
        auto* entry = qobject_cast<EntryLineEdit*>(f.field);
        ASSERT_NE(entry, nullptr);
        // Asked before anything is typed: even a design field then answers no.
        EXPECT_FALSE(shell.typedValueChangesDesign(*entry)) << "nothing typed yet";
        ASSERT_TRUE(focus(f.field));
        f.field->selectAll();
        QTest::keyClicks(f.field, QStringLiteral("321"));
        ASSERT_TRUE(entry->holdsTypedText());
        // The 321 is typed but not committed, because the focus has not left the field. The same
        // text gives a different answer depending on the field that holds it.
        EXPECT_EQ(shell.typedValueChangesDesign(*entry), f.design);
        // Left as it was shown: nothing typed is held.
        f.field->undo();
        // The text is undone and its modified mark cleared before the focus moves on: leaving the
        // field with 321 still held would commit it and change the design under the rows that
        // follow.
        f.field->setModified(false);
        ASSERT_TRUE(focus(w));
    }
}
