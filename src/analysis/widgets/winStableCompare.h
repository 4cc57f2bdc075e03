#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The stability comparison window: stored righting-arm curves overlaid.
class winStableCompare : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winStableCompare* instance();

private:
    winStableCompare();
    static QPointer<winStableCompare> single;
};
