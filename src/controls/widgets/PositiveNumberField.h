#pragma once

#include "controls/widgets/EntryLineEdit.h"

class QKeyEvent;

// What the positive-number fields share: only digits (and, where the field
// takes one, ".") can be typed, another key beeps; Tab and keypad Enter end
// the edit; the field knows whether its text is still the one it last wrote
// for its value, and raises TellWindowLostFocus once a lost focus is dealt
// with.
class PositiveNumberField : public EntryLineEdit {
    Q_OBJECT
signals:
    void TellWindowLostFocus();

protected:
    PositiveNumberField(bool takesPoint, QWidget* parent);

    // Writes the text that stands for the value.
    void showValueText(const QString& shown);
    bool textShowsValue() const { return textShowsValue_; }

    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event) override;
    // The debug log and a message box, under the field's class name.
    void reportLostFocusFailure() override;

private:
    // True while the text is what showValueText last wrote.
    bool textShowsValue_ = false;
};
