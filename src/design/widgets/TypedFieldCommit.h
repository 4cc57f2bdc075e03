#pragma once

#include <functional>

class QEvent;
class QObject;

// A user's press beside the field still being typed in commits the field
// first, where it stands (FieldCommit), before the press acts and so before
// its handler reads the design: a press of the mouse or a turn of its wheel
// on a control or a drawing of the field's window, a button's shortcut or
// mnemonic, and a click made by the program or the accessibility "press"
// (each of which presses the button, Space on a focused button too). A
// press on a button goes on once the field has committed, and the boxes the
// commit told wait until the button has acted (PressUnderWay). After a
// commit that is refused the button still acts, but acts on the design no
// more. No focus moves but as the press alone moves it: a menu opened on
// the menu bar is no press and commits nothing. The field commits too as
// its window is left for another window of the program (not a box or a
// menu over it).
namespace TypedFieldCommit {

// Delivers the event by `deliver`, every event the application delivers:
// a press beside the field being typed in commits it first. What
// `deliver` returned.
bool deliver(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);
// Every arrows control's press commits first too, by any route.
void watchArrows();

}  // namespace TypedFieldCommit
