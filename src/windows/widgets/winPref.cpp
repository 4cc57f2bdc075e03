/*
 * Builds the preferences window, fills it from the application's shared state and writes choices
 * back as they are made. Construction keeps a fixed order: the controls are created and connected,
 * the open handlers fill them from Pref, Birdview and the design's integer store, and Event_Open
 * then settles the half-angle part and announces the window. Radio buttons write straight into
 * Pref, while the distance fields write into Birdview when they lose focus and mark the matching
 * angle as out of date. Closing commits a field still being edited, saves the preferences and
 * leads on to another window through showWindowOfCode.
 */
#include "windows/widgets/winPref.h"

#include "controls/widgets/FieldCommit.h"
#include "core/widgets/WindowLayout.h"

#include "app/App.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/PixelFont.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/UpToDateManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

QPointer<winPref> winPref::single;
// Stays empty until it is assigned from outside; Event_Close tests it first, because calling an
// empty std::function throws.
std::function<void(int code)> winPref::showWindowOfCode;

namespace {

constexpr int WindowWidth = 1020;
constexpr int WindowHeight = 722;

// The object is looked up on each call and not kept, so a handler works on the one the application
// holds at that moment. Vorn and BV must exist before the window is built.
Birdview& planCurves()
{
    return *App::instance().Vorn->BV;
}

// A change made through this reference is seen by the rest of the program at once, but this window
// writes the file only when it closes.
Pref& preferences()
{
    return *App::instance().Prefer;
}

// Reads one integer of the current design by its WriteReadCore index. The upper limits of the
// distance fields are differences of two such values.
int storeValue(int index)
{
    return App::instance().Vorn->kayakCore->coreNow_Int.get2(index);
}

}  // namespace

// The constructor already loads and announces the window, and the pointer is assigned only after
// it returns, so nothing run during construction may call instance(). Showing the window is left
// to the caller.
winPref* winPref::instance()
{
    if (!single)
        single = new winPref;
    return single;
}

// Preferences is not among the listed codes, so a last window equal to Preferences gives CurveArea
// and closing does not bring this window straight back. A new window that should be returned to
// needs its code added to this list.
int winPref::riWindowToShowAfter(int lastWindow)
{
    switch (lastWindow) {
    case WindowManager::CurveArea:
    case WindowManager::Birdview:
    case WindowManager::Sideview:
    case WindowManager::CrossX:
    case WindowManager::Constraint:
    case WindowManager::DragSpreadsheet:
    case WindowManager::Particular:
    case WindowManager::Slice:
    case WindowManager::WettedSurface:
    case WindowManager::Output:
    case WindowManager::ThreeD:
    case WindowManager::Stable:
    case WindowManager::StableCompare:
    case WindowManager::Kaper:
    case WindowManager::CB_Vel:
    case WindowManager::Friction:
    case WindowManager::TweakRocker:
    case WindowManager::TweakSmWth:
    case WindowManager::Begin:
        return lastWindow;
    default:
        return WindowManager::CurveArea;
    }
}

winPref::winPref()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    // The signals are connected before the open handlers run, so checking a button while opening
    // also runs its action. That only writes back the value just read: with Imperial at 1,
    // rbFeetInch_Open checks its button and rbFeetInch_Action stores 1 again.
    CreateControls();

    // The controls' open events, in the order of creation, then the window's.
    handlers.shown("rbNone Open", [this] { rbNone_Open(); });
    handlers.shown("rbFeetInch Open", [this] { rbFeetInch_Open(); });
    handlers.shown("rbDecimalFeet Open", [this] { rbDecimalFeet_Open(); });
    rbBowLt_Open();
    rbBowRt_Open();
    rbDisp_Open();
    rbMaxArea_Open();
    handlers.reported("efHalfAngBow Open", [this] { efHalfAngBow_Open(); });
    handlers.reported("efHalfAngStern Open", [this] { efHalfAngStern_Open(); });
    // Runs after the two field handlers because it may replace the distances they have just
    // loaded, once the automatic choice has been made.
    Event_Open();
    // The window opens with the keyboard on itself: no key changes a
    // preference the user has not chosen.
    setFocus(Qt::OtherFocusReason);
}

