/*
 * Runs the open window: it links the controls to their handlers, fills the read-outs and draws the
 * graphs, the locator and the section. The station lives in the design's iLocation; slider, arrows
 * and locator clicks all end in moveStation(), which writes it, and the drawing and read-out
 * methods read it back from there. LocationSync() must run before ImperialLocation(), because it
 * refreshes the station record that the imperial texts are made from. Cheap updates happen at
 * once, while the graphs and the locator are redrawn in full by a timer.
 */
#include "analysis/widgets/winWettedSurface.h"

#include "analysis/WettedStation.h"
#include "analysis/WettedSurfaceCurves.h"
#include "app/App.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Location.h"
#include "core/Palette.h"
#include "core/RealToInt.h"
#include "core/WindowManager.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/StationSection.h"
#include "geometry/XsecGroup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

using enum WriteReadCore::Index;

namespace {

constexpr double kPi = 3.141592653589793;
// After its first firing the locator timer waits this long after a change.
constexpr int LocatorRedrawMs = 3000;

// Looked up on each call, so the methods work on the design that is current at that moment.
Kayak& design()
{
    return *App::instance().Vorn;
}

// The section of a station rounded down to 10 mm, within the sections.
const CrossSection* sectionAt(const Kayak& k, int station)
{
    const std::vector<CrossSection>& sections = k.XG->axXS;
    if (sections.empty())
        return nullptr;
    // Station 1237 gives index 123. The clamp keeps a station at the stern end inside the list:
    // with 500 sections, station 5000 would give 500 and is held at 499. The returned pointer
    // refers into the design's own list and must not be kept once that list changes.
    const int index = std::clamp(station / 10, 0, static_cast<int>(sections.size()) - 1);
    return &sections[static_cast<std::size_t>(index)];
}

}  // namespace

