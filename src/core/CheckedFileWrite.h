#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's content in one step, every write checked. Writes are
// buffered, so a full disk or a file-size limit may show only when the
// buffer goes out; the save file does not always report that failure when it
// completes, and would then put an empty or cut-off file in place of the old
// one. Here the buffer is flushed and checked first: on any failure the old
// file stays as it was and nothing new is left beside it.
//
// The new content is made whole under a hidden name of the program's own
// beside the file, ".<name>.HalvorenLT-saving-XXXXXX" (six letters or digits,
// new for every write), which then takes the file's place. A write cut short
// (the program killed) may leave that file behind, or, where the file system
// has no unnamed temporary files, the save file's own temporary file
// "<that name>.XXXXXX"; the file itself is whole, old or new. No file of the
// user bears such a name, so clearing them never takes one.
class CheckedFileWrite {
public:
    // Empty when the file now holds the bytes; otherwise why not, in words
    // for the user that follow "could not be written: ".
    [[nodiscard]] static QString replaceWhole(const QString& path, const QByteArray& bytes);
    // True when the file name is one that a write cut short leaves behind.
    static bool isLeftover(const QString& fileName);
    // Removes from the folder every file that a write cut short left behind.
    static void clearLeftovers(const QString& folder);
};
