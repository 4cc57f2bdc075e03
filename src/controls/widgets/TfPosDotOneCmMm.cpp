#include "controls/widgets/TfPosDotOneCmMm.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <exception>

TfPosDotOneCmMm::TfPosDotOneCmMm(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void TfPosDotOneCmMm::blankOut()
{
    value = -1;
    setText(QString());
    textShowsValue = true;
}

void TfPosDotOneCmMm::value2Text()
{
    setText(EntryText::tenthsText(value));
    textShowsValue = true;
}

void TfPosDotOneCmMm::OK_Promulgate()
{
    lastValue = value;
    value2Text();
}

bool TfPosDotOneCmMm::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), true)) {
        DialogService::instance().beep();
        return true;
    }
    return false;
}

void TfPosDotOneCmMm::Event_LostFocus()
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
        value = EntryText::tenthsFromText(text());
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

void TfPosDotOneCmMm::keyPressEvent(QKeyEvent* event)
{
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers()) && Event_KeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TfPosDotOneCmMm::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("TfPosDotOneCmMm"), QStringLiteral("LostFocus")));
    }
}
