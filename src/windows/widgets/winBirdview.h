#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The plan-view window: the waterline and seam line seen from above.
class winBirdview : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winBirdview* instance();

private:
    winBirdview();
    static QPointer<winBirdview> single;
};
