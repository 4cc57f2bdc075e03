#pragma once

#include "windows/widgets/ConfirmWindow.h"

// The question asked before opening or starting another design while the
// design has unsaved changes. A new window for every question.
class winConfirmOpen : public ConfirmWindow {
    Q_OBJECT
public:
    winConfirmOpen();
};
