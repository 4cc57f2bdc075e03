/*
 * Runs the section solvers on hand-made sections and compares the records they leave with worked
 * geometry. Most tests call a solver directly, so they first set the area, limits or intersection
 * kind it reads; two go through the full solve, which also picks the bottom type. A solver writes
 * its answer into the section: an arc as radius, centre and angles, or a radius of -1 with a first
 * corner, together with the water angle and the girth. Outlines rebuilt from that record then give
 * a second check on area and length. A search that fails marks the section and leaves a note
 * instead of opening a dialog.
 */
#include "geometry/CrossSection.h"
#include "geometry/bottom/TooBigBottom.h"

#include "SectionTestSupport.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using SectionTest::enclosedArea;
using SectionTest::halfOutline;
using SectionTest::pathLength;

namespace {

const double kHalfPi = 1.570796326794897;
const double kPi = 3.141592653589793;
// Chosen because no worked result can be NaN, whereas 0 and -1 are real values in these records.
// It must be tested with isnan, since NaN does not compare equal to itself.
const double unchecked = std::numeric_limits<double>::quiet_NaN();

// One worked arc section: the dimensions, the solver to run and the record
// it must write (NaN where the worked figures give no value).
struct ArcCase {
    // Dimensions run from the centreline, so W and k are half-widths, but the area and the girth
    // are for both sides. Angles turn anticlockwise from the positive x axis with y upwards.
    const char* name;
    double d, W, k, area;
    void (CrossSection::*solver)();
    // For the limit-angle solver: intersection kind and limits (radians).
    int intersection;
    double keelAngle, waterAngle;
    double radius, xCenter, yCenter, angStart, angEnd, waterAngleOut, girth;
};

// Type 1 traced: 80000 / 2 = 40000 less the keel part 100 * 300 leaves 10000, which is (1 - pi /
// 4) times the radius squared, so the radius is 215.866 and the centre is at x = 100 + 215.866.
// Types 1 to 5 have their centre below the waterline and use angles from pi / 2 to pi. Types 7 and
// 8 have it above and use the last quarter turn, where the end angle is 3 pi / 2 plus the water
// angle: 4.7124 + 1.2 = 5.9124.
const ArcCase arcCases[] = {
    {"type 1, w = 10000", 300, 500, 100, 80000, &CrossSection::Bot01LessSquare, 0, 0, 0,
     215.8655221735395, 315.8655221735395, -215.8655221735395, kHalfPi, kPi, 0, 1414.6994499295583},
    {"type 2", 300, 500, 100, 0, &CrossSection::Bot02SquareDiagonal, 0, 0, 0,
     300, 400, -300, kHalfPi, kPi, 0, 1342.4777960769381},
    {"type 2, square quadrant", 300, 400, 100, 0, &CrossSection::Bot02SquareDiagonal, 0, 0, 0,
     300, 400, -300, kHalfPi, kPi, 0, 2 * (100 + kHalfPi * 300)},
    {"type 3, wider than deep", 300, 500, 100, 110000, &CrossSection::Bot03SlideDiagonalLess, 0, 0, 0,
     348.5659639, 445.166015625, -348.5659639, kHalfPi, 3.0018070938, 0, 1307.2712635},
    {"type 3, deeper than wide", 400, 400, 100, 140000, &CrossSection::Bot03SlideDiagonalLess, 0, 0, 0,
     398.8748074, 498.8748074, -386.42578125, 1.8212921235, kPi, 0.2504957967, 1280.4176767},
    {"type 4, wider than deep", 300, 500, 100, 0, &CrossSection::Bot04DiagonalLeast, 0, 0, 0,
     416.6666666666667, 500, -416.6666666666667, kHalfPi, 2.857798544381466, 0, 1272.5018479888074},
    {"type 4, deeper than wide", 400, 400, 100, 0, &CrossSection::Bot04DiagonalLeast, 0, 0, 0,
     416.6666666666667, 516.6666666666667, -400, 1.8545904360032244, kPi, 0.28379410920832826, unchecked},
    {"type 4, square quadrant", 300, 400, 100, 0, &CrossSection::Bot04DiagonalLeast, 0, 0, 0,
     300, 400, -300, kHalfPi, kPi, 0, unchecked},
    {"type 5", 300, 500, 100, 150000, &CrossSection::Bot05DiagonalLess, 0, 0, 0,
     721.2494482, 705.9215145, -691.2286860, 1.8603313688, 2.5682635024, 0.2895350420, 1221.1913215},
    {"type 7", 300, 500, 100, 190000, &CrossSection::Bot07DiagonalMore, 0, 0, 0,
     2091.0774767, -945.6475444, 1510.8633926, 5.2360478401, 5.4757323382, 0.7633433578, 1202.3977110},
    {"type 8, water limit binds", 300, 500, 100, 0, &CrossSection::Bot08DiagonalMost, 4, kHalfPi, 1.2,
     473.2906773, 58.8745897, 171.5005470, 4.7993911980, 5.9123889804, 1.2, 1253.5429486},
    {"type 8, keel limit binds", 300, 500, 100, 0, &CrossSection::Bot08DiagonalMost, 3, 1.2, kHalfPi,
     928.2043307, -236.3420370, 565.1227159, 5.0831853072, 5.6285948712, 0.9162058908, 1212.5030386},
    {"type 8, square quadrant at 60 degrees", 300, 400, 100, 0, &CrossSection::Bot08DiagonalMost, 4, kHalfPi,
     1.0471975511965976, unchecked, unchecked, unchecked, 5.235987755982989, 5.759586531581288, 1.0471975511965976,
     unchecked},
};

void expectNear(double actual, double expected, double tolerance, const char* what, const char* name)
{
    // A NaN expectation must be skipped here, because EXPECT_NEAR against NaN fails whatever the
    // actual value is.
    if (!std::isnan(expected)) {
        EXPECT_NEAR(actual, expected, tolerance) << what << " of " << name;
    }
}

}  // namespace

