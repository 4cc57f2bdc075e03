// The bottom builders' refusals: constructions that cannot be made are
// reported once through the dialog service and write nothing; degenerate
// inputs give a straight piece, a debug-log reason and only finite points.

#include "BuilderFixture.h"
#include "SectionTestSupport.h"

#include <limits>
#include <optional>

namespace {

const double kHalfPi = 1.570796326794897;
using Builder = std::optional<XsecGroup::BottomFigures> (XsecGroup::*)(int, cnIsotropic&);

// Fills in by hand what the type 9, 10 and 11 cases need, without running a solver. With both
// limits at right angles the two legs are the flat bottom and the upright side of the box. Xsp
// counts from the keel edge, not the centreline, and Ysp is negative below the waterline: Xsp 80
// with a keel half-width of 30 puts S 110 from the centreline.
CrossSection square(double D, double W, double k, double A, int kind, double Xsp, double Ysp)
{
    CrossSection xs = SectionTest::section(D, W, k, A);
    xs.rMaxKeelAng = kHalfPi;
    xs.rMaxWatAng = kHalfPi;
    xs.iTypeIntersection = kind;
    xs.X_sp = Xsp;
    xs.Y_sp = Ysp;
    return xs;
}

CrossSection rounded(double A)
{
    CrossSection xs = square(150, 260, 30, A, 3, 80, -150);
    // The box corner is at (260, -150). From there the waterline point is 150 up and the far end
    // of the bottom leg is 260 - 30 = 230 away. An arc tangent to both legs starts 150 back along
    // the bottom, at 30 + 80 = 110, so its chord is 150 times the root of 2, 212.132, and leans at
    // 45 degrees. These values depend on each other: change one and the rest must follow.
    xs.rQuadNearCorner = 150;
    xs.rQuadFarCorner = 230;
    xs.rQuadChord = 212.132034;
    xs.rIsoAngle = kHalfPi / 2;
    return xs;
}

// One refused construction. The builder is held as a member pointer so that one loop can run
// unlike builders, and the section is kept by value so that each row owns its input.
struct Refusal {
    const char* name;
    CrossSection section;
    Builder builder;
    QString message;  // empty: nothing may be shown
};

// Takes its section by value, as the two helpers below do, so a row can spoil a single field of a
// good section and leave the source as it was.
CrossSection withKind(CrossSection xs, int kind)
{
    xs.iTypeIntersection = kind;
    return xs;
}

CrossSection withChord(CrossSection xs, double chord)
{
    xs.rQuadChord = chord;
    return xs;
}

// The keel limit is measured from the vertical at the keel edge. For depth 10, half-breadth 30 and
// keel 10 the diagonal stands at atan(20 / 10) = 1.107 there, so a limit of 1.0 falls below it and
// no full arc fits between the two.
CrossSection withKeelLimit(CrossSection xs, double limit, int kind)
{
    xs.rMaxKeelAng = limit;
    xs.iTypeIntersection = kind;
    return xs;
}

}  // namespace

class BottomBuilderRefusals : public BuilderFixture {};

