#include "controls/widgets/MenuBarSelection.h"

#include <QFocusEvent>
#include <QLineEdit>

MenuBarSelection::MenuBarSelection(const QLineEdit& line)
{
    if (!line.hasSelectedText())
        return;
    start = line.selectionStart();
    length = line.selectionLength();
    caretAtStart = line.cursorPosition() == start;
}

void MenuBarSelection::keepFor(QLineEdit& line, const QFocusEvent& event) const
{
    if (start < 0 || event.reason() != Qt::MenuBarFocusReason || line.hasSelectedText())
        return;
    // A negative length selects back from its start, leaving the caret at
    // the selection's first character.
    if (caretAtStart)
        line.setSelection(start + length, -length);
    else
        line.setSelection(start, length);
}
