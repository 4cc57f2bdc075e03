#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The cross-section window: the hull's sections along its length.
class winCrossX : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winCrossX* instance();

private:
    winCrossX();
    static QPointer<winCrossX> single;
};