void winWettedSurface::bindControls()
{
    // The openers hand each canvas its open event. The TellWindowOpen handlers connected below
    // then set the dimensions of three of the canvases; the difference graph gets its own each
    // time it is drawn.
    cnWettedSurfaceHost->setOpener([this] { cnWettedSurface->Event_Open(); });
    cnDeltaFromPerfectHost->setOpener([this] { cnDeltaFromPerfect->Event_Open(); });
    cnWetXSHost->setOpener([this] { cnWetXS->Event_Open(); });
    cnLocateHost->setOpener([this] { cnLocate->Event_Open(); });
    connect(cnWettedSurface, &cnGraph::TellWindowOpen, this, [this] {
        handlers.shown(QStringLiteral("cnWettedSurface TellWindowOpen"), [this] { cnWettedSurface_TellWindowOpen(); });
    });
    connect(cnWetXS, &cnIsotropic::TellWindowOpen, this,
            [this] { handlers.shown(QStringLiteral("cnWetXS TellWindowOpen"), [this] { DimensionWetXS(); }); });
    connect(cnLocate, &cnIsotropic::TellWindowOpen, this,
            [this] { handlers.shown(QStringLiteral("cnLocate TellWindowOpen"), [this] { RefreshBirdDimension(); }); });
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.shown(QStringLiteral("slLocation TellWindowValueChanged"), [this] { slLocation_TellWindowValueChanged(); });
    });
    connect(laLocation, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laLocation click"), [this] { laLocation_click(); }); });
    connect(cnLocateHost, &CanvasHost::mouseDown, this, [this](QPoint pixel) {
        // The mouse signal carries only the pixel, so the Shift key is asked for here, at the
        // moment of the click.
        const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        handlers.shown(QStringLiteral("cnLocate MouseDown"), [this, pixel, shift] { cnLocate_MouseDown(pixel, shift); });
    });
    // Switching views toggles both buttons, one off and one on. Acting only on the one turned on
    // gives a single redraw per switch.
    connect(ArbBirdLoc, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            handlers.shown(QStringLiteral("ArbBirdLoc Action"), [this] {
                RefreshBirdDimension();
                DrawGraphicThatShowsLocation();
            });
    });
    connect(ArbSideLoc, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            handlers.shown(QStringLiteral("ArbSideLoc Action"), [this] {
                RefreshSideDimension();
                DrawGraphicThatShowsLocation();
            });
    });
    connect(tiLocatorGraphic, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiLocatorGraphic Action"), [this] { tiLocatorGraphic_Action(); }); });
    connect(tiInitiallyDrawXS, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiInitiallyDrawXS Action"), [this] { DrawXS(); }); });
    // The pointers below, and the reference held by the last connection, lead into this palette,
    // so it has to outlive the connections.
    Palette& pal = *design().PAL;
    const struct {
        squColor* square;
        QColor* entry;
        bool birdview;
    } squares[] = {{cnBirdSeam, &pal.colorBirdSeam, true},
                   {cnBirdWater, &pal.colorBirdWater, true},
                   {cnSideSeam, &pal.colorSideSeam, false},
                   {cnRocker, &pal.colorRocker, false},
                   {cnSideDeck, &pal.colorSideDeck, false}};
    // The lambda copies s, because the array is local and is gone by the time a square is clicked.
    for (const auto& s : squares)
        connect(s.square, &squColor::mouseUp, this, [this, s] {
            handlers.shown(QStringLiteral("MouseUp"), [this, s] { squareMouseUp(s.square, s.entry, s.birdview); });
        });
    // Only the palette entry is written. The station line and the section take the new colour when
    // they are next drawn.
    connect(cnLocation, &squColor::mouseUp, this, [this, &pal] { pal.colorLocation = cnLocation->myColor; });
}

void winWettedSurface::Event_Open()
{
    handlers.shown(QStringLiteral("Open"), [this] {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        setWindowTitle(app.designName() + QStringLiteral(": Wetted Surface"));
        // From here on slider moves count as the user's, ending the silence set in openControls().
        slLocation->respondToChange = true;
        app.WM->NewWindowIs(windowCode());
        LocationSync();
        ImperialLocation();
        tiLocatorGraphic->start();
        // The totals cover the whole hull, so moveStation() has no need to refresh them.
        const double total = k.XG->rTotalWettedSurface();
        const double hemicircles = k.XG->rTotalWettedHemicircle();
        stPercMinValue->setText(WettedSurfaceCurves::percentOfMinimum(total, hemicircles));
        const int imperial = app.Prefer->Imperial;
        stTotWetSurMet->setText(WettedStation::totalText(total));
        stTotWetSurMetHemi->setText(WettedStation::totalText(hemicircles));
        stTotWetSurImp->setText(WettedStation::totalImperialText(total, imperial));
        stTotWetSurImpHemi->setText(WettedStation::totalImperialText(hemicircles, imperial));
        tiInitiallyDrawXS->start();
    });
}

// A timer still waiting would otherwise fire and draw after the window has been left.
void winWettedSurface::Event_Close()
{
    tiLocatorGraphic->stop();
    tiInitiallyDrawXS->stop();
}

// Fixes the scale when the canvas opens. DrawWettedSurfaceGraphs() relies on it, since it sets the
// dimensions of the difference graph only.
void winWettedSurface::cnWettedSurface_TellWindowOpen()
{
    const WettedSurfaceCurves curves = WettedSurfaceCurves::compute(design());
    cnWettedSurface->InitialDimension(0, curves.lastStation, 0, curves.girthGraphTop());
}

// Draws each curve as short lines from station j - 1 to j, over the wetted stations only. If the
// first wetted station lies past the last, no curve is drawn.
void winWettedSurface::DrawWettedSurfaceGraphs()
{
    Kayak& k = design();
    const WettedSurfaceCurves c = WettedSurfaceCurves::compute(k);
    // Station -1 lies ahead of the bow: nothing there.
    const auto at = [](const std::vector<double>& values, int j) {
        return j >= 0 && j < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(j)] : 0.0;
    };
    {
        CanvasSurface::Batch batch(*cnWettedSurface);
        cnWettedSurface->WhiteBackground();
        // Starting from zero makes the red curve rise from the axis at the first wetted station,
        // whereas the black one starts from the girth stored for the station before it.
        double previousHalf = 0.0;
        for (int j = c.firstWetted; j <= c.lastWetted; ++j) {
            const double half = at(c.halfCircle, j);
            cnWettedSurface->DrawRealLineColor(j - 1, previousHalf, j, half, QColor(255, 0, 0));
            cnWettedSurface->DrawRealLineColor(j - 1, at(c.girth, j - 1), j, at(c.girth, j), QColor(0, 0, 0));
            previousHalf = half;
        }
    }
    stMaxDifference->setText(c.maxDifferenceText());
    CanvasSurface::Batch batch(*cnDeltaFromPerfect);
    cnDeltaFromPerfect->colorBackground(k.PAL->colorPaleYellow);
    cnDeltaFromPerfect->InitialDimension(0, c.lastStation, 0, c.differenceGraphTop());
    const QColor magenta(255, 0, 255);
    for (int j = c.firstWetted; j <= c.lastWetted; ++j)
        cnDeltaFromPerfect->DrawRealLineColor(j - 1, at(c.difference, j - 1), j, at(c.difference, j), magenta);
}

