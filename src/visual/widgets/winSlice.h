#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The slice window: the hull drawn in coloured slices.
class winSlice : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winSlice* instance();

private:
    winSlice();
    static QPointer<winSlice> single;
};
