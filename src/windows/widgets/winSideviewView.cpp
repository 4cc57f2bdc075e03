/*
 * Redraws the side view as a whole or one element at a time, and keeps the deck line repaired and
 * the centre read-outs current. Repairs write to the design and so need a DesignWrite, either
 * handed in or obtained through DesignCommand::run; the drawing methods only read the design. A
 * full redraw sizes the canvases first, then paints the profile, the station and ruler lines, the
 * section and the strip of deck points.
 */
#include "windows/widgets/winSideview.h"

#include "design/widgets/DesignCommand.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/squColor.h"
#include "core/DebuggingTools.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "windows/widgets/ShapeFactorControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <exception>
#include <tuple>

using EditedDesign::design;

void winSideview::MainCanvasResize()
{
    try {
        // The extent depends on the host widget's present size, so this has to run again after a
        // resize and before anything is drawn.
        Sideview::CanvasExtent e =
            design().SV->rMainCanvasExtent(magnifyLocation, cnMainSideIsoHost->width(), cnMainSideIsoHost->height());
        cnMainSideIso->xMin = e.xMin;
        cnMainSideIso->xMax = e.xMax;
        cnMainSideIso->yMin = e.yMin;
        cnMainSideIso->yMax = e.yMax;
        cnMainSideIso->InitialDimension();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview MainCanvasResize"));
    }
}

void winSideview::ClearMainGraphicIso()
{
    Kayak& k = design();
    cnMainSideIso->WhiteBackground();
    // All three curves are drawn below whatever their state was, so their squares are marked as
    // showing.
    for (squColor* s : {cnSideDeck, cnRocker, cnSideSeam})
        s->showing = true;
    // The rocker's end factors may have been set elsewhere (its tweak
    // window): their arrows and fields show the store again, but for the
    // field still being typed in (a redraw only draws).
    const Str1Int1Array& store = k.kayakCore->coreNow_Int;
    // Only the rocker's two end factors are reloaded; 500 is the same maximum the factor table
    // gives them.
    for (const auto& [arrows, field, index] : {std::tuple{laRb, tfRb, WriteReadCore::iRock_B},
                                               std::tuple{laRs, tfRs, WriteReadCore::iRock_S}}) {
        if (field->holdsTypedText())
            continue;
        ShapeFactorControls::openArrows(*arrows, 500, store.get2(index));
        field->value = store.get2(index);
        ShapeFactorControls::show(*field);
    }
    // Water is painted before the curves, so that its area does not cover them.
    if (cbWater->isChecked())
        DrawWater();
    k.SV->DrawSideSeamIso(*cnMainSideIso, cnSideSeam->myColor);
    k.SV->drawRockerIso(*cnMainSideIso, cnRocker->myColor);
    // The grey deck comes before the design's own deck line, which therefore lies on top where
    // they meet.
    if (k.kayakCore->proDeckSoft != 0)
        k.SV->DrawDeckIsoPro(*cnMainSideIso, QColor(204, 204, 204));
    k.SV->BezDrawDeckIso(*cnMainSideIso, cnSideDeck->myColor);
}

void winSideview::DrawWater()
{
    cnMainSideIso->DrawWaterRect(cnWater->myColor);
}

// The argument is either one colour square, which draws that element and marks it as showing, or
// the main canvas, which draws the elements already showing. So passing cnCB marks the buoyancy
// centre even if it was hidden, while passing the canvas leaves a hidden one out.
void winSideview::DrawElement(QObject* element)
{
    Kayak& k = design();
    Sideview& sv = *k.SV;
    const bool all = element == cnMainSideIso;
    const auto wanted = [element, all](squColor* s) { return element == s || (all && s->showing); };
    const auto mark = [this](squColor* s, double station) {
        cnMainSideIso->DrawVerticalLine(station, s->myColor);
        s->showing = true;
    };
    // The centres are marked where the design has them now.
    if (wanted(cnCLA)) {
        // The centre is read just after this call, so a stale one is recalculated first.
        k.UM->UpdateIfNecessary(QStringLiteral("CLA"));
        mark(cnCLA, sv.iCenterLateralArea);
    }
    if (wanted(cnCB)) {
        k.UM->UpdateIfNecessary(QStringLiteral("CB"));
        mark(cnCB, k.CA->iCenterBuoy);
    }
    if (wanted(cnLocLowSeam))
        mark(cnLocLowSeam, k.kayakCore->coreNow_Int.get2(WriteReadCore::iSeamLocHtLow));
    if (wanted(cnLocMaxDft))
        mark(cnLocMaxDft, k.kayakCore->coreNow_Int.get2(WriteReadCore::iRockLocMaxDrft));
    if (wanted(cnRocker)) {
        sv.drawRockerIso(*cnMainSideIso, cnRocker->myColor);
        cnRocker->showing = true;
    }
    if (wanted(cnSideSeam)) {
        sv.DrawSideSeamIso(*cnMainSideIso, cnSideSeam->myColor);
        cnSideSeam->showing = true;
    }
    if (wanted(cnSideDeck)) {
        sv.BezDrawDeckIso(*cnMainSideIso, cnSideDeck->myColor);
        cnSideDeck->showing = true;
    }
    // Water answers to its own square alone and is left out when the whole canvas is asked for;
    // its box must be ticked as well.
    if (element == cnWater && cbWater->isChecked())
        DrawWater();
    if (wanted(cnFaintBirdSeam)) {
        k.BV->DrawBirdSeamIso(*cnMainSideIso, cnFaintBirdSeam->myColor, cnFaintBirdSeam->myColor);
        cnFaintBirdSeam->showing = true;
    }
    if (wanted(cnFaintBirdWaterline)) {
        k.BV->DrawBirdWaterIso(*cnMainSideIso, cnFaintBirdWaterline->myColor, cnFaintBirdWaterline->myColor);
        cnFaintBirdWaterline->showing = true;
    }
}

