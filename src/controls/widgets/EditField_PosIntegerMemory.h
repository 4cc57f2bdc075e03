#pragma once

#include "controls/widgets/EntryLineEdit.h"

class QKeyEvent;

// A plain integer field that remembers the value it replaces. Only digits can
// be typed; Tab and keypad Enter end the edit. When the focus leaves, maxMin
// reads an edited text (empty text reads as 0, never blank), clamps it, shows
// it and raises TellWindowLostFocus. assignValue and blankOut keep the value
// they replace in lastValue, as OK_Promulgate keeps the committed one.
class EditField_PosIntegerMemory : public EntryLineEdit {
    Q_OBJECT
public:
    explicit EditField_PosIntegerMemory(QWidget* parent = nullptr);

    int lastValue = 0;
    int maxAllow = 0;
    int minAllow = 0;
    // -1 is the blank value (empty text).
    int value = 0;

    // lastValue = value, value -1, empty text; no event.
    void blankOut();
    // Reads the text (an unedited text keeps the value), clamps it to
    // [minAllow, maxAllow], the maximum first, and stores it in value.
    void maxMin();
    void value2Text();
    // Sets v clamped to the limits, keeping the replaced value in lastValue.
    void assignValue(int v);
    // Commits: lastValue = value, then value2Text.
    void OK_Promulgate();

signals:
    void TellWindowLostFocus();

protected:
    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event) override;
    void Event_LostFocus() override;
    void reportLostFocusFailure() override;

private:
    // True while the text is what value2Text or blankOut last wrote.
    bool textShowsValue = false;
};
