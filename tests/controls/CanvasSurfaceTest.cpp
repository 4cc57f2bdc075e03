#include "controls/CanvasSurface.h"

#include <QList>
#include <QPolygon>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <utility>
#include <vector>

namespace {

const QColor white(255, 255, 255);

using Operation = std::function<void(CanvasSurface&)>;

// Every primitive, each in its own colour, so a pen, brush or font left
// behind by the one before would show in the pixels.
std::vector<std::pair<const char*, Operation>> operations()
{
    const auto coloured = [](QColor colour, Operation draw) {
        return [colour, draw](CanvasSurface& s) {
            s.setForeColor(colour);
            draw(s);
        };
    };
    return {
        {"line", coloured(QColor(200, 0, 0), [](CanvasSurface& s) { s.pixLine(3, 4, 57, 31); })},
        {"polyline",
         coloured(QColor(0, 150, 0), [](CanvasSurface& s) { s.pixPolyline(QPolygon({{2, 30}, {20, 5}, {40, 35}})); })},
        {"rect", coloured(QColor(0, 0, 220), [](CanvasSurface& s) { s.pixRect(10, 8, 30, 20); })},
        {"fillRect", coloured(QColor(90, 90, 0), [](CanvasSurface& s) { s.pixFillRect(25, 2, 12, 9); })},
        {"oval", coloured(QColor(0, 120, 120), [](CanvasSurface& s) { s.pixOval(5, 12, 26, 17); })},
        {"fillOval", coloured(QColor(130, 0, 130), [](CanvasSurface& s) { s.pixFillOval(35, 15, 19, 13); })},
        {"fillPolygon", coloured(QColor(60, 30, 10),
                                 [](CanvasSurface& s) { s.pixFillPolygon(QList<int>{0, 44, 3, 58, 20, 47, 37}); })},
        {"text", coloured(QColor(10, 60, 200), [](CanvasSurface& s) { s.pixText(QStringLiteral("Ab 12"), 6, 24, 0); })},
        {"pixel", [](CanvasSurface& s) { s.pixSet(30, 20, QColor(250, 120, 0)); }},
    };
}

}  // namespace

// The drawing context stays open between operations: every pair of
// primitives drawn straight through gives the pixels they give with the
// image handed out between them, which closes the context each time.
TEST(CanvasSurface, PrimitivesDrawnStraightThroughMatchPrimitivesDrawnOneByOne)
{
    const auto ops = operations();
    for (const auto& [firstName, first] : ops) {
        for (const auto& [secondName, second] : ops) {
            CanvasSurface straight;
            straight.setImageSize(QSize(61, 40));
            first(straight);
            second(straight);

            CanvasSurface oneByOne;
            oneByOne.setImageSize(QSize(61, 40));
            first(oneByOne);
            (void)oneByOne.image();
            second(oneByOne);

            EXPECT_EQ(straight.image(), oneByOne.image()) << firstName << " then " << secondName;
        }
    }
}

// Text stands on the line it is given: capitals without descenders ink the
// rows just above y, up to their height, and none below it.
TEST(CanvasSurface, TextStandsOnTheLineItIsGiven)
{
    CanvasSurface s;
    s.setImageSize(QSize(80, 80));
    s.setForeColor(QColor(0, 0, 0));
    s.pixText(QStringLiteral("HIE"), 10, 40, 0);
    const QImage shown = s.image();
    int top = -1, bottom = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) != white) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
    }
    ASSERT_GE(top, 0) << "no text drawn";
    EXPECT_LE(bottom, 40);
    EXPECT_GE(bottom, 37);
    EXPECT_LT(top, 37) << "the capitals stand some rows high";
}

TEST(CanvasSurface, AnImageHandedOutKeepsItsPixelsWhileTheCanvasDrawsOn)
{
    CanvasSurface s;
    s.setImageSize(QSize(20, 20));
    s.pixLine(0, 0, 19, 0);
    const QImage before = s.image();
    s.pixFillRect(0, 5, 20, 10);
    s.pixSet(3, 18, QColor(0, 0, 255));
    EXPECT_EQ(before.pixelColor(10, 8), white);
    EXPECT_EQ(before.pixelColor(3, 18), white);
    EXPECT_EQ(s.image().pixelColor(10, 8), QColor(0, 0, 0));
    EXPECT_EQ(s.image().pixelColor(3, 18), QColor(0, 0, 255));
}

TEST(CanvasSurface, AResizeBetweenDrawingsKeepsWhatFitsAndDrawsOnTheNewSize)
{
    CanvasSurface s;
    s.setImageSize(QSize(10, 10));
    s.pixLine(0, 9, 9, 9);
    {
        const CanvasSurface::Batch batch(s);
        s.setImageSize(QSize(30, 12));
        s.pixLine(25, 0, 25, 11);
    }
    EXPECT_EQ(s.pixel(9, 9), QColor(0, 0, 0));
    EXPECT_EQ(s.pixel(15, 9), white);
    EXPECT_EQ(s.pixel(25, 11), QColor(0, 0, 0));
}

