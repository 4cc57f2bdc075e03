#include "design/widgets/WindowHandlers.h"

#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"
#include "design/widgets/DesignCommand.h"


#include <exception>
#include <new>
#include <utility>

WindowHandlers::WindowHandlers(QString className)
    : className(std::move(className))
{
}

void WindowHandlers::shown(const QString& what, const Work& work) const
{
    run(work, [&] { FailureReporter::show(FailureReporter::exceptionText(className, what)); });
}

void WindowHandlers::shown(const QString& what, const DesignDoor::Change& change) const
{
    shown(what, command(change));
}

void WindowHandlers::reported(const QString& what, const Work& work) const
{
    run(work, [&] { FailureReporter::report(FailureReporter::exceptionText(className, what)); });
}

void WindowHandlers::reported(const QString& what, const DesignDoor::Change& change) const
{
    reported(what, command(change));
}

namespace {

// What a telling reads, held by one pointer: the telling handed to the
// handler asks for no memory before the handler has it.
struct Named {
    const QString& className;
    const QString& control;
    const QString& event;
};

}  // namespace

void WindowHandlers::control(const QString& control, const QString& event, const Work& work) const
{
    const Named named{className, control, event};
    run(work, [at = &named] {
        FailureReporter::log(FailureReporter::exceptionText(at->className, at->control + QLatin1Char(' ') + at->event));
        FailureReporter::show(QStringLiteral("Exception -  CLASS: %1 * CONTROL: %2 * EVENT: %3")
                                  .arg(at->className, at->control, at->event));
    });
}

void WindowHandlers::control(const QString& control, const QString& event, const DesignDoor::Change& change) const
{
    this->control(control, event, command(change));
}

void WindowHandlers::controlBlock(const QString& control, const QString& event, const Work& work) const
{
    const Named named{className, control, event};
    run(work, [at = &named] {
        FailureReporter::reportControl(at->className, at->control, at->event,
                                       QStringLiteral("%1.%2.%3").arg(at->className, at->control, at->event));
    });
}

void WindowHandlers::method(const QString& method, const Work& work) const
{
    run(work, [&] { FailureReporter::report(FailureReporter::classMethodText(className, method)); });
}

void WindowHandlers::commit(const QString& field, const Work& work)
{
    reported(field + QStringLiteral(" TellWindowLostFocus"), work);
}

void WindowHandlers::commit(const QString& field, const DesignDoor::Change& change)
{
    commit(field, command(change));
}

void WindowHandlers::shownAs(const QString& text, const Work& work)
{
    run(work, [&] { FailureReporter::show(text); });
}

void WindowHandlers::reportedAs(const QString& text, const Work& work)
{
    run(work, [&] { FailureReporter::report(text); });
}

void WindowHandlers::aroundCommands(Work before, AfterCommand after)
{
    beforeCommand = std::move(before);
    afterCommand = std::move(after);
}

void WindowHandlers::run(const Work& work, const Work& tell)
{
    try {
        const OutOfMemory::Handled here;
        work();
    } catch (const std::bad_alloc&) {
        // The machine is at fault, not the control: the change the handler
        // made is undone (the door put it back), and the box says so in the
        // machine's words. A handler run within another's work (a redraw
        // within a command) leaves it to the outer one, whose work stops
        // with it.
        OutOfMemory::passOn();
        FailureReporter::show(OutOfMemory::commandTold());
    } catch (const std::exception&) {
        tell();
    }
}

WindowHandlers::Work WindowHandlers::command(const DesignDoor::Change& change) const
{
    return [this, &change] {
        if (beforeCommand)
            beforeCommand();
        // The window's steps after the command (it shows the design kept)
        // are part of it: should they fail, the change is undone.
        DesignCommand::run(change, [this](const DesignDoor::Outcome& outcome) {
            if (afterCommand)
                afterCommand(outcome);
        });
    };
}