// Paints the strip in layers: background, the range open to the chosen point, a dark line for each
// inner point, and the chosen point in red.
void winSideview::DrawWhereSelectedBez()
{
    try {
        cnIsotropic& strip = *cnWhereSelectedBez;
        strip.ColorBackground(QColor(0xCC, 0xCC, 0xCC));
        Sideview& sv = *design().SV;
        const BezierStartEndY0& line = *sv.deckBL;
        const int n = line.GetNumBez();
        const int chosen = line.GetChosenBezIndex();
        // The line's two end points cannot be marked: with six points, only 1 to 4 count. An index
        // outside that range gives neither a band nor a red line.
        const bool isChosen = 1 <= chosen && chosen <= n - 2;
        if (isChosen) {
            const Sideview::StationRange band = sv.rDeckPointRange(chosen);
            // When the lower limit lies above the upper one there is no room to show, and the
            // block is left out.
            if (band.lower <= band.upper)
                strip.DrawStartStopVerticalBlock(band.lower, band.upper, QColor(0xC0, 0xC0, 0xFF));
        }
        for (int i = 1; i <= n - 2; ++i)
            strip.DrawVerticalLine(line.GetBezX(i), QColor(0x33, 0x33, 0x33));
        // Drawn last, since the loop has already put a dark line at the same place.
        if (isChosen)
            strip.DrawVerticalLine(line.GetChosenBezX(), QColor(0xFF, 0x00, 0x00));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview DrawWhereSelectedBez"));
    }
}

void winSideview::RefreshButtonClick()
{
    try {
        // Part of the command that runs, if any: an edit's deck is the deck
        // it leaves once repaired.
        DesignCommand::run([this](const DesignWrite& write) { repairDeckLine(write); });
        // Follows the repair, so that the picture shows the repaired deck. The drawing is a method
        // of its own and can also run without writing to the design.
        redrawProfile();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception - winSideview.RefreshButtonClick"));
        FailureReporter::show(FailureReporter::moduleBlock(QStringLiteral("winSideview"),
                                                           QStringLiteral("RefreshButtonClick")));
    }
}

void winSideview::redrawProfile()
{
    try {
        // Both canvases get their extents before any drawing, which depends on them.
        MainCanvasResize();
        RedimensionSideXS();
        ClearMainGraphicIso();
        DrawCurrentLocationLine();
        drawCurrentRulerLine();
        RenewStationPanel();
        DrawWhereSelectedBez();
        // The full redraw has just restored the curves, so a clean-up still waiting has nothing
        // left to paint.
        tiCleanUp->stop();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception - winSideview.redrawProfile"));
        FailureReporter::show(FailureReporter::moduleBlock(QStringLiteral("winSideview"),
                                                           QStringLiteral("redrawProfile")));
    }
}

void winSideview::NameSay()
{
    try {
        DebuggingTools::say(windowTitle());
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview NameSay"));
    }
}

void winSideview::tiShortlyAfterOpen_Action()
{
    try {
        // The deck is repaired before the first section and line are drawn.
        DesignCommand::run([this](const DesignWrite& write) { repairDeckLine(write); });
        ClearAndDrawXS();
        DrawCurrentLocationLine();
        // A point chosen before the window opened is still chosen: the panel
        // shows it as the strip marks it.
        ChosenChangeRedrawControls();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winSideview tiShortlyAfterOpen Action"));
        FailureReporter::show(QStringLiteral("Exception -  CLASS: winSideview * CONTROL: tiShortlyAfterOpen * EVENT: Action"));
    }
}

// Centre read-outs.

void winSideview::showCentre(QLabel* readOut, QLabel* twin, int mm)
{
    // The main read-out is in whole centimetres and the twin is made from the full millimetres:
    // 2374 becomes 237.4 and is shown as 237, while the imperial text still starts from 2374.
    readOut->setText(NumberFormat::format(mm * 0.1, QStringLiteral("###,###,##0")));
    twin->setText(GeneralMethods::imperialTextFromMM(mm));
}

// A centre whose flag says it is current is neither recalculated nor rewritten. Callers report
// their change through ItemChanged first, so that the flags reflect it.
void winSideview::RefreshAfterChange()
{
    Kayak& k = design();
    UpToDateManager& um = *k.UM;
    if (!um.CLA_Up2D) {
        um.UpdateIfNecessary(QStringLiteral("CLA"));
        showCentre(stCLA_, stCLA_Imp, k.SV->iCenterLateralArea);
    }
    if (!um.CB_Up2D) {
        um.UpdateIfNecessary(QStringLiteral("CB"));
        showCentre(stCB_, stCB_Imp, k.CA->iCenterBuoy);
    }
}

void winSideview::tiCleanUp_Action(const DesignWrite& write)
{
    // Comes before the drawing, so that the canvas shows the deck as repaired. The station and
    // ruler lines are drawn afterwards because ClearMainGraphicIso wipes them.
    repairDeckLine(write);
    ClearMainGraphicIso();
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
    // The repair may have moved the deck under the station.
    RenewStationPanel();
}

void winSideview::repairDeckLine(const DesignWrite& write)
{
    Kayak& k = design();
    // The deck is brought up to date first, so the repair judges the present line and not an older
    // one.
    k.UM->UpdateIfNecessary(QStringLiteral("deck"));
    // The store holds the deck the window shows; a deck that needs no
    // repair, as every kept edit leaves it, is not written.
    k.SV->KeepDeckRepaired(write);
}

void winSideview::tiDrawDeck_Action()
{
    drawDeckWithMarkers(QColor(255, 0, 0));
}
