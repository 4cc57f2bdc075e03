/*
 * Refreshes a design's derived results and copies them, with its stored dimensions, into a plain
 * struct that no longer depends on the design. The four update calls must run before the reads,
 * because most results are fields that those calls leave in the geometry objects.
 */
#include "analysis/Particulars.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"

Particulars Particulars::compute(Kayak& design)
{
    using enum WriteReadCore::Index;
    design.XG->UpdateAllXS();
    design.CA->CalcDispPrisCOB();
    design.BV->CalcWaterplane();
    design.SV->CalcLateralPlane();

    Particulars p;
    p.length = design.storedNow(iLength);
    p.width = design.storedNow(iSeamMaxWth);
    p.enter = design.storedNow(iEnter);
    p.leave = design.storedNow(iLeave);
    p.maxArea = design.storedNow(iCA_MaxArea);
    p.waterlineBeam = design.storedNow(iWtrLnMaxWth);
    p.draft = design.storedNow(iRockMaxDrft);
    p.centerBuoy = design.CA->iCenterBuoy;
    p.centerFloat = design.BV->iLongCenterFloat;
    p.centerLateral = design.SV->iCenterLateralArea;
    p.waterplaneArea = design.BV->rWaterPlaneArea;
    p.lateralPlaneArea = design.SV->rLateralPlaneArea;
    p.wettedSurface = design.XG->rTotalWettedSurface();
    p.displacement = design.CA->rDisplacement;
    p.prismatic = design.CA->rPrismaticCoefficient();
    p.bowPrismatic = design.CA->rBowPrismatic;
    p.sternPrismatic = design.CA->rSternPrismatic;
    // The half angles have their own calculation, so it runs just before the two texts are read.
    design.BV->HalfAngleAutoCalc();
    p.halfAngleEntry = design.BV->sHalfAngleEntry;
    p.halfAngleExit = design.BV->sHalfAngleExit;
    return p;
}
