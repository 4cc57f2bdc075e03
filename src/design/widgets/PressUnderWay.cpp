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
int delivering = 0;
QPointer<const QAbstractButton> pressed;
QPointer<QWidget> focusBack;

// The field has the focus again, unless another control of its window has
// taken it meanwhile.
void focusAgain(QWidget* field)
{
    if (!field || !field->isVisible() || !field->isEnabled())
        return;
    const QWidget* now = field->window()->focusWidget();
    if (!now || now == field->window())
        field->setFocus(Qt::OtherFocusReason);
}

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

void PressUnderWay::giveFocusBack(QWidget* field)
{
    focusBack = field;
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
    focusAgain(std::exchange(focusBack, nullptr));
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
    return wasRefused() && (!mouse || delivering > 0);
}
