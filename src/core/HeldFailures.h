#pragma once

#include "core/DialogService.h"

#include <QList>

// While it lives, holds the messages the calling thread would show, each
// distinct one once and in order with its kind, so that a worker or a pass
// over many items tells them once itself instead of opening a box for each.
// Questions keep their negative answer and beeps are dropped. Its end gives
// the thread back the service it had before, so a holder inside another
// leaves the outer one holding.
class HeldFailures final : public DialogService {
public:
    HeldFailures();
    ~HeldFailures() override;
    HeldFailures(const HeldFailures&) = delete;
    HeldFailures& operator=(const HeldFailures&) = delete;

    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question) override {}
    void beep() override {}

    const QList<Message>& messages() const { return held; }

private:
    DialogService* previous;
    QList<Message> held;
};
