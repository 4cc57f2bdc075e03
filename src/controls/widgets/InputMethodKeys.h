#pragma once

#include <functional>

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

// Text the platform's input method sends (a dead key, a compose sequence,
// an accent picker) takes the route of the keys: a field that screens its
// keys takes from the input method only what it would take typed, one
// character at a time. What is still being composed is shown as the input
// method has it; it is no text of the field's until it is sent. Text sent
// to replace characters (a postfix accent) is typed over them as over a
// selection: what the keys refuse deletes nothing.
namespace InputMethodKeys {

// Delivers the event to `field`: `rest` takes what is not sent text (the
// composition, and the selection of the text a commit replaces), `key` each
// character sent, as a key press.
void deliver(QWidget& field, QInputMethodEvent& event, const std::function<void(QInputMethodEvent*)>& rest,
             const std::function<void(QKeyEvent*)>& key);

}  // namespace InputMethodKeys
