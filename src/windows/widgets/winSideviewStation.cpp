/*
 * Keeps one station along the hull, the design's iLocation in millimetres, in step with the
 * slider, field, arrows, vertical line, section drawing and read-outs. A control's handler erases
 * the old lines while iLocation still holds the old station, sets the new one inside the hull, and
 * lets LocationSync pass it to the other controls before the section is redrawn.
 */
#include "windows/widgets/winSideview.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Location.h"
#include "core/MathMethods.h"
#include "core/NumberFormat.h"
#include "core/Palette.h"
#include "core/Pref.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/StationSection.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "windows/ShownSection.h"
#include "windows/widgets/StationControls.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <exception>

using enum WriteReadCore::Index;

using EditedDesign::design;
using EditedDesign::stored;

int winSideview::insideHull(int station) const
{
    // A hull of 5000 allows 10 to 4990, so 0 becomes 10 and 5200 becomes 4990. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp does not permit: a length
    // of 15 would give 5 and is raised to 10.
    return std::clamp(station, 10, std::max(10, stored(iLength) - 10));
}

// The station panel.

void winSideview::slLocation_Open()
{
    StationControls::openSlider(*slLocation, *tiTurnOnLocation, stored(iLength), insideHull(design().iLocation));
}

void winSideview::tfLocation_Open()
{
    Kayak& k = design();
    // The held station is written back to the design, so after the hull is shortened the arrows,
    // opened after this field, start from a station that exists.
    k.iLocation = insideHull(k.iLocation);
    StationControls::openField(*tfLocation, stored(iLength), k.iLocation);
}

void winSideview::laLocation_Open()
{
    StationControls::openArrows(*laLocation, stored(iLength), design().iLocation);
}

void winSideview::slLocation_TellWindowValueChanged()
{
    if (cbShowLocation->isChecked()) {
        EraseCurrentLocationLine();
        eraseCurrentRulerLine();
        tiCleanUp->start();
    }
    // The slider counts centimetres: position 237 is station 2370.
    design().iLocation = insideHull(slLocation->value() * 10);
    LocationSync();
    ClearAndDrawXS();
}

void winSideview::tfLocation_TellWindowLostFocus()
{
    EraseCurrentLocationLine();
    eraseCurrentRulerLine();
    tiCleanUp->stop();
    design().iLocation = insideHull(tfLocation->Value);
    // LocationSync moves the slider to a whole centimetre. If the slider answered, a typed 2374
    // would set it to 237 and come back as 2370.
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->start();
    ClearAndDrawXS();
}

void winSideview::laLocation_click()
{
    EraseCurrentLocationLine();
    eraseCurrentRulerLine();
    // The arrows take the same path as the typed field, including the silenced slider, since they
    // too can stand between two centimetres.
    design().iLocation = insideHull(laLocation->value());
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->start();
    ClearAndDrawXS();
}

void winSideview::cbShowLocation_Action()
{
    Kayak& k = design();
    if (cbShowLocation->isChecked()) {
        DrawCurrentLocationLine();
        drawCurrentRulerLine();
    } else {
        // The box is already unticked, so EraseCurrentLocationLine would do nothing; the line is
        // painted out here and the clean-up restores the curves it crossed.
        cnMainSideIso->DrawVerticalLine(k.iLocation, k.PAL->colorGhostWhite);
        tiCleanUp->start();
    }
    k.fLocationLine = cbShowLocation->isChecked();
}

void winSideview::cnLocation_MouseUp()
{
    cnSideXS->WhiteBackground();
    cnSideXS->DrawWaterRect(design().PAL->colorWater);
    DrawLocationCrossSection();
    // Ticked before drawing, because neither the station's line nor the section colour's effect on
    // it would show otherwise: DrawCurrentLocationLine does nothing while the box is off.
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
}

