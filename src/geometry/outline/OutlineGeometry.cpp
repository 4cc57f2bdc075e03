/*
 * Finds where a side begins and the missing leg of a right triangle, and reports a list asked for
 * at a tip.
 */
#include "geometry/outline/OutlineGeometry.h"

#include "core/FailureReporter.h"
#include "geometry/CrossSection.h"

#include <algorithm>
#include <cmath>

namespace OutlineGeometry {

void sideStart(const CrossSection& s, double& x0, double& y0)
{
    // Heights count upwards from the water, so a draft of -3 starts the side at height 3.
    if (s.rDraft < 0) {
        x0 = s.rMinHalfKeel;
        y0 = -s.rDraft;
    } else {
        x0 = s.rWatHalfWth;
        y0 = 0;
    }
}

double otherLeg(double hyp, double leg)
{
    return std::sqrt(std::max(0.0, hyp * hyp - leg * leg));
}

void reportCallAtTip(const char* method)
{
    FailureReporter::show(QStringLiteral("CrossSection %1 was called at the tips of the boat which is unexpected.")
                              .arg(QString::fromLatin1(method)));
}

}  // namespace OutlineGeometry
