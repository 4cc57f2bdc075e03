#include "StubSections.h"
#include "TutorDesign.h"
#include "geometry/HeelSection.h"

#include "controls/cnIsotropic.h"
#include "geometry/CurveArea.h"
#include "geometry/XsecGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The stability window's upright picture: 0.5 px a millimetre, the
// waterline 200 px down and the centre line 220 px across.
void frameUprightPicture(cnIsotropic& canvas)
{
    canvas.setImageSize(QSize(439, 355));
    canvas.yToPixel = -0.5;
    canvas.yZeroPix = 200;
    canvas.xToPixel = 0.5;
    canvas.xZeroPix = 220;
}

// Heeled sections of a hull whose stations are all the same box: 400 mm wide,
// 100 mm deep, 200 mm high above the waterline, polygon waterline 0.
HeelSection heelOf(const PolyKayak::SectionAt& sectionAt, int lengthMM, double designDisplacementCM3)
{
    HeelSection::Inputs in;
    PolyKayak& p = in.polygons;
    bool upToDate = false;
    p.CalcPolyNum(lengthMM);
    p.CreateThePolys(lengthMM);
    p.PopulateThePolys(sectionAt, lengthMM);
    p.CalcTotalVolume_Surface_CenterGravity(upToDate);
    p.CalcDisplacementAtWaterlines(100, 200);
    p.polyWaterline = 0;
    p.CalcVertexToZeroPolyWaterlineAllPoly();
    in.lengthMM = lengthMM;
    in.rockMaxDrft = 100;
    in.highestDeck = 200;
    in.designDisplacementCM3 = designDisplacementCM3;
    return HeelSection(std::move(in));
}

HeelSection boxHeel(int lengthMM = 600)
{
    static const BoxSection box(200, 100, 200);
    // 59 stations of 400 cm² below the waterline, a 1 cm slice each.
    return heelOf([](int) -> const CrossSection& { return box; }, lengthMM, 59 * 400);
}

struct Measured {
    double area, x, y;
};

Measured measure(HeelSection& h, int angle, double waterline, int station = 5)
{
    h.tiltWaterline = waterline;
    h.tiltPolyPosCM = station;
    h.CreateTiltPolygonCalcExtremeVertex(angle, station);
    Measured m{};
    h.AreaCentroidTiltPoly(m.area, m.x, m.y);
    return m;
}

TEST(HeelSection, UprightBoxFloatsAtItsPolygonWaterline)
{
    HeelSection h = boxHeel();
    ASSERT_TRUE(h.allWaterline.has_value());
    EXPECT_EQ(*h.allWaterline, 0.0);
    // The wetted box: 400 by 100 mm, centred 50 mm down.
    EXPECT_NEAR(h.CentroidY_Flat(), -50.0, 1e-3);
}

TEST(HeelSection, TheUprightCentroidWeighsEveryStationTheEndsAmongThem)
{
    // 600 mm, 59 stations of 400 mm breadth: the first 300 mm deep (1200 cm², its
    // centre 150 mm down), the last 200 mm (800 cm², 100 mm down), the 57
    // between 100 mm (400 cm², 50 mm down). Centre of all:
    // (57 * 400 * -50 + 1200 * -150 + 800 * -100) / (57 * 400 + 1200 + 800)
    // = -1400000 / 24800 = -56.4516 mm.
    static const BoxSection deepBow(200, 300, 200), deepStern(200, 200, 200), plain(200, 100, 200);
    HeelSection h = heelOf(
        [](int station) -> const CrossSection& { return station == 1 ? deepBow : station == 59 ? deepStern : plain; },
        600, 57 * 400 + 1200 + 800);
    h.allWaterline = 0.0;
    EXPECT_NEAR(h.CentroidY_Flat(), -1400000.0 / 24800.0, 1e-3);
}

