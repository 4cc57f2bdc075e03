#pragma once

#include "controls/widgets/EntryLineEdit.h"

class QKeyEvent;

// What the one-decimal centimetre fields share: a length in millimetres shown
// as centimetres with one decimal, digits and "." as the only keys, and the
// commit when the focus leaves. An edited text keeps its first point and one
// digit after it and is read to the nearest millimetre; the value is clamped,
// shown, and TellWindowLostFocus is raised.
//
// An emptied field goes back to its last committed value and raises nothing,
// so no later reader finds the blank value; only a field with nothing
// committed yet takes its maximum and tells the window. When the window's
// limits cross, the value ends at maxAllow and the limits stay as they are.
class DecimalCmField : public EntryLineEdit {
    Q_OBJECT
public:
    // value -1 and empty text, without an event.
    void blankOut();
    void value2Text();
    // The limits as the window last set them, for reading only.
    int leastAllowed() const { return minAllow; }
    int greatestAllowed() const { return maxAllow; }
    bool typedValueDiffers() const override;

signals:
    void TellWindowLostFocus();

protected:
    explicit DecimalCmField(QWidget* parent);

    // Commits: lastValue = value, then value2Text.
    void commit();
    // The value a typed length in millimetres becomes.
    virtual int typedValue(int mm) const { return mm; }
    // Reports a failure while the focus left.

    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event) override;
    void Event_LostFocus() override;

    // The last committed value.
    int lastValue = 0;
    // Millimetres; -1 is the blank value (empty text).
    int value = 0;
    int maxAllow = 0;
    int minAllow = 0;

private:
    // True while the text is what value2Text or blankOut last wrote.
    bool textShowsValue = false;
};
