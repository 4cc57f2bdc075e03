/*
 * Loads the length, station and draft fields of the side view from the stored design and writes
 * their edits back. Openers give a field its range and stored value. Commit handlers, run on lost
 * focus or an arrow click, take a difference between a field's value and its lastValue as an edit,
 * store it, redraw the line it shapes and start tiDrawXS. The length, Enter and Leave commits also
 * run the design's consistency rule and reopen the fields, since moving one of these can change
 * the ranges of the others.
 */
#include "windows/widgets/winSideview.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/DesignRanges.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/LengthChange.h"
#include "design/StationLimits.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QApplication>

#include <QLabel>
#include <QTimer>

#include <algorithm>

using enum WriteReadCore::Index;

namespace {

using EditedDesign::design;

int stored(WriteReadCore::Index index)
{
    return design().storedNow(index);
}

void load(Ef_PosIntCmMm* field, int minAllow, int maxAllow, int value)
{
    field->maxAllow = maxAllow;
    field->minAllow = minAllow;
    field->Value = value;
    field->OK_Promulgate();
}

// A station's field takes the range every window's field of that station
// takes.
void load(Ef_PosIntCmMm* field, StationLimits::Station station, int value)
{
    // The range is worked out from the design as it stands at this call, so a field has to be
    // loaded again after another station or the length has moved.
    const StationLimits::Range range = StationLimits::fieldRange(station, StationLimits::of(design()));
    load(field, range.least.value, range.most.value, value);
}

}  // namespace

// Runs when the fields are first filled and again from the length, Enter and Leave commits, so
// each opener must be repeatable and take its value from the design, not from what the field
// showed before.
void winSideview::openDimensionFields()
{
    handlers.shown(QStringLiteral("tfLocLowRk Open"), [this] { tfLocLowRk_Open(); });
    handlers.shown(QStringLiteral("tfLength Open"), [this] { tfLength_Open(); });
    handlers.shown(QStringLiteral("tfEnter Open"), [this] { tfEnter_Open(); });
    handlers.shown(QStringLiteral("tfLeave Open"), [this] { tfLeave_Open(); });
    handlers.shown(QStringLiteral("tfLocSeamLow Open"), [this] { tfLocSeamLow_Open(); });
    handlers.shown(QStringLiteral("tfDraft Open"), [this] { tfDraft_Open(); });
    // The twins are made from the fields' values, so this follows the openers that load them.
    showDimensionTwins();
    // A length or station change may have moved the station's limits.
    handlers.control("slLocation", "Open", [this] { slLocation_Open(); });
    handlers.control("efLocation", "Open", [this] { tfLocation_Open(); });
    handlers.control("laLocation", "Open", [this] { laLocation_Open(); });
}

// Takes the millimetres from the fields and not from the store, so the imperial text matches what
// stands beside it. The draft's twin is not set here: tfDraft_Open and commitDraft write it.
void winSideview::showDimensionTwins()
{
    lzLengthImp->setText(GeneralMethods::imperialTextFromMM(tfLength->Value));
    stEnterImp->setText(GeneralMethods::imperialTextFromMM(tfEnter->Value));
    stLeaveImp->setText(GeneralMethods::imperialTextFromMM(tfLeave->Value));
    stLocDraftImp->setText(GeneralMethods::imperialTextFromMM(tfLocLowRk->Value));
    stLocLowSeamImp->setText(GeneralMethods::imperialTextFromMM(tfLocSeamLow->Value));
}

void winSideview::tfLength_Open()
{
    // A hull shorter than the least a design keeps leaves no room for the
    // stations the other fields keep apart.
    load(tfLength, Kayak::leastLength, 9999, stored(iLength));
    lzLengthImp->setText(GeneralMethods::imperialTextFromMM(tfLength->Value));
}

void winSideview::tfEnter_Open()
{
    load(tfEnter, StationLimits::Station::Enter, stored(iEnter));
}

void winSideview::tfLeave_Open()
{
    load(tfLeave, StationLimits::Station::Leave, stored(iLeave));
}

void winSideview::tfLocLowRk_Open()
{
    load(tfLocLowRk, StationLimits::Station::DeepestDraft, stored(iRockLocMaxDrft));
}

void winSideview::tfLocSeamLow_Open()
{
    load(tfLocSeamLow, StationLimits::Station::LowestSeam, stored(iSeamLocHtLow));
}

