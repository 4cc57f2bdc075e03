#pragma once

#include <QApplication>

// The application whose event delivery no failure leaves: a failure thrown
// by a handler that caught nothing itself (a menu update, a timer, a paint)
// is shown as the failure box, naming the window and the event, and the
// event loop goes on with the next event.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // "Exception: WINDOW EVENT" for a failure while the receiver handled the
    // event; WINDOW is the class of the receiver's window, or the receiver's
    // own class when it has none.
    static QString failureText(const QObject* receiver, const QEvent* event);
};
