#include "controls/widgets/WholeUnitField.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "controls/HeldEntry.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QKeyEvent>
#include <QLocale>

#include <optional>

WholeUnitField::WholeUnitField(int scale, const QString& className, bool allowPoint, QWidget* parent)
    : EntryLineEdit(parent)
    , scale(scale)
    , className(className)
{
    screenAsNumber(allowPoint ? NumberKeysValidator::Kind::DigitsAndPoint : NumberKeysValidator::Kind::Digits);
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void WholeUnitField::clampToLimits()
{
    clampChange = 0;
    if (maxAllow < number) {
        number = maxAllow;
        clampChange = 1;
    }
    if (number < minAllow) {
        number = minAllow;
        clampChange = -1;
    }
}

QString WholeUnitField::unitShown() const
{
    switch (scale) {
    case 100:
        return QStringLiteral("cm²");
    case 1000:
        return QStringLiteral("kg");
    default:
        return QStringLiteral("cm");
    }
}

double WholeUnitField::shownNumber(int value) const
{
    return QLocale::c().toDouble(textForValue(value));
}

QString WholeUnitField::textForValue(int value) const
{
    return EntryText::wholeUnitsText(value, scale);
}

int WholeUnitField::valueFromText(const QString& text) const
{
    return EntryText::wholeUnitsFromText(text, scale);
}

void WholeUnitField::tidyEditedText()
{
    const QString tidied = tidiedText(text());
    if (tidied != text())
        setText(tidied);
}

void WholeUnitField::value2Text()
{
    setText(textForValue(number));
    textShowsValue = true;
}

void WholeUnitField::blankOut()
{
    number = -1;
    setText(QString());
    textShowsValue = true;
}

void WholeUnitField::text2Value()
{
    number = valueFromText(text());
}

void WholeUnitField::OK_Promulgate()
{
    lastValue = number;
    value2Text();
}

bool WholeUnitField::typedValueDiffers() const
{
    // An emptied text is one left as it was.
    if (textShowsValue || text().isEmpty())
        return false;
    const int typed = valueFromText(tidiedText(text()));
    return qMax(qMin(typed, maxAllow), minAllow) != number;
}

bool WholeUnitField::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), *numberRule())) {
        DialogService::instance().beep();
        return true;
    }
    // Enter commits where the field stands; Tab with nowhere to go ends the
    // edit by leaving the field.
    if (event.key() == Qt::Key_Enter)
        commit();
    else if (EntryKeys::endsEdit(event.key()))
        clearFocus();
    return false;
}

void WholeUnitField::Event_LostFocus()
{
    // A text left as it was shown keeps the committed value, even one outside
    // the limits the window set since (a rule may have put it there), and
    // commits nothing. An emptied text is no number the user gave: it is
    // one left as it was, the value shown again (a blank field has none).
    if (!textShowsValue && text().isEmpty() && number != -1)
        value2Text();
    if (textShowsValue && number != -1 && number == lastValue)
        return;
    const bool edited = !textShowsValue;
    double read = 0.0;
    if (edited) {
        tidyEditedText();
        text2Value();
        read = EntryText::leadingNumber(text());
    }
    const int typed = number;
    clampToLimits();
    value2Text();
    std::optional<HeldEntry> held;
    if (edited && typed >= 0)
        held.emplace(EntryText::typedFigure(typed, read, shownNumber(typed)), shownNumber(number), unitShown());
    emit TellWindowLostFocus();
}

void WholeUnitField::reportLostFocusFailure()
{
    FailureReporter::report(FailureReporter::exceptionText(className, QStringLiteral("LostFocus")));
}
