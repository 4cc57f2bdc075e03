/*
 * Installs itself as the thread's dialog service while it lives and puts the earlier one back, so
 * nested holders must end innermost first.
 */
#include "core/HeldFailures.h"

HeldFailures::HeldFailures()
    : previous(DialogService::installedForThisThread())
{
    DialogService::installForThisThread(this);
}

HeldFailures::~HeldFailures()
{
    DialogService::installForThisThread(previous);
}

void HeldFailures::showMessage(const QString& text, MessageKind kind)
{
    const Message message{text, kind};
    if (!held.contains(message))
        held.append(message);
}
