#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

// A one-line entry field that screens its keys and commits on losing focus.
// Keys that reach the field (all but the editing and navigation keys) go to
// Event_KeyDown first, which may stop them; a loss of focus that commits
// (not a popup or the window losing activation) runs Event_LostFocus, whose
// failure is caught here and reported in the field's own form.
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

protected:
    // True when the key was dealt with and goes no further.
    virtual bool Event_KeyDown(const QKeyEvent& event) = 0;
    virtual void Event_LostFocus() = 0;
    virtual void reportLostFocusFailure() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
