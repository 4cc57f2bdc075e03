#pragma once

#include <QString>

// The open and save dialogs and the front window, as the model sees them. The program
// installs the widget implementation at start-up; tests install their own,
// so no test waits on a file dialog. Without an installed chooser no file is
// ever chosen and no window is closed.
class DesignFileChooser {
public:
    virtual ~DesignFileChooser() = default;

    // The modal open dialog for design files, starting in the folder; the
    // chosen file's path, or the empty text when none was chosen.
    virtual QString chooseDesignFile(const QString& folder, const QString& title) = 0;
    // The plain open-file question for a file of any kind.
    virtual QString chooseAnyFile() = 0;
    // The modal save dialog, starting in the folder with the suggested file
    // name, without a file-type filter; the chosen path, or the empty text
    // when the user cancelled. A chooser that asks no one cancels.
    virtual QString chooseSaveFile(const QString& folder, const QString& prompt, const QString& suggestedName,
                                   const QString& title);
    // Closes the frontmost window, when a window is open.
    virtual void closeFrontWindow() = 0;

    static DesignFileChooser& instance();
    // Not owned; nullptr restores the chooser that chooses nothing.
    static void install(DesignFileChooser* chooser);
};
