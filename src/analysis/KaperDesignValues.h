#pragma once

#include "analysis/HullFigures.h"

#include <array>

// A design's fourteen values as the resistance table "Kaper" keeps them, in
// its column order: the eight inputs of the resistance model (feet, square
// feet, pounds of sea water, degrees, fractions) and six more particulars.
class KaperDesignValues {
public:
    enum Cell { LWL, EWL, WetSur, Disp, BWL, Cp, LCB, AngB, AngS, LOA, Draft, BOA, Cx, Cb, CellCount };
    using Values = std::array<double, CellCount>;

    // The effective waterline comes from the resistance model, in whole
    // millimetres. A zero waterline width or draft leaves Cx and Cb at 0.
    static Values compute(const HullFigures& figures, int effectiveWaterlineMm);
    // Each value times 1000, rounded to the nearest whole number; a value
    // that is not finite or does not fit 32 bits is kept as 0.
    static std::array<int, CellCount> thousandths(const Values& values);
};
