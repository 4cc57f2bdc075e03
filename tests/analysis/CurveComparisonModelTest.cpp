/*
 * These tests pin down how stored analysis curves are held, read and shown for comparison. The
 * slot tests need no database: they drive a table of ten slots in which an entry's sign tells a
 * shown record from a released one. The StoredCurves fixture seeds rows in a fresh memory
 * database, and its tests follow them through reading, scaling, cell checks and removal up to the
 * text of the comparison columns. The remaining tests cover how active columns map to reserve
 * columns, how notes are normalised and stored, and how righting arms convert between units.
 */
#include "analysis/ComparisonColumns.h"
#include "analysis/CurveSlots.h"
#include "analysis/RightingArmUnit.h"
#include "analysis/StabilityNotes.h"
#include "analysis/StabilityRows.h"
#include "analysis/StoredCurveTable.h"

#include "StoredCurveSeed.h"
#include "persistence/SQL_Strings.h"
#include "support/ScriptedDialogService.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <utility>

namespace {

// Builds a table from a compact notation: a positive number is a shown record, a negative one a
// released record, and 0 a slot never touched. A released entry has to be shown first, because
// release finds its slot by the record's id. So -7 at position 1 becomes show(1, 7) followed by
// release(7).
CurveSlots slotsWith(const QList<int>& entries)
{
    CurveSlots table;
    for (int k = 0; k < entries.size(); ++k)
        if (entries[k] != 0) {
            table.show(k, std::abs(entries[k]));
            if (entries[k] < 0)
                table.release(-entries[k]);
        }
    return table;
}

}  // namespace

// IndexOfMinus gives the lowest slot holding a released record, or -1 when there is none. Unused
// slots hold 0 and must not count as released.
TEST(CurveSlots, ReleasedSlotSearch)
{
    EXPECT_EQ(slotsWith({5, -7, 0, 0, 0, 0, 0, 0, 0, 0}).IndexOfMinus(), 1);
    // The scan starts at slot 0 and reaches slot 9.
    EXPECT_EQ(slotsWith({-5, -7, 0, 0, 0, 0, 0, 0, 0, 0}).IndexOfMinus(), 0);
    EXPECT_EQ(slotsWith({1, 2, 3, 4, 5, 6, 7, 8, 9, -10}).IndexOfMinus(), 9);
    EXPECT_EQ(slotsWith({5, 8, 3, 0, 0, 0, 0, 0, 0, 0}).IndexOfMinus(), -1);
    EXPECT_EQ(CurveSlots().IndexOfMinus(), -1);
}

// The order of preference is the record's own released slot, then a never-used slot, then the
// first released slot, and otherwise -1. Only the first of these spares a load, because the curve
// of that very record is still in the slot.
TEST(CurveSlots, ChoiceOfSlotForATick)
{
    struct Case {
        QList<int> entries;
        int id;
        int slot;
        bool load;
    } cases[] = {
        // The record's own released slot, kept curve and all.
        {{5, 0, -7, 0, 0, 0, 0, 0, 0, 0}, 7, 2, false},
        // A never-used slot before a released one.
        {{5, -9, -7, 0, 0, 0, 0, 0, 0, 0}, 12, 3, true},
        // Every slot used: the first released one.
        {{1, 2, 3, -4, 5, 6, -7, 8, 9, 10}, 12, 3, true},
        // Every slot used, the first and the last released.
        {{-1, 2, 3, 4, 5, 6, 7, 8, 9, -10}, 12, 0, true},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, -10}, 12, 9, true},
        // Ten shown records: no slot at all, never slot 0.
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 12, -1, false},
    };
    // A fresh table is built for each case, so no choice can influence the next one.
    for (const Case& c : cases) {
        const CurveSlots::Choice choice = slotsWith(c.entries).choose(c.id);
        EXPECT_EQ(choice.slot, c.slot) << "record " << c.id;
        EXPECT_EQ(choice.needsLoad, c.load) << "record " << c.id;
    }
}

