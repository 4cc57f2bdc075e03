// The Bezier topside from the waterline to the seam, and the five-point
// skeleton through a section's hex points.
#include "geometry/XsecGroup.h"

#include "controls/cnIsotropic.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/math/Angles.h"
#include "core/math/NumericPrimitives.h"
#include "geometry/DesignParts.h"
#include "geometry/builders/BuilderOutline.h"

#include <cmath>

using BuilderOutline::Points;

void XsecGroup::ProvideSideArrayBezier_X(int i, cnIsotropic& canvas)
{
    FailureReporter::log(QStringLiteral("Not supposed to be using this method ProvideSideArrayBezier_X"));
    const CrossSection& xs = builderSection(i);
    const double s = xs.rSeamHt;
    const double w = xs.rSeamHalfWth;
    const double v = xs.rWatHalfWth;
    const double alpha = xs.rActualWatAng;
    const double dr = xs.rDraft;
    const double flare = w - v;
    const double e = MathMethods::rSmallerOfTwo(owner.storedNow(DesignStore::iSeamHtBow),
                                                owner.storedNow(DesignStore::iSeamHtStern));
    const double c = owner.storedNow(DesignStore::iSideCP) / 10.0;
    // The side starts at the waterline, or at the keel when that lies above it.
    const double y0 = dr > 0 ? 0 : -dr;

    // Towards the ends the control fractions fall from c to 0.1 as the keel
    // rises from the waterline to the lower end seam height.
    double f1 = c;
    double f2 = c;
    const double u = -dr;
    if (!(u < e)) {
        f1 = 0.1;
        f2 = 0.1;
    } else if (u > 0) {
        const double reduced = 0.1 + (c - 0.1) * (e - u) / e;
        if (f1 > 0.1001)
            f1 = reduced;
        if (f2 > 0.1001)
            f2 = reduced;
    }
    // The reach along the water angle to the seam's half-breadth or height,
    // whichever comes first.
    const double hw = std::fabs(alpha - Angles::kHalfPi) < 0.0001 ? flare / 0.0001 : flare / std::cos(alpha);
    const double hh = std::fabs(alpha) < 0.0001 ? s / 0.0001 : s / std::sin(alpha);
    const double reach = MathMethods::rSmallerOfTwo(hw, hh);

    const Points points = BuilderOutline::bezier(20, QPointF(v, y0), QPointF(w, s),
                                                 QPointF(v + f1 * reach * std::cos(alpha), f1 * reach * std::sin(alpha)),
                                                 QPointF(w, s - f2 * s));
    BuilderOutline::write(canvas.D2A, points, "ProvideSideArrayBezier_X", i);
}

void XsecGroup::ProvideHexArray_X(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const double dr = xs.rDraft;
    const Points points{QPointF(0, -dr), QPointF(xs.rMinHalfKeel, -dr), QPointF(xs.rWatHalfWth, 0),
                        QPointF(xs.rSeamHalfWth, xs.rSeamHt), QPointF(0, xs.rDeckHt)};
    BuilderOutline::write(canvas.D2A, points, "ProvideHexArray_X", i);
}
