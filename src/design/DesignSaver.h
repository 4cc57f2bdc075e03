#pragma once

#include "core/DesignWrite.h"

#include <QString>

class WriteReadCore;

// Saving the open design: into the designs folder, where its memory row
// records the save, and as copies on the desktop or at a place the user
// chooses. A save never replaces a file that is not the design's own.
class DesignSaver {
public:
    // What the place copy gives back when the user cancelled the save dialog.
    static const QString userCancelled;

    // Writes "now" into the designs folder under the acceptable form of its
    // name. A design opened from the designs folder and saved under the name
    // it was opened or last saved with replaces its own file; every other
    // save takes a name no file there has. The final name becomes the
    // design's name. True only when the file was written: otherwise the
    // name, the memory and every copy stay as they were.
    static bool saveDesign(const DesignWrite& write, WriteReadCore& core);
    // Writes a copy on the desktop (created when missing), named by the date
    // text and the acceptable name, which becomes the design's name. The
    // copy's file name, or the empty text after a failure (reported).
    static QString saveDesignToDesktop(const DesignWrite& write, WriteReadCore& core);
    // Lets the user choose a place in the save dialog and writes a copy
    // there; the design's name is not changed. The copy's file name,
    // userCancelled, or the empty text after a failure (reported).
    static QString saveDesignToPlaceSpecified(WriteReadCore& core);
};
