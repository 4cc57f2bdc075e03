#pragma once

#include "app/widgets/ModalBoxInView.h"

#include <QApplication>
#include <QPointer>
#include <QString>

#include <vector>

// The application whose event delivery no failure leaves: a failure thrown
// by a handler that caught nothing itself (a menu update, a timer, a paint)
// is shown as the failure box, naming the window and the event, and the
// event loop goes on with the next event. A machine out of memory there is
// past that: the failure came through the toolkit's own code, which it may
// have left half made, so the program says so on its error output and ends.
//
// Every user action (a press, a key, a menu command) that fails shows its
// box, however often the user repeats it. A failure that comes again without
// a user action starting it (a timer that fails at every tick, a repaint, or
// the same failure again while its box is open) is shown once and after that
// only logged, until the window it belongs to is opened again; one from an
// object that belongs to no window, until the user's next action. Within one
// action, a failure that comes again from the same receiver, event and text
// (the events the action sends on: focus changes, repaints) is shown once.
//
// Before a press reaches a control or a drawing, the field still being
// typed in in its window commits where it stands (TypedFieldCommit), so
// every window's controls act on what the user typed.
//
// A modal box that gets minimised comes back in front (ModalBoxInView).
//
// An event whose delivery ran on the memory reserve (MemoryReserve: an
// allocation found no memory and was given the reserve's) is followed by one
// box in the machine's words, unless the work told it already, once the
// reserve is taken again; with no memory for it, the program keeps the
// design aside and ends in its closing words (OutOfMemory::endProgram).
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
    // One failure already shown: where it came from, what it said, and the
    // user action it came in (0 for none).
    struct Shown {
        QPointer<QObject> window;
        QPointer<QObject> receiver;
        int eventType = 0;
        QString text;
        quint64 action = 0;
    };

    // After a delivery that gave the memory reserve back.
    void ranOnTheReserve() noexcept;
    // A user action begins: failures of objects that belong to no window may
    // be shown again.
    void beginUserAction();
    // byUser: the failing event is itself a user action.
    void failed(QObject* receiver, const QEvent* event, const QString& what, bool byUser);
    // A window opened again shows its failures anew.
    void forgetShownFailures(const QObject* window);

    ModalBoxInView boxesInView;
    std::vector<Shown> shown;
    // The user action being delivered (its number, counted from 1), while
    // actionDepth says how many of its events are being delivered.
    quint64 action = 0;
    int actionDepth = 0;
    // The deliveries under way, nested ones among them.
    int deliveries = 0;
};
