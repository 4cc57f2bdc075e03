#include "design/widgets/TypedFieldCommit.h"

#include "controls/widgets/EntryLineEdit.h"
#include "design/widgets/DesignCommand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

bool TypedFieldCommit::beforePress(QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return true;
    if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton)
        return true;
    const auto* button = qobject_cast<const QAbstractButton*>(receiver);
    if (!button || !button->isEnabled())
        return true;
    auto* field = qobject_cast<EntryLineEdit*>(QApplication::focusWidget());
    if (!field || field->window() != button->window())
        return true;
    // Before the press is delivered: a button that takes the focus would
    // take it only after its press has begun, when a refusal could no longer
    // stop it.
    DesignCommand::showOutcomes();
    const quint64 refusedBefore = DesignCommand::refusalsSoFar();
    field->clearFocus();
    return !field->hasFocus() && DesignCommand::refusalsSoFar() == refusedBefore;
}
