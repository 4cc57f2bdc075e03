/*
 * Keeps a stepper's value, limits and steps even by rounding each number set from outside up to an
 * even one. Both arrows end in one press routine, which lets listeners act first, then steps by
 * the held modifier keys and announces the result. Since limits and steps are all even, a step
 * from an even value has no need of rounding again.
 */
#include "controls/widgets/ArrowLimitedEven.h"

#include "controls/ArrowStep.h"
#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"

#include <QGuiApplication>

#include <exception>

ArrowLimitedEven::ArrowLimitedEven(QWidget* parent)
    : UpDownArrows(parent)
{
}

void ArrowLimitedEven::initialValue(int v)
{
    minAllow = 2;
    maxAllow = 500;
    jump = 2;
    shiftJump = 6;
    shiftControlJump = 10;
    // No clamping here: 501 becomes 502 and stays above the maximum of 500.
    setValue(v);
}

int ArrowLimitedEven::riOddChangeToHigherEven(int i) const
{
    return ArrowStep::riOddChangeToHigherEven(i);
}

void ArrowLimitedEven::setValue(int v)
{
    value = riOddChangeToHigherEven(v);
}

int ArrowLimitedEven::getValue() const
{
    return value;
}

void ArrowLimitedEven::setJump(int v)
{
    jump = riOddChangeToHigherEven(v);
}

void ArrowLimitedEven::setShiftControlJump(int v)
{
    shiftControlJump = riOddChangeToHigherEven(v);
}

void ArrowLimitedEven::setShiftJump(int v)
{
    shiftJump = riOddChangeToHigherEven(v);
}

void ArrowLimitedEven::setMinAllow(int v)
{
    minAllow = riOddChangeToHigherEven(v);
    value = ArrowStep::clamp(value, minAllow, maxAllow);
}

void ArrowLimitedEven::setMaxAllow(int v)
{
    // Rounding goes up for a maximum too: 7 is stored as 8, and a value of 12 then drops to 8.
    maxAllow = riOddChangeToHigherEven(v);
    value = ArrowStep::clamp(value, minAllow, maxAllow);
}

void ArrowLimitedEven::Event_Down()
{
    press(false);
}

void ArrowLimitedEven::Event_Up()
{
    press(true);
}

void ArrowLimitedEven::press(bool upward)
{
    // Taken before preClick, whose listeners may themselves change the value; running out of
    // memory undoes that change as well.
    const int pressedAt = value;
    try {
        emit preClick(this);
        if (!isLockedDown) {
            const ArrowStep::Kind kind = ArrowStep::kindFor(QGuiApplication::queryKeyboardModifiers());
            // Read after preClick, so limits or steps a listener has just set already count for
            // this press.
            const ArrowStep::Numbers n{minAllow, maxAllow, jump, shiftJump, shiftControlJump};
            value = upward ? ArrowStep::roomUp(value, n, kind) : ArrowStep::roomDown(value, n, kind);
        }
        emit click(this);
    } catch (const std::exception&) {
        // A press the machine had no memory for steps nothing.
        if (OutOfMemory::handlingOne())
            value = pressedAt;
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("ArrowLimitedEven"),
                                                               upward ? QStringLiteral("ArrowLimitedEven: Up")
                                                                      : QStringLiteral("ArrowLimitedEven: Down")));
    }
}
