#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The output window: DXF, grid and print files.
class winOutput : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winOutput* instance();

private:
    winOutput();
    static QPointer<winOutput> single;
};
