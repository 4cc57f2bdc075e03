#pragma once

#include <QLineEdit>

#include <optional>

class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

// A one-line entry field that screens its keys and commits where the user
// acts. Keys that reach the field (all but the editing and navigation keys)
// go to Event_KeyDown first, which may stop them; text from the platform's
// input method is screened by the same keys, one character at a time. A
// commit (commit(), and a loss of focus to another control: not to a menu,
// a popup, the menu bar or another window) runs Event_LostFocus, whose
// failure is caught here and reported in the field's own form; a commit
// moves no focus.
//
// Text pasted (by its key, the context menu, the Edit menu or the mouse)
// or dropped reaches the field whole: a number field's validator judges it
// as given, and a refusal is told in a box once the route is done. A text
// dropped is typed: the field takes the keyboard, so it commits where the
// user acts, like any other typing.
class EntryLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryLineEdit(QWidget* parent = nullptr);

    // True while the field holds text typed since it last showed its value
    // (as every commit ends by showing it): a value not committed yet.
    bool holdsTypedText() const { return isModified(); }
    // True while the text typed would commit a value other than the one the
    // field holds: a value retyped as it stands commits nothing new.
    virtual bool typedValueDiffers() const { return holdsTypedText(); }

    // Reads the text and hands the value on, the focus left where it is.
    void commit();

    // The text a paste or a drop under way gives, whole; none while keys
    // type or code writes the text.
    const std::optional<QString>& offeredText() const { return offered; }
    // The text the field held after its last change.
    const QString& acceptedText() const { return accepted; }
    // A change the validator refused, in the words that tell it: told once
    // the route that brought it is done.
    void refuseGiven(const QString& words);

public slots:
    // The Edit menu's and the context menu's Paste: the clipboard's text,
    // judged whole. (It stands in for the line edit's own slot of the name.)
    void paste();

protected:
    // Number fields: every change of the text, whatever its route, takes
    // only the characters the keys take (digits, and "." when takesPoint).
    void screenAsNumber(bool takesPoint);

    // True when the key was dealt with and goes no further.
    virtual bool Event_KeyDown(const QKeyEvent& event) = 0;
    virtual void Event_LostFocus() = 0;
    virtual void reportLostFocusFailure() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Runs a route by which text comes in, `given` the text it gives whole
    // (a paste or a drop), and tells what the validator refused on the way.
    template <class Route>
    void screened(const std::optional<QString>& given, Route&& route);

    std::optional<QString> offered;
    QString accepted;
    QString refusal;
};
