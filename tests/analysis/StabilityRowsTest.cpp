/*
 * Checks how a finished sweep is stored as rows of the Stable, CB_Velo and Friction tables, and
 * what is reported when that cannot be done. Each test gets a fresh memory database from the
 * fixture, passes a SweepRecord to the store functions and reads single columns back with SQL, so
 * the stored numbers are compared rather than the record. The returned state tells apart a new
 * row, a row already there, a failed insert and a database without a file.
 */
#include "analysis/StabilityRows.h"
#include "analysis/SweepRecord.h"

#include "StoredCurveSeed.h"
#include "support/ScriptedDialogService.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// A finished sweep of a 5008 mm design with every value of the examples.
SweepRecord example()
{
    SweepRecord r;
    r.name = QStringLiteral("O'Brien's Boat");
    r.length = 5008;
    r.enter = 200;
    r.leave = 4950;
    r.seamMaxWth = 580;
    r.wtrLnMaxWth = 530;
    r.rockMaxDrft = 140;
    r.designWt = 120.6;
    r.testWeightKg = 80;
    r.allWaterline = -12.5;
    r.seatOverDraft = 60;
    r.htFromBottomOfBoat = 250;
    r.htFromSeat = 190;
    r.table.myRedim(90);
    for (int a = 0; a <= 90; ++a)
        r.table.set(a, -2.5f * a, -60.0f, 0.0f, 0.5f * a);
    // The fourth column is the righting arm. These two values replace the straight line at heels
    // 33 and 90 to show rounding and a negative arm.
    r.table.set4(33, 12.3456f);
    r.table.set4(90, -0.4f);
    // Friction has 90 entries, for heels 0 to 89, one fewer than the table's rows.
    for (int a = 0; a < 90; ++a)
        r.friction.append(3 * a);
    return r;
}

struct StabilityRowsTest : testing::Test {
    // The folder is emptied before the database is created and again after the test, so a row left
    // by one test cannot make a store in the next one come out as Identical.
    StabilityRowsTest()
    {
        MemoryFolder::clear();
        memory.createMemory();
        dialogs.messages.clear();
    }
    ~StabilityRowsTest() override { MemoryFolder::clear(); }

    // Reads the column from the first row found. It gives an invalid, and so null, value both when
    // the table is empty and when the query fails, for instance on an unknown column. Without a
    // condition it suits only tables holding one row.
    QVariant column(const QString& table, const QString& name, const QString& where = QString())
    {
        QSqlQuery q(memory.rsqlDB());
        q.exec(QStringLiteral("SELECT %1 FROM %2 %3").arg(name, table, where));
        return q.next() ? q.value(0) : QVariant();
    }

    ScriptedDialogService dialogs;
    MemoryDatabase memory;
};

}  // namespace

TEST_F(StabilityRowsTest, StableRowHoldsTheScaledValues)
{
    int key = 0;
    ASSERT_EQ(StabilityRows::storeStable(memory, example(), key), StabilityRows::Stored::Inserted);
    EXPECT_GT(key, 0);
    struct Case {
        const char* column;
        int value;
    };
    // Weights, drafts and arms are stored in thousandths and rounded: 12.3456 becomes 12346. The
    // test draft is (140 - 12.5) * 1000 = 127500. Lengths are cut to whole centimetres, 5008 mm to
    // 500, while the seam width and heights stay in millimetres.
    for (const Case c : {Case{"LOA", 500}, Case{"WtrLnLth", 475}, Case{"WtrLnWth", 530000}, Case{"SeamWth", 580},
                         Case{"DsgnDft", 140000}, Case{"TestDft", 127500}, Case{"TestWt", 80000},
                         Case{"DsgnWt", 120600}, Case{"SeatHt", 60}, Case{"CG_Bot", 250}, Case{"CG_Seat", 190},
                         Case{"A00", 0}, Case{"A33", 12346}, Case{"A90", -400}})
        EXPECT_EQ(column("Stable", c.column).toInt(), c.value) << c.column;
    // The apostrophes in the name would end a quoted SQL text early; the name must come back
    // whole.
    EXPECT_EQ(column("Stable", "Name").toString(), QStringLiteral("O'Brien's Boat"));
    EXPECT_EQ(column("Stable", "StblNote").toString(), QString());
    // A null would also read as an empty text above, so this line tells the two apart.
    EXPECT_FALSE(column("Stable", "StblNote").isNull());
    // Only the length is compared, because the test supplies no time of its own.
    EXPECT_EQ(column("Stable", "WhenCalc").toString().size(), 19);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StabilityRowsTest, ACentreOfGravityBelowTheSeatIsStoredNegative)
{
    SweepRecord low = example();
    low.htFromBottomOfBoat = 40;
    low.htFromSeat = -20;
    int key = 0;
    ASSERT_EQ(StabilityRows::storeStable(memory, low, key), StabilityRows::Stored::Inserted);
    EXPECT_EQ(column("Stable", "CG_Seat").toInt(), -20);
    EXPECT_EQ(column("Stable", "CG_Bot").toInt(), 40);
}

