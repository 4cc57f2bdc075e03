/*
 * Tracks one button press in file-wide state, from begin through a possible refused to end, which
 * releases the held boxes.
 */
#include "design/widgets/PressUnderWay.h"

#include "design/widgets/PressBoxes.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

PressBoxes& heldBoxes()
{
    static PressBoxes boxes;
    return boxes;
}

bool active = false;
bool mouse = false;
bool refusal = false;
// A count, so nested deliveries last until the outermost ends.
int delivering = 0;
QPointer<const QAbstractButton> pressed;

}  // namespace

void PressUnderWay::begin(const QAbstractButton* button, bool byMouse)
{
    end();
    active = true;
    mouse = byMouse;
    pressed = button;
    heldBoxes().hold();
}

bool PressUnderWay::underWay()
{
    return active;
}

const QAbstractButton* PressUnderWay::button()
{
    return pressed;
}

void PressUnderWay::refused()
{
    refusal = true;
}

bool PressUnderWay::wasRefused()
{
    return active && refusal;
}

void PressUnderWay::end()
{
    if (!active)
        return;
    active = false;
    refusal = false;
    pressed = nullptr;
    // Told last, since a box's event loop may begin another press, whose state must not be cleared
    // here.
    heldBoxes().tell();
}

PressUnderWay::Delivery::Delivery()
{
    ++delivering;
}

PressUnderWay::Delivery::~Delivery()
{
    --delivering;
}

bool PressUnderWay::holdsBackCommands()
{
    // After a refused mouse press, a timer firing with delivering at 0 gets false and its command
    // runs.
    return wasRefused() && (!mouse || delivering > 0);
}
