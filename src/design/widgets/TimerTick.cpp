#include "design/widgets/TimerTick.h"

#include "controls/widgets/EntryLineEdit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

int ticking = 0;

// The field being typed in, if the focus is in one.
EntryLineEdit* typedField()
{
    auto* field = qobject_cast<EntryLineEdit*>(QApplication::focusWidget());
    return field && field->holdsTypedText() ? field : nullptr;
}

// The typed text of the field being typed in as a tick begins, put back as
// it ends if the tick showed another text in the field and left it the
// focus.
class TypedTextKept {
public:
    TypedTextKept()
        : field(typedField())
    {
        if (field) {
            text = field->text();
            cursor = field->cursorPosition();
        }
        ++ticking;
    }
    ~TypedTextKept()
    {
        --ticking;
        if (!field || !field->hasFocus() || field->text() == text)
            return;
        field->setText(text);
        field->setModified(true);
        field->setCursorPosition(cursor);
    }
    TypedTextKept(const TypedTextKept&) = delete;
    TypedTextKept& operator=(const TypedTextKept&) = delete;

private:
    QPointer<EntryLineEdit> field;
    QString text;
    int cursor = 0;
};

}  // namespace

bool TimerTick::deliver(QObject* receiver, QEvent* event, const std::function<bool()>& deliver)
{
    if (event->type() != QEvent::Timer || !qobject_cast<QTimer*>(receiver))
        return deliver();
    const TypedTextKept kept;
    return deliver();
}

bool TimerTick::keepsTypedField()
{
    return ticking > 0 && typedField();
}