TEST_F(StabilityRowsTest, ARepeatAddsNoRowAndNamesTheIdenticalOne)
{
    int key = 0;
    ASSERT_EQ(StabilityRows::storeStable(memory, example(), key), StabilityRows::Stored::Inserted);
    const int first = key;
    SweepRecord other = example();
    // Neither the test weight nor the arm at heel 11 counts when a row is compared with those
    // stored, so this sweep still passes for the first one.
    other.testWeightKg = 95;
    other.table.set4(11, 99.0f);
    // A start value that is no likely key shows that the key of the existing row is really written
    // on Identical.
    int again = 12345;
    EXPECT_EQ(StabilityRows::storeStable(memory, other, again), StabilityRows::Stored::Identical);
    EXPECT_EQ(again, first);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory, "Stable"), 1);

    // The arm at heel 40 does count: changing it from 20 to 7 mm makes a new row with its own key.
    other.table.set4(40, 7.0f);
    EXPECT_EQ(StabilityRows::storeStable(memory, other, again), StabilityRows::Stored::Inserted);
    EXPECT_NE(again, first);
}

TEST_F(StabilityRowsTest, BuoyancyShiftAndFrictionRows)
{
    const SweepRecord r = example();
    ASSERT_EQ(StabilityRows::storeLateralCenterBuoy(memory, r), StabilityRows::Stored::Inserted);
    ASSERT_EQ(StabilityRows::storeFriction(memory, r), StabilityRows::Stored::Inserted);
    // xCB from 0.0 to -2.5 mm: a shift of 2500.
    EXPECT_EQ(column("CB_Velo", "A00").toInt(), 2500);
    EXPECT_EQ(column("CB_Velo", "A89").toInt(), 2500);
    EXPECT_EQ(column("Friction", "A01").toInt(), 3);
    EXPECT_EQ(column("Friction", "LOA").toInt(), 500);
    EXPECT_EQ(column("CB_Velo", "TestDft").toInt(), 127500);

    // Each table looks for repeats among its own rows, so a second store of the same sweep adds
    // nothing to either.
    EXPECT_EQ(StabilityRows::storeLateralCenterBuoy(memory, r), StabilityRows::Stored::Identical);
    EXPECT_EQ(StabilityRows::storeFriction(memory, r), StabilityRows::Stored::Identical);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory, "CB_Velo"), 1);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory, "Friction"), 1);
}

