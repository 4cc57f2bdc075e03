#pragma once

#include <QString>

class QTextStream;
class WriteReadCore;

// Reads an older professional design file, one value per line, into the
// design core's "now" copy and makes the "start" and "snap" copies equal to
// it.
//
// The line reader is not written yet: until it is, a read fails with a
// CheckedFailure and changes nothing.
class ProDesignReader {
public:
    // The stream stands behind the file's first line, the edition tag.
    static void openPro(WriteReadCore& core, QTextStream& stream);
    // Opens the file and tests its first line as the open dialog does; only
    // an older professional design file is read, through the core's openPro.
    // Failures are reported here. True when the design was read.
    static bool openProFile(WriteReadCore& core, const QString& fileName);
};
