#pragma once

#include "core/Str1Int1Array.h"
#include "core/Str2Array.h"
#include "core/TwoIntArray.h"

// The "now" copy of the design store, the one being edited: every named
// integer parameter, the name and note, and the deck points, with the deck of
// a design read from an older professional design file as it was read. The
// curves and sections of a design read and write it; the design core keeps
// it beside its other copies.
struct NowCopy {
    Str1Int1Array coreNow_Int;
    TwoIntArray coreNowDeck;
    Str2Array coreNow_Str;
    TwoIntArray proDeckOriginal;
    int proDeckSoft = 0;
};
