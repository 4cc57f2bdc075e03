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
    // The composition ends. The text a commit replaces is selected, so the
    // first character the keys take types over it, as keys typed over a
    // selection do, and a replacement they refuse deletes nothing.
    const bool replaces = event.replacementLength() > 0;
    const int caret = field.inputMethodQuery(Qt::ImCursorPosition).toInt();
    QList<QInputMethodEvent::Attribute> replaced;
    if (replaces)
        replaced.append(QInputMethodEvent::Attribute(QInputMethodEvent::Selection,
                                                     qMax(0, caret + event.replacementStart()),
                                                     event.replacementLength()));
    QInputMethodEvent ended(QString(), replaced);
    rest(&ended);
    const QPointer<QWidget> alive(&field);
    for (const QChar c : sent) {
        if (!alive)
            return;
        QKeyEvent press(QEvent::KeyPress, keyOf(c), Qt::NoModifier, QString(c));
        key(&press);
    }
    if (!alive)
        return;
    // Nothing typed over the text to replace: it stays as it was, the caret
    // where it stood.
    if (replaces && !field.inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty()) {
        QInputMethodEvent kept(QString(), {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, caret, 0)});
        rest(&kept);
    }
    if (!event.preeditString().isEmpty()) {
        QInputMethodEvent composing(event.preeditString(), event.attributes());
        rest(&composing);
    }
}
