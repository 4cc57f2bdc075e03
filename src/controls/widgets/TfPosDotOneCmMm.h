#pragma once

#include <QLineEdit>

class QKeyEvent;

// A length field holding millimetres and showing centimetres with one
// decimal. Digits and "." can be typed; Tab and keypad Enter pass to the text
// field like any accepted key. When the focus leaves, an edited text keeps
// its first point and one digit after it and is read to the nearest
// millimetre; the value is clamped, shown, and TellWindowLostFocus is raised.
//
// An emptied field goes back to its last committed value and raises nothing,
// so no later reader finds the blank value; only a field with nothing
// committed yet takes its maximum and tells the window. When the window's
// limits cross, the value ends at maxAllow and the limits stay as they are.
class TfPosDotOneCmMm : public QLineEdit {
    Q_OBJECT
public:
    explicit TfPosDotOneCmMm(QWidget* parent = nullptr);

    // The last committed value.
    int lastValue = 0;
    // Millimetres; -1 is the blank value (empty text).
    int value = 0;
    int maxAllow = 0;
    int minAllow = 0;

    // value -1 and empty text, without an event.
    void blankOut();
    void value2Text();
    // Commits: lastValue = value, then value2Text.
    void OK_Promulgate();

signals:
    void TellWindowLostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event);
    void Event_LostFocus();

private:
    // True while the text is what value2Text or blankOut last wrote.
    bool textShowsValue = false;
};
