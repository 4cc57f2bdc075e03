#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// The windows' timers kept from the wall clock while it lives: a tick the
// clock brings to a timer of a window (a QTimer with a widget among its
// owners) is dropped, so the timer stays armed and fires only when a test
// lets the time pass (emitting its timeout, as WindowDrive::passTime and
// settle do). What a window shows before its timers fire is then what a
// test reads, however long the machine took to get there. Timers of no
// window (QTest's waits, Qt's own) run on as ever. Made for one control, it
// holds that control's own timers only (an arrow's repeat while a click of
// a user's hand lasts, however slowly the machine brings the release).
class HeldTimers : public QObject {
public:
    HeldTimers()
    {
        QCoreApplication::instance()->installEventFilter(this);
        ++living();
    }
    explicit HeldTimers(const QObject* within)
        : within(within)
    {
        QCoreApplication::instance()->installEventFilter(this);
        ++living();
    }
    ~HeldTimers() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        --living();
    }

    // True while timers are held. A held timer whose time came has had its
    // tick dropped when the events were handled, and the clock has armed it
    // for a whole interval more: who lets the time pass reads when it falls
    // due before the waiting events are handled.
    static bool holding() { return living() > 0; }
    HeldTimers(const HeldTimers&) = delete;
    HeldTimers& operator=(const HeldTimers&) = delete;

    // The timer's time let pass at once: the events waiting are handled,
    // then the timer, when armed, fires now as the clock would bring it
    // (a repeating one stays armed), without its interval waited out.
    static void fire(QTimer* timer)
    {
        QCoreApplication::processEvents();
        if (!timer->isActive())
            return;
        if (timer->isSingleShot())
            timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer || !qobject_cast<QTimer*>(watched))
            return false;
        for (QObject* owner = watched->parent(); owner; owner = owner->parent()) {
            if (within ? owner == within : owner->isWidgetType())
                return true;
        }
        return false;
    }

private:
    static int& living()
    {
        static int count = 0;
        return count;
    }

    const QObject* within = nullptr;
};