// A sweep whose every heel holds its own righting arm, lateral centre and
// friction (the centres and arms in sixty-fourths of a millimetre, so each
// thousandth rounds one way only), stored in the three curve tables: every
// column holds what the memory's table gives it, worked here from the sweep,
// so a column filled from its neighbour's heel or value shows.
TEST_F(StabilityRowsTest, EveryColumnOfTheThreeCurveRowsHoldsItsOwnValue)
{
    SweepRecord r = example();
    // Neither formula yields half a thousandth. A shift is an odd number of sixty-fourths, which
    // leaves odd eighths of a thousandth, and an arm leaves none or a quarter.
    const auto lateral = [](int a) { return -(a * a) / 64.0; };
    const auto arm = [](int a) { return (a * a) / 32.0 + a / 8.0 - 3; };
    for (int a = 0; a <= 90; ++a)
        r.table.set(a, float(lateral(a)), -60.0f, 0.0f, float(arm(a)));
    r.friction.clear();
    for (int a = 0; a < 90; ++a)
        r.friction.append(11 * a + 7);
    int key = 0;
    ASSERT_EQ(StabilityRows::storeStable(memory, r, key), StabilityRows::Stored::Inserted);
    ASSERT_EQ(StabilityRows::storeLateralCenterBuoy(memory, r), StabilityRows::Stored::Inserted);
    ASSERT_EQ(StabilityRows::storeFriction(memory, r), StabilityRows::Stored::Inserted);

    // The design columns the three share: weights and drafts in thousandths,
    // lengths in whole centimetres, the seam width in millimetres.
    const std::vector<std::pair<const char*, int>> shared{
        {"DsgnWt", 120600},  {"TestWt", 80000},      {"DsgnDft", 140000}, {"TestDft", 127500},
        {"LOA", 5008 / 10},  {"WtrLnLth", 4750 / 10}, {"WtrLnWth", 530000}, {"SeamWth", 580},
    };
    // Pads the heel to two digits, so 7 gives A07.
    const auto heel = [](int a) { return QStringLiteral("A%1").arg(a, 2, 10, QLatin1Char('0')); };
    const struct {
        const char* table;
        int angles;
        std::function<long(int)> atHeel;
    } tables[] = {
        {"Stable", 91, [&](int a) { return std::lround(arm(a) * 1000); }},
        // The shift from each heel to the next, negated.
        {"CB_Velo", 90, [&](int a) { return std::lround(-(lateral(a + 1) - lateral(a)) * 1000); }},
        {"Friction", 90, [](int a) { return long(11 * a + 7); }},
    };
    // At heel 40 the arm is 50 + 5 - 3 = 52 mm, stored as 52000, and the shift to heel 41 is 81 /
    // 64 = 1.265625 mm, stored as 1266. Friction is stored unscaled, here 447.
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        for (const auto& [name, value] : shared)
            EXPECT_EQ(column(t.table, name).toInt(), value) << name;
        EXPECT_EQ(column(t.table, "Name").toString(), r.name);
        for (int a = 0; a < t.angles; ++a)
            EXPECT_EQ(column(t.table, heel(a)).toInt(), t.atHeel(a)) << heel(a).toStdString();
        // Asking for a column the table lacks fails and reads as null. The last real heel must not
        // be null, which shows that the null comes from the missing column and not from an empty
        // table.
        EXPECT_TRUE(column(t.table, heel(t.angles)).isNull() && !column(t.table, heel(t.angles - 1)).isNull())
            << "no column past the last heel";
    }
    // The stability row's own columns.
    for (const auto& [name, value] : std::vector<std::pair<const char*, int>>{{"SeatHt", 60}, {"CG_Bot", 250}, {"CG_Seat", 190}})
        EXPECT_EQ(column("Stable", name).toInt(), value) << name;
}

TEST_F(StabilityRowsTest, ShiftsComeFromTheTableTheyAreGiven)
{
    Sing4Array table(90);
    // Heel 2 is still 0, so its shift to -50 mm is stored as 50000. From heel 3 to 4 the
    // difference in float is a shade under 0.1 mm, so it has to be rounded to reach -100; cutting
    // would give -99.
    table.set1(3, -50.0f);
    table.set1(4, -49.9f);
    const QList<int> shifts = StabilityRows::lateralShifts(table);
    ASSERT_EQ(shifts.size(), 90);
    EXPECT_EQ(shifts[3], -100);
    EXPECT_EQ(shifts[2], 50000);
}

TEST_F(StabilityRowsTest, AFailedInsertIsToldWithTheAdviceAndStoresNothing)
{
    // Only writes are refused from here on, so looking for an identical row still works and the
    // insert is what fails.
    StoredCurveSeed::makeReadOnly(memory);
    int key = 7;
    EXPECT_EQ(StabilityRows::storeStable(memory, example(), key), StabilityRows::Stored::Failed);
    // A failed store leaves the caller's key as it was.
    EXPECT_EQ(key, 7);
    EXPECT_EQ(StabilityRows::storeLateralCenterBuoy(memory, example()), StabilityRows::Stored::Failed);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Insertion failed - method: StoreStabilityIntoDatabase"));
    // The stability store tells one line, whereas this one adds advice below it. Empty lines are
    // dropped before counting.
    const QStringList lines = dialogs.messages[1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Insertion failed - method: storeLateralCenterBuoy"));
    EXPECT_EQ(lines[4], QStringLiteral("I do not think this problem will reoccur."));
}

TEST_F(StabilityRowsTest, WithoutAMemoryFileNothingIsStoredOrSaid)
{
    // This database never had createMemory called, unlike the fixture's. That state is NoFile,
    // which is kept apart from Failed and shows no message.
    MemoryDatabase none;
    int key = 3;
    EXPECT_EQ(StabilityRows::storeStable(none, example(), key), StabilityRows::Stored::NoFile);
    EXPECT_EQ(StabilityRows::storeFriction(none, example()), StabilityRows::Stored::NoFile);
    EXPECT_EQ(key, 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
