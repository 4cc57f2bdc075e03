#include "core/HeldFailures.h"

HeldFailures::HeldFailures()
{
    DialogService::installForThisThread(this);
}

HeldFailures::~HeldFailures()
{
    DialogService::installForThisThread(nullptr);
}

void HeldFailures::showMessage(const QString& text)
{
    if (!held.contains(text))
        held.append(text);
}
