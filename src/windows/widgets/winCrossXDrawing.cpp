// The cross-section window's drawing: the section canvas's ranges, clearing
// and refresh, the station's section and its local details, the range
// presentations, the station read-outs and the locator miniature.
#include "windows/widgets/winCrossX.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Location.h"
#include "core/Pref.h"
#include "core/RealToInt.h"
#include "core/general/ColorHelpers.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"
#include "windows/CrossXPainter.h"
#include "windows/CrossXRules.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Pen colour that DrawLittleRedCornerSquares leaves behind on the canvas.
const QColor White(255, 255, 255);
// The iTypeBottom value for which RefreshLocationDraw adds the corner squares.
constexpr int TooBigBottom = 13;

using EditedDesign::design;
using EditedDesign::stored;

// The imperial twin of a length in millimetres by the preference: feet and
// inches keep the fraction, decimal feet take the nearest whole millimetres,
// halves away from zero. A raised short hull's figures may pass the integer
// range, so the whole numbers are 64-bit ones.
QString lengthTwin(int mode, double mm)
{
    switch (mode) {
    case 1:
        return GeneralMethods::sFeetInch(mm);
    case 2:
        return GeneralMethods::sDecimalFeet(
            RealToInt::truncateWide(std::round(mm), QStringLiteral("length for decimal feet")));
    // Any other mode gives an empty text, which clears the label it is put in.
    default:
        return QString();
    }
}

// Both area units start from the nearest whole square millimetre. Without the rounding, truncation
// would turn 999.6 into 999 instead of 1000.
QString areaTwin(int mode, double mm2)
{
    switch (mode) {
    case 1:
        return GeneralMethods::sDecimal_InchSquared(
            RealToInt::truncateWide(std::round(mm2), QStringLiteral("area for square inches")));
    case 2:
        return GeneralMethods::sDecimalFootSquared(
            RealToInt::truncateWide(std::round(mm2), QStringLiteral("area for square feet")));
    default:
        return QString();
    }
}

}  // namespace

// Sections are ten units of iLocation apart, so station 347 belongs to section 34. A station
// beyond the last section gets the last one. With no sections last is -1, and the inner max keeps
// the clamp's bounds valid; the result is then 0, which callers must not take as proof that a
// section exists.
int winCrossX::stationIndex() const
{
    const int last = static_cast<int>(design().XG->axXS.size()) - 1;
    return std::clamp(design().iLocation / 10, 0, std::max(last, 0));
}

CrossXPainter winCrossX::painter() const
{
    return painterOn(*cnMainXS);
}

// Gathers stored values, palette modes and square colours at the moment of the call. A painter
// kept across an edit would go on using the old setup, which is why the drawing methods build a
// new one each time.
CrossXPainter winCrossX::painterOn(cnIsotropic& canvas) const
{
    Kayak& k = design();
    CrossXPainter::Setup setup;
    setup.uniBi = k.PAL->XS_UniBi;
    setup.deckHull = k.PAL->XS_DeckHull;
    // Split and last index are section numbers, a tenth of the stored lengths: 2600 becomes 260.
    setup.split = stored(WriteReadCore::iSeamLocMaxWth) / 10;
    setup.sideType = stored(WriteReadCore::iSideType);
    setup.deckType = stored(WriteReadCore::iDeckType);
    setup.lastIndex = stored(WriteReadCore::iLength) / 10;
    // Filled by position, so the order here must match the members of the colours struct; swapping
    // two squares would still compile.
    setup.colours = {cnLocation->myColor,    cnHullXS->myColor,    cnBowDeckXS->myColor,
                     cnSternDeckXS->myColor, cnBowSideXS->myColor, cnSternSideXS->myColor,
                     cnBowHullXS->myColor,   cnSternHullXS->myColor, cnAreaTooBig->myColor,
                     cbSameColor->isChecked()};
    // colorContour leaves its result in the palette, so contourColor has to be read straight after
    // the call, before another band overwrites it.
    setup.contourColour = [](int band) {
        Palette* pal = design().PAL.get();
        GeneralMethods::colorContour(pal, band);
        return pal->contourColor;
    };
    return CrossXPainter(canvas, k.XG->axXS, setup);
}

// The section canvas.

