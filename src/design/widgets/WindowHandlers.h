#pragma once

#include "design/DesignDoor.h"

#include <QString>

#include <functional>

// The boundary every event handler, slot and timer of a window passes: the
// handler runs, and a failure stops here, told in the form the call names
// with the window's class, so nothing escapes into Qt. A handler that
// changes the design runs as one command of the design door
// (DesignCommand), which shows a refusal.
class WindowHandlers {
public:
    using Work = std::function<void()>;

    explicit WindowHandlers(QString className);

    // A failure box "Exception: CLASS WHAT".
    void shown(const QString& what, const Work& work) const;
    void shown(const QString& what, const DesignDoor::Change& change) const;
    // The same text, written to the debug log first.
    void reported(const QString& what, const Work& work) const;
    void reported(const QString& what, const DesignDoor::Change& change) const;
    // A control's event: the log line "Exception: CLASS CONTROL EVENT" and
    // the box "Exception -  CLASS: CLASS * CONTROL: CONTROL * EVENT: EVENT".
    void control(const QString& control, const QString& event, const Work& work) const;
    void control(const QString& control, const QString& event, const DesignDoor::Change& change) const;
    // A control's event told in five lines: the log line
    // "Exception: CLASS.CONTROL.EVENT" and FailureReporter's control block.
    void controlBlock(const QString& control, const QString& event, const Work& work) const;
    // "Exception - CLASS: CLASS * METHOD: METHOD", written to the debug log
    // first.
    void method(const QString& method, const Work& work) const;
    // A field's commit, reported as for reported("FIELD TellWindowLostFocus").
    void commit(const QString& field, const Work& work);
    void commit(const QString& field, const DesignDoor::Change& change);

    // The failure text given whole: in a failure box, or written to the
    // debug log first.
    static void shownAs(const QString& text, const Work& work);
    static void reportedAs(const QString& text, const Work& work);

    // Steps the window takes around every command its handlers run: before
    // the command, and once it has been judged (and, refused, shown again),
    // with its outcome.
    using AfterCommand = std::function<void(const DesignDoor::Outcome&)>;
    void aroundCommands(Work before, AfterCommand after);

private:
    // Runs the work; a failure is told by tell.
    static void run(const Work& work, const Work& tell);
    // The change as one command, between the window's steps around it.
    Work command(const DesignDoor::Change& change) const;

    QString className;
    Work beforeCommand;
    AfterCommand afterCommand;
};
