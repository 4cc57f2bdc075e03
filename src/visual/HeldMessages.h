#pragma once

#include "core/DialogService.h"

#include <QList>

// Holds the messages met while a drawing runs and shows each distinct one
// once, with its kind, when the drawing is over, so no box opens inside a
// paint and a failure repeated at every station is told once. Questions pass straight
// to the service that was installed before.
class HeldMessages final : public DialogService {
public:
    HeldMessages();
    ~HeldMessages() override;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question kind) override;
    void beep() override;

private:
    DialogService& previous;
    QList<Message> held;
};
