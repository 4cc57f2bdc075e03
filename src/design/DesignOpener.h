#pragma once

#include "core/DesignWrite.h"

#include <QString>

class WriteReadCore;

// File > Open and the start window's open button: the user chooses a file,
// its kind is recognised from its first two lines, and a design file or an
// older professional design file becomes the open design. The window the
// command came from is closed only once the design read is kept.
class DesignOpener {
public:
    enum Result {
        // A design was read; the caller rebuilds the derived design.
        Opened = 0,
        // The user chose no file.
        NoFileChosen = 1,
        // Not a kayak file (not text, or no marker).
        NotKayakFile = 2,
        // A design of the older classic product line, which is refused.
        ClassicFile = 3,
        // A kayak file that could not be read (reported); nothing changed.
        ReadFailed = 4
    };

    // The open dialog, and when it is left without a file, the offer of a
    // second chance with every file shown: the file chosen, or the empty
    // text. It waits in an event loop of its own, so it runs before the
    // design's entry begins: whatever comes due meanwhile is no part of it.
    static QString chooseFile();
    // Reads the file chosen: one of the results above. Failures inside pass
    // to the caller; the readers report their own.
    static int openKayakFromDisk(const DesignWrite& write, WriteReadCore& core, const QString& file);
};
