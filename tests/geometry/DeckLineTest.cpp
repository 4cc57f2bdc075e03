/*
 * Checks the older deck model in Sideview: the deck height at a station, the refusal of bad deck
 * points, and the drawn deck line. Most tests write deck points and a softness through kayakCore,
 * then read or draw through kayak.SV, so a later read follows whatever was stored last. Softness
 * 10 gives straight lines from point to point, and lower values a smoothed chain through the
 * midpoints between them. The isotropic drawing takes its points from a separate array, the deck
 * as read from the file, so changing one array leaves the other's results alone.
 */
#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"

#include "TutorDesign.h"
#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "core/CheckedFailure.h"
#include "core/RealToInt.h"
#include "geometry/UpToDateManager.h"

#include <QList>

#include <initializer_list>
#include <utility>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor green(0, 160, 0);
// Expected at the stern between the top (190) and the seam (180) when the smoothed deck is drawn
// on the plain canvas.
const QColor sternLine(200, 133, 133);

struct Line {
    double x1, y1, x2, y2;
};

// Keeps the lines in the coordinates handed to DrawRealLine, before any scaling to pixels, so
// tests can compare millimetres exactly.
class RecordingIso : public cnIsotropic {
public:
    void DrawRealLine(double x1, double y1, double x2, double y2) override { lines.append({x1, y1, x2, y2}); }
    QList<Line> lines;
};

// The older deck model on the tutor hull (length 5000, seam 330 at the bow
// and 180 at the stern) with the deck points (1000, 300) and (4000, 300).
class OlderDeck : public TutorDesign {
protected:
    OlderDeck() { deckPoints({{1000, 300}, {4000, 300}}); }

    void deckPoints(std::initializer_list<std::pair<int, int>> points)
    {
        auto deck = kayak.kayakCore->nowDeck(fixtureWrite());
        // myRedim takes the highest index, not the count: two points give 1, and an empty list
        // gives -1, which is an array without points.
        deck.myRedim(static_cast<int>(points.size()) - 1);
        int i = 0;
        for (const auto& p : points)
            deck.set(i++, p.first, p.second);
    }
    void softness(int s) { kayak.kayakCore->setProDeckSoftness(fixtureWrite(), s); }
    double height(int station) { return kayak.SV->rDeckHeightAtPointPro(station); }

    // What the older-file readers do once the file's deck points are in.
    void reseat()
    {
        auto deck = kayak.kayakCore->nowDeck(fixtureWrite());
        // Each height is evaluated on the deck as it stands, with the earlier points already
        // replaced, so the order of the loop affects a smoothed deck. Heights are truncated, not
        // rounded: 308.9 is stored as 308.
        for (int i = 0; i <= deck.UBound(); ++i)
            deck.set2(i, RealToInt::truncate(height(deck.get1(i)), QStringLiteral("deck height")));
    }
};

}  // namespace

TEST_F(OlderDeck, TheTipsAreTheSeamHeightsWhateverTheModel)
{
    // The tips give the seam heights, not the deck's tops, which lie 10 mm higher at 340 and 190.
    // One millimetre in from the bow the height is already close to the top.
    for (int s : {0, 5, 10}) {
        softness(s);
        EXPECT_EQ(height(0), 330.0) << s;
        EXPECT_EQ(height(5000), 180.0) << s;
    }
    deckPoints({});
    kayak.kayakCore->nowDeck(fixtureWrite()).myRedim(-1);
    EXPECT_EQ(height(0), 330.0);
    EXPECT_EQ(height(5000), 180.0);
}

TEST_F(OlderDeck, StraightLinesFromPointToPoint)
{
    softness(10);
    // The line starts at the bow top, 340, and ends at the stern top, 190. Station 100 is a tenth
    // of the way to (1000, 300): 340 - 4 = 336. Station 4999 is 1 mm short of the stern: 190 + 110
    // / 1000 = 190.11.
    const struct {
        int station;
        double height;
    } cases[] = {{100, 336}, {500, 320}, {1000, 300}, {2500, 300}, {4500, 245}, {4999, 190.11}};
    for (const auto& c : cases)
        EXPECT_NEAR(height(c.station), c.height, 0.005) << c.station;
}

TEST_F(OlderDeck, WithoutPointsTheDeckRunsStraightFromTopToTop)
{
    kayak.kayakCore->nowDeck(fixtureWrite()).myRedim(-1);
    for (int s : {0, 5, 10}) {
        softness(s);
        // One straight line from 340 to 190 falls 0.03 mm per millimetre: 339.97 at station 1 and
        // 265 halfway.
        EXPECT_NEAR(height(1), 339.97, 0.005) << s;
        EXPECT_NEAR(height(2500), 265.0, 1e-9) << s;
    }
}

