// The 3-D window's view: the redraw, the station loading, the rotation
// steppers, reset labels, canvas drag and rotation control, and the range.
#include "visual/widgets/win3D.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/StationRangeEnds.h"
#include "controls/widgets/ThreeAxis.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/general/SequenceSearch.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/XsecGroup.h"
#include "visual/AxisHandle.h"
#include "visual/HeldMessages.h"
#include "visual/PolarKayak.h"
#include "visual/StationOutline.h"
#include "visual/ViewDrag.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The steppers hold the settled view and range, and the labels, number fields and axis handles are
// kept in step with them. Handlers set the steppers first, then bring model range, view state and
// colours up to date as needed, and finish by arming tiDraw; CalcAndDraw later reads steppers and
// boxes and hands them to the model. A canvas drag differs: it previews the angles in labels and
// handles and settles them only on release. The tiWaitUntilWindow action loads the stations and
// then arms a draw.
int stored(WriteReadCore::Index index)
{
    return App::instance().Vorn->kayakCore->coreNow_Int.get2(index);
}

QString angleText(int value)
{
    return QString::number(value);
}

}  // namespace

// Starting a running QTimer begins its wait again, so a burst of changes ends in one draw. A
// period of 0 keeps the interval already set: normally the 500 ms left by the last draw, but still
// 2000 ms if a longer wait is pending.
void win3D::armDraw(int periodMs)
{
    if (periodMs > 0)
        tiDraw->setInterval(periodMs);
    tiDraw->start();
}

// Shows a passing message in the title bar until tiTemporaryNote puts the usual title back. A
// newer note replaces the older one and starts the wait again.
void win3D::note(const QString& text)
{
    setWindowTitle(text);
    tiTemporaryNote->start();
}

void win3D::tiDraw_Action()
{
    // A firing while the canvas draws comes back later.
    if (drawing) {
        tiDraw->start();
        return;
    }
    CalcAndDraw();
    // Drops a longer or shorter wait asked for by one handler, so that the next armDraw() without
    // a period waits 500 ms.
    tiDraw->setInterval(500);
}

void win3D::CalcAndDraw()
{
    if (!polarVorn)
        return;
    drawing = true;
    // Over however the drawing ends, a want of memory passed on among them.
    const struct Drawn {
        bool& drawing;
        ~Drawn() { drawing = false; }
    } drawn{drawing};
    try {
        HeldMessages held;
        const bool constant = cbSizeConstant->isChecked();
        // The model keeps no link to the controls: angles and switches are copied over at each
        // draw, which is why handlers need only arm one.
        polarVorn->SetLongitude(laLongitude_X->value());
        polarVorn->SetLatitude(laLatitude_Y->value());
        polarVorn->SetTilt(laTilt->value());
        polarVorn->SetPolarDrawWhat(edge.cbHull->isChecked(), edge.cbSide->isChecked(), edge.cbDeck->isChecked(),
                                    fill.cbHull->isChecked(), fill.cbSide->isChecked(), fill.cbDeck->isChecked(),
                                    cbSeamLevel->isChecked(), cbWater->isChecked(), cbSeamJunction->isChecked());
        polarVorn->DrawPolarKayak(*cn3D, constant ? 0 : 1);
    } catch (const std::exception&) {
        FailureReporter::reportModule(QStringLiteral("win3D"), QStringLiteral("CalcAndDraw"));
    }
}

// Fills the model from the design's cross sections, then restores the title and arms a draw. These
// last steps also run when the loading fails.
void win3D::tiWaitUntilWindow_Action()
{
    try {
        // Being inside the try block, held is destroyed before the catch block shows its report.
        HeldMessages held;
        StationOutline::fillModel(*polarVorn, *App::instance().Vorn->XG, lengthCM);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::blockText(QStringLiteral("win3D"), QString(),
                                                         QStringLiteral("tiWaitUntilWindow"), QStringLiteral("Action")));
    }
    setWindowTitle(titleText());
    armDraw();
}

