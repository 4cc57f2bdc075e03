// The constraint window's canvases: the section view with the forbidden
// regions, the station strip, the station slider and the colour squares.
#include "windows/widgets/winConstraint.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/CheckedFailure.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/StationSection.h"
#include "geometry/XsecGroup.h"
#include "windows/ConstraintCorner.h"
#include "windows/ConstraintStations.h"
#include "windows/UnavailableRegion.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <string>

namespace {

using EditedDesign::design;
using EditedDesign::stored;

// The solved section at the station (cm); a station outside the group fails.
const CrossSection& sectionAt(int station)
{
    // The station itself is the index, one section per centimetre: with 520 sections, 0 to 519
    // pass. Negatives are refused before the cast below, which would turn -1 into a huge index.
    const std::vector<CrossSection>& sections = design().XG->axXS;
    if (station < 0 || station >= static_cast<int>(sections.size()))
        throw CheckedFailure("No section at station " + std::to_string(station) + " cm");
    return sections[static_cast<std::size_t>(station)];
}

// InitialDimension is called last, once all four bounds are in place.
void setBox(cnIsotropic& canvas, const ConstraintStations::Box& box)
{
    canvas.xMin = box.xMin;
    canvas.xMax = box.xMax;
    canvas.yMin = box.yMin;
    canvas.yMax = box.yMax;
    canvas.InitialDimension();
}

// The solved bottom type of a section whose required area cannot be met.
constexpr int AreaTooBig = 13;
// Side in pixels of the squares that flag such a section in the canvas's upper corners.
constexpr int FlagSide = 15;

}  // namespace

// Colour squares.

void winConstraint::squareOpen(squColor* square, const QColor& colour)
{
    square->myColor = colour;
    square->defaultColor = colour;
    square->update();
}

// Finds the square in a table that ties it to its palette entry and copies its colour there. The
// strip flag marks colours shown on the station strip; the three angle colours carry false and
// cause no redraw here. A square missing from the table changes nothing.
void winConstraint::squareMouseUp(squColor* square)
{
    Palette& p = *design().PAL;
    const struct {
        squColor* square;
        QColor* colour;
        bool strip;
    } squares[] = {
        {cnBirdSeam, &p.colorBirdSeam, true}, {cnBirdWater, &p.colorBirdWater, true},
        {cnSideSeam, &p.colorSideSeam, true}, {cnRocker, &p.colorRocker, true},
        {cnSideDeck, &p.colorSideDeck, true}, {cnLocation, &p.colorLocation, true},
        {cnMaxWatAng, &p.colorWatAng, false}, {cnMaxKeelAng, &p.colorKeelAng, false},
        {cnAddAng, &p.colorAddAng, false},
    };
    for (const auto& s : squares) {
        if (s.square != square)
            continue;
        *s.colour = square->myColor;
        // The palette has to be written first: MarkLocation takes the station line's colour from
        // it, while the curves take theirs from the squares.
        if (s.strip)
            MarkLocation();
        return;
    }
}

// The station strip.

void winConstraint::RedimLocVw()
{
    Kayak& k = design();
    // The box depends on the chosen view, so it must be set again when the view changes, before
    // the strip is redrawn.
    setBox(*cnSection, ConstraintStations::stripBox(rbSideLoc->isChecked(), stored(WriteReadCore::iLength),
                                                    stored(WriteReadCore::iSeamMaxWth),
                                                    stored(WriteReadCore::iRockMaxDrft), k.SV->iHighestDeck));
}

// Repaints the whole strip: blank ground, the curves of the chosen view, then the station line,
// last so that no curve covers it.
void winConstraint::MarkLocation()
{
    Kayak& k = design();
    cnSection->WhiteBackground();
    if (rbBirdLoc->isChecked()) {
        k.BV->DrawBirdSeamIso(*cnSection, cnBirdSeam->myColor, cnBirdSeam->myColor);
        k.BV->DrawBirdWaterIso(*cnSection, cnBirdWater->myColor, cnBirdWater->myColor);
    }
    if (rbSideLoc->isChecked()) {
        k.SV->drawRockerIso(*cnSection, cnRocker->myColor);
        k.SV->DrawSideSeamIso(*cnSection, cnSideSeam->myColor);
        k.SV->BezDrawDeckIso(*cnSection, cnSideDeck->myColor);
    }
    // Stations are in centimetres and the strip's axis in millimetres: station 250 is drawn at x
    // 2500.
    cnSection->DrawVerticalLine(10.0 * locationCM, k.PAL->colorLocation);
}

