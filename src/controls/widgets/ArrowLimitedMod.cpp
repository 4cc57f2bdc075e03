#include "controls/widgets/ArrowLimitedMod.h"

#include "controls/ArrowStep.h"
#include "core/FailureReporter.h"

#include <QGuiApplication>

#include <exception>

ArrowLimitedMod::ArrowLimitedMod(QWidget* parent)
    : UpDownArrows(parent)
{
}

void ArrowLimitedMod::setMaxAllow(int v)
{
    maxAllow_ = v;
    value_ = ArrowStep::clamp(value_, minAllow_, maxAllow_);
}

void ArrowLimitedMod::setMinAllow(int v)
{
    minAllow_ = v;
    value_ = ArrowStep::clamp(value_, minAllow_, maxAllow_);
}

void ArrowLimitedMod::setValue(int v)
{
    value_ = ArrowStep::clamp(v, minAllow_, maxAllow_);
}

void ArrowLimitedMod::InitialValue(int v)
{
    minAllow_ = 1;
    maxAllow_ = 100;
    jump = 1;
    shiftJump = 5;
    shiftControlJump = 10;
    setValue(v);
}

void ArrowLimitedMod::Event_Up()
{
    press(true);
}

void ArrowLimitedMod::Event_Down()
{
    press(false);
}

void ArrowLimitedMod::press(bool upward)
{
    try {
        emit preClick(this);
        const ArrowStep::Kind kind = ArrowStep::kindFor(QGuiApplication::queryKeyboardModifiers());
        const ArrowStep::Numbers n{minAllow_, maxAllow_, jump, shiftJump, shiftControlJump};
        value_ = upward ? ArrowStep::snapUp(value_, n, kind) : ArrowStep::snapDown(value_, n, kind);
        emit click(this);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("ArrowLimitedMod"),
                                                               upward ? QStringLiteral("ArrowLimitedMod: Up")
                                                                      : QStringLiteral("ArrowLimitedMod: Down")));
    }
}
