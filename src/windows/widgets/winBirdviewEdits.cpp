// The plan-view window's control bindings, the controls' opening values and
// the handlers of the plan edits: shape factors, length and waterline ends,
// stations and values of the maximum widths, minimum widths.
#include "windows/widgets/winBirdview.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedEven.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/MathMethods.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/LengthChange.h"
#include "design/StationLimits.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "windows/PlanViewRules.h"
#include "windows/widgets/ShapeFactorControls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

using enum WriteReadCore::Index;

using EditedDesign::design;
using EditedDesign::stored;
using EditedDesign::store;
using EditedDesign::announce;

namespace {

// A station's field takes the range every window's field of that station
// takes.
StationLimits::Range fieldRange(StationLimits::Station station)
{
    // The limits are worked out from the design as it stands at the call, so a range kept across a
    // store or a LocationConsistent can be stale. Callers ask again after either one.
    return StationLimits::fieldRange(station, StationLimits::of(design()));
}

}  // namespace

// The table that lets one set of handlers serve the eight shape factors. The rows copy the control
// pointers as they are now, so it may only be called once the controls exist. In a row the field,
// arrows, store index, change key and waterline flag must belong together: a wrong flag would
// redraw the other line and skip or add the read-out refresh.
std::vector<winBirdview::Factor> winBirdview::factors() const
{
    return {{tfPb, laPb, iSeamWth_B, "iPb", false},       {tfPmb, laPmb, iSeamWth_mB, "iPmb", false},
            {tfPms, laPms, iSeamWth_mS, "iPms", false},   {tfPs, laPs, iSeamWth_S, "iPs", false},
            {tfWb, laWb, iWtrLnWth_B, "iWb", true},       {tfWmb, laWmb, iWtrLnWth_mB, "iWmb", true},
            {tfWms, laWms, iWtrLnWth_mS, "iWms", true},   {tfWs, laWs, iWtrLnWth_S, "iWs", true}};
}

