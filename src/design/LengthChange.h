#pragma once

#include "core/DesignWrite.h"

class DesignParts;

// What follows a new hull length, as steps shared by every path that changes
// the length: the length fields of the design windows and the consistency
// rule when it raises a hull too short to keep. Each caller runs the steps in
// its own order; after them no part of the design is left sized for a length
// the store no longer holds.
class LengthChange {
public:
    explicit LengthChange(DesignParts& design);

    // The length, mm, a window's length field is held to when the length
    // typed does not reach past the waterline's leave: 1 cm past it. The
    // command that commits it tells the value typed, the value held and the
    // leave's station.
    static int heldPastLeave(int typed, int leave);
    // The length, mm, the curve of areas' length field is held to when the
    // length typed does not reach 4 cm past the station of the largest area
    // (the waterline's leave has to stay beyond that station): 4 cm past it.
    // The command that commits it tells the value typed, the value held, the
    // station and what to do for a shorter hull.
    static int heldPastLargestArea(int typed, int largestArea);

    // The store takes the length, the values kept beside it are derived again
    // and the update tracker learns of it ("iLen"). A tweak switched off
    // whose points were set for the old length drops them as the command
    // that changed the length ends, with every command's tweaks.
    void store(const DesignWrite& write, int length);
    // The deck line's stern end moves to the stored length; a line that ends
    // there already stays as it is.
    void moveDeckStern(const DesignWrite& write);
    // The section group gets its sections for the stored length, one every
    // 10 mm, stale until they are solved.
    void sizeSections();
    // The sections sized for the stored length and every one solved at once.
    void solveSections();

private:
    DesignParts& design;
};
