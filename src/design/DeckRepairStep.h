#pragma once

#include "core/DesignWrite.h"

#include "design/WriteReadCore.h"

#include <QString>

class Kayak;

// The profile's deck repair as a step of every edit: an edit that moved the
// deck points, or what the repair reads under them (the hull length, the
// seam line), leaves the deck as the repair makes it. The edit is judged with
// its repair, and nothing run later -- the profile opened, left or
// refreshed, its timers -- finds anything to repair in a design kept.
class DeckRepairStep {
public:
    // Runs the repair when the edit changed what it reads since `before`.
    // The edit's refusal when it leaves a deck point higher than three times
    // the bow seam height, or when the repair cannot settle the deck the
    // edit leaves, naming the edit; empty otherwise.
    static QString afterEdit(Kayak& design, const WriteReadCore::CopyParts& before, const DesignWrite& write);
};
