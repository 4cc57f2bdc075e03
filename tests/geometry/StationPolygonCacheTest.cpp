#include "geometry/StationPolygonCache.h"

#include "core/DesignStoreIndex.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"
#include "support/SectionFieldChanges.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameColumn(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Empty when the two polygons hold the same bits; else what differs.
std::string difference(const PolyXS& kept, const PolyXS& fresh)
{
    if (kept.rFlat.has_value() != fresh.rFlat.has_value())
        return "rows";
    if (kept.rFlat) {
        const Sing4Array& a = *kept.rFlat;
        const Sing4Array& b = *fresh.rFlat;
        if (!sameColumn(a.values1(), b.values1()) || !sameColumn(a.values2(), b.values2())
            || !sameColumn(a.values3(), b.values3()) || !sameColumn(a.values4(), b.values4()))
            return "rows";
    }
    if (!sameBits(kept.area, fresh.area) || !sameBits(kept.circumference, fresh.circumference)
        || !sameBits(kept.centerOfGravity, fresh.centerOfGravity))
        return "totals";
    if (kept.iPolyZ != fresh.iPolyZ || kept.seamElement != fresh.seamElement)
        return "indices";
    return {};
}

// A design of the set with both tweaks in use on their proposed points, its
// polygons built once through the cache.
class StationPolygonCacheTest : public testing::TestWithParam<DesignVariant> {
protected:
    void SetUp() override
    {
        DesignSet::apply(kayak, GetParam());
        kayak.SV->rockerTwk->initialValuesProposed(fixtureWrite());
        kayak.BV->smWthTwk->initialValuesProposed(fixtureWrite());
        store(DesignStore::iTwkRockInUse, 1);
        store(DesignStore::iTwkSmWthInUse, 1);
        derive();
        ASSERT_GT(kayak.SV->rockerTwk->rockPointCount(), 2);
        ASSERT_GT(kayak.BV->smWthTwk->seamWidthPointCount(), 2);
        compare("the design as set up");
    }

    int stored(int row) const { return kayak.storedNow(row); }
    void store(int row, int value) { kayak.kayakCore->nowInts(fixtureWrite()).set2(row, value); }
    void derive()
    {
        kayak.SV->rockerTwk->setNeedToRecalcCP(true);
        kayak.BV->smWthTwk->setNeedToRecalcCP(true);
        kayak.deriveFromStore(fixtureWrite());
    }

    // The polygons built through the cache, which holds those of the design
    // before, against those built afresh: the same bits, the same boxes.
    void compare(const std::string& change)
    {
        PolyKayak fresh;
        dialogs.boxes.clear();
        fresh.BuildFor(kayak);
        const QList<DialogService::Message> freshBoxes = dialogs.boxes;
        PolyKayak kept;
        dialogs.boxes.clear();
        kept.BuildFor(kayak, &cache);
        EXPECT_EQ(dialogs.boxes, freshBoxes) << change;
        ASSERT_EQ(kept.polyNum, fresh.polyNum) << change;
        ASSERT_EQ(kept.axPoly.size(), fresh.axPoly.size()) << change;
        for (int i = 1; i <= fresh.polyNum; ++i) {
            const auto at = static_cast<size_t>(i);
            ASSERT_EQ(difference(kept.axPoly[at], fresh.axPoly[at]), "") << change << ", station " << i;
        }
        cache.keep(kept.axPoly);
    }

    // Each change in turn, the one before taken back with it, so that the
    // cache holds the polygons of a design that differs in both.
    struct Change {
        std::string name;
        std::function<void()> make;
        std::function<void()> undo;
    };
    void inTurn(const std::vector<Change>& changes)
    {
        for (std::size_t k = 0; k < changes.size(); ++k) {
            if (k > 0)
                changes[k - 1].undo();
            changes[k].make();
            derive();
            compare(changes[k].name);
        }
    }

    ScriptedDialogService dialogs;
    Kayak kayak;
    StationPolygonCache cache;
};