TEST(HeelSection, TiltPolygonHasBothHalvesAndItsExtremes)
{
    HeelSection h = boxHeel();
    const Sing4Array& rows = *h.inputs().polygons.axPoly[5].rFlat;
    const int P = rows.uBound();
    h.CreateTiltPolygonCalcExtremeVertex(0, 5);
    EXPECT_EQ(h.tiltPoly.uBound(), 2 * P - 1);
    EXPECT_EQ(h.lowestVertexIndex, 0);
    // The seam row reaches the top first; the deck top has the same height.
    EXPECT_EQ(h.highestVertexIndex, P - 1);
    EXPECT_EQ(h.tiltPoly.get1(P + 1), -h.tiltPoly.get1(P - 1));

    h.CreateTiltPolygonCalcExtremeVertex(90, 5);
    EXPECT_NEAR(h.tiltPoly.get1(P), -200.0, 0.01);
    EXPECT_NEAR(h.tiltPoly.get2(P), 0.0, 0.01);
    EXPECT_NEAR(h.tiltPoly.get2(h.highestVertexIndex), 200.0, 0.01);
}

TEST(HeelSection, EveryVertexTurnsWhateverColumnThreeHolds)
{
    HeelSection::Inputs in = boxHeel().inputs();
    Sing4Array& rows = *in.polygons.axPoly[5].rFlat;
    for (int r = 0; r <= rows.uBound(); ++r)
        rows.set3(r, 0);
    HeelSection h(std::move(in));
    h.CreateTiltPolygonCalcExtremeVertex(90, 5);
    EXPECT_NEAR(h.tiltPoly.get1(0), 100.0, 0.01);
}

TEST(HeelSection, UprightCutCrossesAtTheWaterlineHalfBreadth)
{
    HeelSection h = boxHeel();
    const Measured m = measure(h, 0, 0);
    EXPECT_FLOAT_EQ(h.tkDownUpWL.get1(5), -200.0f);
    EXPECT_FLOAT_EQ(h.tkDownUpWL.get2(5), 200.0f);
    EXPECT_EQ(h.tkDownUpWL.get3(5), 0.0f);
    EXPECT_NEAR(m.area, 400.0, 1e-3);
    EXPECT_NEAR(m.x, 0.0, 1e-3);
    EXPECT_NEAR(m.y, -50.0, 1e-3);
    EXPECT_FLOAT_EQ(h.tkCentroidArea.get3(5), 400.0f);
}

TEST(HeelSection, BoxAtThirtyDegreesMatchesTheHandCalculation)
{
    // The rectangle (-200..200, -100..200) turned by 30 degrees and cut by
    // y = 0: the quadrilateral of the submerged corner, by hand.
    HeelSection h = boxHeel();
    const Measured m = measure(h, 30, 0);
    EXPECT_NEAR(m.area, 402.0726, 0.01);
    EXPECT_NEAR(m.x, -51.3817, 0.01);
    EXPECT_NEAR(m.y, -62.2008, 0.01);
    EXPECT_NEAR(h.tkDownUpWL.get1(5), -230.9401, 0.01);
    EXPECT_NEAR(h.tkDownUpWL.get2(5), 200.0, 0.01);
}

TEST(HeelSection, DryAndSunkenSectionsHaveNoCrossing)
{
    HeelSection h = boxHeel();
    const Measured dry = measure(h, 10, -300);
    EXPECT_EQ(dry.area, 0.0);
    EXPECT_EQ(dry.x, 0.0);
    EXPECT_EQ(dry.y, 0.0);
    EXPECT_EQ(h.tkCentroidArea.get3(5), 0.0f);
    EXPECT_EQ(h.tkDownUpWL.get1(5), -999999.0f);
    EXPECT_EQ(h.tkDownUpWL.get3(5), -999999.0f);

    const Measured sunk = measure(h, 0, 200);
    EXPECT_NEAR(sunk.area, 1200.0, 1e-3);
    EXPECT_EQ(h.tkDownUpWL.get2(5), -999999.0f);
}

TEST(HeelSection, ASliverTooThinToWeighHasItsCentroidAtTheOrigin)
{
    // The upright box's bottom, 400 mm across at y = -100, a ten-thousandth
    // of a millimetre under the waterline: 0.04 mm², whose doubled area
    // rounds to nothing, so no centroid is worked and the origin stands for it.
    HeelSection h = boxHeel();
    const Measured m = measure(h, 0, -99.9999);
    EXPECT_NEAR(m.area, 0.0, 1e-3);
    EXPECT_EQ(m.x, 0.0);
    EXPECT_EQ(m.y, 0.0);
    EXPECT_EQ(h.tkCentroidArea.get1(5), 0.0f);
    EXPECT_EQ(h.tkCentroidArea.get2(5), 0.0f);
}

