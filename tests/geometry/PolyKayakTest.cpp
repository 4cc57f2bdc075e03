#include "StubSections.h"
#include "TutorDesign.h"
#include "geometry/PolyKayak.h"

#include "core/FailureReporter.h"
#include "core/StationPool.h"
#include "geometry/CurveArea.h"
#include "geometry/XsecGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>
#include "support/BitIdentity.h"
#include "support/FailingAllocations.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// A hull of equal stations, built as the windows build it.
struct StubHull {
    StubHull(const CrossSection& section, int lengthMM, int rockMaxDrft, int highestDeck)
        : section(section)
    {
        const PolyKayak::SectionAt sectionAt = [this](int) -> const CrossSection& { return this->section; };
        hull.CalcPolyNum(lengthMM);
        hull.CreateThePolys(lengthMM);
        hull.PopulateThePolys(sectionAt, lengthMM);
        hull.CalcTotalVolume_Surface_CenterGravity(upToDate);
        hull.CalcDisplacementAtWaterlines(rockMaxDrft, highestDeck);
    }
    const CrossSection& section;
    PolyKayak hull;
    bool upToDate = false;
};

TEST(PolyKayak, PolygonCountFollowsTheLength)
{
    ScriptedDialogService dialogs;
    for (const auto& [length, expected] : std::vector<std::pair<int, int>>{{5200, 519}, {5205, 519}, {19, 0}}) {
        PolyKayak p;
        p.CalcPolyNum(length);
        EXPECT_EQ(p.polyNum, expected) << length;
    }
    PolyKayak p;
    p.CalcPolyNum(15);
    bool upToDate = false;
    p.CalcTotalVolume_Surface_CenterGravity(upToDate);
    p.CalcDisplacementAtWaterlines(140, 300);
    EXPECT_EQ(dialogs.messages,
              QStringList({"Error: CalcTotalVolume_Surface_CenterGravity expects polygons to exist",
                           "Error: CalcDisplacementAtWaterlines expects polygons to exist"}));
    EXPECT_FALSE(upToDate);
    EXPECT_EQ(p.VolWaterlineMM3.UBound(), -1);
}

TEST(PolyKayak, StationZeroIsCreatedButNeverBuilt)
{
    const BoxSection box(200, 140, 300);
    StubHull s(box, 600, 140, 300);
    ASSERT_EQ(s.hull.polyNum, 59);
    ASSERT_EQ(s.hull.axPoly.size(), 60u);
    EXPECT_FALSE(s.hull.axPoly[0].rFlat.has_value());
    EXPECT_TRUE(s.hull.axPoly[59].rFlat.has_value());
    EXPECT_TRUE(s.upToDate);
}

TEST(PolyKayak, VolumeTableRunsEveryFiveMillimetresBelowTheDeck)
{
    const BoxSection box(200, 140, 300);
    StubHull s(box, 600, 140, 300);
    const TwoIntArray& t = s.hull.VolWaterlineMM3;
    ASSERT_EQ(t.UBound(), 87);
    EXPECT_EQ(t.get1(0), 0);
    EXPECT_EQ(t.get2(0), 0);
    EXPECT_EQ(t.get1(1), -135);
    EXPECT_EQ(t.get1(87), 295);
    // A box holds 400 mm of breadth at every height, 10 mm per station.
    for (int i = 1; i <= 87; ++i)
        EXPECT_NEAR(t.get2(i), 400.0 * (t.get1(i) + 140) * 10 * 59, 1.0) << i;
}

TEST(PolyKayak, CircleHullMatchesItsClosedForm)
{
    const double R = 200;
    const CircleSection circle(R);
    StubHull s(circle, 2010, 200, 200);
    const int n = s.hull.polyNum;
    ASSERT_EQ(n, 200);
    const double area = std::numbers::pi * R * R * 0.01;        // cm²
    const double girth = 2 * std::numbers::pi * R * 0.1;        // cm
    const double radius = R * 0.1;                              // cm
    // The first strip rises from the bow point; the rest are level cylinders.
    const double surface = std::hypot(1.0, radius) * girth / 2 + (n - 1) * girth;
    EXPECT_NEAR(s.hull.totalDisplacementKG, n * area * 0.001, 0.005 * n * area * 0.001);
    EXPECT_NEAR(s.hull.totalSurfaceCM2, surface, 0.005 * surface);
    EXPECT_NEAR(s.hull.totalCenterGravity, 0.0, 0.05);
    EXPECT_EQ(s.hull.TotalVolumeCM3, std::lround(s.hull.totalDisplacementKG * 1000));
}

