#include "GreyPlanes.h"

#include "core/DesignStoreIndex.h"
#include "core/Palette.h"
#include "geometry/TutorDesign.h"
#include "geometry/XsecGroup.h"
#include "visual/DesignSliceSections.h"
#include "visual/SliceRecordingCanvas.h"
#include "visual/SlicePlanePainter.h"
#include "visual/SliceStack.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace {

class SliceTutor : public TutorDesign {
protected:
    SliceTutor()
    {
        solveTutor();
        canvas.setImageSize(QSize(1010, 180));
    }
    void hullBox()
    {
        canvas.xMin = -10;
        canvas.xMax = stored(WriteReadCore::iLength) + 10;
        canvas.yMin = -295;
        canvas.yMax = 295;
        canvas.InitialDimension();
    }
    SliceRecordingCanvas canvas;
};

TEST_F(SliceTutor, WaterTintFollowsTheWaterlineFromEnterToLeave)
{
    ASSERT_EQ(stored(WriteReadCore::iEnter), 200);
    ASSERT_EQ(stored(WriteReadCore::iLeave), 4950);
    hullBox();
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    stack.DrawHullWater(canvas, QColor(200, 220, 255));
    ASSERT_EQ(canvas.fills.size(), 477);
    const double w = kayak.XG->axXS[20].rWatHalfWth;
    const QList<double> first{200, 0, 200, w, 200, -w, 200, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ(canvas.fills.first()[k], first[k]) << k;
    EXPECT_EQ(canvas.fills.last()[2], 4950.0);
    EXPECT_EQ(canvas.fills.last()[3], 0.0);
    EXPECT_EQ(canvas.foreColor(), QColor(0, 0, 0));
}

TEST_F(SliceTutor, StacksDrawTheirPlanesAndLeaveTheDesignsSpecificSectionAlone)
{
    hullBox();
    kayak.XG->iPointXS = -99999;
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    GreyPlanes grey;
    stack.DrawDeckSlabs(canvas, grey, 10);
    stack.DrawHullSlabs(canvas, grey, 20, true, QColor(200, 220, 255));
    EXPECT_EQ(kayak.XG->iPointXS, -99999);
    EXPECT_FALSE(canvas.lines.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    EXPECT_EQ(stack.hullBottom(), -std::max(stored(WriteReadCore::iSeamHtBow), stored(WriteReadCore::iSeamHtStern)));
}

TEST_F(SliceTutor, SideStackDrawsBothTraces)
{
    canvas.xMin = -10;
    canvas.xMax = stored(WriteReadCore::iLength) + 10;
    canvas.yMin = -150;
    canvas.yMax = kayak.SV->iHighestDeck + 10;
    canvas.InitialDimension();
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    GreyPlanes grey;
    stack.DrawSagittalSlabs(canvas, grey, 20, true, QColor(200, 220, 255));
    EXPECT_FALSE(canvas.lines.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// Over the side stack's planes the profile is drawn again, last: the rocker
// and the deck in black and the side seam in grey, so no plane hides it.
TEST_F(SliceTutor, TheSideStacksProfileLiesOverItsPlanes)
{
    canvas.xMin = -10;
    canvas.xMax = stored(WriteReadCore::iLength) + 10;
    canvas.yMin = -150;
    canvas.yMax = kayak.SV->iHighestDeck + 10;
    canvas.InitialDimension();
    SliceRecordingCanvas profile;
    profile.setImageSize(canvas.image().size());
    profile.xMin = canvas.xMin;
    profile.xMax = canvas.xMax;
    profile.yMin = canvas.yMin;
    profile.yMax = canvas.yMax;
    profile.InitialDimension();
    kayak.SV->drawRockerIso(profile, QColor(0, 0, 0));
    kayak.SV->DrawSideSeamIso(profile, QColor(200, 200, 200));
    kayak.SV->BezDrawDeckIso(profile, QColor(0, 0, 0));
    ASSERT_FALSE(profile.lines.isEmpty());

    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    GreyPlanes grey;
    for (const bool water : {false, true}) {
        SCOPED_TRACE(water ? "with the water" : "without the water");
        canvas.lines.clear();
        stack.DrawSagittalSlabs(canvas, grey, 20, water, QColor(200, 220, 255));
        ASSERT_GT(canvas.lines.size(), 2 * profile.lines.size());
        const auto key = [](const SliceRecordingCanvas::Line& l) {
            return std::make_tuple(l.x1, l.y1, l.x2, l.y2, l.mirrored, l.colour.rgb());
        };
        std::vector<decltype(key(profile.lines.first()))> last, expected;
        for (qsizetype k = canvas.lines.size() - profile.lines.size(); k < canvas.lines.size(); ++k)
            last.push_back(key(canvas.lines[k]));
        for (const auto& l : profile.lines)
            expected.push_back(key(l));
        std::sort(last.begin(), last.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_TRUE(last == expected);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// A stored section whose deck, side and underwater outlines give no point
// at any height.
class NoDeckPoint : public CrossSection {
public:
    explicit NoDeckPoint(const CrossSection& s)
        : CrossSection(s)
    {
    }
    double rChosenDeckX_Y(double) const override { return -99999.0; }
    double rChosenSideX_Y(double) const override { return -99999.0; }
    double rHullX_Y(double) const override { return -99999.0; }
};

// The design's sections, one stored station answering no deck point.
class OneDeckPointMissing : public SliceSections {
public:
    OneDeckPointMissing(DesignSliceSections& sections, int missing)
        : sections(sections)
        , missing(missing)
        , broken(sections.stored(missing))
    {
    }
    int stationCount() const override { return sections.stationCount(); }
    int lengthMM() const override { return sections.lengthMM(); }
    const CrossSection& stored(int i) const override { return i == missing ? broken : sections.stored(i); }
    const CrossSection& solvedAt(int mm) override { return sections.solvedAt(mm); }
    double waterHalfWidthAt(int mm) override { return sections.waterHalfWidthAt(mm); }
    double seamHeightAt(int mm) override { return sections.seamHeightAt(mm); }

private:
    DesignSliceSections& sections;
    int missing;
    NoDeckPoint broken;
};

// A point the outline cannot give leaves each plane's line open there, and
// the stack tells once how many points it left out: one for each plane that
// cuts that station. The deck planes cut from the seam to the crown; the
// hull planes from the seam above the water (negative) to the draft below
// it, save the waterline itself, which is the section's half-breadth there.
TEST_F(SliceTutor, EachStackTellsTheCountOfPointsItLeftOut)
{
    hullBox();
    DesignSliceSections design(kayak);
    const int station = 250;
    OneDeckPointMissing sections(design, station);
    SliceStack stack(kayak, sections);
    const CrossSection& s = design.stored(station);
    GreyPlanes grey;
    const struct {
        const char* name;
        int bottom, top;
        std::function<bool(int)> leftOut;
        std::function<void()> draw;
    } stacks[] = {
        {"the deck stack", stack.deckBottom(), stack.deckTop(),
         [&](int v) { return s.rSeamHt <= v && v <= s.rDeckHt; }, [&] { stack.DrawDeckSlabs(canvas, grey, 10); }},
        {"the hull stack", stack.hullBottom(), stack.hullTop(),
         [&](int v) { return -s.rSeamHt <= v && v <= s.rDraft && v != 0; },
         [&] { stack.DrawHullSlabs(canvas, grey, 10, false, QColor()); }},
    };
    for (const auto& c : stacks) {
        SCOPED_TRACE(c.name);
        int cutting = 0;
        for (int v : SliceStack::planeValues(c.bottom, c.top, 10)) {
            if (c.leftOut(v))
                ++cutting;
        }
        ASSERT_GT(cutting, 1);
        dialogs.messages.clear();
        c.draw();
        EXPECT_EQ(dialogs.messages,
                  QStringList({QStringLiteral("Some slice outlines could not be found (%1 points); %2 leaves "
                                              "their lines open there.")
                                   .arg(cutting)
                                   .arg(QLatin1String(c.name))}));
    }
}

// A section of a deck whose crown peaks at 300 mm at 250 mm from the bow
// and falls 10 mm a millimetre either way, over a seam at 100 mm; where
// `level` is set the deck there lies on the seam. Its outline gives a
// half-breadth of 40 mm at any height.
class CrownSection : public CrossSection {
public:
    CrownSection(Kayak& design, int mm, bool level)
        : CrossSection(&design, mm)
    {
        rSeamHt = 100.0;
        rDeckHt = level ? 100.0 : 300.0 - 10.0 * std::abs(mm - 250);
        rSeamHalfWth = 200.0;
    }
    double rChosenDeckX_Y(double) const override { return 40.0; }
};

// The crown's sections at every millimetre of a 500 mm hull, the deck
// lying on the seam at the millimetres given.
class CrownSections : public SliceSections {
public:
    CrownSections(Kayak& design, const std::vector<int>& level)
    {
        for (int mm = 0; mm <= 500; ++mm)
            sections.emplace_back(design, mm, std::find(level.begin(), level.end(), mm) != level.end());
    }
    int stationCount() const override { return 50; }
    int lengthMM() const override { return 500; }
    const CrossSection& stored(int i) const override { return sections.at(static_cast<std::size_t>(10 * i)); }
    const CrossSection& solvedAt(int mm) override { return sections.at(static_cast<std::size_t>(mm)); }
    double waterHalfWidthAt(int) override { return 0.0; }
    double seamHeightAt(int) override { return 100.0; }

private:
    std::vector<CrownSection> sections;
};

// A deck plane at 300 - 10 k mm cuts the crown over the k millimetres either
// side of 250. Where it leaves the crown (the deck there below the plane and
// nearer to it than the seam), each end of the outline closes onto the
// centreline half a millimetre beyond its last cut millimetre, once the
// outline holds four points or more; a short outline is left open, and so
// is an end where the deck lies on the seam (the plane as far from each).
TEST_F(SliceTutor, ADeckPlaneClosesOnlyAnOutlineOfFourPointsWhereTheCrownDropsBelowIt)
{
    const struct {
        int k;
        bool levelEnds;
        double first, last;
    } cases[] = {
        // The back-off meets its end with two points, the forward search
        // with three: neither closes.
        {1, false, 249, 251},
        // The back-off end meets three points and stays open; the forward
        // end five, and closes.
        {2, false, 248, 252.5},
        // Four points at the back-off's end, eight at the forward one.
        {3, false, 246.5, 253.5},
        {3, true, 247, 253},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << (c.levelEnds ? ", deck on the seam at the ends" : ""));
        CrownSections sections(kayak, c.levelEnds ? std::vector<int>{250 - c.k - 1, 250 + c.k + 1} : std::vector<int>{});
        SliceRecordingCanvas lines;
        GreyPlanes grey;
        SlicePlanePainter painter(lines, grey, sections);
        EXPECT_EQ(painter.DrawDeckHorizPlane(300 - 10 * c.k, 100, 300), 0);
        ASSERT_FALSE(lines.lines.isEmpty());
        const auto& head = lines.lines.first();
        const auto& tail = lines.lines.last();
        EXPECT_EQ(head.x1, c.first);
        EXPECT_EQ(head.y1, head.x1 == std::floor(head.x1) ? 40.0 : 0.0);
        EXPECT_EQ(tail.x2, c.last);
        EXPECT_EQ(tail.y2, tail.x2 == std::floor(tail.x2) ? 40.0 : 0.0);
        const int closings = (c.first != std::floor(c.first)) + (c.last != std::floor(c.last));
        EXPECT_EQ(lines.lines.size(), 2 * c.k + closings);
    }
}

// A section of the design with a keel flat 10 mm wide each side at the given
// draft (negative: above the water), the seam at 100 mm; its outline gives
// recognisable heights: the underwater hull -30, the topsides 50.
class KeelFlatSection : public CrossSection {
public:
    KeelFlatSection(Kayak& design, int mm, double draft)
        : CrossSection(&design, mm)
    {
        rDraft = draft;
        rMinHalfKeel = 10.0;
        rSeamHt = 100.0;
        rDeckHt = 300.0;
        rSeamHalfWth = 200.0;
        rWatHalfWth = 80.0;
    }
    double rHullY_X(double) const override { return -30.0; }
    double rChosenSideY_X(double) const override { return 50.0; }
    double rChosenDeckY_X(double) const override { return 250.0; }
};

class KeelFlatSections : public SliceSections {
public:
    KeelFlatSections(Kayak& design, double draft)
        : scratch(design, 0, draft)
    {
        for (int i = 0; i <= 50; ++i)
            sections.emplace_back(design, 10 * i, draft);
    }
    int stationCount() const override { return 50; }
    int lengthMM() const override { return 500; }
    const CrossSection& stored(int i) const override { return sections.at(static_cast<std::size_t>(i)); }
    const CrossSection& solvedAt(int) override { return scratch; }
    double waterHalfWidthAt(int) override { return 0.0; }
    double seamHeightAt(int) override { return 100.0; }

private:
    std::vector<KeelFlatSection> sections;
    KeelFlatSection scratch;
};

// The centre plane meets a keel flat lying on the water at the keel's
// height whatever the side; one raised above the water too, except beside
// the hollow and sponson sides (types 2 and 4), which begin at the flat's
// outer corner and give their own heights.
TEST_F(SliceTutor, TheCentrePlaneMeetsAKeelFlatOutOfTheWaterAtTheKeelsHeight)
{
    struct Case {
        double draft;
        int sideType;
        double height;  // of the hull trace at every station
    };
    const Case cases[] = {
        {0.0, 0, 0.0},  {0.0, 1, 0.0},  {0.0, 2, 0.0},   {0.0, 3, 0.0},  {0.0, 4, 0.0},
        {-5.0, 0, 5.0}, {-5.0, 1, 5.0}, {-5.0, 2, 50.0}, {-5.0, 3, 5.0}, {-5.0, 4, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draft " << c.draft << ", side type " << c.sideType);
        store(DesignStore::iSideType, c.sideType);
        KeelFlatSections sections(kayak, c.draft);
        SliceRecordingCanvas lines;
        GreyPlanes grey;
        SlicePlanePainter painter(lines, grey, sections);
        EXPECT_EQ(painter.DrawSagittalPlane(0.0, 300), 0);
        // The deck trace first, then the hull's, each one line a station.
        ASSERT_EQ(lines.lines.size(), 2 * 49);
        for (qsizetype k = 49; k < lines.lines.size(); ++k) {
            EXPECT_EQ(lines.lines[k].y1, c.height) << lines.lines[k].x1;
            EXPECT_EQ(lines.lines[k].y2, c.height) << lines.lines[k].x2;
        }
    }
}

}  // namespace

// A location seen end-on: at the first and the last station a small disc on
// the centreline at the seam height, elsewhere the section's outline on both
// sides and no disc.
TEST_F(SliceTutor, ALocationIsADiscAtTheEndsAndTheOutlineBetween)
{
    canvas.setImageSize(QSize(800, 800));
    canvas.xMin = -300;
    canvas.xMax = 300;
    canvas.yMin = -200;
    canvas.yMax = 400;
    canvas.InitialDimension();
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    const int last = stored(WriteReadCore::iLength) / 10;
    ASSERT_LT(last, static_cast<int>(kayak.XG->axXS.size()));
    for (const int index : {0, last / 2, last}) {
        SCOPED_TRACE(index);
        canvas.WhiteBackground();
        canvas.lines.clear();
        stack.DrawLocationX(canvas, index);
        const double seam = kayak.XG->axXS[static_cast<std::size_t>(index)].rSeamHt;
        ASSERT_GT(seam, canvas.yMin);
        ASSERT_LT(seam, canvas.yMax);
        const QRgb atSeam =
            canvas.image().pixel(canvas.xPixelFromX(0), canvas.yPixelFromY(static_cast<int>(std::lround(seam))));
        if (index == last / 2) {
            EXPECT_GT(canvas.lines.size(), 10);
            EXPECT_EQ(atSeam, qRgb(255, 255, 255));
        } else {
            EXPECT_TRUE(canvas.lines.isEmpty());
            EXPECT_NE(atSeam, qRgb(255, 255, 255));
        }
    }
}