void winConstraint::UpperLowerLocation()
{
    // The limits depend on solved areas, looked up by station through the callback. If an
    // exception leaves this call, both members keep their former values.
    const ConstraintStations::Limits limits = ConstraintStations::limits(
        stored(WriteReadCore::iEnter), stored(WriteReadCore::iCA_LocMaxArea), stored(WriteReadCore::iLeave),
        stored(WriteReadCore::iAreaTooSmallForAng), [](int station) { return sectionAt(station).rArea; });
    bowLimitCM = limits.bowCM;
    sternLimitCM = limits.sternCM;
}

void winConstraint::cnSection_MouseDown(int x, int y)
{
    // Leaves the converted click in the canvas's PixelToX, which the next statement reads.
    cnSection->PixelToXY(x, y);
    const int station = ConstraintStations::picked(cnSection->PixelToX, stored(WriteReadCore::iLength),
                                                   {bowLimitCM, sternLimitCM});
    // The slider follows quietly; the station moves once.
    slLocation->respondToChange = false;
    slLocation->setValue(station);
    slLocation->respondToChange = true;
    moveStation(station);
}

void winConstraint::slLocation_TellWindowValueChanged()
{
    moveStation(slLocation->value());
}

// Shared by the slider and the click on the strip. The order of the steps matters, because several
// of them read locationCM or the corner point.
void winConstraint::moveStation(int station)
{
    Kayak& k = design();
    // Must run while locationCM still holds the old station. It also wipes the curve pixels under
    // the old line, which a full MarkLocation brings back.
    cnSection->DrawVerticalLine(10.0 * locationCM, k.PAL->colorGhostWhite);
    locationCM = station;
    stLocation->setText(QString::number(locationCM));
    // Reads the new locationCM, and must precede DrawLocationXS, whose forbidden regions are built
    // from X_ip and Y_ip.
    GetIntersectionPoint();
    cnSection->DrawVerticalLine(10.0 * locationCM, k.PAL->colorLocation);
    tiMarkLocation->start();
    DrawLocationXS(locationCM);
}

// The section view.

void winConstraint::RedimXS()
{
    Kayak& k = design();
    // The image takes its host's size first, so that InitialDimension, called by setBox, meets the
    // new size.
    cnXS->setImageSize(cnXSHost->size());
    setBox(*cnXS, ConstraintStations::sectionBox(stored(WriteReadCore::iSeamMaxWth),
                                                 stored(WriteReadCore::iRockMaxDrft),
                                                 stored(WriteReadCore::iSeamHtBow), stored(WriteReadCore::iSeamHtStern),
                                                 k.SV->iHighestDeck));
}

void winConstraint::cnXS_Resized()
{
    // The ranges follow each resize, but the section is drawn only once the window has opened.
    RedimXS();
    if (opened)
        DrawLocationXS(locationCM);
}

// DrawUnavailable works from locationCM, not from this argument, so callers must pass the current
// station, or outline and regions would belong to different sections.
void winConstraint::DrawLocationXS(int station)
{
    Kayak& k = design();
    const CrossSection& s = sectionAt(station);
    // Painted from back to front: ground, water, forbidden regions, then the outline over them.
    cnXS->WhiteBackground();
    cnXS->DrawWaterRect(k.PAL->colorWater);
    DrawUnavailable();
    const bool tooBig = s.iTypeBottom == AreaTooBig;
    StationSection::draw(*cnXS, s, stored(WriteReadCore::iSideType), stored(WriteReadCore::iDeckType),
                         tooBig ? k.PAL->colorAreaTooBig : cnLocation->myColor);
    if (tooBig)
        DrawLittleRedCornerSquares();
}

