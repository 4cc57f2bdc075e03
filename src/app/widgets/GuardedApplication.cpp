#include "app/widgets/GuardedApplication.h"

#include "core/FailureReporter.h"

#include <QEvent>
#include <QMetaEnum>
#include <QWidget>

#include <algorithm>
#include <exception>

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous() && !shown.empty()) {
        if (const auto* widget = qobject_cast<const QWidget*>(receiver); widget && widget->isWindow())
            forgetShownFailures(widget);
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        failed(receiver, event, QString::fromUtf8(failure.what()));
    } catch (...) {
        failed(receiver, event, QString());
    }
    return false;
}

void GuardedApplication::failed(QObject* receiver, const QEvent* event, const QString& what)
{
    const QString text = failureText(receiver, event);
    FailureReporter::log(what.isEmpty() ? text : text + QStringLiteral(": ") + what);
    // The entries of windows and receivers gone since are of no use.
    std::erase_if(shown, [](const Shown& s) { return s.receiver.isNull(); });
    const int type = static_cast<int>(event->type());
    const bool again = std::any_of(shown.begin(), shown.end(), [&](const Shown& s) {
        return s.receiver == receiver && s.eventType == type && s.text == what;
    });
    if (again)
        return;
    // Noted before the box opens: the same failure while it is open is only
    // logged.
    const QWidget* window = windowOf(receiver);
    shown.push_back({QPointer<QObject>(const_cast<QWidget*>(window)), QPointer<QObject>(receiver), type, what});
    FailureReporter::show(text);
}

void GuardedApplication::forgetShownFailures(const QObject* window)
{
    std::erase_if(shown, [&](const Shown& s) { return s.window == window || s.receiver == window; });
}

const QWidget* GuardedApplication::windowOf(const QObject* receiver)
{
    for (const QObject* o = receiver; o; o = o->parent()) {
        if (const auto* widget = qobject_cast<const QWidget*>(o))
            return widget->window();
    }
    return nullptr;
}

QString GuardedApplication::failureText(const QObject* receiver, const QEvent* event)
{
    const QWidget* window = windowOf(receiver);
    const QObject* owner = window ? static_cast<const QObject*>(window) : receiver;
    const QString className = owner ? QString::fromLatin1(owner->metaObject()->className()) : QStringLiteral("App");
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    const QString eventName = key ? QString::fromLatin1(key) : QString::number(static_cast<int>(event->type()));
    return FailureReporter::exceptionText(className, eventName);
}