TEST_P(StationPolygonCacheTest, EachDesignValueChangedInTurnBuildsThePolygonsAFreshBuildGives)
{
    std::vector<Change> changes;
    for (int row = 0; row <= DesignStore::iLastParameter; ++row) {
        const int was = stored(row);
        changes.push_back({"store row " + std::to_string(row), [=, this] { store(row, was + 1); },
                           [=, this] { store(row, was); }});
    }
    inTurn(changes);
}

// A shorter hull leaves the cache room for stations it does not build, and
// a longer one needs more: polygons given back one station at a time, then
// taken in whole again, still build as a fresh build does.
TEST_P(StationPolygonCacheTest, AShorterHullAndALongerOneBuildThePolygonsAFreshBuildGives)
{
    const int length = stored(DesignStore::iLength);
    for (const int to : {length - 500, length, length + 500, length}) {
        store(DesignStore::iLength, to);
        derive();
        compare("length " + std::to_string(to));
    }
}

TEST_P(StationPolygonCacheTest, EachPointMovedInTurnBuildsThePolygonsAFreshBuildGives)
{
    std::vector<Change> changes;
    WriteReadCore& core = *kayak.kayakCore;
    for (int i = 0; i <= core.coreNowDeck.UBound(); ++i) {
        const int was = core.coreNowDeck.get2(i);
        changes.push_back({"deck point " + std::to_string(i),
                           [=, &core] { core.nowDeck(fixtureWrite()).set2(i, was + 3); },
                           [=, &core] { core.nowDeck(fixtureWrite()).set2(i, was); }});
    }
    TwkRckBez& rocker = *kayak.SV->rockerTwk;
    for (int i = 0; i < rocker.rockPointCount(); ++i) {
        const int was = rocker.rockPoints().get2(i);
        changes.push_back({"rocker tweak point " + std::to_string(i),
                           [=, &rocker] { rocker.rockPoints(fixtureWrite()).set2(i, was - 3); },
                           [=, &rocker] { rocker.rockPoints(fixtureWrite()).set2(i, was); }});
    }
    TwkSmWthBez& seamWidth = *kayak.BV->smWthTwk;
    for (int i = 0; i < seamWidth.seamWidthPointCount(); ++i) {
        const int was = seamWidth.seamWidthPoints().get2(i);
        changes.push_back({"seam-width tweak point " + std::to_string(i),
                           [=, &seamWidth] { seamWidth.seamWidthPoints(fixtureWrite()).set2(i, was + 3); },
                           [=, &seamWidth] { seamWidth.seamWidthPoints(fixtureWrite()).set2(i, was); }});
    }
    inTurn(changes);
}

// One design of each side family, and each deck family among them; a change
// of the family codes reaches the others.

INSTANTIATE_TEST_SUITE_P(Designs, StationPolygonCacheTest, testing::ValuesIn(SectionFieldChanges::designOfEachFamily()),
                         [](const auto& info) { return DesignSet::testName(info.param).toStdString(); });

// A deck point moved reaches only the stations under the stretch of deck it
// bends: the others are taken as kept, once a pass has given them back.
TEST(StationPolygonCache, KeepsTheStationsAChangeDoesNotReach)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::designs().front());
    StationPolygonCache cache;
    PolyKayak hull;
    hull.BuildFor(kayak, &cache);
    const int stations = hull.polyNum;
    ASSERT_EQ(cache.builds(), stations);
    hull.BuildFor(kayak, &cache);
    EXPECT_EQ(cache.builds(), 2 * stations) << "polygons not given back are built anew";
    cache.keep(hull.axPoly);
    hull.BuildFor(kayak, &cache);
    EXPECT_EQ(cache.builds(), 2 * stations) << "nothing changed";
    cache.keep(hull.axPoly);

    WriteReadCore& core = *kayak.kayakCore;
    const int last = core.coreNowDeck.UBound();
    core.nowDeck(fixtureWrite()).set2(last, core.coreNowDeck.get2(last) + 10);
    kayak.deriveFromStore(fixtureWrite());
    hull.BuildFor(kayak, &cache);
    const int rebuilt = cache.builds() - 2 * stations;
    EXPECT_GT(rebuilt, 0);
    EXPECT_LT(rebuilt, stations);
}


