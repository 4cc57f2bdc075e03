#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The stability window: heeled sections and the righting-arm curve.
class winStable : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winStable* instance();

private:
    winStable();
    static QPointer<winStable> single;
};
