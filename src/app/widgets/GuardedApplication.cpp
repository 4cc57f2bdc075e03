#include "app/widgets/GuardedApplication.h"

#include "core/FailureReporter.h"

#include <QEvent>
#include <QMetaEnum>
#include <QWidget>

#include <exception>

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        const QString text = failureText(receiver, event);
        FailureReporter::log(text + QStringLiteral(": ") + QString::fromUtf8(failure.what()));
        FailureReporter::show(text);
    } catch (...) {
        FailureReporter::report(failureText(receiver, event));
    }
    return false;
}

QString GuardedApplication::failureText(const QObject* receiver, const QEvent* event)
{
    const QObject* owner = receiver;
    if (const auto* widget = qobject_cast<const QWidget*>(receiver))
        owner = widget->window();
    const QString className = owner ? QString::fromLatin1(owner->metaObject()->className()) : QStringLiteral("App");
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    const QString eventName = key ? QString::fromLatin1(key) : QString::number(static_cast<int>(event->type()));
    return FailureReporter::exceptionText(className, eventName);
}
