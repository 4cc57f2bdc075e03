#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The resistance window: resistance over speed.
class winKaper : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winKaper* instance();

protected:
    void Event_Open() override;

private:
    winKaper();
    static QPointer<winKaper> single;
};
