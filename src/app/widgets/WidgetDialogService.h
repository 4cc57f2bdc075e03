#pragma once

#include "core/DialogService.h"

// The dialog service of the running program: real modal windows.
class WidgetDialogService final : public DialogService {
public:
    // Every kind shows the same plain box.
    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question kind) override;
    void beep() override;
};