void winPref::Layout()
{
    setWindowTitle(QStringLiteral("Halvoren Preferences"));
    setFixedSize(WindowWidth, WindowHeight);
}

void winPref::CreateControls()
{
    _CreateControls0();
}

void winPref::_CreateControls0()
{
    // Positions are given in window coordinates even for controls inside a group box. The bow
    // field at 362, 63 belongs to a group at 297, 37, so it lies 65 pixels right and 26 down
    // within that group.
    gbImperial_ = WindowLayout::groupBox(this, QStringLiteral("Imperial Measurements"), 13, 20, 19, 200, 122);
    rbNone_ = WindowLayout::radio(gbImperial_, QStringLiteral("None"), 12, 43, 43, 74, 20);
    rbNone_->setToolTip(QStringLiteral(
        "This program uses metric measurements. If you are most comfortable with Imperial measurements, you can "
        "activate the shadow display of these measurements in the program."));
    rbFeetInch_ = WindowLayout::radio(gbImperial_, QStringLiteral("Feet and Inches"), 12, 43, 75, 115, 21);
    rbDecimalFeet_ = WindowLayout::radio(gbImperial_, QStringLiteral("Decimal Feet"), 12, 43, 107, 99, 20);

    gbBowSternLtRt_ = WindowLayout::groupBox(this, QStringLiteral("Bow-Stern Position"), 13, 20, 177, 200, 100);
    gbBowSternLtRt_->setToolTip(
        QStringLiteral("The graphics can show the bow of the boat on the left or on the right."));
    // The bow side is shown here but chosen nowhere in this window.
    rbBowLt_ = WindowLayout::radio(gbBowSternLtRt_, QStringLiteral("Bow on Left of Screen"), 12, 43, 209, 150, 20);
    rbBowLt_->setEnabled(false);
    rbBowRt_ = WindowLayout::radio(gbBowSternLtRt_, QStringLiteral("Bow on Right of Screen"), 12, 43, 241, 159, 20);
    rbBowRt_->setEnabled(false);

    gbDispOrMaxArea_ = WindowLayout::groupBox(this, QStringLiteral("Displacement/Max Area"), 13, 20, 309, 200, 124);
    rbDisp_ = WindowLayout::radio(gbDispOrMaxArea_, QStringLiteral("Displacement"), 12, 43, 347, 120, 20);
    rbMaxArea_ = WindowLayout::radio(gbDispOrMaxArea_, QStringLiteral("Max. Underwater Area"), 12, 43, 384, 160, 20);

    gbHalfAngle_ = WindowLayout::groupBox(this, QStringLiteral("Half Angle: Distance Bow / Stern"), 13, 297, 37, 250, 100);
    stDistBowHalfPoint_ = WindowLayout::label(gbHalfAngle_, gbHalfAngle_, QStringLiteral("Bow"), 12, 323, 65, 30, 20);
    stDistBowHalfPoint_->setToolTip(QStringLiteral(
        "It is an arbitrary decision how far back from the entry you measure the waterline width to determine the "
        "half angle of entry"));
    stDistSternHalfPoint_ = WindowLayout::label(gbHalfAngle_, gbHalfAngle_, QStringLiteral("Stern"), 12, 323, 104, 30, 20);
    stDistSternHalfPoint_->setToolTip(QStringLiteral(
        "It is an arbitrary decision how far forward from the leave point (where boat exits the water) you measure "
        "the waterline width to determine the half angle of exit."));
    for (QLabel* l : {stDistBowHalfPoint_, stDistSternHalfPoint_}) {
        WindowLayout::setTextColor(l, QColor(0, 0, 0));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    efHalfAngBow_ = new Ef_PosIntCmMm(gbHalfAngle_);
    efHalfAngBow_->setFont(PixelFont::system(12));
    WindowLayout::place(efHalfAngBow_, gbHalfAngle_, 362, 63, 40, 22);
    efHalfAngStern_ = new Ef_PosIntCmMm(gbHalfAngle_);
    efHalfAngStern_->setFont(PixelFont::system(12));
    WindowLayout::place(efHalfAngStern_, gbHalfAngle_, 362, 102, 40, 22);

    cbAutoCalcBowSternAng_ =
        WindowLayout::checkBox(gbHalfAngle_, gbHalfAngle_, QStringLiteral("Autocalculate"), 13, 419, 82, 112, 20);
    cbAutoCalcBowSternAng_->setToolTip(QStringLiteral(
        "Determines the half-angles using the distance from the bow or stern that will result in the maximal "
        "value."));
    setTabOrder(efHalfAngBow_, efHalfAngStern_);
    setTabOrder(efHalfAngStern_, cbAutoCalcBowSternAng_);

    seMenu_ = new QFrame(this);
    seMenu_->setFrameShape(QFrame::HLine);
    seMenu_->setFrameShadow(QFrame::Plain);
    seMenu_->setLineWidth(1);
    // The line starts one pixel outside the left edge and ends at 1165, beyond the window's width
    // of 1020, so it spans the window and the rest is clipped.
    WindowLayout::place(seMenu_, nullptr, -1, 0, 1166, 1);

    pbOK_ = WindowLayout::button(this, nullptr, QStringLiteral("OK"), 13, 920, 682, 80, 20);

    // Placed directly below the half-angle group, whose lower edge is at 37 + 100 = 137.
    stAngDist_ = WindowLayout::label(this, nullptr, QStringLiteral("Custom values not saved from session to session"), 10, 297,
                       136, 250, 20);
    WindowLayout::setTextColor(stAngDist_, QColor(0xFF, 0x00, 0x00));
    stAngDist_->setAlignment(Qt::AlignCenter);

    // A radio button's action stores its number when it is turned on.
    const auto bindRadio = [this](QRadioButton* button, void (winPref::*handler)(), const char* what) {
        // A change of choice emits toggled twice: going from None to Feet and Inches, rbNone
        // reports off, which is ignored, and rbFeetInch reports on, which stores 1. The connection
        // outlives this helper, so the handler and the text pointer are captured by value, and the
        // text must be a literal or last as long.
        connect(button, &QRadioButton::toggled, this, [this, handler, what](bool on) {
            if (on)
                handlers.shown(what, [this, handler] { (this->*handler)(); });
        });
    };
    bindRadio(rbNone_, &winPref::rbNone_Action, "rbNone Action");
    bindRadio(rbFeetInch_, &winPref::rbFeetInch_Action, "rbFeetInch Action");
    bindRadio(rbDecimalFeet_, &winPref::rbDecimalFeet_Action, "rbDecimalFeet Action");
    bindRadio(rbBowLt_, &winPref::rbBowLt_Action, "rbBowLt Action");
    bindRadio(rbBowRt_, &winPref::rbBowRt_Action, "rbBowRt Action");
    bindRadio(rbDisp_, &winPref::rbDisp_Action, "rbDisp Action");
    bindRadio(rbMaxArea_, &winPref::rbMaxArea_Action, "rbMaxArea Action");

    connect(efHalfAngBow_, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.reported("efHalfAngBow TellWindowLostFocus", [this] { efHalfAngBow_TellWindowLostFocus(); });
    });
    connect(efHalfAngStern_, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.reported("efHalfAngStern TellWindowLostFocus", [this] { efHalfAngStern_TellWindowLostFocus(); });
    });
    // Only the user's click is the switch's action; the window's opening sets
    // the box without running it.
    connect(cbAutoCalcBowSternAng_, &QCheckBox::clicked, this, [this] {
        handlers.reported("cbAutoCalcBowSternAng Action", [this] { cbAutoCalcBowSternAng_Action(); });
    });
    connect(pbOK_, &QPushButton::clicked, this, [this] { handlers.shown("pbOK Action", [this] { pbOK_Action(); }); });
}

