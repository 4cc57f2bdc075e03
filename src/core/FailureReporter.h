#pragma once

#include <QString>

// Reports a caught failure the way the program always does: an optional line in
// the debug log (Qt logging, so it reaches stderr) and the message text in a
// modal box through the dialog service, told as a failure. The text builders
// give the standard forms, so every caller spells them the same way.
class FailureReporter {
public:
    // The text goes to the debug log and into a failure box.
    static void report(const QString& text);
    // The text goes into a failure box only.
    static void show(const QString& text);
    // The line goes to the debug log only.
    static void log(const QString& line);
    // A module function's failure: the log line "Exception - MODULE.METHOD" and
    // the four-line box of moduleBlock.
    static void reportModule(const QString& module, const QString& method);
    // A control handler's failure: the log line "Exception: HANDLER" and the
    // five-line box of controlBlock.
    static void reportControl(const QString& className, const QString& control, const QString& event,
                              const QString& handler);

    // "Exception: CLASS METHOD"
    static QString exceptionText(const QString& className, const QString& method);
    // "Exception - CLASS: CLASS * METHOD: METHOD"
    static QString classMethodText(const QString& className, const QString& method);
    // "Exception:CLASS:METHOD" (the record containers' form)
    static QString containerText(const QString& className, const QString& method);

    // The blocks below are lines under the heading "--- Exception ---".
    // "CLASS: ", "METHOD: ", then "CONTROL: " and "EVENT: " when given.
    static QString blockText(const QString& className, const QString& method,
                             const QString& control = QString(), const QString& event = QString());
    // "CLASS: MODULE", "METHOD: METHOD" (or the method line, where given),
    // "MODULE.METHOD"
    static QString moduleBlock(const QString& module, const QString& method,
                               const QString& methodLine = QString());
    // A control's event handler: "CLASS: ", "CONTROL: ", "EVENT: ", then the
    // handler's dotted name.
    static QString controlBlock(const QString& className, const QString& control, const QString& event,
                                const QString& handler);
    // A window's own event handler: "CLASS: ", "EVENT HANDLER: ",
    // "EVENT NAME: ", then the handler's dotted name.
    static QString handlerBlock(const QString& className, const QString& handler, const QString& event,
                                const QString& dotted);
};
