// The sponson side: height and half-breadth functions and both point-list
// forms, all read from the two-curve construction with the tangent factor
// that the section's height over its breadth at the seam gives.
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "geometry/outline/OutlineGeometry.h"
#include "geometry/outline/TwoCurveSide.h"

#include <exception>

double CrossSection::rSponsonSideX_Y(double y) const
{
    return TwoCurveSide::halfBreadthAt(*this, TwoCurveSide::sponsonFactor(*this), y, "rSponsonSideX_Y");
}

double CrossSection::rSponsonSideY_X(double x) const
{
    return TwoCurveSide::heightAt(*this, TwoCurveSide::sponsonFactor(*this), x, "rSponsonSideY_X", false);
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
            OutlineGeometry::reportCallAtTip("rtrnSideArraySponson");
            return;
        }
        TwoCurveSide(*this, TwoCurveSide::sponsonFactor(*this)).fillList(list);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnSideArraySponson"));
    }
}
