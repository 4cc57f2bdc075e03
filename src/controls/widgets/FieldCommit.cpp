#include "controls/widgets/FieldCommit.h"

#include "controls/widgets/EntryLineEdit.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"

#include <QApplication>
#include <QPointer>

namespace {

QPointer<QWidget>& waiting()
{
    static QPointer<QWidget> field;
    return field;
}

QPointer<QWidget>& heldByMenuBar()
{
    static QPointer<QWidget> control;
    return control;
}

bool isEntry(const QWidget* widget)
{
    return qobject_cast<const EntryLineEdit*>(widget) || qobject_cast<const TaNoHighAsciiNoTilde*>(widget);
}

}  // namespace

QWidget* FieldCommit::typedField()
{
    QWidget* focus = QApplication::focusWidget();
    if (isEntry(focus))
        return focus;
    QWidget* field = waiting();
    // A field hidden or disabled since has no edit going on.
    if (!field || !field->isVisible() || !field->isEnabled())
        return nullptr;
    // Another control of its own window has the focus: the field's edit
    // ended as that control took it. Its menu bar holds it only for now.
    if (focus && focus->window() == field->window() && !focus->inherits("QMenuBar"))
        return nullptr;
    return field;
}

QWidget* FieldCommit::editTarget()
{
    if (QWidget* field = typedField())
        return field;
    QWidget* focus = QApplication::focusWidget();
    QWidget* held = heldByMenuBar();
    if (focus && held && focus->inherits("QMenuBar") && held->window() == focus->window() && held->isVisible())
        return held;
    return focus;
}

void FieldCommit::menuBarTookFrom(QWidget* control)
{
    heldByMenuBar() = control;
}

void FieldCommit::menuBarGaveBack(const QWidget* control)
{
    if (heldByMenuBar() == control)
        heldByMenuBar() = nullptr;
}

void FieldCommit::commitTyped(const QWidget* window)
{
    QWidget* field = typedField();
    if (!field || (window && field->window() != window))
        return;
    // As a loss of focus would: a field left as it showed its value reads
    // it again and commits nothing new.
    if (auto* line = qobject_cast<EntryLineEdit*>(field))
        line->commit();
    else if (auto* note = qobject_cast<TaNoHighAsciiNoTilde*>(field))
        note->commit();
}

void FieldCommit::leftUncommitted(QWidget* field)
{
    waiting() = field;
}

void FieldCommit::settled(const QWidget* field)
{
    if (waiting() == field)
        waiting() = nullptr;
}