// Hands the chosen range to the model, which counts from the other end. The two ends swap places
// so that the smaller number still comes first: with lengthCM 500, start 10, interval 20 and a
// last slice of 90, the model gets 410, 490 and 20.
void win3D::AssignStartEndInterval_InPolar()
{
    const int s = laStart->value();
    const int i = laInterval->value();
    // The last slice, not the stop arrow itself, is used as the end.
    const int last = GeneralMethods::iLastSliceToDraw(s, laStop->value(), i);
    polarVorn->SetStartEndInterval(lengthCM - last, lengthCM - s, i);
}

void win3D::bindViewControls()
{
    connect(tiDraw, &QTimer::timeout, this, [this] { tiDraw_Action(); });
    connect(tiWaitUntilWindow, &QTimer::timeout, this, [this] { tiWaitUntilWindow_Action(); });
    connect(tiTemporaryNote, &QTimer::timeout, this, [this] { setWindowTitle(titleText()); });
    for (ArrowLimited* a : {laTilt, laLongitude_X, laLatitude_Y}) {
        // One handler serves the three steppers and tells them apart by the pointer the signal
        // carries.
        connect(a, &ArrowLimited::click, this, [this](ArrowLimited* s) { angleClicked(s); });
    }
    // This has to run before the step is taken, so that the limits are drawn in from the value as
    // it stood before the press.
    connect(laLatitude_Y, &ArrowLimited::preClick, this, [this] { holdUpDown(laLatitude_Y->value()); });
    for (QLabel* l : {stTilt, stLongitude, stLatitude})
        l->installEventFilter(this);
    connect(cbSizeConstant, &QCheckBox::clicked, this, [this] { armDraw(); });
    connect(cn3DHost, &CanvasHost::mouseDown, this, [this](QPoint p) { canvasDown(p); });
    connect(cn3DHost, &CanvasHost::mouseDrag, this, [this](QPoint p) { canvasDrag(p); });
    connect(cn3DHost, &CanvasHost::mouseUp, this, [this](QPoint p) { canvasUp(p); });
    // The control's picture exists from the first show on, before any drag
    // or step has moved a button.
    cnAxis->onOpen = [this] {
        cnAxis->PrepareBuffer();
        cnAxis->PrepareDragItems();
        cnAxis->RedrawEntireBuffer();
        cnAxis->BlitEntireBuffer();
    };
    // Returns whether a handle was hit. The position is kept in both cases, as the drag handler
    // compares against it.
    cnAxis->onMouseDown = [this](int x, int y) {
        const bool hit = cnAxis->ClickedDragBubble(x, y);
        cnAxis->SetLastMouse(x, y);
        return hit;
    };
    cnAxis->onMouseDrag = [this](int x, int y) {
        // A move event at the same pixel changes nothing, so the work of redrawing the control is
        // spared.
        if (x == cnAxis->GetLastMouseX() && y == cnAxis->GetLastMouseY())
            return;
        // The codes are 1 for right/left, 2 for up/down and 3 for tilt; the same numbers select
        // origin, angle, handle, stepper and label below.
        const int code = cnAxis->GetCurrentDrag();
        if (code < 1 || code > 3) {
            FailureReporter::show(QStringLiteral("Error: cnAxis@MouseDrag"));
            return;
        }
        const int r = cnAxis->GetRadius();
        const int cx = cnAxis->GetOriginX(code);
        const int cy = cnAxis->GetOriginY(code);
        if (std::abs((cx - x) + (cy - y)) > r + 11) {
            cnAxis->SetLastMouse(x, y);
            return;
        }
        // The pointer is given relative to the centre of its circle, and the placed offset comes
        // back relative to it too, hence the centre is added again for the handle.
        const AxisHandle::Placed placed = AxisHandle::dragged(code, x - cx, y - cy, r);
        Bubble* handle = code == 1 ? cnAxis->DragRL.get() : code == 2 ? cnAxis->DragUD.get() : cnAxis->DragTilt.get();
        handle->SetCenter(cx + placed.x, cy + placed.y);
        cnAxis->SetAngle(code, placed.angle);
        ArrowLimited* stepper = code == 1 ? laLongitude_X : code == 2 ? laLatitude_Y : laTilt;
        QLabel* shown = code == 1 ? stLongitude_ : code == 2 ? stLatitude_ : stTilt_;
        stepper->setValue(placed.angle);
        // The text is read back from the stepper, so the label shows the value the next draw will
        // use.
        shown->setText(angleText(stepper->value()));
        // Far half and near end are worked out from the longitude alone, so the other two handles
        // need no recolouring.
        if (code == 1)
            viewChanged();
        cnAxis->RedrawEntireBuffer();
        cnAxis->BlitEntireBuffer();
        cnAxis->SetLastMouse(x, y);
        // Each further move starts the wait again, so the hull is redrawn once the drag pauses,
        // while the control itself follows at once.
        tiDraw->start();
    };
}

