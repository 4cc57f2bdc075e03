#include "controls/widgets/PositiveNumberField.h"

#include "controls/EntryKeys.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"

#include <QKeyEvent>

#include <new>

PositiveNumberField::PositiveNumberField(bool takesPoint, QWidget* parent)
    : EntryLineEdit(parent)
{
    screenAsNumber(takesPoint ? NumberKeysValidator::Kind::DigitsAndPoint : NumberKeysValidator::Kind::Digits);
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue_ = false; });
}

void PositiveNumberField::showValueText(const QString& shown)
{
    try {
        setText(shown);
    } catch (const std::bad_alloc&) {
        // The toolkit ran out of memory amid its own work on the text (its
        // accessibility cache among it), which it leaves half made.
        OutOfMemory::endProgram();
    }
    textShowsValue_ = true;
}

bool PositiveNumberField::Event_KeyDown(const QKeyEvent& event)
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

void PositiveNumberField::reportLostFocusFailure()
{
    FailureReporter::report(FailureReporter::exceptionText(QString::fromLatin1(metaObject()->className()),
                                                           QStringLiteral("LostFocus")));
}
