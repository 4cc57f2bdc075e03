/*
 * Checks how the cross-section window moves along the hull and what it draws and shows at a
 * station. Field, arrows, slider and miniature all set the one station in k.iLocation, held in
 * millimetres, while the field shows whole centimetres; sections are found at a tenth of the
 * station. Tests that write the station, the section or the location figures directly must then
 * call the window's own refresh, because the write alone does not reach the screen. Pixel checks
 * go through the small helpers below.
 */
#include "CrossXFixture.h"
#include "support/DesignWriteFixture.h"
#include "DrawnSideOutline.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "geometry/CrossSection.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Compares exact colours over the whole canvas, so a blended edge pixel does not count.
int countColour(const cnIsotropic& canvas, const QColor& colour)
{
    int count = 0;
    for (int x = 0; x < canvas.width(); ++x)
        for (int y = 0; y < canvas.height(); ++y)
            count += canvas.pixel(x, y) == colour;
    return count;
}

// Turns a point in millimetres into its pixel: scaled, rounded to the nearest whole pixel, then
// shifted by the pixel of the origin.
QPoint pixelOf(const cnIsotropic& c, double x, double y)
{
    return QPoint(static_cast<int>(std::lround(x * c.xToPixel)) + c.xZeroPix,
                  static_cast<int>(std::lround(y * c.yToPixel)) + c.yZeroPix);
}

void clickUp(ArrowLimited* arrows, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton, keys);
}

}  // namespace

// The field takes 12.5 cm as 125 mm and shows it as 12, the fraction cut off and not rounded. The
// arrow then adds 10 mm to the kept 125, not to the 120 the text suggests, which gives 135 and the
// text 13.
TEST_F(CrossXWindow, TheStationFieldTakesDecimalsAndTheArrowsStepOn)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->tfLocation, QStringLiteral("12.5")));
    EXPECT_EQ(k.iLocation, 125);
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("12"));
    EXPECT_EQ(k.LOC->iLocation, 125);
    EXPECT_EQ(w->laLocation->value(), 125);
    EXPECT_EQ(w->slLocation->value(), 125);
    clickUp(w->laLocation);
    EXPECT_EQ(k.iLocation, 135);
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("13"));
    // An emptied field keeps the station, a station beyond the hull is its
    // stern.
    ASSERT_TRUE(typeAndLeave(w->tfLocation, QString()));
    EXPECT_EQ(k.iLocation, 135);
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("13"));
    // 900 cm would be 9000 mm; the station is held at the hull's 5000.
    ASSERT_TRUE(typeAndLeave(w->tfLocation, QStringLiteral("900")));
    EXPECT_EQ(k.iLocation, 5000);
    // The read-outs follow the station.
    EXPECT_EQ(w->stDraft_->text(), k.LOC->sDraft);
    EXPECT_EQ(w->stWetSur_->text(), k.LOC->sWetSur);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// From 5003 a full step of 10 mm would reach 5013, past the hull of 5004 mm. The step is cut to
// end at the stern itself, not at the last whole centimetre, 5000.
TEST_F(CrossXWindow, AnUpStepStopsAtALengthThatIsNoWholeCentimetre)
{
    store.set2(WriteReadCore::iLength, 5004);
    // The length was written straight into the store, so the deck curve and all that is computed
    // from the length are brought up to date here, before the window opens on them.
    k.SV->BezDeckUpdate(fixtureWrite());
    k.UM->ItemChanged(QStringLiteral("iLen"));
    k.UM->UpdateEverything();
    open();
    ASSERT_TRUE(typeAndLeave(w->tfLocation, QStringLiteral("500.3")));
    ASSERT_EQ(k.iLocation, 5003);
    clickUp(w->laLocation);
    EXPECT_EQ(k.iLocation, 5004);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CrossXWindow, TheSliderSnapsDownToTenMillimetres)
{
    open();
    // Unticked first, so that a control that ticks the box can be told from one that leaves it
    // alone.
    w->cbShowLocation->setChecked(false);
    // 1239 drops to 1230, where rounding to the nearest would give 1240. The slider's own value
    // has to follow, or its handle would disagree with the station.
    w->slLocation->setValue(1239);
    EXPECT_EQ(k.iLocation, 1230);
    EXPECT_EQ(w->slLocation->value(), 1230);
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("123"));
    // The slider leaves the box unticked; the field ticks it.
    EXPECT_FALSE(w->cbShowLocation->isChecked());
    ASSERT_TRUE(typeAndLeave(w->tfLocation, QStringLiteral("200")));
    EXPECT_TRUE(w->cbShowLocation->isChecked());
}

