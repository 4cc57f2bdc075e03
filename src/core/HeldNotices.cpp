/*
 * Stands in as the thread's dialog service and sorts what arrives by kind: failures, questions and
 * beeps go straight on, a solver report overwrites the one held, and other messages are appended
 * unless an equal one is held. The owner reads the list when it has an outcome to tell and shows
 * that through tellPast.
 */
#include "core/HeldNotices.h"

// Both services are read before the body installs this holder; read afterwards, the saved pointer
// would be this holder itself.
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
    if (kind == MessageKind::Failure) {
        passTo.showMessage(text, kind);
        return;
    }
    // Notice A, report 1, notice B, report 2 end as A, report 2, B.
    for (Message& m : held) {
        if (kind == MessageKind::SolverReport && m.kind == kind) {
            m.text = text;
            return;
        }
    }
    const Message message{text, kind};
    if (!held.contains(message))
        held.append(message);
}

void HeldNotices::runQuestion(Question kind)
{
    passTo.runQuestion(kind);
}

void HeldNotices::beep()
{
    passTo.beep();
}

QStringList HeldNotices::texts() const
{
    QStringList out;
    for (const Message& m : held)
        out.append(m.text);
    return out;
}

QStringList HeldNotices::notices() const
{
    QStringList out;
    for (const Message& m : held) {
        if (m.kind == MessageKind::Notice)
            out.append(m.text);
    }
    return out;
}

void HeldNotices::forgetSolverReport()
{
    held.removeIf([](const Message& m) { return m.kind == MessageKind::SolverReport; });
}

QString HeldNotices::solverReport() const
{
    for (const Message& m : held) {
        if (m.kind == MessageKind::SolverReport)
            return m.text;
    }
    return QString();
}

void HeldNotices::forget()
{
    held.clear();
}

void HeldNotices::tellPast(const std::function<void()>& telling) const
{
    // The service installed now, which may be a holder inside this one.
    struct Reinstall {
        // The destructor does the reinstalling, so the holder comes back even when telling throws.
        DialogService* service;
        ~Reinstall() { DialogService::installForThisThread(service); }
    } const back{DialogService::installedForThisThread()};
    DialogService::installForThisThread(previousForThread);
    telling();
}
