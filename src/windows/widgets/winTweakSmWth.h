#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The seam-width tweak window: the seam width edited point by point.
class winTweakSmWth : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winTweakSmWth* instance();

private:
    winTweakSmWth();
    static QPointer<winTweakSmWth> single;
};
