#include "design/widgets/TypedFieldCommit.h"

#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/UpDownArrows.h"
#include "design/widgets/DesignCommand.h"
#include "design/widgets/PressUnderWay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include <optional>

namespace {

const char* const Watched = "typedFieldCommitWatched";

// The field being typed in of the widget's window, if any.
QWidget* typedField(const QWidget* widget)
{
    QWidget* field = FieldCommit::typedField();
    return field && field->window() == widget->window() ? field : nullptr;
}

// A press of the button begins while a field of its window is typed in:
// the field commits where it stands, its boxes held until the button has
// acted.
void pressWithTypedField(const QAbstractButton* button, bool byMouse)
{
    if (!typedField(button))
        return;
    PressUnderWay::begin(button, byMouse);
    DesignCommand::showOutcomes();
    const quint64 refusedBefore = DesignCommand::refusalsSoFar();
    FieldCommit::commitTyped(button->window());
    if (DesignCommand::refusalsSoFar() != refusedBefore)
        PressUnderWay::refused();
}

// A press of the mouse or a turn of its wheel on a control or a drawing of
// the window of the field being typed in, not on the field itself nor on
// the menu bar (a menu opened is no choice made).
bool actsBesideTypedField(QObject* receiver, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return false;
    const QWidget* field = typedField(widget);
    if (!field || widget == field || field->isAncestorOf(widget))
        return false;
    for (const QWidget* up = widget; up && !up->isWindow(); up = up->parentWidget()) {
        if (up->inherits("QMenuBar"))
            return false;
    }
    return true;
}

// The button's press, also one that comes with no event of its own (a
// click by the program or the accessibility "press"), and its end.
void watch(QAbstractButton* button)
{
    if (button->property(Watched).toBool())
        return;
    button->setProperty(Watched, true);

    QObject::connect(button, &QAbstractButton::pressed, button, [button] {
        if (!PressUnderWay::underWay())
            pressWithTypedField(button, false);
    });
    // The click ends the press; a held arrow repeats its click while still
    // down.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        if (PressUnderWay::button() == button && !button->isDown())
            PressUnderWay::end();
    });
}

// The button a mouse press begins to press, or one a shortcut or mnemonic
// presses.
QAbstractButton* pressedBy(QObject* receiver, const QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (!button || !button->isEnabled())
        return nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton ? button : nullptr;
    case QEvent::Shortcut:
        return button;
    default:
        return nullptr;
    }
}

// Another window of the program comes to the front while a field of the
// window left is being typed in: the user left that window for it. A box or
// a menu over it is no window left.
bool leavesTypedFieldsWindow(QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::WindowActivate)
        return false;
    auto* window = qobject_cast<QWidget*>(receiver);
    if (!window || !window->isWindow() || window->isModal() || window->windowType() == Qt::Popup
        || QApplication::activeModalWidget())
        return false;
    const QWidget* field = FieldCommit::typedField();
    return field && field->window() != window;
}

}  // namespace

void TypedFieldCommit::watchArrows()
{
    // An arrow steps as its press begins, before any other slot of the
    // press runs: the field commits first.
    UpDownArrows::beforeEachPress([](QToolButton* arrow) {
        if (!PressUnderWay::underWay())
            pressWithTypedField(arrow, false);
    });
}

bool TypedFieldCommit::deliver(QObject* receiver, QEvent* event, const std::function<bool()>& deliver)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish) {
        if (auto* button = qobject_cast<QAbstractButton*>(receiver))
            watch(button);
        return deliver();
    }
    if (leavesTypedFieldsWindow(receiver, event))
        FieldCommit::commitTyped();
    if (actsBesideTypedField(receiver, event) && !pressedBy(receiver, event))
        FieldCommit::commitTyped(static_cast<QWidget*>(receiver)->window());
    if (QAbstractButton* button = pressedBy(receiver, event)) {
        // Before the press is delivered, so that the field's box waits for
        // the press to end.
        const bool byMouse = type != QEvent::Shortcut;
        pressWithTypedField(button, byMouse);
        if (!PressUnderWay::underWay() || PressUnderWay::button() != button)
            return deliver();
        const QPointer<QAbstractButton> alive(button);
        std::optional<PressUnderWay::Delivery> delivery;
        if (byMouse)
            delivery.emplace();
        const bool done = deliver();
        // A held arrow steps no further on the design put back.
        if (PressUnderWay::wasRefused())
            UpDownArrows::stopHeldArrow({});
        // A shortcut that left no button down has acted already; a mouse
        // press acts at its release.
        if (!byMouse && (!alive || !alive->isDown()))
            PressUnderWay::end();
        return done;
    }
    // The release ends the mouse's press, wherever it went.
    if (type == QEvent::MouseButtonRelease && PressUnderWay::underWay()) {
        const bool done = [&] {
            const PressUnderWay::Delivery delivery;
            return deliver();
        }();
        PressUnderWay::end();
        return done;
    }
    return deliver();
}
