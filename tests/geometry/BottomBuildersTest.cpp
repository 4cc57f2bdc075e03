// The fourteen bottom builders against the worked figures of their shapes:
// points in the buffer, the water angle and the girth they hand back, and
// the section left as the solver set it.

#include "BuilderFixture.h"
#include "SectionTestSupport.h"

#include <functional>
#include <optional>

namespace {

const double kHalfPi = 1.570796326794897;
using Builder = std::optional<XsecGroup::BottomFigures> (XsecGroup::*)(int, cnIsotropic&);

// One expected point. Each has its own tolerance because some figures are exact by construction
// and others were worked to only a few decimals.
struct Row {
    int k;
    double x, y, tol;
};
// Every point of rows first..last lies on this circle.
struct Circle {
    double cx, cy, r, tol;
    int first, last;
};

// One worked shape. The section comes from a function, so it is built inside the running test and
// every case starts afresh. Only the telling rows are listed, while the row count covers the whole
// buffer. The angle is in radians, the girth counts both sides of the hull, and the circle stays
// empty where the bottom is made of straight lines or the arc is not checked.
struct BottomCase {
    const char* name;
    std::function<CrossSection()> make;
    Builder builder;
    int rows;
    std::vector<Row> points;
    double angle, angleTol;
    double girth, girthTol;
    std::optional<Circle> circle;
};

CrossSection base(double D, double W, double k, double A)
{
    CrossSection xs = SectionTest::section(D, W, k, A);
    // What the solver left: a builder must not change it.
    xs.rActualWatAng = 0.123;
    xs.rWetSurOneSec = 456.7;
    return xs;
}

// The corner point is given from the keel edge: X_ip 150 with a keel half-width of 20.5 puts it
// 170.5 from the centreline, as the type 12 case expects.
CrossSection withCorner(double D, double W, double k, double A, double Xip, double Yip)
{
    CrossSection xs = base(D, W, k, A);
    xs.X_ip = Xip;
    xs.Y_ip = Yip;
    return xs;
}

// Both limits right angles, as the sliding and rounded examples have them.
CrossSection square(double D, double W, double k, double A, int kind, double Xsp, double Ysp)
{
    CrossSection xs = base(D, W, k, A);
    // At right angles the legs run along the box itself, so the arcs of types 9 to 11 touch the
    // flat bottom, the upright side or both.
    xs.rMaxKeelAng = kHalfPi;
    xs.rMaxWatAng = kHalfPi;
    xs.iTypeIntersection = kind;
    xs.X_sp = Xsp;
    xs.Y_sp = Ysp;
    return xs;
}

// The rounded-corner sections: D 150, W 260, keel 30 (keel-side edge longer)
// and D 250, W 200, keel 30 (water-side edge longer).
CrossSection roundedKeelSide(double A)
{
    CrossSection xs = square(150, 260, 30, A, 3, 80, -150);
    // The shorter leg sets the rounding: 150 from the corner up to the waterline, against 260 - 30
    // = 230 along the bottom. The arc has radius 150 and its chord is 150 times the root of 2. S
    // at 30 + 80 = 110 is where the flat bottom ends and the arc begins.
    xs.rQuadNearCorner = 150;
    xs.rQuadFarCorner = 230;
    xs.rQuadChord = 212.132034;
    xs.rIsoAngle = kHalfPi / 2;
    return xs;
}

// The same figure with the legs exchanged. The bottom leg of 200 - 30 = 170 is now the shorter one
// and gives the radius, and the chord is 170 times the root of 2, 240.416. The arc begins at the
// keel edge and ends at (200, -80), with a straight side of 80 above it.
CrossSection roundedWaterSide()
{
    CrossSection xs = square(250, 200, 30, 0, 4, 170, -80);
    xs.rQuadNearCorner = 170;
    xs.rQuadFarCorner = 250;
    xs.rQuadChord = 240.416306;
    xs.rIsoAngle = kHalfPi / 2;
    return xs;
}

CrossSection typeEight(int kind)
{
    CrossSection xs = base(10, 30, 10, 0);
    xs.iTypeIntersection = kind;
    xs.rMaxKeelAng = 1.39626344;
    xs.rMaxWatAng = 0.87266465;
    return xs;
}

// Areas are for both sides of the hull. For type 1, 6146 / 2 = 3073 less the keel part 20 * 100
// leaves 1073, which is (1 - pi / 4) times the radius squared, so the radius is 70.71 and the
// centre lies at 90.71. This works only with the keel of 20.9 read as 20. Long decimals such as
// 16.854248046875, which is 20 * 13807 / 16384, are where a halving search stopped. At a tolerance
// of 1e-9 they also fix its starting range and its stopping rule.
const BottomCase cases[] = {
    {"type 0 at the waterline", [] { return base(0.000009, 300, 0, 0); }, &XsecGroup::Bottom00ZeroAreaAtWaterline, 2,
     {{0, 300, 0, 1e-9}, {1, 0, 0, 1e-9}}, 0, 1e-12, 0, 1e-12, {}},
    {"type 1, fillet under the full square", [] { return base(100, 300, 20.9, 6146); }, &XsecGroup::Bottom01LessSquare,
     13, {{0, 300, 0, 1e-9}, {1, 90.710, 0, 1e-3}, {2, 78.432, -1.074, 1e-3}, {10, 20, -70.710, 1e-3},
          {11, 20, -100, 1e-9}, {12, 0, -100, 1e-9}},
     0, 1e-12, 739.302, 1e-3, Circle{90.7107, -70.7107, 70.7107, 1e-3, 1, 10}},
    {"type 2, fillet of the depth", [] { return base(100, 300, 20, 0); }, &XsecGroup::Bottom02SquareDiagonal, 13,
     {{1, 120, 0, 1e-9}, {10, 20, -100, 1e-9}, {11, 20, -100, 1e-9}, {12, 0, -100, 1e-9}}, 0, 1e-12, 714.159, 1e-3,
     Circle{120, -100, 100, 1e-9, 1, 10}},
    {"type 3, narrow box", [] { return base(20, 17, 2, 200); }, &XsecGroup::Bottom03SlideDiagonalLess, 33,
     {{0, 17, 0, 1e-9}, {1, 17, 0, 1e-6}, {30, 2, -16.854248046875, 1e-9}, {31, 2, -20, 1e-9}, {32, 0, -20, 1e-9}},
     0.116290, 1e-6, 59.6541, 1e-4, Circle{18.9689, -16.8542, 16.9689, 1e-4, 1, 30}},
    {"type 3, wide box", [] { return base(10, 32, 2, 160); }, &XsecGroup::Bottom03SlideDiagonalLess, 33,
     {{0, 32, 0, 1e-9}, {1, 21.93896484375, 0, 1e-9}, {30, 2, -10, 1e-6}, {31, 2, -10, 1e-9}, {32, 0, -10, 1e-9}},
     0, 1e-12, 70.3826, 1e-4, Circle{21.9390, -24.8781, 24.8781, 1e-4, 1, 30}},
    {"type 4, narrow box", [] { return base(20, 17, 2, 0); }, &XsecGroup::Bottom04DiagonalLeast, 11,
     {{0, 17, 0, 1e-9}, {9, 2, -20, 1e-9}, {10, 0, -20, 1e-12}}, 0.283794, 1e-6, 53.6251, 1e-4,
     Circle{22.8333, -20, 20.8333, 1e-4, 0, 9}},
    {"type 4, narrow box, keel 2.7 read as 2", [] { return base(20, 17, 2.7, 999); }, &XsecGroup::Bottom04DiagonalLeast,
     11, {{0, 17, 0, 1e-9}, {9, 2, -20, 1e-9}, {10, 0, -20, 1e-12}}, 0.283794, 1e-6, 53.6251, 1e-4, {}},
    {"type 4, wide box", [] { return base(10, 32, 2, 0); }, &XsecGroup::Bottom04DiagonalLeast, 11,
     {{0, 32, 0, 1e-9}, {9, 2, -10, 1e-9}, {10, 0, -10, 1e-12}}, 0, 1e-12, 64.3501, 1e-4,
     Circle{32, -50, 50, 1e-9, 0, 9}},
    {"type 5", [] { return base(20, 17, 2, 260); }, &XsecGroup::Bottom05DiagonalLess, 11,
     {{0, 17, 0, 1e-9}, {9, 2, -20, 1e-9}, {10, 0, -20, 1e-12}}, 0.375062, 1e-6, 52.6348, 1e-4,
     Circle{25.7290, -22.1717, 23.8281, 1e-3, 0, 9}},
    {"type 6", [] { return base(100, 300, 20, 0); }, &XsecGroup::Bottom06DiagonalExact, 3,
     {{0, 300, 0, 1e-12}, {1, 20, -100, 1e-12}, {2, 0, -100, 1e-12}}, 0.343024, 1e-6, 634.643, 1e-3, {}},
    {"type 7", [] { return base(10, 30, 10, 460); }, &XsecGroup::Bottom07DiagonalMore, 21,
     {{0, 0, -10, 1e-12}, {1, 10, -10, 1e-9}, {20, 30, 0, 1e-9}}, 0.817614, 1e-6, 45.669, 1e-3,
     Circle{6.4693, 22.0614, 32.2553, 1e-3, 1, 20}},
    {"type 8, keel angle binds", [] { return typeEight(3); }, &XsecGroup::Bottom08DiagonalMost, 21,
     {{0, 0, -10, 1e-12}, {1, 10, -10, 1e-9}, {20, 30, 0, 1e-9}}, 0.752762, 1e-6, 45.351, 1e-3,
     Circle{3.1904, 28.6192, 39.2150, 1e-3, 1, 20}},
    {"type 8, water angle binds", [] { return typeEight(4); }, &XsecGroup::Bottom08DiagonalMost, 21,
     {{0, 0, -10, 1e-12}, {1, 10, -10, 1e-9}, {20, 30, 0, 1e-9}}, 0.87266465, 1e-12, 45.993, 1e-3,
     Circle{8.4650, 18.0700, 28.1120, 1e-3, 1, 20}},
    {"type 9, junction on the keel side", [] { return square(140, 265, 20, 59600, 3, 105, -140); },
     &XsecGroup::Bottom09SlideDiagonalMore, 22,
     {{0, 0, -140, 1e-12}, {1, 20, -140, 1e-12}, {2, 70.7568359375, -140, 1e-9}, {21, 265, 0, 1e-9}}, 1.249028, 1e-6,
     652.99, 1e-2, Circle{70.757, 64.751, 204.751, 1e-3, 2, 21}},
    {"type 9, junction on the water side", [] { return square(250, 200, 30, 87000, 4, 170, -80); },
     &XsecGroup::Bottom09SlideDiagonalMore, 22,
     {{0, 0, -250, 1e-12}, {1, 30, -250, 1e-9}, {20, 200, -75.9375, 1e-9}, {21, 200, 0, 1e-12}}, kHalfPi, 1e-12,
     750.64, 1e-2, Circle{25.889, -75.9375, 174.111, 1e-3, 1, 20}},
    {"type 10, keel-side edge longer", [] { return roundedKeelSide(0); }, &XsecGroup::Bottom10SquareDiagonal, 22,
     {{0, 0, -150, 1e-12}, {1, 30, -150, 1e-12}, {2, 110, -150, 1e-6}, {21, 260, 0, 1e-6}}, kHalfPi, 1e-12, 691.24,
     1e-2, Circle{110, 0, 150, 1e-4, 2, 21}},
    {"type 10, water-side edge longer", [] { return roundedWaterSide(); }, &XsecGroup::Bottom10SquareDiagonal, 22,
     {{0, 0, -250, 1e-12}, {1, 30, -250, 1e-6}, {20, 200, -80, 1e-6}, {21, 200, 0, 1e-12}}, kHalfPi, 1e-12, 754.07,
     1e-2, Circle{30, -80, 170, 1e-4, 1, 20}},
    {"type 11", [] { return roundedKeelSide(75585.73); }, &XsecGroup::Bottom11LessSquare, 23,
     {{0, 0, -150, 1e-12}, {1, 30, -150, 1e-12}, {2, 185, -150, 1e-3}, {21, 260, -75, 1e-3}, {22, 260, 0, 1e-12}},
     kHalfPi, 1e-12, 755.62, 1e-2, Circle{185, -75, 75, 1e-3, 2, 21}},
    {"type 12, exact keel half-width", [] { return withCorner(100, 300, 20.5, 0, 150, -60); },
     &XsecGroup::Bottom12Maximum, 4, {{0, 0, -100, 1e-12}, {1, 20.5, -100, 1e-12}, {2, 170.5, -60, 1e-12},
                                      {3, 300, 0, 1e-12}},
     90 * SectionTest::kDegToRad, 1e-12, 2 * (20.5 + 0), 1e-9, {}},
    // Q 33000 beyond the keel against the rectangle's 30000: the flare's
    // triangle 100 x e / 2 holds the 3000 with e = 60. Girth: bottom 360, flank
    // hypot(60, 100) = 116.619, keel 20, both sides.
    {"type 13, flared bottom", [] { return base(100, 300, 20, 70000); }, &XsecGroup::Bottom13TooBig, 3,
     {{0, 0, -100, 1e-12}, {1, 360, -100, 1e-9}, {2, 300, 0, 1e-12}}, kHalfPi, 1e-12, 993.238, 1e-3, {}},
    {"type 13, corner cut straight up", [] { return withCorner(100, 300, 0, 56000, 0, 0); },
     &XsecGroup::Bottom13TooBig, 4,
     {{0, 0, -100, 1e-12}, {1, 0, -100, 1e-12}, {2, 300, -86.667, 1e-3}, {3, 300, 0, 1e-12}}, kHalfPi, 1e-12, 773.926,
     1e-3, {}},
    {"type 13, corner cut towards the corner point", [] { return withCorner(100, 300, 0, 56000, 150, -60); },
     &XsecGroup::Bottom13TooBig, 4, {{2, 290.476, -89.841, 1e-3}}, 1.465184, 1e-6, 761.997, 1e-3, {}},
};

}  // namespace

