// The Bezier side: one cubic from the side start point to the seam point,
// built once per call and read by the height and half-breadth functions and
// by both point-list forms.
#include "core/math/Angles.h"
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/DesignStoreIndex.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "core/math/BezierMath.h"
#include "core/math/NumericPrimitives.h"
#include "core/math/PowerCubic.h"
#include "geometry/outline/OutlineGeometry.h"
#include "geometry/outline/OutlineReport.h"

#include <cmath>
#include <exception>

namespace {

const double kNoPoint = -99999;
const double kTol = 0.01;
using Angles::kHalfPi;

// The side leaves its start point in the direction the solved hull meets the
// waterline and arrives at the seam running straight up. Along the raised
// ends, where the keel stands above the water, the control fraction eases
// down to 0.1 as the keel climbs to the lower end seam height, so the side
// flattens towards the stems.
struct BezierSide {
    double y0 = 0;
    PowerCubic curve;

    explicit BezierSide(const CrossSection& s)
    {
        const double dx = s.rSeamHalfWth - s.rWatHalfWth;
        const double m = MathMethods::rSmallerOfTwo(s.storeValue(DesignStore::iSeamHtBow),
                                                    s.storeValue(DesignStore::iSeamHtStern));
        y0 = s.rDraft > 0 ? 0 : -s.rDraft;
        double fs = s.storeValue(DesignStore::iSideCP) / 10.0;
        double fw = fs;
        const double keelHeight = -s.rDraft;
        if (!(keelHeight < m)) {
            fw = fs = 0.1;
        } else if (keelHeight > 0) {
            if (fw > 0.1001)
                fw = 0.1 + (fw - 0.1) * (m + s.rDraft) / m;
            if (fs > 0.1001)
                fs = 0.1 + (fs - 0.1) * (m + s.rDraft) / m;
        }
        const double seamControlY = s.rSeamHt - fs * s.rSeamHt;

        const double a = s.rActualWatAng;
        const double cosA = std::fabs(a - kHalfPi) < 0.0001 ? 0.0001 : std::cos(a);
        const double sinA = std::fabs(a) < 0.0001 ? 0.0001 : std::sin(a);
        // The tangent reaches either the vertical through the seam or the
        // seam height (measured from the waterline), whichever comes first.
        const double L = MathMethods::rSmallerOfTwo(dx / cosA, s.rSeamHt / sinA);
        const double waterControlX = s.rWatHalfWth + fw * L * std::cos(a);
        const double waterControlY = y0 + fw * L * std::sin(a);

        curve = PowerCubic(s.rWatHalfWth, y0, waterControlX, waterControlY, s.rSeamHalfWth, seamControlY,
                           s.rSeamHalfWth, s.rSeamHt);
    }

    double x(double t) const { return curve.x(t); }
    double y(double t) const { return curve.y(t); }

    // The parameter whose coordinate (y when byHeight, else x) lies within
    // the tolerance of the target, taking that coordinate to rise with t;
    // false once the search has run past its limit.
    bool find(double target, bool byHeight, double& t) const
    {
        return curve.parameterAt(byHeight ? PowerCubic::Axis::Y : PowerCubic::Axis::X, target, true, kTol, 20, t);
    }
};

}  // namespace

double CrossSection::rBezierSideX_Y(double y) const
{
    try {
        const int length = storeValue(DesignStore::iLength);
        if (iPoint == 0 && std::fabs(storeValue(DesignStore::iSeamHtBow) - y) < kTol)
            return 0;
        if (iPoint == length && std::fabs(storeValue(DesignStore::iSeamHtStern) - y) <= kTol)
            return 0;
        // An end section is the single point at the top of its stem.
        if (iPoint == length || iPoint == 0)
            return kNoPoint;
        if (std::fabs(y) <= kTol)
            return rWatHalfWth;
        if (std::fabs(y - rSeamHt) <= kTol)
            return rSeamHalfWth;
        if (y > rSeamHt || y < 0)
            return kNoPoint;
        if (rDraft < 0) {
            if (std::fabs(y + rDraft) < kTol)
                return 0;
            if (y < -rDraft)
                return kNoPoint;
        }
        const BezierSide c(*this);
        double t = 0;
        if (!c.find(y, true, t)) {
            OutlineReport::failure("Could not get out of loop: rBezierSideX_Y");
            return kNoPoint;
        }
        return c.x(t);
    } catch (const std::exception&) {
        // No half-breadth could be found: answer "no point", never a
        // coordinate such as 0.
        OutlineReport::failure(FailureReporter::containerText("CrossSection", "rBezierSideX_Y"));
        return kNoPoint;
    }
}

double CrossSection::rBezierSideY_X(double x) const
{
    if (x > rSeamHalfWth + kTol || x < rWatHalfWth - kTol)
        return kNoPoint;
    if (x < rWatHalfWth + kTol)
        return rDraft > 0 ? 0 : -rDraft;
    if (x > rSeamHalfWth - kTol)
        return rSeamHt;
    const BezierSide c(*this);
    double t = 0;
    if (!c.find(x, false, t)) {
        OutlineReport::failure("Could not get out of loop: rBezierSideY_X");
        return kNoPoint;
    }
    return c.y(t);
}

void CrossSection::ProvideSideArrayBezier(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    if (atTip()) {
        list.myRedim(-1);
        return;
    }
    const BezierSide c(*this);
    list.myRedim(20);
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        list.set1(i, c.x(t));
        list.set2(i, c.y(t));
    }
}

void CrossSection::rtrnSideArrayBezier(Dou2Array& list) const
{
    try {
        if (atTip()) {
            OutlineGeometry::reportCallAtTip("rtrnSideArrayBezier");
            return;
        }
        const BezierSide c(*this);
        const int n = list.uBound();
        // A single row holds the start point.
        if (n == 0) {
            list.set(0, c.x(0), c.y(0));
            return;
        }
        for (int i = 0; i <= n; ++i) {
            const double t = static_cast<double>(i) / n;
            list.set(i, c.x(t), c.y(t));
        }
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnSideArrayBezier"));
    }
}
