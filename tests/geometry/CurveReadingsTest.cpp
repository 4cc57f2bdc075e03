#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"
#include "support/ScriptedDialogService.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/QuarterArc.h"
#include "geometry/Sideview.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The plan, profile and area curves keep what they read between calls. Read
// again and again, after edits of any of their inputs, they give what an
// uncached read gives, to the last bit.

namespace {

using W = WriteReadCore;

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Tutor designs with random shape factors, key stations and sizes.
std::vector<DesignVariant> randomDesigns()
{
    std::vector<DesignVariant> designs;
    std::mt19937 rng(1812);
    const auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    for (int i = 0; i < 3; ++i) {
        DesignVariant v{QStringLiteral("random %1").arg(i), {}, {}};
        for (int row : {W::iCA_B, W::iCA_mB, W::iCA_mS, W::iCA_S, W::iSeamWth_B, W::iSeamWth_mB, W::iSeamWth_mS,
                        W::iSeamWth_S, W::iWtrLnWth_B, W::iWtrLnWth_mB, W::iWtrLnWth_mS, W::iWtrLnWth_S,
                        W::iSeamHt_B, W::iSeamHt_mB, W::iSeamHt_mS, W::iSeamHt_S, W::iRock_B, W::iRock_mB,
                        W::iRock_mS, W::iRock_S})
            v.values.emplace_back(row, pick(30, 200));
        v.values.emplace_back(W::iEnter, pick(120, 320));
        v.values.emplace_back(W::iLeave, pick(4830, 4970));
        v.values.emplace_back(W::iCA_LocMaxArea, pick(2700, 3300));
        v.values.emplace_back(W::iSeamLocMaxWth, pick(2700, 3300));
        v.values.emplace_back(W::iWtrLnLocMaxWth, pick(2700, 3300));
        v.values.emplace_back(W::iSeamLocHtLow, pick(2500, 3300));
        v.values.emplace_back(W::iRockLocMaxDrft, pick(2500, 3000));
        v.values.emplace_back(W::iRockMaxDrft, pick(100, 150));
        v.values.emplace_back(W::iSeamMaxWth, 2 * pick(260, 310));
        designs.push_back(v);
    }
    return designs;
}

std::vector<DesignVariant> designsToRead()
{
    std::vector<DesignVariant> designs{DesignVariant{QStringLiteral("tutor"), {}, {}}};
    for (const DesignVariant& v : DesignSet::designs())
        designs.push_back(v);
    for (const DesignVariant& v : randomDesigns())
        designs.push_back(v);
    return designs;
}

// The five curve reads of a section at a station.
struct Reads {
    double seamHeight;
    double draft;
    double seamHalfWidth;
    double waterlineHalfWidth;
    double area;
};

Reads readAt(Kayak& kayak, int station)
{
    return {kayak.SV->rSeamHeightAtPoint(station), kayak.SV->rDraftAtPoint(station),
            kayak.BV->rSeamWidthHalfAtPoint(station), kayak.BV->rWatWthHalfAtPoint(station),
            kayak.CA->rAreaAtPoint(station)};
}

int stored(const Kayak& kayak, int row)
{
    return kayak.storedNow(row);
}

// The quarter arcs' values without any kept reading, from the curves'
// definitions: the seam height from (0, bow height) and (length, stern
// height) to the low point; the plan curves from their ends at their end half
// widths to their widest points; the area from the waterline ends at 0 to the
// largest section, within a ten-thousandth of the length in 20 evaluations.
double uncachedSeamHeight(const Kayak& k, int x)
{
    const int P = stored(k, W::iSeamLocHtLow);
    if (x == 0 || x == P || x == stored(k, W::iLength))
        return x == 0 ? stored(k, W::iSeamHtBow) : x == P ? stored(k, W::iSeamHtLow) : stored(k, W::iSeamHtStern);
    const bool bow = x < P;
    const QuarterArc arc(bow ? 0 : stored(k, W::iLength), stored(k, bow ? W::iSeamHtBow : W::iSeamHtStern), P,
                         stored(k, W::iSeamHtLow), stored(k, bow ? W::iSeamHt_mB : W::iSeamHt_mS),
                         stored(k, bow ? W::iSeamHt_B : W::iSeamHt_S));
    return arc.valueAtStation(x, 0.01, 21);
}

double uncachedHalfWidth(int x, int bowEnd, int sternEnd, int extreme, int width, int B, int mB, int mS, int S,
                         int endHalf)
{
    if (x == bowEnd || x == sternEnd)
        return endHalf;
    if (x == extreme)
        return width / 2.0;
    const bool bow = x < extreme;
    const QuarterArc arc(bow ? bowEnd : sternEnd, endHalf, extreme, width / 2.0, bow ? mB : mS, bow ? B : S);
    return arc.valueAtStation(x, 0.01, 21);
}

double uncachedSeamHalfWidth(const Kayak& k, int x)
{
    return uncachedHalfWidth(x, 0, stored(k, W::iLength), stored(k, W::iSeamLocMaxWth), stored(k, W::iSeamMaxWth),
                             stored(k, W::iSeamWth_B), stored(k, W::iSeamWth_mB), stored(k, W::iSeamWth_mS),
                             stored(k, W::iSeamWth_S), stored(k, W::iMinSeamHalf));
}

double uncachedWaterlineHalfWidth(const Kayak& k, int x)
{
    const int enter = stored(k, W::iEnter);
    const int leave = stored(k, W::iLeave);
    if (x < enter || x > leave)
        return 0.0;
    return uncachedHalfWidth(x, enter, leave, stored(k, W::iWtrLnLocMaxWth), stored(k, W::iWtrLnMaxWth),
                             stored(k, W::iWtrLnWth_B), stored(k, W::iWtrLnWth_mB), stored(k, W::iWtrLnWth_mS),
                             stored(k, W::iWtrLnWth_S), stored(k, W::iMinKeelHalf));
}

double uncachedArea(const Kayak& k, int x)
{
    return W::rGetAreaAtPoint(x, stored(k, W::iLength), stored(k, W::iEnter), stored(k, W::iLeave),
                              stored(k, W::iCA_LocMaxArea), stored(k, W::iCA_MaxArea), stored(k, W::iCA_B),
                              stored(k, W::iCA_mB), stored(k, W::iCA_mS), stored(k, W::iCA_S));
}

// Every station's reads equal the uncached values, and those of a design
// object that has read nothing before (the draft's tangent ends and rocker
// arcs included), to the last bit.
void expectUncachedEverywhere(Kayak& kayak, const std::string& when)
{
    Kayak fresh;
    fresh.kayakCore->nowInts(fixtureWrite()) = kayak.kayakCore->coreNow_Int;
    const int length = stored(kayak, W::iLength);
    for (int x = length + 2; x >= -2; --x) {
        const Reads r = readAt(kayak, x);
        const Reads f = readAt(fresh, x);
        ASSERT_EQ(bits(r.seamHeight), bits(uncachedSeamHeight(kayak, x))) << when << " seam height at " << x;
        ASSERT_EQ(bits(r.seamHalfWidth), bits(uncachedSeamHalfWidth(kayak, x))) << when << " seam width at " << x;
        ASSERT_EQ(bits(r.waterlineHalfWidth), bits(uncachedWaterlineHalfWidth(kayak, x)))
            << when << " waterline width at " << x;
        ASSERT_EQ(bits(r.area), bits(uncachedArea(kayak, x))) << when << " area at " << x;
        ASSERT_EQ(bits(r.draft), bits(f.draft)) << when << " draft at " << x;
    }
}

}  // namespace

