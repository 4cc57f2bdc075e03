#pragma once

#include "core/Str1Int1Array.h"
#include "core/Str2Array.h"
#include "core/TwoIntArray.h"
#include "persistence/DesignFileContent.h"

// Makes a design read from a file the "now" copy of the design core, given
// as its three tables: the design store with every row under its name, the
// name and note, and the deck points. Each table is built whole before it
// replaces the old one. The tweak curves and the other copies are the
// caller's.
class NowDesign {
public:
    static void write(Str1Int1Array& nowValues, Str2Array& nowTexts, TwoIntArray& nowDeck,
                      const DesignFileContent& content);
};