// Takes centimetres while the design's station is in millimetres, so callers divide by 10: station
// 1250 is drawn at 125. Redrawing a graph wipes the line, so it has to be drawn after the curves.
void winWettedSurface::DrawLocationLineWSG(int stationCM, const QColor& colour)
{
    cnWettedSurface->DrawColorVertical(stationCM, colour);
    cnDeltaFromPerfect->DrawColorVertical(stationCM, colour);
}

// The box comes from the hull's largest values, not from the current station, so the scale holds
// still while the station moves and sections can be compared by eye.
void winWettedSurface::DimensionWetXS()
{
    Kayak& k = design();
    const WettedStation::Box box = WettedStation::sectionBox(k.storedNow(iCA_MaxArea), k.storedNow(iRockMaxDrft),
                                                             k.storedNow(iSeamMaxWth), k.SV->iHighestDeck);
    cnWetXS->xMin = box.xMin;
    cnWetXS->xMax = box.xMax;
    cnWetXS->yMin = box.yMin;
    cnWetXS->yMax = box.yMax;
    cnWetXS->InitialDimension();
}

// Paints from back to front: water, filled half circle, its outline, then the section, so the
// section's lines stay visible on top.
void winWettedSurface::DrawXS()
{
    Kayak& k = design();
    CanvasSurface::Batch batch(*cnWetXS);
    cnWetXS->WhiteBackground();
    cnWetXS->DrawWaterRect(k.PAL->colorWater);
    // A negative area would make the square root below NaN, so it counts as zero and the half
    // circle shrinks to nothing.
    const double area = std::max(k.CA->rAreaAtPoint(k.iLocation), 0.0);
    // A half circle has the area pi * r * r / 2, which solved for r gives this line. An area of
    // 157.08 gives a radius of 10 and so a girth of about 31.4.
    const double radius = std::sqrt(2.0 * area / kPi);
    cnWetXS->setForeColor(k.PAL->colorPaleRed);
    cnWetXS->DrawFillDownHemiCircleCenterRadius(0, 0, radius);
    cnWetXS->setForeColor(QColor(255, 0, 0));
    cnWetXS->DrawDownHemiCircleCenterRadius(0, 0, radius);
    DrawLocationCrossSection();
}

void winWettedSurface::DrawLocationCrossSection()
{
    Kayak& k = design();
    // With no sections the pointer is null, and the view keeps just the water and the half circle.
    const CrossSection* section = sectionAt(k, k.iLocation);
    if (!section)
        return;
    StationSection::draw(*cnWetXS, *section, k.storedNow(iSideType), k.storedNow(iDeckType), cnLocation->myColor);
}

