/*
 * Runs one set of hull figures through compute() and checks the result both as doubles and as
 * whole thousandths. Each test starts from tutorFigures() and changes only the fields whose effect
 * it examines.
 */
#include "analysis/KaperDesignValues.h"

#include <gtest/gtest.h>

namespace {

HullFigures tutorFigures()
{
    HullFigures f;
    f.length = 5000;
    f.enter = 200;
    f.leave = 4950;
    f.maxArea = 51000;
    f.seamMaxWidth = 580;
    f.waterlineMaxWidth = 530;
    f.maxDraft = 140;
    f.wettedSurface = 30000.0;
    f.prismatic = 0.55;
    f.displacement = 100000.0;
    f.centerBuoy = 200 + 2375;
    f.halfAngleEntry = "12.3";
    f.halfAngleExit = "9.8";
    return f;
}

TEST(KaperDesignValues, TheTutorsCellsInThousandths)
{
    using V = KaperDesignValues;
    // LWL comes from leave minus enter, 4950 - 200 = 4750, times 0.00328084, which is 15.584 or
    // 15584 thousandths. The second argument feeds EWL: 4698 becomes 15413.
    const V::Values values = V::compute(tutorFigures(), 4698);
    const auto cells = V::thousandths(values);
    EXPECT_EQ(cells[V::LWL], 15584);
    EXPECT_EQ(cells[V::EWL], 15413);
    EXPECT_EQ(cells[V::BWL], 1739);
    EXPECT_EQ(cells[V::LOA], 16404);
    EXPECT_EQ(cells[V::Draft], 459);
    EXPECT_EQ(cells[V::BOA], 1903);
    EXPECT_EQ(cells[V::Cx], 687);
    EXPECT_EQ(cells[V::Disp], 225753);
    EXPECT_NEAR(values[V::Disp], 225.7533952, 1e-9);
    EXPECT_EQ(cells[V::LCB], 500);
    EXPECT_EQ(cells[V::AngB], 12300);
    EXPECT_EQ(cells[V::Cb], std::lround(0.55 * 51000.0 / 74200.0 * 1000.0));
    EXPECT_NEAR(values[V::LWL], 4750 * 0.00328084, 1e-12);
}

TEST(KaperDesignValues, AZeroSectionLeavesTheCoefficientsAtZero)
{
    using V = KaperDesignValues;
    for (auto zeroOut : {&HullFigures::waterlineMaxWidth, &HullFigures::maxDraft}) {
        HullFigures f = tutorFigures();
        // Cx divides the area by width times draft, 530 * 140 = 74200, and Cb builds on the same
        // quotient, so a zero in either factor must not reach the division.
        f.*zeroOut = 0;
        const V::Values values = V::compute(f, 4698);
        EXPECT_EQ(values[V::Cx], 0.0);
        EXPECT_EQ(values[V::Cb], 0.0);
    }
    HullFigures noWaterline = tutorFigures();
    noWaterline.leave = noWaterline.enter;
    EXPECT_EQ(V::thousandths(V::compute(noWaterline, 0))[V::LCB], 0);
}

}  // namespace
