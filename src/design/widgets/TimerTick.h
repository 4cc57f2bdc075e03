#pragma once

#include <functional>

class QEvent;

// A tick of a timer is no user's action: only the user's own key, click or
// press commits a field. A window takes the focus to itself to have the
// field being typed in commit, as its user's actions do before they read
// the design; a redraw a timer runs leaves the focus where it is.
namespace TimerTick {

// Delivers the event by `deliver`, every event the application delivers,
// noting while a timer's tick is delivered; a user's action (`byUser`),
// also one in a box a tick opened, is no tick. What `deliver` returned.
bool deliver(const QEvent* event, bool byUser, const std::function<bool()>& deliver);

// True while a timer's tick is delivered and the focus is in a field
// holding typed text: a window's redraw then leaves the focus in it.
bool keepsTypedField();

}  // namespace TimerTick
