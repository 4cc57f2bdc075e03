#pragma once

#include <functional>

class QEvent;
class QObject;

// A press of a button of the window whose entry field is still being typed
// in commits the field first, as leaving it would, before the button acts
// and so before its handler reads the field: a press of the mouse, a
// button's shortcut or mnemonic, and a click made by the program or the
// accessibility "press" (each of which presses the button, Space on a
// focused button too). A button that takes no focus would otherwise act on
// the value the field last committed. The press goes on once the field has
// committed, and the boxes the commit told wait until the button has acted
// (PressUnderWay). After a commit that is refused (or that keeps the focus
// in the field) the button still acts, but acts on the design no more. The
// focus ends where the press alone would leave it: a mouse's press on a
// button that takes the focus by a click gives it to the button, and after
// any other press the field has it again, committed.
namespace TypedFieldCommit {

// Delivers the event by `deliver`, every event the application delivers:
// a press that begins a button's press commits the field first. What
// `deliver` returned.
bool deliver(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);
// Every arrows control's press commits first too, by any route.
void watchArrows();

}  // namespace TypedFieldCommit