TEST(HeelSection, EndStationsAreRefusedForDrawing)
{
    ScriptedDialogService dialogs;
    HeelSection h = boxHeel();
    h.CreateTiltPolygonCalcExtremeVertex(0, 5);
    const int rows = h.tiltPoly.uBound();
    h.CreateTiltPolygonNoExtremeVertex(0, 60);
    h.CreateTiltPolygonCalcExtremeVertex(0, 0);
    EXPECT_EQ(h.tiltPoly.uBound(), rows);
    EXPECT_EQ(dialogs.messages,
              QStringList({"CreateTiltPolygonNoExtremeVertex is being asked to draw a polygon at the ends of the "
                           "boat where there is no polygon",
                           "Exception: winStable CreateTiltPolygonCalcExtremeVertex"}));
}

TEST(HeelSection, TestWeightFindsItsWaterlineOrReportsTheSearch)
{
    ScriptedDialogService dialogs;
    HeelSection h = boxHeel();
    // The design weight takes the polygon waterline without a search.
    EXPECT_EQ(h.GetFlatWaterlineForWeight(24), QStringLiteral("0"));
    EXPECT_EQ(h.totDisplaceAtWtCM3, 24000.0);
    // 59 stations 400 mm wide: 28 kg floats 18.6 mm higher, 12 kg 49.2 mm lower.
    EXPECT_EQ(h.GetFlatWaterlineForWeight(28), QStringLiteral("1.86"));
    EXPECT_NEAR(*h.allWaterline, 18.644, 0.01);
    EXPECT_EQ(h.GetFlatWaterlineForWeight(12), QStringLiteral("-4.92"));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_FALSE(h.GetFlatWaterlineForWeight(500).has_value());
    EXPECT_FALSE(h.allWaterline.has_value());
    EXPECT_EQ(dialogs.messages, QStringList({"Error: winStable/pbGraph/Action"}));
    // No waterline: no centroid and no water drawn.
    EXPECT_EQ(h.CentroidY_Flat(), 0.0);
}

TEST(HeelSection, UprightPictureDrawsWaterAtTheWaterline)
{
    HeelSection h = boxHeel();
    cnIsotropic canvas;
    frameUprightPicture(canvas);
    h.DrawAllLevelPolys(canvas, 1, 59, 10);
    EXPECT_EQ(canvas.pixel(5, 199), QColor(Qt::white));
    EXPECT_EQ(canvas.pixel(5, 201), QColor(232, 239, 255));
    // The box's side at x = 200 mm is drawn in black on both sides.
    EXPECT_EQ(canvas.pixel(320, 190), QColor(Qt::black));
    EXPECT_EQ(canvas.pixel(120, 190), QColor(Qt::black));

    h.allWaterline.reset();
    h.tiltWaterline = -100;
    h.EraseTiltThenWater(canvas, 0);
    EXPECT_EQ(canvas.pixel(5, 300), QColor(Qt::white));
    h.EraseTiltThenWater(canvas, 20);
    EXPECT_EQ(canvas.pixel(5, 249), QColor(Qt::white));
    EXPECT_EQ(canvas.pixel(5, 251), QColor(232, 239, 255));
}

TEST(HeelSection, AWaterlineWithNoPixelRowIsToldAndPaintsNoWater)
{
    // At 0.5 px a millimetre a waterline 10,000 km up lies five billion rows
    // off the picture, past any row a pixel can have; a waterline that is no
    // number has no row at all. Either is told, and the picture stays white.
    const double noRow[] = {1.0e10, -1.0e10, std::nan("")};
    for (const double waterline : noRow) {
        SCOPED_TRACE(waterline);
        HeelSection h = boxHeel();
        cnIsotropic canvas;
        frameUprightPicture(canvas);
        ScriptedDialogService dialogs;
        h.tiltWaterline = waterline;
        h.EraseTiltThenWater(canvas, 20);
        EXPECT_EQ(dialogs.messages, QStringList(QStringLiteral("Exception: winStable EraseTiltThenWater")));
        EXPECT_EQ(canvas.pixel(5, 5), QColor(Qt::white));
        EXPECT_EQ(canvas.pixel(5, 350), QColor(Qt::white));
    }
}

