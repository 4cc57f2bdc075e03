#pragma once

class QWidget;

// The one commit of a typed value: the field being typed in reads its text
// and hands its value on where it stands, keeping the keyboard focus. It is
// called where the user acts (a key that ends the edit, a press on a
// control or a drawing, a shortcut, a menu item chosen, Save, a window
// closed or left), never by a redraw, a timer or a box.
//
// The field being typed in is the focused entry field or note area, or the
// one whose focus a menu, a popup, the menu bar's keyboard mode or another
// window holds for now: it gets the focus back as they end, still typed in.
namespace FieldCommit {

// The field being typed in, or null.
QWidget* typedField();
// What the Edit items act on: the field being typed in, or else the control
// that has the keyboard focus, or the one the menu bar's keyboard holds it
// for.
QWidget* editTarget();
// The menu bar took the keyboard from the control, a field only read and
// copied: the Edit items act on it while the bar holds the keyboard.
void menuBarTookFrom(QWidget* control);
// The control has the focus again: the bar holds nothing for it.
void menuBarGaveBack(const QWidget* control);
// Commits the field being typed in, when it belongs to `window` (to any
// window when null). Its boxes and failures are told by the field's own
// commit.
void commitTyped(const QWidget* window = nullptr);

// The field lost the focus to a menu, a popup, the menu bar or another
// window, its text uncommitted.
void leftUncommitted(QWidget* field);
// The field committed, or has the focus again: nothing waits for it.
void settled(const QWidget* field);

}  // namespace FieldCommit
