#pragma once

#include "persistence/DesignFileChooser.h"

#include <QString>

// The open dialog of the tests: answers with the file set (the empty text
// cancels) and asks for no save file. Installed by its user.
class ScriptedOpenChooser final : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString&, const QString&) override { return file; }
    QString chooseAnyFile() override { return file; }
    QString chooseSaveFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    void closeFrontWindow() override {}

    QString file;
};
