#include "controls/widgets/ArrowLimited.h"

#include "controls/ArrowStep.h"
#include "core/FailureReporter.h"

#include <QGuiApplication>

#include <exception>

ArrowLimited::ArrowLimited(QWidget* parent)
    : UpDownArrows(parent)
{
}

void ArrowLimited::setMaxAllow(int v)
{
    maxAllow_ = v;
    value_ = ArrowStep::clamp(value_, minAllow_, maxAllow_);
}

void ArrowLimited::setMaxAllowKeepingValue(int v)
{
    maxAllow_ = v;
}

void ArrowLimited::setMinAllow(int v)
{
    minAllow_ = v;
    value_ = ArrowStep::clamp(value_, minAllow_, maxAllow_);
}

void ArrowLimited::setValue(int v)
{
    value_ = ArrowStep::clamp(v, minAllow_, maxAllow_);
}

void ArrowLimited::initialValue(int v)
{
    minAllow_ = 1;
    maxAllow_ = 500;
    jump = 1;
    shiftJump = 5;
    shiftControlJump = 10;
    setValue(v);
}

void ArrowLimited::Event_Down()
{
    press(false);
}

void ArrowLimited::Event_Up()
{
    press(true);
}

void ArrowLimited::press(bool upward)
{
    try {
        emit preClick(this);
        if (!isLockedDown) {
            // The modifiers held now, not those of the click that started a
            // repeat.
            const ArrowStep::Kind kind = ArrowStep::kindFor(QGuiApplication::queryKeyboardModifiers());
            const ArrowStep::Numbers n{minAllow_, maxAllow_, jump, shiftJump, shiftControlJump};
            value_ = upward ? ArrowStep::roomUp(value_, n, kind) : ArrowStep::roomDown(value_, n, kind);
        }
        emit click(this);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(
            QStringLiteral("ArrowLimited"), upward ? QStringLiteral("ArrowLimited: Up") : QStringLiteral("ArrowLimited: Down")));
    }
}
