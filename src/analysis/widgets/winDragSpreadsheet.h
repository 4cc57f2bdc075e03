#pragma once

#include "windows/widgets/ShellWindow.h"

#include <QPointer>

// The drag spreadsheet window: values prepared for the outside resistance
// spreadsheet.
class winDragSpreadsheet : public ShellWindow {
    Q_OBJECT
public:
    // The single instance, created on first use and anew once it has closed.
    static winDragSpreadsheet* instance();

protected:
    void Event_Open() override;

private:
    winDragSpreadsheet();
    static QPointer<winDragSpreadsheet> single;
};
