#include "visual/HeldMessages.h"

HeldMessages::HeldMessages()
    : previous(DialogService::instance())
{
    DialogService::install(this);
}

HeldMessages::~HeldMessages()
{
    DialogService::install(&previous);
    // Nothing may leave a destructor, least of all amid the unwinding of a
    // failed drawing: a box that cannot be shown (no memory left for it)
    // leaves the rest untold.
    try {
        for (const Message& message : held)
            previous.showMessage(message.text, message.kind);
    } catch (...) {
    }
}

void HeldMessages::showMessage(const QString& text, MessageKind kind)
{
    const Message message{text, kind};
    if (!held.contains(message))
        held.append(message);
}

void HeldMessages::runQuestion(Question kind)
{
    previous.runQuestion(kind);
}

void HeldMessages::beep()
{
    previous.beep();
}
