#pragma once

#include "app/widgets/WindowList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// The application's own event loop run as the platform runs it (a quit is
// asked of the application only while it runs), from a first step handed to
// the loop as a queued call, until the loop ends by itself (a quit that went
// on) or the state the test reads is reached. That state is read each time
// the loop comes back to itself with nothing of the first step still
// running, so the test waits for it however slowly the machine gets there;
// no real interval is raced. A ceiling of a minute only guards against a
// loop that never gets there, and fails the test.
//
// The quits asked of the application are counted from the run's making.
class EventLoopRun : public QObject {
public:
    // What `until` returns when the ceiling ended the loop.
    static constexpr int ceilingReached = 99;
    static constexpr int ceilingMs = 60000;

    EventLoopRun() { qApp->installEventFilter(this); }
    ~EventLoopRun() override { qApp->removeEventFilter(this); }
    EventLoopRun(const EventLoopRun&) = delete;
    EventLoopRun& operator=(const EventLoopRun&) = delete;

    // How many quit requests reached the application so far.
    int quitsAsked() const { return quits; }

    // A quit was asked and the program refused it: a window of the program
    // still shows. A quit that goes on closes every window before it ends
    // the loop.
    bool quitRefused() const
    {
        return quits > 0 && WindowList::front() && WindowList::front()->isVisible();
    }

    // Runs the loop from `first`; ends it with `code` once `reached` holds
    // (never, when `reached` is empty: the loop is to end by itself). The
    // loop's result: 0 when it ended by itself, `code` when the state was
    // reached, ceilingReached when the ceiling ended it.
    int until(const std::function<void()>& first, const std::function<bool()>& reached, int code = 3)
    {
        QObject thisRun;
        bool inFirst = false;
        bool firstDone = false;
        QMetaObject::invokeMethod(
            &thisRun,
            [&] {
                inFirst = true;
                first();
                inFirst = false;
                firstDone = true;
            },
            Qt::QueuedConnection);
        // The loop's own level: a box's loop inside it is left to its user.
        const int level = QThread::currentThread()->loopLevel() + 1;
        const QDeadlineTimer ceiling(ceilingMs);
        bool ended = false;
        // Owned by no window, so the windows' timers held from the clock
        // leave it running.
        QTimer look;
        look.setInterval(1);
        QObject::connect(&look, &QTimer::timeout, &thisRun, [&] {
            if (ended)
                return;
            if (firstDone && !inFirst && reached && QThread::currentThread()->loopLevel() == level && reached()) {
                ended = true;
                QCoreApplication::exit(code);
            } else if (ceiling.hasExpired()) {
                ended = true;
                ADD_FAILURE() << "the event loop ran " << ceilingMs << " ms without reaching the state looked for";
                QCoreApplication::exit(ceilingReached);
            }
        });
        look.start();
        const int result = QApplication::exec();
        look.stop();
        return result;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            ++quits;
        return false;
    }

private:
    int quits = 0;
};
