/*
 * Gathers a design's figures into one plain value. Stored dimensions come through storedNow, the
 * others from the design's cross-section, curve-of-areas and birdview objects, which must all
 * exist because the pointers are followed unchecked.
 */
#include "analysis/HullFigures.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/XsecGroup.h"

HullFigures HullFigures::read(Kayak& design)
{
    using enum WriteReadCore::Index;
    HullFigures in;
    in.name = design.kayakCore->coreNow_Str.get2(0);
    in.length = design.storedNow(iLength);
    in.enter = design.storedNow(iEnter);
    in.leave = design.storedNow(iLeave);
    in.maxArea = design.storedNow(iCA_MaxArea);
    in.seamMaxWidth = design.storedNow(iSeamMaxWth);
    in.waterlineMaxWidth = design.storedNow(iWtrLnMaxWth);
    in.maxDraft = design.storedNow(iRockMaxDrft);
    // Wetted surface and prismatic coefficient are method calls; the assignments after them copy
    // fields, so they hold whatever was last put there.
    in.wettedSurface = design.XG->rTotalWettedSurface();
    in.prismatic = design.CA->rPrismaticCoefficient();
    in.displacement = design.CA->rDisplacement;
    in.centerBuoy = design.CA->iCenterBuoy;
    in.bowPrismatic = design.CA->rBowPrismatic;
    in.sternPrismatic = design.CA->rSternPrismatic;
    in.halfAngleEntry = design.BV->sHalfAngleEntry;
    in.halfAngleExit = design.BV->sHalfAngleExit;
    return in;
}
