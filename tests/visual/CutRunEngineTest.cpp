/*
 * Checks where horizontal and lengthwise planes cut a made-up hull and how the cut is joined into
 * lines. SlicePlanePainter reads stations 10 mm apart from a fake SliceSections, searches beyond
 * the ends of a run through solvedAt(), and draws on a recording canvas. The tests then read the
 * canvas for the points and the solved list for the searches. PeakSections has one fixed peak,
 * ProfileSections a crown passed in, and CutRunEngine::pieces is also tested directly.
 */
#include "geometry/CrossSection.h"
#include "visual/CutRunEngine.h"
#include "visual/PlaneSettings.h"
#include "visual/SlicePlanePainter.h"
#include "visual/SliceRecordingCanvas.h"
#include "visual/SliceSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

// A section whose deck crown peaks at station 250 (300 mm high, falling 1 mm
// per mm of station), seam at 100 mm, seam half-breadth 200 - |m - 250|;
// its outline functions give recognisable values.
class PeakSection : public CrossSection {
public:
    explicit PeakSection(int m = 0)
    {
        iPoint = m;
        rSeamHt = 100.0;
        rDeckHt = 300.0 - std::abs(m - 250);
        rSeamHalfWth = 200.0 - std::abs(m - 250);
        rDraft = 50.0;
        rWatHalfWth = 80.0;
    }
    // Gives the no-value mark only when brokenAt equals the section's own millimetre; the default
    // -1 matches no station. The other outline constants differ, so a drawn height tells which
    // outline it came from.
    double rChosenDeckX_Y(double) const override { return iPoint == brokenAt ? -99999.0 : 40.0; }
    double rChosenDeckY_X(double) const override { return 250.0; }
    double rChosenSideY_X(double) const override { return 50.0; }
    double rHullY_X(double) const override { return -30.0; }
    int brokenAt = -1;
};

