#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The cross-section constraint window: side and deck families, keel and water
// angles.
class winConstraint : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winConstraint* instance();

protected:
    // Announces the window, then, as its last step, tells the application that
    // the window is completely open.
    void Event_Open() override;

private:
    winConstraint();

    static QPointer<winConstraint> single;
};
