#pragma once

#include "core/DialogService.h"

#include <QList>
#include <QStringList>

// While it lives, holds the notices and solver reports the calling thread
// would show, each distinct one once and in order, so that a design entering
// whole tells everything its opening changed or found in one box, or nothing
// when it is refused. Failures, questions and beeps pass to the service the
// thread had: an open dialog's questions still ask, and a fault of the
// program is shown as it comes. Its end gives the thread back the service it
// had before.
class HeldNotices final : public DialogService {
public:
    HeldNotices();
    ~HeldNotices() override;
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;

    void showMessage(const QString& text, MessageKind kind) override;
    void runQuestion(Question kind) override;
    void beep() override;

    // The texts held, in the order they came.
    QStringList texts() const;

private:
    DialogService* previousForThread;
    DialogService& passTo;
    QList<Message> held;
};