class PeakSections : public SliceSections {
public:
    PeakSections()
    {
        // Index 25 is therefore 250 mm, and 50, the last index, is 500 mm.
        for (int i = 0; i <= 50; ++i)
            sections.emplace_back(10 * i);
    }
    int stationCount() const override { return 50; }
    int lengthMM() const override { return 500; }
    const CrossSection& stored(int i) const override { return sections.at(static_cast<std::size_t>(i)); }
    // Logs each millimetre asked for. The reference is to scratch, which the next call overwrites,
    // so a caller must read it before solving again.
    const CrossSection& solvedAt(int mm) override
    {
        solved.push_back(mm);
        scratch = PeakSection(mm);
        return scratch;
    }
    double waterHalfWidthAt(int) override { return 0.0; }
    double seamHeightAt(int mm) override { return 1000.0 + mm; }
    std::vector<PeakSection> sections;
    PeakSection scratch;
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

// Joins the lines end to end, taking the start point of the first one only. A gap between two
// lines is lost, so this suits unbroken runs.
QList<QPointF> runPoints(const QList<SliceRecordingCanvas::Line>& lines)
{
    QList<QPointF> points;
    for (const auto& l : lines) {
        if (points.isEmpty())
            points.append(QPointF(l.x1, l.y1));
        points.append(QPointF(l.x2, l.y2));
    }
    return points;
}

// The crown is at least 200 from 150 to 350 mm, which makes 21 stations. At 149 and 351 it is 199,
// so each search stops after one millimetre and closes halfway, at 149.5 and 350.5.
TEST(SliceDeckPlane, RunEndsCloseOntoTheCentrelineHalfAMillimetreOut)
{
    PeakSections sections;
    SliceRecordingCanvas canvas;
    Mono mono;
    SlicePlanePainter painter(canvas, mono, sections);
    EXPECT_EQ(painter.DrawDeckHorizPlane(200.0, 100, 300), 0);
    const QList<QPointF> points = runPoints(canvas.lines);
    ASSERT_FALSE(points.isEmpty());
    EXPECT_EQ(points.first(), QPointF(149.5, 0.0));
    EXPECT_EQ(points[1], QPointF(150.0, 40.0));
    EXPECT_EQ(points.last(), QPointF(350.5, 0.0));
    EXPECT_EQ(points.size(), 21 + 2);
    for (const auto& l : canvas.lines) {
        EXPECT_TRUE(l.mirrored);
        EXPECT_EQ(l.colour, QColor(9, 8, 7));
    }
    EXPECT_EQ(sections.solved, (std::vector<int>{149, 351}));
    EXPECT_EQ(canvas.foreColor(), QColor(0, 0, 0));
}

TEST(SliceDeckPlane, SearchesStayInsideTheHullAndARunAtTheLastStationIsLeftAsItIs)
{
    PeakSections sections;
    SliceRecordingCanvas canvas;
    Mono mono;
    SlicePlanePainter painter(canvas, mono, sections);
    // The plane meets the seam rising above it at both ends: searched, not closed.
    painter.DrawDeckHorizPlane(100.0, 100, 300);
    // The crown at 49 and 451 is 99, under the plane, so each search ends at its first millimetre
    // and the line stops at stations 50 and 450.
    EXPECT_EQ(sections.solved, (std::vector<int>{49, 451}));
    QList<QPointF> points = runPoints(canvas.lines);
    ASSERT_FALSE(points.isEmpty());
    EXPECT_EQ(points.first().x(), 50.0);
    EXPECT_EQ(points.last().x(), 450.0);

    // A deck high everywhere: one run to the last station, drawn with no search.
    for (PeakSection& s : sections.sections)
        s.rDeckHt = 300.0;
    sections.solved.clear();
    canvas.lines.clear();
    painter.DrawDeckHorizPlane(200.0, 100, 300);
    // A run that reaches the last station is not searched at its other end either, although it
    // begins at 10 mm.
    EXPECT_TRUE(sections.solved.empty());
    points = runPoints(canvas.lines);
    ASSERT_FALSE(points.isEmpty());
    EXPECT_EQ(points.first().x(), 10.0);
    EXPECT_EQ(points.last().x(), 500.0);
}

TEST(SliceDeckPlane, APointWithoutValueBreaksTheLineAndIsCounted)
{
    PeakSections sections;
    sections.sections[25].brokenAt = 250;
    SliceRecordingCanvas canvas;
    Mono mono;
    SlicePlanePainter painter(canvas, mono, sections);
    EXPECT_EQ(painter.DrawDeckHorizPlane(200.0, 100, 300), 1);
    // The lines are checked one by one, since runPoints would hide the gap.
    for (const auto& l : canvas.lines) {
        EXPECT_NE(l.y1, -99999.0);
        EXPECT_NE(l.y2, -99999.0);
        EXPECT_FALSE(l.x1 < 250.0 && l.x2 > 250.0);  // no segment bridges the gap
    }
}

TEST(SliceSagittalPlane, BothTracesEndOnTheSeamAtTheSameStations)
{
    PeakSections sections;
    SliceRecordingCanvas canvas;
    Mono mono;
    SlicePlanePainter painter(canvas, mono, sections);
    // Seam half-breadth >= 150 from station 200 to 300.
    painter.DrawSagittalPlane(150.0, 290);
    ASSERT_FALSE(canvas.lines.isEmpty());
    for (const auto& l : canvas.lines)
        EXPECT_FALSE(l.mirrored);
    // Deck lines come first and hull lines second, in equal number, so the list splits in the
    // middle.
    const qsizetype half = canvas.lines.size() / 2;
    const QList<QPointF> deck = runPoints(canvas.lines.mid(0, half));
    const QList<QPointF> hull = runPoints(canvas.lines.mid(half));
    ASSERT_FALSE(deck.isEmpty());
    ASSERT_FALSE(hull.isEmpty());
    // The end lies halfway between the uncut 199 and the cut 200, but its height is the seam's at
    // the uncut millimetre: 1000 + 199 = 1199.
    EXPECT_EQ(deck.first(), QPointF(199.5, 1199.0));
    EXPECT_EQ(deck.last(), QPointF(300.5, 1301.0));
    EXPECT_EQ(hull.first(), deck.first());
    EXPECT_EQ(hull.last(), deck.last());
    EXPECT_EQ(deck[1].y(), 250.0);
    EXPECT_EQ(hull[1].y(), 50.0);  // outside the waterline: the topsides
}

TEST(CutRunEngine, PiecesSkipPointsWithoutValue)
{
    int broken = 0;
    const QList<QPointF> run{{1, 1}, {2, -99999}, {3, 3}, {4, 4}, {5, std::nan("")}};
    const auto pieces = CutRunEngine::pieces(run, broken);
    // NaN counts as missing just as -99999 does, and a gap at the end adds no empty piece.
    EXPECT_EQ(broken, 2);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].size(), 1);
    EXPECT_EQ(pieces[1], (QList<QPointF>{{3, 3}, {4, 4}}));
}