TEST_F(BottomBuilderRefusals, WriteNothingHandBackNothingAndSayItOnce)
{
    // Each row breaks one precondition. Type 0 needs a depth next to nothing and a breadth above
    // zero. In the type 5 row the keel 2.3 counts as 2, which puts the keel edge on the waterline
    // point at (2, 0). Kind 0 names neither leg as the longer, and a chord of 1 in place of 212.13
    // is too short for the arc to span the corner.
    const Refusal refusals[] = {
        {"type 0 below the waterline", SectionTest::section(5, 300, 0, 0), &XsecGroup::Bottom00ZeroAreaAtWaterline, {}},
        {"type 0 without a breadth", SectionTest::section(0.000009, 0, 0, 0),
         &XsecGroup::Bottom00ZeroAreaAtWaterline, {}},
        {"type 5 with keel edge and waterline point together", SectionTest::section(0, 2, 2.3, 0),
         &XsecGroup::Bottom05DiagonalLess, "bug in Bottom05DiagonalLess"},
        {"type 8 with its limit below the diagonal", withKeelLimit(SectionTest::section(10, 30, 10, 0), 1.0, 3),
         &XsecGroup::Bottom08DiagonalMost, "bug in Bottom08DiagonalMost"},
        {"type 9 without a longer edge", withKind(square(140, 265, 20, 59600, 3, 105, -140), 0),
         &XsecGroup::Bottom09SlideDiagonalMore, {}},
        {"type 9 on the water side, area out of reach", square(250, 200, 30, 400000, 4, 170, -80),
         &XsecGroup::Bottom09SlideDiagonalMore, "Not converging properly Bottom9 Type 4  1"},
        {"type 10 without a longer edge", withKind(rounded(0), 0), &XsecGroup::Bottom10SquareDiagonal, {}},
        {"type 10 whose arc cannot reach", withChord(rounded(0), 1), &XsecGroup::Bottom10SquareDiagonal,
         "bug in Bottom10: circle intersections not two: Type 3"},
        {"type 10 on the water side whose arc cannot reach", withKind(withChord(rounded(0), 1), 4),
         &XsecGroup::Bottom10SquareDiagonal, "bug in Bottom10: circle intersections not two: Type 3"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        dialogs.messages.clear();
        CrossSection xs = r.section;
        // Arbitrary values that no builder would work out, set before the section is placed, so
        // that a change to the station shows up in the last two checks.
        xs.rActualWatAng = 0.5;
        xs.rWetSurOneSec = 77;
        place(xs);
        // An empty buffer has the upper bound -1. Starting from there, even one row written before
        // the refusal would be seen.
        canvas.D2A.myRedim(-1);
        EXPECT_FALSE((group().*r.builder)(1, canvas).has_value());
        EXPECT_EQ(canvas.D2A.uBound(), -1);
        // Comparing the whole list, not just looking for the text, is what proves that the message
        // came once and alone.
        EXPECT_EQ(dialogs.messages, r.message.isEmpty() ? QStringList() : QStringList{r.message});
        EXPECT_EQ(group().axXS[1].rActualWatAng, 0.5);
        EXPECT_EQ(group().axXS[1].rWetSurOneSec, 77);
    }
}

// Unlike the refusals, these searches use up their steps or end on the last one, yet still hand
// back figures and a full set of rows. The shape decides: the area of 400000 that type 9 refuses
// on the water side is told and then drawn on the keel side.
TEST_F(BottomBuilderRefusals, SlowBisectionsSayItOnceAndCarryOnWhereTheirShapeAllows)
{
    struct Slow {
        const char* name;
        CrossSection section;
        Builder builder;
        QString message;
        int rows;
    };
    const Slow cases[] = {
        {"type 3, narrow box", SectionTest::section(20, 17, 2, 2000), &XsecGroup::Bottom03SlideDiagonalLess,
         "Problem Bottom 3: type 4", 33},
        {"type 3, wide box", SectionTest::section(10, 32, 2, 2000), &XsecGroup::Bottom03SlideDiagonalLess,
         "Problem Bottom 3: type 3", 33},
        // A wide, flat box whose bisection settles in its 20th step, the last
        // it has: that too is told; one more square millimetre settles it in
        // the 19th, untold.
        {"type 3, wide flat box settling in the last step", SectionTest::section(3, 443, 2, 19),
         &XsecGroup::Bottom03SlideDiagonalLess, "Problem Bottom 3: type 3", 33},
        {"type 3, wide flat box settling a step before", SectionTest::section(3, 443, 2, 20),
         &XsecGroup::Bottom03SlideDiagonalLess, {}, 33},
        {"type 9 on the keel side", square(140, 265, 20, 400000, 3, 105, -140), &XsecGroup::Bottom09SlideDiagonalMore,
         "Not converging properly Bottom9 TYPE 3  1", 22},
    };
    for (const Slow& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        place(c.section);
        EXPECT_TRUE((group().*c.builder)(1, canvas).has_value());
        // The upper bound is the last index of a buffer counted from 0, so the number of rows is
        // one more.
        EXPECT_EQ(canvas.D2A.uBound() + 1, c.rows);
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// The box of 260 by 150 holds 39000 a side, 78000 in all. Rounding the corner can only take area
// away, so no radius gives 100000.
TEST_F(BottomBuilderRefusals, TypeElevenPastItsLargestRoundingIsRefused)
{
    place(rounded(100000));
    EXPECT_FALSE(group().Bottom11LessSquare(1, canvas).has_value());
    EXPECT_EQ(canvas.D2A.uBound(), -1);
    // Stops the test here if nothing was said, because last() must not be called on an empty list.
    // Only the final message is compared, so others may come before it.
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), "bug in Bottom11: circle intersections not two");
}

TEST_F(BottomBuilderRefusals, DegenerateInputsGiveAStraightPieceAndALoggedReason)
{
    struct Degenerate {
        const char* name;
        CrossSection section;
        Builder builder;
        int rows;
        QPointF from, to;  // the straight piece, its ends among the rows
    };
    // With no keel flat and X_ip equal to the half-breadth, the corner point lies straight below
    // the waterline point. The box holds 30000 a side and 28000 is asked for. The 2000 to be lost
    // is a triangle on the base of 300, so the bottom rises by 2 * 2000 / 300 = 13.333 at the
    // side, which gives the row's starting point.
    CrossSection cornerAboveBottomCorner = SectionTest::section(100, 300, 0, 56000);
    cornerAboveBottomCorner.X_ip = 300;
    cornerAboveBottomCorner.Y_ip = -60;
    const Degenerate cases[] = {
        {"type 13 with the corner point above the bottom corner", cornerAboveBottomCorner, &XsecGroup::Bottom13TooBig,
         4, QPointF(300, -100 + 13.333333), QPointF(300, 0)},
        {"type 9 with S on the keel edge", square(140, 265, 20, 59600, 3, 0, -140),
         &XsecGroup::Bottom09SlideDiagonalMore, 22, QPointF(20, -140), QPointF(265, 0)},
        {"type 9 with S on the waterline", square(250, 200, 30, 87000, 4, 170, 0),
         &XsecGroup::Bottom09SlideDiagonalMore, 22, QPointF(30, -250), QPointF(200, 0)},
    };
    for (const Degenerate& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the messages are emptied for each case, otherwise the reason logged by an
        // earlier one would satisfy the check below.
        logLines().clear();
        dialogs.messages.clear();
        place(c.section);
        const auto figures = (group().*c.builder)(1, canvas);
        ASSERT_TRUE(figures.has_value());
        EXPECT_TRUE(std::isfinite(figures->rActualWatAng) && std::isfinite(figures->rWetSurOneSec));
        const std::vector<QPointF> points = buffer();
        ASSERT_EQ(static_cast<int>(points.size()), c.rows);
        // Rows ahead of the straight piece, such as the centreline point and the keel flat, do not
        // lie on its line, so the comparison waits until the start has been met. The start is
        // matched within 1e-3 because the table gives it in rounded figures.
        bool reachedFrom = false;
        for (const QPointF& p : points) {
            ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
            reachedFrom = reachedFrom || (std::hypot(p.x() - c.from.x(), p.y() - c.from.y()) < 1e-3);
            if (reachedFrom) {
                // Every point from the piece's start on lies on the segment.
                const double cross = (c.to.x() - c.from.x()) * (p.y() - c.from.y()) -
                                     (c.to.y() - c.from.y()) * (p.x() - c.from.x());
                // The cross product is the length of the piece times the point's distance from its
                // line. Scaling the tolerance by that length therefore allows the same 1e-3 of
                // distance for short and long pieces.
                EXPECT_NEAR(cross, 0, 1e-6 * std::hypot(c.to.x() - c.from.x(), c.to.y() - c.from.y()) * 1000);
            }
        }
        // Without this a piece starting elsewhere would pass, since no point would have been
        // compared.
        EXPECT_TRUE(reachedFrom);
        EXPECT_NEAR(points.back().x(), c.to.x(), 1e-9);
        EXPECT_NEAR(points.back().y(), c.to.y(), 1e-9);
        EXPECT_FALSE(logLines().isEmpty());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    }
}

TEST_F(BottomBuilderRefusals, AnOutlinePointWithEitherCoordinateNotANumberWritesNothing)
{
    // The largest bottom runs through the corner point (k + X_ip, Y_ip): a
    // corner point with only its height, or only its breadth, not a number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double xIp, yIp;
    } cases[] = {{"height not a number", 100, nan}, {"breadth not a number", nan, -60}, {"both", nan, nan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrossSection xs = SectionTest::section(100, 300, 20, 56000);
        xs.X_ip = c.xIp;
        xs.Y_ip = c.yIp;
        place(xs);
        // Known rows go in first, so that an untouched buffer can be told from one that was
        // emptied or partly rewritten. Row k holds (1000 + k, -1000 - k), and all four must still
        // be there after the refusal.
        fillBufferWithMarkers();
        logLines().clear();
        EXPECT_FALSE(group().Bottom12Maximum(1, canvas).has_value());
        const std::vector<QPointF> points = buffer();
        ASSERT_EQ(points.size(), 4u);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(points[static_cast<size_t>(k)], QPointF(1000 + k, -1000 - k)) << k;
        EXPECT_EQ(logLines(), QStringList("XsecGroup Bottom12Maximum, station 1: the outline has a point that is not a "
                                          "number; nothing drawn"));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    }
}

TEST_F(BottomBuilderRefusals, HollowArcsCloseOnTheCentreline)
{
    // Both builders must end on the same outer points whatever arc lies between them. Type 5 fits
    // its arc to the area of 260, while type 4 takes its arc from the box alone.
    const Builder builders[] = {&XsecGroup::Bottom04DiagonalLeast, &XsecGroup::Bottom05DiagonalLess};
    for (Builder b : builders) {
        place(SectionTest::section(20, 17, 2, 260));
        ASSERT_TRUE((group().*b)(1, canvas).has_value());
        const std::vector<QPointF> points = buffer();
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front(), QPointF(17, 0));
        EXPECT_EQ(points.back(), QPointF(0, -20));
    }
}