// The button checks itself only when its own number is stored, so a value that matches none of the
// three leaves the whole group without a choice.
void winPref::rbNone_Open()
{
    if (preferences().Imperial == 0)
        rbNone_->setChecked(true);
}

// The number stored here must agree with the one tested in rbNone_Open and in the switch of
// Event_Open; the same holds for 1 and 2 in the other two actions.
void winPref::rbNone_Action()
{
    if (rbNone_->isChecked())
        preferences().Imperial = 0;
}

void winPref::rbFeetInch_Open()
{
    if (preferences().Imperial == 1)
        rbFeetInch_->setChecked(true);
}

void winPref::rbFeetInch_Action()
{
    if (rbFeetInch_->isChecked())
        preferences().Imperial = 1;
}

void winPref::rbDecimalFeet_Action()
{
    if (rbDecimalFeet_->isChecked())
        preferences().Imperial = 2;
}

void winPref::rbDecimalFeet_Open()
{
    if (preferences().Imperial == 2)
        rbDecimalFeet_->setChecked(true);
}

// The button is disabled for the user, but setChecked still works on it and emits toggled, so
// rbBowLt_Action runs and stores the same 0 again.
void winPref::rbBowLt_Open()
{
    if (preferences().BowSternLeftRight == 0)
        rbBowLt_->setChecked(true);
}

