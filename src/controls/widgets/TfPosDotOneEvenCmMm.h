#pragma once

#include <QLineEdit>

class QKeyEvent;

// The length field of TfPosDotOneCmMm for a value that stays an even number
// of millimetres: value, minAllow and maxAllow are set only through setters
// that turn an odd number into the next even one, and a typed odd millimetre
// goes up by one. The window opens it with setMaxAllow, setMinAllow, setValue
// and ok_Promulgate and reads getValue and getLastValue.
class TfPosDotOneEvenCmMm : public QLineEdit {
    Q_OBJECT
public:
    explicit TfPosDotOneEvenCmMm(QWidget* parent = nullptr);

    // value -1 and empty text, without an event.
    void blankOut();
    // Commits: lastValue = value, then value2Text.
    void ok_Promulgate();
    void value2Text();
    // 7 gives 8, -1 gives 0, -3 gives -2; even numbers stay.
    int riOddChangeToHigherEven(int i) const;
    void setMaxAllow(int v);
    void setMinAllow(int v);
    // -1 blanks; any other value is made even. No clamp and no display until
    // ok_Promulgate.
    void setValue(int v);
    int getValue() const;
    int getLastValue() const;

signals:
    void TellWindowLostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event);
    void Event_LostFocus();

private:
    int lastValue = 0;
    int maxAllow = 0;
    int minAllow = 0;
    int value = 0;
    // True while the text is what value2Text or blankOut last wrote.
    bool textShowsValue = false;
};
