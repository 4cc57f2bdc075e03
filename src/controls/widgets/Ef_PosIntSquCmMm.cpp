#include "controls/widgets/Ef_PosIntSquCmMm.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <exception>

Ef_PosIntSquCmMm::Ef_PosIntSquCmMm(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void Ef_PosIntSquCmMm::MaxMin()
{
    if (maxAllow < Value)
        Value = maxAllow;
    if (Value < minAllow)
        Value = minAllow;
}

void Ef_PosIntSquCmMm::value2Text()
{
    setText(EntryText::wholeUnitsText(Value, 100));
    textShowsValue = true;
}

void Ef_PosIntSquCmMm::blankOut()
{
    Value = -1;
    setText(QString());
    textShowsValue = true;
}

void Ef_PosIntSquCmMm::text2Value()
{
    Value = EntryText::wholeUnitsFromText(text(), 100);
}

void Ef_PosIntSquCmMm::OK_Promulgate()
{
    lastValue = Value;
    value2Text();
}

bool Ef_PosIntSquCmMm::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), false)) {
        DialogService::instance().beep();
        return true;
    }
    if (EntryKeys::endsEdit(event.key()))
        clearFocus();
    return false;
}

void Ef_PosIntSquCmMm::Event_LostFocus()
{
    if (!textShowsValue)
        text2Value();
    MaxMin();
    value2Text();
    emit TellWindowLostFocus();
}

void Ef_PosIntSquCmMm::keyPressEvent(QKeyEvent* event)
{
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers()) && Event_KeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Ef_PosIntSquCmMm::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("Ef_PosIntSquCmMm"), QStringLiteral("LostFocus")));
    }
}