class BottomBuilders : public BuilderFixture {};

TEST_F(BottomBuilders, ReproduceTheWorkedFiguresAndLeaveTheSectionAsSolved)
{
    // All cases share one group, buffer and message list, so a message left by one case would also
    // fail those after it.
    for (const BottomCase& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.make());
        // Forty rows are more than the 33 of the longest case, so a builder that failed to cut the
        // buffer to its own size would be caught by the row count.
        fillBufferWithMarkers(40);
        const auto figures = (group().*c.builder)(1, canvas);
        ASSERT_TRUE(figures.has_value());
        const std::vector<QPointF> points = buffer();
        // Has to stop the case rather than just note the failure, because the loops below index
        // the points without a bounds check.
        ASSERT_EQ(static_cast<int>(points.size()), c.rows);
        for (const Row& row : c.points) {
            EXPECT_NEAR(points[row.k].x(), row.x, row.tol) << "row " << row.k;
            EXPECT_NEAR(points[row.k].y(), row.y, row.tol) << "row " << row.k;
        }
        if (c.circle) {
            // Tests the distance from the centre instead of each coordinate. That proves the
            // points lie on the arc but not how they are spaced along it; the listed rows pin down
            // its ends.
            for (int k = c.circle->first; k <= c.circle->last; ++k) {
                const double r = std::hypot(points[k].x() - c.circle->cx, points[k].y() - c.circle->cy);
                EXPECT_NEAR(r, c.circle->r, c.circle->tol) << "row " << k;
            }
        }
        EXPECT_NEAR(figures->rActualWatAng, c.angle, c.angleTol);
        EXPECT_NEAR(figures->rWetSurOneSec, c.girth, c.girthTol);
        // Compared exactly with the values that base() put in. The new figures come back only in
        // the returned record, and the station must not have been written to at all, not even with
        // a nearly equal number.
        EXPECT_EQ(group().axXS[1].rActualWatAng, 0.123);
        EXPECT_EQ(group().axXS[1].rWetSurOneSec, 456.7);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    }
}
