#include "analysis/StabilityRows.h"
#include "analysis/SweepRecord.h"

#include "StoredCurveSeed.h"
#include "support/ScriptedDialogService.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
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
    r.table.set4(33, 12.3456f);
    r.table.set4(90, -0.4f);
    for (int a = 0; a < 90; ++a)
        r.friction.append(3 * a);
    return r;
}

struct StabilityRowsTest : testing::Test {
    StabilityRowsTest()
    {
        MemoryFolder::clear();
        memory.createMemory();
        dialogs.messages.clear();
    }
    ~StabilityRowsTest() override { MemoryFolder::clear(); }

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
    for (const Case c : {Case{"LOA", 500}, Case{"WtrLnLth", 475}, Case{"WtrLnWth", 530000}, Case{"SeamWth", 580},
                         Case{"DsgnDft", 140000}, Case{"TestDft", 127500}, Case{"TestWt", 80000},
                         Case{"DsgnWt", 120600}, Case{"SeatHt", 60}, Case{"CG_Bot", 250}, Case{"CG_Seat", 190},
                         Case{"A00", 0}, Case{"A33", 12346}, Case{"A90", -400}})
        EXPECT_EQ(column("Stable", c.column).toInt(), c.value) << c.column;
    EXPECT_EQ(column("Stable", "Name").toString(), QStringLiteral("O'Brien's Boat"));
    EXPECT_EQ(column("Stable", "StblNote").toString(), QString());
    EXPECT_FALSE(column("Stable", "StblNote").isNull());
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
    other.testWeightKg = 95;
    other.table.set4(11, 99.0f);
    int again = 12345;
    EXPECT_EQ(StabilityRows::storeStable(memory, other, again), StabilityRows::Stored::Identical);
    EXPECT_EQ(again, first);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory, "Stable"), 1);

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

    EXPECT_EQ(StabilityRows::storeLateralCenterBuoy(memory, r), StabilityRows::Stored::Identical);
    EXPECT_EQ(StabilityRows::storeFriction(memory, r), StabilityRows::Stored::Identical);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory, "CB_Velo"), 1);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory, "Friction"), 1);
}

TEST_F(StabilityRowsTest, ShiftsComeFromTheTableTheyAreGiven)
{
    Sing4Array table(90);
    table.set1(3, -50.0f);
    table.set1(4, -49.9f);
    const QList<int> shifts = StabilityRows::lateralShifts(table);
    ASSERT_EQ(shifts.size(), 90);
    EXPECT_EQ(shifts[3], -100);
    EXPECT_EQ(shifts[2], 50000);
}

TEST_F(StabilityRowsTest, AFailedInsertIsToldWithTheAdviceAndStoresNothing)
{
    StoredCurveSeed::makeReadOnly(memory);
    int key = 7;
    EXPECT_EQ(StabilityRows::storeStable(memory, example(), key), StabilityRows::Stored::Failed);
    EXPECT_EQ(key, 7);
    EXPECT_EQ(StabilityRows::storeLateralCenterBuoy(memory, example()), StabilityRows::Stored::Failed);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Insertion failed - method: StoreStabilityIntoDatabase"));
    const QStringList lines = dialogs.messages[1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Insertion failed - method: storeLateralCenterBuoy"));
    EXPECT_EQ(lines[4], QStringLiteral("I do not think this problem will reoccur."));
}

TEST_F(StabilityRowsTest, WithoutAMemoryFileNothingIsStoredOrSaid)
{
    MemoryDatabase none;
    int key = 3;
    EXPECT_EQ(StabilityRows::storeStable(none, example(), key), StabilityRows::Stored::NoFile);
    EXPECT_EQ(StabilityRows::storeFriction(none, example()), StabilityRows::Stored::NoFile);
    EXPECT_EQ(key, 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
