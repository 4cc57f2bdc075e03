/*
 * Checks the path of a compared design from stored integers to the texts of its table row. The
 * slots hold the resistance curves, one slot per compared row plus slot 10 for the open design,
 * and must follow the rows when one leaves. KaperStore writes and finds rows in a database that
 * the KaperTable fixture rebuilds for each test. KaperRows turns a stored, a current or a
 * hand-entered design into cells, so the last tests fix the digits and the place of each column.
 */
#include "analysis/KaperBoat.h"
#include "analysis/KaperRows.h"
#include "analysis/KaperStore.h"
#include "analysis/ResistanceSlots.h"

#include "StoredCurveSeed.h"
#include "core/NumberFormat.h"
#include "core/TwoIntArray.h"
#include "support/ScriptedDialogService.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// Slot k holds k + 1 pounds of friction, k + 2 of residual and their sum.
ResistanceSlots numberedSlots()
{
    ResistanceSlots s;
    for (int k = 0; k < ResistanceSlots::SlotCount; ++k) {
        ResistanceSlots::Curves c;
        c.friction.fill(k + 1.0);
        c.residual.fill(k + 2.0);
        c.total.fill(2.0 * k + 3.0);
        s.fill(k, c);
    }
    return s;
}

// Reading the first speed is enough to tell which slot's curves these are, because numberedSlots()
// fills every speed of a curve alike: an untouched slot k gives k + 1.
double friction(const ResistanceSlots& s, int k)
{
    return s.slot(k).Get1(0);
}

}  // namespace

TEST(ResistanceSlots, TheOpenDesignsSlotFromThousandthsOfAPound)
{
    // An upper bound of 10 means eleven entries, 0 to 10. Entry 3 holds 12345 and 6789
    // thousandths, so the third curve must be 12.345 + 6.789 = 19.134. Slot 0 is read too, to show
    // that only slot 10 was filled.
    TwoIntArray resist(10);
    resist.set1(3, 12345);
    resist.set2(3, 6789);
    ResistanceSlots s;
    s.FillCurrentKayakResistArrays(resist);
    EXPECT_DOUBLE_EQ(s.slot(10).Get1(3), 12.345);
    EXPECT_DOUBLE_EQ(s.slot(10).Get2(3), 6.789);
    EXPECT_DOUBLE_EQ(s.slot(10).Get3(3), 19.134);
    EXPECT_EQ(s.slot(10).UBound(), 10);
    EXPECT_EQ(s.slot(0).Get3(3), 0.0);
}

TEST(ResistanceSlots, ARowLeavingMovesTheLaterSlotsDown)
{
    // Five compared designs, the one in row 2 leaves.
    ResistanceSlots s = numberedSlots();
    // Slots 3 and 4 move to 2 and 3, so slot 2 now gives 4.0 and slot 3 gives 5.0. Slot 10 belongs
    // to the open design and must stay out of the move.
    s.rowLeft(2, 5);
    EXPECT_EQ(friction(s, 0), 1.0);
    EXPECT_EQ(friction(s, 1), 2.0);
    EXPECT_EQ(friction(s, 2), 4.0);
    EXPECT_EQ(friction(s, 3), 5.0);
    // Beyond the active rows: a copy that is never drawn, and slot 9 emptied.
    EXPECT_EQ(friction(s, 4), 5.0);
    EXPECT_EQ(friction(s, 9), 0.0);
    EXPECT_EQ(friction(s, 10), 11.0);

    // Ten compared designs, the last leaves: nothing moves.
    ResistanceSlots full = numberedSlots();
    full.rowLeft(9, 10);
    EXPECT_EQ(friction(full, 8), 9.0);
    EXPECT_EQ(friction(full, 9), 0.0);
    // Emptying sets the values to zero but keeps the eleven entries, so code that walks a slot up
    // to its bound still works.
    EXPECT_EQ(full.slot(9).UBound(), 10);
}