// The stations of a range, on hulls whose last station polygon is the length
// in whole centimetres less one: an end beyond it counts as it, an end before
// it stays where it is.
TEST(HeelSection, RangeStationsEndAtTheLastStationPolygon)
{
    const struct {
        int lengthMM;
        int start, stop, interval;
        std::vector<int> stations;
    } cases[] = {
        // The stern tip of a whole-centimetre length counts as the polygon
        // before it.
        {600, 10, 60, 10, {10, 20, 30, 40, 50}},
        {600, 9, 60, 10, {9, 19, 29, 39, 49, 59}},
        // The length's last part-centimetre holds no polygon either.
        {604, 9, 60, 10, {9, 19, 29, 39, 49, 59}},
        {609, 10, 60, 10, {10, 20, 30, 40, 50}},
        {599, 8, 59, 10, {8, 18, 28, 38, 48, 58}},
        {610, 10, 61, 10, {10, 20, 30, 40, 50, 60}},
        // An end inside the hull, on the grid or between its stations.
        {604, 10, 40, 10, {10, 20, 30, 40}},
        {604, 10, 45, 10, {10, 20, 30, 40}},
        // A single station, a start past the end, and an interval below 1 cm.
        {604, 40, 40, 10, {40}},
        {604, 60, 60, 10, {}},
        {604, 12, 50, 0, {12}},
    };
    for (const auto& c : cases) {
        const HeelSection h = boxHeel(c.lengthMM);
        EXPECT_EQ(h.rangeStations(c.start, c.stop, c.interval), c.stations)
            << c.lengthMM << " mm, " << c.start << " to " << c.stop << " by " << c.interval;
    }
}

// A range whose end lies beyond the last station polygon draws up to that
// polygon: the stern tip of a whole-centimetre length, and the end of a length
// that is no whole number of centimetres, whose last polygon lies a whole
// centimetre or more before it.
TEST(HeelSection, ARangeEndBeyondTheLastPolygonDrawsUpToIt)
{
    ScriptedDialogService dialogs;
    const auto picture = [](int lengthMM, int stop) {
        HeelSection h = boxHeel(lengthMM);
        cnIsotropic canvas;
        frameUprightPicture(canvas);
        h.DrawAllLevelPolys(canvas, 10, stop, 10);
        return canvas.image();
    };
    const QImage whole = picture(600, 60);
    for (const int length : {604, 605, 609}) {
        EXPECT_EQ(picture(length, 60), whole) << length;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << length << qPrintable(dialogs.messages.join("\n"));
        dialogs.messages.clear();
    }
}

// A station without its polygon is left out of the upright picture and named
// afterwards, with the last polygon index: the polygons run from index 0 to
// the hull's length in centimetres less one, 59 for a hull of 600 mm.
TEST(HeelSection, AStationWithoutAPolygonIsNamedWithTheLastPolygonIndex)
{
    ScriptedDialogService dialogs;
    HeelSection::Inputs in;
    {
        HeelSection whole = boxHeel(600);
        in.polygons = whole.inputs().polygons;
    }
    ASSERT_EQ(in.polygons.axPoly.size(), 60u);
    in.polygons.axPoly[30].rFlat.reset();
    in.lengthMM = 600;
    HeelSection h(std::move(in));
    cnIsotropic canvas;
    frameUprightPicture(canvas);
    h.DrawAllLevelPolys(canvas, 10, 50, 10);
    EXPECT_EQ(dialogs.messages,
              QStringList{"EXCEPTION:WinStable:DrawPolyNoTilt\npointCM is 30\nUbound of App.Vorn.PolyVorn.axPoly is 59"});
}

class TutorHeel : public TutorDesign {
protected:
    void SetUp() override
    {
        solveTutor();
        kayak.CA->DisplacementFromMaxArea();
        ASSERT_TRUE(kayak.PolyVorn->BuildFor(kayak));
    }
};

TEST_F(TutorHeel, DesignWeightStartsAtThePolygonWaterline)
{
    HeelSection h(HeelSection::Inputs::fromDesign(kayak));
    const int designKg = static_cast<int>(std::lround(kayak.CA->rDisplacement * 0.001));
    h.allWaterline.reset();
    EXPECT_EQ(h.GetFlatWaterlineForWeight(designKg), QStringLiteral("0"));
    EXPECT_EQ(*h.allWaterline, kayak.PolyVorn->polyWaterline);
    EXPECT_LT(h.CentroidY_Flat(), 0.0);
    EXPECT_FALSE(h.GetFlatWaterlineForWeight(100000).has_value());
    EXPECT_EQ(dialogs.messages, QStringList({"Error: winStable/pbGraph/Action"}));
}

