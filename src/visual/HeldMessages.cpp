#include "visual/HeldMessages.h"

HeldMessages::HeldMessages()
    : previous(DialogService::instance())
{
    DialogService::install(this);
}

HeldMessages::~HeldMessages()
{
    DialogService::install(&previous);
    for (const QString& text : held)
        previous.showMessage(text);
}

void HeldMessages::showMessage(const QString& text)
{
    if (!held.contains(text))
        held.append(text);
}

void HeldMessages::runQuestion(Question kind)
{
    previous.runQuestion(kind);
}

void HeldMessages::beep()
{
    previous.beep();
}
