#include "controls/widgets/LimitedArrowStepper.h"

#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"

#include <QGuiApplication>

#include <exception>

LimitedArrowStepper::LimitedArrowStepper(Stepping stepping, QWidget* parent)
    : UpDownArrows(parent)
    , stepping_(stepping)
{
}

void LimitedArrowStepper::setMaxAllow(int v)
{
    maxAllow_ = v;
    value_ = ArrowStep::clamp(value_, minAllow_, maxAllow_);
}

void LimitedArrowStepper::setMinAllow(int v)
{
    minAllow_ = v;
    value_ = ArrowStep::clamp(value_, minAllow_, maxAllow_);
}

void LimitedArrowStepper::setValue(int v)
{
    value_ = v;
}

void LimitedArrowStepper::initialise(int maxAllowed, int v)
{
    minAllow_ = 1;
    maxAllow_ = maxAllowed;
    jump = 1;
    shiftJump = 5;
    shiftControlJump = 10;
    setValue(v);
}

void LimitedArrowStepper::Event_Down()
{
    press(false);
}

void LimitedArrowStepper::Event_Up()
{
    press(true);
}

void LimitedArrowStepper::press(bool upward)
{
    const int pressedAt = value_;
    try {
        announcePreClick();
        if (steps()) {
            // The modifiers held now, not those of the click that started a
            // repeat.
            const ArrowStep::Kind kind = ArrowStep::kindFor(QGuiApplication::queryKeyboardModifiers());
            const ArrowStep::Numbers n{minAllow_, maxAllow_, jump, shiftJump, shiftControlJump};
            if (stepping_ == Stepping::Room)
                value_ = upward ? ArrowStep::roomUp(value_, n, kind) : ArrowStep::roomDown(value_, n, kind);
            else
                value_ = upward ? ArrowStep::snapUp(value_, n, kind) : ArrowStep::snapDown(value_, n, kind);
        }
        announceClick();
    } catch (const std::exception&) {
        // A press the machine had no memory for steps nothing: the design
        // it was to change is as it was, and so is the value shown.
        if (OutOfMemory::handlingOne())
            value_ = pressedAt;
        const QString name = QString::fromLatin1(metaObject()->className());
        FailureReporter::report(
            FailureReporter::exceptionText(name, name + (upward ? QStringLiteral(": Up") : QStringLiteral(": Down"))));
    }
}