void winSideview::bindDimensionFields()
{
    // The connection keeps a copy of the handler but only the pointer to the control's name, so
    // the name must outlive the window; the calls below pass string literals.
    const auto onCommit = [this](Ef_PosIntCmMm* field, const char* control, const DesignDoor::Change& handler) {
        connect(field, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this, control, handler] {
            handlers.shown(QStringLiteral("%1 TellWindowLostFocus").arg(QLatin1String(control)), handler);
        });
    };
    onCommit(tfLength, "tfLength", [this](const DesignWrite& write) { tfLength_TellWindowLostFocus(write); });
    onCommit(tfEnter, "tfEnter", [this](const DesignWrite& write) { tfEnter_TellWindowLostFocus(write); });
    onCommit(tfLeave, "tfLeave", [this](const DesignWrite& write) { tfLeave_TellWindowLostFocus(write); });
    // The draft field is of another type than the one onCommit accepts, so it is connected by
    // hand.
    connect(tfDraft, &TfPosDotOneCmMm::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("tfDraft TellWindowLostFocus"), [this](const DesignWrite& write) { tfDraft_TellWindowLostFocus(write); });
    });
    connect(laDraft, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laDraft click"), [this](const DesignWrite& write) { laDraft_click(write); }); });
    // The two stations share one handler. The last argument picks the line to redraw: true for the
    // rocker, false for the seam.
    onCommit(tfLocLowRk, "tfLocLowRk",
             [this](const DesignWrite& write) { stationLostFocus(write, tfLocLowRk, iRockLocMaxDrft, "iLocLowRk", true); });
    onCommit(tfLocSeamLow, "tfLocSeamLow",
             [this](const DesignWrite& write) { stationLostFocus(write, tfLocSeamLow, iSeamLocHtLow, "iLocSeamHtLow", false); });
}

void winSideview::drawRocker()
{
    // The line is drawn on the canvas as it is, without wiping it first. Setting showing makes
    // DrawElement include the rocker when it is asked for the whole canvas.
    design().SV->drawRockerIso(*cnMainSideIso, cnRocker->myColor);
    cnRocker->showing = true;
}

void winSideview::drawSeam()
{
    design().SV->DrawSideSeamIso(*cnMainSideIso, cnSideSeam->myColor);
    cnSideSeam->showing = true;
}

void winSideview::tfLength_TellWindowLostFocus(const DesignWrite& write)
{
    Kayak& k = design();
    // The comparison is with the Leave field and equality counts as too short: with Leave at 4800,
    // a typed 4800 is moved by heldPastLeave just as 4700 is, with a beep and a message.
    if (tfLength->Value <= tfLeave->Value) {
        tfLength->Value = LengthChange::heldPastLeave(tfLength->Value, tfLeave->Value);
        QApplication::beep();
        TitleMessage(QStringLiteral("Length has to be more than the Leave Location"), 8);
    }
    // Held past the stations along the hull, told.
    tfLength->Value = StationLimits::held(StationLimits::Station::Length, tfLength->Value, StationLimits::of(k));
    // Tested after both holds, so an entry that is held back to the former length changes nothing
    // in the design.
    if (tfLength->Value != tfLength->lastValue) {
        LengthChange change(k);
        // The new length goes into the store first; the deck's stern is moved and the deck rules
        // run after it.
        change.store(write, tfLength->Value);
        change.moveDeckStern(write);
        // The stern rule runs on both sides of RuleUncrowd, so that whatever the uncrowding does
        // to the points is checked against the stern again.
        k.SV->deckBL->RuleNoHangingOffStern();
        k.SV->deckBL->RuleUncrowd(1);
        k.SV->deckBL->RuleNoHangingOffStern();
        k.SV->EnforceReasonableDeckLine();
        // The deck is copied to the store only after the rules have worked on it, so the store
        // receives the adjusted line and not the one in between.
        k.kayakCore->UpdateCoreDeckDataFromSV_DeckBL(write);
        k.LocationConsistent(write);
        drawRocker();
        drawSeam();
        k.SV->BezDrawDeckIso(*cnMainSideIso, cnSideDeck->myColor);
        cnSideDeck->showing = true;
        // The consistency rule may have moved Enter, Leave and the stations:
        // the fields and their ranges follow the store.
        openDimensionFields();
        // Starting a running timer begins its wait again, so several quick edits lead to one late
        // redraw of the section.
        tiDrawXS->start();
    }
    // Stands outside the test, so a value that was held back is passed on even when nothing was
    // stored.
    tfLength->OK_Promulgate();
}

