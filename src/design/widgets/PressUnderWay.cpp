#include "design/widgets/PressUnderWay.h"

#include "core/DialogService.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <utility>

namespace {

bool active = false;
bool mouse = false;
bool refusal = false;
bool ending = false;
int delivering = 0;
QPointer<const QAbstractButton> pressed;
QStringList held;

void end()
{
    ending = false;
    if (!active)
        return;
    active = false;
    refusal = false;
    pressed = nullptr;
    const QStringList boxes = std::exchange(held, {});
    for (const QString& text : boxes)
        DialogService::instance().showMessage(text);
}

}  // namespace

void PressUnderWay::begin(const QAbstractButton* button, bool byMouse)
{
    end();
    active = true;
    mouse = byMouse;
    pressed = button;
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

void PressUnderWay::endSoon()
{
    if (!active || ending)
        return;
    ending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (ending)
            end();
    });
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

void PressUnderWay::tell(const QString& text)
{
    if (active)
        held.append(text);
    else
        DialogService::instance().showMessage(text);
}
