/*
 * Finds an arc's centre by intersecting two circles of its radius about its end points; a caller
 * must test fitted and call markUnsettled itself, as the centre functions never touch the section.
 */
#include "geometry/bottom/BottomCommon.h"

#include "core/math/CircleGeometry.h"
#include "geometry/CrossSection.h"

namespace BottomSolvers {

namespace {

// Points (0, 0) and (6, 8) lie 10 apart, so r = 4 cannot span them and the centre becomes (3, 4).
ArcCentre fallBack(double x1, double y1, double x2, double y2)
{
    ArcCentre centre;
    centre.x = (x1 + x2) / 2;
    centre.y = (y1 + y2) / 2;
    centre.fitted = false;
    return centre;
}

}  // namespace

ArcCentre centreHighY(double x1, double y1, double x2, double y2, double r)
{
    ArcCentre centre;
    int count = 0;
    MathMethods::IntersectTwoSameCircleHighY(x1, y1, x2, y2, r, centre.x, centre.y, count);
    if (count != 2)
        return fallBack(x1, y1, x2, y2);
    centre.fitted = true;
    return centre;
}

ArcCentre centreLowY(double x1, double y1, double x2, double y2, double r)
{
    ArcCentre centre;
    int count = 0;
    MathMethods::IntersectTwoSameCircleLowY(x1, y1, x2, y2, r, centre.x, centre.y, count);
    if (count != 2)
        return fallBack(x1, y1, x2, y2);
    centre.fitted = true;
    return centre;
}

void markUnsettled(CrossSection& section, const QString& note)
{
    section.fUnsettled = true;
    // The first non-empty note stays, so a later failure cannot hide it.
    if (section.sSolveNote.isEmpty())
        section.sSolveNote = note;
}

}  // namespace BottomSolvers
