#pragma once

#include "core/DesignLimits.h"
#include "core/DesignStoreIndex.h"

// Each design value with a fixed range, in one place: the range a user may
// type into its field (the field clamps what is typed to it), and the range a
// design may hold, as the readers admit it and the program's rules may leave
// it. The second is wider where a rule may take a value past its field's ends
// (the waterline rule narrows the waterline below the field's least) or an
// older design kept one (end seams lower than the profile takes).
class DesignRanges {
public:
    struct Range {
        int least = 0;
        int greatest = 0;
    };
    struct Row {
        int row = -1;
        Range typed;
        Range held;
    };

    static constexpr Row rows[] = {
        // The seam stays at least 10 mm wider than the waterline, so the
        // plan view's width rules always leave both inside their fields.
        {DesignStore::iSeamMaxWth, {110, DesignLimits::greatestWidth},
         {DesignLimits::leastWidth, DesignLimits::greatestWidth}},
        {DesignStore::iWtrLnMaxWth, {DesignLimits::leastWidth, DesignLimits::greatestWidth - 10},
         {DesignLimits::leastWaterline, DesignLimits::greatestWidth}},
        // The end seams stand 20 mm or more, so that the lowest seam, kept
        // 10 mm below the lower end, stays at 10 mm or more.
        {DesignStore::iSeamHtBow, {20, DesignLimits::highestSeam}, {DesignLimits::lowestSeam, DesignLimits::highestSeam}},
        {DesignStore::iSeamHtStern, {20, DesignLimits::highestSeam},
         {DesignLimits::lowestSeam, DesignLimits::highestSeam}},
        {DesignStore::iSeamHtLow, {DesignLimits::lowestSeam, DesignLimits::highestSeam},
         {DesignLimits::lowestSeam, DesignLimits::highestSeam}},
        {DesignStore::iRockMaxDrft, {DesignLimits::shallowestRocker, DesignLimits::deepestRocker},
         {DesignLimits::shallowestRocker, DesignLimits::deepestRocker}},
        {DesignStore::iMinSeamHalf, {0, 20}, {0, 20}},
        {DesignStore::iMinKeelHalf, {0, 20}, {0, 20}},
    };

    // The row's ranges; a row without a fixed range has none (row -1).
    static constexpr Row of(int row)
    {
        for (const Row& r : rows) {
            if (r.row == row)
                return r;
        }
        return Row{};
    }
    static constexpr Range typed(int row) { return of(row).typed; }
    static constexpr Range held(int row) { return of(row).held; }
};