TEST_F(OlderDeck, TheSmoothedChainPassesTheMidpoints)
{
    softness(5);
    // The tops count as chain points, so the midpoints are (500, 320), (2500, 300) and (4500,
    // 245). The curves join there, which is why these heights are exact and the ones between them
    // have a tolerance.
    EXPECT_EQ(height(500), 320.0);
    EXPECT_EQ(height(2500), 300.0);
    EXPECT_EQ(height(4500), 245.0);
    const struct {
        int station;
        double height;
    } cases[] = {{1000, 308.9}, {1500, 303.6}, {4000, 275.6}, {4999, 190.8}};
    for (const auto& c : cases)
        EXPECT_NEAR(height(c.station), c.height, 0.05) << c.station;

    // Less softness pulls the curve less toward the deck point. The chord from (500, 320) to
    // (2500, 300) is at 315 over station 1000, so 314.1 is almost the chord, while softness 5
    // gives 308.9 and straight lines reach 300.
    softness(0);
    EXPECT_NEAR(height(1000), 314.1, 0.05);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(OlderDeck, PointsOnOneStation)
{
    deckPoints({{1000, 300}, {2000, 280}, {2000, 240}, {4000, 300}});
    softness(10);
    // With straight lines the first of the two points on the station decides. The smoothed chain
    // passes their midpoint, (280 + 240) / 2 = 260.
    EXPECT_EQ(height(2000), 280.0);
    softness(5);
    EXPECT_EQ(height(2000), 260.0);
}

TEST_F(OlderDeck, ReseatingStraightLinesKeepsTheHeights)
{
    softness(10);
    reseat();
    // A straight line passes through its own points, so evaluating there returns the stored 300
    // and truncation changes nothing.
    EXPECT_EQ(kayak.kayakCore->coreNowDeck.get2(0), 300);
    EXPECT_EQ(kayak.kayakCore->coreNowDeck.get2(1), 300);
}

TEST_F(OlderDeck, ReseatingASmoothedDeckSeesTheHeightsAlreadyReseated)
{
    softness(5);
    reseat();
    const TwoIntArray& deck = kayak.kayakCore->coreNowDeck;
    EXPECT_EQ(deck.get2(0), 308);
    const int second = deck.get2(1);

    // The second point was evaluated with the first one already at 308.
    deckPoints({{1000, 308}, {4000, 300}});
    EXPECT_EQ(second, static_cast<int>(height(4000)));
    // With the first point back at 300 the truncated height at 4000 differs, so the stored value
    // shows which deck the second point was evaluated on.
    deckPoints({{1000, 300}, {4000, 300}});
    EXPECT_NE(second, static_cast<int>(height(4000)));
}

TEST_F(OlderDeck, DeckPointsThatCannotCarryTheModelAreRefused)
{
    softness(5);
    EXPECT_TRUE(kayak.SV->rsProDeckPointsFault().isEmpty());

    const std::initializer_list<std::pair<int, int>> bad[] = {
        {{4000, 300}, {1000, 300}},  // backwards
        {{-10, 300}, {1000, 300}},   // ahead of the bow
        {{1000, 300}, {5001, 300}},  // beyond the stern
    };
    for (const auto& points : bad) {
        deckPoints(points);
        EXPECT_FALSE(kayak.SV->rsProDeckPointsFault().isEmpty());
        // A refused deck reaches the caller as an exception, and the last check of this test
        // confirms that no dialog message goes with it.
        EXPECT_THROW(height(2000), CheckedFailure);
    }

    auto deck = kayak.kayakCore->nowDeck(fixtureWrite());
    // Index 28 means 29 points. Their stations rise from 100 to 2900 within the hull, so only
    // their number can be at fault; 28 points are accepted.
    deck.myRedim(28);
    for (int i = 0; i <= 28; ++i)
        deck.set(i, 100 + i * 100, 300);
    EXPECT_FALSE(kayak.SV->rsProDeckPointsFault().isEmpty());
    deck.myRedim(27);
    EXPECT_TRUE(kayak.SV->rsProDeckPointsFault().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

class OlderDeckDrawing : public OlderDeck {
protected:
    OlderDeckDrawing()
    {
        canvas.setImageSize(QSize(1001, 301));
        kayak.SV->iHighestDeck = 390;  // with the draft of 140: 530 mm to fit
    }
    CanvasSurface canvas;
};

TEST_F(OlderDeckDrawing, StraightLinesOnAPlainCanvas)
{
    softness(10);
    kayak.SV->DrawDeckPro(canvas, green, 30);
    // The hull's 5000 mm span 1000 pixels, so a pixel is 5 mm, and height 0 lies on row 211. The
    // bow seam is at 211 - 330 / 5 = 145, the bow top at 143, the stern top at 173 and the stern
    // seam at 175.
    EXPECT_EQ(canvas.pixel(0, 145), green);
    EXPECT_EQ(canvas.pixel(0, 143), green);
    EXPECT_EQ(canvas.pixel(1000, 173), green);
    EXPECT_EQ(canvas.pixel(1000, 175), green);
    EXPECT_EQ(canvas.pixel(200, 151), green);  // deck point (1000, 300)
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(OlderDeckDrawing, TheSmoothedChainOnAPlainCanvas)
{
    softness(5);
    kayak.SV->DrawDeckPro(canvas, green, 30);
    // Pixel (100, 147) is the midpoint (500, 320): 500 / 5 = 100 and 211 - 320 / 5 = 147.
    for (const QPoint& p : {QPoint(28, 143), QPoint(91, 147), QPoint(100, 147), QPoint(0, 144)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), green) << p.x() << "," << p.y();
    EXPECT_EQ(canvas.pixel(1000, 174), sternLine);
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(OlderDeckDrawing, ACurrentDesignDrawsNoOlderDeck)
{
    // Softness 0 still yields heights when asked, but DrawDeckPro draws nothing for it. Sampling a
    // column every 50 pixels is enough, as a deck line along the hull would cross them.
    softness(0);
    kayak.SV->DrawDeckPro(canvas, green, 30);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); x += 50)
            ASSERT_EQ(canvas.pixel(x, y), white) << x << "," << y;
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(OlderDeckDrawing, NoPointsDrawTheFallbackAndTheSmoothedCurve)
{
    kayak.kayakCore->nowDeck(fixtureWrite()).myRedim(-1);
    softness(3);
    kayak.SV->DrawDeckPro(canvas, green, 30);
    // The straight top line at the middle, under the curve through (2500, 265).
    EXPECT_EQ(canvas.pixel(500, 211 - 53), green);
    EXPECT_EQ(canvas.pixel(1000, 174), sternLine);
}

TEST_F(OlderDeckDrawing, TheDeckAsReadFromTheOlderFile)
{
    auto original = kayak.kayakCore->proDeckAsRead(fixtureWrite());
    original.myRedim(2);
    original.set(0, 1000, 300);
    original.set(1, 4000, 300);
    // Unlike the current deck points, this list ends with the stern point itself, at its seam
    // height.
    original.set(2, 5000, 180);

    softness(5);
    RecordingIso iso;
    kayak.SV->DrawDeckIsoPro(iso, green);
    ASSERT_FALSE(iso.lines.isEmpty());
    EXPECT_EQ(iso.lines.front().x1, 0.0);
    EXPECT_EQ(iso.lines.front().y1, 330.0);
    bool throughMidpoint = false;
    for (const Line& l : iso.lines)
        throughMidpoint = throughMidpoint || (l.x2 == 2500.0 && l.y2 == 300.0);
    EXPECT_TRUE(throughMidpoint);
    const Line& last = iso.lines.back();
    EXPECT_EQ(last.x1, 5000.0);
    EXPECT_EQ(last.y1, 190.0);
    EXPECT_EQ(last.y2, 180.0);
    // The smoothed drawing leaves the deck colour set as the fore colour, while the straight one
    // ends with black.
    EXPECT_EQ(iso.foreColor(), green);

    softness(10);
    RecordingIso straight;
    kayak.SV->DrawDeckIsoPro(straight, green);
    // The five lines go from the bow seam up to its top, through the two deck points to the stern
    // top, then down to the stern seam.
    ASSERT_EQ(straight.lines.size(), 5);
    EXPECT_EQ(straight.lines[2].x2, 4000.0);
    EXPECT_EQ(straight.lines[3].y2, 190.0);
    EXPECT_EQ(straight.foreColor(), black);

    // With only the stern point left there are three lines, although the current deck still holds
    // its two points.
    original.myRedim(0);
    original.set(0, 5000, 180);
    softness(5);
    RecordingIso fallback;
    kayak.SV->DrawDeckIsoPro(fallback, green);
    EXPECT_EQ(fallback.lines.size(), 3);
}

TEST_F(OlderDeck, TheSoftDeckAsReadPullsItsHandlesBySoftness)
{
    // The older file's softness S pulls each handle a share f = S / 10 + 0.09
    // of the way from a midpoint toward its corner, and lifts the bow's
    // handle 10 x f above the bow seam (330). The first curve runs from the
    // bow seam (0, 330) to the midpoint (500, 320) of the bow top (0, 340)
    // and the deck point (1000, 300); its first chord ends at t = 1/20.
    auto original = kayak.kayakCore->proDeckAsRead(fixtureWrite());
    original.myRedim(2);
    original.set(0, 1000, 300);
    original.set(1, 4000, 300);
    original.set(2, 5000, 180);
    for (int S : {1, 5, 9}) {
        // For S = 5, f is 0.59: the bow handle is (0, 335.9) and the other handle (205, 331.8).
        SCOPED_TRACE(S);
        softness(S);
        const double f = S / 10.0 + 0.09;
        const double c1x = 0, c1y = 330 + 10 * f;
        const double c2x = 500 + f * (0 - 500), c2y = 320 + f * (340 - 320);
        const double t = 1 / 20.0, u = 1 - t;
        const double x = 3 * u * u * t * c1x + 3 * u * t * t * c2x + t * t * t * 500;
        const double y = u * u * u * 330 + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t * t * t * 320;
        RecordingIso iso;
        // The curve's first chord is the second line recorded, hence index 1 below.
        kayak.SV->DrawDeckIsoPro(iso, green);
        ASSERT_GE(iso.lines.size(), 2);
        EXPECT_EQ(iso.lines[1].x1, 0.0);
        EXPECT_EQ(iso.lines[1].y1, 330.0);
        EXPECT_NEAR(iso.lines[1].x2, x, 1e-9);
        EXPECT_NEAR(iso.lines[1].y2, y, 1e-9);
    }
}

// A deck line that falls steadily from 400 mm at the bow, 1 mm per 20 mm.
class FallingDeck : public Sideview {
public:
    using Sideview::Sideview;
    // The search reads heights through this override, so a result can be checked by hand: station
    // = (400 - height) x 20, for instance 2000 for 300 mm.
    double rBezDeckHeightAtPoint(int station) override { return 400 - station * 0.05; }
};

TEST_F(OlderDeck, TheStationOfADeckHeight)
{
    FallingDeck deck(kayak);
    // Ends this close together return the first one without a search; height 0 is nowhere on this
    // deck.
    EXPECT_EQ(deck.rDeckLocOfHt_1LocA2LocB3Ht(1500.004, 1500, 0), 1500.004);
    // Between stations 1000 and 3000 the deck runs from 350 to 250 mm, so 360 and 200 lie outside
    // and give -99999. The ends may come in either order, as the 275 mm case shows.
    EXPECT_EQ(deck.rDeckLocOfHt_1LocA2LocB3Ht(1000, 3000, 360), -99999.0);
    EXPECT_EQ(deck.rDeckLocOfHt_1LocA2LocB3Ht(1000, 3000, 200), -99999.0);
    EXPECT_NEAR(deck.rDeckLocOfHt_1LocA2LocB3Ht(1000, 3000, 300), 2000, 1);
    EXPECT_NEAR(deck.rDeckLocOfHt_1LocA2LocB3Ht(3000, 1000, 275), 2500, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // 300.025 mm lies between the heights of whole-millimetre stations.
    deck.rDeckLocOfHt_1LocA2LocB3Ht(1000, 3000, 300.025);
    EXPECT_EQ(dialogs.messages, QStringList({"Problem with loop in SV.rDeckLocOfHt_1LocA2LocB3Ht"}));
}

TEST_F(OlderDeck, TheQuickHighestDeckReadsThePointsOnly)
{
    TwoIntArray& points = kayak.SV->deckBL->BezXY;
    points.myRedim(3);
    points.set(0, 0, 340);
    points.set(1, 1800, 220);
    points.set(2, 2350, 260);
    points.set(3, 5000, 190);
    // Clearing the flag first shows that the call itself marks the height as current.
    kayak.UM->highestDeckUp2D = false;
    kayak.SV->HighestDeckDetermineFast();
    EXPECT_EQ(kayak.SV->iHighestDeck, 340);
    EXPECT_TRUE(kayak.UM->highestDeckUp2D);

    // Without points nothing is known: the last height stays, not current.
    points.myRedim(-1);
    kayak.UM->highestDeckUp2D = false;
    kayak.SV->HighestDeckDetermineFast();
    EXPECT_EQ(kayak.SV->iHighestDeck, 340);
    EXPECT_FALSE(kayak.UM->highestDeckUp2D);
}
