#pragma once

#include <QString>

// Names of files that must never replace another file: snapshots, copies of
// a design on the desktop and the copies of deleted designs. Such a name is
// a date text of the form YYMMDD_hhmm followed by the rest of the name; when
// it is taken, the two minute digits carry a counter instead, from the
// minute plus one up to 99.
class FreeFileName {
public:
    // The path of the first free name in the folder, or the empty text when
    // the name with the counter at 99 is taken as well.
    static QString rsFreeDatedPath(const QString& folder, const QString& dateText, const QString& rest);
    // True when an entry of any kind (file, folder, link, even a broken one)
    // holds the path.
    static bool isTaken(const QString& path);
};
