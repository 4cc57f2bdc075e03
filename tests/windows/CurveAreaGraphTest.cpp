#include "controls/CanvasSurface.h"
#include "core/DesignStoreIndex.h"
#include "design/WriteReadCore.h"
#include "geometry/TutorDesign.h"
#include "windows/CurveAreaGraph.h"
#include "windows/LimitArea.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(CurveAreaGraph, AClickPicksTheNearestTenMillimetresInsideTheHull)
{
    const struct {
        int x, width, length, station;
    } cases[] = {
        {500, 1016, 5000, 2460},  // 2460.63 rounds to 2461, then 2460
        {1, 1016, 5000, 10},
        {0, 1016, 5000, 10},      // station 0 is kept inside the hull
        {1015, 1016, 5000, 4990}, // as is the length itself
        {2465, 5000, 5000, 2470}, // a remainder of 5 goes up
        {2464, 5000, 5000, 2460},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurveAreaGraph::clickedStation(c.x, c.width, c.length), c.station) << c.x;
    EXPECT_EQ(CurveAreaGraph::clickedStation(500, 0, 5000), std::nullopt);
    // A canvas one pixel wide still picks; a hull of 20 mm has the one
    // station 10 inside it, one shorter none.
    EXPECT_EQ(CurveAreaGraph::clickedStation(0, 1, 5000), 10);
    EXPECT_EQ(CurveAreaGraph::clickedStation(3, 5, 20), 10);
    EXPECT_EQ(CurveAreaGraph::clickedStation(3, 5, 19), std::nullopt);
}

TEST(CurveAreaGraph, StationsAndAreasMapToColumnsAndRows)
{
    EXPECT_EQ(CurveAreaGraph::column(0, 1016, 5000), 0);
    EXPECT_EQ(CurveAreaGraph::column(5000, 1016, 5000), 1015);
    EXPECT_EQ(CurveAreaGraph::column(2575, 1016, 5000), 522);  // 522.725
    EXPECT_EQ(CurveAreaGraph::row(0, 275, 51000), 274);
    EXPECT_EQ(CurveAreaGraph::row(51000, 275, 51000), 0);
    EXPECT_EQ(CurveAreaGraph::midline(200, 4951), 2575);
    // A zero divisor gives no pixel at all.
    EXPECT_EQ(CurveAreaGraph::column(2500, 1016, 0), std::nullopt);
    EXPECT_EQ(CurveAreaGraph::row(1000, 275, 0), std::nullopt);
}

TEST(LimitArea, BoundsEveryFiftyMillimetresUpToTheHullsEnd)
{
    const QList<int> tutor = LimitArea::stations(200, 4950, 5000);
    EXPECT_EQ(tutor.size(), 96);
    ASSERT_FALSE(tutor.isEmpty());
    EXPECT_EQ(tutor.first(), 250);
    EXPECT_EQ(tutor.last(), 5000);

    const QList<int> late = LimitArea::stations(210, 4990, 5000);
    ASSERT_GE(late.size(), 2);
    EXPECT_EQ(late.first(), 260);
    EXPECT_EQ(late[late.size() - 2], 4960);
    EXPECT_EQ(late.last(), 5000);  // 5010 cut back to the length
}

// The tutor's limit area over a canvas of 100 by 50 pixels, 50 mm a column:
// the whole height is shaded from the bow to the enter (columns 0 to 4) and
// from the leave to the stern (column 99), where no section may hold any
// area; between them the shade reaches no lower than the greatest area less
// what a section there may hold, short of the bottom.
class TutorLimitArea : public TutorDesign {};

TEST_F(TutorLimitArea, TheWholeHeightIsShadedOutsideTheWaterlineOnly)
{
    solveTutor();
    ASSERT_EQ(stored(WriteReadCore::iEnter), 200);
    ASSERT_EQ(stored(WriteReadCore::iLeave), 4950);
    ASSERT_EQ(stored(WriteReadCore::iLength), 5000);
    CanvasSurface canvas;
    canvas.setImageSize(QSize(100, 50));
    canvas.setForeColor(QColor(255, 255, 255));
    canvas.pixFillRect(0, 0, 100, 50);
    LimitArea::draw(kayak, canvas, QColor(255, 0, 0));
    const QImage& image = canvas.image();
    const QRgb red = qRgb(255, 0, 0);
    const auto wholeColumn = [&](int x) {
        for (int y = 0; y < 50; ++y) {
            if (image.pixel(x, y) != red)
                return false;
        }
        return true;
    };
    for (const int x : {0, 2, 4, 99})
        EXPECT_TRUE(wholeColumn(x)) << "column " << x;
    for (int x = 10; x <= 90; x += 10) {
        EXPECT_FALSE(wholeColumn(x)) << "column " << x;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// The area a section may hold follows the waterline's angle limit and the
// keel's, each read from its own row: at 2500 mm a limit of either lowered
// from the tutor's changes it, and with both back it is as before.
TEST_F(TutorLimitArea, TheBoundFollowsTheWaterlineAndKeelAngleLimitsEachByItsOwnRow)
{
    solveTutor();
    const double tutor = LimitArea::bound(kayak, 2500);
    ASSERT_GT(tutor, 0);
    for (const int row : {int(DesignStore::iMaxWatAngDeg), int(DesignStore::iMaxKeelAngDeg)}) {
        SCOPED_TRACE(testing::Message() << row << " at " << stored(row));
        const int limit = stored(row);
        store(row, limit - 10);
        EXPECT_NE(LimitArea::bound(kayak, 2500), tutor);
        store(row, limit);
        EXPECT_EQ(LimitArea::bound(kayak, 2500), tutor);
    }
}
