#include "controls/widgets/DecimalCmField.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "controls/HeldEntry.h"
#include "core/DialogService.h"
#include "core/OutOfMemory.h"

#include <QKeyEvent>

#include <new>
#include <optional>

DecimalCmField::DecimalCmField(QWidget* parent)
    : EntryLineEdit(parent)
{
    screenAsNumber(NumberKeysValidator::Kind::DigitsAndPoint);
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void DecimalCmField::blankOut()
{
    value = -1;
    setText(QString());
    textShowsValue = true;
}

void DecimalCmField::value2Text()
{
    const QString shown = EntryText::tenthsText(value);
    try {
        setText(shown);
    } catch (const std::bad_alloc&) {
        // The toolkit ran out of memory amid its own work on the text (its
        // accessibility cache among it), which it leaves half made.
        OutOfMemory::endProgram();
    }
    textShowsValue = true;
}

void DecimalCmField::commit()
{
    lastValue = value;
    value2Text();
}

bool DecimalCmField::typedValueDiffers() const
{
    // An emptied text goes back to the committed value.
    if (textShowsValue || text().isEmpty())
        return false;
    int typed = typedValue(EntryText::tenthsFromText(EntryText::keepOneAfterPoint(text())));
    if (typed < 0)
        typed = maxAllow;
    typed = qMax(qMin(typed, maxAllow), qMin(minAllow, maxAllow));
    return typed != value;
}

bool DecimalCmField::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), *numberRule())) {
        DialogService::instance().beep();
        return true;
    }
    return false;
}

void DecimalCmField::Event_LostFocus()
{
    // A text left as it was shown keeps the committed value, even one outside
    // the limits the window set since (a rule may have put it there), and
    // commits nothing.
    if (textShowsValue && value != -1 && value == lastValue)
        return;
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
    }
    // The value as typed, before the field keeps it to the values it takes.
    std::optional<int> typed;
    double read = 0.0;
    if (!text().isEmpty() && !textShowsValue) {
        typed = EntryText::tenthsFromText(text());
        read = EntryText::leadingNumber(text());
        value = typedValue(*typed);
    }
    const int kept = value;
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
    std::optional<HeldEntry> held;
    if (typed && *typed >= 0)
        held.emplace(EntryText::typedFigure(*typed, read, *typed / 10.0), value / 10.0, QStringLiteral("cm"),
                     kept == value && kept != *typed);
    emit TellWindowLostFocus();
}
