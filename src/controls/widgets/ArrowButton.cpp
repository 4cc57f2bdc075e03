#include "controls/widgets/ArrowButton.h"

#include <QMouseEvent>
#include <QPointer>

ArrowButton::ArrowButton(Qt::ArrowType type, QWidget* parent)
    : QToolButton(parent)
{
    setArrowType(type);
    // The button's own repeat is timed from the press, so a long step would
    // find it due at once; this button keeps its own.
    setAutoRepeat(false);
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, &ArrowButton::repeat);
}

void ArrowButton::mousePressEvent(QMouseEvent* event)
{
    const QPointer<ArrowButton> alive(this);
    // The press's step runs in here.
    QToolButton::mousePressEvent(event);
    if (alive)
        armRepeat(autoRepeatDelay());
}

void ArrowButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool wasDown = isDown();
    const QPointer<ArrowButton> alive(this);
    // Back over the button while pressed, it is down again and steps in here.
    QToolButton::mouseMoveEvent(event);
    if (alive && isDown() != wasDown)
        armRepeat(autoRepeatDelay());
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* event)
{
    repeat_.stop();
    QToolButton::mouseReleaseEvent(event);
}

void ArrowButton::repeat()
{
    if (!isDown())
        return;
    const QPointer<ArrowButton> alive(this);
    emit released();
    if (alive)
        emit clicked(isChecked());
    if (alive)
        emit pressed();
    if (alive)
        armRepeat(autoRepeatInterval());
}

void ArrowButton::armRepeat(int ms)
{
    if (isDown())
        repeat_.start(ms);
    else
        repeat_.stop();
}
