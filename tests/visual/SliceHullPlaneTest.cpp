// The hull plane painter on sections made to order: which sections a plane
// cuts (from the seam above the water down to the keel, both ends
// included), the half-breadth it takes above, at and below the waterline,
// and where a run's ends close onto the centreline (an end half-breadth
// strictly under 90 % of the seam's, with four points or more) or stay open.

#include "geometry/CrossSection.h"
#include "visual/PlaneSettings.h"
#include "visual/SlicePlanePainter.h"
#include "visual/SliceRecordingCanvas.h"
#include "visual/SliceSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A section whose keel depth and seam height are given per station; its
// outlines answer one half-breadth each: the topsides 60, the underwater
// hull `hull`, the waterline 80.
class MadeSection : public CrossSection {
public:
    double rHullX_Y(double) const override { return hull; }
    double rChosenSideX_Y(double) const override { return 60.0; }
    double hull = 40.0;
};

class MadeSections : public SliceSections {
public:
    using Shape = std::function<double(int)>;
    MadeSections(Shape draft, Shape seam, double hull, double seamHalf)
        : draft(std::move(draft))
        , seam(std::move(seam))
        , hull(hull)
        , seamHalf(seamHalf)
    {
        for (int i = 0; i <= 50; ++i)
            sections.push_back(at(10 * i));
    }
    int stationCount() const override { return 50; }
    int lengthMM() const override { return 500; }
    const CrossSection& stored(int i) const override { return sections.at(static_cast<std::size_t>(i)); }
    const CrossSection& solvedAt(int mm) override
    {
        solved.push_back(mm);
        scratch = at(mm);
        return scratch;
    }
    double waterHalfWidthAt(int) override { return 80.0; }
    double seamHeightAt(int) override { return 0.0; }

    MadeSection at(int m) const
    {
        MadeSection s;
        s.iPoint = m;
        s.rDraft = draft(m);
        s.rSeamHt = seam(m);
        s.rSeamHalfWth = seamHalf;
        s.rWatHalfWth = 80.0;
        s.hull = hull;
        return s;
    }

    Shape draft, seam;
    double hull, seamHalf;
    std::vector<MadeSection> sections;
    MadeSection scratch;
    std::vector<int> solved;
};

class Mono : public PlaneSettings {
public:
    int colourMode() const override { return 0; }
    QColor monoColour() const override { return QColor(9, 8, 7); }
    QColor gradientStart() const override { return {}; }
    QColor gradientStop() const override { return {}; }
    QColor contourColour(int) const override { return {}; }
};

// The runs drawn, each as its points: a line that does not start where the
// one before it ended starts a new run.
std::vector<QList<QPointF>> runsOf(const QList<SliceRecordingCanvas::Line>& lines)
{
    std::vector<QList<QPointF>> runs;
    for (const auto& l : lines) {
        if (runs.empty() || runs.back().last() != QPointF(l.x1, l.y1))
            runs.push_back({QPointF(l.x1, l.y1)});
        runs.back().append(QPointF(l.x2, l.y2));
    }
    return runs;
}

// 10 mm stations from..to, each at the half-breadth.
QList<QPointF> stations(int from, int to, double halfBreadth)
{
    QList<QPointF> points;
    for (int m = from; m <= to; m += 10)
        points.append(QPointF(m, halfBreadth));
    return points;
}

std::string text(const QList<QPointF>& points)
{
    std::string out;
    for (const QPointF& p : points)
        out += "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") ";
    return out;
}

// A V-shaped keel 100 mm deep at station 250 and a seam 100 mm high there,
// each falling 1 mm per mm of station.
double vee(int m)
{
    return 100.0 - std::abs(m - 250);
}

}  // namespace

