#pragma once

#include "controls/widgets/EntryLineEdit.h"
#include <QString>

class QKeyEvent;

// The shared mechanics of the positive number fields that hold a whole number
// of small units and show it in larger ones: the key filter (digits, and the
// point where the field allows it; Tab and keypad Enter end the edit), the
// focus-loss read/clamp/show/TellWindowLostFocus sequence, blanking and
// committing. A field chooses the display scale (or its own conversion) and
// the class name used in failure texts, and exposes the value and the clamp
// under its own names.
//
// A focus loss reads the text only when it was edited (typed, pasted or set by
// code), so a value the display cannot show exactly is never replaced by its
// truncated display. An emptied text gives no number: the field shows its
// value again, as when it is left without typing.
class WholeUnitField : public EntryLineEdit {
    Q_OBJECT
public:
    int maxAllow = 0;
    int minAllow = 0;
    // The last committed value.
    int lastValue = 0;

    void value2Text();
    // Value -1 and empty text, without an event.
    void blankOut();
    void text2Value();
    // Commits: lastValue = the value, then value2Text.
    void OK_Promulgate();
    bool typedValueDiffers() const override;

signals:
    void TellWindowLostFocus();

protected:
    // scale: small units per displayed unit; className: used in failure texts;
    // allowPoint: whether "." may be typed.
    WholeUnitField(int scale, const QString& className, bool allowPoint, QWidget* parent);

    // The value in small units; -1 is the blank value (empty text).
    int number = 0;
    // The outcome of the last clamp: 1 lowered to maxAllow, -1 raised to
    // minAllow, 0 left alone.
    int clampChange = 0;

    // Brings the value inside [minAllow, maxAllow], the maximum first.
    void clampToLimits();

    // The unit the field shows its value in: square centimetres or kilograms
    // by their scales, else centimetres (a half width shows a full one).
    QString unitShown() const;
    virtual QString textForValue(int value) const;
    // The number the field shows for the value.
    double shownNumber(int value) const;
    virtual int valueFromText(const QString& text) const;
    // Called on a focus loss before an edited text is read: the text as the
    // field tidies it.
    virtual QString tidiedText(const QString& edited) const { return edited; }
    void tidyEditedText();

    // True swallows the key.
    bool Event_KeyDown(const QKeyEvent& event) override;
    void Event_LostFocus() override;
    void reportLostFocusFailure() override;

private:
    int scale;
    QString className;
    // True while the text is what value2Text or blankOut last wrote.
    bool textShowsValue = false;
};
