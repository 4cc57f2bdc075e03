#include "geometry/CrossSection.h"

#include "SectionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kHalfPi = 1.570796326794897;
const double kPi = 3.141592653589793;

CrossSection quadrant(double d, double W, double k, double keelDeg, double waterDeg)
{
    CrossSection xs = SectionTest::section(d, W, k, 0, keelDeg, waterDeg);
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    return xs;
}

}  // namespace

TEST(SectionQuadrant, FreeLimitsMakeTheWholeQuadrantTheLimit)
{
    // Quadrant 400 wide (beside a 100 mm keel half-width) and 300 deep.
    const CrossSection xs = quadrant(300, 500, 100, 90, 90);
    EXPECT_EQ(xs.rMaxKeelAng, kHalfPi) << "90 degrees from the store snaps to the right angle";
    EXPECT_EQ(xs.rMaxWatAng, kHalfPi);
    EXPECT_EQ(xs.X_ip, 400);
    EXPECT_EQ(xs.Y_ip, -300);
    EXPECT_EQ(xs.iTypeIntersection, 3);
    EXPECT_NEAR(xs.rQuadArea, 400 * 300, 1e-9);
    EXPECT_NEAR(xs.rQuadIsoArcArea, 400 * 300 - 300 * 300 * (1 - kPi / 4), 1e-6);
    EXPECT_NEAR(xs.rIsoAngle, kPi / 4, 1e-12);
    EXPECT_NEAR(xs.rQuadAngle, kHalfPi, 1e-12);
    EXPECT_NEAR(xs.rQuadNearCorner, 300, 1e-9);
    EXPECT_NEAR(xs.rQuadFarCorner, 400, 1e-9);
    // The diagonal arc touches the keel leg (the bottom) at the keel corner.
    const double a = std::atan(0.75);
    const double r = 500 / (2 * std::sin(a));
    EXPECT_NEAR(xs.rQuadDiaArcArea, 60000 + r * r / 2 * (2 * a - std::sin(2 * a)), 1e-6);
    EXPECT_LT(xs.rQuadDiaArcArea, xs.rQuadIsoArcArea);

    EXPECT_EQ(quadrant(300, 400, 100, 90, 90).iTypeIntersection, 4) << "a square quadrant";
}

TEST(SectionQuadrant, LimitsMeetTheQuadrant)
{
    // Water angle free, keel line at 45 degrees, quadrant narrower than deep:
    // the keel line rises one unit per unit outward.
    const CrossSection keel45 = quadrant(500, 300, 0, 45, 90);
    EXPECT_NEAR(keel45.X_ip, 300, 1e-9);
    EXPECT_NEAR(keel45.Y_ip, 300 - 500, 1e-3);

    // Limits below the diagonal's own angles are raised just outside it.
    const CrossSection flat = quadrant(300, 400, 0, 0, 0);
    EXPECT_NEAR(flat.rMaxKeelAng, std::atan(400.0 / 300) + 0.00001, 1e-15);
    EXPECT_NEAR(flat.rMaxWatAng, kHalfPi - std::atan(400.0 / 300) + 0.00001, 1e-15);
    EXPECT_GT(flat.rQuadArea, 400 * 300 / 2.0);
    EXPECT_LT(flat.rQuadArea, 400 * 300 / 2.0 + 5);

    // 89 degrees is a limit; 90 is none.
    const CrossSection limited = quadrant(300, 400, 0, 89, 90);
    EXPECT_NEAR(limited.rMaxKeelAng, 89 * SectionTest::kDegToRad, 1e-15);
    EXPECT_NEAR(limited.X_ip, 400, 1e-9);
    EXPECT_NEAR(limited.Y_ip, -300 + 400 * std::tan(kHalfPi - limited.rMaxKeelAng), 1e-9);

    // Both limits set: the intersection point lies on both lines.
    const CrossSection both = quadrant(300, 500, 100, 70, 60);
    EXPECT_NEAR(both.Y_ip, -300 + both.X_ip * std::tan(kHalfPi - both.rMaxKeelAng), 1e-9);
    EXPECT_NEAR(both.Y_ip, (both.X_ip - 400) * std::tan(both.rMaxWatAng), 1e-9);
    EXPECT_NEAR(both.rQuadArea, (both.X_ip * 300 - 400 * both.Y_ip) / 2, 1e-6);
    EXPECT_NEAR(both.rQuadNearCorner + both.rQuadFarCorner,
                std::hypot(both.X_ip, 300 + both.Y_ip) + std::hypot(400 - both.X_ip, both.Y_ip), 1e-9);
    // The iso point lies on the longer leg, as far from the intersection
    // point as the shorter leg is long.
    EXPECT_NEAR(std::hypot(both.X_sp - both.X_ip, both.Y_sp - both.Y_ip), both.rQuadNearCorner, 1e-9);
}