void winCrossX::RedimensionCanvas()
{
    // Must run again whenever a display mode or the hull's size changes. When canvasBox finds no
    // box for the modes, a message is shown and the canvas keeps its previous ranges.
    Kayak& k = design();
    const auto box = CrossXRules::canvasBox(k.PAL->XS_UniBi, k.PAL->XS_DeckHull, stored(WriteReadCore::iSeamMaxWth),
                                            stored(WriteReadCore::iRockMaxDrft), stored(WriteReadCore::iSeamHtLow),
                                            k.SV->iHighestDeck);
    if (!box) {
        FailureReporter::show(QStringLiteral("Cannot decide size of canvas"));
        return;
    }
    cnMainXS->xMin = box->xMin;
    cnMainXS->xMax = box->xMax;
    cnMainXS->yMax = box->yMax;
    cnMainXS->yMin = box->yMin;
    cnMainXS->InitialDimension();
}

// White goes first, as it would cover the water.
void winCrossX::ClearMainGraphic()
{
    cnMainXS->WhiteBackground();
    DrawWater();
}

// A standard exception is reported and ends here, so a failure in the water does not stop the
// section that RefreshLocationDraw draws next.
void winCrossX::DrawWater()
{
    try {
        if (cbWater->isChecked())
            cnMainXS->DrawWaterRect(cnWater->myColor);
    } catch (const std::exception&) {
        FailureReporter::reportModule(QStringLiteral("winCrossX"), QStringLiteral("DrawWater"));
    }
}

// Marks both top corners with squares of 15 pixels; on a canvas 600 wide the right one starts at
// 585. The pen is then set to white, so later drawing has to choose its own colour.
void winCrossX::DrawLittleRedCornerSquares()
{
    cnMainXS->setForeColor(cnAreaTooBig->myColor);
    cnMainXS->pixFillRect(0, 0, 15, 15);
    cnMainXS->pixFillRect(cnMainXS->width() - 15, 0, 15, 15);
    cnMainXS->setForeColor(White);
}

// Both canvases get their ranges before anything is drawn in them. With Shift held the section
// canvas is left blank, without water or section, while the miniature is still redrawn.
void winCrossX::RefreshClick()
{
    RedimensionCanvas();
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
        cnMainXS->WhiteBackground();
    else
        RefreshLocationDraw();
    // The miniature keeps the view it shows.
    if (ArbSideLoc->isChecked())
        profileRangesOfLocator();
    else
        RefreshDimensionLocation();
    DrawGraphicThatShowsLocation();
}

// The station's section.

void winCrossX::RefreshLocationDraw()
{
    // Clears, sets the pen, draws the section if it is ticked and adds the corner squares last so
    // that nothing covers them. The hexagon and seam marks are wiped and not restored here;
    // callers that want them run HexSeam or draw them afterwards.
    handlers.shown(QStringLiteral("RefreshLocationDraw"), [this] {
        const int s = stationIndex();
        ClearMainGraphic();
        WhatColor(s, CrossXRules::Current);
        if (cbShowLocation->isChecked())
            DrawLocationX(cnMainXS, s);
        // Checked even when the section itself is hidden. at() throws if there are no sections,
        // where plain indexing would read outside the vector.
        if (design().XG->axXS.at(s).iTypeBottom == TooBigBottom)
            DrawLittleRedCornerSquares();
    });
}

// Takes the canvas as an argument but chooses no pen itself, so callers set the colour first.
void winCrossX::DrawLocationX(cnIsotropic* canvas, int station)
{
    painterOn(*canvas).drawStation(station);
}

// Always acts on cnMainXS, whichever canvas is drawn on next.
void winCrossX::WhatColor(int station, int part)
{
    painter().setPen(station, part);
}

// One painter builds, sets the pen and draws, so all three steps share one setup. It reads the
// stored deck type, hence the handlers store before calling. If the deck cannot be built nothing
// is drawn, and the earlier picture is not cleared in either case.
void winCrossX::DrawDeckAtLocation()
{
    const int s = stationIndex();
    CrossXPainter p = painter();
    if (!p.buildDeck(s))
        return;
    p.setPen(s, CrossXRules::Deck);
    p.drawHalves(s);
}

// Same steps as DrawDeckAtLocation, for the side.
void winCrossX::DrawSideAtLocation()
{
    const int s = stationIndex();
    CrossXPainter p = painter();
    if (!p.buildSide(s))
        return;
    p.setPen(s, CrossXRules::Side);
    p.drawHalves(s);
}