// Sections whose deck crown follows a given profile along the hull, the
// seam at 100 mm; the 10 mm stations and the searched millimetres alike.
class ProfileSections : public SliceSections {
public:
    explicit ProfileSections(std::function<double(int)> crown)
        : crown(std::move(crown))
    {
        // In this body crown means the parameter, which has been moved from, so the heights are
        // read through at(), which uses the member.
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
    double waterHalfWidthAt(int) override { return 0.0; }
    double seamHeightAt(int) override { return 100.0; }
    std::vector<int> solved;

private:
    PeakSection at(int mm) const
    {
        PeakSection s(mm);
        s.rDeckHt = crown(mm);
        return s;
    }
    std::function<double(int)> crown;
    std::vector<PeakSection> sections;
    PeakSection scratch;
};

// Both ends are included; the list is empty when from is below to.
std::vector<int> descending(int from, int to)
{
    std::vector<int> out;
    for (int m = from; m >= to; --m)
        out.push_back(m);
    return out;
}

std::vector<int> ascending(int from, int to)
{
    std::vector<int> out;
    for (int m = from; m <= to; ++m)
        out.push_back(m);
    return out;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each search takes the nine millimetres between a run's end station and the
// uncut station beside it, one by one, and no more: cut all the way, it ends
// at the ninth without a closing point; a run from the first station searches
// down to millimetre 1, never 0.
TEST(SliceDeckPlane, EachSearchCoversTheNineMillimetresBesideTheRunAndNoMore)
{
    struct Case {
        const char* name;
        std::function<double(int)> crown;
        double plane;
        std::vector<int> solved;
        double firstX, lastX;
    };
    // With the plane at 200.5 the first crown is cut from 151 to 349, so the searches from
    // stations 160 and 340 meet no uncut millimetre. The second crown is cut up to 100; at 101 it
    // is 199, and the run closes at 100.5.
    const Case cases[] = {
        {"cut all nine millimetres at both ends", [](int m) { return 300.0 - std::abs(m - 250); }, 200.5,
         joined(descending(159, 151), ascending(341, 349)), 151.0, 349.0},
        {"from the first station, closed at the stern",
         [](int m) { return 300.0 - m; }, 200.0, joined(descending(9, 1), {101}), 1.0, 100.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileSections sections(c.crown);
        SliceRecordingCanvas canvas;
        Mono mono;
        SlicePlanePainter painter(canvas, mono, sections);
        painter.DrawDeckHorizPlane(c.plane, 100, 300);
        // The order counts as well: the lower end is searched before the upper one.
        EXPECT_EQ(sections.solved, c.solved);
        const QList<QPointF> points = runPoints(canvas.lines);
        ASSERT_FALSE(points.isEmpty());
        EXPECT_EQ(points.first().x(), c.firstX);
        EXPECT_EQ(points.last().x(), c.lastX);
    }
}

}  // namespace
