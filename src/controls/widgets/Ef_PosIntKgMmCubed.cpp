#include "controls/widgets/Ef_PosIntKgMmCubed.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <exception>

Ef_PosIntKgMmCubed::Ef_PosIntKgMmCubed(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void Ef_PosIntKgMmCubed::maxMin()
{
    if (maxAllow < value)
        value = maxAllow;
    if (value < minAllow)
        value = minAllow;
}

void Ef_PosIntKgMmCubed::value2Text()
{
    setText(EntryText::wholeUnitsText(value, 1000));
    textShowsValue = true;
}

void Ef_PosIntKgMmCubed::blankOut()
{
    value = -1;
    setText(QString());
    textShowsValue = true;
}

void Ef_PosIntKgMmCubed::text2Value()
{
    value = EntryText::wholeUnitsFromText(text(), 1000);
}

void Ef_PosIntKgMmCubed::OK_Promulgate()
{
    lastValue = value;
    value2Text();
}

bool Ef_PosIntKgMmCubed::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), false)) {
        DialogService::instance().beep();
        return true;
    }
    if (EntryKeys::endsEdit(event.key()))
        clearFocus();
    return false;
}

void Ef_PosIntKgMmCubed::Event_LostFocus()
{
    if (!textShowsValue)
        text2Value();
    maxMin();
    value2Text();
    emit TellWindowLostFocus();
}

void Ef_PosIntKgMmCubed::keyPressEvent(QKeyEvent* event)
{
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers()) && Event_KeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Ef_PosIntKgMmCubed::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("Ef_PosIntKgMmCubed"), QStringLiteral("LostFocus")));
    }
}
