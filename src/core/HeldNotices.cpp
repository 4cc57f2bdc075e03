#include "core/HeldNotices.h"

HeldNotices::HeldNotices()
    : previousForThread(DialogService::installedForThisThread()),
      passTo(DialogService::instance())
{
    DialogService::installForThisThread(this);
}

HeldNotices::~HeldNotices()
{
    DialogService::installForThisThread(previousForThread);
}

void HeldNotices::showMessage(const QString& text, MessageKind kind)
{
    switch (kind) {
    case MessageKind::Failure:
        passTo.showMessage(text, kind);
        return;
    case MessageKind::SolverReport:
        report = text;
        return;
    case MessageKind::Notice:
        if (!held.contains(text))
            held.append(text);
        return;
    }
}

void HeldNotices::runQuestion(Question kind)
{
    passTo.runQuestion(kind);
}

void HeldNotices::beep()
{
    passTo.beep();
}

QStringList HeldNotices::notices() const
{
    return held;
}

QString HeldNotices::solverReport() const
{
    return report;
}

void HeldNotices::forget()
{
    held.clear();
    report.clear();
}

void HeldNotices::tellPast(const std::function<void()>& telling) const
{
    // The service installed now, which may be a holder inside this one.
    struct Reinstall {
        DialogService* service;
        ~Reinstall() { DialogService::installForThisThread(service); }
    } const back{DialogService::installedForThisThread()};
    DialogService::installForThisThread(previousForThread);
    telling();
}
