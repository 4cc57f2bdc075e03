#pragma once

#include "controls/widgets/EntryLineEdit.h"

class QKeyEvent;

// A field for a design name typed by hand. It refuses every character a name
// may not hold, explains in a message box why a name cannot start with a
// space, an underscore or a digit, and normalises its text when the focus
// leaves (the reserved tutor name is emptied with a message). The window reads
// the name from the text.
class Ef_KayakName : public EntryLineEdit {
    Q_OBJECT
public:
    explicit Ef_KayakName(QWidget* parent = nullptr);

    // Shown when the field is left holding the tutor design's name.
    QString reservedLeaveMessage;
    // When not empty, a key typed while the field holds the tutor design's
    // name empties the field, shows this and is refused.
    QString reservedKeyMessage;

    // The leaving rules, run on the text as it stands: what the field does
    // when the focus leaves it.
    void cleanUp();

protected:
    // True refuses the key.
    bool Event_KeyDown(const QKeyEvent& event) override;
    void Event_LostFocus() override;
    void reportLostFocusFailure() override;
    // A text pasted, dropped or sent: what the keys type of it, in one pass.
    QString typedByKeys(const QString& given, int caret, const QString& text, QString& words) const override;
};