// The colour is set on the canvas just before drawing, since earlier drawing leaves its own pen
// there.
void winCrossX::DrawLocalHex()
{
    cnMainXS->setForeColor(cnHex->myColor);
    painter().drawHex(stationIndex());
}

void winCrossX::DrawSeam()
{
    cnMainXS->setForeColor(cnSeam->myColor);
    painter().drawSeamMark(stationIndex());
}

// Puts back the ticked marks after a redraw has wiped them or the station has moved.
void winCrossX::HexSeam()
{
    if (cbHex->isChecked())
        DrawLocalHex();
    if (cbSeam->isChecked())
        DrawSeam();
}

void winCrossX::pbHexagon_Action()
{
    CrossXPainter p = painter();
    // At least 1, because an interval of 0 would never advance the loop. Start 10, stop 30 and
    // interval 10 draw sections 10, 20 and 30; a start beyond the stop draws none.
    const int interval = std::max(efInterval->value, 1);
    for (int i = efStart->value; i <= efStop->value; i += interval) {
        cnMainXS->setForeColor(cnHex->myColor);
        p.drawHex(i);
    }
}

void winCrossX::PushButton6_Action()
{
    design().XG->XS_ParametersFile();
}

// Range drawing.

void winCrossX::drawRangeByPresentation()
{
    // The pop-up's index is compared directly with the painter's presentation values, so its
    // entries must stay in the order of that enum. An index that matches none draws nothing.
    switch (puTransparent->currentIndex()) {
    case CrossXPainter::Transparent:
        DrawSpecifiedSection();
        // The current station is drawn after the range, in its own colour, so the other sections
        // do not cover it.
        cnMainXS->setForeColor(cnLocation->myColor);
        if (cbShowLocation->isChecked())
            DrawLocationX(cnMainXS, stationIndex());
        break;
    case CrossXPainter::OpaqueBow:
    case CrossXPainter::OpaqueStern:
        DrawOpaqueSection();
        break;
    case CrossXPainter::FogBow:
    case CrossXPainter::FogStern:
        DrawFogSection();
        break;
    case CrossXPainter::Contour:
        DrawContourSection();
        break;
    default:
        break;
    }
}

// The only presentation that obeys the three outline boxes, and the only one that is timed; the
// milliseconds include building the painter.
void winCrossX::DrawSpecifiedSection()
{
    QElapsedTimer clock;
    clock.start();
    painter().drawRange(CrossXPainter::Transparent, efStart->value, efStop->value, efInterval->value,
                        cbDeck->isChecked(), cbSide->isChecked(), cbHull->isChecked());
    stSpeed->setText(QStringLiteral("%1 ms").arg(clock.elapsed()));
}

void winCrossX::DrawOpaqueSection()
{
    const int presentation = puTransparent->currentIndex();
    // Makes sure the cast below only ever sees one of the two opaque values, even if the method is
    // called with another entry selected.
    if (presentation != CrossXPainter::OpaqueBow && presentation != CrossXPainter::OpaqueStern)
        return;
    painter().drawRange(static_cast<CrossXPainter::Presentation>(presentation), efStart->value, efStop->value,
                        efInterval->value, true, true, true);
}

void winCrossX::DrawFogSection()
{
    const int presentation = puTransparent->currentIndex();
    // Same guard for the two fog values. The three true arguments draw deck, side and hull
    // whatever the boxes say.
    if (presentation != CrossXPainter::FogBow && presentation != CrossXPainter::FogStern)
        return;
    painter().drawRange(static_cast<CrossXPainter::Presentation>(presentation), efStart->value, efStop->value,
                        efInterval->value, true, true, true);
}

void winCrossX::DrawContourSection()
{
    painter().drawRange(CrossXPainter::Contour, efStart->value, efStop->value, efInterval->value, true, true, true);
}

// Station read-outs.

void winCrossX::LocationSync()
{
    // Copies the design's station to the field, the arrows, the slider and LOC. LOC receives the
    // station before LocationValues runs, and the read-outs are filled from LOC after it; in
    // another order they could show the previous station.
    Kayak& k = design();
    tfLocation->Value = k.iLocation;
    tfLocation->OK_Promulgate();
    laLocation->setValue(k.iLocation);
    New_slLocationValue(k.iLocation);
    k.LOC->iLocation = k.iLocation;
    k.LocationValues();
    readouts(stDraft_).show(*k.LOC);
}