// The area is taken at the exact station, the girth from the section at or before it. Without
// sections the girth is 0, and a negative area counts as zero for the half circle.
void winWettedSurface::LocationSync()
{
    Kayak& k = design();
    stLocation->setText(WettedStation::stationText(k.iLocation));
    laLocation->setValue(k.iLocation);
    New_slLocationValue(k.iLocation);
    // The record needs the new station before LocationValues() runs, because the area and girth
    // texts used below are read from that record.
    k.LOC->iLocation = k.iLocation;
    k.LocationValues();
    const double area = k.CA->rAreaAtPoint(k.iLocation);
    const CrossSection* section = sectionAt(k, k.iLocation);
    const double girth = section ? section->rWetSurOneSec : 0.0;
    const double half = WettedSurfaceCurves::rHemisphereCircumference(std::max(area, 0.0));
    stUnderwaterArea_->setText(k.LOC->sUW_Area);
    stWetSur_->setText(k.LOC->sWetSur);
    stPercent1Hemi->setText(WettedStation::percentText(girth, half));
    stWetSurf1Hemi->setText(WettedStation::halfCircleText(half));
    const int imperial = App::instance().Prefer->Imperial;
    // Stays empty when there is no half circle or the preference is neither 1 nor 2, so the label
    // is cleared rather than left showing the last station's figure.
    QString halfImperial;
    if (WettedStation::hasHalfCircle(half) && imperial == 1)
        halfImperial = GeneralMethods::sFeetInch(half);
    else if (WettedStation::hasHalfCircle(half) && imperial == 2)
        halfImperial = GeneralMethods::sDecimalFeet(
            RealToInt::truncateWide(half, QStringLiteral("half circle for decimal feet")));
    stWetSurf1HemiImp->setText(halfImperial);
}

// Turns the slider's response off while its value is set. Otherwise a station chosen with the
// arrows or the locator would come back as a slider move and run moveStation() again. The response
// is on afterwards, whatever it was before.
void winWettedSurface::New_slLocationValue(int value)
{
    slLocation->respondToChange = false;
    slLocation->setValue(value);
    slLocation->respondToChange = true;
}

// Preference 1 gives feet and inches with square inches, 2 gives decimal feet with square feet,
// and other values leave the three labels blank.
void winWettedSurface::ImperialLocation()
{
    using namespace GeneralMethods;
    Kayak& k = design();
    const Location& loc = *k.LOC;
    switch (App::instance().Prefer->Imperial) {
    case 1:
        stLocationImp->setText(sFeetInch(k.iLocation));
        stUnderwaterAreaImp->setText(
            sDecimal_InchSquared(RealToInt::truncateWide(loc.rUW_Area, QStringLiteral("area for square inches"))));
        stWetSurImp->setText(sFeetInch(loc.rWetSur));
        break;
    case 2:
        stLocationImp->setText(sDecimalFeet(k.iLocation));
        stUnderwaterAreaImp->setText(
            sDecimalFootSquared(RealToInt::truncateWide(loc.rUW_Area, QStringLiteral("area for square feet"))));
        // A raised short hull's girth may pass the integer range.
        stWetSurImp->setText(
            sDecimalFeet(RealToInt::truncateWide(loc.rWetSur, QStringLiteral("girth for decimal feet"))));
        break;
    default:
        stLocationImp->clear();
        stUnderwaterAreaImp->clear();
        stWetSurImp->clear();
        break;
    }
}

void winWettedSurface::moveStation(int station)
{
    Kayak& k = design();
    const QColor ghost = k.PAL->colorGhostWhite;
    // The old lines are painted over at the old station, so this has to come before iLocation is
    // overwritten. Going from 1200 to 1250 covers 1200 in the locator and 120 in the graphs, then
    // draws 1250 and 125. The covering also cuts through the curves there until the timer redraws
    // them.
    cnLocate->DrawVerticalLine(k.iLocation, ghost);
    DrawLocationLineWSG(k.iLocation / 10, ghost);
    cnLocate->DrawVerticalLine(station, cnLocation->myColor);
    DrawLocationLineWSG(station / 10, cnLocation->myColor);
    k.iLocation = station;
    // Starting a running timer begins its wait anew, so a long drag of the slider leads to one
    // full redraw after the last step, not one for each step.
    tiLocatorGraphic->start();
    LocationSync();
    ImperialLocation();
    DrawXS();
}

