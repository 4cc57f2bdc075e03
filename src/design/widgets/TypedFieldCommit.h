#pragma once

class QEvent;
class QObject;

// A press on a button of the window whose entry field is still being typed
// in commits the field first, as leaving it would, before the button is
// pressed and so before its handler reads the field. A button that takes no
// focus would otherwise act on the value the field last committed. A commit
// that is refused (or that keeps the focus in the field) takes the press
// with it: the button does not act on a design other than the one the user
// meant.
namespace TypedFieldCommit {

// Called with every event before it is delivered; false when the press is
// to go no further.
bool beforePress(QObject* receiver, const QEvent* event);

}  // namespace TypedFieldCommit
