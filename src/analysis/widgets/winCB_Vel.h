#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The buoyancy-shift comparison window: stored lateral shifts of the centre of
// buoyancy overlaid.
class winCB_Vel : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winCB_Vel* instance();

private:
    winCB_Vel();
    static QPointer<winCB_Vel> single;
};
