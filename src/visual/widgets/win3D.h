#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The 3-D window: the hull drawn in three dimensions.
class win3D : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static win3D* instance();

private:
    win3D();
    static QPointer<win3D> single;
};