TEST(CanvasSurface, EachDrawingAnnouncesItselfAndABatchAnnouncesOnceAtItsEnd)
{
    CanvasSurface s;
    s.setImageSize(QSize(10, 10));
    int announced = 0;
    QObject::connect(&s, &CanvasSurface::imageChanged, [&announced] { ++announced; });
    s.pixLine(0, 0, 9, 9);
    s.pixFillRect(1, 1, 3, 3);
    EXPECT_EQ(announced, 2);
    {
        const CanvasSurface::Batch batch(s);
        s.pixLine(0, 9, 9, 0);
        s.pixRect(2, 2, 5, 5);
        const CanvasSurface::Batch inner(s);
        s.pixOval(1, 1, 6, 6);
        EXPECT_EQ(announced, 2);
    }
    EXPECT_EQ(announced, 3);
}

// A burst a failure ends (the redraw ran out of memory) announces nothing:
// nothing runs amid the failure's unwinding that could fail in turn, and
// the failure reaches its handler, which shows the design again.
TEST(CanvasSurface, ABatchAFailureEndsAnnouncesNothing)
{
    CanvasSurface s;
    s.setImageSize(QSize(10, 10));
    int announced = 0;
    QObject::connect(&s, &CanvasSurface::imageChanged, [&announced] {
        ++announced;
        throw std::bad_alloc();
    });
    EXPECT_THROW(
        {
            const CanvasSurface::Batch batch(s);
            s.pixLine(0, 9, 9, 0);
            throw std::bad_alloc();
        },
        std::bad_alloc);
    EXPECT_EQ(announced, 0);
    // The next burst announces itself again.
    QObject::disconnect(&s, &CanvasSurface::imageChanged, nullptr, nullptr);
    QObject::connect(&s, &CanvasSurface::imageChanged, [&announced] { ++announced; });
    {
        const CanvasSurface::Batch batch(s);
        s.pixLine(0, 0, 9, 9);
    }
    EXPECT_EQ(announced, 1);
}

// A rectangle's outline is one pixel wide, like every line the windows
// draw: the pixels of its four sides and none inside or outside them.
TEST(CanvasSurface, ARectangleIsOutlinedOnePixelWide)
{
    CanvasSurface s;
    s.setImageSize(QSize(50, 40));
    s.pixRect(10, 8, 30, 20);
    const QColor black(0, 0, 0);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            const bool across = (y == 8 || y == 27) && x >= 10 && x <= 39;
            const bool down = (x == 10 || x == 39) && y >= 8 && y <= 27;
            EXPECT_EQ(s.pixel(x, y), across || down ? black : white) << x << ", " << y;
        }
    }
}

// An empty or negative box draws nothing and tells no change; a box one
// pixel wide or high is no empty one: it shows, within its own pixels.
TEST(CanvasSurface, AnEmptyBoxDrawsNothingAndAOnePixelBoxStillShows)
{
    using Box = void (CanvasSurface::*)(int, int, int, int);
    const struct {
        const char* name;
        Box draw;
        bool thinShows;  // a filled oval one pixel across has no inside to fill
    } primitives[] = {
        {"rect", &CanvasSurface::pixRect, true},
        {"fillRect", &CanvasSurface::pixFillRect, true},
        {"oval", &CanvasSurface::pixOval, true},
        {"fillOval", &CanvasSurface::pixFillOval, false},
    };
    const QSize empties[] = {{0, 6}, {6, 0}, {0, 0}, {-3, 6}, {6, -3}};
    const QSize thins[] = {{1, 6}, {6, 1}};
    const QPoint corner(4, 5);
    const QColor ink(0, 90, 160);
    for (const auto& p : primitives) {
        for (const QSize& box : empties) {
            CanvasSurface s;
            s.setImageSize(QSize(20, 20));
            s.setForeColor(ink);
            int announced = 0;
            QObject::connect(&s, &CanvasSurface::imageChanged, [&announced] { ++announced; });
            (s.*p.draw)(corner.x(), corner.y(), box.width(), box.height());
            EXPECT_EQ(announced, 0) << p.name << " " << box.width() << " by " << box.height();
            int inked = 0;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 20; ++x)
                    inked += s.pixel(x, y) != white;
            }
            EXPECT_EQ(inked, 0) << p.name << " " << box.width() << " by " << box.height();
        }
        if (!p.thinShows)
            continue;
        for (const QSize& box : thins) {
            CanvasSurface s;
            s.setImageSize(QSize(20, 20));
            s.setForeColor(ink);
            (s.*p.draw)(corner.x(), corner.y(), box.width(), box.height());
            const QRect within(corner, box);
            int inked = 0;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 20; ++x) {
                    const QColor shown = s.pixel(x, y);
                    if (shown == white)
                        continue;
                    ++inked;
                    EXPECT_TRUE(within.contains(x, y)) << p.name << " inks " << x << ", " << y << " outside its box";
                    EXPECT_EQ(shown, ink) << p.name << " at " << x << ", " << y;
                }
            }
            EXPECT_GT(inked, 0) << p.name << " " << box.width() << " by " << box.height() << " drew nothing";
        }
    }
}
