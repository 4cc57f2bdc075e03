#include "TutorDesign.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const double kNoPoint = -99999;
const int iDeckPeak = 41;
const int iFairArchDeck = 42;

class ArchDeck : public TutorDesign {
protected:
    CrossSection deck(double W, double Hs, double Hd, int peak, int fair = 100)
    {
        store(iDeckPeak, peak);
        store(iFairArchDeck, fair);
        CrossSection s;
        s.attachDesign(&kayak);
        s.iPoint = 2000;
        s.rSeamHalfWth = W;
        s.rSeamHt = Hs;
        s.rDeckHt = Hd;
        return s;
    }
};

// How far (x, y) lies from the deck, read through whichever function moves
// fastest along the deck there (the seam fillet is vertical at the seam, the
// crown level at the centreline).
double offDeck(const CrossSection& s, double x, double y)
{
    return std::min(std::fabs(s.rArchDeckY_X(x) - y), std::fabs(s.rArchDeckX_Y(y) - x));
}

TEST_F(ArchDeck, WorkedHeightsAndHalfBreadths)
{
    struct Case {
        double W, Hs, Hd;
        int peak;
        double x, yAtX, y, xAtY;
    };
    // Two-decimal figures; 31 takes the straight flank as 30 does.
    const Case cases[] = {
        {290, 150, 320, 0, 145, 291.90, 300, 122.99},
        {290, 150, 320, 10, 145, 280.22, 300, 88.97},
        {290, 150, 320, 30, 145, 271.72, 300, 70.44},
        {290, 150, 320, 31, 145, 271.72, 300, 70.44},
        {200, 100, 350, 0, 100, 304.63, kNoPoint, 0},
        {200, 100, 350, 10, 100, 280.35, kNoPoint, 0},
        {200, 100, 350, 30, 100, 259.18, kNoPoint, 0},
    };
    for (const Case& c : cases) {
        const CrossSection s = deck(c.W, c.Hs, c.Hd, c.peak);
        EXPECT_NEAR(s.rArchDeckY_X(c.x), c.yAtX, 0.005) << c.W << " peak " << c.peak;
        if (c.y != kNoPoint) {
            EXPECT_NEAR(s.rArchDeckX_Y(c.y), c.xAtY, 0.005) << c.W << " peak " << c.peak;
        }
    }

    // W = 150, rise 60: the fillet radius is three quarters of the rise (45),
    // seen on the seam fillet one millimetre inside the seam.
    const CrossSection narrow = deck(150, 100, 160, 30);
    EXPECT_NEAR(narrow.rArchDeckY_X(149), 100 + std::sqrt(45.0 * 45 - 44.0 * 44), 1e-9);
}

TEST_F(ArchDeck, EndsOutsideAndTipStations)
{
    const CrossSection s = deck(290, 150, 320, 10);
    EXPECT_EQ(s.rArchDeckY_X(-0.0005), 320);
    EXPECT_EQ(s.rArchDeckY_X(-0.002), kNoPoint);
    EXPECT_EQ(s.rArchDeckY_X(290 - 0.0005), 150);
    EXPECT_EQ(s.rArchDeckY_X(290.002), kNoPoint);
    EXPECT_EQ(s.rArchDeckX_Y(150.0005), 290);
    EXPECT_EQ(s.rArchDeckX_Y(319.9995), 0);
    EXPECT_EQ(s.rArchDeckX_Y(320.01), kNoPoint);
    EXPECT_EQ(s.rArchDeckX_Y(149.99), kNoPoint);

    CrossSection bow = deck(290, 150, 320, 0);
    bow.iPoint = 0;
    CrossSection stern = bow;
    stern.iPoint = stored(1);
    for (auto [tip, seam] : {std::pair{&bow, stored(22)}, std::pair{&stern, stored(25)}}) {
        EXPECT_EQ(tip->rArchDeckY_X(0.0005), seam);
        EXPECT_EQ(tip->rArchDeckY_X(5), kNoPoint);
        EXPECT_EQ(tip->rArchDeckX_Y(seam + 0.0005), 0);
        EXPECT_EQ(tip->rArchDeckX_Y(seam + 0.002), kNoPoint);
        EXPECT_EQ(tip->rArchDeckX_Y(300), kNoPoint);

        cnIsotropic canvas;
        canvas.D2A.myRedim(7);
        tip->ProvideDeckArrayArch(canvas);
        EXPECT_EQ(canvas.D2A.uBound(), -1);
        Dou2Array list(120);
        list.set(0, 1, 2);
        tip->rtrnDeckArrayArch(list);
        EXPECT_EQ(list.uBound(), 120);
        EXPECT_EQ(list.get1(0), 1);
        EXPECT_EQ(list.get2(120), 0);
    }
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0], "CrossSection rtrnDeckArrayArch was called at the tips of the boat which is unexpected.");
    EXPECT_EQ(dialogs.messages[1], dialogs.messages[0]);
}

