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
    }
    return FailureReporter::exceptionText(c, m);
}

void RecordFailure::handle(const Policy& policy)
{
    switch (policy.mode) {
    case Mode::PassOn:
        throw CheckedFailure(policy.text().toStdString());
    case Mode::Show:
        FailureReporter::show(policy.text());
        return;
    case Mode::Report:
        FailureReporter::report(policy.text());
        return;
    case Mode::Quiet:
        return;
    }
}
