/*
 * Turns a section into view-plane points by parallel projection and records its bounding box on
 * the way. Both entry methods follow one course: Projector works out the sines and cosines and
 * where the section's origin lands, startProjection resets the box, storeVertex handles the
 * points, and setMidSeam comes last because it reads finished vertices. Drawing and
 * GetSeamJunction then use the results.
 */
#include "visual/PolarShape.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace {

// Slightly above the exact value: 180 degrees becomes 3.14159274, so its sine is about -9e-8, not
// 0.
constexpr double degreeFactor = 0.017453293;
constexpr double emptyBoxEdge = 1999999999.0;

void showFailure(const char* method)
{
    FailureReporter::show(FailureReporter::containerText(QStringLiteral("PolarShape"), QString::fromLatin1(method)));
}

// The projection reads its vertices directly: a vertex index outside the
// projected section is its own failure, not a quiet 0.
void requireVertex(const TwoSingleArray& points, int i)
{
    if (i < 0 || i > points.uBound())
        throw CheckedFailure("vertex " + std::to_string(i) + " outside the projected section");
}

}  // namespace

PolarShape::Projector::Projector(int longitude, int latitude, int zDistance)
{
    const double phi = longitude * degreeFactor;
    // The angle is measured from the vertical: latitude 0 gives 90 degrees, so heights keep their
    // full size and distance adds nothing upward. At longitude 90, zDistance 1000 then puts the
    // origin near 1000, 0.
    const double theta = (90 - latitude) * degreeFactor;
    sinPhi = std::sin(phi);
    cosPhi = std::cos(phi);
    sinTheta = std::sin(theta);
    cosTheta = std::cos(theta);
    const double d = zDistance;
    ox = d * sinPhi * sinTheta;
    oy = d * cosTheta;
}

void PolarShape::startProjection(const Projector& p)
{
    // The section's origin is the centreline at the waterline, so its image serves as the
    // mid-water point, heeled or not.
    xSphereMidWater = p.ox;
    ySphereMidWater = p.oy;
    maxX = maxY = -emptyBoxEdge;
    minX = minY = emptyBoxEdge;
}

void PolarShape::storeVertex(const Projector& p, int i, double x, double y)
{
    const double X = p.ox + x * p.cosPhi - y * p.cosTheta * p.sinPhi;
    const double Y = p.oy + y * p.sinTheta;
    // The box takes the rounded floats, the values that are drawn, so it cannot miss a vertex by a
    // rounding step.
    const float storedX = static_cast<float>(X);
    const float storedY = static_cast<float>(Y);
    ppXY.set(i, storedX, storedY);
    maxX = std::max<double>(storedX, maxX);
    maxY = std::max<double>(storedY, maxY);
    minX = std::min<double>(storedX, minX);
    minY = std::min<double>(storedY, minY);
}

void PolarShape::setMidSeam()
{
    requireVertex(ppXY, eSeamLeft);
    requireVertex(ppXY, eSeamRight);
    // The seam vertices are mirror twins, and a parallel projection keeps midpoints, so this is
    // the centreline point at seam height.
    xSphereMidSeam = (static_cast<double>(ppXY.get1(eSeamLeft)) + ppXY.get1(eSeamRight)) / 2.0;
    ySphereMidSeam = (static_cast<double>(ppXY.get2(eSeamLeft)) + ppXY.get2(eSeamRight)) / 2.0;
}

void PolarShape::rawXY_to_SphereXY(int longitude, int latitude)
{
    try {
        const Projector p(longitude, latitude, zDistance);
        startProjection(p);
        const int n = rawXY.numElement();
        const int u = rawXY.uBound();
        if (ppXY.uBound() != 2 * n - 1)
            ppXY.myRedim(2 * n - 1);
        for (int i = 0; i <= u; ++i) {
            const float x = rawXY.get1(i);
            const float y = rawXY.get2(i);
            storeVertex(p, i, x, y);
            storeVertex(p, n + i, -x, y);
        }
        eSeamRight = eSeamLeft + n;
        eWaterRight = eWaterLeft + n;
        setMidSeam();
    } catch (const std::exception&) {
        showFailure("rawXY_to_SphereXY");
    }
}

void PolarShape::rawTiltXY_to_SphereXY(int longitude, int latitude)
{
    try {
        const Projector p(longitude, latitude, zDistance);
        startProjection(p);
        const int m = rawTiltXY.numElement();
        const int u = rawTiltXY.uBound();
        if (ppXY.numElement() != m)
            ppXY.myRedim(u);
        // This section already holds both halves, so nothing is mirrored; the right rows are used
        // as they stand.
        for (int i = 0; i <= u; ++i)
            storeVertex(p, i, rawTiltXY.get1(i), rawTiltXY.get2(i));
        setMidSeam();
    } catch (const std::exception&) {
        showFailure("rawTiltXY_to_SphereXY");
    }
}

void PolarShape::GetSeamJunction(double& leftX, double& leftY, double& rightX, double& rightY) const
{
    try {
        // Reads the last projection, upright or heeled, so one must have run for this station.
        leftX = ppXY.get1(eSeamLeft);
        leftY = ppXY.get2(eSeamLeft);
        rightX = ppXY.get1(eSeamRight);
        rightY = ppXY.get2(eSeamRight);
    } catch (const std::exception&) {
        FailureReporter::reportModule(QStringLiteral("PolarShape"), QStringLiteral("GetSeamJunction"));
    }
}
