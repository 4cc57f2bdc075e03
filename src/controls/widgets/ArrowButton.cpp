#include "controls/widgets/ArrowButton.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>

ArrowButton::ArrowButton(Qt::ArrowType type, QWidget* parent)
    : QToolButton(parent)
    , repeat_(this)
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
        waitForRepeat(autoRepeatDelay());
}

void ArrowButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool wasDown = isDown();
    const QPointer<ArrowButton> alive(this);
    // Back over the button while pressed, it is down again and steps in here.
    QToolButton::mouseMoveEvent(event);
    if (alive && isDown() != wasDown)
        waitForRepeat(autoRepeatDelay());
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* event)
{
    repeat_.stop();
    QToolButton::mouseReleaseEvent(event);
}

void ArrowButton::repeat()
{
    if (!stillHeld())
        return;
    const QPointer<ArrowButton> alive(this);
    emit released();
    if (alive)
        emit clicked(isChecked());
    if (alive)
        emit pressed();
    if (alive)
        waitForRepeat(autoRepeatInterval());
}

void ArrowButton::waitForRepeat(int ms)
{
    repeat_.stop();
    if (stillHeld())
        repeat_.start(ms);
}

bool ArrowButton::stillHeld()
{
    if (!isDown())
        return false;
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        return true;
    const QPointF centre = QRectF(rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        QGuiApplication::keyboardModifiers());
    mouseReleaseEvent(&release);
    return false;
}
