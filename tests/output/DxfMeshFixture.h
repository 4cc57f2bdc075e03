#pragma once

#include "output/DXF.h"

// The mesh with its protected bookkeeping open to the tests, so a test can
// set up the state a case needs without a whole build.
class OpenMesh : public DXF {
public:
    using DXF::BZ;
    using DXF::DK;
    using DXF::EnterNB;
    using DXF::LeaveNB;
    using DXF::NumDK;
    using DXF::NumSD;
    using DXF::NumUW;
    using DXF::PreDkY;
    using DXF::PreKlY;
    using DXF::PreSmX;
    using DXF::PreSmY;
    using DXF::PreWaX;
    using DXF::SD;
    using DXF::TotBulk;
    using DXF::TotUW;
    using DXF::UW;
    using DXF::XSActUW;

    // The test hull with bulkheads also at the first and the last profile
    // sample, as every build places them.
    void testHullEndToEnd()
    {
        TestFillAct();
        BZ = {10, 200, 2800, 3100, 3200, 3300, 4950, 4990};
        PrepareBulkhead();
        PrepareDK_SD_UW();
        FillPreDkY();
        FillPreKlY();
        FillPreSmX();
        FillPreSmY();
        FillPreWaX();
    }

    // Sets the predicted profile equal to the actual one.
    void predictExactly()
    {
        PreDkY = ActDkY;
        PreKlY = ActKlY;
        PreSmX = ActSmX;
        PreSmY = ActSmY;
        PreWaX = ActWaX;
    }
};