TEST(SectionQuadrant, NoWidthOrNoDepthLeavesTheFiguresUncomputed)
{
    for (const auto& dims : {std::pair<double, double>{300, 100}, std::pair<double, double>{0, 400}}) {
        CrossSection xs = SectionTest::section(dims.first, dims.second, 100, 0);
        xs.X_sp = 7;
        xs.rQuadFarCorner = 8;
        xs.GetIntersectionPoint();
        xs.UnderwaterQuadAssignBasicProperties();
        EXPECT_EQ(xs.rQuadArea, -1);
        EXPECT_EQ(xs.rQuadDiaArcArea, -1);
        EXPECT_EQ(xs.rQuadIsoArcArea, -1);
        EXPECT_EQ(xs.rQuadChord, -1);
        EXPECT_EQ(xs.rQuadAngle, -1);
        EXPECT_EQ(xs.rQuadNearCorner, -1);
        EXPECT_EQ(xs.rIsoAngle, 0);
        EXPECT_EQ(xs.X_sp, 7);
        EXPECT_EQ(xs.rQuadFarCorner, 8);
    }
}

struct BandCase {
    const char* name;
    double d, W, k, area;
    int type;
};

TEST(BottomType, TheRequiredAreaFindsItsBand)
{
    const BandCase cases[] = {
        {"no area", 300, 500, 0, 0.0001, 0},
        {"a hair of area", 300, 500, 0, 0.00011, 1},
        {"keel flat holds it all", 300, 500, 100, 2 * 300 * 100 - 3, -1},
        {"keel flat holds far more", 300, 500, 100, 30000, -2},
        {"no keel flat, small area", 300, 500, 0, 10000, 1},
        {"worked type 3", 300, 500, 100, 110000, 3},
        {"worked type 5", 300, 500, 100, 150000, 5},
        {"exact diagonal", 300, 500, 100, SectionTest::areaForQuadrant(60000, 300, 100), 6},
        {"worked type 7", 300, 500, 100, 190000, 7},
        {"whole quadrant", 300, 500, 100, SectionTest::areaForQuadrant(120000, 300, 100), 12},
        {"beyond the quadrant", 300, 500, 100, SectionTest::areaForQuadrant(121000, 300, 100), 13},
        // A square quadrant: the hollow diagonal equals the corner fillet, so
        // the fillet's band reaches straight to type 5.
        {"square, fillet", 300, 400, 100, SectionTest::areaForQuadrant(300 * 300 * 0.21460183660255172, 300, 100), 2},
        {"square, above fillet", 300, 400, 100, SectionTest::areaForQuadrant(25000, 300, 100), 5},
    };
    for (const BandCase& c : cases) {
        const CrossSection xs = SectionTest::solved(c.d, c.W, c.k, c.area);
        EXPECT_EQ(xs.iTypeBottom, c.type) << c.name;
    }
}

TEST(BottomType, SectionsWithoutASolverGetTheirAngleAndGirthHere)
{
    const CrossSection none = SectionTest::solved(300, 500, 0, 0);
    EXPECT_EQ(none.rActualWatAng, 1.48352986419518);
    EXPECT_EQ(none.rWetSurOneSec, 0);

    const CrossSection keel = SectionTest::solved(300, 500, 100, 30000);
    EXPECT_EQ(keel.rActualWatAng, 0);
    EXPECT_EQ(keel.rWetSurOneSec, 2 * (300 + 500));
}

TEST(BottomType, TheSecondClassifierAgreesAndKnowsTheCuttingLimits)
{
    CrossSection xs = SectionTest::solved(300, 500, 100, 150000);
    EXPECT_EQ(xs.iWhichBottom(xs.rMinHalfKeel, 0, 0), xs.iTypeBottom);
    EXPECT_EQ(xs.iWhichBottom(0, 0, 0), xs.iTypeBottom);

    CrossSection keelOnly = SectionTest::solved(300, 500, 100, 30000);
    EXPECT_EQ(keelOnly.iWhichBottom(1, 0, 0), -2);
    EXPECT_EQ(keelOnly.iWhichBottom(0, 0, 0), 1) << "without the keel test the ladder decides";

    // A keel line at 30 degrees from the vertical reaches the waterline 173 mm
    // out, inside the 400 mm quadrant.
    EXPECT_EQ(xs.iWhichBottom(0, 30 * SectionTest::kDegToRad, 0), -4);
    // A water line at 30 degrees meets the keel side above the keel corner.
    EXPECT_EQ(xs.iWhichBottom(0, 0, 30 * SectionTest::kDegToRad), -5);
}