TEST(SliceHullPlane, APlaneCutsFromTheSeamDownToTheKeelBothEndsIncluded)
{
    const struct {
        const char* what;
        double d;
        // The cut stretch, in whole millimetres, and the half-breadth on it.
        int first, last;
        double halfBreadth;
    } cases[] = {
        // Under the water the keel bounds the stretch: 100 - |m - 250| >= 30.
        {"30 mm under the water", 30.0, 180, 320, 40.0},
        {"96 mm under the water", 96.0, 246, 254, 40.0},
        // Above it the seam does: 100 - |m - 250| >= 50.
        {"50 mm above the water", -50.0, 200, 300, 60.0},
        // At the waterline the keel again, and the waterline's half-breadth.
        {"on the waterline", 0.0, 150, 350, 80.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MadeSections sections(vee, vee, 40.0, 100.0);
        SliceRecordingCanvas canvas;
        Mono mono;
        SlicePlanePainter painter(canvas, mono, sections);
        EXPECT_EQ(painter.DrawHullHorizPlane(c.d, -100, 100), 0);
        const auto runs = runsOf(canvas.lines);
        ASSERT_EQ(runs.size(), 1u);
        const QList<QPointF>& run = runs.front();
        // Every stretch ends under 90 % of the seam's 100 mm: closed half a
        // millimetre beyond its last cut millimetre. The searches add each
        // cut millimetre between the stretch's ends and the 10 mm stations
        // next to them; the stored stations lie between.
        QList<QPointF> wanted;
        const int firstStation = (c.first + 9) / 10 * 10, lastStation = c.last / 10 * 10;
        wanted.append(QPointF(c.first - 0.5, 0.0));
        for (int m = c.first; m < firstStation; ++m)
            wanted.append(QPointF(m, c.halfBreadth));
        wanted.append(stations(firstStation, lastStation, c.halfBreadth));
        for (int m = lastStation + 1; m <= c.last; ++m)
            wanted.append(QPointF(m, c.halfBreadth));
        wanted.append(QPointF(c.last + 0.5, 0.0));
        EXPECT_EQ(run, wanted) << text(run);
        for (const auto& l : canvas.lines) {
            EXPECT_TRUE(l.mirrored);
            EXPECT_EQ(l.colour, QColor(9, 8, 7));
        }
        EXPECT_EQ(canvas.foreColor(), QColor(0, 0, 0));
    }
}

// The closing rule at a run's ends: the end half-breadth against 90 % of
// the seam half-breadth of the first millimetre not cut, strictly under;
// and four points or more in the run.
TEST(SliceHullPlane, ARunClosesOnlyUnderNinetyPerCentOfTheSeamWithFourPointsOrMore)
{
    // A keel 100 mm deep from station from to station to, none beyond.
    const auto flat = [](int from, int to) {
        return [from, to](int m) { return m >= from && m <= to ? 100.0 : -10.0; };
    };
    const auto seam = [](int) { return 200.0; };
    const struct {
        const char* what;
        int from, to;
        double hull;
        bool closed;
    } cases[] = {
        {"well under 90 %", 230, 260, 40.0, true},
        {"just under 90 %", 230, 260, 89.9, true},
        {"at 90 %", 230, 260, 90.0, false},
        {"over 90 %", 230, 260, 95.0, false},
        {"four points", 230, 260, 40.0, true},
        {"three points", 230, 250, 40.0, false},
        {"two points", 230, 240, 40.0, false},
        {"many points", 100, 400, 40.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MadeSections sections(flat(c.from, c.to), seam, c.hull, 100.0);
        SliceRecordingCanvas canvas;
        Mono mono;
        SlicePlanePainter painter(canvas, mono, sections);
        painter.DrawHullHorizPlane(50.0, -100, 100);
        const auto runs = runsOf(canvas.lines);
        ASSERT_EQ(runs.size(), 1u);
        QList<QPointF> wanted = stations(c.from, c.to, c.hull);
        if (c.closed) {
            wanted.prepend(QPointF(c.from - 0.5, 0.0));
            wanted.append(QPointF(c.to + 0.5, 0.0));
        }
        EXPECT_EQ(runs.front(), wanted) << text(runs.front());
        // One millimetre searched at each end, the first not cut.
        EXPECT_EQ(sections.solved, (std::vector<int>{c.from - 1, c.to + 1}));
    }
}

// Two keels: two runs, each searched and closed; a run still cut at the
// last station is drawn as it stands, with no search and no closing point.
TEST(SliceHullPlane, EachRunIsSearchedAndOneAtTheLastStationIsLeftOpen)
{
    const auto keels = [](int m) { return (m >= 100 && m <= 200) || m >= 400 ? 100.0 : -10.0; };
    MadeSections sections(keels, [](int) { return 200.0; }, 40.0, 100.0);
    SliceRecordingCanvas canvas;
    Mono mono;
    SlicePlanePainter painter(canvas, mono, sections);
    painter.DrawHullHorizPlane(50.0, -100, 100);
    const auto runs = runsOf(canvas.lines);
    ASSERT_EQ(runs.size(), 2u);
    QList<QPointF> first = stations(100, 200, 40.0);
    first.prepend(QPointF(99.5, 0.0));
    first.append(QPointF(200.5, 0.0));
    EXPECT_EQ(runs[0], first) << text(runs[0]);
    EXPECT_EQ(runs[1], stations(400, 500, 40.0)) << text(runs[1]);
    EXPECT_EQ(sections.solved, (std::vector<int>{99, 201}));
}

// A plane below every keel or above every seam cuts nothing and draws
// nothing.
TEST(SliceHullPlane, APlaneBeyondTheHullDrawsNothing)
{
    for (double d : {101.0, -101.0, 500.0}) {
        SCOPED_TRACE(d);
        MadeSections sections(vee, vee, 40.0, 100.0);
        SliceRecordingCanvas canvas;
        Mono mono;
        SlicePlanePainter painter(canvas, mono, sections);
        painter.DrawHullHorizPlane(d, -100, 100);
        EXPECT_TRUE(canvas.lines.isEmpty());
        EXPECT_TRUE(sections.solved.empty());
        EXPECT_EQ(canvas.foreColor(), QColor(0, 0, 0));
    }
}
