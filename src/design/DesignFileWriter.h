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
    // as saved. A point count of the design store out of step with its
    // points is reported; the file counts the points it holds.
    static bool saveCurrentKayakData(const WriteReadCore& core, const QString& fileName);
    // What a save writes of the "now" copy with the design's tweak points,
    // each count the number of its points. Tells and changes nothing. Throws
    // CheckedFailure without tweak curves.
    static DesignFileContent contentToSave(const WriteReadCore& core);
    // What a save writes of the "start" copy: the design as it was last
    // opened, saved or made.
    static DesignFileContent startContent(const WriteReadCore& core);
    // Writes a design as it stands, the point counts of its store as they
    // are. The empty text when the file holds it; otherwise why not, in words
    // for the user. Nothing is reported here.
    static QString write(const DesignFileContent& content, const QString& fileName);
};
