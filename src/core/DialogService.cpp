/*
 * Chooses who shows a message: the calling thread's own service, else the program's, else a
 * fallback that writes to the debug log.
 */
#include "core/DialogService.h"

#include <QtGlobal>

namespace {

class LogOnlyDialogService final : public DialogService {
public:
    // The text is an argument, not the format, so a percent sign in it prints as it stands.
    void showMessage(const QString& text, MessageKind) override { qWarning("%s", qUtf8Printable(text)); }
    // Writes no answer, so the channel keeps what it held before.
    void runQuestion(Question) override {}
    void beep() override {}
};

LogOnlyDialogService logOnly;
DialogService* installed = nullptr;
thread_local DialogService* installedForThread = nullptr;

}  // namespace

DialogService& DialogService::instance()
{
    if (installedForThread)
        return *installedForThread;
    return installed ? *installed : logOnly;
}

void DialogService::install(DialogService* service)
{
    installed = service;
}

void DialogService::installForThisThread(DialogService* service)
{
    installedForThread = service;
}

DialogService* DialogService::installedForThisThread()
{
    return installedForThread;
}
