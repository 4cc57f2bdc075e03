#include "windows/CrossXPainter.h"
#include "support/DesignWriteFixture.h"

#include "controls/cnIsotropic.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <tuple>

#include <array>
#include <vector>

namespace {

// A canvas that records each drawing of its point buffer: how, in which pen
// and with how many points.
class RecordingCanvas : public cnIsotropic {
public:
    struct Call {
        QString how;
        QColor pen;
        int points;
        // The outline drawn, as the point buffer held it.
        std::vector<QPointF> outline;
    };
    std::vector<Call> calls;
    // The dots: centre and radius.
    std::vector<std::array<double, 3>> dots;

    void DrawD2A() override { note(QStringLiteral("plain")); }
    void DrawD2A_OnlyMirror() override { note(QStringLiteral("mirror")); }
    void DrawD2A_AndMirror() override { note(QStringLiteral("both")); }
    void DrawD2A_Opaque(double, double) override { note(QStringLiteral("opaque plain")); }
    void DrawD2A_OnlyMirrorOpaque(double, double) override { note(QStringLiteral("opaque mirror")); }
    void DrawD2A_AndMirrorOpaque(double, double) override { note(QStringLiteral("opaque both")); }
    void DrawFillCircleCenterRadius(double x, double y, double r) override { dots.push_back({x, y, r}); }

    std::vector<int> reds() const
    {
        std::vector<int> v;
        for (const Call& c : calls)
            v.push_back(c.pen.red());
        return v;
    }

private:
    void note(const QString& how) { calls.push_back({how, foreColor(), D2A.uBound() + 1, outline(D2A)}); }

public:
    static std::vector<QPointF> outline(const Dou2Array& points)
    {
        std::vector<QPointF> v;
        for (int i = 0; i <= points.uBound(); ++i)
            v.emplace_back(points.get1(i), points.get2(i));
        return v;
    }
};

// The tutor design, solved: 5000 mm long, widest seam at 3200 mm.
struct Painter : ::testing::Test {
    ScriptedDialogService dialogs;
    Kayak kayak;
    RecordingCanvas canvas;
    CrossXPainter::Setup setup;

    Painter()
    {
        kayak.defaultKayak(fixtureWrite());
        kayak.SV->BezDeckUpdate(fixtureWrite());
        kayak.UM->UpdateEverything();
        const Str1Int1Array& s = kayak.kayakCore->coreNow_Int;
        setup.split = s.get2(WriteReadCore::iSeamLocMaxWth) / 10;
        setup.sideType = s.get2(WriteReadCore::iSideType);
        setup.deckType = s.get2(WriteReadCore::iDeckType);
        setup.lastIndex = s.get2(WriteReadCore::iLength) / 10;
        // A band's pen tells the band in its red.
        setup.contourColour = [](int band) { return QColor(band, 0, 0); };
        setup.colours.mono = QColor(1, 2, 3);
        canvas.setImageSize(QSize(400, 300));
        canvas.xMin = -300;
        canvas.xMax = 300;
        canvas.yMin = -150;
        canvas.yMax = 400;
        canvas.InitialDimension();
        dialogs.messages.clear();
    }

    CrossXPainter painter() { return CrossXPainter(canvas, kayak.XG->axXS, setup); }

    // The station whose whole half outline each drawing drew, in the order
    // drawn (-1 for an outline of no station).
    std::vector<int> stationsDrawn()
    {
        std::vector<int> stations;
        for (const RecordingCanvas::Call& call : canvas.calls) {
            int found = -1;
            for (int i = 0; i <= setup.lastIndex && found < 0; ++i) {
                RecordingCanvas built;
                kayak.XG->axXS.at(static_cast<std::size_t>(i)).ProvideTotalArray(setup.sideType, setup.deckType, built);
                if (RecordingCanvas::outline(built.D2A) == call.outline)
                    found = i;
            }
            stations.push_back(found);
        }
        return stations;
    }
};

}  // namespace

TEST_F(Painter, TheEndStationsAreDotsAtSeamHeight)
{
    ASSERT_EQ(setup.lastIndex, 500);
    for (int station : {0, 500}) {
        canvas.dots.clear();
        painter().drawStation(station);
        ASSERT_EQ(canvas.dots.size(), 1u) << station;
        EXPECT_EQ(canvas.dots[0][0], 0.0);
        EXPECT_DOUBLE_EQ(canvas.dots[0][1], kayak.XG->axXS[station].rSeamHt);
        EXPECT_EQ(canvas.dots[0][2], 4.0);
    }
    EXPECT_TRUE(canvas.calls.empty());
    // Between them: hull, side and deck.
    painter().drawStation(1);
    EXPECT_EQ(canvas.calls.size(), 3u);
}

