#include "analysis/WettedSurfaceCurves.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/TutorDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

TEST(WettedSurfaceCurves, TheHalfCircleOfAnAreaHasTheLeastGirth)
{
    // A half circle of radius 100 mm: area 5000 pi, girth 100 pi.
    EXPECT_NEAR(WettedSurfaceCurves::rHemisphereCircumference(5000.0 * M_PI), 100.0 * M_PI, 1e-9);
    EXPECT_EQ(WettedSurfaceCurves::rHemisphereCircumference(0.0), 0.0);
    // 51000 mm^2 gives a radius of 180.2 mm.
    EXPECT_NEAR(WettedSurfaceCurves::rHemisphereCircumference(51000.0) / M_PI, 180.18, 0.01);
}

TEST(WettedSurfaceCurves, ThePercentageKeepsThreeIntegerDigitsAndNeedsAHalfCircleTotal)
{
    EXPECT_EQ(WettedSurfaceCurves::percentOfMinimum(32000.0, 29000.0), "110.3%");
    EXPECT_EQ(WettedSurfaceCurves::percentOfMinimum(0.987, 1.0), "098.7%");
    EXPECT_EQ(WettedSurfaceCurves::percentOfMinimum(10.5, 1.0), "1,050.0%");
    EXPECT_EQ(WettedSurfaceCurves::percentOfMinimum(0.0, 0.0), "");
}

class WettedTutor : public TutorDesign {};

TEST_F(WettedTutor, TheWettedStationsRunFromTheEntryToTheExit)
{
    store(WriteReadCore::iEnter, 205);
    store(WriteReadCore::iLeave, 4955);
    solveTutor();
    const WettedSurfaceCurves c = WettedSurfaceCurves::compute(kayak);
    EXPECT_EQ(c.lastStation, 500);
    EXPECT_EQ(c.firstWetted, 20);
    EXPECT_EQ(c.lastWetted, 496);
    EXPECT_EQ(c.halfCircle[19], 0.0);
    EXPECT_EQ(c.difference[497], 0.0);
    const int mid = 320;
    EXPECT_NEAR(c.halfCircle[mid], WettedSurfaceCurves::rHemisphereCircumference(kayak.CA->rAreaAtPoint(3200)),
                1e-9);
    EXPECT_NEAR(c.difference[mid], c.girth[mid] - c.halfCircle[mid], 1e-9);
    // No section of an area has less girth than its half circle.
    EXPECT_GE(c.difference[mid], 0.0);
    EXPECT_GT(c.maxDifference, 0.0);
    EXPECT_GT(c.girthGraphTop(), c.girth[mid]);
}

TEST_F(WettedTutor, AHullWithoutUnderwaterAreaStillGetsGraphsOfHeight)
{
    WettedSurfaceCurves c;
    c.girth.assign(11, 0.0);
    EXPECT_EQ(c.girthGraphTop(), 1.0);
    EXPECT_EQ(c.differenceGraphTop(), 1.0);
    EXPECT_EQ(c.maxDifferenceText(), "0.0");
}

}  // namespace
