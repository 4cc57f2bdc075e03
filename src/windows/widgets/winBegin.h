#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

class QLabel;
class QTimer;

// The start window: where every session of the program begins.
class winBegin : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winBegin* instance();

    // The 48-pixel program icon.
    QLabel* cnHV_Icon = nullptr;
    // Fires once, 500 ms after the window was created, to open a design that
    // the snapshot or design-folder window handed over.
    QTimer* tiSnapshotKayakOpen = nullptr;

protected:
    // Announces the window, then creates the memory database when there is
    // none to open.
    void Event_Open() override;

private:
    winBegin();
    void tiSnapshotKayakOpen_Action();

    static QPointer<winBegin> single;
};
