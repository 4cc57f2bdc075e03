#pragma once

class QTextStream;
class WriteReadCore;

// Reads an older professional design file, one value per line, into the
// design core's "now" copy and makes the "start" and "snap" copies equal to
// it. The stream stands behind the file's first line, the edition tag.
//
// The line reader is not written yet: until it is, a read fails with a
// CheckedFailure and changes nothing.
class ProDesignReader {
public:
    static void openPro(WriteReadCore& core, QTextStream& stream);
};
