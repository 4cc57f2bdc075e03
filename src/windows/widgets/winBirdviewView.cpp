// The plan-view window's drawing, read-outs, station panel, section canvas,
// ruler and imperial twins.
#include "windows/widgets/winBirdview.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/Location.h"
#include "core/MathMethods.h"
#include "core/NumberFormat.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/StationSection.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "windows/PlanViewRules.h"
#include "windows/ShownSection.h"
#include "windows/widgets/StationControls.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

using enum WriteReadCore::Index;

namespace {

using EditedDesign::design;
using EditedDesign::stored;

// Asks the window system for the keys held at this moment, where keyboardModifiers() would only
// give the state as of the last event handled. RefreshButtonClick also runs from a timer, with no
// key or mouse event of its own to carry that state.
bool shiftHeld()
{
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

// The method failures of the ruler: a debug line and a two-line box.
void reportMethod(const char* method)
{
    const QString name = QLatin1String(method);
    FailureReporter::log(QStringLiteral("Exception - winBirdview.") + name);
    FailureReporter::show(FailureReporter::classMethodText(QStringLiteral("winBirdview"), name)
                          + QStringLiteral("\nwinBirdview.") + name);
}

}  // namespace

// The squares are the source of the colours at each call, so a changed square colour shows at the
// next redraw without being passed on.
void winBirdview::drawSeam()
{
    design().BV->DrawBirdSeamIso(*cnMainBirdIso, cnBirdSeam->myColor, cnMinSeam->myColor);
}

void winBirdview::drawWater()
{
    design().BV->DrawBirdWaterIso(*cnMainBirdIso, cnBirdWater->myColor, cnMinKeel->myColor);
}

void winBirdview::verticalLine(double station, const QColor& colour)
{
    cnMainBirdIso->DrawVerticalLine(station, colour);
}

// Colour squares and the elements they draw.

void winBirdview::squareOpen(squColor* square, const QColor& colour)
{
    square->myColor = colour;
    square->defaultColor = colour;
    square->update();
}

// Seam and water curves are drawn together with their minimum marks, so a click on either of the
// two minimum squares redraws the whole pair.
void winBirdview::squareMouseUp(squColor* square)
{
    if (square == cnMinSeam) {
        drawSeam();
    } else if (square == cnMinKeel) {
        drawWater();
    } else if (square == cnLocMaxSeamWth) {
        DrawElement(square);
        verticalLine(stored(iSeamLocMaxWth), square->myColor);
    } else if (square == cnLocMaxWatWth) {
        verticalLine(stored(iWtrLnLocMaxWth), square->myColor);
    } else {
        DrawElement(square);
    }
}

// Adds one element on top of what the canvas already shows. ClearIsoGraphic redraws only the seam
// and water curves, so the other elements vanish at the next clear until their square is clicked
// again. A square without a branch here draws nothing.
void winBirdview::DrawElement(squColor* square)
{
    Kayak& k = design();
    const int keel = stored(iMinKeelHalf);
    const auto drawMark = [this](const PlanViewRules::HalfAngleMark& mark, const QColor& colour) {
        cnMainBirdIso->setForeColor(colour);
        // The slanted line needs an end height; when the rule gives none, only the level base line
        // at k is drawn.
        if (mark.y2)
            cnMainBirdIso->DrawRealLine(mark.x1, mark.k, mark.x2, *mark.y2);
        cnMainBirdIso->DrawRealLine(mark.x1, mark.k, mark.x2, mark.k);
        cnMainBirdIso->setForeColor(QColor(0, 0, 0));
    };
    if (square == cnHalfAngBow) {
        // Both distances run inward from the waterline ends. With iEnter 300 and a distance of 500
        // the half width is read at 800; at the stern, iLeave 4700 with 500 reads it at 4200.
        const int d = k.BV->iBowDistHalfAng;
        drawMark(PlanViewRules::bowMark(stored(iEnter), stored(iWtrLnLocMaxWth), d,
                                        k.BV->rWatWthHalfAtPoint(stored(iEnter) + d), keel),
                 square->myColor);
    } else if (square == cnHalfAngStern) {
        const int d = k.BV->iSternDistHalfAng;
        drawMark(PlanViewRules::sternMark(stored(iLeave), stored(iWtrLnLocMaxWth), d,
                                          k.BV->rWatWthHalfAtPoint(stored(iLeave) - d), keel),
                 square->myColor);
    } else if (square == cnBirdWater) {
        drawWater();
    } else if (square == cnBirdSeam) {
        drawSeam();
    } else if (square == cnCB) {
        verticalLine(k.CA->iCenterBuoy, square->myColor);
    } else if (square == cnCF) {
        verticalLine(k.BV->iLongCenterFloat, square->myColor);
    } else if (square == cnFaintRocker) {
        k.SV->drawRockerIso(*cnMainBirdIso, square->myColor);
    } else if (square == cnFaintSideSeam) {
        k.SV->DrawSideSeamIso(*cnMainBirdIso, square->myColor);
    } else if (square == cnFaintDeck) {
        k.SV->BezDrawDeckIso(*cnMainBirdIso, square->myColor);
    }
}

// The plan canvas.

void winBirdview::RedimensionMainBird()
{
    const PlanViewRules::Box box = PlanViewRules::mainBox(stored(iLength), stored(iSeamMaxWth));
    cnMainBirdIso->xMin = box.xMin;
    cnMainBirdIso->xMax = box.xMax;
    cnMainBirdIso->yMin = box.yMin;
    cnMainBirdIso->yMax = box.yMax;
    // Comes after the four ranges, so that it works with the new box and not the previous one.
    cnMainBirdIso->InitialDimension();
}

// Wipes the canvas and restores only the two curves. Callers that want the station and ruler lines
// must draw them afterwards, which also puts those lines on top.
void winBirdview::ClearIsoGraphic()
{
    cnMainBirdIso->WhiteBackground();
    drawSeam();
    drawWater();
}

void winBirdview::cnMainBirdIso_TellWindowOpen()
{
    RedimensionMainBird();
    // The plan is drawn by the refresh, once the canvas shows.
    tiRefresh->start();
}

void winBirdview::cnMainBirdIso_MouseDown(int x)
{
    ClearIsoGraphic();
    // The canvas has just been wiped and redrawn, so a pending clean-up has nothing left to
    // repair.
    tiCleanUp->stop();
    const cnIsotropic& c = *cnMainBirdIso;
    // Pixels per unit in each direction; the smaller one limits the scale. A width of 800 over a
    // range of 5000 gives 0.16 and a height of 200 over 1000 gives 0.2, so the width governs and
    // the press counts. With a height of 100 the fit is 0.1 and the press moves nothing. The casts
    // keep the division from being cut to whole numbers.
    const double heightFit = double(c.height()) / (c.yMax - c.yMin);
    const double widthFit = double(c.width()) / (c.xMax - c.xMin);
    // Only while the width governs the scale does a column name one station.
    if (!(heightFit < widthFit) && cbShowLocation->isChecked() && !shiftHeld()) {
        Kayak& k = design();
        // The result is left in the canvas's PixelToX, so this call must come before the station
        // is worked out. Only the column matters, hence row 0.
        cnMainBirdIso->PixelToXY(x, 0);
        k.iLocation = PlanViewRules::stationFromPress(cnMainBirdIso->PixelToX, stored(iLength));
        // LocationSync sets the slider, and the slider's own handler would write the station back
        // in whole tens. The flag therefore goes down before the sync.
        slLocation->respondToChange = false;
        LocationSync();
        tiTurnOnLocation->start();
        ClearAndDrawXS();
    }
    // Needed even when the press did not move the station, because the wipe above removed both
    // lines.
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
}

void winBirdview::tiRefresh_Action()
{
    RefreshButtonClick();
    tiRefresh->setInterval(500);
}

void winBirdview::tiCleanUp_Action()
{
    ClearIsoGraphic();
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
}

void winBirdview::RefreshButtonClick()
{
    RedimensionMainBird();
    RedimensionBirdXS();
    // With Shift held the plan stays blank and the section is not redrawn, although both canvases
    // have taken their new ranges.
    if (shiftHeld()) {
        cnMainBirdIso->WhiteBackground();
    } else {
        ClearIsoGraphic();
        DrawCurrentLocationLine();
        drawCurrentRulerLine();
        ClearAndDrawXS();
    }
    // Stopped in both cases: after a full redraw it has no work, and with Shift held it would
    // bring the curves back onto the blank canvas.
    tiCleanUp->stop();
}

// Read-outs of the centres and half angles.

void winBirdview::showCentre(QLabel* readOut, int mm, const QString& which)
{
    readOut->setText(NumberFormat::format(mm * 0.1, QStringLiteral("###,###,##0")));
    ImperialParticular(which);
}

void winBirdview::showHalfAngles()
{
    stHalfAngEntry_->setText(design().BV->sHalfAngleEntry);
    stHalfAngExit_->setText(design().BV->sHalfAngleExit);
}

// Each result is recomputed only when its flag says it is stale, and the label is written after
// the update because it reads the value the update leaves in the design. Current results cost
// nothing and keep their text.
void winBirdview::RefreshAfterChange()
{
    Kayak& k = design();
    UpToDateManager& um = *k.UM;
    if (!um.CF_Up2D) {
        um.UpdateIfNecessary(QStringLiteral("CF"));
        showCentre(stCF_, k.BV->iLongCenterFloat, QStringLiteral("CF"));
    }
    if (!um.CB_Up2D) {
        um.UpdateIfNecessary(QStringLiteral("CB"));
        showCentre(stCB_, k.CA->iCenterBuoy, QStringLiteral("CB"));
    }
    if (!um.halfAngEntryUp2D) {
        um.UpdateIfNecessary(QStringLiteral("halfAngleEntry"));
        showHalfAngles();
    }
    if (!um.halfAngExitUp2D) {
        um.UpdateIfNecessary(QStringLiteral("halfAngleExit"));
        showHalfAngles();
    }
}

// Imperial twins.

void winBirdview::Imperial(QWidget* field)
{
    try {
        if (field == tfMaxWL_Wth)
            lzMaxWL_WthImp->setText(GeneralMethods::imperialTextFromMM(tfMaxWL_Wth->value));
        else if (field == tfMaxSeamWth)
            stMaxSeamWthImp->setText(GeneralMethods::imperialTextFromMM(tfMaxSeamWth->getValue()));
        else if (field == tfEnter)
            stEnterImp->setText(GeneralMethods::imperialTextFromMM(tfEnter->Value));
        else if (field == tfLength)
            lzLengthImp->setText(GeneralMethods::imperialTextFromMM(tfLength->Value));
        else if (field == tfLocMaxSeamWth)
            lzLocMaxSeamWthImp->setText(GeneralMethods::imperialTextFromMM(tfLocMaxSeamWth->Value));
        else if (field == tfLocMaxWL_Wth)
            lzLocMaxWL_WthImp->setText(GeneralMethods::imperialTextFromMM(tfLocMaxWL_Wth->Value));
        else if (field == tfLeave)
            stLeaveImp->setText(GeneralMethods::imperialTextFromMM(tfLeave->Value));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winBirdview Imperial"));
    }
}

void winBirdview::ImperialParticular(const QString& which)
{
    if (which.compare(QStringLiteral("CB"), Qt::CaseInsensitive) == 0)
        stCB_Imp->setText(GeneralMethods::imperialTextFromMM(design().CA->iCenterBuoy));
    if (which.compare(QStringLiteral("CF"), Qt::CaseInsensitive) == 0)
        stCF_Imp->setText(GeneralMethods::imperialTextFromMM(design().BV->iLongCenterFloat));
}

void winBirdview::ImperialLocation()
{
    const Location& loc = *design().LOC;
    stDeckHtImp->setText(GeneralMethods::imperialTextFromMM(loc.rDeckHt));
    stSeamHtImp->setText(GeneralMethods::imperialTextFromMM(loc.rSeamHt));
    // The design holds half widths, so seam and waterline are doubled to full ones: 280 becomes
    // 560 mm before conversion.
    stSeamWthImp->setText(GeneralMethods::imperialTextFromMM(2.0 * loc.rSeamWth));
    stWatWthImp->setText(GeneralMethods::imperialTextFromMM(2.0 * loc.rWatWth));
    stDraftImp->setText(GeneralMethods::imperialTextFromMM(loc.rDraft));
    stUnderwaterAreaImp->setText(GeneralMethods::imperialTextFromMM2(loc.rUW_Area));
    // Read from the field and not from the design, so LocationSync fills tfLocation before it gets
    // here.
    stLocationImp->setText(GeneralMethods::imperialTextFromMM(tfLocation->Value));
    stWetSurImp->setText(GeneralMethods::imperialTextFromMM(loc.rWetSur));
    stRulerImp->setText(GeneralMethods::imperialTextFromMM(tfRuler->Value));
}

void winBirdview::imperialRuler()
{
    try {
        stRulerImp->setText(GeneralMethods::imperialTextFromMM(tfRuler->Value));
    } catch (const std::exception&) {
        reportMethod("imperialRuler");
    }
}

// Station panel.

void winBirdview::slLocation_Open()
{
    // Slider, field and arrows all open with the same length and station, so they start in
    // agreement.
    StationControls::openSlider(*slLocation, *tiTurnOnLocation, stored(iLength), design().iLocation);
}

void winBirdview::tfLocation_Open()
{
    StationControls::openField(*tfLocation, stored(iLength), design().iLocation);
}

void winBirdview::laLocation_Open()
{
    StationControls::openArrows(*laLocation, stored(iLength), design().iLocation);
}

void winBirdview::slLocation_TellWindowValueChanged()
{
    if (cbShowLocation->isChecked()) {
        // Must precede the change of station: the erasures work out their positions from
        // iLocation, and would otherwise miss the lines on screen.
        EraseCurrentLocationLine();
        eraseCurrentRulerLine();
        tiCleanUp->start();
    }
    design().iLocation = slLocation->value() * 10;
    LocationSync();
    ClearAndDrawXS();
}

void winBirdview::tfLocation_TellWindowLostFocus()
{
    // The erasures arm the clean-up, which repairs the curves they crossed.
    EraseCurrentLocationLine();
    eraseCurrentRulerLine();
    // The station may change only now, since both erasures above needed the old one.
    design().iLocation = tfLocation->Value;
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->start();
    ClearAndDrawXS();
}

void winBirdview::laLocation_click()
{
    EraseCurrentLocationLine();
    eraseCurrentRulerLine();
    design().iLocation = laLocation->value();
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->start();
    ClearAndDrawXS();
}

void winBirdview::cbShowLocation_Action()
{
    Kayak& k = design();
    if (cbShowLocation->isChecked()) {
        DrawCurrentLocationLine();
        drawCurrentRulerLine();
    } else {
        // Painted directly because EraseCurrentLocationLine returns at once when the box is
        // unticked.
        verticalLine(k.iLocation, k.PAL->colorGhostWhite);
        tiCleanUp->setInterval(10000);
        tiCleanUp->start();
        // The ruler is measured from the station line and goes off with it; cbRuler_Action does
        // the converse and ticks this box when the ruler comes on.
        cbRuler->setChecked(false);
    }
    k.fLocationLine = cbShowLocation->isChecked();
}

void winBirdview::cnLocation_MouseUp()
{
    // The section is drawn in this square's colour too, so it is redrawn along with the station
    // line.
    ClearAndDrawXS();
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
}

// Spreads the design's iLocation to the section, the three controls, the read-outs and the lines.
// Callers set iLocation first, and those other than the slider also lower respondToChange.
void winBirdview::LocationSync()
{
    Kayak& k = design();
    UpdateOnlyShowingXS_Values();
    tfLocation->Value = k.iLocation;
    tfLocation->OK_Promulgate();
    laLocation->setValue(k.iLocation);
    // The slider counts in steps of 10 mm: station 1234 gives 123, which its handler would turn
    // back into 1230.
    slLocation->setValue(k.iLocation / 10);
    // LOC keeps its own copy of the station, brought level before the values are calculated.
    k.LOC->iLocation = k.iLocation;
    CalcAndShowNewLocationValues();
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
}

void winBirdview::CalcAndShowNewLocationValues()
{
    Kayak& k = design();
    // Comes first because the metric labels and their imperial twins both read what LOC holds.
    k.LocationValues();
    readouts(stDraft_).show(*k.LOC);
    ImperialLocation();
}

void winBirdview::UpdateOnlyShowingXS_Values()
{
    Kayak& k = design();
    ShownSection::update(k, k.iLocation);
}

void winBirdview::DrawCurrentLocationLine()
{
    if (cbShowLocation->isChecked())
        verticalLine(design().iLocation, cnLocation->myColor);
}

void winBirdview::EraseCurrentLocationLine()
{
    try {
        if (!cbShowLocation->isChecked())
            return;
        // Erasing means painting over in the background colour, which also cuts through any curve
        // the line crosses.
        verticalLine(design().iLocation, design().PAL->colorGhostWhite);
        tiCleanUp->setInterval(10000);
        // Starting a running QTimer restarts its count, so during a series of moves the repair
        // waits until 10 seconds after the last erasure.
        tiCleanUp->start();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winBirdview EraseCurrentLocationLine"));
    }
}

void winBirdview::tiDrawXS_Action()
{
    // Brings the section up to date before the drawing reads it from axXS.
    UpdateOnlyShowingXS_Values();
    DrawLocationCrossSection();
    CalcAndShowNewLocationValues();
}

// The section canvas.

void winBirdview::RedimensionBirdXS()
{
    const PlanViewRules::Box box =
        PlanViewRules::sectionBox(stored(iSeamMaxWth), stored(iRockMaxDrft), design().SV->iHighestDeck);
    cnBirdXS->xMin = box.xMin;
    cnBirdXS->xMax = box.xMax;
    cnBirdXS->yMin = box.yMin;
    cnBirdXS->yMax = box.yMax;
    cnBirdXS->InitialDimension();
}

void winBirdview::ClearAndDrawXS()
{
    // The ranges follow the design at every redraw.
    RedimensionBirdXS();
    cnBirdXS->WhiteBackground();
    // The water goes down before the section, so the outline lies over it.
    cnBirdXS->DrawWaterRect(design().PAL->colorWater);
    DrawLocationCrossSection();
}

void winBirdview::DrawLocationCrossSection()
{
    try {
        Kayak& k = design();
        // There is one section per 10 mm, so stations 2340 to 2349 share index 234. An index past
        // the end of the list draws nothing and leaves just the water.
        const int j = k.iLocation / 10;
        if (j < 0 || j >= static_cast<int>(k.XG->axXS.size()))
            return;
        const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(j)];
        StationSection::draw(*cnBirdXS, section, stored(iSideType), stored(iDeckType), cnLocation->myColor);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winBirdview DrawLocationCrossSection"));
    }
}

