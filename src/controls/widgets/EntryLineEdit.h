#pragma once

#include <QLineEdit>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;

// A one-line entry field that screens its keys and commits where the user
// acts. Keys that reach the field (all but the editing and navigation keys)
// go to Event_KeyDown first, which may stop them; text from the platform's
// input method is screened by the same keys, one character at a time. A
// commit (commit(), and a loss of focus to another control: not to a menu,
// a popup, the menu bar or another window) runs Event_LostFocus, whose
// failure is caught here and reported in the field's own form; a commit
// moves no focus.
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

protected:
    // True when the key was dealt with and goes no further.
    virtual bool Event_KeyDown(const QKeyEvent& event) = 0;
    virtual void Event_LostFocus() = 0;
    virtual void reportLostFocusFailure() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
