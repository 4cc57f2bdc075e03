#pragma once

#include "support/DesignSet.h"

#include <functional>
#include <string>
#include <vector>

class CrossSection;

// Every number and mark of a solved section, each with a change no solve
// makes, for tables that change one at a time: whether the value lies above
// the waterline (the deck height, the seam height and the seam
// half-breadth), which the hull below the water does not read.
struct SectionFieldChange {
    const char* name;
    std::function<void(CrossSection&)> change;
    bool aboveWater;
};

namespace SectionFieldChanges {

std::vector<SectionFieldChange> all();
// A design of the set for each side family, with each deck family among
// them.
std::vector<DesignVariant> designOfEachFamily();
// Calls `check` for stations along each of those designs, as solved, with
// each change of all() in turn: the solved section, its changed copy, the
// change, the station's index and where a failure names.
using Check = std::function<void(const CrossSection& solved, const CrossSection& changed,
                                 const SectionFieldChange& field, int station, const std::string& where)>;
void forEachChangedAlone(const Check& check);

}  // namespace SectionFieldChanges
