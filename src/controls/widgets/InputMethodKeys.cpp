#include "controls/widgets/InputMethodKeys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The key that types the character, as the platform names it.
int keyOf(QChar c)
{
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
        return Qt::Key_Return;
    if (c == QLatin1Char('\t'))
        return Qt::Key_Tab;
    const char16_t upper = c.toUpper().unicode();
    return upper >= 0x20 && upper < 0x100 ? int(upper) : int(Qt::Key_unknown);
}

}  // namespace

void InputMethodKeys::deliver(QWidget& field, QInputMethodEvent& event,
                              const std::function<void(QInputMethodEvent*)>& rest,
                              const std::function<void(QKeyEvent*)>& key)
{
    const QString sent = event.commitString();
    if (sent.isEmpty()) {
        rest(&event);
        return;
    }
    // The composition ends and the text it replaces goes, then the text
    // sent is typed, then what is composed next shows.
    QInputMethodEvent ended;
    ended.setCommitString(QString(), event.replacementStart(), event.replacementLength());
    rest(&ended);
    const QPointer<QWidget> alive(&field);
    for (const QChar c : sent) {
        if (!alive)
            return;
        QKeyEvent press(QEvent::KeyPress, keyOf(c), Qt::NoModifier, QString(c));
        key(&press);
    }
    if (alive && !event.preeditString().isEmpty()) {
        QInputMethodEvent composing(event.preeditString(), event.attributes());
        rest(&composing);
    }
}