// An unsnapped value takes two passes: the first only corrects the slider, the second finds the
// value already snapped and moves the station. This relies on snapping leaving a snapped value
// unchanged.
void winWettedSurface::slLocation_TellWindowValueChanged()
{
    const int snapped = WettedStation::snappedDown(slLocation->value());
    if (snapped != slLocation->value()) {
        // The snap raises the change again, which moves the station.
        slLocation->setValue(snapped);
        return;
    }
    moveStation(snapped);
}

void winWettedSurface::laLocation_click()
{
    // The arrows' value is used as it is, without the slider's snapping.
    moveStation(laLocation->value());
}

void winWettedSurface::cnLocate_MouseDown(QPoint pixel, bool shift)
{
    // A Shift-click blanks the locator and leaves the station alone. The lines return with the
    // next redraw.
    if (shift) {
        cnLocate->WhiteBackground();
        return;
    }
    Kayak& k = design();
    // The conversion leaves its result in the canvas's PixelToX, which the next line reads, so the
    // two must stay in this order.
    cnLocate->PixelToXY(pixel.x(), pixel.y());
    moveStation(WettedStation::picked(cnLocate->PixelToX, k.storedNow(iLength)));
}

void winWettedSurface::RefreshBirdDimension()
{
    Kayak& k = design();
    const WettedStation::Box box = WettedStation::locatorBox(k.storedNow(iLength), k.storedNow(iSeamMaxWth));
    cnLocate->xMin = box.xMin;
    cnLocate->xMax = box.xMax;
    cnLocate->yMin = box.yMin;
    cnLocate->yMax = box.yMax;
    cnLocate->InitialDimension();
}

void winWettedSurface::RefreshSideDimension()
{
    // The profile keeps the plan's box, so the scale and the station line's
    // column stay when the view changes.
    RefreshBirdDimension();
}

// Draws the plan or the profile, whichever button is checked. The station line goes last so that
// it lies over the hull's lines.
void winWettedSurface::DrawGraphicThatShowsLocation()
{
    Kayak& k = design();
    CanvasSurface::Batch batch(*cnLocate);
    cnLocate->WhiteBackground();
    if (ArbBirdLoc->isChecked()) {
        k.BV->DrawBirdSeamIso(*cnLocate, cnBirdSeam->myColor, cnBirdSeam->myColor);
        k.BV->DrawBirdWaterIso(*cnLocate, cnBirdWater->myColor, cnBirdWater->myColor);
    } else {
        k.SV->drawRockerIso(*cnLocate, cnRocker->myColor);
        k.SV->DrawSideSeamIso(*cnLocate, cnSideSeam->myColor);
        k.SV->BezDrawDeckIso(*cnLocate, cnSideDeck->myColor);
    }
    cnLocate->DrawVerticalLine(k.iLocation, cnLocation->myColor);
}

void winWettedSurface::tiLocatorGraphic_Action()
{
    DrawGraphicThatShowsLocation();
    DrawWettedSurfaceGraphs();
    // Needed after the graphs, whose fresh backgrounds have just wiped the old line. The locator
    // has already drawn its own.
    DrawLocationLineWSG(design().iLocation / 10, cnLocation->myColor);
    // Changes the wait for later starts only; a single-shot timer that has fired stays stopped
    // until moveStation() starts it.
    tiLocatorGraphic->setInterval(LocatorRedrawMs);
}

void winWettedSurface::squareMouseUp(squColor* square, QColor* entry, bool birdview)
{
    *entry = square->myColor;
    // Redraws only if the square belongs to the view on show. Changing the rocker's colour while
    // the plan is shown compares false with true, so just the palette changes and the colour
    // appears when the profile is chosen.
    if (birdview == ArbBirdLoc->isChecked())
        DrawGraphicThatShowsLocation();
}
