/*
 * Builds a drawing plan of filled quadrilaterals, lines and discs around a section's corner point.
 * A coordinate is either a number in millimetres or a canvas edge, left, right or bottom, so
 * shapes can run to the edge without knowing the canvas size. The plan covers both halves alike,
 * or gives the right half to the side constraint. Shapes with unusable numbers are left out one by
 * one, and the rest of the plan stands.
 */
#include "windows/UnavailableRegion.h"

#include "windows/ConstraintCorner.h"

#include <cmath>

namespace {

using Coordinate = UnavailableRegion::Coordinate;
using Fill = UnavailableRegion::Fill;
using Polygon = UnavailableRegion::Polygon;

// Farther than this from the centreline or the waterline a value gives no
// pixel on any canvas; it counts as unusable, as a value that is not finite.
constexpr double Reach = 1.0e6;

bool usable(double mm)
{
    return std::isfinite(mm) && std::abs(mm) <= Reach;
}

// Only numeric coordinates are tested, because a canvas edge has no millimetre value to judge.
bool usable(const Polygon& polygon)
{
    for (const UnavailableRegion::Vertex& v : polygon.vertices) {
        for (const Coordinate& c : {v.x, v.y}) {
            if (c.kind == Coordinate::Kind::Number && !usable(c.mm))
                return false;
        }
    }
    return true;
}

bool usable(const UnavailableRegion::Line& line)
{
    return usable(line.from.x) && usable(line.from.y) && usable(line.to.x) && usable(line.to.y);
}

// One bad vertex drops the whole polygon, since the remaining vertices would enclose a different
// shape. The order of the others is kept.
void keepUsable(const std::vector<Polygon>& candidates, std::vector<Polygon>& kept)
{
    for (const Polygon& p : candidates) {
        if (usable(p))
            kept.push_back(p);
    }
}

Coordinate mm(double value)
{
    return Coordinate::number(value);
}

// The corners are stored in the order given, so a caller must list them around the outline or the
// edges will cross.
Polygon polygon(int number, Fill fill, Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2, Coordinate x3,
                Coordinate y3, Coordinate x4, Coordinate y4)
{
    return {number, fill, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}};
}

}  // namespace

// Edges become a single letter, numbers get four decimals: 12.5 gives "12.5000".
QString UnavailableRegion::Coordinate::text() const
{
    switch (kind) {
    case Kind::Left:
        return QStringLiteral("L");
    case Kind::Right:
        return QStringLiteral("R");
    case Kind::Bottom:
        return QStringLiteral("B");
    case Kind::Number:
        break;
    }
    // Enough digits that the canvas reads back the same pixel.
    return QString::number(mm, 'f', 4);
}

UnavailableRegion::Plan UnavailableRegion::plan(const Section& s, Point corner, bool sideConstrained,
                                                int additionalAngle)
{
    const Coordinate L = Coordinate::left();
    const Coordinate R = Coordinate::right();
    const Coordinate B = Coordinate::bottom();
    const double X = corner.x;
    const double Y = corner.y;

    Plan plan;
    std::vector<Polygon> angle{
        polygon(1, Fill::WaterAngle, L, mm(0), mm(-s.W), mm(0), mm(X), mm(Y), L, mm(Y)),
        polygon(2, Fill::KeelAngle, mm(X), mm(Y), mm(-s.K), mm(-s.D), mm(-s.K), B, mm(X), B),
        polygon(3, Fill::GhostWhite, L, mm(Y), mm(X), mm(Y), mm(X), B, L, B),
    };
    // Polygons 4 to 6 mirror 1 to 3: x changes sign and the right edge replaces the left. Under a
    // side constraint the right half belongs to polygons 7 and 8 instead.
    if (!sideConstrained) {
        angle.push_back(polygon(4, Fill::WaterAngle, R, mm(0), mm(s.W), mm(0), mm(-X), mm(Y), R, mm(Y)));
        angle.push_back(polygon(5, Fill::KeelAngle, mm(-X), mm(Y), mm(s.K), mm(-s.D), mm(s.K), B, mm(-X), B));
        angle.push_back(polygon(6, Fill::GhostWhite, R, mm(Y), mm(-X), mm(Y), mm(-X), B, R, B));
        plan.cornerDiscs.push_back({-X, Y});
    }
    plan.cornerDiscs.push_back({X, Y});
    keepUsable(angle, plan.anglePolygons);

    if (sideConstrained) {
        plan.seamLine = Line{{-s.S, s.H}, {s.S, s.H}};
        plan.topsideLine = Line{{s.S, s.H}, {s.W, 0.0}};
        // A seam at the waterline leaves the topside's slope undefined.
        const bool sloped = s.H != 0.0;
        // The topside's lean from the vertical: with S 300, W 250 and H 100 the tangent is 0.5.
        // Continued down to a draft of 120, the line reaches x = 250 - 60 = 190.
        const double phi = std::atan((s.S - s.W) / s.H);
        const double psi = phi + additionalAngle * ConstraintCorner::DegreesToRadians;
        const Polygon beyondAddition = polygon(7, Fill::AdditionalAngle, mm(s.W), mm(0), R, mm(0), R, mm(-s.D),
                                               mm(s.W - s.D * std::tan(psi)), mm(-s.D));
        // Polygon 7 and the continuation line both depend on the slope, so this one flag governs
        // both. Polygon 8 does not use the slope and is still offered when the seam lies at the
        // waterline.
        const bool boundaryUsable = sloped && usable(beyondAddition);
        std::vector<Polygon> side;
        if (boundaryUsable)
            side.push_back(beyondAddition);
        side.push_back(polygon(8, Fill::GhostWhite, mm(0), mm(-s.D), R, mm(-s.D), R, B, mm(0), B));
        keepUsable(side, plan.sidePolygons);
        // Without an additional angle psi equals phi, so polygon 7 itself starts at the continued
        // topside and no separate line or disc is set.
        if (additionalAngle != 0) {
            const Line continuation{{s.W, 0.0}, {s.W - s.D * std::tan(phi), -s.D}};
            if (boundaryUsable && usable(continuation))
                plan.continuationLine = continuation;
            plan.waterlineDisc = Point{s.W, 0.0};
        }
    }

    // Both lines were set without a test, so an endpoint out of reach is caught here and removes
    // just its own line.
    if (plan.seamLine && !usable(*plan.seamLine))
        plan.seamLine.reset();
    if (plan.topsideLine && !usable(*plan.topsideLine))
        plan.topsideLine.reset();
    return plan;
}
