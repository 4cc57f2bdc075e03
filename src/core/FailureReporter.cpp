#include "core/FailureReporter.h"

#include "core/DialogService.h"

#include <QtGlobal>

void FailureReporter::report(const QString& text)
{
    log(text);
    show(text);
}

void FailureReporter::show(const QString& text)
{
    DialogService::instance().showMessage(text);
}

void FailureReporter::log(const QString& line)
{
    qWarning("%s", qUtf8Printable(line));
}

void FailureReporter::reportModule(const QString& module, const QString& method)
{
    log(QStringLiteral("Exception - %1.%2").arg(module, method));
    show(moduleBlock(module, method));
}

QString FailureReporter::exceptionText(const QString& className, const QString& method)
{
    return QStringLiteral("Exception: %1 %2").arg(className, method);
}

QString FailureReporter::classMethodText(const QString& className, const QString& method)
{
    return QStringLiteral("Exception - CLASS: %1 * METHOD: %2").arg(className, method);
}

QString FailureReporter::containerText(const QString& className, const QString& method)
{
    return QStringLiteral("Exception:%1:%2").arg(className, method);
}

QString FailureReporter::blockText(const QString& className, const QString& method,
                                   const QString& control, const QString& event)
{
    QString text = QStringLiteral("--- Exception ---\nCLASS: %1\nMETHOD: %2").arg(className, method);
    if (!control.isEmpty())
        text += QStringLiteral("\nCONTROL: ") + control;
    if (!event.isEmpty())
        text += QStringLiteral("\nEVENT: ") + event;
    return text;
}

QString FailureReporter::moduleBlock(const QString& module, const QString& method)
{
    return QStringLiteral("--- Exception ---\nCLASS: %1\nMETHOD: %2\n%1.%2").arg(module, method);
}
