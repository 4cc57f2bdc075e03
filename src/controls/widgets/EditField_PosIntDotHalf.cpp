#include "controls/widgets/EditField_PosIntDotHalf.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <exception>

EditField_PosIntDotHalf::EditField_PosIntDotHalf(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void EditField_PosIntDotHalf::MaxMin()
{
    if (maxAllow < value)
        value = maxAllow;
    if (value < minAllow)
        value = minAllow;
}

void EditField_PosIntDotHalf::value2Text()
{
    setText(EntryText::halfWidthText(value));
    textShowsValue = true;
}

void EditField_PosIntDotHalf::blankOut()
{
    value = -1;
    setText(QString());
    textShowsValue = true;
}

void EditField_PosIntDotHalf::OK_Promulgate()
{
    lastValue = value;
    value2Text();
}

void EditField_PosIntDotHalf::text2Value()
{
    value = EntryText::halfWidthFromText(text());
}

bool EditField_PosIntDotHalf::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), true)) {
        DialogService::instance().beep();
        return true;
    }
    if (EntryKeys::endsEdit(event.key()))
        clearFocus();
    return false;
}

void EditField_PosIntDotHalf::Event_LostFocus()
{
    if (!textShowsValue) {
        const QString cleaned = EntryText::keepOneAfterPoint(text());
        if (cleaned != text())
            setText(cleaned);
        text2Value();
    }
    MaxMin();
    value2Text();
    emit TellWindowLostFocus();
}

void EditField_PosIntDotHalf::keyPressEvent(QKeyEvent* event)
{
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers()) && Event_KeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditField_PosIntDotHalf::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::exceptionText(QStringLiteral("EditField_PosIntDotHalf"), QStringLiteral("LostFocus")));
    }
}