class CurveReadings : public testing::TestWithParam<DesignVariant> {
protected:
    CurveReadings()
    {
        if (GetParam().name != QStringLiteral("tutor")) {
            DesignSet::apply(kayak, GetParam());
        } else {
            kayak.defaultKayak(fixtureWrite());
            kayak.SV->BezDeckUpdate(fixtureWrite());
        }
    }

    ScriptedDialogService dialogs;
    Kayak kayak;
};

TEST_P(CurveReadings, EqualUncachedReadsAtEveryStationReadAgainAndAgain)
{
    // In the order of the sections first, as the design has them read.
    const int length = stored(kayak, W::iLength);
    for (int x = 0; x <= length; x += 10)
        readAt(kayak, x);
    expectUncachedEverywhere(kayak, "first");
    expectUncachedEverywhere(kayak, "again");
}

TEST_P(CurveReadings, FollowAnEditOfAnyOfTheirInputs)
{
    // Every stored input of the five curves, changed one after another on the
    // same design objects, each edit read in full before the next.
    std::vector<int> inputs;
    for (int row = W::iLength; row <= W::iRock_S; ++row)
        inputs.push_back(row);
    inputs.push_back(W::iMinSeamHalf);
    inputs.push_back(W::iMinKeelHalf);
    const int length = stored(kayak, W::iLength);
    for (int row : inputs) {
        std::vector<Reads> before;
        for (int x = 0; x <= length; ++x)
            before.push_back(readAt(kayak, x));
        kayak.kayakCore->nowInts(fixtureWrite()).set2(row, stored(kayak, row) + 13);
        const std::string when = "after the edit of " + WriteReadCore::parameterName(row).toStdString();
        expectUncachedEverywhere(kayak, when);
        bool changed = false;
        for (int x = 0; x <= length && !changed; ++x) {
            const Reads r = readAt(kayak, x);
            const Reads& b = before[static_cast<size_t>(x)];
            changed = r.seamHeight != b.seamHeight || r.draft != b.draft || r.seamHalfWidth != b.seamHalfWidth ||
                      r.waterlineHalfWidth != b.waterlineHalfWidth || r.area != b.area;
        }
        EXPECT_TRUE(changed) << when << " changed no reading";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, CurveReadings, testing::ValuesIn(designsToRead()),
                         [](const testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });
