#include "core/HeldNotices.h"

HeldNotices::HeldNotices()
    : previousForThread(DialogService::installedForThisThread()),
      passTo(DialogService::instance())
{
    DialogService::installForThisThread(this);
}

HeldNotices::~HeldNotices()
{
    DialogService::installForThisThread(previousForThread);
}

void HeldNotices::showMessage(const QString& text, MessageKind kind)
{
    if (kind == MessageKind::Failure) {
        passTo.showMessage(text, kind);
        return;
    }
    const Message message{text, kind};
    if (!held.contains(message))
        held.append(message);
}

void HeldNotices::runQuestion(Question kind)
{
    passTo.runQuestion(kind);
}

void HeldNotices::beep()
{
    passTo.beep();
}

QStringList HeldNotices::texts() const
{
    QStringList out;
    for (const Message& m : held) {
        if (!out.contains(m.text))
            out.append(m.text);
    }
    return out;
}
