#pragma once

#include <QDateTime>
#include <QString>

// The program's own folders for designs: the application-data folder
// "HalvorenLT" with the designs folder "HalvorenDesigns" and the snapshot
// folder "HalvorenSnapshot" inside it. Each is
// looked up afresh and created when missing; a folder that cannot be had is
// reported and given as the empty path.
class DesignFolders {
public:
    static QString rfolderHalvorenLT();
    static QString rfolderHalvorenDesigns();
    static QString rfolderHalvorenSnapshot();
    // True when the designs folder holds an entry of that name. Only a plain
    // file name is looked up: a name that reaches into another folder is not
    // in the designs folder.
    static bool rfIsDesignInDesignFolder(const QString& fileName);
    // True when the file itself lies directly in the designs folder, by the
    // real paths of both (links and "..") resolved.
    static bool liesInDesignsFolder(const QString& filePath);
    // The name of a snapshot month folder: two-digit year, two-digit month,
    // three-letter month name ("2401Jan").
    static QString rsMonthFolder(const QDateTime& moment);
};
