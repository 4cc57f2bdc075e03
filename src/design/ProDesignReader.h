#pragma once

#include "core/DesignWrite.h"

#include <QString>

class QTextStream;
class Sideview;
class WriteReadCore;

// Reads an older professional design file, one value per line (91 + 2n
// lines for n deck points), into the design core's "now" copy. The lines
// are read and checked whole before anything changes: a file that is short,
// lists an impossible number of deck points, holds a number no design can
// take, a hull length the program does not accept or deck points outside
// the hull or out of order is refused and changes nothing. The values are
// taken in as the design-file reader takes them (outline codes, family
// ranges, sizes, shape factors), and the texts keep only what a design file
// can hold, so a design read here saves and opens again unchanged. Numbers
// are read with a point or a comma as the decimal separator, whatever the
// user's locale; a line without a number reads as 0.
//
// The "_P" snapshot of the design read is written once the design entering
// is kept, so a refused file writes nothing; a file whose snapshot cannot be
// written is refused as well. A read file becomes
// the "now", "start" and "snap" copies, with every parameter the file lacks
// named and 0 and both tweak curves empty; its deck is kept as the older deck
// line, the "now" deck heights move onto the older deck line and the
// snapshot clock restarts.
class ProDesignReader {
public:
    // The stream stands behind the file's first line, the edition tag. The
    // profile draws the older deck line. A refused file throws
    // CheckedFailure naming its fault.
    static void openPro(const DesignWrite& write, WriteReadCore& core, Sideview* profile, QTextStream& stream);
    // Opens the file and tests its first line as the open dialog does; only
    // an older professional design file is read, through the core's openPro.
    // A refused file (one that cannot be read, holds no text, lacks the tag
    // or fails a check) is told in a message naming its line or value;
    // failures of the program are reported as failures. True when the
    // design was read.
    static bool openProFile(const DesignWrite& write, WriteReadCore& core, const QString& fileName);
};
