/*
 * Gives the inner anchors of a Bezier chain straight handle lines that follow the curve's own
 * direction. A first pass sets the handles from the neighbouring anchors alone, which makes the
 * chain complete enough to evaluate. Two rounds of sampling on either side of each anchor then
 * turn the handles to the chord measured there, with the lengths worked out in the first pass.
 */
#include "core/math/SmoothHandles.h"

#include "core/Dou2Array.h"
#include "core/Dou4Array.h"
#include "core/Int2Array.h"
#include "core/math/BezierMath.h"
#include "core/math/BisectorTangent.h"
#include "core/math/PlaneGeometry.h"

#include <cmath>

namespace {

// Below this an advance in x counts as none: the handles then stand square.
constexpr double kFoldTest = 0.001;

// The point of segment j (anchor j-1 to anchor j) at parameter t.
void segmentPoint(const Int2Array& anchors, const Dou4Array& controls, int j, double t, double& x, double& y)
{
    double ax, bx, cx, dx, ay, by, cy, dy;
    // The controls are the right handle of anchor j-1 (columns 3 and 4) and the left handle of
    // anchor j (columns 1 and 2).
    MathMethods::bezier(ax, bx, cx, dx, anchors.get1(j - 1), anchors.get1(j), controls.get3(j - 1),
                        controls.get1(j));
    MathMethods::bezier(ay, by, cy, dy, anchors.get2(j - 1), anchors.get2(j), controls.get4(j - 1),
                        controls.get2(j));
    x = MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(ax, bx, cx, dx, t);
    y = MathMethods::rBezierY_1Ay2By3Cy4Dy5t(ay, by, cy, dy, t);
}

}  // namespace

namespace MathMethods {

void smoothInnerHandles(const Int2Array& anchors, int n, Dou4Array& controls, double handleShare)
{
    if (n < 3)
        return;
    Dou2Array handles;
    handles.myRedim(n - 2);
    Dou4Array probes;
    probes.myRedim(n - 2);

    for (int i = 1; i <= n - 2; ++i) {
        const double xp = anchors.get1(i - 1), yp = anchors.get2(i - 1);
        const double xi = anchors.get1(i), yi = anchors.get2(i);
        const double xq = anchors.get1(i + 1), yq = anchors.get2(i + 1);
        const double dP = rHypo(xi - xp, yi - yp);
        const double dQ = rHypo(xi - xq, yi - yq);
        const double s = rBisectorTangentSlope(xp, yp, xi, yi, xq, yq);
        const double b = yi - xi * s;
        const double lh = handleShare * dP;
        const double rh = handleShare * dQ;
        // Turns a length along the line into an advance in x: for s = 0.75 it is 0.8, so a handle
        // of 5 spans 4 in x and 3 in y.
        const double c = std::cos(std::atan(s));
        double lx = xi - lh * c;
        double ly = s * lx + b;
        double rx = xi + rh * c;
        double ry = s * rx + b;
        // Stored uncut: reAim() starts again from the full lengths even where a handle is
        // shortened below.
        handles.set(i, lh, rh);
        if (lx < xp) {
            lx = xp;
            ly = s * xp + b;
        }
        if (xq < rx) {
            rx = xq;
            ry = s * xq + b;
        }
        controls.set(i, lx, ly, rx, ry);
    }

    // Samples the curve just before and just after every inner anchor and
    // turns its handle line to the chord between the two samples.
    const auto reAim = [&](double tBefore, double tAfter) {
        // All probes are taken before any handle moves, so no sample depends on an anchor already
        // turned in this round. Segment j serves two anchors: tBefore for anchor j, tAfter for
        // anchor j-1.
        for (int j = 1; j <= n - 1; ++j) {
            double x, y;
            if (j <= n - 2) {
                segmentPoint(anchors, controls, j, tBefore, x, y);
                probes.set1(j, x);
                probes.set2(j, y);
            }
            if (j - 1 >= 1) {
                segmentPoint(anchors, controls, j, tAfter, x, y);
                probes.set3(j - 1, x);
                probes.set4(j - 1, y);
            }
        }
        for (int c = 1; c <= n - 2; ++c) {
            const double xc = anchors.get1(c), yc = anchors.get2(c);
            const double lh = handles.get1(c), rh = handles.get2(c);
            const double d = probes.get3(c) - probes.get1(c);
            // A chord running backwards in x has a negative d and lands here too; the division
            // below never meets zero.
            if (d < kFoldTest) {
                controls.set(c, xc, yc - lh, xc, yc + rh);
            } else {
                const double m = (probes.get4(c) - probes.get2(c)) / d;
                const double dxl = std::sqrt(lh * lh / (m * m + 1));
                const double dxr = std::sqrt(rh * rh / (m * m + 1));
                controls.set1(c, xc - dxl);
                controls.set2(c, yc - m * dxl);
                controls.set3(c, xc + dxr);
                controls.set4(c, yc + m * dxr);
            }
        }
    };
    reAim(0.6, 0.4);
    // Samples closer to the anchors, on the curve the first round left.
    reAim(0.9, 0.1);
}

}  // namespace MathMethods
