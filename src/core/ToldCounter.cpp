#include "core/ToldCounter.h"

ToldCounter::ToldCounter()
    : previousForThread(DialogService::installedForThisThread())
    , passTo(DialogService::instance())
{
    DialogService::installForThisThread(this);
}

ToldCounter::~ToldCounter()
{
    DialogService::installForThisThread(previousForThread);
}

void ToldCounter::showMessage(const QString& text, MessageKind kind)
{
    ++count;
    passTo.showMessage(text, kind);
}

void ToldCounter::runQuestion(Question kind)
{
    ++count;
    passTo.runQuestion(kind);
}

void ToldCounter::beep()
{
    ++count;
    passTo.beep();
}