// The view-change sequence: recolour only when the far half or the near end
// changed.
void win3D::viewChanged()
{
    if (FarSideChange()) {
        ColorAssignHullSideDeck();
        if (cbSeamJunction->isChecked())
            SetJunctionColor();
    }
    if (BowSternChange())
        ColorAssignHullSideDeck();
}

void win3D::angleClicked(ArrowLimited* stepper)
{
    if (stepper == laLongitude_X) {
        stLongitude_->setText(angleText(laLongitude_X->value()));
        viewChanged();
        RefreshRL(laLongitude_X->value());
    } else if (stepper == laLatitude_Y) {
        stLatitude_->setText(angleText(laLatitude_Y->value()));
        RefreshUD(laLatitude_Y->value());
    } else {
        setTilt(laTilt->value());
    }
    armDraw();
}

// Updates the tilt label and handle but not the stepper, which the caller has to have set, and
// arms no draw.
void win3D::setTilt(int t)
{
    const int r = cnAxis->GetRadius();
    stTilt_->setText(angleText(t));
    cnAxis->SetAngle(3, t);
    // The constant turns degrees into radians. Taking the angle from 90 puts tilt 0 straight above
    // the centre and tilt 90 to its left, since y grows downwards on the canvas.
    const double e = (90 - t) * 0.017453293;
    cnAxis->DragTilt->SetCenter(static_cast<int>(std::lround(cnAxis->GetOriginX(3) - r * std::cos(e))),
                                static_cast<int>(std::lround(cnAxis->GetOriginY(3) - r * std::sin(e))));
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
}

// Moves the right/left handle only; label and stepper are left to the caller, which lets
// canvasDrag use it for a preview.
void win3D::RefreshRL(int angle)
{
    const int r = cnAxis->GetRadius();
    cnAxis->SetAngle(1, angle);
    const double a = angle * 0.017453293;
    // Angle 0 lies straight below the centre, 90 to the right and 180 above. With radius 40, angle
    // 30 puts the handle 20 to the right and 35 down.
    cnAxis->DragRL->SetCenter(static_cast<int>(std::lround(cnAxis->GetOriginX(1) + r * std::sin(a))),
                              static_cast<int>(std::lround(cnAxis->GetOriginY(1) + r * std::cos(a))));
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
}

// The counterpart of RefreshRL for up/down, likewise without touching label or stepper.
void win3D::RefreshUD(int angle)
{
    const int r = cnAxis->GetRadius();
    cnAxis->SetAngle(2, angle);
    const double a = angle * 0.017453293;
    // Angle 0 lies to the right of the centre, 90 above and -90 below. Angles past 90 carry on
    // round: 120 with radius 40 gives 20 to the left and 35 up.
    cnAxis->DragUD->SetCenter(static_cast<int>(std::lround(cnAxis->GetOriginX(2) + r * std::cos(a))),
                              static_cast<int>(std::lround(cnAxis->GetOriginY(2) - r * std::sin(a))));
    cnAxis->RedrawEntireBuffer();
    cnAxis->BlitEntireBuffer();
}