void winSideview::tfEnter_TellWindowLostFocus(const DesignWrite& write)
{
    Kayak& k = design();
    // Unlike the length, Enter is held only once it is known to have changed; an untouched field
    // is left as it was loaded.
    if (tfEnter->Value != tfEnter->lastValue) {
        // Held clear of the stations inside the waterline, told.
        tfEnter->Value = StationLimits::held(StationLimits::Station::Enter, tfEnter->Value, StationLimits::of(k));
        EditedDesign::store(write, iEnter, tfEnter->Value);
        k.LocationConsistent(write);
        drawRocker();
        k.UM->ItemChanged(QStringLiteral("iEnter"));
        RefreshAfterChange();
        // LocationConsistent may have moved other stations, so all the fields are loaded from the
        // store again and not only this one.
        openDimensionFields();
        tiDrawXS->start();
    }
    tfEnter->OK_Promulgate();
}

void winSideview::tfLeave_TellWindowLostFocus(const DesignWrite& write)
{
    Kayak& k = design();
    if (tfLeave->Value != tfLeave->lastValue) {
        tfLeave->Value = StationLimits::held(StationLimits::Station::Leave, tfLeave->Value, StationLimits::of(k));
        EditedDesign::store(write, iLeave, tfLeave->Value);
        k.LocationConsistent(write);
        // The Leave commit has this extra step compared with Enter. It comes after the stations
        // are consistent and before the rocker is drawn.
        k.redundantUpdate();
        drawRocker();
        k.UM->ItemChanged(QStringLiteral("iLeave"));
        RefreshAfterChange();
        openDimensionFields();
        tiDrawXS->start();
    }
    tfLeave->OK_Promulgate();
}

// The index names the slot in the store and the key the item reported to the update manager. Their
// spellings differ, as with iSeamLocHtLow and "iLocSeamHtLow", so one cannot be derived from the
// other and the caller must pass a matching pair.
void winSideview::stationLostFocus(const DesignWrite& write, Ef_PosIntCmMm* field, int index, const char* key, bool rocker)
{
    if (field->Value != field->lastValue) {
        EditedDesign::store(write, index, field->Value);
        if (rocker)
            drawRocker();
        else
            drawSeam();
        design().UM->ItemChanged(QLatin1String(key));
        tiDrawXS->start();
    }
    field->OK_Promulgate();
    showDimensionTwins();
}

void winSideview::tfDraft_Open()
{
    const int draft = stored(iRockMaxDrft);
    // The draft's range is a compile-time constant, while the stations' ranges depend on the
    // design.
    constexpr DesignRanges::Range depth = DesignRanges::typed(iRockMaxDrft);
    tfDraft->maxAllow = depth.greatest;
    tfDraft->minAllow = depth.least;
    tfDraft->value = draft;
    tfDraft->OK_Promulgate();
    stDraftImp->setText(GeneralMethods::imperialTextFromMM(draft));
    laDraft->setMaxAllow(depth.greatest);
    laDraft->setMinAllow(depth.least);
    // Steps are in millimetres like the value itself: from 120, a plain step leads to 121 and a
    // shift step to 130.
    laDraft->jump = 1;
    laDraft->shiftJump = 10;
    laDraft->shiftControlJump = 20;
    laDraft->setValue(draft);
}

// The common end of typing and of clicking the arrows. The field carries the new value in both
// cases, and the arrows are set from it so that the next click starts from a typed draft.
void winSideview::commitDraft(const DesignWrite& write)
{
    if (tfDraft->value != tfDraft->lastValue) {
        EditedDesign::store(write, iRockMaxDrft, tfDraft->value);
        laDraft->setValue(tfDraft->value);
        stDraftImp->setText(GeneralMethods::imperialTextFromMM(tfDraft->value));
        drawRocker();
        design().UM->ItemChanged(QStringLiteral("iDft"));
        tiDrawXS->start();
    }
    tfDraft->OK_Promulgate();
}

void winSideview::tfDraft_TellWindowLostFocus(const DesignWrite& write)
{
    commitDraft(write);
}

void winSideview::laDraft_click(const DesignWrite& write)
{
    // The field must take the arrows' value first: commitDraft compares the field with its
    // lastValue and would otherwise see no edit.
    tfDraft->value = laDraft->value();
    commitDraft(write);
}
