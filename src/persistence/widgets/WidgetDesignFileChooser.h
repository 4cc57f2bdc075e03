#pragma once

#include "persistence/DesignFileChooser.h"

// The open and save dialogs of the desktop and the program's own windows.
class WidgetDesignFileChooser final : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString& folder, const QString& title) override;
    QString chooseAnyFile() override;
    QString chooseSaveFile(const QString& folder, const QString& prompt, const QString& suggestedName,
                           const QString& title) override;
    void closeFrontWindow() override;
};
