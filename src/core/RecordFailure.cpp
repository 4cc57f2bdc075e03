/*
 * Turns a failure policy into its text and carries it out: as an exception, a box, a log line
 * followed by a box, or nothing at all.
 */
#include "core/RecordFailure.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"

QString RecordFailure::Policy::text() const
{
    const QString c = QString::fromLatin1(className);
    const QString m = QString::fromLatin1(method);
    switch (form) {
    case Form::Spaced:
        return FailureReporter::exceptionText(c, m);
    case Form::ClassMethod:
        return FailureReporter::classMethodText(c, m);
    case Form::Packed:
        return FailureReporter::containerText(c, m);
    case Form::Block:
        return FailureReporter::moduleBlock(c, m, methodLine ? QString::fromLatin1(methodLine) : QString());
    }
    // Reached only when form holds a value outside the enumerators.
    return FailureReporter::exceptionText(c, m);
}

QString RecordFailure::Policy::logLine() const
{
    if (form == Form::Block)
        return QStringLiteral("Exception - %1.%2").arg(QString::fromLatin1(className), QString::fromLatin1(method));
    return text();
}

void RecordFailure::handle(const Policy& policy)
{
    switch (policy.mode) {
    case Mode::PassOn:
        // attempt does not come here under PassOn, as it runs the body uncaught; a direct call of
        // handle, such as the one in swapOrReportOnce, does.
        throw CheckedFailure(policy.text().toStdString());
    case Mode::Show:
        FailureReporter::show(policy.text());
        return;
    case Mode::Report:
        FailureReporter::log(policy.logLine());
        FailureReporter::show(policy.text());
        return;
    case Mode::Quiet:
        return;
    }
}