TEST(CurveSlots, ReleaseKeepsTheCurveAndClearZeroesIt)
{
    CurveSlots table;
    // A curve has 91 values, one per degree from 0 to 90; degree 45 stands for the whole curve in
    // the checks below.
    table.show(2, 7, QList<double>(91, 1.5));
    table.release(7);
    // Releasing only negates the entry. The curve stays so that the same record can be shown again
    // without a load, while the count of shown records drops at once.
    EXPECT_EQ(table.entry(2), -7);
    EXPECT_EQ(table.curve(2).at(45), 1.5);
    EXPECT_EQ(table.shownCount(), 0);
    // Clearing is the stronger step: it resets both the entry and the curve, leaving the slot as
    // if never used.
    table.clear(2);
    EXPECT_EQ(table.entry(2), 0);
    EXPECT_EQ(table.curve(2).at(45), 0.0);
}

// Showing a record replaces the whole curve of the slot, whatever the length of the list it is
// given, and the held curve keeps 91 values.
TEST(CurveSlots, ALoadedCurveFillsItsSlotDegreeByDegree)
{
    // A curve of one value per degree, 0 to 90, each value its own; a shorter
    // curve leaves zeros after its end, a longer one is cut at degree 90.
    const auto degrees = [](int count) {
        QList<double> values;
        // Values start at 100, so none can be mistaken for the zeros of an empty place or the -1
        // of the earlier curve.
        for (int i = 0; i < count; ++i)
            values.append(100.0 + i);
        return values;
    };
    const struct {
        const char* what;
        int count;
    } cases[] = {{"a whole curve", 91}, {"a short curve", 40}, {"a long curve", 120}};
    for (const auto& c : cases) {
        CurveSlots table;
        // The slot held another curve before: nothing of it may stay.
        table.show(4, 3, QList<double>(91, -1.0));
        // Record 8 takes over the slot of record 3 without a clear in between. In the short case
        // degrees 0 to 39 hold 100 to 139, and degrees 40 to 90 must be 0 rather than the old -1.
        table.show(4, 8, degrees(c.count));
        EXPECT_EQ(table.entry(4), 8) << c.what;
        const QList<double>& held = table.curve(4);
        // The size is asserted before the loop, because at() must not be called past the end of
        // the list.
        ASSERT_EQ(held.size(), 91) << c.what;
        for (int i = 0; i < 91; ++i)
            EXPECT_EQ(held.at(i), i < c.count ? 100.0 + i : 0.0) << c.what << ", degree " << i;
        // The slot beside it keeps its zeros.
        ASSERT_EQ(table.curve(5).size(), 91) << c.what;
        EXPECT_EQ(table.curve(5).at(0), 0.0) << c.what;
    }
}