TEST(ResistanceSlots, CopiesAndEmptiesOnlyBetweenRealSlots)
{
    // The third number is what slot 2 must give after the copy: source + 1 when the copy takes
    // place, as 11.0 from slot 10, and its own 3.0 when either index lies outside 0 to 10 or both
    // are the same.
    const struct {
        int from;
        int to;
        double frictionOfTwo;
    } copies[] = {{3, 2, 4.0}, {10, 2, 11.0}, {2, 2, 3.0}, {-1, 2, 3.0}, {11, 2, 3.0}, {3, 11, 3.0}};
    for (const auto& c : copies) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        ResistanceSlots s = numberedSlots();
        s.TransferValuesOneResistanceArrayToAnother(c.from, c.to);
        EXPECT_EQ(friction(s, 2), c.frictionOfTwo);
        // The source keeps its curves, and the copy stays its own.
        if (c.from >= 0 && c.from <= 10 && c.from != c.to) {
            EXPECT_EQ(friction(s, c.from), c.from + 1.0);
            s.EmptyOneResistanceArray(c.from);
            EXPECT_EQ(friction(s, 2), c.frictionOfTwo);
        }
    }
    for (int k : {-1, 11}) {
        ResistanceSlots s = numberedSlots();
        s.EmptyOneResistanceArray(k);
        for (int j = 0; j < ResistanceSlots::SlotCount; ++j)
            EXPECT_EQ(friction(s, j), j + 1.0);
    }
}

// Gives each test a database in memory with an empty Kaper table. The folder is cleared before the
// database is created and again at the end, so no test sees the rows of another.
struct KaperTable : ::testing::Test {
    ScriptedDialogService dialogs;
    MemoryDatabase memory;

    KaperTable()
    {
        MemoryFolder::clear();
        memory.createMemory();
        // The duplicate test expects an exact number of rows, so anything already in the table
        // after createMemory() has to go.
        QSqlQuery(memory.rsqlDB()).exec(QStringLiteral("DELETE FROM Kaper"));
    }
    ~KaperTable() override { MemoryFolder::clear(); }

    // The key comes back through a reference argument of insert(). A failed insert is reported
    // with EXPECT_EQ, since the ASSERT macros cannot be used in a function that returns a value.
    int store(const QString& name, const QList<int>& inputs, const QString& created = QStringLiteral("2012-01-01 10:00:00"))
    {
        int key = 0;
        QSqlError error;
        EXPECT_EQ(KaperStore::insert(memory, name, created, eightColumns(), inputs, key, error),
                  KaperStore::Outcome::Done);
        return key;
    }

    QSqlRecord row(int key) const
    {
        QSqlQuery q(memory.rsqlDB());
        q.exec(QStringLiteral("SELECT * FROM Kaper WHERE kaID = %1").arg(key));
        // A query stands before its first row after exec(), so without this step the record would
        // carry field names but no values.
        q.next();
        return q.record();
    }

    // The order must match the input lists: the name at position i labels the integer at position
    // i, so Disp goes with 225753 in SomeInputs.
    static QStringList eightColumns()
    {
        return {QStringLiteral("LWL"), QStringLiteral("EWL"), QStringLiteral("WetSur"), QStringLiteral("Disp"),
                QStringLiteral("BWL"), QStringLiteral("Cp"),  QStringLiteral("LCB"),    QStringLiteral("AngB")};
    }
};

const QList<int> SomeInputs{16000, 15400, 30000, 225753, 1739, 550, 520, 12000};

TEST_F(KaperTable, TwoRowsStoredInOneSecondKeepTheirOwnKeys)
{
    // Both rows get the same default Created text, so that text cannot tell them apart and each
    // returned key has to lead to its own row.
    const int first = store(QStringLiteral("Alpha"), SomeInputs);
    const int second = store(QStringLiteral("Beta"), SomeInputs);
    EXPECT_NE(first, second);
    EXPECT_EQ(row(first).value(QStringLiteral("Name")).toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(row(second).value(QStringLiteral("Name")).toString(), QStringLiteral("Beta"));
    EXPECT_EQ(row(second).value(QStringLiteral("Disp")).toInt(), 225753);
}

TEST_F(KaperTable, DuplicatesAreTheRowsWithAllEightInputs)
{
    const int alpha = store(QStringLiteral("Alpha"), SomeInputs);
    QList<int> other = SomeInputs;
    // The last input, AngB, goes from 12000 to 12001. One thousandth in one column is enough to
    // make the row no duplicate.
    other[7] += 1;
    store(QStringLiteral("Gamma"), other);
    // A name that would break a statement built from text is only a value.
    const int quoted = store(QStringLiteral("It's"), SomeInputs);

    QList<KaperStore::Duplicate> rows;
    ASSERT_EQ(KaperStore::duplicates(memory, SomeInputs, rows), KaperStore::Outcome::Done);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].key, alpha);
    EXPECT_EQ(rows[1].name, QStringLiteral("It's"));
    EXPECT_EQ(rows[1].key, quoted);

    ASSERT_EQ(KaperStore::touch(memory, alpha, QStringLiteral("2020-05-06 07:08:09")), KaperStore::Outcome::Done);
    EXPECT_EQ(row(alpha).value(QStringLiteral("Created")).toString(), QStringLiteral("2020-05-06 07:08:09"));
    // An SQL UPDATE that matches no row is not an error in itself, so an unknown key has to be
    // recognised and reported as a failure.
    EXPECT_EQ(KaperStore::touch(memory, 9999, QStringLiteral("2020-05-06 07:08:09")),
              KaperStore::Outcome::UpdateFailed);
}

