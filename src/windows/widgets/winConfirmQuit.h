#pragma once

#include "windows/widgets/ConfirmWindow.h"

// The question asked before quitting while the design has
// unsaved changes. A new window for every question.
class winConfirmQuit : public ConfirmWindow {
    Q_OBJECT
public:
    winConfirmQuit();
};
