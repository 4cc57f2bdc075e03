#include "controls/widgets/ArrowCustomLimited.h"

#include "controls/ArrowStep.h"
#include "core/FailureReporter.h"

#include <QGuiApplication>

#include <exception>

ArrowCustomLimited::ArrowCustomLimited(QWidget* parent)
    : UpDownArrows(parent)
{
}

void ArrowCustomLimited::setMaxAllow(int v)
{
    maxAllow_ = v;
    value_ = ArrowStep::clamp(value_, minAllow_, maxAllow_);
}

void ArrowCustomLimited::setMinAllow(int v)
{
    minAllow_ = v;
    value_ = ArrowStep::clamp(value_, minAllow_, maxAllow_);
}

void ArrowCustomLimited::setValue(int v)
{
    value_ = ArrowStep::clamp(v, minAllow_, maxAllow_);
}

void ArrowCustomLimited::Event_Up()
{
    press(true);
}

void ArrowCustomLimited::Event_Down()
{
    press(false);
}

void ArrowCustomLimited::press(bool upward)
{
    try {
        emit preClick(this);
        const ArrowStep::Kind kind = ArrowStep::kindFor(QGuiApplication::queryKeyboardModifiers());
        const ArrowStep::Numbers n{minAllow_, maxAllow_, jump, shiftJump, shiftControlJump};
        value_ = upward ? ArrowStep::snapUp(value_, n, kind) : ArrowStep::snapDown(value_, n, kind);
        emit click(this);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("ArrowCustomLimited"),
                                                               upward ? QStringLiteral("ArrowCustomLimited: Up")
                                                                      : QStringLiteral("ArrowCustomLimited: Down")));
    }
}
