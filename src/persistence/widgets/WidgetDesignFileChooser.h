#pragma once

#include "persistence/DesignFileChooser.h"

// The open dialog of the desktop and the program's own windows.
class WidgetDesignFileChooser final : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString& folder, const QString& title) override;
    QString chooseAnyFile() override;
    void closeFrontWindow() override;
};
