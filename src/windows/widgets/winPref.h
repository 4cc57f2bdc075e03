#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The preferences window. It shows no menu bar; closing it writes the
// preference file and shows again the window that was in front before it.
class winPref : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winPref* instance();

protected:
    void Event_Close() override;

private:
    winPref();

    static QPointer<winPref> single;
};