// Ruler.

int winBirdview::rulerReach() const
{
    return MathMethods::riEvenTen(static_cast<int>(0.8 * stored(iLength)));
}

void winBirdview::udaRuler_Open(int distance)
{
    udaRuler->setMaxAllow(rulerReach());
    udaRuler->setMinAllow(LeastRulerDistance);
    udaRuler->jump = 10;
    udaRuler->shiftJump = 100;
    udaRuler->shiftControlJump = 200;
    // A distance beyond the reach is cut to it, so the limit has to be set first. tfRuler_Open
    // caps in the same way, which keeps arrows and field equal.
    udaRuler->setValue(std::min(distance, udaRuler->maxAllow()));
}

void winBirdview::tfRuler_Open(int distance)
{
    tfRuler->maxAllow = rulerReach();
    tfRuler->minAllow = LeastRulerDistance;
    tfRuler->Value = std::min(distance, tfRuler->maxAllow);
    tfRuler->OK_Promulgate();
}

void winBirdview::udaRuler_click()
{
    // Drawing and erasing both take the distance from tfRuler, so the old lines must go before the
    // field receives the arrows' value.
    eraseCurrentRulerLine();
    tfRuler->Value = udaRuler->value();
    tfRuler->OK_Promulgate();
    drawCurrentRulerLine();
    imperialRuler();
}