TEST_F(CrossXWindow, AClickInTheMiniaturePicksTheStation)
{
    store.set2(WriteReadCore::iLength, 5004);
    k.SV->BezDeckUpdate(fixtureWrite());
    k.UM->ItemChanged(QStringLiteral("iLen"));
    k.UM->UpdateEverything();
    open();
    const cnIsotropic& m = *w->cnLocateXS;
    // The rectangle packs four range limits into one comparison: x runs from -10 to 5014, 10 mm
    // beyond each end of the 5004 mm hull, and y from -295 to 295.
    EXPECT_EQ(QRect(m.xMin, m.yMin, m.xMax - m.xMin, m.yMax - m.yMin), QRect(-10, -295, 5024, 590));
    // The outermost columns lie in that 10 mm margin, so these two clicks fall outside the hull
    // and must be held to its ends, 5004 and 0.
    QTest::mouseClick(w->cnLocateXSHost, Qt::LeftButton, Qt::NoModifier, QPoint(m.width() - 1, 60));
    EXPECT_EQ(k.iLocation, 5004);
    QTest::mouseClick(w->cnLocateXSHost, Qt::LeftButton, Qt::NoModifier, QPoint(0, 60));
    EXPECT_EQ(k.iLocation, 0);

    // Shift blanks the miniature and nothing else.
    const QImage section = w->cnMainXS->image();
    QTest::mouseClick(w->cnLocateXSHost, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 60));
    EXPECT_EQ(k.iLocation, 0);
    EXPECT_EQ(countColour(m, QColor(255, 255, 255)), m.width() * m.height());
    EXPECT_EQ(w->cnMainXS->image(), section);
    QTest::mouseClick(static_cast<QWidget*>(w->stBow), Qt::LeftButton);
}

TEST_F(CrossXWindow, TheMiniatureShowsThePlanOrTheProfile)
{
    // Fixes the top of the profile's range: 390 + 10 gives the yMax of 400, and with a yMin of
    // -150 the height of 550 expected below.
    k.SV->iHighestDeck = 390;
    open();
    const cnIsotropic& m = *w->cnLocateXS;
    w->ArbSideLoc->setChecked(true);
    EXPECT_EQ(QRect(m.xMin, m.yMin, m.xMax - m.xMin, m.yMax - m.yMin), QRect(-10, -150, 5020, 550));
    EXPECT_GT(countColour(m, w->cnSideDeck->myColor), 50);
    // A refresh keeps the profile in its ranges.
    w->RefreshClick();
    EXPECT_EQ(m.yMax, 400);
    w->ArbBirdLoc->setChecked(true);
    EXPECT_EQ(QRect(m.xMin, m.yMin, m.xMax - m.xMin, m.yMax - m.yMin), QRect(-10, -295, 5020, 590));
    // The side deck belongs to the profile alone, so none of its colour may be left over once the
    // plan is drawn.
    EXPECT_EQ(countColour(m, w->cnSideDeck->myColor), 0);
    // The marker at the station, last over the lines.
    const int column = static_cast<int>(std::floor(k.iLocation * m.xToPixel)) + m.xZeroPix;
    // The column above is found with floor, unlike the rounding in pixelOf; the other rule could
    // land one pixel beside the marker.
    EXPECT_EQ(m.pixel(column, m.height() / 2), w->cnLocation->myColor);
}

TEST_F(CrossXWindow, TheEndStationsAreDotsAtSeamHeight)
{
    open();
    k.iLocation = 0;
    // The station was set behind the window's back: its controls and figures are synchronised
    // first, then the section is drawn.
    w->LocationSync();
    w->RefreshLocationDraw();
    const cnIsotropic& c = *w->cnMainXS;
    const QPoint dot = pixelOf(c, 0.0, k.XG->axXS[0].rSeamHt);
    EXPECT_EQ(c.pixel(dot.x(), dot.y()), w->cnLocation->myColor);
    // A 4 mm dot: nothing of the station colour a centimetre away.
    const QPoint away = pixelOf(c, 10.0, k.XG->axXS[0].rSeamHt);
    EXPECT_NE(c.pixel(away.x(), away.y()), w->cnLocation->myColor);
    const int dotPixels = countColour(c, w->cnLocation->myColor);
    EXPECT_GT(dotPixels, 0);
    // The bound is the area of a square of 10 mm a side in pixels, so a full section outline or a
    // large blot would fail where the small dot passes.
    EXPECT_LT(dotPixels, 10 * c.xToPixel * 10 * c.xToPixel);
}