TEST_F(ArchDeck, WorkedCanvasRows)
{
    struct Row {
        int i;
        double x, y;
    };
    struct Case {
        double W, S, D;
        int peak, rows;
        std::vector<Row> expected;
    };
    const std::vector<Case> cases = {
        {290, 150, 300, 0, 20,
         {{0, 290, 150}, {4, 242.895, 232.994}, {10, 114.772, 285.887}, {15, 0, 300}, {16, 0, 300},
          {19, 0, 300}}},
        {290, 150, 300, 10, 20, {{4, 229.939, 239.468}, {15, 14.442, 298.915}, {19, 0, 300}}},
        // The flank lies between rows 4 and 5.
        {290, 150, 300, 30, 10, {{4, 219.040, 243.186}, {5, 25.706, 296.519}, {9, 0, 300}}},
        {290, 150, 300, 45, 10, {{4, 219.040, 243.186}, {5, 25.706, 296.519}, {9, 0, 300}}},
        // A tall deck leaves the seam vertically on the arch: the seam fillet
        // shrinks to the seam point.
        {200, 150, 450, 0, 20, {{0, 200, 150}, {4, 200, 150}, {19, 0, 450}}},
        // Rise equal to the half-breadth: a quarter circle, both fillets
        // shrunk to their end points.
        {200, 150, 350, 0, 20, {{0, 200, 150}, {4, 200, 150}, {15, 0, 350}, {19, 0, 350}}},
    };
    cnIsotropic canvas;
    for (const Case& c : cases) {
        const CrossSection s = deck(c.W, c.S, c.D, c.peak);
        canvas.D2A.myRedim(40);
        s.ProvideDeckArrayArch(canvas);
        ASSERT_EQ(canvas.D2A.uBound(), c.rows - 1) << c.W << " peak " << c.peak;
        for (const Row& r : c.expected) {
            EXPECT_NEAR(canvas.D2A.get1(r.i), r.x, 0.001) << c.W << " peak " << c.peak << " row " << r.i;
            EXPECT_NEAR(canvas.D2A.get2(r.i), r.y, 0.001) << c.W << " peak " << c.peak << " row " << r.i;
        }
    }

    // The tall deck's crown fillet is a true arc of radius 200/3 about
    // (0, 450 - 200/3).
    const CrossSection tall = deck(200, 150, 450, 0);
    tall.ProvideDeckArrayArch(canvas);
    EXPECT_GT(canvas.D2A.get1(16), 1);
    for (int i = 16; i <= 19; ++i)
        EXPECT_NEAR(std::hypot(canvas.D2A.get1(i), canvas.D2A.get2(i) - (450 - 200.0 / 3)), 200.0 / 3, 1e-9);
    // The quarter circle of radius 200 about (0, 150).
    const CrossSection quarter = deck(200, 150, 350, 0);
    quarter.ProvideDeckArrayArch(canvas);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(std::hypot(canvas.D2A.get1(i), canvas.D2A.get2(i) - 150), 200, 1e-9) << i;
}

