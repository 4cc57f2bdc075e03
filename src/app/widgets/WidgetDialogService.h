#pragma once

#include "core/DialogService.h"

// The dialog service of the running program: real modal windows.
class WidgetDialogService final : public DialogService {
public:
    void showMessage(const QString& text) override;
    void runQuestion(Question kind) override;
    void beep() override;
};
