#include "controls/widgets/Ef_PosIntCmMm.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <exception>

Ef_PosIntCmMm::Ef_PosIntCmMm(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void Ef_PosIntCmMm::MaxMin()
{
    maxMinChange = 0;
    if (maxAllow < Value) {
        Value = maxAllow;
        maxMinChange = 1;
    }
    if (Value < minAllow) {
        Value = minAllow;
        maxMinChange = -1;
    }
}

void Ef_PosIntCmMm::value2Text()
{
    setText(EntryText::wholeUnitsText(Value, 10));
    textShowsValue = true;
}

void Ef_PosIntCmMm::blankOut()
{
    Value = -1;
    setText(QString());
    textShowsValue = true;
}

void Ef_PosIntCmMm::text2Value()
{
    Value = EntryText::wholeUnitsFromText(text(), 10);
}

void Ef_PosIntCmMm::OK_Promulgate()
{
    lastValue = Value;
    value2Text();
}

bool Ef_PosIntCmMm::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), false)) {
        DialogService::instance().beep();
        return true;
    }
    if (EntryKeys::endsEdit(event.key()))
        clearFocus();
    return false;
}

void Ef_PosIntCmMm::Event_LostFocus()
{
    if (!textShowsValue)
        text2Value();
    MaxMin();
    value2Text();
    emit TellWindowLostFocus();
}

void Ef_PosIntCmMm::keyPressEvent(QKeyEvent* event)
{
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers()) && Event_KeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Ef_PosIntCmMm::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("Ef_PosIntCmMm"), QStringLiteral("LostFocus")));
    }
}
