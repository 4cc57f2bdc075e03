#include "geometry/bottom/TooBigBottom.h"

#include "core/math/NumericPrimitives.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/CrossSection.h"
#include "geometry/bottom/BottomCommon.h"

#include <QString>

#include <cmath>

namespace BottomSolvers {

// The flat bottom out to its corner x and the rise from there to the
// waterline point hold d * (W + x); with the corner at the seam that is the
// most the section can hold, so a wider waterline, a deeper draft or less
// area brings the corner back inside.
const QString beyondSeamNote = QStringLiteral(
    "At %1 the bottom runs flat out beyond the seam to hold the section area asked there, more than the "
    "waterline's width and the draft leave room for inside the seam. Give the waterline more width or the hull "
    "more draft, or make the greatest section area smaller.");

void Bot13TooBig(CrossSection& xs)
{
    const double d = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = xs.rMinHalfKeel;
    const double halfArea = xs.rArea / 2;
    xs.rRadius = -1;

    if (d < 1e-10) {
        // No depth to hold any area: the outline stays at the keel's level out
        // to the waterline's half-breadth.
        xs.xFirst = W;
        xs.yFirst = -d;
        xs.rWetSurOneSec = 2 * (W + std::fabs(d));
        xs.rActualWatAng = kHalfPi;
        markUnsettled(xs, QString());
        return;
    }

    if (halfArea < d * W) {
        // The rectangle from the centreline out to W holds more than half the
        // area: the triangles K, (W, -d), P and (W, -d), Wp, P together take
        // out the shortfall e, with P on the line through (W, -d) rising to
        // the left with slope t.
        const double e = d * W - halfArea;
        const double f = 2 * e;
        double m = 0;
        double o = 0;
        if (W - xs.X_ip > 0.0001) {
            const double t = (d - xs.Y_ip) / (W - xs.X_ip);
            m = f / (d + t * (W - k));
            o = t * m;
        } else if (W - k > 1e-10) {
            o = f / (W - k);
        } else {
            markUnsettled(xs, QString());
        }
        xs.xFirst = W - m;
        xs.yFirst = -d + o;
        // Keel flat, K to P, P to the waterline point.
        xs.rWetSurOneSec = 2 * (k + MathMethods::rHypo(W - m - k, o) + MathMethods::rHypo(m, d - o));
        xs.rActualWatAng = MathMethods::realEqualZero(m) ? kHalfPi : std::atan((d - o) / m);
        return;
    }

    // Half the area fills the rectangle or more: the flat bottom is carried out
    // to W - f (f zero or negative) and rises straight to the waterline point.
    const double f = 2 * (d * W - halfArea) / d;
    xs.xFirst = W - f;
    xs.yFirst = -d;
    xs.rWetSurOneSec = 2 * ((W - f) + MathMethods::rHypo(f, d));
    xs.rActualWatAng = kHalfPi;
    // A corner outside the seam is a hull no one can build (a section with far
    // more area than its waterline and draft allow): the outline stays as
    // solved, and the pass names the station.
    if (xs.xFirst > xs.rSeamHalfWth)
        xs.sSolveNote = beyondSeamNote;
}

}  // namespace BottomSolvers
