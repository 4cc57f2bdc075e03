#pragma once

#include <QString>

class WriteReadCore;

// Reads an XML design file into the design core's "now" copy and makes the
// "start" and "snap" copies equal to it. It computes no derived result.
//
// The element readers are not written yet: until they are, a read fails with
// a CheckedFailure and changes nothing, so no caller takes an unread file for
// an opened design.
class DesignFileReader {
public:
    static void openSP(WriteReadCore& core, const QString& fileName);
};