TEST_F(KaperTable, NotesOfPresentRowsOnly)
{
    const int key = store(QStringLiteral("Alpha"), SomeInputs);
    QString note;
    ASSERT_EQ(KaperStore::readNote(memory, key, note), KaperStore::Outcome::Done);
    EXPECT_TRUE(note.isEmpty());
    ASSERT_EQ(KaperStore::saveNote(memory, key, QStringLiteral("one\rtwo")), KaperStore::Outcome::Done);
    KaperStore::readNote(memory, key, note);
    // The store keeps the carriage return as it is; only the row texts replace it.
    EXPECT_EQ(note, QStringLiteral("one\rtwo"));
    EXPECT_NE(KaperStore::saveNote(memory, key + 100, QStringLiteral("lost")), KaperStore::Outcome::Done);
}

TEST_F(KaperTable, StoredRowTexts)
{
    QSqlQuery insert(memory.rsqlDB());
    // The statement names only some of the columns, so the rest hold no number, which is the case
    // checked through column 13.
    ASSERT_TRUE(insert.exec(QStringLiteral(
        "INSERT INTO Kaper (kaID, Name, Created, LWL, EWL, WetSur, Disp, BWL, Cp, LCB, AngB, KprNote) VALUES "
        "(7, 'Seven', '2009-02-14 12:41:00', 17500, 5250, 21345, 300000, 2000, 550, 500, 8000, "
        "'first' || char(13) || 'sec' || char(9) || 'ond')")));
    KaperBoat model;
    const QStringList cells = KaperRows::stored(row(7), model);
    ASSERT_EQ(cells.size(), KaperRows::Columns - 1);
    // Columns are counted from 1 here while the list starts at 0, so column 4, LWL, is cells[3].
    const auto cell = [&](int column) { return cells[column - 1]; };
    EXPECT_EQ(cell(1), QStringLiteral("007"));
    EXPECT_EQ(cell(3), QStringLiteral("2009-02-14 12:41:00"));
    EXPECT_EQ(cell(4), QStringLiteral("17.50"));
    EXPECT_EQ(cell(5), QStringLiteral("05.25"));
    EXPECT_EQ(cell(6), QStringLiteral("21.345"));
    EXPECT_EQ(cell(9), QStringLiteral("0.550"));
    EXPECT_EQ(cell(11), QStringLiteral("08.0"));
    // A value stored without a number shows as 0 through its pattern.
    EXPECT_EQ(cell(13), QStringLiteral("00.00"));
    // In a cell the carriage return becomes " | " and the tab two spaces, which keeps the note on
    // one line.
    EXPECT_EQ(cell(KaperRows::Note), QStringLiteral("first | sec  ond"));

    // The totals are the sums before rounding.
    model.ManuallyFillNecessaryForKaper(17.5, 5.25, 21.345, 300.0, 2.0, 0.55, 0.5, 8.0);
    model.FillTable1A();
    model.FillTable1B();
    model.FillTable1C();
    model.FillTable2();
    model.FillTable3();
    const double f = model.rdFrictionalResistance(4.0);
    const double r = model.rdResidualResistance(4.0);
    // The sixth total belongs to speed 4.0. Parts of 1.004 and 1.004 would show as 1.00 each, yet
    // their total 2.008 must show as 2.01.
    EXPECT_EQ(cell(KaperRows::FirstTotal + 5), NumberFormat::format(f + r, QStringLiteral("#00.00")));
}

TEST(KaperRowTexts, ASavedRowKeepsTwoIntegerDigits)
{
    // Entry i lands in column i + 4: 5200 at 0 gives "05.20" in column 4, and 16404 at 9 gives
    // "16.40" in column 13.
    std::array<int, 14> thousandths{5200, 5200, 8500, 350000, 1700, 550, 500, 7000, 7500, 16404, 459, 1903, 687, 378};
    ThreeDoubleArray curves(10);
    // The arguments after the index are friction, residual and total. The total is passed in and
    // not added up by the row: 3.456 shows as "03.46".
    curves.Set(0, 1.234, 2.222, 3.456);
    curves.Set(1, 4.0, 8.3, 12.3);
    const QStringList cells = KaperRows::current(1234, QStringLiteral("Tern"), QStringLiteral("2026-01-02 03:04:05"),
                                                 thousandths, curves);
    const auto cell = [&](int column) { return cells[column - 1]; };
    EXPECT_EQ(cell(1), QStringLiteral("1234"));
    EXPECT_EQ(cell(4), QStringLiteral("05.20"));
    EXPECT_EQ(cell(6), QStringLiteral("08.500"));
    EXPECT_EQ(cell(7), QStringLiteral("350.00"));
    EXPECT_EQ(cell(9), QStringLiteral("0.550"));
    EXPECT_EQ(cell(11), QStringLiteral("07.0"));
    EXPECT_EQ(cell(12), QStringLiteral("07.5"));
    EXPECT_EQ(cell(13), QStringLiteral("16.40"));
    EXPECT_EQ(cell(KaperRows::FirstTotal), QStringLiteral("03.46"));
    EXPECT_EQ(cell(KaperRows::FirstTotal + 1), QStringLiteral("12.30"));
    EXPECT_EQ(cell(KaperRows::FirstFriction), QStringLiteral("01.23"));
    EXPECT_EQ(cell(KaperRows::FirstResidual + 1), QStringLiteral("08.30"));
    EXPECT_TRUE(cell(KaperRows::Note).isEmpty());

    // Each of the eleven speeds of the three curves has its own cell, the
    // fastest too.
    ThreeDoubleArray everySpeed(10);
    // The three curves use the ranges 1 to 11, 20 to 30 and 40 to 50, which do not overlap, so a
    // cell taken from another curve or speed shows a wrong number.
    for (int j = 0; j <= ResistanceSlots::LastRow; ++j)
        everySpeed.Set(j, 1.0 + j, 20.0 + j, 40.0 + j);
    const QStringList speeds = KaperRows::current(1, QStringLiteral("Tern"), QStringLiteral("2026-01-02 03:04:05"),
                                                  thousandths, everySpeed);
    for (int j = 0; j <= ResistanceSlots::LastRow; ++j) {
        EXPECT_EQ(speeds[KaperRows::FirstFriction + j - 1], QString::asprintf("%05.2f", 1.0 + j))
            << "speed " << j;
        EXPECT_EQ(speeds[KaperRows::FirstResidual + j - 1], QString::asprintf("%05.2f", 20.0 + j))
            << "speed " << j;
        EXPECT_EQ(speeds[KaperRows::FirstTotal + j - 1], QString::asprintf("%05.2f", 40.0 + j))
            << "speed " << j;
    }

    // Hand inputs are in units, not thousandths, yet have to give the same texts as a saved row:
    // 5.2 and 5200 both read "05.20".
    const KaperRows::Inputs hand{5.2, 5.2, 8.5, 350.0, 1.7, 0.55, 0.5, 7.0};
    const QStringList manual =
        KaperRows::manual(8, QStringLiteral("Hand"), QStringLiteral("2026-01-02 03:04:05"), hand, {});
    EXPECT_EQ(manual[0], QStringLiteral("008"));
    EXPECT_EQ(manual[3], QStringLiteral("05.20"));
    EXPECT_EQ(manual[5], QStringLiteral("08.500"));
    EXPECT_EQ(manual[10], QStringLiteral("07.0"));
    // Columns 4 to 11 hold the eight inputs. The six columns after them have no value in a
    // hand-entered row and must be empty, not "00.00".
    for (int column = 12; column <= 17; ++column)
        EXPECT_TRUE(manual[column - 1].isEmpty()) << column;
}
