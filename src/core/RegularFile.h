#pragma once

#include <QString>

class QFile;

// Opens files for reading only when they are regular files. Opening a named
// pipe waits for a writer, and a device may never end, so anything else that
// a name can stand for is treated as a file that cannot be opened.
class RegularFile {
public:
    // Opens the file read-only. Empty when it is open; otherwise why not,
    // in words for the user. A link to a regular file counts as one.
    [[nodiscard]] static QString openForReading(QFile& file);
};
