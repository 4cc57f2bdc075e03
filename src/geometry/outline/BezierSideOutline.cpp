// The Bezier side: one cubic from the side start point to the seam point,
// built once per call (once per hold of the section) and read by the height
// and half-breadth functions and by both point-list forms.
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/DesignStoreIndex.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "geometry/outline/BezierSide.h"
#include "geometry/outline/HeldOutline.h"
#include "geometry/outline/OutlineGeometry.h"
#include "geometry/outline/OutlineReport.h"

#include <cmath>
#include <exception>

namespace {

const double kNoPoint = -99999;
const double kTol = BezierSide::kTol;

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
        return HeldOutline::withBezierSide(*this, [y](const BezierSide& c) {
            return c.otherAt(y, true, "Could not get out of loop: rBezierSideX_Y");
        });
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
    return HeldOutline::withBezierSide(*this, [x](const BezierSide& c) {
        return c.otherAt(x, false, "Could not get out of loop: rBezierSideY_X");
    });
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
