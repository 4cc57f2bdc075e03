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

protected:
    // True refuses the key.
    bool Event_KeyDown(const QKeyEvent& event) override;
    void Event_LostFocus() override;
    void reportLostFocusFailure() override;
};
