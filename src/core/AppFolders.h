#pragma once

#include <QString>

// The per-user folders of the program. Everything the program keeps for the
// user (preferences, designs, snapshots, the memory database, debug dumps)
// lives under the application-data folder, never beside the program, which is
// read-only once installed. Tests point these at a temporary folder through
// the standard environment (HOME, XDG_DATA_HOME).
class AppFolders {
public:
    static constexpr const char* applicationName = "HalvorenLT";

    // The application-data folder, created when missing.
    static QString dataFolder();
    // A subfolder of the application-data folder, created when missing.
    static QString dataSubfolder(const QString& name);
    // The folder of the developers' debug dumps.
    static QString debugFolder();
    static QString documentsFolder();
    static QString desktopFolder();
};
