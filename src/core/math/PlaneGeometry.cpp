#include "core/math/PlaneGeometry.h"

#include "core/math/Angles.h"
#include "core/math/NumericPrimitives.h"

#include <cmath>

namespace {

const double kHalfPi = Angles::kHalfPiNearest;

// The two points at distance h from the midpoint of points 1 and 2, on the
// perpendicular to the line through them, d being the distance 1 to 2: A to
// the right of the direction 1 to 2, B to the left.
struct MidlinePair {
    double xA, yA, xB, yB;
};

MidlinePair offMidline(double x1, double y1, double x2, double y2, double h, double d)
{
    const double mx = (x1 + x2) / 2;
    const double my = (y1 + y2) / 2;
    return {mx + h * (y2 - y1) / d, my - h * (x2 - x1) / d, mx - h * (y2 - y1) / d, my + h * (x2 - x1) / d};
}

}  // namespace

namespace MathMethods {

double rDistance2Points(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double rSide_HypoOtherSide(double c, double a)
{
    return std::sqrt(c * c - a * a);
}

double rDistancePointLine2D(double px, double py, double x1, double y1, double x2, double y2)
{
    return std::fabs(px * (y1 - y2) + py * (x2 - x1) + (x1 * y2 - y1 * x2))
           / std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double rAreaTriangleThreeVertices(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double a = rDistance2Points(x1, y1, x2, y2);
    const double b = rDistance2Points(x1, y1, x3, y3);
    const double c = rDistance2Points(x2, y2, x3, y3);
    const double s = (c + (a + b)) / 2;
    return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

void intersectionTwoLinesTwoPointEachLine(double x1, double y1, double x2, double y2, double x3, double y3,
                                          double x4, double y4, double& x, double& y, bool& ok)
{
    const double a1 = y2 - y1;
    const double b1 = x1 - x2;
    const double c1 = x1 * a1 + y1 * b1;
    const double a2 = y4 - y3;
    const double b2 = x3 - x4;
    const double c2 = x3 * a2 + y3 * b2;
    const double determinant = a1 * b2 - b1 * a2;
    if (std::fabs(determinant) < 1e-7) {
        ok = false;
        x = 0;
        y = 0;
        return;
    }
    ok = true;
    x = (c1 * b2 - b1 * c2) / determinant;
    y = (a1 * c2 - c1 * a2) / determinant;
}

void PtDistH_FromMidline2PtsHighY(double x1, double y1, double x2, double y2, double h, double& x, double& y)
{
    const double d = rDistance2Points(x1, y1, x2, y2);
    if (MathMethods::realEqualZero(d)) {
        x = -99999;
        y = -99999;
        return;
    }
    const auto [xA, yA, xB, yB] = offMidline(x1, y1, x2, y2, h, d);
    bool takeA = false;
    if (std::fabs(yA - yB) < 0.001)
        takeA = xA < xB;
    else
        takeA = yA > yB;
    x = takeA ? xA : xB;
    y = takeA ? yA : yB;
}

void PtDistH_FromMidline2PtsLowY(double x1, double y1, double x2, double y2, double h, double& x, double& y)
{
    const double d = rDistance2Points(x1, y1, x2, y2);
    // Only exactly coincident points have no perpendicular here.
    if (d == 0) {
        x = -99999;
        y = -99999;
        return;
    }
    const auto [xA, yA, xB, yB] = offMidline(x1, y1, x2, y2, h, d);
    const bool takeA = yA < yB;
    x = takeA ? xA : xB;
    y = takeA ? yA : yB;
}

void Pt4DistFromPt1_PerpToLinePt2Pt3(double h, double x1, double y1, double x2, double y2, double x3, double y3,
                                     double& x, double& y)
{
    double k1x = 0, k1y = 0, k2x = 0, k2y = 0;
    const double dx = x2 - x3;
    const double dy = y2 - y3;
    if (std::fabs(dx) < 0.00001) {
        // Vertical reference line: the perpendicular is the horizontal.
        k1x = x1 + h;
        k1y = y1;
        k2x = x1 - h;
        k2y = y1;
    } else {
        // The two points at distance |h| from point 1 along the perpendicular,
        // K1 with the greater x. Taken from the unit normal of the reference
        // line rather than from its slope: a horizontal line has no finite
        // perpendicular slope, and a nearly horizontal one makes the slope
        // form cancel away all precision.
        const double length = std::sqrt(dx * dx + dy * dy);
        const double offsetX = std::fabs(h) * std::fabs(dy) / length;
        const double offsetY = std::fabs(h) * dx / length * (dy < 0 ? 1.0 : -1.0);
        k1x = x1 + offsetX;
        k1y = y1 + offsetY;
        k2x = x1 - offsetX;
        k2y = y1 - offsetY;
    }
    bool takeK1 = false;
    if (k1x - k2x < 0.00001)
        takeK1 = k1y < k2y;
    else
        takeK1 = k1x < k2x;
    x = takeK1 ? k1x : k2x;
    y = takeK1 ? k1y : k2y;
}

double rAreaQuad(int& code, double w, double h, double a1, double a2)
{
    if (w < 0.00001 || h < 0.00001) {
        code = 5;
        return 0;
    }
    const double steepest = kHalfPi - 0.00001;
    const bool clamped1 = a1 > steepest;
    const bool clamped2 = a2 > steepest;
    if (clamped1)
        a1 = steepest;
    if (clamped2)
        a2 = steepest;
    const double tan1 = std::tan(a1);
    const double tan2 = std::tan(a2);
    if (tan1 < w / h) {
        code = 1;
        return w * h / 2;
    }
    if (tan2 < h / w) {
        code = 2;
        return w * h / 2;
    }
    if (clamped1 && clamped2)
        return w * h;
    if (clamped1)
        return w * h - h * h / (2 * tan2);
    if (clamped2)
        return w * h - w * w / (2 * tan1);
    const double k = std::tan(kHalfPi - a1);
    const double xI = (w * tan2 - h) / (tan2 - k);
    const double yI = h - xI * k;
    return xI * yI + yI * (w - xI) / 2 + xI * (h - yI) / 2;
}

}  // namespace MathMethods
