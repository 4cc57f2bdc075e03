#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The friction comparison window: stored friction curves overlaid.
class winFriction : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winFriction* instance();

private:
    winFriction();
    static QPointer<winFriction> single;
};
