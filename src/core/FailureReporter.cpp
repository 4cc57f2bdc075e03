#include "core/FailureReporter.h"

#include "core/CheckedList.h"
#include "core/DialogService.h"
#include "core/MemoryReserve.h"
#include "core/OutOfMemory.h"
#include "core/StationPool.h"

#include <QStringList>
#include <QtGlobal>

namespace {

// Every failure block: its heading, then the lines, one per line.
QString block(const QStringList& lines)
{
    return QStringLiteral("--- Exception ---\n") + lines.join(QLatin1Char('\n'));
}

}  // namespace

void FailureReporter::report(const QString& text)
{
    if (!OutOfMemory::isTold(text))
        OutOfMemory::passOn();
    log(text);
    show(text);
}

void FailureReporter::show(const QString& text)
{
    // A handler above that puts the work back tells the want of memory
    // itself: the work stops here, and none of it is kept.
    if (!OutOfMemory::isTold(text))
        OutOfMemory::passOn();
    // A failure caught for want of memory is the machine's, not the failing
    // class's or control's: every handler that tells the failure it caught
    // tells it in the machine's words.
    const bool machines = !OutOfMemory::isTold(text) && OutOfMemory::handlingOne();
    if (machines || OutOfMemory::isTold(text))
        MemoryReserve::noteTold();
    DialogService::instance().showMessage(machines ? OutOfMemory::commandTold() : text,
                                          DialogService::MessageKind::Failure);
}

void FailureReporter::log(const QString& line)
{
    // A station's work spread over the pool logs in station order.
    if (StationPool::holdsLogLine(line))
        return;
    qWarning("%s", qUtf8Printable(line));
}

void FailureReporter::reportModule(const QString& module, const QString& method)
{
    OutOfMemory::passOn();
    log(QStringLiteral("Exception - %1.%2").arg(module, method));
    show(moduleBlock(module, method));
}

void FailureReporter::reportControl(const QString& className, const QString& control, const QString& event,
                                    const QString& handler)
{
    OutOfMemory::passOn();
    log(QStringLiteral("Exception: ") + handler);
    show(controlBlock(className, control, event, handler));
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
    QStringList lines = CheckedList::of<QString>({QStringLiteral("CLASS: ") + className, QStringLiteral("METHOD: ") + method});
    if (!control.isEmpty())
        lines.append(QStringLiteral("CONTROL: ") + control);
    if (!event.isEmpty())
        lines.append(QStringLiteral("EVENT: ") + event);
    return block(lines);
}

QString FailureReporter::moduleBlock(const QString& module, const QString& method, const QString& methodLine)
{
    return block({QStringLiteral("CLASS: ") + module,
                  QStringLiteral("METHOD: ") + (methodLine.isEmpty() ? method : methodLine),
                  module + QLatin1Char('.') + method});
}

QString FailureReporter::controlBlock(const QString& className, const QString& control, const QString& event,
                                      const QString& handler)
{
    return block({QStringLiteral("CLASS: ") + className, QStringLiteral("CONTROL: ") + control,
                  QStringLiteral("EVENT: ") + event, handler});
}

QString FailureReporter::handlerBlock(const QString& className, const QString& handler, const QString& event,
                                      const QString& dotted)
{
    return block({QStringLiteral("CLASS: ") + className, QStringLiteral("EVENT HANDLER: ") + handler,
                  QStringLiteral("EVENT NAME: ") + event, dotted});
}
