/*
 * Fills the design's part of a sweep record from the current stored values and gives the rounding
 * used for stored integers; the sweep's own results are left untouched.
 */
#include "analysis/SweepRecord.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"

#include <cmath>

void SweepRecord::takeDesign(const Kayak& design)
{
    name = design.kayakCore->coreNow_Str.get2(0);
    length = design.storedNow(WriteReadCore::iLength);
    enter = design.storedNow(WriteReadCore::iEnter);
    leave = design.storedNow(WriteReadCore::iLeave);
    seamMaxWth = design.storedNow(WriteReadCore::iSeamMaxWth);
    wtrLnMaxWth = design.storedNow(WriteReadCore::iWtrLnMaxWth);
    rockMaxDrft = design.storedNow(WriteReadCore::iRockMaxDrft);
}

int SweepRecord::thousandths(double mm)
{
    // Rounds to nearest, halves away from zero: 12.3456 mm gives 12346.
    return static_cast<int>(std::lround(mm * 1000));
}
