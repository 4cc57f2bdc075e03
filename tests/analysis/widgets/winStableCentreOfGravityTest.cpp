// The centre-of-gravity canvas: its world box from the largest seam width,
// the draft and the highest deck point, each term taking the box in turn;
// and its two weight discs, the smaller always on top.

#include "StableFixture.h"
#include "support/DesignWriteFixture.h"
#include "support/HeldTimers.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/NoChangeSlider.h"
#include "geometry/Sideview.h"

#include <algorithm>
#include <cmath>

namespace {

class StableCentreOfGravity : public StableFixture {
protected:
    void setStored(int seamMaxWth, int rockMaxDrft)
    {
        TableWrite<Str1Int1Array> store = core->nowInts(fixtureWrite());
        store.set2(WriteReadCore::iSeamMaxWth, seamMaxWth);
        store.set2(WriteReadCore::iRockMaxDrft, rockMaxDrft);
        app.Vorn->UM->ItemChanged(QStringLiteral("iLen"));
        app.Vorn->UM->ItemChanged(QStringLiteral("iDft"));
        app.Vorn->UM->UpdateEverything();
        app.Vorn->CA->DisplacementFromMaxArea();
    }
};

}  // namespace

// h is half the largest seam width, its half millimetre dropped; D the
// draft: xMax h + 1, xMin -(the larger of h + 1 and 750 - D + 1), yMax the
// largest of the highest deck + 1, 750 - D + 1 and h + 1, yMin -(the larger
// of D + 1 and h + 1).
TEST_F(StableCentreOfGravity, TheWorldBoxTakesEachOfItsTermsInTurn)
{
    const struct {
        const char* what;
        int seamMaxWth, rockMaxDrft;
        int xMax, xMin, yMin;
        // The largest of the three height terms, the deck's as -1.
        int yMax;
    } cases[] = {
        {"the tutor's width and draft", 580, 140, 291, -611, -291, 611},
        {"an odd width drops its half millimetre", 581, 140, 291, -611, -291, 611},
        {"a wide seam takes every side", 1000, 300, 501, -501, -501, 501},
        {"a deep draft leaves the height to the deck", 580, 500, 291, -291, -501, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setStored(c.seamMaxWth, c.rockMaxDrft);
        openReady();
        ASSERT_TRUE(w);
        const cnIsotropic& cg = *w->cnCG;
        const int deck = app.Vorn->SV->iHighestDeck;
        EXPECT_EQ(cg.xMax, c.xMax);
        EXPECT_EQ(cg.xMin, c.xMin);
        EXPECT_EQ(cg.yMin, c.yMin);
        if (c.yMax < 0) {
            ASSERT_GT(deck + 1, std::max(750 - c.rockMaxDrft + 1, c.seamMaxWth / 2 + 1)) << "the deck's row";
            EXPECT_EQ(cg.yMax, deck + 1);
        } else {
            ASSERT_LT(deck + 1, c.yMax);
            EXPECT_EQ(cg.yMax, c.yMax);
        }
        closeAllWindows();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').left(300).toStdString();
        dialogs.messages.clear();
    }
}

// The design-weight disc's radius u is the world width over 16; the test
// weight's is u times the test weight over the design weight. Whichever is
// smaller is drawn last, so it shows at the centre of gravity and the other
// as a ring around it.
TEST_F(StableCentreOfGravity, TheSmallerWeightDiscLiesOnTop)
{
    openReady();
    ASSERT_TRUE(w);
    HeldTimers::fire(w->tiRefresh);
    cnIsotropic& cg = *w->cnCG;
    const int u = (cg.xMax - cg.xMin) / 16;
    ASSERT_EQ(u, 56) << "the tutor's box, -611 to 291";
    const QColor designColour = w->cnDesignWt->myColor, testColour = w->cnTestWt->myColor;
    ASSERT_NE(designColour.rgb(), testColour.rgb());
    const struct {
        const char* what;
        double share;
        bool testOnTop;
    } cases[] = {{"a test weight of half", 0.5, true},  {"a test weight of three quarters", 0.75, true},
                 {"equal weights", 1.0, false},
                 {"a test weight of a half more", 1.5, false}, {"a test weight of twice", 2.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int kg = int(std::lround(w->designWt * c.share));
        setTestWeight(kg);
        // Equal weights: the design weight made the whole kilograms the test
        // weight's arrows hold, so both discs have one radius.
        if (c.share == 1.0) {
            w->designWt = kg;
            w->DrawCG();
        }
        ASSERT_EQ(w->laHeel->value(), 0);
        const double r = u * kg / w->designWt;
        const QImage& shown = cg.image();
        // The centre of gravity stands on the centreline at heel 0.
        const int gy = int(std::lround(w->CG_DistanceFromZeroZero));
        const QPoint centre(cg.xPixelFromX(0), cg.yPixelFromY(gy));
        // Between the two radii; with equal radii, half way out.
        const int ringX = r == u ? u / 2 : int(std::lround((std::min<double>(u, r) + std::max<double>(u, r)) / 2));
        const QPoint ring(cg.xPixelFromX(ringX), cg.yPixelFromY(gy));
        const QColor inner = c.testOnTop ? testColour : designColour;
        // At equal radii the design weight's disc, drawn last, hides the other.
        const QColor outer = c.testOnTop || c.share == 1.0 ? designColour : testColour;
        EXPECT_EQ(shown.pixelColor(centre).rgb(), inner.rgb());
        EXPECT_EQ(shown.pixelColor(ring).rgb(), outer.rgb());
        // Beyond the larger disc neither colour shows.
        const int beyond = int(std::lround(std::max<double>(u, r) + 8));
        const QRgb outside = shown.pixelColor(cg.xPixelFromX(beyond), cg.yPixelFromY(gy)).rgb();
        EXPECT_NE(outside, designColour.rgb());
        EXPECT_NE(outside, testColour.rgb());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The seat line: 220 mm long, centred on the seat point S and square to the
// kayak's centreline, so it turns with the heel. G, K and S follow the heel a
// (h x 0.017453293): G = d (-sin a, cos a), K = D (sin a, -cos a),
// S = G + (K - G) (d + D - seat) / (d + D).
TEST_F(StableCentreOfGravity, TheSeatLineTurnsWithTheHeel)
{
    openReady();
    ASSERT_TRUE(w);
    ASSERT_TRUE(sweep());
    cnIsotropic& cg = *w->cnCG;
    const QColor seatLine(255, 0, 255);
    const double d = w->CG_DistanceFromZeroZero;
    const double D = app.Vorn->storedNow(WriteReadCore::iRockMaxDrft);
    const double f = (d + D - w->seatOverDraft) / (d + D);
    for (int h : {0, 20, 45, 70}) {
        SCOPED_TRACE(h);
        w->slAngleChoose->setValue(h);
        ASSERT_EQ(w->laHeel->value(), h);
        w->DrawCG();
        const double a = h * 0.017453293;
        const double gx = -std::sin(a) * d, gy = std::cos(a) * d;
        const double kx = std::sin(a) * D, ky = -std::cos(a) * D;
        const double sx = gx + (kx - gx) * f, sy = gy + (ky - gy) * f;
        const QImage& shown = cg.image();
        for (int t : {-100, -75, -50, 50, 75, 100}) {
            const QPoint at(cg.xPixelFromX(int(std::lround(sx + t * std::cos(a)))),
                            cg.yPixelFromY(int(std::lround(sy + t * std::sin(a)))));
            bool found = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    found = found || shown.pixelColor(at + QPoint(dx, dy)).rgb() == seatLine.rgb();
            EXPECT_TRUE(found) << t << " mm along the seat";
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