TEST_F(TutorHeel, StationOutlinesSpanTheWaterlineLessTwentyOneCentimetres)
{
    HeelSection h(HeelSection::Inputs::fromDesign(kayak));
    const auto fill = [&](int enter, int leave) {
        h.fillAllVertices(*kayak.XG, enter, leave, stored(WriteReadCore::iSideType),
                          stored(WriteReadCore::iDeckType));
    };
    fill(200, 4950);
    ASSERT_EQ(h.allVerticesEveryCm.size(), 434u);
    for (int j : {0, 200, 433}) {
        const Dou2Array& v = h.allVerticesEveryCm[std::size_t(j)];
        const CrossSection& s = kayak.XG->axXS[std::size_t(41 + j)];
        EXPECT_NEAR(v.get1(0), 0.0, 1e-9);
        EXPECT_NEAR(v.get2(0), -s.rDraft, 1e-6);
        EXPECT_NEAR(v.get1(v.uBound()), 0.0, 1e-6);
        EXPECT_NEAR(v.get2(v.uBound()), s.rDeckHt, 1e-6);
        for (int r = 1; r <= v.uBound(); ++r)
            EXPECT_FALSE(std::abs(v.get1(r) - v.get1(r - 1)) < 0.00001 && std::abs(v.get2(r) - v.get2(r - 1)) < 0.00001);
    }
    fill(209, 4950);
    EXPECT_EQ(h.allVerticesEveryCm.size(), 434u);
    fill(210, 4955);
    EXPECT_EQ(h.allVerticesEveryCm.size(), 433u);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// Older designs store side code 4 for the Bezier side: their station
// outlines hold the Bezier topside up to the seam point, as code 2 gives
// them, and no box.
TEST_F(TutorHeel, OldBezierSideCodeGivesTheBezierTopside)
{
    ASSERT_EQ(stored(WriteReadCore::iSideType), 2);
    HeelSection bezier(HeelSection::Inputs::fromDesign(kayak));
    bezier.fillAllVertices(*kayak.XG, 200, 4950, 2, stored(WriteReadCore::iDeckType));
    HeelSection old(HeelSection::Inputs::fromDesign(kayak));
    old.fillAllVertices(*kayak.XG, 200, 4950, 4, stored(WriteReadCore::iDeckType));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    ASSERT_EQ(old.allVerticesEveryCm.size(), bezier.allVerticesEveryCm.size());
    for (std::size_t j = 0; j < old.allVerticesEveryCm.size(); ++j) {
        const Dou2Array& o = old.allVerticesEveryCm[j];
        const Dou2Array& b = bezier.allVerticesEveryCm[j];
        ASSERT_EQ(o.uBound(), b.uBound()) << j;
        for (int r = 0; r <= o.uBound(); ++r) {
            EXPECT_EQ(o.get1(r), b.get1(r)) << j << " " << r;
            EXPECT_EQ(o.get2(r), b.get2(r)) << j << " " << r;
        }
    }
    // The seam point lies on the outline of a midship station.
    const CrossSection& s = kayak.XG->axXS[241];
    const Dou2Array& v = old.allVerticesEveryCm[200];
    bool seam = false;
    for (int r = 0; r <= v.uBound(); ++r)
        seam = seam || (std::abs(v.get1(r) - s.rSeamHalfWth) < 1e-6 && std::abs(v.get2(r) - s.rSeamHt) < 1e-6);
    EXPECT_TRUE(seam);
}

TEST_F(TutorHeel, SweepOfOneAngleKeepsTheDisplacement)
{
    HeelSection h(HeelSection::Inputs::fromDesign(kayak));
    h.tiltWaterline = *h.allWaterline;
    double total = 0;
    for (int s = 1; s <= kayak.PolyVorn->polyNum; ++s) {
        h.tiltPolyPosCM = s;
        h.CreateTiltPolygonCalcExtremeVertex(0, s);
        double a = 0, x = 0, y = 0;
        h.AreaCentroidTiltPoly(a, x, y);
        total += a;
    }
    // Upright, the slices hold the table's volume at the polygon waterline.
    EXPECT_NEAR(total, kayak.CA->rDisplacement, 0.01 * kayak.CA->rDisplacement);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