void win3D::resetAngle(QLabel* l, Qt::KeyboardModifiers modifiers)
{
    if (l == stTilt) {
        laTilt->setValue(0);
        setTilt(0);
    } else if (l == stLatitude) {
        laLatitude_Y->setValue(0);
        stLatitude_->setText(QStringLiteral("0"));
        RefreshUD(0);
    } else {
        // Any label other than tilt and latitude counts as longitude. Holding Shift turns the boat
        // to 180 instead of 0.
        const int angle = modifiers.testFlag(Qt::ShiftModifier) ? 180 : 0;
        laLongitude_X->setValue(angle);
        stLongitude_->setText(angleText(angle));
        RefreshRL(angle);
        // Comes after setValue, because the view checks read the stepper and not the angle passed
        // here.
        viewChanged();
    }
    armDraw();
}

// A drag may tip the view past the up/down stepper's range of -90..90: the
// stepper's limits widen to hold that angle, and before each press of its
// arrows they close in on the value again, so the arrows step only back
// towards the range.
void win3D::holdUpDown(int angle)
{
    // At 120 the range becomes -90..120. Once the value is down to 115, the next press makes it
    // -90..115, and from 90 downwards the upper limit is 90 again. The limits are set before the
    // value so that they already admit it.
    laLatitude_Y->setMaxAllow(std::max(90, angle));
    laLatitude_Y->setMinAllow(std::min(-90, angle));
    laLatitude_Y->setValue(angle);
}

// Remembers where the press began; canvasDrag and canvasUp both measure from this point.
void win3D::canvasDown(QPoint pixel)
{
    DownX = pixel.x();
    DownY = pixel.y();
}

// Previews the turn without settling it. The steppers must keep their values from before the drag,
// because each move is reckoned from them with the whole distance since the press; setting them
// here would add the same distance again and again. No draw is armed.
void win3D::canvasDrag(QPoint pixel)
{
    const ViewDrag::Angles a =
        ViewDrag::dragged(laLongitude_X->value(), laLatitude_Y->value(), pixel.x() - DownX, pixel.y() - DownY);
    setWindowTitle(QStringLiteral("Right/Left: %1   delta: %2%3Up/Down: %4   delta: %5")
                       .arg(a.rightLeft)
                       .arg(a.rightLeftDelta)
                       .arg(QString(23, QLatin1Char(' ')))
                       .arg(a.upDown)
                       .arg(a.upDownDelta));
    stLongitude_->setText(angleText(a.rightLeft));
    stLatitude_->setText(angleText(a.upDown));
    RefreshRL(a.rightLeft);
    RefreshUD(a.upDown);
}

void win3D::canvasUp(QPoint pixel)
{
    // A press that ends less than 4 pixels away in both directions does not turn the boat: an
    // offset of 3 and -3 is ignored, while 4 and 0 counts as a drag.
    if (std::abs(pixel.x() - DownX) < 4 && std::abs(pixel.y() - DownY) < 4)
        return;
    // The steppers still hold the angles from before the drag, so the same sum as in canvasDrag
    // gives the final view.
    const ViewDrag::Angles a =
        ViewDrag::dragged(laLongitude_X->value(), laLatitude_Y->value(), pixel.x() - DownX, pixel.y() - DownY);
    // The lower limit is set first, so that a turn to a negative angle is within the stepper's
    // range when the value arrives.
    laLongitude_X->setMinAllow(-180);
    laLongitude_X->setValue(a.rightLeft);
    holdUpDown(a.upDown);
    stLongitude_->setText(angleText(laLongitude_X->value()));
    stLatitude_->setText(angleText(laLatitude_Y->value()));
    viewChanged();
    // The drag is over, so the redraw follows after 10 ms rather than the usual wait.
    armDraw(10);
    setWindowTitle(titleText());
}