// The slider's response is switched off while code moves it. Otherwise a station of 347 typed in
// the field would come back through slLocation_TellWindowValueChanged, be rounded to 340 and
// replace the typed value.
void winCrossX::New_slLocationValue(int station)
{
    slLocation->respondToChange = false;
    slLocation->setValue(station);
    slLocation->respondToChange = true;
}

// Needs LOC and tfLocation up to date, so it follows LocationSync. Mode 0 passes the check and
// empties the labels; an unknown mode leaves them untouched.
void winCrossX::ImperialLocation()
{
    const int mode = App::instance().Prefer->Imperial;
    if (mode != 0 && mode != 1 && mode != 2)
        return;
    const Location& loc = *design().LOC;
    stDeckHtImp->setText(lengthTwin(mode, loc.rDeckHt));
    stSeamHtImp->setText(lengthTwin(mode, loc.rSeamHt));
    // rSeamWth and rWatWth are doubled for the full width: 280 is shown as the twin of 560.
    stSeamWthImp->setText(lengthTwin(mode, 2 * loc.rSeamWth));
    stWatWthImp->setText(lengthTwin(mode, 2 * loc.rWatWth));
    stDraftImp->setText(lengthTwin(mode, loc.rDraft));
    stUnderwaterAreaImp->setText(areaTwin(mode, loc.rUW_Area));
    stLocationImp->setText(lengthTwin(mode, tfLocation->Value));
    stWetSurImp->setText(lengthTwin(mode, loc.rWetSur));
}

// The miniature.

void winCrossX::RefreshDimensionLocation()
{
    // Half the width with the margin shared between both sides: iSeamMaxWth 600 gives 305, so y
    // runs from -305 to 305 and the centre line lies in the middle.
    const int halfWidth = (stored(WriteReadCore::iSeamMaxWth) + 10) / 2;
    cnLocateXS->xMax = stored(WriteReadCore::iLength) + 10;
    cnLocateXS->xMin = -10;
    cnLocateXS->yMax = halfWidth;
    cnLocateXS->yMin = -halfWidth;
    cnLocateXS->InitialDimension();
}

// Draws in the ranges the canvas already has, so callers that switch the view set them first. The
// station line comes last, on top of the curves.
void winCrossX::DrawGraphicThatShowsLocation()
{
    Kayak& k = design();
    cnLocateXS->WhiteBackground();
    if (ArbBirdLoc->isChecked()) {
        k.BV->DrawBirdSeamIso(*cnLocateXS, cnBirdSeam->myColor, cnBirdSeam->myColor);
        k.BV->DrawBirdWaterIso(*cnLocateXS, cnBirdWater->myColor, cnBirdWater->myColor);
    }
    if (ArbSideLoc->isChecked()) {
        k.SV->drawRockerIso(*cnLocateXS, cnRocker->myColor);
        k.SV->DrawSideSeamIso(*cnLocateXS, cnSideSeam->myColor);
        k.SV->BezDrawDeckIso(*cnLocateXS, cnSideDeck->myColor);
    }
    cnLocateXS->DrawVerticalLine(k.iLocation, cnLocation->myColor);
}

// Redraws a single line over the miniature, without clearing it, after its colour changes. Squares
// that have no line there match no branch and draw nothing.
void winCrossX::DrawElement(squColor* square)
{
    Kayak& k = design();
    if (square == cnBirdSeam)
        k.BV->DrawBirdSeamIso(*cnLocateXS, square->myColor, square->myColor);
    else if (square == cnBirdWater)
        k.BV->DrawBirdWaterIso(*cnLocateXS, square->myColor, square->myColor);
    else if (square == cnRocker)
        k.SV->drawRockerIso(*cnLocateXS, square->myColor);
    else if (square == cnSideSeam)
        k.SV->DrawSideSeamIso(*cnLocateXS, square->myColor);
    else if (square == cnSideDeck)
        k.SV->BezDrawDeckIso(*cnLocateXS, square->myColor);
    else if (square == cnLocation)
        cnLocateXS->DrawVerticalLine(k.iLocation, square->myColor);
}
