#include "design/widgets/PressUnderWay.h"

#include "core/DialogService.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
#include <QList>
#include <QTimer>

#include <utility>

namespace {

// The service that holds the messages told while a press is under way, and
// shows them once it has acted; questions, which wait for their answer, go
// to the service it stands in for.
class HeldBoxes final : public DialogService {
public:
    void hold()
    {
        if (holding)
            return;
        previous = &DialogService::instance();
        DialogService::install(this);
        holding = true;
    }

    void tell()
    {
        if (!holding)
            return;
        holding = false;
        if (&DialogService::instance() == this)
            DialogService::install(previous);
        const QList<Message> boxes = std::exchange(held, {});
        for (const Message& box : boxes)
            previous->showMessage(box.text, box.kind);
    }

    void showMessage(const QString& text, MessageKind kind) override { held.append({text, kind}); }
    void runQuestion(Question kind) override { previous->runQuestion(kind); }
    void beep() override { previous->beep(); }

private:
    DialogService* previous = nullptr;
    bool holding = false;
    QList<Message> held;
};

HeldBoxes& heldBoxes()
{
    static HeldBoxes boxes;
    return boxes;
}

bool active = false;
bool mouse = false;
bool refusal = false;
bool ending = false;
int delivering = 0;
QPointer<const QAbstractButton> pressed;

void end()
{
    ending = false;
    if (!active)
        return;
    active = false;
    refusal = false;
    pressed = nullptr;
    heldBoxes().tell();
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
