#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The particulars window: every particular of the design.
class winParticular : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winParticular* instance();

protected:
    void Event_Open() override;

private:
    winParticular();
    static QPointer<winParticular> single;
};