TEST_F(Painter, AnUnknownFamilyEmptiesTheBufferAndDrawsNothing)
{
    setup.sideType = 7;
    setup.deckType = -1;
    CrossXPainter p = painter();
    p.buildHull(200);
    ASSERT_GT(canvas.D2A.uBound(), 0);
    EXPECT_FALSE(p.buildSide(200));
    EXPECT_EQ(canvas.D2A.uBound(), -1);
    p.buildHull(200);
    EXPECT_FALSE(p.buildDeck(200));
    EXPECT_EQ(canvas.D2A.uBound(), -1);
    // The station shows its hull alone.
    p.drawStation(200);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_GT(canvas.calls[0].points, 1);
}

TEST_F(Painter, EachDisplayModeDrawsItsHalves)
{
    const struct {
        int uniBi;
        int station;
        const char* how;
    } cases[] = {{0, 100, "both"}, {1, 320, "mirror"}, {1, 321, "plain"}, {2, 100, "plain"}};
    for (const auto& c : cases) {
        setup.uniBi = c.uniBi;
        canvas.calls.clear();
        painter().drawHex(c.station);
        ASSERT_EQ(canvas.calls.size(), 1u);
        EXPECT_EQ(canvas.calls[0].how, QLatin1String(c.how)) << c.uniBi << " " << c.station;
    }
    setup.uniBi = 3;
    canvas.calls.clear();
    painter().drawSeamMark(100);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(Painter, TransparentRunsFromTheStartContourFromTheEnd)
{
    // The range lies wholly in the stern part.
    setup.split = 5;
    CrossXPainter p = painter();
    // Hulls only: stations 10, 20 ... 120.
    p.drawRange(CrossXPainter::Transparent, 10, 125, 10, false, false, true);
    EXPECT_EQ(canvas.calls.size(), 12u);
    // Deck, side and hull passes, each over the range.
    canvas.calls.clear();
    p.drawRange(CrossXPainter::Transparent, 10, 125, 10, true, true, true);
    EXPECT_EQ(canvas.calls.size(), 36u);
    // A range that ends on a station takes it too, in each pass alone.
    for (const auto& [deck, side, hull] : {std::tuple{true, false, false}, std::tuple{false, true, false},
                                           std::tuple{false, false, true}}) {
        canvas.calls.clear();
        p.drawRange(CrossXPainter::Transparent, 10, 120, 10, deck, side, hull);
        EXPECT_EQ(canvas.calls.size(), 12u) << deck << side << hull;
    }
    // Contour: stations 125, 115 ... 15, bands 12 down to 1.
    canvas.calls.clear();
    p.drawRange(CrossXPainter::Contour, 10, 125, 10, false, false, false);
    EXPECT_EQ(canvas.reds(), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(canvas.foreColor(), QColor(0, 0, 0));
}

TEST_F(Painter, ContourBandsFollowTheSplit)
{
    // A range that starts at the split station runs band 1 to 12 from its start.
    setup.split = 10;
    painter().drawRange(CrossXPainter::Contour, 10, 130, 10, true, true, true);
    EXPECT_EQ(canvas.reds(), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}));
    setup.split = 11;
    canvas.calls.clear();
    painter().drawRange(CrossXPainter::Contour, 10, 130, 10, true, true, true);
    EXPECT_EQ(canvas.reds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12}));
}

TEST_F(Painter, FogAndOpaqueDrawTheFarEndFirst)
{
    painter().drawRange(CrossXPainter::FogBow, 10, 130, 10, true, true, true);
    ASSERT_EQ(canvas.calls.size(), 13u);
    const std::vector<int> greys = canvas.reds();
    // Station 130 first in 250, station 10 last in black.
    EXPECT_EQ(greys.front(), 250);
    EXPECT_EQ(greys[6], 125);  // station 70
    EXPECT_EQ(greys[10], 42);  // station 30
    EXPECT_EQ(greys[11], 21);  // station 20
    EXPECT_EQ(greys.back(), 0);
    EXPECT_EQ(canvas.foreColor(), QColor(0, 0, 0));

    canvas.calls.clear();
    painter().drawRange(CrossXPainter::FogStern, 10, 125, 10, true, true, true);
    EXPECT_EQ(canvas.calls.size(), 12u);  // 10 ... 120
    ASSERT_FALSE(canvas.reds().empty());
    EXPECT_EQ(canvas.reds().front(), 250);

    canvas.calls.clear();
    painter().drawRange(CrossXPainter::OpaqueBow, 10, 125, 10, true, true, true);
    EXPECT_EQ(canvas.calls.size(), 12u);  // 125 ... 15
    EXPECT_EQ(canvas.calls[0].how, QStringLiteral("opaque both"));

    // One station: grey 0, no division by zero.
    canvas.calls.clear();
    painter().drawRange(CrossXPainter::FogBow, 40, 40, 5, true, true, true);
    EXPECT_EQ(canvas.reds(), std::vector<int>{0});
    // A start beyond the end draws nothing.
    canvas.calls.clear();
    for (int presentation = 0; presentation <= 5; ++presentation)
        painter().drawRange(CrossXPainter::Presentation(presentation), 40, 30, 5, true, true, true);
    EXPECT_TRUE(canvas.calls.empty());
}

