// The rocker tweak window's where-selected strip: the band over the stretch
// a chosen point may move in, for every row of its table (the near-end
// boxes, the points next to them, the points ahead of the entry and aft of
// the leave, the entry and leave points themselves, and the points from
// the entry to the leave), drawn from the band's start to its stop.

#include "TweakRockerFixture.h"

#include "controls/cnIsotropic.h"
#include "support/CanvasColumn.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

struct TweakRockerStrip : TweakRockerWindow {
    // Thirteen points on a hull whose waterline runs from 500 to 4500 mm:
    // three before the entry point (4), the deepest (6) between, and three
    // after the leave point (8).
    void thirteenPoints()
    {
        const std::pair<int, int> points[] = {{0, 330},    {30, 250},   {200, 120},  {350, 40},  {500, 0},
                                              {1500, -100}, {2700, -140}, {3800, -80}, {4500, 0},  {4650, 50},
                                              {4800, 120},  {4975, 170},  {5000, 180}};
        twk().rockPoints(fixtureWrite()).myRedim(-1);
        for (const auto& [x, y] : points)
            twk().rockPoints(fixtureWrite()).append(x, y);
        twk().setRockPointCount(fixtureWrite(), int(std::size(points)));
        twk().fixEntryIndex = 4;
        twk().fixLowIndex = 6;
        twk().fixLeaveIndex = 8;
        twk().setNearPointBoundaries();
        twk().reDoControlPoints();
    }

    // The window open on the hull from 500 to 4500 mm with its thirteen
    // points, nothing told.
    void openWithThirteenPoints()
    {
        store.set2(WriteReadCore::iEnter, 500);
        store.set2(WriteReadCore::iLeave, 4500);
        k.UM->ItemChanged(QStringLiteral("iEnter"));
        k.UM->ItemChanged(QStringLiteral("iLeave"));
        k.UM->UpdateEverything();
        open();
        thirteenPoints();
        dialogs.messages.clear();
    }

    // The band's start and stop for the chosen point c, by the first row of
    // the table whose condition holds.
    std::pair<int, int> band(int c)
    {
        TwkRckBez& t = twk();
        const int n = t.rockPointCount();
        const auto X = [&t](int i) { return t.getRockX(i); };
        if (c == 1)
            return {t.npBowMinX, t.npBowMaxX};
        if (c == 2)
            return {t.npBowMaxX + 20, X(c + 1) - 20};
        if (c == n - 2)
            return {t.npSternMinX, t.npSternMaxX};
        if (c == n - 3)
            return {X(c - 1) + 20, t.npSternMinX - 20};
        if (c < t.fixEntryIndex)
            return {X(c - 1) + 20, X(c + 1) - 20};
        if (c == t.fixEntryIndex)
            return {X(c - 1) + 20, X(c + 1) - 30};
        if (c == t.fixLeaveIndex)
            return {X(c - 1) + 30, X(c + 1) - 20};
        if (c > t.fixLeaveIndex)
            return {X(c - 1) + 20, X(c + 1) - 20};
        return {X(c - 1) + 30, X(c + 1) - 30};
    }
};

}  // namespace

TEST_F(TweakRockerStrip, TheBandSpansEachRowsStretch)
{
    openWithThirteenPoints();
    cnIsotropic& strip = *w->cnWhereSelectedBez;
    const QColor bandColour(192, 192, 255);
    // Each row of the table once: the bow box, the point after it, a point
    // ahead of the entry, the entry, the points from it to the leave, the
    // leave, a point after it, the point before the stern box, the box.
    for (int c = 1; c <= 11; ++c) {
        SCOPED_TRACE(c);
        twk().setChosenRockIndex(c);
        w->drawWhereSelectedBez();
        const auto [start, stop] = band(c);
        ASSERT_LT(start + 30, stop) << "a band of some width";
        // The band's columns on a row clear of the fixed points' dots.
        const QImage& shown = strip.image();
        int left = -1, right = -1;
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, 1) == bandColour) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        // From the start's column, as wide as the span and a millimetre more
        // at the strip's scale.
        const int width = int(std::ceil(strip.xToPixel * ((stop - start) + 1)));
        EXPECT_EQ(left, strip.xPixelFromX(start)) << "start " << start;
        EXPECT_EQ(right, strip.xPixelFromX(start) + width - 1) << "stop " << stop;
        // The chosen point's red line within the band, to the pixel.
        const int chosen = strip.xPixelFromX(twk().getRockX(c));
        bool red = false;
        for (int x = chosen - 1; x <= chosen + 1; ++x)
            red = red || shown.pixelColor(x, 1) == QColor(255, 0, 0);
        EXPECT_TRUE(red);
    }
    // No chosen point, or an end point: no band.
    for (int c : {-1, 0, 12}) {
        SCOPED_TRACE(c);
        twk().setChosenRockIndex(c);
        w->drawWhereSelectedBez();
        const QImage& shown = strip.image();
        int banded = 0;
        for (int x = 0; x < shown.width(); ++x)
            banded += shown.pixelColor(x, 1) == bandColour;
        EXPECT_EQ(banded, 0);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Every inner point stands in the strip as a dark grey line the strip's
// height, but the three fixed ones, which are drawn in their own green.
TEST_F(TweakRockerStrip, EachFreeInnerPointIsADarkGreyLine)
{
    openWithThirteenPoints();
    cnIsotropic& strip = *w->cnWhereSelectedBez;
    twk().setChosenRockIndex(-1);
    w->drawWhereSelectedBez();
    const QImage& shown = strip.image();
    ASSERT_GT(shown.height(), 0);
    const QColor grey(51, 51, 51);
    // The free inner points of the thirteen, a column apart and more at
    // the strip's tenth of a pixel a millimetre.
    const int free[] = {30, 200, 350, 1500, 3800, 4650, 4800, 4975};
    for (int station : free)
        EXPECT_EQ(columnPixels(strip, strip.xPixelFromX(station), grey), shown.height()) << "station " << station;
    int total = 0;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            total += shown.pixelColor(x, y) == grey;
    EXPECT_EQ(total, int(std::size(free)) * shown.height());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
