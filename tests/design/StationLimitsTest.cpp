#include "design/StationLimits.h"

#include "controls/HeldEntry.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <string>
#include <thread>

namespace {

using W = WriteReadCore;
using Station = StationLimits::Station;

// A store of the tutor's stations, with the rows a case changes.
StationLimits::Stored tutorWith(std::map<int, int> changed)
{
    std::map<int, int> values = {{W::iLength, 5000},         {W::iEnter, 200},          {W::iLeave, 4950},
                                 {W::iCA_LocMaxArea, 3200},  {W::iSeamLocMaxWth, 3200}, {W::iWtrLnLocMaxWth, 3000},
                                 {W::iSeamLocHtLow, 2900},   {W::iRockLocMaxDrft, 2700}};
    for (const auto& [row, value] : changed)
        values[row] = value;
    return [values](int row) { return values.at(row); };
}

// The worked figures of the plan view's entry and leave: an entry typed at
// 270 cm with the greatest draft at 270 cm is held at 269 cm; a leave typed
// at 320 cm with the widest waterline at 330 cm is held at 331 cm. The
// greatest section area keeps 2 cm from the leave: the consistency rule
// moves it at 1 cm.
TEST(StationLimits, TheWaterlineEndsKeepClearOfTheStationsInsideIt)
{
    EXPECT_EQ(StationLimits::range(Station::Enter, tutorWith({})).most.value, 2690);
    EXPECT_EQ(StationLimits::range(Station::Leave, tutorWith({{W::iWtrLnLocMaxWth, 3300}})).least.value, 3310);
    EXPECT_EQ(StationLimits::range(Station::Leave, tutorWith({})).least.value, 3220);
    // The field's own range: the waterline at least 20 cm long, inside the
    // hull; no station inside the waterline.
    const StationLimits::Range enter = StationLimits::fieldRange(Station::Enter, tutorWith({}));
    EXPECT_EQ(enter.least.value, 10);
    EXPECT_EQ(enter.most.value, 4750);
    const StationLimits::Range leave = StationLimits::fieldRange(Station::Leave, tutorWith({}));
    EXPECT_EQ(leave.least.value, 400);
    EXPECT_EQ(leave.most.value, 4990);
    EXPECT_EQ(StationLimits::range(Station::Leave, tutorWith({})).least.why,
              QStringLiteral("The waterline's leave has to stay 2 cm past the station of the greatest section area, "
                             "at 320 cm."));
    EXPECT_EQ(StationLimits::range(Station::Enter, tutorWith({})).most.why,
              QStringLiteral("The waterline's entry has to stay 1 cm before the station of the greatest draft, at "
                             "270 cm."));
}

// Each station inside the waterline the nearest in turn: the entry keeps
// 10 mm before the greatest draft's, the widest waterline's and the greatest
// area's; the leave 10 mm past the first two and 20 mm past the area's.
TEST(StationLimits, EachStationInsideTheWaterlineSetsTheLimitWhenItIsTheNearest)
{
    const struct {
        int draft, waterline, area;
        int enter, leave;
    } rows[] = {
        {2500, 3000, 3200, 2490, 3220},
        {3000, 2400, 3200, 2390, 3220},
        {3000, 3100, 2300, 2290, 3110},
        {3500, 3000, 3200, 2990, 3510},
        {2800, 3600, 3000, 2790, 3610},
    };
    for (const auto& r : rows) {
        const auto stored = tutorWith({{W::iRockLocMaxDrft, r.draft}, {W::iWtrLnLocMaxWth, r.waterline},
                                       {W::iCA_LocMaxArea, r.area}, {W::iSeamLocMaxWth, r.area}});
        EXPECT_EQ(StationLimits::range(Station::Enter, stored).most.value, r.enter) << r.draft << " " << r.area;
        EXPECT_EQ(StationLimits::range(Station::Leave, stored).least.value, r.leave) << r.draft << " " << r.area;
    }
}

// A value held at a limit another station sets is told, with the value
// typed and the station; one inside the range or held at the field's own
// limit tells nothing.
TEST(StationLimits, AValueHeldAtAStationsLimitIsTold)
{
    const struct {
        Station station;
        int typed;
        int held;
        const char* told;
    } cases[] = {
        {Station::Leave, 3210, 3220, "The field held the 321 cm typed to 322 cm, the least it takes here. The "
                                     "waterline's leave has to stay 2 cm past the station of the greatest section "
                                     "area, at 320 cm."},
        {Station::Leave, 3220, 3220, ""},
        {Station::Leave, 4990, 4990, ""},
        {Station::Enter, 2700, 2690, "The field held the 270 cm typed to 269 cm, the most it takes here. The "
                                     "waterline's entry has to stay 1 cm before the station of the greatest draft, at "
                                     "270 cm."},
        {Station::Enter, 2690, 2690, ""},
        {Station::Enter, 10, 10, ""},
        {Station::DeepestDraft, 5000, 4850, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        HeldEntry::forget();
        EXPECT_EQ(StationLimits::held(c.station, c.typed, tutorWith({})), c.held);
        EXPECT_EQ(HeldEntry::heldByTheWindow(), QString::fromUtf8(c.told));
    }
    HeldEntry::forget();
}

// The hull's least length the stations along it set, worked from the
// tutor's stations: 10 cm past the lowest seam, which its own field keeps so
// far inside the hull; where the leave follows a shorter hull to 1 cm inside
// it, 2 cm past the stations the rule keeps 1 cm before the leave or the
// hull's end as well. Past the least a design keeps, nothing holds it.
TEST(StationLimits, TheLengthKeepsPastEveryStationAlongTheHull)
{
    const struct {
        Station station;
        std::map<int, int> changed;
        int least;
        const char* why;
    } cases[] = {
        {Station::Length, {}, 3000, "The length has to reach 10 cm past the station of the lowest seam height, at 290 cm."},
        {Station::Length, {{W::iLeave, 4500}, {W::iSeamLocHtLow, 4800}}, 4900,
         "The length has to reach 10 cm past the station of the lowest seam height, at 480 cm."},
        {Station::Length, {{W::iSeamLocHtLow, 200}, {W::iCA_LocMaxArea, 4800}}, 400, ""},
        {Station::LengthLeaveFollows, {}, 3220,
         "The length has to reach 2 cm past the station of the seam's greatest width, at 320 cm."},
        {Station::LengthLeaveFollows, {{W::iSeamLocHtLow, 4000}}, 4100,
         "The length has to reach 10 cm past the station of the lowest seam height, at 400 cm."},
        {Station::LengthLeaveFollows, {{W::iWtrLnLocMaxWth, 4300}}, 4320,
         "The length has to reach 2 cm past the station of the waterline's greatest width, at 430 cm."},
        {Station::LengthLeaveFollows, {{W::iRockLocMaxDrft, 4400}}, 4420,
         "The length has to reach 2 cm past the station of the greatest draft, at 440 cm."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const StationLimits::Range range = StationLimits::range(c.station, tutorWith(c.changed));
        EXPECT_EQ(range.least.value, c.least);
        EXPECT_EQ(range.least.why.toStdString(), c.why);
        EXPECT_EQ(range.most.value, 9999);
        // A length typed short of it is held there.
        EXPECT_EQ(StationLimits::held(c.station, 300, tutorWith(c.changed)), c.least);
        HeldEntry::forget();
    }
}

// Two designs' commands, each on its own thread, hold their leaves at the
// same time: each tells the hold of its own design, the one its window made.
// A command run inside another tells its own hold alone, and the outer one
// still tells its own once the inner is done.
TEST(StationLimits, EachCommandTellsTheHoldItsOwnWindowMade)
{
    const auto sentence = [](int area) {
        return QStringLiteral("The field held the 300 cm typed to %1 cm, the least it takes here. The waterline's "
                              "leave has to stay 2 cm past the station of the greatest section area, at %2 cm.")
            .arg((area + 20) / 10)
            .arg(area / 10);
    };
    const int areas[] = {3200, 3100};
    std::latch bothHeld(2);
    QString told[2];
    int kept[2] = {};
    const auto command = [&](int i) {
        const HeldEntry::Command record;
        kept[i] = StationLimits::held(Station::Leave, 3000, tutorWith({{W::iCA_LocMaxArea, areas[i]}}));
        bothHeld.arrive_and_wait();
        told[i] = HeldEntry::heldByTheWindow();
    };
    std::thread first(command, 0);
    std::thread second(command, 1);
    first.join();
    second.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(kept[i], areas[i] + 20);
        EXPECT_EQ(told[i].toStdString(), sentence(areas[i]).toStdString());
    }

    const HeldEntry::Command outer;
    StationLimits::held(Station::Leave, 3000, tutorWith({}));
    {
        const HeldEntry::Command inner;
        EXPECT_EQ(HeldEntry::heldByTheWindow().toStdString(), "");
        StationLimits::held(Station::Leave, 3000, tutorWith({{W::iCA_LocMaxArea, 3100}}));
        EXPECT_EQ(HeldEntry::heldByTheWindow().toStdString(), sentence(3100).toStdString());
        HeldEntry::forget();
    }
    EXPECT_EQ(HeldEntry::heldByTheWindow().toStdString(), sentence(3200).toStdString());
}

// Each station set at either end of its range, over designs whose stations
// lie in every order: the consistency rule moves no station. A leave or
// entry a centimetre past a limit a station sets has the rule move that
// station: each limit is the rule's own.
TEST(StationLimits, AtEveryLimitTheConsistencyRuleMovesNoStation)
{
    ScriptedDialogService dialogs;
    const int rows[] = {W::iLength,      W::iEnter,         W::iLeave,        W::iCA_LocMaxArea,
                        W::iSeamLocMaxWth, W::iWtrLnLocMaxWth, W::iSeamLocHtLow, W::iRockLocMaxDrft};
    const std::map<int, int> layouts[] = {
        {},
        {{W::iWtrLnLocMaxWth, 3600}},
        {{W::iRockLocMaxDrft, 3500}, {W::iWtrLnLocMaxWth, 1200}},
        {{W::iCA_LocMaxArea, 900}, {W::iRockLocMaxDrft, 2000}},
        {{W::iLength, 9000}, {W::iLeave, 8900}, {W::iSeamLocHtLow, 8800}},
        // A long hull whose stations stand near the bow: a third of its
        // length, to the centimetre past it, is the leave's least.
        {{W::iLength, 8995}, {W::iLeave, 8900}, {W::iCA_LocMaxArea, 2000}, {W::iSeamLocMaxWth, 2000},
         {W::iWtrLnLocMaxWth, 1800}, {W::iSeamLocHtLow, 2000}, {W::iRockLocMaxDrft, 1500}},
        // ... and one whose third falls on a whole centimetre: the leave's
        // least is that centimetre itself.
        {{W::iLength, 9000}, {W::iLeave, 8900}, {W::iCA_LocMaxArea, 2000}, {W::iSeamLocMaxWth, 2000},
         {W::iWtrLnLocMaxWth, 1800}, {W::iSeamLocHtLow, 2000}, {W::iRockLocMaxDrft, 1500}},
        {{W::iLength, 1200}, {W::iLeave, 1150}, {W::iEnter, 100}, {W::iCA_LocMaxArea, 600},
         {W::iSeamLocMaxWth, 600}, {W::iWtrLnLocMaxWth, 500}, {W::iSeamLocHtLow, 700}, {W::iRockLocMaxDrft, 400}},
    };
    const struct {
        Station station;
        int row;
        const char* name;
    } stations[] = {
        {Station::Enter, W::iEnter, "entry"},
        {Station::Leave, W::iLeave, "leave"},
        {Station::LargestArea, W::iCA_LocMaxArea, "greatest area"},
        {Station::WidestSeam, W::iSeamLocMaxWth, "widest seam"},
        {Station::WidestWaterline, W::iWtrLnLocMaxWth, "widest waterline"},
        {Station::LowestSeam, W::iSeamLocHtLow, "lowest seam"},
        {Station::DeepestDraft, W::iRockLocMaxDrft, "greatest draft"},
    };
    int layoutNumber = 0;
    for (const std::map<int, int>& layout : layouts) {
        ++layoutNumber;
        for (const auto& s : stations) {
            const StationLimits::Range range = StationLimits::range(s.station, tutorWith(layout));
            for (const bool least : {true, false}) {
                for (const int past : {0, 10}) {
                    const StationLimits::Limit& limit = least ? range.least : range.most;
                    // Only a limit another station sets is the rule's; the
                    // field's own limits may lie inside it.
                    if (past != 0 && limit.why.isEmpty())
                        continue;
                    SCOPED_TRACE("layout " + std::to_string(layoutNumber) + ", the " + s.name + " at its "
                                 + (least ? "least" : "most") + (past ? " and 1 cm past it" : ""));
                    Kayak kayak;
                    kayak.defaultKayak(fixtureWrite());
                    kayak.SV->BezDeckUpdate(fixtureWrite());
                    auto store = kayak.kayakCore->nowInts(fixtureWrite());
                    for (const auto& [row, value] : layout)
                        store.set2(row, value);
                    store.set2(s.row, limit.value + (least ? -past : past));
                    std::map<int, int> before;
                    for (const int row : rows)
                        before[row] = store.get2(row);
                    kayak.LocationConsistent(fixtureWrite());
                    int moved = 0;
                    for (const int row : rows) {
                        if (store.get2(row) != before[row])
                            ++moved;
                        if (past == 0) {
                            EXPECT_EQ(store.get2(row), before[row]) << "row " << row;
                        }
                    }
                    if (past != 0) {
                        EXPECT_GT(moved, 0) << limit.why.toStdString();
                    }
                }
            }
        }
    }
}

}  // namespace

// The profile's station fields open with the ranges of their table: the
// greatest draft's station from Enter + 100 to Leave - 100, the lowest
// seam's from 100 to Length - 100, the entry from 10 to Leave - 200, the
// leave from Enter + 200 to Length - 10 (mm), on the tutor and on a hull
// whose waterline ends lie elsewhere.
TEST(StationLimits, TheProfilesFieldsOpenWithTheRangesOfTheirTable)
{
    const struct {
        const char* design;
        std::map<int, int> changed;
        int length, enter, leave;
    } designs[] = {{"tutor", {}, 5000, 200, 4950},
                   {"short, waterline ends inside", {{W::iLength, 3600}, {W::iEnter, 455}, {W::iLeave, 3125}}, 3600,
                    455, 3125}};
    for (const auto& d : designs) {
        const auto stored = tutorWith(d.changed);
        const struct {
            const char* field;
            Station station;
            int least, most;
        } fields[] = {{"greatest draft", Station::DeepestDraft, d.enter + 100, d.leave - 100},
                      {"lowest seam", Station::LowestSeam, 100, d.length - 100},
                      {"entry", Station::Enter, 10, d.leave - 200},
                      {"leave", Station::Leave, d.enter + 200, d.length - 10}};
        for (const auto& f : fields) {
            const StationLimits::Range range = StationLimits::fieldRange(f.station, stored);
            EXPECT_EQ(range.least.value, f.least) << d.design << ", " << f.field;
            EXPECT_EQ(range.most.value, f.most) << d.design << ", " << f.field;
            // The field holds its own range; no sentence names it.
            EXPECT_TRUE(range.least.why.isEmpty()) << d.design << ", " << f.field;
            EXPECT_TRUE(range.most.why.isEmpty()) << d.design << ", " << f.field;
        }
    }
}