void winConstraint::DrawLittleRedCornerSquares()
{
    cnXS->setForeColor(design().PAL->colorAreaTooBig);
    cnXS->pixFillRect(0, 0, FlagSide, FlagSide);
    // Flush with the right edge: on a canvas 400 pixels wide it covers columns 385 to 399.
    cnXS->pixFillRect(cnXS->width() - FlagSide, 0, FlagSide, FlagSide);
    cnXS->setForeColor(QColor(255, 255, 255));
}

void winConstraint::GetIntersectionPoint()
{
    const CrossSection& s = sectionAt(locationCM);
    // Cleared first, so that if the call below throws, no corner from an earlier station remains.
    X_ip = 0.0;
    Y_ip = 0.0;
    const ConstraintCorner::Point p = ConstraintCorner::intersection(
        s.rWatHalfWth, s.rDraft, s.rMinHalfKeel, efMaxWatAng->value, efMaxKeelAng->value,
        stored(WriteReadCore::iMaxWatAngDeg), stored(WriteReadCore::iMaxKeelAngDeg));
    X_ip = p.x;
    Y_ip = p.y;
}

// Paints what UnavailableRegion::plan decides. GetIntersectionPoint must have run for the current
// station, since the corner is read from X_ip and Y_ip.
void winConstraint::DrawUnavailable()
{
    const CrossSection& s = sectionAt(locationCM);
    const Palette& palette = *design().PAL;
    const UnavailableRegion::Plan plan = UnavailableRegion::plan(
        {s.rDraft, s.rWatHalfWth, s.rMinHalfKeel, s.rSeamHalfWth, s.rSeamHt}, {X_ip, Y_ip},
        cbUnderwaterAng->isChecked(), efUnderwaterAngle->value);

    const auto fillColour = [&](UnavailableRegion::Fill fill) {
        switch (fill) {
        case UnavailableRegion::Fill::WaterAngle:
            return cnMaxWatAng->myColor;
        case UnavailableRegion::Fill::KeelAngle:
            return cnMaxKeelAng->myColor;
        case UnavailableRegion::Fill::AdditionalAngle:
            return cnAddAng->myColor;
        case UnavailableRegion::Fill::GhostWhite:
            break;
        }
        return palette.colorGhostWhite;
    };
    const auto fill = [&](const std::vector<UnavailableRegion::Polygon>& polygons) {
        for (const UnavailableRegion::Polygon& p : polygons) {
            const UnavailableRegion::Vertex* v = p.vertices;
            // Reads four vertices from each polygon and passes every coordinate as text.
            cnXS->DrawFill4VertexPolyEdge(v[0].x.text(), v[0].y.text(), v[1].x.text(), v[1].y.text(), v[2].x.text(),
                                          v[2].y.text(), v[3].x.text(), v[3].y.text(), fillColour(p.fill));
        }
    };
    const auto line = [&](const std::optional<UnavailableRegion::Line>& l, const QColor& colour) {
        if (!l)
            return;
        cnXS->setForeColor(colour);
        cnXS->DrawRealLine(l->from.x, l->from.y, l->to.x, l->to.y);
    };
    const auto disc = [&](const UnavailableRegion::Point& centre) {
        cnXS->setForeColor(QColor(255, 0, 0));
        cnXS->DrawFillCircleCenterRadius(centre.x, centre.y, UnavailableRegion::DiscRadius);
    };

    // Later shapes cover earlier ones: the side polygons can hide parts of the discs and lines
    // painted before them, while the continuation line and the waterline disc end up on top.
    fill(plan.anglePolygons);
    for (const UnavailableRegion::Point& centre : plan.cornerDiscs)
        disc(centre);
    line(plan.seamLine, palette.colorGhostGray);
    line(plan.topsideLine, cnAddAng->myColor);
    fill(plan.sidePolygons);
    line(plan.continuationLine, palette.colorGhostWhite);
    if (plan.waterlineDisc)
        disc(*plan.waterlineDisc);
}