void winPref::rbBowLt_Action()
{
    if (rbBowLt_->isChecked())
        preferences().BowSternLeftRight = 0;
}

void winPref::rbBowRt_Open()
{
    if (preferences().BowSternLeftRight == 1)
        rbBowRt_->setChecked(true);
}

void winPref::rbBowRt_Action()
{
    if (rbBowRt_->isChecked())
        preferences().BowSternLeftRight = 1;
}

// Disp_MaxArea is 0 for displacement and 1 for the largest underwater area; the open handlers test
// the same numbers.
void winPref::rbDisp_Action()
{
    if (rbDisp_->isChecked())
        preferences().Disp_MaxArea = 0;
}

void winPref::rbDisp_Open()
{
    if (preferences().Disp_MaxArea == 0)
        rbDisp_->setChecked(true);
}

void winPref::rbMaxArea_Open()
{
    if (preferences().Disp_MaxArea == 1)
        rbMaxArea_->setChecked(true);
}

void winPref::rbMaxArea_Action()
{
    if (rbMaxArea_->isChecked())
        preferences().Disp_MaxArea = 1;
}

void winPref::efHalfAngBow_Open()
{
    // The limits come from the design as it stands when the window opens.
    efHalfAngBow_->minAllow = 10;
    // The bow distance runs from the entry towards the widest place of the waterline and may not
    // pass it: with the entry at 20 and the widest place at 260 the limit is 240.
    efHalfAngBow_->maxAllow = storeValue(WriteReadCore::iWtrLnLocMaxWth) - storeValue(WriteReadCore::iEnter);
    efHalfAngBow_->Value = planCurves().iBowDistHalfAng;
    efHalfAngBow_->OK_Promulgate();
}

void winPref::efHalfAngStern_Open()
{
    efHalfAngStern_->minAllow = 10;
    // The stern distance runs forward from the leave point, so the widest place is subtracted
    // here: 500 - 260 allows up to 240.
    efHalfAngStern_->maxAllow = storeValue(WriteReadCore::iLeave) - storeValue(WriteReadCore::iWtrLnLocMaxWth);
    efHalfAngStern_->Value = planCurves().iSternDistHalfAng;
    efHalfAngStern_->OK_Promulgate();
}

void winPref::efHalfAngBow_TellWindowLostFocus()
{
    // Value is read only after this call, so what is compared and stored is what the field holds
    // once it has been promulgated.
    efHalfAngBow_->OK_Promulgate();
    Birdview& bv = planCurves();
    // Must be worked out before the assignment below, which makes both sides equal. Going from 30
    // to 45 marks the entry angle out of date; leaving the field again at 45 keeps the flag as it
    // is.
    const bool changed = bv.iBowDistHalfAng != efHalfAngBow_->Value;
    bv.iBowDistHalfAng = efHalfAngBow_->Value;
    // The angle measured at the old distance is no longer the design's.
    if (changed)
        App::instance().Vorn->UM->halfAngEntryUp2D = false;
}