TEST(BottomSolvers, ArcSolversReproduceTheWorkedSections)
{
    ScriptedDialogService dialogs;
    for (const ArcCase& c : arcCases) {
        CrossSection xs = SectionTest::section(c.d, c.W, c.k, c.area);
        // These three count only for the type 8 rows. There kind 4 makes the water limit decide
        // and kind 3 the keel limit; the other rows pass zeros.
        xs.iTypeIntersection = c.intersection;
        xs.rMaxKeelAng = c.keelAngle;
        xs.rMaxWatAng = c.waterAngle;
        (xs.*c.solver)();
        expectNear(xs.rRadius, c.radius, 1e-6, "radius", c.name);
        expectNear(xs.xCenter, c.xCenter, 1e-6, "centre x", c.name);
        expectNear(xs.yCenter, c.yCenter, 1e-6, "centre y", c.name);
        expectNear(xs.angStart, c.angStart, 1e-9, "start angle", c.name);
        expectNear(xs.angEnd, c.angEnd, 1e-9, "end angle", c.name);
        expectNear(xs.rActualWatAng, c.waterAngleOut, 1e-9, "water angle", c.name);
        expectNear(xs.rWetSurOneSec, c.girth, 1e-6, "girth", c.name);
        // A search may come within tolerance and still have given up, so the flag is checked apart
        // from the numbers.
        EXPECT_FALSE(xs.fUnsettled) << c.name;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(BottomSolvers, TheDiagonalAndTheLimitLegsAreCornerOutlines)
{
    CrossSection diagonal = SectionTest::section(300, 500, 100, 0);
    diagonal.Bot06ExactDiagonal();
    // A radius of -1 says that the outline is made of straight lines through (xFirst, yFirst), so
    // the arc fields are not to be read. For the diagonal that point is the waterline point
    // itself. The quadrant is 400 by 300, so the slope is 0.75 and the girth is 2 * (100 + 500) =
    // 1200.
    EXPECT_EQ(diagonal.rRadius, -1);
    EXPECT_EQ(diagonal.xFirst, 500);
    EXPECT_EQ(diagonal.yFirst, 0);
    EXPECT_NEAR(diagonal.rActualWatAng, std::atan(0.75), 1e-15);
    EXPECT_NEAR(diagonal.rWetSurOneSec, 1200, 1e-9);

    // Limits of 80 and 75 degrees: the corner is the intersection point, in
    // half-breadths from the centreline.
    CrossSection legs = SectionTest::section(300, 500, 100, 0, 80, 75);
    // The intersection point comes first and the quadrant's properties after it, in the order the
    // other tests also keep. Bot12Maximum then takes its corner from X_ip and Y_ip.
    legs.GetIntersectionPoint();
    legs.UnderwaterQuadAssignBasicProperties();
    // A value no solve would give, so the last check can tell an untouched centre from one that
    // was worked out again.
    legs.xCenter = 12345;
    legs.Bot12Maximum();
    EXPECT_EQ(legs.rRadius, -1);
    EXPECT_DOUBLE_EQ(legs.xFirst, 100 + legs.X_ip);
    EXPECT_DOUBLE_EQ(legs.yFirst, legs.Y_ip);
    EXPECT_DOUBLE_EQ(legs.rActualWatAng, legs.rMaxWatAng);
    // Calling the solver directly skips the classification, so the test names the type itself
    // before the outline is rebuilt.
    legs.iTypeBottom = 12;
    EXPECT_NEAR(legs.rWetSurOneSec, 2 * pathLength(halfOutline(legs)), 1e-9);
    EXPECT_EQ(legs.xCenter, 12345) << "the arc of an earlier solve stays";
}

// The last four fields are expected values and may be left unchecked; the area and girth
// identities in the test still cover those rows.
struct TooBigCase {
    const char* name;
    double d, W, k, area, xIp, yIp;
    double xFirst, yFirst, girth, waterAngle;
};

TEST(BottomSolvers, TooMuchAreaPushesTheCornerOutAndHoldsTheArea)
{
    // With a corner at (x, y) a side holds (depth * x + W * |y|) / 2, whatever the keel flat. The
    // sloping row gives (100 * 281.818 + 300 * 72.727) / 2 = 25000, half of its 50000. With 70000
    // the corner stays at full depth, so 35000 = (100 * x + 30000) / 2 puts it at x = 400, beyond
    // the waterline point at 300.
    const TooBigCase cases[] = {
        {"sloping", 100, 300, 0, 50000, 200, -50, 281.8181818181818, -72.72727272727272, 716.2006228369125,
         1.3258176636680323},
        // The flat bottom carried beyond the waterline point holds the area.
        {"flat beyond W", 100, 300, 0, 70000, 200, -50, 400, -100, 2 * (400 + std::hypot(100, 100)), kHalfPi},
        {"exactly the rectangle", 100, 300, 0, 60000, 200, -50, 300, -100, 800, kHalfPi},
        // The water-angle line vertical: the corner on x = W at -d + 2e/W.
        {"vertical water line", 100, 300, 0, 50000, 300, -100, 300, -100 + 10000.0 / 300, unchecked, kHalfPi},
        // With a keel flat the two triangles beside it take the shortfall.
        {"with keel flat", 100, 300, 50, 50000, 150, -50, unchecked, unchecked, unchecked, unchecked},
        {"with keel flat, beyond W", 100, 300, 50, 64000, 150, -50, 340, -100, unchecked, kHalfPi},
    };
    for (const TooBigCase& c : cases) {
        CrossSection xs = SectionTest::section(c.d, c.W, c.k, c.area);
        xs.X_ip = c.xIp;
        xs.Y_ip = c.yIp;
        xs.iTypeBottom = 13;
        xs.Bot13TooBig();
        EXPECT_EQ(xs.rRadius, -1) << c.name;
        expectNear(xs.xFirst, c.xFirst, 1e-9, "corner x", c.name);
        expectNear(xs.yFirst, c.yFirst, 1e-9, "corner y", c.name);
        expectNear(xs.rWetSurOneSec, c.girth, 1e-9, "girth", c.name);
        expectNear(xs.rActualWatAng, c.waterAngle, 1e-12, "water angle", c.name);
        const auto outline = halfOutline(xs);
        // The outline is one half of the section, hence half the area here and twice the length on
        // the next line. These two hold for every row, even where the corner is not listed.
        EXPECT_NEAR(enclosedArea(outline), c.area / 2, 1e-6) << c.name;
        EXPECT_NEAR(xs.rWetSurOneSec, 2 * pathLength(outline), 1e-9) << c.name;
        EXPECT_FALSE(xs.fUnsettled) << c.name;
    }
}

// A station near the bow whose curve of areas asks far more than its
// waterline and draft hold: the flat bottom runs 11 m out, far beyond the
// seam. The section is noted for the pass's report and keeps its solve.
TEST(BottomSolvers, AFlatBottomBeyondTheSeamIsNotedAndKeptAsSolved)
{
    // The same section is solved with a seam inside the corner at 11126 and with one outside it.
    // Only the note may differ: the corner, girth and angle must not depend on the seam.
    for (const double seamHalf : {14.0, 12000.0}) {
        // The rectangle out to W and the triangle from the corner up to the
        // waterline point: 173.7 cm².
        CrossSection xs = SectionTest::section(1.56, 10.4, 0, 2 * 1.56 * 10.4 + 1.56 * (11126 - 10.4));
        xs.rSeamHalfWth = seamHalf;
        // Goes through the full solve, so it also shows that so much area is classed as type 13.
        xs.SolveFromHexPoints();
        ASSERT_EQ(xs.iTypeBottom, 13);
        EXPECT_NEAR(xs.xFirst, 11126, 1e-6);
        EXPECT_NEAR(xs.yFirst, -1.56, 1e-12);
        // The flat bottom of 11126 and the almost level return of 11115.6 to the waterline point
        // make 22241.6 a side, 44.48 m for both.
        EXPECT_NEAR(xs.rWetSurOneSec / 1000, 44.5, 0.05);
        EXPECT_EQ(xs.rActualWatAng, kHalfPi);
        EXPECT_FALSE(xs.fUnsettled);
        // Beyond the seam is a remark and not a failure, so the note appears while fUnsettled
        // stays false.
        EXPECT_EQ(xs.sSolveNote, seamHalf < 11126 ? BottomSolvers::beyondSeamNote : QString()) << seamHalf;
    }
}

TEST(BottomSolvers, TooMuchAreaWithoutDepthStaysFinite)
{
    // No depth: the classification finds nothing below type 13.
    const CrossSection flat = SectionTest::solved(0, 300, 0, 50000);
    ASSERT_EQ(flat.iTypeBottom, 13);
    // A keel above the waterline handed to the solver directly.
    CrossSection raised = SectionTest::section(-20, 300, 0, 50000);
    raised.Bot13TooBig();
    // The cast gives both pointers one type. One section is const and the other is not, and the
    // list in a range-for cannot be deduced from mixed types.
    for (const CrossSection* xs : {&flat, static_cast<const CrossSection*>(&raised)}) {
        EXPECT_TRUE(std::isfinite(xs->xFirst) && std::isfinite(xs->yFirst)) << xs->rDraft;
        // With no depth to divide by, the girth falls back on the half-breadth plus the draft
        // taken as positive: 2 * 300 = 600 for the flat section and 2 * (300 + 20) = 640 for the
        // raised one.
        EXPECT_NEAR(xs->rWetSurOneSec, 2 * (300 + std::fabs(xs->rDraft)), 1e-9);
        EXPECT_EQ(xs->rActualWatAng, kHalfPi);
        EXPECT_TRUE(xs->fUnsettled) << "a section that cannot hold its area is marked";
    }
}

TEST(BottomSolvers, ASearchThatDoesNotSettleWritesItsEstimateAndMarksTheSection)
{
    ScriptedDialogService dialogs;
    // An area beyond the reach of the slide (above the type-5 boundary): the
    // bisection runs its 20 steps out against the upper end.
    CrossSection slide = SectionTest::section(300, 500, 100, 2 * (50000 + 30000));
    slide.Bot03SlideDiagonalLess();
    EXPECT_TRUE(slide.fUnsettled);
    // The note is left in the section, so it must be read before that section is solved again.
    EXPECT_EQ(slide.sSolveNote, "Problem Bot 3: type 3");
    EXPECT_NEAR(slide.xCenter, 100 + 400, 1e-3) << "the slide ends at the waterline point";
    EXPECT_GT(slide.rWetSurOneSec, 0);
    EXPECT_EQ(slide.rActualWatAng, 0);

    // The water-leg slide of type 9 asked for more than the iso arc holds.
    CrossSection water = SectionTest::section(400, 400, 100, 0, 90, 90);
    water.GetIntersectionPoint();
    water.UnderwaterQuadAssignBasicProperties();
    // A quadrant 300 wide and 400 deep has its longer leg on the water side, which is kind 4. The
    // test stops if that is not so, because the area and the note below belong to the water-side
    // branch alone.
    ASSERT_EQ(water.iTypeIntersection, 4);
    water.rArea = SectionTest::areaForQuadrant(water.rQuadArea, 400, 100);
    water.Bot09SlideDiagonalMore();
    EXPECT_TRUE(water.fUnsettled);
    EXPECT_EQ(water.sSolveNote, "Not converging properly Bot9 Type 4  ");
    EXPECT_GE(water.rWetSurOneSec, 0) << "never the unsolved marker";
    // Even an unsettled section must carry usable figures. On this side the angle is the water
    // limit itself and so does not depend on how far the search got.
    EXPECT_EQ(water.rActualWatAng, water.rMaxWatAng);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the pass over the sections reports, not the solver";
}

TEST(BottomSolvers, AnArcThatCannotBeFittedStillGetsAnAngleAndAGirth)
{
    // A diagonal shorter than the circle test's tolerance.
    CrossSection xs = SectionTest::section(1e-12, 1e-12, 0, 1.2e-24);
    xs.Bot07DiagonalMore();
    EXPECT_TRUE(xs.fUnsettled);
    EXPECT_EQ(xs.sSolveNote, "bug in Bot07DiagonalMore");
    // The fit has failed, so no exact values are expected. The record must only hold numbers that
    // later steps can use: a finite centre and an angle and girth that are not negative.
    EXPECT_TRUE(std::isfinite(xs.xCenter) && std::isfinite(xs.yCenter));
    EXPECT_GE(xs.rWetSurOneSec, 0);
    EXPECT_GE(xs.rActualWatAng, 0);
}

TEST(BottomSolvers, TheSmallerArcMeetsTheIsoArcAtTheBandEdge)
{
    // With a keel of 100 and a depth of 300, a half-breadth of 500 gives a quadrant 400 wide and
    // 350 gives one 250 wide. The longer leg is thus on the bottom in one pass and on the water
    // side in the other.
    for (const double W : {500.0, 350.0}) {
        CrossSection iso = SectionTest::section(300, W, 100, 0, 70, 75);
        iso.GetIntersectionPoint();
        iso.UnderwaterQuadAssignBasicProperties();
        // Sets the area to exactly what the iso arc encloses, the value where type 10 hands over
        // to type 11. If the two solvers disagreed there, a small change of area would make the
        // section jump.
        iso.rArea = SectionTest::areaForQuadrant(iso.rQuadIsoArcArea, 300, 100);
        // Copied after the area is set and before either solver runs, so that both start from the
        // same record and neither sees what the other wrote.
        CrossSection rounded = iso;
        iso.Bot10SquareDiagonal();
        rounded.Bot11LessSquare();
        EXPECT_NEAR(rounded.rRadius, iso.rRadius, 1e-6) << W;
        EXPECT_NEAR(rounded.xCenter, iso.xCenter, 1e-6) << W;
        EXPECT_NEAR(rounded.yCenter, iso.yCenter, 1e-6) << W;
        EXPECT_NEAR(rounded.angStart, iso.angStart, 1e-12) << W;
        EXPECT_NEAR(rounded.angEnd, iso.angEnd, 1e-12) << W;
        EXPECT_NEAR(rounded.rWetSurOneSec, iso.rWetSurOneSec, 1e-6) << W;
        EXPECT_EQ(rounded.rActualWatAng, iso.rMaxWatAng);
    }
}
