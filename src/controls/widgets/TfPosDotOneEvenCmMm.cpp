#include "controls/widgets/TfPosDotOneEvenCmMm.h"

#include "controls/ArrowStep.h"
#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <exception>

TfPosDotOneEvenCmMm::TfPosDotOneEvenCmMm(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void TfPosDotOneEvenCmMm::blankOut()
{
    value = -1;
    setText(QString());
    textShowsValue = true;
}

void TfPosDotOneEvenCmMm::ok_Promulgate()
{
    lastValue = value;
    value2Text();
}

void TfPosDotOneEvenCmMm::value2Text()
{
    setText(EntryText::tenthsText(value));
    textShowsValue = true;
}

int TfPosDotOneEvenCmMm::riOddChangeToHigherEven(int i) const
{
    return ArrowStep::riOddChangeToHigherEven(i);
}

void TfPosDotOneEvenCmMm::setMaxAllow(int v)
{
    maxAllow = riOddChangeToHigherEven(v);
}

void TfPosDotOneEvenCmMm::setMinAllow(int v)
{
    minAllow = riOddChangeToHigherEven(v);
}

void TfPosDotOneEvenCmMm::setValue(int v)
{
    value = v == -1 ? -1 : riOddChangeToHigherEven(v);
}

int TfPosDotOneEvenCmMm::getValue() const
{
    return value;
}

int TfPosDotOneEvenCmMm::getLastValue() const
{
    return lastValue;
}

bool TfPosDotOneEvenCmMm::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), true)) {
        DialogService::instance().beep();
        return true;
    }
    return false;
}

void TfPosDotOneEvenCmMm::Event_LostFocus()
{
    if (!textShowsValue) {
        const QString cleaned = EntryText::keepOneAfterPoint(text());
        if (cleaned != text())
            setText(cleaned);
    }
    if (text().isEmpty()) {
        if (lastValue != -1) {
            value = lastValue;
            value2Text();
            return;
        }
        value = -1;
    } else if (!textShowsValue) {
        value = riOddChangeToHigherEven(EntryText::tenthsFromText(text()));
    }
    if (value < 0)
        value = maxAllow;
    // Crossed limits hold the value at maxAllow; the limits themselves stay
    // as the window set them.
    if (maxAllow < value)
        value = maxAllow;
    const int lowest = qMin(minAllow, maxAllow);
    if (value < lowest)
        value = lowest;
    value2Text();
    emit TellWindowLostFocus();
}

void TfPosDotOneEvenCmMm::keyPressEvent(QKeyEvent* event)
{
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers()) && Event_KeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TfPosDotOneEvenCmMm::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("TfPosDotOneEvenCmMm"),
                                                               QStringLiteral("TfPosDotOneEvenCmMm: LostFocus")));
    }
}
