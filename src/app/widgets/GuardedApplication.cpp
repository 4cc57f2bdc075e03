#include "app/widgets/GuardedApplication.h"

#include "core/FailureReporter.h"
#include "core/MemoryReserve.h"
#include "core/OutOfMemory.h"
#include "design/widgets/TypedFieldCommit.h"

#include <QEvent>
#include <QMetaEnum>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <new>

namespace {

// Whether the event is a user's own action: a press or a key that came from
// the platform, or a menu item's shortcut.
bool isUserAction(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return event->spontaneous();
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    installEventFilter(&boxesInView);
    TypedFieldCommit::watchArrows();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous() && !shown.empty()) {
        if (const auto* widget = qobject_cast<const QWidget*>(receiver); widget && widget->isWindow())
            forgetShownFailures(widget);
    }
    const bool byUser = isUserAction(event);
    // A press delivered to its window and then to the widget under it, or
    // one in a modal window a user action opened, is part of the action
    // already under way.
    if (byUser && actionDepth == 0)
        beginUserAction();
    if (byUser)
        ++actionDepth;
    QString what;
    // The delivery as one object on the stack, so that the function handed
    // on holds one pointer and asks for no memory of its own; and whether
    // the toolkit's own code has the event.
    struct Delivery {
        GuardedApplication* application;
        QObject* receiver;
        QEvent* event;
        bool inToolkit;
    } delivery{this, receiver, event, false};
    const bool& inToolkit = delivery.inToolkit;
    // Once the event is delivered whole, with every event its work sent on
    // and every box it showed, the reserve it may have spent is seen to.
    struct Outermost {
        GuardedApplication* application;
        Outermost(GuardedApplication* a) noexcept
            : application(a)
        {
            ++application->deliveries;
        }
        ~Outermost()
        {
            if (--application->deliveries == 0 && MemoryReserve::spent())
                application->ranOnTheReserve();
        }
    } outermost{this};
    try {
        // The toolkit's delivery of an event stands between the handler it
        // reaches and any handler of the program's below it: a want of
        // memory the handler meets is told there, not passed through the
        // toolkit's own code.
        const OutOfMemory::Handled delivered(false);
        // A field still being typed in commits before a press beside it acts.
        const bool done = TypedFieldCommit::deliver(receiver, event, [at = &delivery] {
            at->inToolkit = true;
            const bool taken = at->application->QApplication::notify(at->receiver, at->event);
            at->inToolkit = false;
            return taken;
        });
        if (byUser)
            --actionDepth;
        return done;
    } catch (const std::bad_alloc&) {
        // Out of memory past every handler of the program's own: it came
        // through the toolkit's delivery of the event, whose state it may
        // have left half made, and nothing can safely run on from here.
        if (inToolkit)
            OutOfMemory::endProgram();
        // The program's own work around the delivery (a field's commit
        // before a press, the press's own account) ran out: the toolkit
        // left nothing half made, and the event, where it was not delivered,
        // did nothing. The box says so in the machine's words.
        if (byUser)
            --actionDepth;
        try {
            FailureReporter::show(OutOfMemory::commandTold());
        } catch (...) {
            OutOfMemory::endProgram();
        }
        return false;
    } catch (const std::exception& failure) {
        what = QString::fromUtf8(failure.what());
    } catch (...) {
    }
    if (byUser)
        --actionDepth;
    failed(receiver, event, what, byUser);
    return false;
}

void GuardedApplication::ranOnTheReserve() noexcept
{
    // The box below is delivered events of its own.
    static bool underWay = false;
    if (underWay)
        return;
    underWay = true;
    // Whatever the work told already counts as the one box.
    const bool told = MemoryReserve::takeTold();
    // With no room for the reserve again the machine has nothing left for
    // the next allocation that fails: the design is kept aside and the
    // program closes while it still can.
    if (!MemoryReserve::keep())
        OutOfMemory::endProgram();
    if (!told) {
        try {
            FailureReporter::show(OutOfMemory::reserveTold());
        } catch (...) {
            OutOfMemory::endProgram();
        }
    }
    underWay = false;
}

void GuardedApplication::beginUserAction()
{
    ++action;
    std::erase_if(shown, [](const Shown& s) { return s.window.isNull(); });
}

void GuardedApplication::failed(QObject* receiver, const QEvent* event, const QString& what, bool byUser)
{
    const QString text = failureText(receiver, event);
    FailureReporter::log(what.isEmpty() ? text : text + QStringLiteral(": ") + what);
    if (byUser) {
        FailureReporter::show(text);
        return;
    }
    // The entries of windows and receivers gone since are of no use.
    std::erase_if(shown, [](const Shown& s) { return s.receiver.isNull(); });
    const int type = static_cast<int>(event->type());
    const quint64 during = actionDepth > 0 ? action : 0;
    const auto earlier = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) {
        return s.receiver == receiver && s.eventType == type && s.text == what;
    });
    if (earlier != shown.end()) {
        // Outside a user action a failure shown once stays shown; inside one,
        // only if this action showed it.
        if (during == 0 || earlier->action == during)
            return;
        earlier->action = during;
    } else {
        // Noted before the box opens: the same failure while it is open is
        // only logged.
        const QWidget* window = windowOf(receiver);
        shown.push_back(
            {QPointer<QObject>(const_cast<QWidget*>(window)), QPointer<QObject>(receiver), type, what, during});
    }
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