TEST_F(ArchDeck, WorkedListRows)
{
    struct Row {
        int i;
        double x, y;
    };
    struct Case {
        int peak;
        std::vector<Row> expected;
    };
    // 121 rows: 30 on the seam fillet, 62 on the arch or flank, 28 on the
    // crown fillet, the centreline point last.
    const std::vector<Case> cases = {
        {30, {{0, 290, 150}, {29, 219.040, 243.186}, {30, 215.922, 244.046}, {91, 25.706, 296.519}}},
        // The joins of the curved deck are those of the canvas form.
        {10, {{0, 290, 150}, {29, 229.939, 239.468}, {91, 14.442, 298.915}}},
        {0, {{29, 242.895, 232.994}, {91, 0, 300}, {119, 0, 300}}},
    };
    for (const Case& c : cases) {
        const CrossSection s = deck(290, 150, 300, c.peak);
        Dou2Array list(120);
        s.rtrnDeckArrayArch(list);
        ASSERT_EQ(list.uBound(), 120);
        for (const Row& r : c.expected) {
            EXPECT_NEAR(list.get1(r.i), r.x, 0.001) << "peak " << c.peak << " row " << r.i;
            EXPECT_NEAR(list.get2(r.i), r.y, 0.001) << "peak " << c.peak << " row " << r.i;
        }
        EXPECT_EQ(list.get1(120), 0);
        EXPECT_EQ(list.get2(120), 300);
    }

    // The flank rows run evenly along the straight line.
    const CrossSection flank = deck(290, 150, 300, 30);
    Dou2Array list(120);
    flank.rtrnDeckArrayArch(list);
    for (int i = 30; i <= 91; ++i) {
        const double f = (i - 29) / 62.0;
        EXPECT_NEAR(list.get1(i), 219.040 + f * (25.706 - 219.040), 0.002) << i;
        EXPECT_NEAR(list.get2(i), 243.186 + f * (296.519 - 243.186), 0.002) << i;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ArchDeck, CrownAngleToleranceIsTheSameInBothForms)
{
    // W = 300, rise 10, DeckPeak 1: the crown join lies 0.00078 rad off the
    // vertical, inside the tolerance, so in both forms the crown fillet
    // (radius 7.5) shrinks to the centreline point; unsnapped, its rows would
    // stand some 0.006 mm off the centreline.
    const CrossSection s = deck(300, 150, 160, 1);
    cnIsotropic canvas;
    s.ProvideDeckArrayArch(canvas);
    Dou2Array list(120);
    s.rtrnDeckArrayArch(list);
    for (int i = 16; i <= 19; ++i) {
        EXPECT_NEAR(canvas.D2A.get1(i), 0, 1e-9) << i;
        EXPECT_NEAR(canvas.D2A.get2(i), 160, 1e-9) << i;
    }
    for (int i = 92; i <= 120; ++i) {
        EXPECT_NEAR(list.get1(i), 0, 1e-9) << i;
        EXPECT_NEAR(list.get2(i), 160, 1e-9) << i;
    }
    // Both forms end the arch at the same point.
    EXPECT_NEAR(list.get1(91), canvas.D2A.get1(15), 1e-9);
    EXPECT_NEAR(list.get2(91), canvas.D2A.get2(15), 1e-9);
}

TEST_F(ArchDeck, FunctionsAndListsDescribeTheSameDeck)
{
    struct Shape {
        double W, Hs, Hd;
        int fair;
    };
    const Shape shapes[] = {
        {290, 150, 300, 100},  // low, fillet a third of W
        {290, 150, 320, 100},
        {200, 100, 350, 100},  // tall
        {200, 150, 350, 100},  // rise equal to W
        {150, 100, 160, 100},  // fillet three quarters of the rise
        {290, 150, 300, 0},    // no fillets
    };
    for (const Shape& sh : shapes) {
        for (int peak : {0, 1, 10, 29, 30, 31}) {
            const CrossSection s = deck(sh.W, sh.Hs, sh.Hd, peak, sh.fair);
            const QString name = QString("W %1 Hd %2 fair %3 peak %4").arg(sh.W).arg(sh.Hd).arg(sh.fair).arg(peak);
            // Round trip, away from the two end bands.
            for (double x = 0.5; x < sh.W; x += sh.W / 97) {
                const double y = s.rArchDeckY_X(x);
                ASSERT_TRUE(std::isfinite(y)) << qPrintable(name);
                if (std::fabs(y - sh.Hd) < 0.001 || std::fabs(y - sh.Hs) < 0.001)
                    continue;
                EXPECT_NEAR(s.rArchDeckX_Y(y), x, 1e-6) << qPrintable(name) << " x " << x;
            }
            // Both point lists lie on the functions.
            cnIsotropic canvas;
            s.ProvideDeckArrayArch(canvas);
            for (int i = 0; i <= canvas.D2A.uBound(); ++i)
                EXPECT_LT(offDeck(s, canvas.D2A.get1(i), canvas.D2A.get2(i)), 1e-6) << qPrintable(name) << " row " << i;
            for (int last : {7, 120}) {
                Dou2Array list(last);
                s.rtrnDeckArrayArch(list);
                EXPECT_EQ(list.get1(0), sh.W) << qPrintable(name);
                for (int i = 0; i <= last; ++i)
                    EXPECT_LT(offDeck(s, list.get1(i), list.get2(i)), 1e-6) << qPrintable(name) << " row " << i;
                // The rows climb from the seam to the centreline.
                for (int i = 1; i <= last; ++i)
                    EXPECT_LE(list.get2(i - 1), list.get2(i) + 1e-9) << qPrintable(name) << " row " << i;
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ArchDeck, DegenerateDecksAndShortListsGiveNoNaN)
{
    // A deck level with its seam is the straight line between the two ends.
    const CrossSection flat = deck(290, 150, 150, 10);
    EXPECT_EQ(flat.rArchDeckY_X(100), 150);
    EXPECT_EQ(flat.rArchDeckX_Y(150), 290);
    cnIsotropic canvas;
    flat.ProvideDeckArrayArch(canvas);
    ASSERT_EQ(canvas.D2A.uBound(), 9);
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(canvas.D2A.get2(i), 150);
    Dou2Array list(120);
    flat.rtrnDeckArrayArch(list);
    for (int i = 0; i <= 120; ++i) {
        EXPECT_NEAR(list.get2(i), 150, 1e-9);
        EXPECT_TRUE(list.get1(i) >= -1e-9 && list.get1(i) <= 290 + 1e-9) << i;
    }
    // No half-breadth: the deck is the vertical line at the centreline.
    const CrossSection thin = deck(0, 150, 200, 0);
    EXPECT_EQ(thin.rArchDeckX_Y(175), 0);
    thin.ProvideDeckArrayArch(canvas);
    for (int i = 0; i <= canvas.D2A.uBound(); ++i)
        EXPECT_TRUE(std::isfinite(canvas.D2A.get1(i)) && std::isfinite(canvas.D2A.get2(i))) << i;
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A list too short for the row plan is refused and left as it was.
    const CrossSection s = deck(290, 150, 300, 0);
    Dou2Array shortList(6);
    shortList.set(3, 7, 8);
    s.rtrnDeckArrayArch(shortList);
    EXPECT_EQ(shortList.uBound(), 6);
    EXPECT_EQ(shortList.get1(3), 7);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Exception: CrossSection rtrnDeckArrayArch");
}

// A seam closed all but to nothing (a seam shape factor of 1 takes it to
// 1e-153 mm near the stern) has a deck as small as itself: every height,
// half-breadth and list row is a number, and the deck lies within the
// seam's half-breadth of the centreline.
TEST_F(ArchDeck, ASeamAllButClosedGivesADeckOfNumbers)
{
    for (const double W : {2.65728e-153, 1e-9, 0.0009}) {
        for (const int peak : {0, 10, 30}) {
            SCOPED_TRACE(testing::Message() << "half-breadth " << W << ", peak " << peak);
            const CrossSection s = deck(W, 175.843, 209.29, peak);
            for (double y = 176; y < 209.29; y += 5) {
                const double x = s.rArchDeckX_Y(y);
                EXPECT_TRUE(std::isfinite(x) && x >= -1e-9 && x <= W + 1e-9) << y;
            }
            EXPECT_TRUE(std::isfinite(s.rArchDeckY_X(W / 2)));
            Dou2Array list(120);
            s.rtrnDeckArrayArch(list);
            for (int i = 0; i <= 120; ++i) {
                EXPECT_TRUE(std::isfinite(list.get1(i)) && std::isfinite(list.get2(i))) << i;
                EXPECT_LE(list.get1(i), W + 1e-9) << i;
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ArchDeck, EveryTutorSectionGivesAFiniteDeckOnTheFunctions)
{
    solveTutor();
    for (int peak : {0, 15, 30}) {
        store(iDeckPeak, peak);
        for (const CrossSection& s : kayak.XG->axXS) {
            if (s.iPoint == 0 || s.iPoint == stored(1))
                continue;
            Dou2Array list(120);
            s.rtrnDeckArrayArch(list);
            EXPECT_EQ(list.get2(120), s.rDeckHt);
            for (int i = 0; i <= 120; ++i) {
                const double x = list.get1(i), y = list.get2(i);
                ASSERT_TRUE(std::isfinite(x) && std::isfinite(y)) << s.iPoint << " row " << i;
                EXPECT_LT(offDeck(s, x, y), 1e-6) << s.iPoint << " peak " << peak << " row " << i;
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
