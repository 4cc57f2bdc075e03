#pragma once

#include <QLineEdit>

class QKeyEvent;

// A number field holding thousandths of a kilogram and showing whole
// kilograms. Only digits can be typed; Tab and keypad Enter end the edit. When
// the focus leaves, the field reads its text, clamps the value to its limits,
// shows it again and raises TellWindowLostFocus; its window compares value
// with lastValue (still the previous commit, so it can scale by the ratio of
// the two), applies a change and commits with OK_Promulgate.
//
// A focus loss reads the text only when it was edited (typed, pasted or set by
// code), so a value that is not a whole number of kilograms is never replaced
// by its truncated display.
class Ef_PosIntKgMmCubed : public QLineEdit {
    Q_OBJECT
public:
    explicit Ef_PosIntKgMmCubed(QWidget* parent = nullptr);

    int maxAllow = 0;
    int minAllow = 0;
    // Thousandths of a kilogram; -1 is the blank value (empty text).
    int value = 0;
    // The last committed value.
    int lastValue = 0;

    // Brings value inside [minAllow, maxAllow], the maximum first.
    void maxMin();
    void value2Text();
    // value -1 and empty text, without an event.
    void blankOut();
    void text2Value();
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
