// The hollow side: height and half-breadth functions and both point-list
// forms, all read from the two-curve construction with the fixed tangent
// factor.
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "geometry/outline/OutlineGeometry.h"
#include "geometry/outline/TwoCurveSide.h"

#include <exception>

double CrossSection::rHollowSideX_Y(double y) const
{
    return TwoCurveSide::halfBreadthAt(*this, TwoCurveSide::kHollowFactor, y, "rHollowSideX_Y");
}

double CrossSection::rHollowSideY_X(double x) const
{
    return TwoCurveSide::heightAt(*this, TwoCurveSide::kHollowFactor, x, "rHollowSideY_X", true);
}

void CrossSection::ProvideSideArrayHollow(cnIsotropic& canvas) const
{
    if (atTip()) {
        // Redimensioned to -1 so that no points of an earlier drawing stay on the canvas.
        canvas.D2A.myRedim(-1);
        return;
    }
    // The construction is a temporary made for this one list and gone once the canvas is filled.
    TwoCurveSide(*this, TwoCurveSide::kHollowFactor).fillCanvas(canvas.D2A);
}

void CrossSection::rtrnSideArrayHollow(Dou2Array& list) const
{
    try {
        if (atTip()) {
            OutlineGeometry::reportCallAtTip("rtrnSideArrayHollow");
            // The list goes back with the size and points it came with, unlike the canvas form,
            // which empties its list at a tip. A caller has to test for the tip itself.
            return;
        }
        TwoCurveSide(*this, TwoCurveSide::kHollowFactor).fillList(list);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnSideArrayHollow"));
    }
}
