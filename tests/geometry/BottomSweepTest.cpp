// Sweeps the required area of one quadrant across every band of the bottom
// types: each band must give its type, every solved half outline must hold
// half the required area and be as long as half the girth, with its arc's
// ends on the lines it joins, and girth and
// water angle must not jump where one band gives way to the next.

#include "geometry/CrossSection.h"

#include "SectionTestSupport.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Quadrant {
    const char* name;
    double d, W, k;
    double keelDeg, waterDeg;
};

const Quadrant quadrants[] = {
    {"wider than deep", 300, 400, 0, 90, 90},
    {"deeper than wide", 400, 300, 0, 90, 90},
    {"wider than deep, keel flat", 300, 500, 100, 90, 90},
    {"deeper than wide, keel flat", 400, 400, 100, 90, 90},
    {"keel flat, both limits set", 300, 500, 100, 80, 75},
    {"deeper, both limits set", 400, 400, 60, 75, 80},
};

// The rising ladder of quadrant reference areas that bounds the bands.
std::vector<double> ladder(const Quadrant& q)
{
    CrossSection xs = SectionTest::solved(q.d, q.W, q.k, 1, q.keelDeg, q.waterDeg);
    const double h = q.W - q.k;
    const double t = std::min(h, q.d);
    const double fillet = t * t * 0.21460183660255172;
    const double a = std::atan(std::min(h, q.d) / std::max(h, q.d));
    const double c = std::hypot(h, q.d);
    const double r = c / (2 * std::sin(a));
    const double hollow = h * q.d / 2 - r * r / 2 * (2 * a - std::sin(2 * a));
    return {fillet, hollow, h * q.d / 2, xs.rQuadDiaArcArea, xs.rQuadIsoArcArea, xs.rQuadArea};
}

CrossSection solveQuadrantArea(const Quadrant& q, double quadArea)
{
    return SectionTest::solved(q.d, q.W, q.k, SectionTest::areaForQuadrant(quadArea, q.d, q.k), q.keelDeg,
                               q.waterDeg);
}

// A step just outside the tolerance band of a reference area.
double step(const Quadrant& q, double reference)
{
    return 3e-4 * SectionTest::areaForQuadrant(reference, q.d, q.k);
}

}  // namespace

TEST(BottomSweep, EveryBandGivesItsTypeInOrderAndHoldsTheArea)
{
    ScriptedDialogService dialogs;
    for (const Quadrant& q : quadrants) {
        const std::vector<double> refs = ladder(q);
        ASSERT_TRUE(std::is_sorted(refs.begin(), refs.end())) << q.name;
        // One area inside each strict band and each reference itself.
        std::vector<double> areas{refs[0] / 2};
        for (size_t i = 0; i < refs.size(); ++i) {
            areas.push_back(refs[i]);
            areas.push_back(i + 1 < refs.size() ? (refs[i] + refs[i + 1]) / 2 : refs[i] * 1.05);
        }
        for (size_t i = 0; i < areas.size(); ++i) {
            const CrossSection xs = solveQuadrantArea(q, areas[i]);
            EXPECT_EQ(xs.iTypeBottom, static_cast<int>(i) + 1) << q.name << ", area " << areas[i];
            EXPECT_FALSE(xs.fUnsettled) << q.name << ", type " << xs.iTypeBottom;
            const auto outline = SectionTest::halfOutline(xs);
            const double required = xs.rArea / 2;
            EXPECT_NEAR(SectionTest::enclosedArea(outline), required, 1.5e-3 * required)
                << q.name << ", type " << xs.iTypeBottom;
            EXPECT_NEAR(xs.rWetSurOneSec, 2 * SectionTest::pathLength(outline), 1e-3)
                << q.name << ", type " << xs.iTypeBottom;
            EXPECT_GE(xs.rActualWatAng, 0) << q.name << ", type " << xs.iTypeBottom;
            EXPECT_LT(SectionTest::arcEndMisfit(xs), 1e-3) << q.name << ", type " << xs.iTypeBottom;
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(BottomSweep, GirthAndWaterAngleRunOnAcrossTheBandEdges)
{
    for (const Quadrant& q : quadrants) {
        const std::vector<double> refs = ladder(q);
        // The references bound the bands 1|2 and 2|3, 3|4 and 4|5, up to
        // 9|10 and 10|11.
        for (size_t i = 0; i < 5; ++i) {
            const double reference = refs[i];
            const int equalType = 2 * static_cast<int>(i) + 2;
            const CrossSection below = solveQuadrantArea(q, reference - step(q, reference));
            const CrossSection at = solveQuadrantArea(q, reference);
            const CrossSection above = solveQuadrantArea(q, reference + step(q, reference));
            ASSERT_EQ(below.iTypeBottom, equalType - 1) << q.name;
            ASSERT_EQ(at.iTypeBottom, equalType) << q.name;
            ASSERT_EQ(above.iTypeBottom, equalType + 1) << q.name;
            for (const CrossSection* side : {&below, &above}) {
                EXPECT_NEAR(side->rWetSurOneSec, at.rWetSurOneSec, 1.0)
                    << q.name << ": types " << side->iTypeBottom << " and " << equalType;
                EXPECT_NEAR(side->rActualWatAng, at.rActualWatAng, 0.02)
                    << q.name << ": types " << side->iTypeBottom << " and " << equalType;
            }
        }
    }
}
