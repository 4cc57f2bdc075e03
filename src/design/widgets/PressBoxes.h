#pragma once

#include "core/DialogService.h"

#include <QList>

// The message boxes told while a press is under way, held from hold() until
// tell() and then shown, in the order they came, by the service installed
// before; questions, which wait for their answer, go to that service at
// once.
class PressBoxes final : public DialogService {
public:
    PressBoxes() = default;
    PressBoxes(const PressBoxes&) = delete;
    PressBoxes& operator=(const PressBoxes&) = delete;

    void hold();
    void tell();

    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question kind) override;
    void beep() override;

private:
    DialogService* previous = nullptr;
    bool holding = false;
    QList<Message> held;
};
