#pragma once

#include <QLineEdit>

class QKeyEvent;

// A number field holding millimetres and showing whole centimetres. Only
// digits can be typed; Tab and keypad Enter end the edit. When the focus
// leaves, the field reads its text, clamps the value to its limits, shows it
// again and raises TellWindowLostFocus; its window compares Value with
// lastValue, applies a change and commits with OK_Promulgate.
//
// A focus loss reads the text only when it was edited (typed, pasted or set by
// code), so a value that is not a whole number of centimetres is never
// replaced by its truncated display.
class Ef_PosIntCmMm : public QLineEdit {
    Q_OBJECT
public:
    explicit Ef_PosIntCmMm(QWidget* parent = nullptr);

    int maxAllow = 0;
    int minAllow = 0;
    // Millimetres; -1 is the blank value (empty text).
    int Value = 0;
    // The last committed value.
    int lastValue = 0;
    // The outcome of the last clamp: 1 lowered to maxAllow, -1 raised to
    // minAllow, 0 left alone.
    int maxMinChange = 0;

    // Brings Value inside [minAllow, maxAllow], the maximum first.
    void MaxMin();
    void value2Text();
    // Value -1 and empty text, without an event.
    void blankOut();
    void text2Value();
    // Commits: lastValue = Value, then value2Text.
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