TEST(PolyKayak, WaterlineInterpolatesFromTheKeelBelowTheFirstRow)
{
    const BoxSection box(200, 140, 300);
    StubHull s(box, 600, 140, 300);
    // Volume below h: 400 (h + 140) 10 59 mm³; the box is exact, so the
    // interpolation gives the height back.
    for (const double h : {-138.0, -136.0, -20.0, 0.0, 112.5}) {
        bool within = false;
        const double displacement = 400.0 * (h + 140) * 10 * 59 / 1000;
        EXPECT_NEAR(s.hull.rPolyWaterline(displacement, 140, within), h, 1e-3) << h;
        EXPECT_TRUE(within);
    }
}

TEST(PolyKayak, DisplacementAboveTheTableIsFlagged)
{
    ScriptedDialogService dialogs;
    const BoxSection box(200, 140, 300);
    StubHull s(box, 600, 140, 300);
    bool within = true;
    const double top = s.hull.rPolyWaterline(1e9, 140, within);
    EXPECT_FALSE(within);
    EXPECT_EQ(top, 295.0);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST(PolyKayak, VolumeBeyondTheColumnEndsTheTable)
{
    ScriptedDialogService dialogs;
    // 4 m wide, as deep as a design's deepest rocker and as high as its
    // highest seam: 2 m of it under half a metre of draft is over 2.1 m³.
    const BoxSection barge(2000, 500, 600);
    StubHull s(barge, 2000, 500, 600);
    const TwoIntArray& t = s.hull.VolWaterlineMM3;
    ASSERT_GE(t.UBound(), 1);
    EXPECT_LT(t.UBound(), 219);
    for (int i = 1; i <= t.UBound(); ++i) {
        EXPECT_GT(t.get2(i), 0);
        EXPECT_GT(t.get2(i), t.get2(i - 1));
    }
    const double next = 4000.0 * (t.get1(t.UBound()) + 5 + 500) * 10 * s.hull.polyNum;
    EXPECT_GT(next, 2147483647.0);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST(PolyKayak, AreaAtADeckTopSharedByTwoRowsIsTheWholeSection)
{
    Sing4Array rows;
    rows.append(0, -100, 0, 0);
    rows.append(100, 300, 0, 80000);
    rows.append(50, 350, 0, 87500);
    rows.append(0, 350, 0, 87500);
    EXPECT_EQ(PolyKayak::areaBelow(rows, 350), 87500);
    EXPECT_EQ(PolyKayak::areaBelow(rows, -101), 0);
    EXPECT_NEAR(PolyKayak::areaBelow(rows, 100), 40000, 1e-9);
    // Level rows inside the outline give the lower row's area.
    Sing4Array level;
    level.append(0, 0, 0, 0);
    level.append(10, 5, 0, 100);
    level.append(10, 5, 0, 100);
    level.append(0, 10, 0, 200);
    EXPECT_EQ(PolyKayak::areaBelow(level, 5), 100);
}

class TutorPolygons : public TutorDesign {
protected:
    void SetUp() override
    {
        solveTutor();
        kayak.CA->DisplacementFromMaxArea();
        within = kayak.PolyVorn->BuildFor(kayak);
    }
    bool within = false;
};

TEST_F(TutorPolygons, VolumeTableRisesWithoutGapsOrNaN)
{
    EXPECT_TRUE(within);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    const PolyKayak& p = *kayak.PolyVorn;
    const TwoIntArray& t = p.VolWaterlineMM3;
    ASSERT_GT(t.UBound(), 1);
    EXPECT_EQ(t.UBound(), (kayak.SV->iHighestDeck + stored(WriteReadCore::iRockMaxDrft) - 6) / 5 + 1);
    for (int i = 2; i <= t.UBound(); ++i)
        EXPECT_GT(t.get2(i), t.get2(i - 1)) << "row " << i;
    for (int j = 1; j <= p.polyNum; ++j) {
        const Sing4Array& rows = *p.axPoly[std::size_t(j)].rFlat;
        for (int r = 0; r <= rows.uBound(); ++r)
            ASSERT_TRUE(std::isfinite(rows.get4(r))) << "station " << j << " row " << r;
    }
}

TEST_F(TutorPolygons, PolygonWaterlineLiesNearTheDesignWaterline)
{
    const PolyKayak& p = *kayak.PolyVorn;
    EXPECT_NEAR(p.polyWaterline, 0.0, 5.0);
    EXPECT_GT(p.totalDisplacementKG, kayak.CA->rDisplacement * 0.001);
    EXPECT_TRUE(kayak.UM->totalVolumeUp2D);
    // Column 3 is each vertex's distance from the centreline at that height.
    const Sing4Array& rows = *p.axPoly[200].rFlat;
    EXPECT_NEAR(rows.get3(0), -rows.get2(0) + p.polyWaterline, 1e-3);
}

TEST_F(TutorPolygons, ADesignChangeClearsTheVolumesButKeepsThePolygons)
{
    PolyKayak& p = *kayak.PolyVorn;
    const int stations = p.polyNum;
    const double surface = p.totalSurfaceCM2;
    kayak.UM->ItemChanged(QStringLiteral("iLen"));
    EXPECT_EQ(p.totalDisplacementKG, -1);
    EXPECT_EQ(p.TotalVolumeCM3, -1);
    EXPECT_EQ(p.VolWaterlineMM3.UBound(), -1);
    EXPECT_EQ(p.polyNum, stations);
    EXPECT_EQ(p.totalSurfaceCM2, surface);
    p.DestroyThePolys();
    EXPECT_EQ(p.polyNum, -1);
    EXPECT_TRUE(p.axPoly.empty());
    EXPECT_EQ(p.polyWaterline, 0.0);
}

// The tutor with its bow seam raised near the top of the seam field (10 to
// 600 mm): its deck points near the bow then lie well below the seam line,
// for every side family.
struct HighBowSeamCase {
    int seamHtBow;
    int sideType;
};

void PrintTo(const HighBowSeamCase& c, std::ostream* out)
{
    *out << "bow seam " << c.seamHtBow << ", side type " << c.sideType;
}

class HighBowSeam : public TutorDesign, public testing::WithParamInterface<HighBowSeamCase> {};

TEST_P(HighBowSeam, EveryStationClosesUpwardsAndEveryFigureIsFinite)
{
    store(WriteReadCore::iSeamHtBow, GetParam().seamHtBow);
    store(WriteReadCore::iSideType, GetParam().sideType);
    solveTutor();
    kayak.CA->DisplacementFromMaxArea();
    kayak.PolyVorn->BuildFor(kayak);
    const PolyKayak& p = *kayak.PolyVorn;
    ASSERT_EQ(p.polyNum, 499);
    for (int j = 1; j <= p.polyNum; ++j) {
        const PolyXS& station = p.axPoly[std::size_t(j)];
        EXPECT_TRUE(std::isfinite(station.area)) << "station " << j;
        EXPECT_GE(station.area, 0.0) << "station " << j;
        EXPECT_TRUE(std::isfinite(station.circumference)) << "station " << j;
        EXPECT_TRUE(std::isfinite(station.centerOfGravity)) << "station " << j;
        // Keel, side, seam, deck, deck top: the outline only ever climbs, so
        // it never folds back over itself.
        const Sing4Array& rows = *station.rFlat;
        int falls = -1;
        for (int r = 1; r <= rows.uBound() && falls < 0; ++r) {
            if (rows.get2(r) < rows.get2(r - 1))
                falls = r;
        }
        EXPECT_EQ(falls, -1) << "station " << j << " falls at this row";
    }
    EXPECT_TRUE(std::isfinite(p.totalSurfaceCM2));
    EXPECT_GT(p.totalSurfaceCM2, 0.0);
    EXPECT_TRUE(std::isfinite(p.totalCenterGravity));
    EXPECT_TRUE(std::isfinite(p.totalDisplacementKG));
    EXPECT_GT(p.TotalVolumeCM3, 0);
    EXPECT_TRUE(std::isfinite(p.polyWaterline));
    const TwoIntArray& t = p.VolWaterlineMM3;
    ASSERT_GT(t.UBound(), 1);
    for (int i = 2; i <= t.UBound(); ++i)
        EXPECT_GE(t.get2(i), t.get2(i - 1)) << "row " << i;
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, HighBowSeam,
                         testing::Values(HighBowSeamCase{579, 0}, HighBowSeamCase{579, 1}, HighBowSeamCase{579, 2},
                                         HighBowSeamCase{579, 3}, HighBowSeamCase{579, 4}, HighBowSeamCase{600, 0},
                                         HighBowSeamCase{600, 1}, HighBowSeamCase{600, 2}, HighBowSeamCase{600, 3},
                                         HighBowSeamCase{600, 4}),
                         [](const testing::TestParamInfo<HighBowSeamCase>& info) {
                             return "Bow" + std::to_string(info.param.seamHtBow) + "Side" +
                                    std::to_string(info.param.sideType);
                         });

}  // namespace

namespace {

// Sections of heights that vary from station to station, whose deck tells
// a failure at two stations and whose dimensions are no number at two
// others, as a hull the pool builds side by side meets them.
class TellingSection : public HeightsSection {
public:
    TellingSection(int station)
        : HeightsSection(station == 17 || station == 63 ? std::nan("") : 100.0 + station % 7, 180.0 + station % 11,
                         260.0 + station % 5)
        , station(station)
    {
    }
    double rChosenDeckX_Y(double y) const override
    {
        if ((station == 40 || station == 88) && y > rDeckHt - 5)
            FailureReporter::show(QStringLiteral("deck at %1").arg(station));
        return 100.0 - station % 3;
    }
    int station;
};

struct BuiltAt {
    QStringList told;
    std::vector<double> figures;
    // The stations whose rows CalcVertexToZeroPolyWaterlineAllPoly found to
    // hold a number in every row, and those whose rows do hold one.
    std::vector<int> finite;
    std::vector<int> finiteAsRead;
};

BuiltAt buildAt(int threads)
{
    StationPool::setThreads(threads);
    ScriptedDialogService dialogs;
    std::vector<TellingSection> sections;
    for (int i = 0; i <= 120; ++i)
        sections.emplace_back(i);
    const PolyKayak::SectionAt sectionAt = [&](int i) -> const CrossSection& {
        return sections.at(static_cast<std::size_t>(i));
    };
    PolyKayak hull;
    hull.CalcPolyNum(1200);
    hull.CreateThePolys(1200);
    hull.PopulateThePolys(sectionAt, 1200);
    hull.polyWaterline = 3;
    hull.CalcVertexToZeroPolyWaterlineAllPoly();
    BuiltAt built{dialogs.messages, {}};
    for (int j = 1; j <= hull.polyNum; ++j) {
        const PolyXS& p = hull.axPoly[static_cast<std::size_t>(j)];
        built.figures.push_back(p.area);
        built.figures.push_back(p.circumference);
        if (p.rFlat) {
            for (const float v : p.rFlat->values3())
                built.figures.push_back(v);
        }
    }
    for (int j = -1; j <= hull.polyNum + 1; ++j) {
        if (hull.rowsFiniteAt(j))
            built.finite.push_back(j);
        const bool inRange = j >= 0 && j <= hull.polyNum;
        const PolyXS* p = inRange ? &hull.axPoly[static_cast<std::size_t>(j)] : nullptr;
        if (p && j >= 1 && p->rFlat && p->rFlat->allFinite())
            built.finiteAsRead.push_back(j);
    }
    // Polygons made anew have not been measured.
    hull.CreateThePolys(1200);
    EXPECT_FALSE(hull.rowsFiniteAt(1));
    StationPool::setThreads(0);
    return built;
}

}  // namespace

// A pass spread over the pool tells what a loop tells, in station order,
// and the stations that failed in one box, and builds every polygon bit for
// bit as the loop does.
TEST(PolyKayak, StationsBuiltSideBySideTellAsOneLoopInOneBox)
{
    const BuiltAt alone = buildAt(1);
    // The two stations that failed have no rows to measure from the
    // waterline: each tells so.
    EXPECT_EQ(alone.told, (QStringList{"deck at 40", "deck at 88", "Exception: PolyXY CreatePoly -- stations: 17, 63",
                                       "Exception: PolyXY CalcVertexToZeroPolyWaterline",
                                       "Exception: PolyXY CalcVertexToZeroPolyWaterline"}));
    // The two stations without rows are the only ones not found whole.
    EXPECT_EQ(alone.finite, alone.finiteAsRead);
    EXPECT_EQ(alone.finite.size(), 117U);
    EXPECT_EQ(std::count(alone.finite.begin(), alone.finite.end(), 17), 0);
    EXPECT_EQ(std::count(alone.finite.begin(), alone.finite.end(), 63), 0);
    for (int threads : {2, 4}) {
        const BuiltAt spread = buildAt(threads);
        EXPECT_EQ(spread.finite, alone.finite) << threads << " threads";
        EXPECT_EQ(spread.told, alone.told) << threads << " threads";
        ASSERT_EQ(spread.figures.size(), alone.figures.size());
        EXPECT_EQ(std::memcmp(spread.figures.data(), alone.figures.data(), alone.figures.size() * sizeof(double)), 0)
            << threads << " threads";
    }
}

// Each waterline's volume adds the stations' areas below it in station
// order, whatever the pool's count and however many waterlines the table
// holds: a table too large for the addends of every station at once (a deck
// 60 m high) takes its stations a run at a time and still sums them so. The
// sums are compared before they are rounded into the table, bit for bit: a
// sum in another order differs in its last bits.
TEST(PolyKayak, VolumeTableAddsTheStationsInTheirOrder)
{
    ScriptedDialogService dialogs;
    // Sides that bulge and narrow, so that the areas are no sums of a few
    // binary fractions, which add to the same bits in any order.
    class WavySides final : public HeightsSection {
    public:
        WavySides(double draft, double seamHeight, double deckHeight, double phase)
            : HeightsSection(draft, seamHeight, deckHeight), phase(phase)
        {
        }
        double rChosenSideHullX_Y(double y) const override { return 200.0 + 20.0 * std::sin(y / 37.0 + phase); }

    private:
        double phase;
    };
    std::vector<WavySides> sections;
    for (int i = 0; i <= 120; ++i)
        sections.emplace_back(100.3 + i % 7 * 0.9, 180.2 + i % 11 * 1.3, 260.1 + i % 5 * 0.7, 0.1 * i);
    const PolyKayak::SectionAt sectionAt = [&](int i) -> const CrossSection& {
        return sections.at(static_cast<std::size_t>(i));
    };
    const int rockMaxDrft = 106;
    for (const int highestDeck : {264, 60000}) {
        for (const int threads : {1, 2, 4}) {
            StationPool::setThreads(threads);
            PolyKayak hull;
            hull.CalcPolyNum(1200);
            hull.CreateThePolys(1200);
            hull.PopulateThePolys(sectionAt, 1200);
            hull.CalcDisplacementAtWaterlines(rockMaxDrft, highestDeck);
            StationPool::setThreads(0);
            const TwoIntArray& table = hull.VolWaterlineMM3;
            const int count = (highestDeck - 1 - (5 - rockMaxDrft)) / 5 + 1;
            ASSERT_EQ(table.UBound(), count) << highestDeck << " mm, " << threads << " threads";
            for (int i = 1; i <= count; ++i) {
                const int h = 5 - rockMaxDrft + 5 * (i - 1);
                double volume = 0.0;
                for (int j = 1; j <= hull.polyNum; ++j)
                    volume += PolyKayak::areaBelow(*hull.axPoly[static_cast<std::size_t>(j)].rFlat, h) * 10;
                ASSERT_EQ(table.get1(i), h);
                ASSERT_EQ(table.get2(i), static_cast<int>(std::round(volume)))
                    << "waterline " << h << " mm, deck " << highestDeck << " mm, " << threads << " threads";
                ASSERT_EQ(std::bit_cast<std::uint64_t>(hull.volumeSumsMM3.at(static_cast<std::size_t>(i))),
                          std::bit_cast<std::uint64_t>(volume))
                    << "waterline " << h << " mm, deck " << highestDeck << " mm, " << threads << " threads";
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// Short of memory anywhere in making the table of volumes below each
// waterline, the table is left as none, never with rows of zeros a later
// call would keep: told once, and the next call, with memory, makes the
// table of a run that never failed, at one thread as at many.
TEST(PolyKayak, AVolumeTableShortOfMemoryIsNoneAndTheNextCallMakesItWhole)
{
    ScriptedDialogService dialogs;
    std::vector<HeightsSection> sections;
    for (int i = 0; i <= 120; ++i)
        sections.emplace_back(100.3 + i % 7 * 0.9, 180.2 + i % 11 * 1.3, 260.1 + i % 5 * 0.7);
    const PolyKayak::SectionAt sectionAt = [&](int i) -> const CrossSection& {
        return sections.at(static_cast<std::size_t>(i));
    };
    const int rockMaxDrft = 106;
    const auto hullOf = [&] {
        auto hull = std::make_unique<PolyKayak>();
        hull->CalcPolyNum(1200);
        hull->CreateThePolys(1200);
        hull->PopulateThePolys(sectionAt, 1200);
        return hull;
    };
    for (const int threads : {1, 4}) {
        StationPool::setThreads(threads);
        TwoIntArray whole;
        long allocations = 0;
        {
            const auto hull = hullOf();
            FailingAllocations::count();
            hull->CalcDisplacementAtWaterlines(rockMaxDrft, 264);
            allocations = FailingAllocations::stop();
            whole = hull->VolWaterlineMM3;
        }
        ASSERT_GT(whole.UBound(), 10);
        ASSERT_GT(allocations, 0);
        // A spread pass's allocations come in no fixed order: a few more
        // than counted are failed too.
        for (long n = 1; n <= allocations + (threads > 1 ? 8 : 1); ++n) {
            SCOPED_TRACE(std::to_string(threads) + " threads, allocation " + std::to_string(n) + " of " +
                         std::to_string(allocations));
            const auto hull = hullOf();
            dialogs.messages.clear();
            FailingAllocations::count(n);
            // Told in a box, or passed on to the command that asked.
            bool passedOn = false;
            try {
                hull->CalcDisplacementAtWaterlines(rockMaxDrft, 264);
            } catch (const std::bad_alloc&) {
                passedOn = true;
            }
            FailingAllocations::stop();
            const TwoIntArray& table = hull->VolWaterlineMM3;
            if (table.UBound() != -1) {
                EXPECT_FALSE(passedOn);
                ASSERT_EQ(table.UBound(), whole.UBound());
                for (int i = 1; i <= whole.UBound(); ++i)
                    ASSERT_TRUE(table.get1(i) == whole.get1(i) && table.get2(i) == whole.get2(i)) << "row " << i;
            } else {
                EXPECT_EQ(dialogs.messages.size(), passedOn ? 0 : 1) << qPrintable(dialogs.messages.join("\n"));
            }
            hull->CalcDisplacementAtWaterlines(rockMaxDrft, 264);
            ASSERT_EQ(hull->VolWaterlineMM3.UBound(), whole.UBound());
            for (int i = 1; i <= whole.UBound(); ++i)
                ASSERT_TRUE(hull->VolWaterlineMM3.get1(i) == whole.get1(i) &&
                            hull->VolWaterlineMM3.get2(i) == whole.get2(i))
                    << "row " << i;
        }
    }
    StationPool::setThreads(0);
}
