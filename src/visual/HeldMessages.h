#pragma once

#include "core/DialogService.h"

#include <QStringList>

// Holds the messages met while a drawing runs and shows each distinct one
// once when the drawing is over, so no box opens inside a paint and a
// failure repeated at every station is told once. Questions pass straight
// to the service that was installed before.
class HeldMessages final : public DialogService {
public:
    HeldMessages();
    ~HeldMessages() override;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    void showMessage(const QString& text) override;
    void runQuestion(Question kind) override;
    void beep() override;

private:
    DialogService& previous;
    QStringList held;
};