void winBirdview::tfRuler_TellWindowLostFocus()
{
    // The field already holds the new distance, so the old line can no longer be located for
    // erasing; the plan is redrawn instead.
    RefreshButtonClick();
    imperialRuler();
    // The refresh skips the ruler while Shift is held; this call draws it in that case too.
    drawCurrentRulerLine();
    udaRuler->setValue(tfRuler->Value);
}

void winBirdview::cbRuler_Action()
{
    const bool on = cbRuler->isChecked();
    for (QWidget* c : std::initializer_list<QWidget*>{tfRuler, cnRuler, udaRuler})
        c->setVisible(on);
    if (on) {
        cbShowLocation->setChecked(true);
        stRulerImp->setVisible(true);
        imperialRuler();
        drawCurrentRulerLine();
    } else {
        stRulerImp->setVisible(false);
        const Kayak& k = design();
        // The box is already unticked, so eraseCurrentRulerLine would return without painting;
        // both sides are covered here directly.
        verticalLine(k.iLocation - tfRuler->Value, k.PAL->colorGhostWhite);
        verticalLine(k.iLocation + tfRuler->Value, k.PAL->colorGhostWhite);
    }
}

void winBirdview::drawCurrentRulerLine()
{
    try {
        if (!cbRuler->isChecked())
            return;
        // Yields at most one station for the given distance and length; without one, no line is
        // drawn.
        const std::optional<int> at =
            PlanViewRules::rulerStation(design().iLocation, tfRuler->Value, stored(iLength));
        if (at)
            verticalLine(*at, cnRuler->myColor);
    } catch (const std::exception&) {
        reportMethod("drawCurrentRulerLine");
    }
}

void winBirdview::eraseCurrentRulerLine()
{
    try {
        if (!cbRuler->isChecked())
            return;
        const Kayak& k = design();
        // The drawn line may lie on either side of the station, so both are painted over. At
        // station 2000 with a distance of 600 these are 1400 and 2600.
        verticalLine(k.iLocation - tfRuler->Value, k.PAL->colorGhostWhite);
        verticalLine(k.iLocation + tfRuler->Value, k.PAL->colorGhostWhite);
        tiCleanUp->setInterval(10000);
        tiCleanUp->start();
    } catch (const std::exception&) {
        reportMethod("eraseCurrentRulerLine");
    }
}
