/*
 * Builds one cubic from a solved section's breadths, heights, draft and water angle, then answers
 * height for half-breadth or the reverse. The constructor must fix the curve first, since a lookup
 * searches it for the parameter and reads the other coordinate there.
 */
#include "geometry/outline/BezierSide.h"

#include "core/DesignStoreIndex.h"
#include "core/math/Angles.h"
#include "core/math/NumericPrimitives.h"
#include "geometry/CrossSection.h"
#include "geometry/outline/OutlineReport.h"

#include <cmath>

namespace {
using Angles::kHalfPi;
const double kNoPoint = -99999;
}  // namespace

BezierSide::BezierSide(const CrossSection& s)
{
    const double dx = s.rSeamHalfWth - s.rWatHalfWth;
    const double m =
        MathMethods::rSmallerOfTwo(s.storeValue(DesignStore::iSeamHtBow), s.storeValue(DesignStore::iSeamHtStern));
    y0 = s.rDraft > 0 ? 0 : -s.rDraft;
    double fs = s.storeValue(DesignStore::iSideCP) / 10.0;
    double fw = fs;
    const double keelHeight = -s.rDraft;
    // Equality lands here too, so the divisions by m below run only with 0 < keelHeight < m.
    if (!(keelHeight < m)) {
        fw = fs = 0.1;
    } else if (keelHeight > 0) {
        // With fw 0.5, m 400 and draft -100 this gives 0.1 + 0.4 * 300 / 400 = 0.4. Fractions
        // already at or below 0.1 stay as they are.
        if (fw > 0.1001)
            fw = 0.1 + (fw - 0.1) * (m + s.rDraft) / m;
        if (fs > 0.1001)
            fs = 0.1 + (fs - 0.1) * (m + s.rDraft) / m;
    }
    const double seamControlY = s.rSeamHt - fs * s.rSeamHt;

    const double a = s.rActualWatAng;
    // These floors serve only as divisors for L; the control point below uses the true cosine and
    // sine.
    const double cosA = std::fabs(a - kHalfPi) < 0.0001 ? 0.0001 : std::cos(a);
    const double sinA = std::fabs(a) < 0.0001 ? 0.0001 : std::sin(a);
    // The tangent reaches either the vertical through the seam or the
    // seam height (measured from the waterline), whichever comes first.
    const double L = MathMethods::rSmallerOfTwo(dx / cosA, s.rSeamHt / sinA);
    const double waterControlX = s.rWatHalfWth + fw * L * std::cos(a);
    const double waterControlY = y0 + fw * L * std::sin(a);

    curve = PowerCubic(s.rWatHalfWth, y0, waterControlX, waterControlY, s.rSeamHalfWth, seamControlY, s.rSeamHalfWth,
                       s.rSeamHt);
}

double BezierSide::otherAt(double target, bool byHeight, const char* failure) const
{
    double t = 0;
    if (!find(target, byHeight, t)) {
        OutlineReport::failure(failure);
        return kNoPoint;
    }
    // t meets the target only to within kTol, so this coordinate is approximate too.
    return byHeight ? x(t) : y(t);
}