// A polygon built through the cache, which holds the one of the section
// before, against one built afresh; whether the build took the rows below
// the waterline from the kept polygon.
struct BuiltAfterChange {
    std::string difference;
    bool tookUnderwater = false;
};
BuiltAfterChange buildAfter(const CrossSection& before, const CrossSection& changed, int i)
{
    StationPolygonCache cache;
    std::vector<PolyXS> pass(static_cast<std::size_t>(i) + 1);
    PolyXS& polygon = pass[static_cast<std::size_t>(i)];
    cache.build(polygon, i, before);
    cache.keep(pass);
    PolyXS fresh;
    bool freshFailed = false;
    try {
        fresh.build(i, changed);
    } catch (const std::exception&) {
        freshFailed = true;
    }
    bool keptFailed = false;
    try {
        cache.build(polygon, i, changed);
    } catch (const std::exception&) {
        keptFailed = true;
    }
    if (freshFailed != keptFailed)
        return {"failure", cache.buildsOnKeptUnderwater() > 0};
    return {freshFailed ? std::string() : difference(polygon, fresh), cache.buildsOnKeptUnderwater() > 0};
}

// Every number and mark of a solved section changed alone, as no solve
// changes it, at stations along a design of each side and deck family: the
// polygon is the one a fresh build gives, and the rows below the waterline
// are taken from the kept polygon only where the change lies above the
// waterline (the deck height, the seam height and the seam half-breadth).
TEST(StationPolygonCache, EachSectionValueChangedAloneBuildsThePolygonAFreshBuildGives)
{
    ScriptedDialogService dialogs;
    int tookUnderwater = 0;
    SectionFieldChanges::forEachChangedAlone([&](const CrossSection& solved, const CrossSection& changed,
                                                 const SectionFieldChange& field, int station,
                                                 const std::string& where) {
        const BuiltAfterChange built = buildAfter(solved, changed, station);
        EXPECT_EQ(built.difference, "") << where;
        if (!field.aboveWater)
            EXPECT_FALSE(built.tookUnderwater) << where;
        tookUnderwater += built.tookUnderwater ? 1 : 0;
    });
    EXPECT_GT(tookUnderwater, 0);
}

// A seam wider at every station leaves the hull below the waterline as it
// was: every station takes its rows below the waterline from the kept
// polygon, and the polygons are those a fresh build gives.
TEST(StationPolygonCache, AWiderSeamTakesTheRowsBelowTheWaterlineAsKept)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::named("short 4000, Bezier side, Bezier deck"));
    StationPolygonCache cache;
    PolyKayak before;
    before.BuildFor(kayak, &cache);
    cache.keep(before.axPoly);
    kayak.kayakCore->nowInts(fixtureWrite())
        .set2(DesignStore::iSeamMaxWth, kayak.storedNow(DesignStore::iSeamMaxWth) + 10);
    kayak.deriveFromStore(fixtureWrite());
    PolyKayak fresh;
    fresh.BuildFor(kayak);
    PolyKayak hull;
    hull.BuildFor(kayak, &cache);
    EXPECT_EQ(cache.builds(), 2 * hull.polyNum) << "every station reached";
    EXPECT_EQ(cache.buildsOnKeptUnderwater(), hull.polyNum);
    ASSERT_EQ(hull.polyNum, fresh.polyNum);
    for (int i = 1; i <= fresh.polyNum; ++i) {
        const auto at = static_cast<std::size_t>(i);
        ASSERT_EQ(difference(hull.axPoly[at], fresh.axPoly[at]), "") << "station " << i;
    }
}

}  // namespace