// Forgetting empties the slot of a record whether it is shown or released, and the caller passes
// the positive id in both cases. An id without a slot changes nothing, and forgetReleased leaves
// the shown records alone.
TEST(CurveSlots, ForgettingClearsSlotsCurvesAndAll)
{
    const QList<int> start{5, -7, 3, -9, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        std::function<void(CurveSlots&)> act;
        QList<int> entries;
    } cases[] = {
        {"a shown record", [](CurveSlots& t) { t.forget(5); }, {0, -7, 3, -9, 0, 0, 0, 0, 0, 0}},
        {"a released record", [](CurveSlots& t) { t.forget(7); }, {5, 0, 3, -9, 0, 0, 0, 0, 0, 0}},
        {"a record without a slot", [](CurveSlots& t) { t.forget(4); }, start},
        {"every released record", [](CurveSlots& t) { t.forgetReleased(); }, {5, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CurveSlots table = slotsWith(start);
        // slotsWith sets entries without curve values, so each used slot is shown once more with a
        // curve of 1.5. The entry is passed back with its sign, which keeps -7 and -9 released.
        for (int k = 0; k < CurveSlots::SlotCount; ++k)
            if (start[k] != 0)
                table.show(k, table.entry(k), QList<double>(91, 1.5));
        c.act(table);
        for (int k = 0; k < CurveSlots::SlotCount; ++k) {
            EXPECT_EQ(table.entry(k), c.entries[k]) << c.what << ", slot " << k;
            // The curve must go together with its entry: a forgotten slot reads 0, while every
            // slot still in use keeps its 1.5.
            EXPECT_EQ(table.curve(k).at(45), c.entries[k] != 0 ? 1.5 : 0.0) << c.what << ", slot " << k;
        }
    }
}

// A memory database of the test folder with rows seeded in the three tables.
struct StoredCurves : ::testing::Test {
    ScriptedDialogService dialogs;
    MemoryDatabase memory;

    // The folder is emptied before the database is created, so rows left by an earlier test cannot
    // change the row counts that the tests rely on.
    StoredCurves()
    {
        MemoryFolder::clear();
        memory.createMemory();
    }
    ~StoredCurves() override { MemoryFolder::clear(); }

    // Describes the stability table to the reader: 91 stored degrees, A0 to A90, each an integer
    // of ten-thousandths.
    StoredCurveTable stable() const
    {
        return StoredCurveTable({QStringLiteral("Stable"), QStringLiteral("stID"),
                                 SQL_Strings::sqlAllStableMostRecentFirst, SQL_Strings::sqlStableRecordFrom_stID,
                                 SQL_Strings::sqlDeleteFromStable, 91, 10000.0,
                                 StabilityRows::stableTextColumns()});
    }
    // The sweep table differs in two ways that matter to the reader: it stores 90 degrees, ending
    // at A89, and its integers are thousandths.
    StoredCurveTable buoyancy() const
    {
        return StoredCurveTable({QStringLiteral("CB_Velo"), QStringLiteral("cbID"),
                                 SQL_Strings::sqlAllCB_VeloMostRecentFirst, SQL_Strings::sqlCB_VeloRecordFrom_cbID,
                                 SQL_Strings::sqlDeleteFromCB_Velo, 90, 1000.0,
                                 {QStringLiteral("Name"), QStringLiteral("Created")}});
    }
};

TEST_F(StoredCurves, RightingArmsInCentimetres)
{
    // Only two degrees are seeded. The stored 123456 divided by 10000 gives 12.3456, the sign
    // survives in -2.0, and the unseeded degree 29 reads as 0.
    const int id = StoredCurveSeed::stable(memory, QStringLiteral("Skerry"), QStringLiteral("2011-07-04 09:15:30"),
                                           {{QStringLiteral("A30"), 123456}, {QStringLiteral("A90"), -20000}});
    QList<double> values;
    ASSERT_EQ(stable().readCurve(memory, id, values), StoredCurveTable::Outcome::Done);
    ASSERT_EQ(values.size(), 91);
    EXPECT_NEAR(values[30], 12.3456, 1e-12);
    EXPECT_NEAR(values[90], -2.0, 1e-12);
    EXPECT_EQ(values[29], 0.0);
}

TEST_F(StoredCurves, SweepValuesInThousandthsAndNoValueAtNinety)
{
    const int id = StoredCurveSeed::sweep(memory, QStringLiteral("CB_Velo"), QStringLiteral("Skerry"),
                                          QStringLiteral("2011-07-04 09:15:30"),
                                          {{QStringLiteral("A45"), 1234}, {QStringLiteral("A46"), -2500},
                                           {QStringLiteral("A89"), 7000}});
    QList<double> values;
    ASSERT_EQ(buoyancy().readCurve(memory, id, values), StoredCurveTable::Outcome::Done);
    EXPECT_NEAR(values[45], 1.234, 1e-12);
    EXPECT_NEAR(values[46], -2.5, 1e-12);
    EXPECT_NEAR(values[89], 7.0, 1e-12);
    // The list still has a place for degree 90, though the table has no column for it, so code
    // that expects 91 values can use either kind of curve.
    EXPECT_EQ(values[90], 0.0);
}

// Every degree a table stores is read into its own place, the first and the
// last among them; the places past them stay 0.
TEST_F(StoredCurves, EveryStoredDegreeIsReadIntoItsPlace)
{
    struct Case {
        const char* table;
        StoredCurveTable curves;
        int stored;
        double scale;
    } cases[] = {
        {"Stable", stable(), 91, 10000.0},
        {"CB_Velo", buoyancy(), 90, 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        QMap<QString, QVariant> columns;
        // Adding 1.5 makes each value distinct and none zero, so a shifted or skipped column
        // shows. Degree 0 is stored as 15000 in the stability table and as 1500 in the sweep
        // table. Rounding gives whole numbers, the form in which the cells are stored.
        for (int i = 0; i < c.stored; ++i)
            columns.insert(StoredCurveTable::columnName(i), qRound((i + 1.5) * c.scale));
        // The number of stored degrees tells the two tables apart, since each has its own seeding
        // helper.
        const int id = c.stored == 91 ? StoredCurveSeed::stable(memory, QStringLiteral("Skerry"),
                                                                QStringLiteral("2011-07-04 09:15:30"), columns)
                                      : StoredCurveSeed::sweep(memory, QLatin1String(c.table), QStringLiteral("Skerry"),
                                                               QStringLiteral("2011-07-04 09:15:30"), columns);
        QList<double> values;
        ASSERT_EQ(c.curves.readCurve(memory, id, values), StoredCurveTable::Outcome::Done);
        ASSERT_EQ(values.size(), 91);
        for (int i = 0; i < 91; ++i)
            EXPECT_NEAR(values[i], i < c.stored ? i + 1.5 : 0.0, 1e-12) << "degree " << i;
    }
}

// Each way of failing has its own outcome: an id without a row, a database that was never created,
// and a table that cannot be selected from.
TEST_F(StoredCurves, CurvesThatCannotBeRead)
{
    QList<double> values;
    EXPECT_EQ(stable().readCurve(memory, 4711, values), StoredCurveTable::Outcome::NoRow);
    // createMemory is not called on this one, so there is no database to open.
    MemoryDatabase none;
    EXPECT_EQ(stable().readCurve(none, 1, values), StoredCurveTable::Outcome::NoFile);
    QSqlQuery drop(memory.rsqlDB());
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE CB_Velo")));
    EXPECT_EQ(buoyancy().readCurve(memory, 1, values), StoredCurveTable::Outcome::SelectFailed);
    QList<QSqlRecord> rows;
    QSqlError error;
    // Reading all rows fails in the same way as reading one, and leaves the list empty.
    EXPECT_EQ(buoyancy().readAll(memory, rows, error), StoredCurveTable::Outcome::SelectFailed);
    EXPECT_TRUE(rows.isEmpty());
}

// An empty cell is acceptable, and so is a whole number from -2147483648 to 2147483647. Text,
// blobs and fractions make the row unreadable, as does a number one past the upper limit.
TEST_F(StoredCurves, OnlyWholeNumbersOf32BitsOrEmptyCellsRead)
{
    struct Case {
        const char* what;
        QVariant cell;
        bool readable;
    };
    const Case cases[] = {
        {"empty", QVariant(QMetaType(QMetaType::LongLong)), true},
        {"whole", 123456, true},
        {"negative", -20000, true},
        {"least of 32 bits", qlonglong(-2147483648LL), true},
        {"beyond 32 bits", qlonglong(2147483648LL), false},
        {"text", QStringLiteral("abc"), false},
        {"blob", QByteArray("\x01\x02", 2), false},
        {"fraction", 1.5, false},
        {"huge real", 1e308, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSqlQuery empty(memory.rsqlDB());
        // The table is emptied before each case, so that rows[0] below is the row of this case.
        empty.exec(QStringLiteral("DELETE FROM Stable"));
        StoredCurveSeed::stable(memory, QStringLiteral("Skerry"), QStringLiteral("2011-07-04 09:15:30"),
                                {{QStringLiteral("A30"), c.cell}, {QStringLiteral("StblNote"), QStringLiteral("n")}});
        QList<QSqlRecord> rows;
        QSqlError error;
        // Reading succeeds even for a row with a bad cell. It is readable() that judges the row
        // afterwards, so one bad row does not stop the others from being listed.
        ASSERT_EQ(stable().readAll(memory, rows, error), StoredCurveTable::Outcome::Done);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(stable().readable(rows[0]), c.readable);
    }
}

TEST_F(StoredCurves, RowsNewestFirstAndRemoval)
{
    const int older = StoredCurveSeed::stable(memory, QStringLiteral("Old"), QStringLiteral("2010-01-01 10:00:00"));
    const int newer = StoredCurveSeed::stable(memory, QStringLiteral("New"), QStringLiteral("2012-01-01 10:00:00"));
    QList<QSqlRecord> rows;
    QSqlError error;
    ASSERT_EQ(stable().readAll(memory, rows, error), StoredCurveTable::Outcome::Done);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(QStringLiteral("stID")).toInt(), newer);

    ASSERT_EQ(stable().removeRow(memory, newer, error), StoredCurveTable::Outcome::Done);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory, QStringLiteral("Stable")), 1);

    // The database turns read-only only after the first removal has succeeded. The second must
    // then report the failure, fill in the error and leave the remaining row in place.
    StoredCurveSeed::makeReadOnly(memory);
    EXPECT_EQ(stable().removeRow(memory, older, error), StoredCurveTable::Outcome::DeleteFailed);
    EXPECT_TRUE(error.isValid());
    EXPECT_EQ(StoredCurveSeed::rowCount(memory, QStringLiteral("Stable")), 1);
}

TEST_F(StoredCurves, ReserveCellsOfAStoredRow)
{
    // The stored scales differ by column. Weights are divided by 1000 (95000 gives 95), drafts and
    // the waterline width by 10000 (152340 gives 15.2), and the seam width by 10 (580 gives 58.0).
    // The lengths are shown as stored.
    const int id = StoredCurveSeed::sweep(
        memory, QStringLiteral("CB_Velo"), QStringLiteral("Skerry"), QStringLiteral("2011-07-04 09:15:30"),
        {{QStringLiteral("TestWt"), 95000}, {QStringLiteral("DsgnWt"), 102000}, {QStringLiteral("TestDft"), 152340},
         {QStringLiteral("DsgnDft"), 140000}, {QStringLiteral("SeamWth"), 580}, {QStringLiteral("WtrLnWth"), 530000},
         {QStringLiteral("LOA"), 518}, {QStringLiteral("WtrLnLth"), 475}});
    QList<QSqlRecord> rows;
    QSqlError error;
    ASSERT_EQ(buoyancy().readAll(memory, rows, error), StoredCurveTable::Outcome::Done);
    ASSERT_EQ(rows.size(), 1);
    QStringList cells;
    for (const ComparisonColumns::Reserve& column : ComparisonColumns::sweepReserve(QStringLiteral("cbID")))
        cells << column.text(rows[0]);
    EXPECT_EQ(cells, QStringList({ComparisonColumns::idText(id), "Skerry", "2011-07-04 09:15:30", "95", "102",
                                  "15.2", "14.0", "58.0", "53.0", "518", "475"}));
    // Ids are padded with zeros to three digits, but a longer id is never cut.
    EXPECT_EQ(ComparisonColumns::idText(7), QStringLiteral("007"));
    EXPECT_EQ(ComparisonColumns::idText(1234), QStringLiteral("1234"));
    EXPECT_EQ(ComparisonColumns::shortWhen(QStringLiteral("2011-07-04 09:15:30")), QStringLiteral("07-04 09:15"));
}

TEST_F(StoredCurves, ReserveCellsOfAStoredStabilityRow)
{
    // Each stored column holds a value no other column holds, so a cell that
    // reads the wrong column, or scales by the wrong factor, shows.
    const int id = StoredCurveSeed::stable(
        memory, QStringLiteral("Skerry"), QStringLiteral("2011-07-04 09:15:30"),
        {{QStringLiteral("CG_Bot"), 253}, {QStringLiteral("CG_Seat"), 187}, {QStringLiteral("SeatHt"), 45},
         {QStringLiteral("TestWt"), 95000}, {QStringLiteral("DsgnWt"), 102000}, {QStringLiteral("TestDft"), 152340},
         {QStringLiteral("DsgnDft"), 140000}, {QStringLiteral("SeamWth"), 580}, {QStringLiteral("WtrLnWth"), 531000},
         {QStringLiteral("LOA"), 518}, {QStringLiteral("WtrLnLth"), 475}, {QStringLiteral("StblNote"), QStringLiteral("n")}});
    QList<QSqlRecord> rows;
    QSqlError error;
    ASSERT_EQ(stable().readAll(memory, rows, error), StoredCurveTable::Outcome::Done);
    ASSERT_EQ(rows.size(), 1);
    // Heading, pixels and cell: millimetres and tenths of grams shown in
    // centimetres and kilograms. "HtOffSeat" and "SeamWth" take two pixels
    // more than the 60 of their neighbours, so that the heading shows whole.
    const struct {
        // The ID row has no expected cell, as its id is known only once the row has been seeded.
        const char* heading;
        int width;
        const char* cell;
    } cases[] = {
        {"ID", 30, nullptr},          {"Name", 135, "Skerry"}, {"When", 133, "2011-07-04 09:15:30"},
        {"HtOffHull", 60, "25.3"},    {"HtOffSeat", 62, "18.7"}, {"SeatHt", 50, "4.5"},
        {"TestWt", 60, "95"},         {"DsgnWt", 60, "102"},   {"TestDft", 60, "15.2"},
        {"DsgnDft", 60, "14.0"},      {"SeamWth", 62, "58.0"}, {"WtrLnWth", 62, "53.1"},
        {"LOA", 50, "518"},           {"WtrLnLth", 60, "475"}, {"StblNote", 0, "n"},
    };
    const QList<ComparisonColumns::Reserve> columns = ComparisonColumns::stableReserve();
    // Asserted before the loop, which uses one index for both lists.
    ASSERT_EQ(columns.size(), int(std::size(cases)));
    for (int k = 0; k < columns.size(); ++k) {
        const auto& c = cases[k];
        EXPECT_EQ(columns[k].heading, QLatin1String(c.heading)) << "column " << k + 1;
        // The note column has width 0, yet its cell text is still checked like the others.
        EXPECT_EQ(columns[k].width, c.width) << c.heading;
        const QString expected = c.cell ? QString::fromLatin1(c.cell) : QString::number(id).rightJustified(3, u'0');
        EXPECT_EQ(columns[k].text(rows[0]), expected) << c.heading;
    }
}

TEST(ComparisonColumns, EachActiveColumnCopiesTheReserveCellOfItsMeaning)
{
    // Active heading -> the reserve heading whose cell it shows. Only "When"
    // is cut to month, day, hour and minute.
    using Copies = QList<std::pair<const char*, const char*>>;
    const struct {
        const char* list;
        QList<ComparisonColumns::Reserve> reserve;
        QList<ComparisonColumns::Active> active;
        Copies copies;
    } cases[] = {
        {"stability", ComparisonColumns::stableReserve(), ComparisonColumns::stableActive(),
         Copies{{"ID", "ID"}, {"Name", "Name"}, {"When", "When"}, {"Ht", "HtOffHull"}, {"Wt", "TestWt"}}},
        {"sweep", ComparisonColumns::sweepReserve(QStringLiteral("cbID")), ComparisonColumns::sweepActive(),
         Copies{{"ID", "ID"}, {"Name", "Name"}, {"When", "When"}, {"Wt", "TestWt"}}},
        {"resistance", ComparisonColumns::kaperReserve(), ComparisonColumns::kaperActive(),
         Copies{{"ID", "ID"},
                {"Name", "Name"},
                {"When", "When"},
                {"LWL", "LWL"},
                {"EWL", "EWL"},
                {"WetSur", "WetSur"},
                {"Disp", "DispLb"},
                {"BWL", "BWL"},
                {"Cp", "PrisCo"},
                {"LCB", "CnBuoy"},
                {"HalfAngB", "HfAngB"}}},
    };
    for (const auto& c : cases) {
        // An added or dropped active column stops the test here, before the pairs are compared by
        // position.
        ASSERT_EQ(c.active.size(), c.copies.size()) << c.list;
        for (int k = 0; k < c.active.size(); ++k) {
            const ComparisonColumns::Active& column = c.active[k];
            EXPECT_EQ(column.heading, QLatin1String(c.copies[k].first)) << c.list << ", column " << k + 1;
            // reserveColumn counts from 1, so the valid range is 1 to the size of the reserve
            // list, and 1 is subtracted to index it. Both bounds are asserted first, because a
            // wrong number would read outside the list.
            ASSERT_GE(column.reserveColumn, 1) << c.list << ", " << c.copies[k].first;
            ASSERT_LE(column.reserveColumn, c.reserve.size()) << c.list << ", " << c.copies[k].first;
            EXPECT_EQ(c.reserve[column.reserveColumn - 1].heading, QLatin1String(c.copies[k].second))
                << c.list << ", " << c.copies[k].first;
            // The flag must be set for "When" and clear for every other column, so a stray
            // shortening elsewhere fails as well.
            EXPECT_EQ(column.shortWhen, column.heading == QLatin1String("When")) << c.list << ", " << c.copies[k].first;
        }
    }
}

TEST_F(StoredCurves, StabilityNoteCellIsOneLine)
{
    StoredCurveSeed::stable(memory, QStringLiteral("Skerry"), QStringLiteral("2011-07-04 09:15:30"),
                            {{QStringLiteral("StblNote"), QStringLiteral("a\rb\tc\nd")},
                             {QStringLiteral("CG_Bot"), 253}});
    QList<QSqlRecord> rows;
    QSqlError error;
    ASSERT_EQ(stable().readAll(memory, rows, error), StoredCurveTable::Outcome::Done);
    const QList<ComparisonColumns::Reserve> columns = ComparisonColumns::stableReserve();
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_FALSE(columns.isEmpty());
    // The note is the last column. A carriage return and a line feed each become " | " and a tab
    // becomes two spaces, which keeps the cell on one line.
    EXPECT_EQ(columns.last().text(rows[0]), QStringLiteral("a | b  c | d"));
    // A note with breaks must not disturb its neighbours: the fourth column still shows the stored
    // 253 as 25.3.
    EXPECT_EQ(columns[3].text(rows[0]), QStringLiteral("25.3"));
}

TEST_F(StoredCurves, NotesStoredWithSingleCarriageReturns)
{
    // Storing trims the ends and folds a run of line breaks of either kind into one carriage
    // return. Tabs inside the text stay, and showing turns each carriage return into a line feed.
    EXPECT_EQ(StabilityNotes::forStoring(QStringLiteral("  a\r\r\rb  ")), QStringLiteral("a\rb"));
    EXPECT_EQ(StabilityNotes::forStoring(QStringLiteral("a\n\nb\r\nc")), QStringLiteral("a\rb\rc"));
    EXPECT_EQ(StabilityNotes::forStoring(QStringLiteral("a\tb")), QStringLiteral("a\tb"));
    EXPECT_EQ(StabilityNotes::forShowing(QStringLiteral("a\rb")), QStringLiteral("a\nb"));

    const int id = StoredCurveSeed::stable(memory, QStringLiteral("Skerry"), QStringLiteral("2011-07-04 09:15:30"));
    // A note may hold quotes and SQL words. It has to come back character for character, and the
    // read also proves that the table still exists.
    const QString hostile = QStringLiteral("x'); DROP TABLE Stable; --");
    ASSERT_TRUE(StabilityNotes::save(memory, id, hostile));
    QString note;
    ASSERT_TRUE(StabilityNotes::read(memory, id, note));
    EXPECT_EQ(note, hostile);
    // No row has this id, so saving must report failure rather than pass an update that touched
    // nothing.
    EXPECT_FALSE(StabilityNotes::save(memory, id + 1, QStringLiteral("no such run")));

    StoredCurveSeed::makeReadOnly(memory);
    EXPECT_FALSE(StabilityNotes::save(memory, id, QStringLiteral("refused")));
    ASSERT_TRUE(StabilityNotes::read(memory, id, note));
    // A refused save leaves the earlier note whole.
    EXPECT_EQ(note, hostile);
}

// The arm is given in centimetres and the weight in grams. For 3 cm and 100000 g the results are 3
// / 2.54 = 1.2 inches, 0.03 m times 100 kg = 3.0 meter kilograms, and about 21.7, shown as 22,
// foot pounds. Each unit has its own number of decimals.
TEST(RightingArmUnit, LimitsInEveryUnit)
{
    const struct {
        int unit;
        const char* high;
        const char* low;
        const char* caption;
    } cases[] = {
        {0, "3", "-2", "Righting Arm (centimeters)"},
        {1, "1.2", "-0.8", "Righting Arm (inches)"},
        {2, "3.0", "-2.0", "Righting Moment (meter kilograms)"},
        {3, "22", "-14", "Righting Moment (foot pounds)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RightingArmUnit::ConvertGZ_Unit(c.unit, 3, 100000.0), QLatin1String(c.high)) << c.unit;
        EXPECT_EQ(RightingArmUnit::ConvertGZ_Unit(c.unit, -2, 100000.0), QLatin1String(c.low)) << c.unit;
        EXPECT_EQ(RightingArmUnit::caption(c.unit), QLatin1String(c.caption));
    }
    // Larger limits check the rounding: 20 / 2.54 is 7.87 and shows as 7.9, while 20 meter
    // kilograms are about 144.7 foot pounds and show as 145.
    EXPECT_EQ(RightingArmUnit::ConvertGZ_Unit(1, 20, 100000.0), QStringLiteral("7.9"));
    EXPECT_EQ(RightingArmUnit::ConvertGZ_Unit(1, -30, 100000.0), QStringLiteral("-11.8"));
    EXPECT_EQ(RightingArmUnit::ConvertGZ_Unit(3, 20, 100000.0), QStringLiteral("145"));
    // A unit outside the known ones gives an empty text instead of a number.
    EXPECT_EQ(RightingArmUnit::ConvertGZ_Unit(-1, 3, 100000.0), QString());
}