// The stations each end's view draws, far end first, near end last: a bow
// view runs from the end down while not below the start, a stern view from
// the start up while not above the end, so only the run's own first
// station is sure to be drawn and the far one only when the range is a
// whole number of intervals.
TEST_F(Painter, EachEndsViewDrawsTheStationsOfItsRunInPaintersOrder)
{
    struct Case {
        int start, end, interval;
        std::vector<int> fromBow, fromStern;
    };
    const std::vector<Case> cases = {
        // A whole number of intervals: both views draw both ends.
        {10, 130, 10, {130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130}},
        // Not a whole number: each view draws its own run.
        {10, 125, 10, {125, 115, 105, 95, 85, 75, 65, 55, 45, 35, 25, 15},
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
        {100, 107, 3, {107, 104, 101}, {100, 103, 106}},
        {40, 43, 1, {43, 42, 41, 40}, {40, 41, 42, 43}},
        // An interval longer than the range: the run's first station alone.
        {60, 80, 30, {80}, {60}},
        {40, 40, 5, {40}, {40}},
        // A start beyond the end: nothing.
        {40, 30, 5, {}, {}},
    };
    const struct {
        CrossXPainter::Presentation presentation;
        bool fromBow;
        const char* name;
    } views[] = {{CrossXPainter::OpaqueBow, true, "Opaque: Bow"},
                 {CrossXPainter::OpaqueStern, false, "Opaque: Stern"},
                 {CrossXPainter::FogBow, true, "Fog: Bow"},
                 {CrossXPainter::FogStern, false, "Fog: Stern"}};
    for (const Case& c : cases) {
        for (const auto& view : views) {
            SCOPED_TRACE(testing::Message() << view.name << " " << c.start << ".." << c.end << " by " << c.interval);
            canvas.calls.clear();
            painter().drawRange(view.presentation, c.start, c.end, c.interval, true, true, true);
            EXPECT_EQ(stationsDrawn(), view.fromBow ? c.fromBow : c.fromStern);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// A section whose underwater area cannot be fitted under its waterline is
// drawn in the too-big pen where its own outline is coloured (the current
// station, the hulls, every part in one colour); its neighbours keep theirs.
TEST_F(Painter, ASectionTooBigToFitIsDrawnInTheTooBigPen)
{
    // Twice the area of the whole rectangle under the waterline, under a
    // seam wide enough for the corner to fall inside it.
    CrossSection& over = kayak.XG->axXS.at(200);
    over.rArea = 4 * over.rWatHalfWth * over.rDraft;
    over.rSeamHalfWth *= 10;
    over.SolveFromHexPoints();
    ASSERT_EQ(over.iTypeBottom, 13);
    ASSERT_NE(kayak.XG->axXS.at(201).iTypeBottom, 13);

    setup.colours.location = QColor(10, 0, 0);
    setup.colours.mono = QColor(20, 0, 0);
    setup.colours.bowHull = QColor(30, 0, 0);
    setup.colours.sternHull = QColor(40, 0, 0);
    setup.colours.bowDeck = QColor(50, 0, 0);
    setup.colours.tooBig = QColor(90, 0, 0);
    const struct {
        bool monocolor;
        int part;
        int station;
        int red;
    } cases[] = {
        {false, CrossXRules::Current, 200, 90}, {false, CrossXRules::Current, 201, 10},
        {false, CrossXRules::Hull, 200, 90},    {false, CrossXRules::Hull, 201, 30},
        {true, CrossXRules::Hull, 200, 90},     {true, CrossXRules::Hull, 201, 20},
        {true, CrossXRules::Deck, 200, 90},     {false, CrossXRules::Deck, 200, 50},
    };
    for (const auto& c : cases) {
        setup.colours.monocolor = c.monocolor;
        canvas.setForeColor(QColor(0, 0, 0));
        painter().setPen(c.station, c.part);
        EXPECT_EQ(canvas.foreColor().red(), c.red)
            << "mono " << c.monocolor << " part " << c.part << " station " << c.station;
    }
}