TEST_F(CrossXWindow, AnOversizedSectionMarksTheCorners)
{
    open();
    k.iLocation = 2000;
    // Entry 200 is the section at 2000 mm. The value is forced onto a section already solved, so
    // the redraw has to follow before anything solves the sections again.
    k.XG->axXS[200].iTypeBottom = 13;
    w->RefreshLocationDraw();
    const cnIsotropic& c = *w->cnMainXS;
    const QColor red = w->cnAreaTooBig->myColor;
    // The mark is a square of 15 pixels, 0 to 14, in each top corner; the two checks after the
    // loop look one pixel further in, where the red must have ended.
    for (const QPoint p : {QPoint(0, 0), QPoint(14, 14), QPoint(c.width() - 15, 0), QPoint(c.width() - 1, 14)})
        EXPECT_EQ(c.pixel(p.x(), p.y()), red) << p.x() << "," << p.y();
    EXPECT_NE(c.pixel(15, 15), red);
    EXPECT_NE(c.pixel(c.width() - 16, 15), red);
}

TEST_F(CrossXWindow, TheImperialTwinsFollowThePreference)
{
    open();
    Location& loc = *k.LOC;
    // The figures are written straight into the shared location, so each text can be worked out by
    // hand. Both widths are stored as halves and shown doubled: a seam half-width of 290 mm gives
    // 580 mm, or 22.8 inches, and 2.5 mm gives 5 mm, or 0.20 inches.
    loc.rDeckHt = 390;
    loc.rSeamWth = 290;
    loc.rDraft = -150;
    loc.rWatWth = 2.5;
    loc.rUW_Area = 30000;
    loc.rWetSur = 30;
    loc.rSeamHt = 580;
    // The station's twin is taken from the field's own value: 2500 mm is 98.4 inches, shown as 8
    // feet 2 inches.
    w->tfLocation->Value = 2500;
    app.Prefer->Imperial = 1;
    w->ImperialLocation();
    EXPECT_EQ(w->stDeckHtImp->text(), QStringLiteral("15.4\""));
    EXPECT_EQ(w->stSeamWthImp->text(), QStringLiteral("22.8\""));
    EXPECT_EQ(w->stSeamHtImp->text(), QStringLiteral("22.8\""));
    EXPECT_EQ(w->stDraftImp->text(), QStringLiteral("-5.91\""));
    EXPECT_EQ(w->stWatWthImp->text(), QStringLiteral("0.20\""));
    EXPECT_EQ(w->stWetSurImp->text(), QStringLiteral("1.2\""));
    EXPECT_EQ(w->stLocationImp->text(), QStringLiteral("8' 2\""));
    EXPECT_EQ(w->stUnderwaterAreaImp->text(), QStringLiteral("47 in^2"));
    // Large areas show whole square inches and small ones a decimal: 30000 mm² is 46.5, shown as
    // 47, while 5000 mm² is 7.75, shown as 7.8.
    loc.rUW_Area = 5000;
    w->ImperialLocation();
    EXPECT_EQ(w->stUnderwaterAreaImp->text(), QStringLiteral("7.8 in^2"));

    app.Prefer->Imperial = 2;
    w->ImperialLocation();
    EXPECT_EQ(w->stDeckHtImp->text(), QStringLiteral("1.28'"));
    EXPECT_EQ(w->stSeamWthImp->text(), QStringLiteral("1.90'"));
    EXPECT_EQ(w->stDraftImp->text(), QStringLiteral("-0.492'"));
    EXPECT_EQ(w->stWatWthImp->text(), QStringLiteral("0.016'"));
    EXPECT_EQ(w->stLocationImp->text(), QStringLiteral("8.2'"));
    EXPECT_EQ(w->stUnderwaterAreaImp->text(), QStringLiteral("0.054 ft^2"));
    loc.rUW_Area = 30000;
    w->ImperialLocation();
    EXPECT_EQ(w->stUnderwaterAreaImp->text(), QStringLiteral("0.32 ft^2"));

    // All the twins hold text from the feet form by now, so finding them empty shows that this
    // mode clears them.
    app.Prefer->Imperial = 0;
    w->ImperialLocation();
    for (QLabel* l : {w->stDeckHtImp, w->stSeamHtImp, w->stSeamWthImp, w->stWatWthImp, w->stDraftImp,
                      w->stUnderwaterAreaImp, w->stLocationImp, w->stWetSurImp})
        EXPECT_TRUE(l->text().isEmpty());
}

// Side type 4 is the old code of the Bezier side: the shown station draws it
// as one.
TEST_F(CrossXWindow, AnOldCodeBezierSideDrawsItsSideAtTheStation)
{
    // Stored before open(), so that the window loads the design with the old code already in
    // place.
    store.set2(WriteReadCore::iSideType, 4);
    k.iLocation = 2500;
    open();
    const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(k.iLocation / 10)];
    EXPECT_EQ(sideHeightsMissed(*w->cnMainXS, section, w->cnLocation->myColor), QStringList());
}
