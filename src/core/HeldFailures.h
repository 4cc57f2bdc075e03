#pragma once

#include "core/DialogService.h"

#include <QStringList>

// While it lives, holds the messages the calling thread would show, each
// distinct one once and in order, so that a worker or a pass over many items
// tells them once itself instead of opening a box for each. Questions keep
// their negative answer and beeps are dropped.
class HeldFailures final : public DialogService {
public:
    HeldFailures();
    ~HeldFailures() override;
    HeldFailures(const HeldFailures&) = delete;
    HeldFailures& operator=(const HeldFailures&) = delete;

    void showMessage(const QString& text) override;
    void runQuestion(Question) override {}
    void beep() override {}

    const QStringList& messages() const { return held; }

private:
    QStringList held;
};
