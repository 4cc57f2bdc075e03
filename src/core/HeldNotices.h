#pragma once

#include "core/DialogService.h"

#include <QList>
#include <QStringList>

#include <functional>

// While it lives, holds the notices and solver reports the calling thread
// would show, so that a command or a design entering tells what it kept in
// one box with its outcome, or nothing but its refusal: each distinct notice
// once and in order, and of the solver's reports only the last, since a
// report is about the hull as it was solved then and a later solve of the
// same command replaces it. Failures, questions and beeps pass to the
// service the thread had: an open dialog's questions still ask, and a fault
// of the program is shown as it comes. Its end gives the thread back the
// service it had before.
class HeldNotices final : public DialogService {
public:
    HeldNotices();
    ~HeldNotices() override;
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;

    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question kind) override;
    void beep() override;

    // The messages held with their kinds, in the order they came, the last
    // report where the first came.
    const QList<Message>& messages() const { return held; }
    // The texts held in the order they came, the last report where the
    // first came.
    QStringList texts() const;
    // The notices held, in the order they came.
    QStringList notices() const;
    // The last solver report held; empty when none came.
    QString solverReport() const;
    // Lets go of what was held so far: it was told, or it is dropped.
    void forget();
    // Lets go of the solver report held: the hull it was of is not kept.
    void forgetSolverReport();
    // Runs the telling with the service the thread had before this holder,
    // so that what its owner tells of its outcome is shown, not held again.
    void tellPast(const std::function<void()>& telling) const;

private:
    DialogService* previousForThread;
    DialogService& passTo;
    QList<Message> held;
};
