#pragma once

#include <functional>

class QEvent;
class QObject;

// A click on a window's menu bar leaves the keyboard focus where it was, as
// a platform's own menu bar does. A design window takes the focus for a
// click anywhere no control of its own takes it, and so commits the field
// being typed in; a click on a menu title is no such click: the Edit menu
// then acts on the field, and the other menus' pass commits it as they open.
namespace MenuBarClick {

// Delivers the event by `deliver`; a press on a menu bar is delivered with
// the bar's window and the widgets between them taking no focus from it.
// What `deliver` returned.
bool deliver(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);

}  // namespace MenuBarClick