// Wires the controls to their handlers. It needs the controls, canvases and timers created
// beforehand, since connect takes the pointers as they stand. Handlers that change the design
// receive a DesignWrite and pass it down to store; those that only move the station, the ruler or
// the drawing take none.
void winBirdview::bindControls()
{
    for (const Factor& f : factors()) {
        // The row is captured by value because the vector from factors() is gone when the loop
        // ends, long before a click arrives. A reference kept in the connection would dangle.
        connect(f.arrows, &ArrowLimited::click, this,
                [this, f] { handlers.shown(QStringLiteral("click"), [&](const DesignWrite& write) { factorClick(write, f); }); });
        connect(f.field, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
                [this, f] { handlers.shown(QStringLiteral("TellWindowLostFocus"), [&](const DesignWrite& write) { factorLostFocus(write, f); }); });
    }
    connect(pbRefresh, &QPushButton::clicked, this, [this] {
        handlers.shown(QStringLiteral("pbRefresh Action"), [this] {
            // The keys are asked for at the moment of the click, not taken from the last event
            // handled. With Shift and Control both down the button quits the application instead
            // of redrawing; either key alone still redraws. The Quit event is posted, so this
            // handler returns before the application acts on it, and the event queue owns and
            // deletes the event.
            const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
            if ((held & Qt::ShiftModifier) && (held & Qt::ControlModifier))
                QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
            else
                RefreshButtonClick();
        });
    });

    // A field's commit that changes the design is one command.
    const auto onCommit = [this](auto* field, const char* control, auto handler) {
        // The field's class is taken from the pointer passed in, so the same lambda serves the
        // differing field types, each with its own TellWindowLostFocus signal. The control name is
        // kept as a bare pointer and read at each commit, so it has to be a string literal or
        // something else that outlives the window.
        connect(field, &std::remove_pointer_t<decltype(field)>::TellWindowLostFocus, this,
                [this, control, handler] {
                    handlers.control(QLatin1String(control), QStringLiteral("TellWindowLostFocus"),
                                     [this, handler](const DesignWrite& write) { (this->*handler)(write); });
                });
    };
    onCommit(tfLength, "tfLength", &winBirdview::tfLength_TellWindowLostFocus);
    onCommit(tfEnter, "tfEnter", &winBirdview::tfEnter_TellWindowLostFocus);
    onCommit(tfLeave, "tfLeave", &winBirdview::tfLeave_TellWindowLostFocus);
    onCommit(tfMaxSeamWth, "tfMaxSeamWth", &winBirdview::tfMaxSeamWth_TellWindowLostFocus);
    onCommit(tfMaxWL_Wth, "tfMaxWL_Wth", &winBirdview::tfMaxWL_Wth_TellWindowLostFocus);
    // The station and ruler fields are bound apart from onCommit because their handlers take no
    // DesignWrite: moving the station or the ruler is not a command on the design.
    connect(tfLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.control(QStringLiteral("tfLocation"), QStringLiteral("TellWindowLostFocus"),
                         [this] { tfLocation_TellWindowLostFocus(); });
    });
    connect(tfRuler, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.control(QStringLiteral("tfRuler"), QStringLiteral("TellWindowLostFocus"),
                         [this] { tfRuler_TellWindowLostFocus(); });
    });
    connect(tfLocMaxSeamWth, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        // The flag has to agree with the index and the key. True goes with the seam's station and
        // makes locMaxLostFocus draw the seam line; the waterline's binding below passes false.
        handlers.control(QStringLiteral("tfLocMaxSeamWth"), QStringLiteral("TellWindowLostFocus"), [this](const DesignWrite& write) {
            locMaxLostFocus(write, tfLocMaxSeamWth, iSeamLocMaxWth, "iLocMaxSeamWth", true);
        });
    });
    connect(tfLocMaxWL_Wth, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.control(QStringLiteral("tfLocMaxWL_Wth"), QStringLiteral("TellWindowLostFocus"), [this](const DesignWrite& write) {
            locMaxLostFocus(write, tfLocMaxWL_Wth, iWtrLnLocMaxWth, "iLocMaxWL_Wth", false);
        });
    });
    connect(tfMinSeamWth, &EditField_PosIntDotHalf::TellWindowLostFocus, this, [this] {
        handlers.control(QStringLiteral("tfMinSeamWth"), QStringLiteral("TellWindowLostFocus"),
                         [this](const DesignWrite& write) { minWidthLostFocus(write, true); });
    });
    connect(tfMinKeelWth, &EditField_PosIntDotHalf::TellWindowLostFocus, this, [this] {
        handlers.control(QStringLiteral("tfMinKeelWth"), QStringLiteral("TellWindowLostFocus"),
                         [this](const DesignWrite& write) { minWidthLostFocus(write, false); });
    });

    connect(laMaxSeamWth, &ArrowLimitedEven::click, this, [this] {
        handlers.control(QStringLiteral("laMaxSeamWth"), QStringLiteral("click"), [this](const DesignWrite& write) { laMaxSeamWth_click(write); });
    });
    connect(laMaxWL_Wth, &ArrowLimited::click, this, [this] {
        handlers.control(QStringLiteral("laMaxWL_Wth"), QStringLiteral("click"), [this](const DesignWrite& write) { laMaxWL_Wth_click(write); });
    });
    connect(laLocation, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laLocation click"), [this] { laLocation_click(); }); });
    connect(udaRuler, &ArrowLimited::click, this, [this] {
        handlers.control(QStringLiteral("udaRuler"), QStringLiteral("click"), [this] { udaRuler_click(); });
    });

    // The squares that share squareMouseUp. The station's and the ruler's squares are left out
    // because they have handlers of their own, which draw at the current position.
    for (squColor* s : {cnBirdSeam, cnBirdWater, cnMinSeam, cnMinKeel, cnLocMaxSeamWth, cnLocMaxWatWth, cnHalfAngBow,
                        cnHalfAngStern, cnCB, cnCF, cnFaintRocker, cnFaintSideSeam, cnFaintDeck}) {
        connect(s, &squColor::mouseUp, this,
                [this, s] { handlers.shown(QStringLiteral("MouseUp"), [this, s] { squareMouseUp(s); }); });
    }
    connect(cnLocation, &squColor::mouseUp, this,
            [this] { handlers.shown(QStringLiteral("cnLocation MouseUp"), [this] { cnLocation_MouseUp(); }); });
    connect(cnRuler, &squColor::mouseUp, this, [this] { drawCurrentRulerLine(); });
    connect(pbSideview, &QPushButton::clicked, this, [this] {
        handlers.shown(QStringLiteral("pbSideview Action"), [this] {
            DrawElement(cnFaintSideSeam);
            DrawElement(cnFaintRocker);
            DrawElement(cnFaintDeck);
        });
    });

    // Opening takes two steps: the host is given a call that opens the drawing surface, and the
    // surface's own TellWindowOpen then brings the window's part. The section canvas below is
    // wired the same way, with RedimensionBirdXS as the window's part.
    cnMainBirdIsoHost->setOpener([this] { cnMainBirdIso->Event_Open(); });
    connect(cnMainBirdIso, &cnIsotropic::TellWindowOpen, this, [this] {
        handlers.shown(QStringLiteral("cnMainBirdIso TellWindowOpen"), [this] { cnMainBirdIso_TellWindowOpen(); });
    });
    connect(cnMainBirdIsoHost, &CanvasHost::mouseDown, this, [this](QPoint pixel) {
        handlers.shown(QStringLiteral("cnMainBirdIso MouseDown"), [this, pixel] { cnMainBirdIso_MouseDown(pixel.x()); });
    });
    // Starting a QTimer that is already running restarts it, so while a drag keeps sending resizes
    // the redraw is put off until they pause. The overload without an argument keeps the interval
    // the timer was given.
    connect(cnMainBirdIsoHost, &CanvasHost::resized, tiRefresh, qOverload<>(&QTimer::start));
    cnBirdXSHost->setOpener([this] { cnBirdXS->Event_Open(); });
    connect(cnBirdXS, &cnIsotropic::TellWindowOpen, this,
            [this] { handlers.shown(QStringLiteral("cnBirdXS TellWindowOpen"), [this] { RedimensionBirdXS(); }); });
    connect(cnBirdXSHost, &CanvasHost::mouseDown, this,
            [this] { handlers.shown(QStringLiteral("cnBirdXS MouseDown"), [this] { ClearAndDrawXS(); }); });

    connect(tiRefresh, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiRefresh Action"), [this] { tiRefresh_Action(); }); });
    connect(tiTitleMessage, &QTimer::timeout, this, [this] { tiTitleMessage_Action(); });
    connect(tiCleanUp, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiCleanUp Action"), [this] { tiCleanUp_Action(); }); });
    // Lets the slider answer to changes again once the timer has run out. Code that turns
    // respondToChange off relies on this timer to turn it back on.
    connect(tiTurnOnLocation, &QTimer::timeout, this, [this] { slLocation->respondToChange = true; });
    connect(tiDrawXS, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiDrawXS Action"), [this] { tiDrawXS_Action(); }); });

    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.shown(QStringLiteral("slLocation TellWindowValueChanged"), [this] { slLocation_TellWindowValueChanged(); });
    });
    // A check box set by code acts as a click would.
    connect(cbShowLocation, &QCheckBox::toggled, this,
            [this] { handlers.shown(QStringLiteral("cbShowLocation Action"), [this] { cbShowLocation_Action(); }); });
    connect(cbRuler, &QCheckBox::toggled, this, [this] {
        handlers.control(QStringLiteral("cbRuler"), QStringLiteral("Action"), [this] { cbRuler_Action(); });
    });
}

// Sets the controls up for a new window: colours, then the design's values, then the ruler. The
// ruler's opening is kept out of showDesignValues, so showing the values again does not put its
// distance back to OpeningRulerDistance.
void winBirdview::openControls()
{
    // The palette's colours once: a colour picked while the window is open
    // stays when the design is shown again.
    handlers.shown(QStringLiteral("Open"), [this] {
        const Palette& pal = *design().PAL;
        squareOpen(cnBirdSeam, pal.colorBirdSeam);
        squareOpen(cnBirdWater, pal.colorBirdWater);
        squareOpen(cnMinSeam, pal.colorMinSeam);
        squareOpen(cnMinKeel, pal.colorMinKeel);
        squareOpen(cnLocMaxSeamWth, pal.colorLocMaxSeamWth);
        squareOpen(cnLocMaxWatWth, pal.colorLocMaxWatWth);
        squareOpen(cnHalfAngBow, pal.colorHalfAngBow);
        squareOpen(cnHalfAngStern, pal.colorHalfAngStern);
        squareOpen(cnCB, pal.colorCB);
        squareOpen(cnCF, pal.colorCF);
        squareOpen(cnFaintRocker, pal.colorFaintRocker);
        squareOpen(cnFaintSideSeam, pal.colorFaintSideSeam);
        squareOpen(cnFaintDeck, pal.colorFaintDeck);
        squareOpen(cnLocation, pal.colorLocation);
        squareOpen(cnRuler, pal.colorRuler);
    });
    showDesignValues();
    rulerOpen(OpeningRulerDistance);
}

// Loads the controls from the design. The steps run in separate handler calls, so a failure that
// is stopped in one group leaves the later groups to open. The update of dimXG has to stay first,
// ahead of the station controls that depend on the sections.
void winBirdview::showDesignValues()
{
    // The station panel reads the section at the station: the section group
    // must have one for every 10 mm of the length.
    handlers.shown(QStringLiteral("Open"), [] { design().UM->UpdateIfNecessary(QStringLiteral("dimXG")); });
    for (const Factor& f : factors())
        handlers.shown(QStringLiteral("Open"), [&] { factorOpen(f); });
    handlers.shown(QStringLiteral("Open"), [this] { tfLocMaxWL_Wth_Open(); });
    handlers.shown(QStringLiteral("ef_Length Open"), [this] { tfLength_Open(); });
    handlers.shown(QStringLiteral("tfLocMaxSeamWth Open"), [this] { tfLocMaxSeamWth_Open(); });
    handlers.shown(QStringLiteral("Open"), [this] {
        minWidthOpen(tfMinSeamWth, iMinSeamHalf);
        minWidthOpen(tfMinKeelWth, iMinKeelHalf);
    });
    handlers.shown(QStringLiteral("Open"), [this] {
        UpToDateManager& um = *design().UM;
        // Each figure is brought up to date just before it is read. Showing it first could put a
        // half angle or a centre from an earlier shape of the hull on the window. The centre of
        // flotation further down follows the same order.
        um.UpdateIfNecessary(QStringLiteral("HalfAngleEntry"));
        showHalfAngles();
        um.UpdateIfNecessary(QStringLiteral("CB"));
        showCentre(stCB_, design().CA->iCenterBuoy, QStringLiteral("CB"));
    });
    handlers.shown(QStringLiteral("Open"), [this] {
        tfMaxWL_Wth_Open();
        tfMaxSeamWth_Open();
    });
    handlers.control(QStringLiteral("laMaxSeamWth"), QStringLiteral("Open"), [this] { laMaxSeamWth_Open(); });
    handlers.shown(QStringLiteral("Open"), [this] {
        tfEnter_Open();
        tfLeave_Open();
        design().UM->UpdateIfNecessary(QStringLiteral("CF"));
        showCentre(stCF_, design().BV->iLongCenterFloat, QStringLiteral("CF"));
        laMaxWL_Wth_Open();
    });
    handlers.control(QStringLiteral("slLocation"), QStringLiteral("Open"), [this] { slLocation_Open(); });
    handlers.shown(QStringLiteral("Open"), [this] {
        tfLocation_Open();
        laLocation_Open();
    });
    handlers.control(QStringLiteral("cbShowLocation"), QStringLiteral("Open"), [this] {
        // The box is connected to toggled, so setChecked would run cbShowLocation_Action as if the
        // user had clicked. The blocker holds the signal back until the lambda ends, and loading
        // the values only shows the stored setting.
        const QSignalBlocker quiet(cbShowLocation);
        cbShowLocation->setChecked(design().fLocationLine);
    });
    seMenu->setVisible(false);
}

// The arrows and the field are given the same distance, so they start in agreement, each under its
// own control name.
void winBirdview::rulerOpen(int distance)
{
    handlers.control(QStringLiteral("udaRuler"), QStringLiteral("Open"), [this, distance] { udaRuler_Open(distance); });
    handlers.control(QStringLiteral("tfRuler"), QStringLiteral("Open"), [this, distance] { tfRuler_Open(distance); });
}

// Shape factors.

void winBirdview::factorOpen(const Factor& f)
{
    ShapeFactorControls::open(*f.field, *f.arrows, 500, stored(f.index));
}

// The arrows lead here: their value goes to the store and then to the field. The store comes
// before the drawing because drawSeam and drawWater take no argument and so have to find the new
// factor in the design. The read-outs are refreshed for waterline factors only, after the change
// is announced.
void winBirdview::factorClick(const DesignWrite& write, const Factor& f)
{
    const int v = f.arrows->value();
    store(write, f.index, v);
    f.field->value = v;
    ShapeFactorControls::promulgate(*f.field);
    if (f.waterline)
        drawWater();
    else
        drawSeam();
    announce(f.key);
    if (f.waterline)
        RefreshAfterChange();
    armDrawXS();
    CalcAndShowNewLocationValues();
}

// The mirror of factorClick with the field leading and the arrows following. Leaving the field
// with its value unchanged stores and announces nothing, but still arms the section redraw.
void winBirdview::factorLostFocus(const DesignWrite& write, const Factor& f)
{
    if (f.field->value != f.field->lastValue) {
        f.arrows->setValue(f.field->value);
        store(write, f.index, f.field->value);
        if (f.waterline)
            drawWater();
        else
            drawSeam();
        announce(f.key);
        if (f.waterline)
            RefreshAfterChange();
        ShapeFactorControls::promulgate(*f.field);
        CalcAndShowNewLocationValues();
    }
    armDrawXS();
}

// Length, entry and leave.

void winBirdview::tfLength_Open()
{
    // The field holds a shorter length at the least a design keeps, as every
    // window's length field does.
    openStationField(tfLength, Kayak::leastLength, 9999, stored(iLength));
}

void winBirdview::tfEnter_Open()
{
    const StationLimits::Range range = fieldRange(StationLimits::Station::Enter);
    openStationField(tfEnter, range.least.value, range.most.value, stored(iEnter));
}

void winBirdview::tfLeave_Open()
{
    const StationLimits::Range range = fieldRange(StationLimits::Station::Leave);
    openStationField(tfLeave, range.least.value, range.most.value, stored(iLeave));
}

// The limits are set before the value, and the value before OK_Promulgate, so the field is never
// asked to show a value against the range of an earlier design. The imperial twin comes last, from
// the finished value.
void winBirdview::openStationField(Ef_PosIntCmMm* field, int minAllow, int maxAllow, int value)
{
    field->maxAllow = maxAllow;
    field->minAllow = minAllow;
    field->Value = value;
    field->OK_Promulgate();
    Imperial(field);
}

// Commits a typed length. The value is first corrected, then compared with the last one, and only
// a real difference reaches the design. A length that is held back to the one already in force
// therefore changes nothing, yet OK_Promulgate at the end still runs, so the field does not keep
// the refused number.
void winBirdview::tfLength_TellWindowLostFocus(const DesignWrite& write)
{
    Kayak& k = design();
    // This check uses the leave station shown in its field and explains itself in the title for
    // eight seconds. The hold that follows works from the stored design and covers the stations
    // along the hull, so it has to come second and has the last word.
    if (tfLength->Value < tfLeave->Value) {
        TitleMessage(QStringLiteral("Length has to be more than the leave location"), 8);
        tfLength->Value = LengthChange::heldPastLeave(tfLength->Value, tfLeave->Value);
    }
    // Held past the stations along the hull, told.
    tfLength->Value = StationLimits::held(StationLimits::Station::Length, tfLength->Value, StationLimits::of(k));
    const int v = tfLength->Value;
    if (v != tfLength->lastValue) {
        // The current station would lie beyond the new stern, so it moves to about the middle,
        // rounded down to 10 mm: a length of 4570 gives 4570 / 20 = 228, times 10 = 2280. Both
        // lines are erased while iLocation still holds the old station; afterwards their place on
        // the canvas would be lost.
        if (v < k.iLocation) {
            eraseCurrentRulerLine();
            EraseCurrentLocationLine();
            k.iLocation = (v / 20) * 10;
        }
        // The LengthChange is built while the design still has its old length, and the same object
        // then carries the change through: store, deck stern, sections. LocationConsistent runs
        // after the store so that it judges the stations against the new length.
        LengthChange change(k);
        change.store(write, v);
        k.LocationConsistent(write);
        // The canvas takes its new dimensions before the seam and the waterline are drawn, since
        // lines drawn earlier would be at the scale of the old length.
        RedimensionMainBird();
        // Every section is solved at once below, each from the deck line: the
        // deck has to reach the new stern first.
        change.moveDeckStern(write);
        change.solveSections();
        drawSeam();
        drawWater();
        reloadAfterLength();
        RefreshAfterChange();
        armDrawXS();
    }
    tfLength->OK_Promulgate();
}

// The consistency rule may have moved stations the user did not touch, so the fields are read back
// instead of trusted. The length field gets only its value and twin here; its OK_Promulgate is
// left to the commit that called. LocationSync comes last, when slider, field and arrows all have
// their new ranges.
void winBirdview::reloadAfterLength()
{
    tfLength->Value = stored(iLength);
    Imperial(tfLength);
    tfEnter_Open();
    tfLeave_Open();
    tfLocMaxSeamWth_Open();
    tfLocMaxWL_Wth_Open();
    slLocation_Open();
    tfLocation_Open();
    laLocation_Open();
    LocationSync();
}

void winBirdview::tfEnter_TellWindowLostFocus(const DesignWrite& write)
{
    // Only a changed value is written. It is passed through StationLimits::held first, so the
    // station stored can differ from the one typed, and applyWaterlineEnd puts the stored one back
    // into the field.
    if (tfEnter->Value != tfEnter->lastValue) {
        // Held clear of the stations inside the waterline, told.
        applyWaterlineEnd(write, tfEnter, iEnter,
                          StationLimits::held(StationLimits::Station::Enter, tfEnter->Value, StationLimits::of(design())),
                          "iEnter");
        tfEnter->OK_Promulgate();
    }
}

void winBirdview::tfLeave_TellWindowLostFocus(const DesignWrite& write)
{
    if (tfLeave->Value != tfLeave->lastValue) {
        applyWaterlineEnd(write, tfLeave, iLeave,
                          StationLimits::held(StationLimits::Station::Leave, tfLeave->Value, StationLimits::of(design())),
                          "iLeave");
    }
    tfLeave->OK_Promulgate();
}

// Shared by the entry and the leave station. The order matters: the station is stored,
// LocationConsistent may then adjust it or others, and only after that are the field and the
// dependent ranges read. Reading them earlier would show a station or limits that the rule has
// just replaced.
void winBirdview::applyWaterlineEnd(const DesignWrite& write, Ef_PosIntCmMm* field, int index, int station, const char* key)
{
    Kayak& k = design();
    store(write, index, station);
    k.LocationConsistent(write);
    k.redundantUpdate();
    // The field shows what the consistency rule left; the other end's field
    // and the two location fields take their ranges from the new ends.
    field->Value = stored(index);
    // Only the inner limit of each end is renewed: the most the entry may be and the least the
    // leave may be. These are the sides on which the two ends and the stations between them bound
    // each other.
    tfEnter->maxAllow = fieldRange(StationLimits::Station::Enter).most.value;
    tfLeave->minAllow = fieldRange(StationLimits::Station::Leave).least.value;
    locationRangesFromStore();
    Imperial(field);
    drawWater();
    announce(key);
    RefreshAfterChange();
    armDrawXS();
}

// Stations of the maximum widths.

void winBirdview::locationRangesFromStore()
{
    const StationLimits::Range seam = fieldRange(StationLimits::Station::WidestSeam);
    tfLocMaxSeamWth->maxAllow = seam.most.value;
    tfLocMaxSeamWth->minAllow = seam.least.value;
    const StationLimits::Range waterline = fieldRange(StationLimits::Station::WidestWaterline);
    tfLocMaxWL_Wth->maxAllow = waterline.most.value;
    tfLocMaxWL_Wth->minAllow = waterline.least.value;
}

void winBirdview::tfLocMaxSeamWth_Open()
{
    locationRangesFromStore();
    tfLocMaxSeamWth->Value = stored(iSeamLocMaxWth);
    tfLocMaxSeamWth->OK_Promulgate();
    Imperial(tfLocMaxSeamWth);
}

void winBirdview::tfLocMaxWL_Wth_Open()
{
    locationRangesFromStore();
    tfLocMaxWL_Wth->Value = stored(iWtrLnLocMaxWth);
    tfLocMaxWL_Wth->OK_Promulgate();
    Imperial(tfLocMaxWL_Wth);
}

// Serves both width stations. Unlike entry and leave, the value is stored without
// LocationConsistent, and no other field's range is renewed. The redraw of the section is armed
// even when nothing changed.
void winBirdview::locMaxLostFocus(const DesignWrite& write, Ef_PosIntCmMm* field, int index, const char* key, bool seam)
{
    if (field->Value != field->lastValue) {
        store(write, index, field->Value);
        Imperial(field);
        if (seam)
            drawSeam();
        else
            drawWater();
        announce(key);
        RefreshAfterChange();
    }
    field->OK_Promulgate();
    armDrawXS();
}

// Maximum widths.

void winBirdview::tfMaxSeamWth_Open()
{
    tfMaxSeamWth->setMaxAllow(PlanViewRules::SeamMaxWidth);
    tfMaxSeamWth->setMinAllow(PlanViewRules::SeamMinWidth);
    tfMaxSeamWth->setValue(stored(iSeamMaxWth));
    tfMaxSeamWth->ok_Promulgate();
    Imperial(tfMaxSeamWth);
}

void winBirdview::laMaxSeamWth_Open()
{
    laMaxSeamWth->setMinAllow(PlanViewRules::SeamMinWidth);
    laMaxSeamWth->setMaxAllow(PlanViewRules::SeamMaxWidth);
    // The steps are all even, so clicking from an even width stays on even widths, in line with
    // the even-only field beside the arrows.
    laMaxSeamWth->setJump(2);
    laMaxSeamWth->setShiftJump(10);
    laMaxSeamWth->setShiftControlJump(20);
    laMaxSeamWth->setValue(stored(iSeamMaxWth));
}

void winBirdview::tfMaxWL_Wth_Open()
{
    tfMaxWL_Wth->maxAllow = PlanViewRules::WaterMaxWidth;
    tfMaxWL_Wth->minAllow = PlanViewRules::WaterMinWidth;
    tfMaxWL_Wth->value = stored(iWtrLnMaxWth);
    tfMaxWL_Wth->OK_Promulgate();
    Imperial(tfMaxWL_Wth);
}

void winBirdview::laMaxWL_Wth_Open()
{
    laMaxWL_Wth->setMinAllow(PlanViewRules::WaterMinWidth);
    laMaxWL_Wth->setMaxAllow(PlanViewRules::WaterMaxWidth);
    // Even steps keep the width even, so a seam raised over it stays even too.
    laMaxWL_Wth->jump = 2;
    laMaxWL_Wth->shiftJump = 10;
    laMaxWL_Wth->shiftControlJump = 20;
    laMaxWL_Wth->setValue(stored(iWtrLnMaxWth));
}

// Moves the width that the user did not edit. It writes the store and the controls directly and
// does not go through applySeamWidth or applyWaterlineWidth, so the rule cannot bounce back and
// forth between the two widths. The notice runs later, once the write is kept, which is why the
// lambda holds its own copy of seam.
void winBirdview::widthMovedByRule(const DesignWrite& write, int index, int width)
{
    const bool seam = index == iSeamMaxWth;
    // Told of a width the design keeps: a refused change leaves the title
    // as it was, with no sound.
    DesignDoor::afterKept([this, seam] {
        DialogService::instance().beep();
        TitleMessage(seam ? QStringLiteral("The seam line width adjusted so as to be greater than the waterline width")
                          : QStringLiteral("The waterline width adjusted so as to be less than the seam width"),
                     5);
    });
    store(write, index, width);
    if (seam) {
        tfMaxSeamWth->setValue(width);
        tfMaxSeamWth->ok_Promulgate();
        laMaxSeamWth->setValue(width);
        Imperial(tfMaxSeamWth);
        drawSeam();
        announce("iMaxSeamWth");
    } else {
        waterlineWidthFromStore();
        drawWater();
        announce("iMaxWL_Wth");
    }
}

void winBirdview::applySeamWidth(const DesignWrite& write, int width)
{
    store(write, iSeamMaxWth, width);
    // Equal widths count as a clash too. With a stored waterline of 560, a seam of 540 brings the
    // waterline down to 540 less WidthGap, while a seam of 580 leaves it alone. The edited width
    // itself is never changed by the rule.
    if (width <= stored(iWtrLnMaxWth))
        widthMovedByRule(write, iWtrLnMaxWth, width - PlanViewRules::WidthGap);
    Imperial(tfMaxSeamWth);
    drawSeam();
    announce("iMaxSeamWth");
    RefreshAfterChange();
}

// The arrows are set here because applySeamWidth does not touch them: in the other caller,
// laMaxSeamWth_click, they are where the value came from.
void winBirdview::tfMaxSeamWth_TellWindowLostFocus(const DesignWrite& write)
{
    if (tfMaxSeamWth->getValue() != tfMaxSeamWth->getLastValue()) {
        applySeamWidth(write, tfMaxSeamWth->getValue());
        laMaxSeamWth->setValue(tfMaxSeamWth->getValue());
    }
    tfMaxSeamWth->ok_Promulgate();
    armDrawXS();
}

void winBirdview::laMaxSeamWth_click(const DesignWrite& write)
{
    tfMaxSeamWth->setValue(laMaxSeamWth->getValue());
    if (tfMaxSeamWth->getValue() != tfMaxSeamWth->getLastValue())
        applySeamWidth(write, tfMaxSeamWth->getValue());
    tfMaxSeamWth->ok_Promulgate();
    armDrawXS();
}

// The mirror of applySeamWidth, with the seam giving way. The seam is raised before the waterline
// is stored, so the store does not hold a waterline as wide as the seam in between. This method
// sets the arrows itself, so neither caller has to.
void winBirdview::applyWaterlineWidth(const DesignWrite& write, int width)
{
    if (stored(iSeamMaxWth) <= width)
        widthMovedByRule(write, iSeamMaxWth, width + PlanViewRules::WidthGap);
    store(write, iWtrLnMaxWth, width);
    Imperial(tfMaxWL_Wth);
    drawWater();
    announce("iMaxWL_Wth");
    RefreshAfterChange();
    laMaxWL_Wth->setValue(width);
}

void winBirdview::tfMaxWL_Wth_TellWindowLostFocus(const DesignWrite& write)
{
    // Rounded before the comparison: 561 typed over a last value of 562 becomes 562 and counts as
    // no change. An even waterline also keeps the seam even when the rule raises it.
    tfMaxWL_Wth->value = MathMethods::riOddChangedToHigherEven(tfMaxWL_Wth->value);
    if (tfMaxWL_Wth->value != tfMaxWL_Wth->lastValue)
        applyWaterlineWidth(write, tfMaxWL_Wth->value);
    tfMaxWL_Wth->OK_Promulgate();
    armDrawXS();
}

void winBirdview::laMaxWL_Wth_click(const DesignWrite& write)
{
    tfMaxWL_Wth->value = laMaxWL_Wth->value();
    applyWaterlineWidth(write, tfMaxWL_Wth->value);
    tfMaxWL_Wth->OK_Promulgate();
    armDrawXS();
}

// Called after the rule has stored a new waterline width; field, arrows and imperial twin all take
// the one stored number, so they cannot disagree.
void winBirdview::waterlineWidthFromStore()
{
    const int width = stored(iWtrLnMaxWth);
    tfMaxWL_Wth->value = width;
    tfMaxWL_Wth->OK_Promulgate();
    laMaxWL_Wth->setValue(width);
    Imperial(tfMaxWL_Wth);
}

// Minimum widths.

void winBirdview::minWidthOpen(EditField_PosIntDotHalf* field, int index)
{
    // Both least widths share the range 0 to 20, so zero is a permitted value.
    field->maxAllow = 20;
    field->minAllow = 0;
    field->value = stored(index);
    field->OK_Promulgate();
}

void winBirdview::minWidthLostFocus(const DesignWrite& write, bool seamEdited)
{
    // The keel's least half width never exceeds the seam's: the other field
    // follows the edited one.
    EditField_PosIntDotHalf* edited = seamEdited ? tfMinSeamWth : tfMinKeelWth;
    EditField_PosIntDotHalf* other = seamEdited ? tfMinKeelWth : tfMinSeamWth;
    // The field just edited wins. With seam 5 and keel 8, an edit of the seam brings the keel down
    // to 5, while an edit of the keel raises the seam to 8. Equal values are left alone. The
    // follower is stored first, so both are in the store when the edited key is announced.
    if (tfMinSeamWth->value < tfMinKeelWth->value) {
        other->value = edited->value;
        other->OK_Promulgate();
        store(write, seamEdited ? iMinKeelHalf : iMinSeamHalf, other->value);
    }
    store(write, seamEdited ? iMinSeamHalf : iMinKeelHalf, edited->value);
    announce(seamEdited ? "iMinSeamHalf" : "iMinKeelHalf");
    armDrawXS();
}
