#pragma once

#include "core/DialogService.h"

// While it lives, counts what the calling thread tells (messages, questions,
// beeps) and passes each on, as it comes, to the service the thread had, so
// that a caller can learn whether a computation told anything without
// changing what is told. Its end gives the thread back the service it had
// before.
class ToldCounter final : public DialogService {
public:
    ToldCounter();
    ~ToldCounter() override;
    ToldCounter(const ToldCounter&) = delete;
    ToldCounter& operator=(const ToldCounter&) = delete;

    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question kind) override;
    void beep() override;

    // How many messages, questions and beeps came so far.
    int told() const { return count; }

private:
    DialogService* previousForThread;
    DialogService& passTo;
    int count = 0;
};
