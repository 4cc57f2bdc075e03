// The sponson side: height and half-breadth functions and both point-list
// forms, all read from the two-curve construction with the tangent factor
// that the section's height over its breadth at the seam gives.
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "geometry/outline/OutlineReport.h"
#include "geometry/outline/TwoCurveSide.h"

#include <cmath>
#include <exception>

namespace {

const double kNoPoint = -99999;
const double kTol = 0.01;
const int iLength = 1;
const int iSeamHtBow = 22;
const int iSeamHtStern = 25;

}  // namespace

double CrossSection::rSponsonSideX_Y(double y) const
{
    double x0 = 0, y0 = 0;
    TwoCurveSide::lowerEnd(*this, x0, y0);
    if (iPoint == 0)
        return std::fabs(y - storeValue(iSeamHtBow)) < kTol ? 0 : kNoPoint;
    if (iPoint == storeValue(iLength))
        return std::fabs(y - storeValue(iSeamHtStern)) < kTol ? 0 : kNoPoint;
    if (std::fabs(y - y0) < kTol)
        return x0;
    if (std::fabs(y - rSeamHt) < kTol)
        return rSeamHalfWth;
    if (y < y0 || y > rSeamHt)
        return kNoPoint;
    const TwoCurveSide side(*this, TwoCurveSide::sponsonFactor(*this));
    if (std::fabs(y - side.ym) < kTol)
        return side.xm;
    double x = 0;
    if (y < side.ym) {
        if (TwoCurveSide::searchOnY(side.lower, y, x))
            return x;
        OutlineReport::failure("Could not get out of loop: rSponsonSideX_Y water to third point");
        return kNoPoint;
    }
    if (TwoCurveSide::searchOnY(side.upper, y, x))
        return x;
    OutlineReport::failure("Could not get out of loop: rSponsonSideX_Y third point to seam");
    return kNoPoint;
}

double CrossSection::rSponsonSideY_X(double x) const
{
    double x0 = 0, y0 = 0;
    TwoCurveSide::lowerEnd(*this, x0, y0);
    if (iPoint == 0)
        return std::fabs(x) < kTol ? storeValue(iSeamHtBow) : kNoPoint;
    if (iPoint == storeValue(iLength))
        return std::fabs(x) < kTol ? storeValue(iSeamHtStern) : kNoPoint;
    if (std::fabs(x - x0) < kTol)
        return y0;
    if (std::fabs(x - rSeamHalfWth) < kTol)
        return rSeamHt;
    if (x > rSeamHalfWth || x < x0)
        return kNoPoint;
    const TwoCurveSide side(*this, TwoCurveSide::sponsonFactor(*this));
    if (std::fabs(x - side.xm) < kTol)
        return side.ym;
    double y = 0;
    if (x < side.xm) {
        if (TwoCurveSide::searchOnX(side.lower, x, y))
            return y;
        OutlineReport::failure("Could not get out of loop: rSponsonSideY_X water to third point");
        return kNoPoint;
    }
    if (TwoCurveSide::searchOnX(side.upper, x, y))
        return y;
    OutlineReport::failure("Could not get out of loop: rSponsonSideY_X thirdpoint to seam");
    return kNoPoint;
}

void CrossSection::ProvideSideArraySponson(cnIsotropic& canvas) const
{
    if (atTip()) {
        canvas.D2A.myRedim(-1);
        return;
    }
    TwoCurveSide(*this, TwoCurveSide::sponsonFactor(*this)).fillCanvas(canvas.D2A);
}

void CrossSection::rtrnSideArraySponson(Dou2Array& list) const
{
    try {
        if (atTip()) {
            FailureReporter::show("CrossSection rtrnSideArraySponson was called at the tips of the boat which is unexpected.");
            return;
        }
        TwoCurveSide(*this, TwoCurveSide::sponsonFactor(*this)).fillList(list);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnSideArraySponson"));
    }
}