// Expects iLocation to be set already and the old lines to be erased; it draws the new lines
// itself.
void winSideview::LocationSync()
{
    Kayak& k = design();
    UpdateOnlyShowingXS_Values();
    tfLocation->Value = k.iLocation;
    tfLocation->OK_Promulgate();
    laLocation->setValue(k.iLocation);
    slLocation->setValue(static_cast<int>(k.iLocation * 0.1));
    // The location record gets the station before the call below computes its values and shows
    // them.
    k.LOC->iLocation = k.iLocation;
    CalcAndShowNewLocationValues();
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
}

void winSideview::CalcAndShowNewLocationValues()
{
    Kayak& k = design();
    // Both sets of read-outs, metric and imperial, are taken from the record, so it is computed
    // first.
    k.LocationValues();
    readouts(stDraftLocal_).show(*k.LOC);
    ImperialLocation();
}

void winSideview::ImperialLocation()
{
    const Location& loc = *design().LOC;
    stLocationImp->setText(GeneralMethods::imperialTextFromMM(tfLocation->Value));
    stDeckHtImp->setText(GeneralMethods::imperialTextFromMM(loc.rDeckHt));
    stSeamHtImp->setText(GeneralMethods::imperialTextFromMM(loc.rSeamHt));
    // The record holds half widths, measured to one side: 280 is shown as a beam of 560 mm.
    stSeamWthImp->setText(GeneralMethods::imperialTextFromMM(2.0 * loc.rSeamWth));
    stWatWthImp->setText(GeneralMethods::imperialTextFromMM(2.0 * loc.rWatWth));
    stDraftLocalImp->setText(GeneralMethods::imperialTextFromMM(loc.rDraft));
    stUnderwaterAreaImp->setText(GeneralMethods::imperialTextFromMM2(loc.rUW_Area));
    stWetSurImp->setText(GeneralMethods::imperialTextFromMM(loc.rWetSur));
}

void winSideview::UpdateOnlyShowingXS_Values()
{
    Kayak& k = design();
    ShownSection::update(k, insideHull(k.iLocation));
}

void winSideview::RenewStationPanel()
{
    UpdateOnlyShowingXS_Values();
    ClearAndDrawXS();
    CalcAndShowNewLocationValues();
}

void winSideview::DrawLocationCrossSection()
{
    Kayak& k = design();
    // Sections lie ten millimetres apart, so station 2374 uses number 237. A station with no
    // section in the list draws nothing.
    const int j = insideHull(k.iLocation) / 10;
    if (j >= static_cast<int>(k.XG->axXS.size()))
        return;
    const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(j)];
    StationSection::draw(*cnSideXS, section, stored(iSideType), stored(iDeckType), cnLocation->myColor);
}

void winSideview::ClearAndDrawXS()
{
    cnSideXS->WhiteBackground();
    cnSideXS->DrawWaterRect(design().PAL->colorWater);
    DrawLocationCrossSection();
}

void winSideview::RedimensionSideXS()
{
    const Sideview::CanvasExtent box = design().SV->rSectionCanvasExtent();
    cnSideXS->xMin = box.xMin;
    cnSideXS->xMax = box.xMax;
    cnSideXS->yMin = box.yMin;
    cnSideXS->yMax = box.yMax;
    // Called last, once all four bounds are in place.
    cnSideXS->InitialDimension();
}

void winSideview::DrawCurrentLocationLine()
{
    if (cbShowLocation->isChecked())
        cnMainSideIso->DrawVerticalLine(design().iLocation, cnLocation->myColor);
}

void winSideview::EraseCurrentLocationLine()
{
    if (!cbShowLocation->isChecked())
        return;
    // Uses the current iLocation, so it must run before the station is changed.
    cnMainSideIso->DrawVerticalLine(design().iLocation, design().PAL->colorGhostWhite);
    tiCleanUp->start();
}

// Timers.

void winSideview::tiDrawXS_Action()
{
    // The shown section is brought up to date before it is drawn. It goes on top of what the
    // canvas holds; wiping is left to ClearAndDrawXS.
    UpdateOnlyShowingXS_Values();
    DrawLocationCrossSection();
    CalcAndShowNewLocationValues();
}
