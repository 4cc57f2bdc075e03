#pragma once

#include "persistence/DesignFileChooser.h"

#include <QString>
#include <QStringList>

// The save dialog of the tests: answers with a set path (the empty text
// cancels) and remembers what it was asked.
class ScriptedSaveChooser final : public DesignFileChooser {
public:
    ScriptedSaveChooser() { DesignFileChooser::install(this); }
    ~ScriptedSaveChooser() override { DesignFileChooser::install(nullptr); }

    QString chooseDesignFile(const QString&, const QString&) override { return QString(); }
    QString chooseAnyFile() override { return QString(); }
    void closeFrontWindow() override {}
    QString chooseSaveFile(const QString& folder, const QString& prompt, const QString& suggestedName,
                           const QString& title) override
    {
        asked << folder << prompt << suggestedName << title;
        return answer;
    }

    QStringList asked;
    QString answer;
};
