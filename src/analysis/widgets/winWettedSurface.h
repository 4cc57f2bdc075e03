#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The wetted-surface window: wetted girth station by station.
class winWettedSurface : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winWettedSurface* instance();

private:
    winWettedSurface();
    static QPointer<winWettedSurface> single;
};
