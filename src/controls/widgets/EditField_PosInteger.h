#pragma once

#include "controls/widgets/EntryLineEdit.h"

class QKeyEvent;

// A field holding one whole number without units. Only digits can be typed;
// Tab and keypad Enter end the edit. When the focus leaves, MaxMin reads an
// edited text (text without a number, the empty text included, reads as 0),
// clamps it into the limits, the maximum first, shows it, and the field raises
// TellWindowLostFocus. An unedited text keeps the value its window set.
class EditField_PosInteger : public EntryLineEdit {
    Q_OBJECT
public:
    explicit EditField_PosInteger(QWidget* parent = nullptr);

    int maxAllow = 0;
    int minAllow = 0;
    // -1 is the blank value (empty text).
    int value = 0;

    void MaxMin();
    // Empty text for -1, otherwise the number.
    void value2Text();
    // value -1 and empty text.
    void blankOut();

signals:
    void TellWindowLostFocus();

protected:
    void Event_LostFocus() override;
    void reportLostFocusFailure() override;
    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event) override;

private:
    // True while the text is what value2Text or blankOut last wrote.
    bool textShowsValue = false;
};
