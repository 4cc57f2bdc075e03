#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The rocker tweak window: the rocker edited point by point.
class winTweakRocker : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winTweakRocker* instance();

private:
    winTweakRocker();
    static QPointer<winTweakRocker> single;
};
