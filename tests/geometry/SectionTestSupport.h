#pragma once

#include "geometry/CrossSection.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Building sections from their main dimensions and reading back the half
// outline their solved bottom record describes.
namespace SectionTest {

inline constexpr double kDegToRad = 0.017453293;

// A section with the given keel depth d, waterline half-breadth W, keel
// half-width k and whole-section area, angle limits in degrees (90 = none).
inline CrossSection section(double d, double W, double k, double area, double keelDeg = 90, double waterDeg = 90)
{
    CrossSection xs;
    xs.rDraft = d;
    xs.rWatHalfWth = W;
    xs.rMinHalfKeel = k;
    xs.rArea = area;
    xs.rMaxKeelAng = keelDeg * kDegToRad;
    xs.rMaxWatAng = waterDeg * kDegToRad;
    xs.rActualWatAng = -1;
    xs.rWetSurOneSec = -1;
    return xs;
}

// The same section run through the pipeline after its hex points.
inline CrossSection solved(double d, double W, double k, double area, double keelDeg = 90, double waterDeg = 90)
{
    CrossSection xs = section(d, W, k, area, keelDeg, waterDeg);
    xs.SolveFromHexPoints();
    return xs;
}

// Whole-section area whose quadrant beside the keel flat holds quadArea.
inline double areaForQuadrant(double quadArea, double d, double k)
{
    return 2 * (quadArea + d * k);
}

struct Point {
    double x;
    double y;
};

// The half outline from the keel centre (0, -d) to the waterline point,
// rebuilt from the solved record by the bottom type; arcs are sampled finely.
inline std::vector<Point> halfOutline(const CrossSection& s, int arcSteps = 20000)
{
    const double d = s.rDraft;
    const double k = s.rMinHalfKeel;
    std::vector<Point> points{{0, -d}, {k, -d}};
    const auto arc = [&](double from, double to) {
        for (int i = 0; i <= arcSteps; ++i) {
            const double t = from + (to - from) * i / arcSteps;
            points.push_back({s.xCenter + s.rRadius * std::cos(t), s.yCenter + s.rRadius * std::sin(t)});
        }
    };
    if (s.iTypeBottom >= 1 && s.iTypeBottom <= 5)
        arc(s.angEnd, s.angStart);  // concave: from the keel side up to the waterline
    else if (s.iTypeBottom >= 7 && s.iTypeBottom <= 11)
        arc(s.angStart, s.angEnd);  // convex: from the keel end to the waterline end
    else if (s.iTypeBottom == 12 || s.iTypeBottom == 13)
        points.push_back({s.xFirst, s.yFirst});
    points.push_back({s.rWatHalfWth, 0});
    return points;
}

inline Point arcPoint(const CrossSection& s, double angle)
{
    return {s.xCenter + s.rRadius * std::cos(angle), s.yCenter + s.rRadius * std::sin(angle)};
}

// Distance of p from the line through a in the direction of angle.
inline double distanceToLine(Point p, Point a, double angle)
{
    return std::fabs(-(p.x - a.x) * std::sin(angle) + (p.y - a.y) * std::cos(angle));
}

// How far the fitted arc's ends lie off the lines the outline joins them to:
// a concave arc runs from the keel side to the waterline, a convex arc from
// the keel-angle line to the water-angle line. 0 for the corner outlines.
inline double arcEndMisfit(const CrossSection& s)
{
    const Point keelCorner{s.rMinHalfKeel, -s.rDraft};
    const Point waterPoint{s.rWatHalfWth, 0};
    if (s.iTypeBottom >= 1 && s.iTypeBottom <= 5) {
        return std::max(std::fabs(arcPoint(s, s.angEnd).x - s.rMinHalfKeel),
                        std::fabs(arcPoint(s, s.angStart).y));
    }
    if (s.iTypeBottom >= 7 && s.iTypeBottom <= 11) {
        return std::max(distanceToLine(arcPoint(s, s.angStart), keelCorner, 1.570796326794897 - s.rMaxKeelAng),
                        distanceToLine(arcPoint(s, s.angEnd), waterPoint, s.rMaxWatAng));
    }
    return 0;
}

inline double pathLength(const std::vector<Point>& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return length;
}

// Area enclosed by the half outline, the waterline and the centreline.
inline double enclosedArea(std::vector<Point> points)
{
    points.push_back({0, 0});
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace SectionTest
