#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

#include <vector>

// The application whose event delivery no failure leaves: a failure thrown
// by a handler that caught nothing itself (a menu update, a timer, a paint)
// is shown as the failure box, naming the window and the event, and the
// event loop goes on with the next event.
//
// A failure that comes again from the same receiver, event and text (a timer
// that fails at every tick, or again while its box is open) is shown once
// and after that only logged, until the window it belongs to is opened
// again.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // "Exception: WINDOW EVENT" for a failure while the receiver handled the
    // event; WINDOW is the class of the window the receiver belongs to (its
    // own, or the first widget's up its parents), or the receiver's own class
    // when it belongs to none.
    static QString failureText(const QObject* receiver, const QEvent* event);
    // The window a receiver belongs to: a widget's top-level window, or that
    // of the first widget up the parents of an object such as a timer; none
    // when no widget owns it.
    static const QWidget* windowOf(const QObject* receiver);

private:
    // One failure already shown: where it came from and what it said.
    struct Shown {
        QPointer<QObject> window;
        QPointer<QObject> receiver;
        int eventType = 0;
        QString text;
    };

    void failed(QObject* receiver, const QEvent* event, const QString& what);
    // A window opened again shows its failures anew.
    void forgetShownFailures(const QObject* window);

    std::vector<Shown> shown;
};
