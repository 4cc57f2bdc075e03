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
// The new content goes first into a temporary file, which takes the file's
// place at the end. Where the file system has no unnamed temporary files it
// is "<name>.XXXXXX" (six letters or digits) beside the file, and a write cut
// short between the two (the program killed) leaves it behind; the file
// itself is whole, old or new.
class CheckedFileWrite {
public:
    // Empty when the file now holds the bytes; otherwise why not, in words
    // for the user that follow "could not be written: ".
    [[nodiscard]] static QString replaceWhole(const QString& path, const QByteArray& bytes);
    // The name of the file a write cut short was making, when the file name
    // has the form of its temporary file; otherwise the empty text.
    static QString leftoverTarget(const QString& fileName);
    // Removes from the folder every file that a write cut short left behind
    // while making a file whose name the test accepts. Only a folder the
    // program keeps for itself is cleared, so no file of the user goes.
    static void clearLeftovers(const QString& folder, bool (*ownName)(const QString& target));
};
