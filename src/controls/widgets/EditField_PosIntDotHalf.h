#pragma once

#include <QLineEdit>

class QKeyEvent;

// A number field that holds a half width in millimetres and shows the full
// width in centimetres, in steps of 0.2 cm. Digits and "." can be typed; Tab
// and keypad Enter end the edit. When the focus leaves, an edited text keeps
// its first point and one character after it, is read, clamped and shown
// again, and TellWindowLostFocus is raised; the window commits with
// OK_Promulgate. An unedited text is not read back.
class EditField_PosIntDotHalf : public QLineEdit {
    Q_OBJECT
public:
    explicit EditField_PosIntDotHalf(QWidget* parent = nullptr);

    int maxAllow = 0;
    int minAllow = 0;
    // Half width in millimetres; -1 is the blank value (empty text).
    int value = 0;
    // The last committed value.
    int lastValue = 0;

    // Brings value inside [minAllow, maxAllow], the maximum first.
    void MaxMin();
    void value2Text();
    // value -1 and empty text, without an event.
    void blankOut();
    // Commits: lastValue = value, then value2Text.
    void OK_Promulgate();
    void text2Value();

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
