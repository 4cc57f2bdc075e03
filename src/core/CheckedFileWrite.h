#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's content in one step, every write checked. Writes are
// buffered, so a full disk or a file-size limit may show only when the
// buffer goes out; the save file does not always report that failure when it
// completes, and would then put an empty or cut-off file in place of the old
// one. Here the buffer is flushed and checked first: on any failure the old
// file stays as it was and nothing new is left beside it.
class CheckedFileWrite {
public:
    // Empty when the file now holds the bytes; otherwise why not, in words
    // for the user that follow "could not be written: ".
    [[nodiscard]] static QString replaceWhole(const QString& path, const QByteArray& bytes);
};