// Range handlers: each leaves every field equal to its arrow and the model's
// range equal to the arrows'.
void win3D::bindRangeControls()
{
    connect(efStart, &EditField_PosInteger::TellWindowLostFocus, this, [this] { startTyped(); });
    connect(efStop, &EditField_PosInteger::TellWindowLostFocus, this, [this] { stopTyped(); });
    // Typed values are applied when the field loses focus and wait 2000 ms for the redraw; a step
    // of an arrow keeps the timer's present interval.
    connect(efInterval, &EditField_PosInteger::TellWindowLostFocus, this, [this] {
        laInterval->setValue(efInterval->value);
        rangeApplied(2000);
    });
    connect(laStart, &ArrowLimited::click, this, [this] { startStepped(); });
    connect(laStop, &ArrowLimited::click, this, [this] { stopStepped(); });
    connect(laInterval, &ArrowLimited::click, this, [this] {
        efInterval->value = laInterval->value();
        efInterval->value2Text();
        rangeApplied(0);
    });
    // The stored numbers are cut down to a tenth, with the fraction dropped. A stored length of
    // 5205 gives 520, and the last station is one less, 519.
    const int seamStation = static_cast<int>(stored(WriteReadCore::iSeamLocMaxWth) * 0.1);
    const int lastStation = static_cast<int>(stored(WriteReadCore::iLength) * 0.1) - 1;
    // The two stations are captured by value when the buttons are bound, while the interval is
    // read at each click and serves as the first station.
    connect(pbBowOnly, &QPushButton::clicked, this, [this, seamStation] { preset(efInterval->value, seamStation); });
    connect(pbSternOnly, &QPushButton::clicked, this,
            [this, seamStation, lastStation] { preset(seamStation, lastStation); });
    connect(pbEntire, &QPushButton::clicked, this, [this, lastStation] { preset(efInterval->value, lastStation); });
}

// The common end of the range handlers. It reads the arrows, both for the model's range and
// through colourSettings, so the arrows have to be settled before the call.
void win3D::rangeApplied(int periodMs)
{
    AssignStartEndInterval_InPolar();
    // Every range change recolours: the range painters colour only the range.
    ColorAssignHullSideDeck();
    armDraw(periodMs);
}

void win3D::startTyped()
{
    // The helper works on the fields and arrows by reference, so its results are in place when
    // rangeApplied reads them.
    StationRangeEnds(*efStart, *laStart, *efStop, *laStop).startTyped();
    rangeApplied(2000);
}

void win3D::stopTyped()
{
    StationRangeEnds(*efStart, *laStart, *efStop, *laStop).stopTyped();
    rangeApplied(2000);
}

void win3D::startStepped()
{
    // Only a start beyond the end pushes the end along; equal values are left alone as a range of
    // one station. With the end at 50, a step to 51 moves the end to 52.
    if (efStop->value < laStart->value()) {
        // The end never passes the last built station.
        const int end = std::min(laStart->value() + 1, laStop->maxAllow());
        efStop->value = end;
        laStop->setValue(end);
        efStop->value2Text();
        // At the top the end cannot move further, so the start gives way. With the highest end at
        // 519, start 519 and end 518, the end becomes 519 and the start goes back to 518.
        if (laStart->value() > end - 1 && end == laStop->maxAllow())
            laStart->setValue(end - 1);
    }
    // The start field is filled last, as the arrow may just have been set back.
    efStart->value = laStart->value();
    efStart->value2Text();
    rangeApplied(0);
}

void win3D::stopStepped()
{
    StationRangeEnds(*efStart, *laStart, *efStop, *laStop).stopStepped();
    rangeApplied(0);
}

// Sets fields and arrows to the same two stations before rangeApplied. The texts are refreshed
// separately, since assigning value does not rewrite what a field shows.
void win3D::preset(int start, int stop)
{
    efStart->value = start;
    efStop->value = stop;
    laStart->setValue(start);
    laStop->setValue(stop);
    efStop->value2Text();
    efStart->value2Text();
    rangeApplied(0);
}
