#pragma once

#include "persistence/DesignFileContent.h"

#include <QString>

class WriteReadCore;

// Writes the "now" copy of a design core, with the open design's tweak
// points, as an XML design file in the version-1 layout. The document is
// complete in memory before the file is touched, and it replaces the file in
// one step: the file holds either the whole new design or what it held
// before.
class DesignFileWriter {
public:
    // True when the file holds the design. A failure is reported here (and
    // leaves the file as it was); the caller must then not record the design
    // as saved. The point counts of the design store are brought in line with
    // the point lists written, whether or not the write succeeds.
    static bool saveCurrentKayakData(WriteReadCore& core, const QString& fileName);
    // The "now" copy with the open design's tweak points, as a save writes
    // it. The point counts of the design store are brought in line with the
    // point lists first, in the core as well; a count that was not is
    // reported. A core without tweak curves throws CheckedFailure.
    static DesignFileContent nowContent(WriteReadCore& core);
    // What File > Save would write of the open design: its deck as the
    // profile's deck line draws it, each count the number of its points.
    // Tells and changes nothing. Throws CheckedFailure without tweak curves
    // or a deck line.
    static DesignFileContent contentToSave(const WriteReadCore& core);
    // Writes a design as it stands, the point counts of its store as they
    // are. The empty text when the file holds it; otherwise why not, in words
    // for the user. Nothing is reported here.
    static QString write(const DesignFileContent& content, const QString& fileName);
};
