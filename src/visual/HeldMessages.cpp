#include "visual/HeldMessages.h"

HeldMessages::HeldMessages()
    : previous(DialogService::instance())
{
    DialogService::install(this);
}

HeldMessages::~HeldMessages()
{
    DialogService::install(&previous);
    for (const Message& message : held)
        previous.showMessage(message.text, message.kind);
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
