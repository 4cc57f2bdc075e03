#pragma once

#include <functional>

class QEvent;
class QObject;

// A tick of a timer is no user's action: only the user's own key, click or
// press commits a field. While a tick is delivered, a window's redraw that
// would take the focus to itself (as its user's actions do, to have the
// field being typed in commit) leaves it in a field still being typed in,
// and a field the redraw showed its stored value in again has its typed
// text back as the tick ends, with the cursor where it stood.
namespace TimerTick {

// Delivers the event by `deliver`, every event the application delivers:
// a timer's tick is delivered as above. What `deliver` returned.
bool deliver(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);

// True while a tick is delivered and the focus is in a field holding typed
// text: a window's redraw leaves the focus where it is.
bool keepsTypedField();

}  // namespace TimerTick