// Works as the bow handler does, but clears only the exit angle's flag, so a new stern distance
// does not force the entry angle to be measured again.
void winPref::efHalfAngStern_TellWindowLostFocus()
{
    efHalfAngStern_->OK_Promulgate();
    Birdview& bv = planCurves();
    const bool changed = bv.iSternDistHalfAng != efHalfAngStern_->Value;
    bv.iSternDistHalfAng = efHalfAngStern_->Value;
    if (changed)
        App::instance().Vorn->UM->halfAngExitUp2D = false;
}

// The red note is not included, so both callers switch it themselves.
void winPref::setDistanceControlsVisible(bool visible)
{
    stDistBowHalfPoint_->setVisible(visible);
    stDistSternHalfPoint_->setVisible(visible);
    efHalfAngBow_->setVisible(visible);
    efHalfAngStern_->setVisible(visible);
}

void winPref::cbAutoCalcBowSternAng_Action()
{
    Birdview& bv = planCurves();
    if (cbAutoCalcBowSternAng_->isChecked()) {
        bv.fAutoBowSternAngle = true;
        setDistanceControlsVisible(false);
        // The flag has to be on before this call, since only then are new distances chosen. They
        // are copied into the hidden fields so that these are right when shown again.
        bv.HalfAngleAutoCalc();
        efHalfAngBow_->Value = bv.iBowDistHalfAng;
        efHalfAngBow_->OK_Promulgate();
        efHalfAngStern_->Value = bv.iSternDistHalfAng;
        efHalfAngStern_->OK_Promulgate();
        stAngDist_->setVisible(false);
    } else {
        // The distances last computed become the user's.
        bv.fAutoBowSternAngle = false;
        // The fields already hold Birdview's distances from the time the switch was on, so only
        // their visibility changes.
        setDistanceControlsVisible(true);
        stAngDist_->setVisible(true);
    }
}

// Goes through closeEvent, so the button saves and moves on exactly as the close box does.
void winPref::pbOK_Action()
{
    close();
}

void winPref::Event_Open()
{
    App& app = App::instance();
    Birdview& bv = *app.Vorn->BV;
    const bool automatic = bv.fAutoBowSternAngle;

    cbAutoCalcBowSternAng_->setChecked(automatic);
    setDistanceControlsVisible(!automatic);
    // The note concerns the user's own distances only, as the switch shows it.
    stAngDist_->setVisible(!automatic);
    // With the switch on this also chooses the distances; either way it
    // brings the angles in line with them.
    bv.HalfAngleAutoCalc();
    // The field handlers ran before the distances were chosen, so the fields are filled a second
    // time here.
    if (automatic) {
        efHalfAngBow_->Value = bv.iBowDistHalfAng;
        efHalfAngBow_->OK_Promulgate();
        efHalfAngStern_->Value = bv.iSternDistHalfAng;
        efHalfAngStern_->OK_Promulgate();
    }

    app.WM->NewWindowIs(WindowManager::Preferences);

    // Always the same place and size; the remembered sizes are not used.
    setGeometry(1, 44, WindowWidth, WindowHeight);

    // Normally the right button is already checked by its open handler; checking it again emits no
    // toggled and stores nothing.
    switch (app.Prefer->Imperial) {
    case 0:
        rbNone_->setChecked(true);
        break;
    case 1:
        rbFeetInch_->setChecked(true);
        break;
    case 2:
        rbDecimalFeet_->setChecked(true);
        break;
    default:
        break;
    }
}

void winPref::Event_Close()
{
    // A distance field being edited stores its value first.
    FieldCommit::commitTyped();

    App& app = App::instance();
    app.Prefer->SavePref();

    // Another active window is closed before the next one is brought up; in the reverse order the
    // window just shown could be the active one and be closed.
    if (QWidget* front = QApplication::activeWindow(); front && front != this)
        front->close();

    if (showWindowOfCode)
        showWindowOfCode(riWindowToShowAfter(app.WM->lastWindow));
}

// Event_Close may close one window and open another, so the closed flag is set before it runs: a
// close request that comes back here is accepted but does not save or move on a second time.
void winPref::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closed)
        return;
    closed = true;
    // The next request builds a new window, even before this one is deleted.
    if (single == this)
        single = nullptr;
    handlers.shown("Close", [this] { Event_Close(); });
}
