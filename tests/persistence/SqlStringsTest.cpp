/*
 * Checks the SQL statement builders from two sides: first the exact text and bound values they
 * give, then what the statements do when run on a real memory database. The database tests share a
 * fixture that makes and fills the database anew for each test, so a deletion in one cannot reach
 * another. Rows go in through insert(), generated keys are looked up with keyOf(), and run()
 * executes a builder's statement and hands back one column as texts. A separate test covers how a
 * builder reports its own failure.
 */
#include "persistence/SQL_Strings.h"

#include "MemoryFolder.h"
#include "persistence/MemoryDatabase.h"
#include "persistence/sql/BuilderFailure.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogService.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace SQL_Strings;

// Pins which arguments are bound and which are written into the text. A design name is bound in
// each case that takes one, while whole numbers go either way: sqlStableIdentical writes LOA =
// 5200 into the text, but sqlDeleteFromStable binds its 17.
TEST(SqlStrings, StatementTexts)
{
    struct Case {
        // The statement is built when the table is initialised, so each builder has already run
        // before the loop compares anything. An empty values list means that nothing may be bound.
        SqlStatement statement;
        const char* text;
        QVariantList values;
    };
    const QString name = QStringLiteral("Skerry");
    // The numbers within a long argument list differ from one another, so two swapped arguments
    // would change the expected text. Negative values and 2147483647, the largest 32-bit int, show
    // that sign and full width survive the conversion to text.
    const Case cases[] = {
        {sqlDesignOpenSave(name), "SELECT * FROM OpenSave WHERE Design = ?", {name}},
        {sqlAllDesignMostRecentOpenFirst(), "SELECT * FROM OpenSave ORDER BY LastOpen DESC", {}},
        {sqlDeleteNotInDesignFolder(), "DELETE FROM OpenSave WHERE InDesignFolder = 0", {}},
        {sqlOpenSaveSpecificDesign(0), "SELECT * FROM OpenSave WHERE opID = 0", {}},
        {sqlDeleteFromDesign(QStringLiteral("12")), "DELETE FROM OpenSave WHERE opID = ?", {QStringLiteral("12")}},
        {sqlStableRecordFrom_stID(-5), "SELECT * FROM Stable WHERE stID = ?", {-5}},
        {sqlRecentRecordsFromStable(), "SELECT * FROM Stable ORDER BY WhenCalc DESC LIMIT 8", {}},
        {sqlAllStableMostRecentFirst(), "SELECT * FROM Stable ORDER BY WhenCalc DESC", {}},
        {sqlDeleteFromStable(17), "DELETE FROM Stable WHERE stID = ?", {17}},
        {sqlStabilityNote_From_stID(3), "SELECT StblNote FROM Stable WHERE stID = ?", {3}},
        {sqlStableIdentical(name, 5200, 1, 0, 2147483647, -37),
         "SELECT COUNT(stID) FROM Stable WHERE Name = ? AND LOA = 5200 AND A10 = 1 AND A40 = 0 AND A70 = 2147483647 "
         "AND A90 = -37",
         {name}},
        {sqlAllKaperMostRecentFirst(), "SELECT * FROM Kaper ORDER BY Created DESC", {}},
        {SqlKaperRecordWithMaxDate(), "SELECT * FROM Kaper ORDER BY Created DESC LIMIT 1", {}},
        {sqlDeleteFromKaper(9), "DELETE FROM Kaper WHERE kaID = 9", {}},
        {sqlKaperNote_From_kaID(9), "SELECT KprNote FROM Kaper WHERE kaID = 9", {}},
        {sql_DuplicateKaper(16020, 14500, 22488, 311000, 2076, 490, 530, -7000),
         "SELECT KaID, Name FROM Kaper WHERE 16020 = LWL AND 14500 = EWL AND 22488 = WetSur AND 311000 = Disp AND "
         "2076 = BWL AND 490 = Cp AND 530 = LCB AND -7000 = AngB",
         {}},
        {sqlKaperNameCreatedFrom_kaID(9), "SELECT Name, Created FROM Kaper WHERE kaID = 9", {}},
        // One mark for the name, one for the time, one for every value.
        {sqlInsertKaper(name, QStringLiteral("2021-06-07 08:09:10"), {}, {}),
         "INSERT INTO Kaper (Name, Created) VALUES (?, ?)",
         {name, QStringLiteral("2021-06-07 08:09:10")}},
        {sqlInsertKaper(name, QStringLiteral("2021-06-07 08:09:10"), {QStringLiteral("LWL")}, {15000}),
         "INSERT INTO Kaper (Name, Created, LWL) VALUES (?, ?, ?)",
         {name, QStringLiteral("2021-06-07 08:09:10"), 15000}},
        {sqlInsertKaper(name, QStringLiteral("2021-06-07 08:09:10"),
                        {QStringLiteral("LWL"), QStringLiteral("Cp"), QStringLiteral("AngB")}, {15000, 520, -7000}),
         "INSERT INTO Kaper (Name, Created, LWL, Cp, AngB) VALUES (?, ?, ?, ?, ?)",
         {name, QStringLiteral("2021-06-07 08:09:10"), 15000, 520, -7000}},
        {sqlCB_VeloIdentical(name, 520, 1, -2, 3),
         "SELECT COUNT(cbID) FROM CB_Velo WHERE Name = ? AND LOA = 520 AND A10 = 1 AND A40 = -2 AND A70 = 3",
         {name}},
        {sqlAllCB_VeloMostRecentFirst(), "SELECT * FROM CB_Velo ORDER BY Created DESC", {}},
        {sqlCB_VeloRecordFrom_cbID(4), "SELECT * FROM CB_Velo WHERE cbID = ?", {4}},
        {sqlDeleteFromCB_Velo(4), "DELETE FROM CB_Velo WHERE cbID = ?", {4}},
        {sqlFrictionIdentical(name, 520, 1, 2, 3),
         "SELECT COUNT(frID) FROM Friction WHERE Name = ? AND LOA = 520 AND A10 = 1 AND A40 = 2 AND A70 = 3",
         {name}},
        {sqlAllFrictionMostRecentFirst(), "SELECT * FROM FRICTION ORDER BY Created DESC", {}},
        {sqlFrictionRecordFrom_frID(4), "SELECT * FROM Friction WHERE frID = ?", {4}},
        {sqlDeleteFromFriction(4), "DELETE FROM Friction WHERE frID = ?", {4}},
    };
    for (const Case& c : cases) {
        // The comparison is exact down to letter case: the friction list reads FROM FRICTION and
        // the duplicate search asks for KaID, unlike their neighbours.
        EXPECT_EQ(c.statement.text, QLatin1String(c.text));
        // A mismatch in the values alone would not show which case failed, hence the expected text
        // as the message.
        EXPECT_EQ(c.statement.values, c.values) << c.text;
    }
}

// A builder that fails while it joins its text hands back an empty
// statement, nothing to bind, and tells the failure in its own form: the
// resistance builders in a box alone, the others (the buoyancy shifts' among
// them) in the debug log and a box.
TEST(SqlStrings, ABuilderThatFailsTellsItInItsOwnFormAndGivesNoStatement)
{
    using SQL_Strings::BuilderFailure::Form;
    const struct {
        Form form;
        const char* message;
        // Whether the message must appear in the debug log as well as in the box.
        bool logged;
    } cases[] = {
        {Form::Box, "Exception: SQL_Strings sqlAllKaperMostRecentFirst", false},
        {Form::LogAndBox, "Exception: SQL_Strings sqlCB_VeloIdentical", true},
    };
    for (const auto& c : cases) {
        // Both are set up before guarded() runs, so that the box and the log line it causes are
        // caught.
        ScriptedDialogService dialogs;
        const LogCapture log;
        // The lambda only throws, so its return type has to be spelled out; it would otherwise be
        // deduced as void.
        const SqlStatement statement = SQL_Strings::BuilderFailure::guarded(c.form, c.message, []() -> SqlStatement {
            throw std::length_error("the text cannot grow");
        });
        EXPECT_TRUE(statement.text.isEmpty()) << c.message;
        EXPECT_TRUE(statement.values.isEmpty()) << c.message;
        // Exactly one box is expected, holding the message passed in and not the what() text of
        // the exception.
        EXPECT_EQ(dialogs.failures(), QStringList{QLatin1String(c.message)}) << c.message;
        // For the box-only form the log must stay empty, so a stray log line fails the test too.
        EXPECT_EQ(LogCapture::lines(), c.logged ? QStringList{QLatin1String(c.message)} : QStringList()) << c.message;
    }
}

namespace {

// A memory database made afresh in the test folder, with a few rows of each
// kind beside the reference kayaks.
class SqlStringsOnMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is cleared before the database object is made, so createMemory() does not
        // meet what an earlier test left behind.
        MemoryFolder::clear();
        memory = std::make_unique<MemoryDatabase>();
        memory->createMemory();
        ASSERT_TRUE(memory->isUsable());
        // Drops whatever making the database may have told, so that the tests can demand an empty
        // message list at their end.
        dialogs.messages.clear();

        // The inserts share one transaction and are written together at the commit below, instead
        // of one by one.
        ASSERT_TRUE(memory->rsqlDB().transaction());
        const char* openSave = "INSERT INTO OpenSave (Design, LastOpen, InDesignFolder) VALUES (?, ?, ?)";
        // The three rows cover the states of InDesignFolder: 1, 0 and NULL. Their opening times
        // run against the insertion order, with Beta the newest, so a list sorted by key would not
        // pass for one sorted by time.
        insert(openSave, {"Alpha", "2011-03-01 10:00:00", 1});
        insert(openSave, {"Beta", "2011-03-03 10:00:00", 0});
        insert(openSave, {"Gamma", "2011-03-02 10:00:00", QVariant()});
        // Row 7, for example, becomes S07 with note 7, time 2012-01-07 08:00:00, A10 = 70 and, as
        // the one exception, A90 = -37. The zero padding makes names and times sort as text in the
        // same order as the numbers.
        for (int i = 1; i <= 20; ++i) {
            insert("INSERT INTO Stable (Name, StblNote, WhenCalc, LOA, A10, A40, A70, A90) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("note %1").arg(i),
                    QStringLiteral("2012-01-%1 08:00:00").arg(i, 2, 10, QLatin1Char('0')), 520, 10 * i, 40, 70,
                    i == 7 ? -37 : 90});
        }
        for (const char* table : {"CB_Velo", "Friction"}) {
            const QString sql = QStringLiteral("INSERT INTO %1 (Name, Created, LOA, A10, A40, A70) VALUES (?, ?, ?, ?, ?, ?)")
                                    .arg(QLatin1String(table));
            insert(sql, {"Alpha", "2012-02-01 08:00:00", 520, 1, 2, 3});
            insert(sql, {"Beta", "2012-02-03 08:00:00", 520, 1, 2, 3});
            // Differs from the first Alpha row in A70 and in its time, so a search for identical
            // results must look at A70 to count one row and not two.
            insert(sql, {"Alpha", "2012-02-02 08:00:00", 520, 1, 2, 4});
        }
        // Its 2020 date makes this the newest Kaper row, ahead of the reference kayaks, which the
        // resistance test relies on.
        insert("INSERT INTO Kaper (Name, KprNote, Created, LWL, EWL, WetSur, Disp, BWL, Cp, LCB, AngB) "
               "VALUES (?, ?, ?, 15000, 14000, 21000, 300000, 1800, 520, 510, 8000)",
               {"Hand entered", "typed in", "2020-05-06 07:08:09"});
        ASSERT_TRUE(memory->rsqlDB().commit());
    }

    void TearDown() override
    {
        // The database object goes first, so that the folder is not cleared while it still exists.
        memory.reset();
        MemoryFolder::clear();
    }

    // Uses SqlStatement::exec like run() does, so filling the tables binds values the same way as
    // the statements under test. A failed ASSERT leaves this helper only; the caller carries on.
    void insert(const QString& sql, const QVariantList& values)
    {
        QSqlQuery query(memory->rsqlDB());
        ASSERT_TRUE(SqlStatement(sql, values).exec(query)) << query.lastError().text().toStdString();
    }

    // Runs the statement and gives the named column of every row it yields.
    QStringList run(const SqlStatement& statement, const char* column = nullptr)
    {
        QSqlQuery query(memory->rsqlDB());
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. A
        // failed statement is reported with its text, and the test goes on with the list returned
        // below.
        EXPECT_TRUE(statement.exec(query)) << statement.text.toStdString() << ": "
                                           << query.lastError().text().toStdString();
        QStringList values;
        // Without a column name the first column is taken, which suits the COUNT queries. A DELETE
        // or INSERT yields no rows and so gives an empty list.
        while (query.next())
            values << (column ? query.value(QLatin1String(column)) : query.value(0)).toString();
        return values;
    }

    int keyOf(const char* table, const char* key, const QString& name)
    {
        // Table and column names cannot be bound, so they are joined into the text; only the name
        // searched for is a value. OpenSave keeps that name in Design, the other tables in Name.
        const QStringList keys = run(SqlStatement(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                .arg(QLatin1String(key), QLatin1String(table),
                     QLatin1String(table) == QLatin1String("OpenSave") ? QStringLiteral("Design") : QStringLiteral("Name")),
            {name}));
        // No match and several matches both give -1, so the name must be unique in its table:
        // Alpha in CB_Velo, with its two rows, would give -1.
        return keys.size() == 1 ? keys[0].toInt() : -1;
    }

    ScriptedDialogService dialogs;
    std::unique_ptr<MemoryDatabase> memory;
};

}  // namespace

TEST_F(SqlStringsOnMemory, DesignHistory)
{
    EXPECT_EQ(run(sqlDesignOpenSave(QStringLiteral("Beta")), "Design"), QStringList{"Beta"});
    // The match is exact: a different letter case and a trailing space find nothing.
    EXPECT_TRUE(run(sqlDesignOpenSave(QStringLiteral("beta ")), "Design").isEmpty());
    EXPECT_EQ(run(sqlAllDesignMostRecentOpenFirst(), "Design"), QStringList({"Beta", "Gamma", "Alpha"}));

    const int gamma = keyOf("OpenSave", "opID", QStringLiteral("Gamma"));
    EXPECT_EQ(run(sqlOpenSaveSpecificDesign(gamma), "Design"), QStringList{"Gamma"});
    // An unknown key is an empty result and not an error.
    EXPECT_TRUE(run(sqlOpenSaveSpecificDesign(99999)).isEmpty());

    // Rows holding 0 go; 1 and empty stay.
    run(sqlDeleteNotInDesignFolder());
    EXPECT_EQ(run(sqlAllDesignMostRecentOpenFirst(), "Design"), QStringList({"Gamma", "Alpha"}));

    // Deleting a key that does not exist must succeed and leave the rows alone; the next call then
    // removes Gamma. The key is passed as text, though it is compared with a numeric column.
    run(sqlDeleteFromDesign(QStringLiteral("99999")));
    run(sqlDeleteFromDesign(QString::number(gamma)));
    EXPECT_EQ(run(sqlAllDesignMostRecentOpenFirst(), "Design"), QStringList{"Alpha"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SqlStringsOnMemory, StabilityResults)
{
    // Eight of the twenty rows, from the newest, S20, down to S13.
    EXPECT_EQ(run(sqlRecentRecordsFromStable(), "Name"),
              QStringList({"S20", "S19", "S18", "S17", "S16", "S15", "S14", "S13"}));
    const QStringList all = run(sqlAllStableMostRecentFirst(), "Name");
    ASSERT_EQ(all.size(), 20);
    EXPECT_EQ(all.first(), QStringLiteral("S20"));
    EXPECT_EQ(all.last(), QStringLiteral("S01"));

    const int s07 = keyOf("Stable", "stID", QStringLiteral("S07"));
    EXPECT_EQ(run(sqlStableRecordFrom_stID(s07), "Name"), QStringList{"S07"});
    EXPECT_EQ(run(sqlStabilityNote_From_stID(s07), "StblNote"), QStringList{"note 7"});
    // S07 was stored with A10 = 70 and A90 = -37, so these numbers count one row, while the same
    // search with A90 = 90 counts none.
    EXPECT_EQ(run(sqlStableIdentical(QStringLiteral("S07"), 520, 70, 40, 70, -37)), QStringList{"1"});
    EXPECT_EQ(run(sqlStableIdentical(QStringLiteral("S07"), 520, 70, 40, 70, 90)), QStringList{"0"});
    EXPECT_EQ(run(sqlStableIdentical(QStringLiteral("S08"), 520, 80, 40, 70, 90)), QStringList{"1"});
    // A null name matches nothing here, because no row of this fixture has an empty name.
    EXPECT_EQ(run(sqlStableIdentical(QString(), 520, 80, 40, 70, 90)), QStringList{"0"});

    run(sqlDeleteFromStable(s07));
    // Key 0 belongs to no row, so of the twenty rows only S07 is gone and 19 remain.
    run(sqlDeleteFromStable(0));
    EXPECT_EQ(run(sqlAllStableMostRecentFirst(), "Name").size(), 19);
    EXPECT_TRUE(run(sqlStableRecordFrom_stID(s07)).isEmpty());

    // Three stored results: all three, newest first.
    run(SqlStatement(QStringLiteral("DELETE FROM Stable WHERE Name > 'S03'")));
    EXPECT_EQ(run(sqlRecentRecordsFromStable(), "Name"), QStringList({"S03", "S02", "S01"}));
}

TEST_F(SqlStringsOnMemory, ResistanceRecords)
{
    const QStringList newestFirst = run(sqlAllKaperMostRecentFirst(), "Name");
    // At least one reference kayak has to be there beside the row typed in, or the checks of the
    // oldest row would mean nothing.
    ASSERT_GE(newestFirst.size(), 2);
    EXPECT_EQ(newestFirst.first(), QStringLiteral("Hand entered"));
    EXPECT_EQ(newestFirst.last(), QStringLiteral("Aquaterra Chinook  EWL"));
    EXPECT_EQ(run(SqlKaperRecordWithMaxDate(), "Name"), QStringList{"Hand entered"});

    // The key is read by the name the statement gives it.
    const QStringList chinook = run(sql_DuplicateKaper(16020, 14500, 22488, 311000, 2076, 490, 530, 7000), "KaID");
    // Exactly one match is needed, because its key is used below to read and then delete that row.
    ASSERT_EQ(chinook.size(), 1);
    const int key = chinook[0].toInt();
    EXPECT_EQ(run(sql_DuplicateKaper(16020, 14500, 22488, 311000, 2076, 490, 530, 7000), "Name"),
              QStringList{"Aquaterra Chinook  EWL"});
    // One value off by one, LCB 531 for 530, is enough for the row no longer to count as a
    // duplicate.
    EXPECT_TRUE(run(sql_DuplicateKaper(16020, 14500, 22488, 311000, 2076, 490, 531, 7000)).isEmpty());

    const int hand = keyOf("Kaper", "kaID", QStringLiteral("Hand entered"));
    EXPECT_EQ(run(sqlKaperNote_From_kaID(hand), "KprNote"), QStringList{"typed in"});
    EXPECT_EQ(run(sqlKaperNameCreatedFrom_kaID(key), "Created"), QStringList{"2009-02-14 12:41:00"});

    run(sqlDeleteFromKaper(key));
    EXPECT_TRUE(run(sqlKaperNameCreatedFrom_kaID(key)).isEmpty());
    // Compared with the count taken at the start, so the test does not depend on how many
    // reference kayaks there are.
    EXPECT_EQ(run(sqlAllKaperMostRecentFirst(), "Name").size(), newestFirst.size() - 1);

    run(SqlStatement(QStringLiteral("DELETE FROM Kaper")));
    // With the table empty, the search for the newest record gives no row and tells no failure.
    EXPECT_TRUE(run(SqlKaperRecordWithMaxDate()).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A new resistance row holds the name, the time and each value in its own
// column, with none of them moved to its neighbour.
TEST_F(SqlStringsOnMemory, ANewResistanceRowHoldsWhatItWasGiven)
{
    // Columns and values pair up by position, so both lists must keep the same length and order.
    // The four values all differ, which lets a swap show.
    const QStringList columns{QStringLiteral("LWL"), QStringLiteral("EWL"), QStringLiteral("Cp"),
                              QStringLiteral("AngB")};
    const QList<int> values{15100, 14200, 534, -6500};
    run(sqlInsertKaper(QStringLiteral("O'Tern"), QStringLiteral("2021-06-07 08:09:10"), columns, values));

    const int key = keyOf("Kaper", "kaID", QStringLiteral("O'Tern"));
    // keyOf() gives -1 if the row is missing or doubled, and the reads below would then be
    // pointless.
    ASSERT_GE(key, 0);
    EXPECT_EQ(run(sqlKaperNameCreatedFrom_kaID(key), "Created"), QStringList{"2021-06-07 08:09:10"});
    const QString select =
        QStringLiteral("SELECT LWL || ' ' || EWL || ' ' || Cp || ' ' || AngB FROM Kaper WHERE kaID = ?");
    // Joining with || gives NULL as soon as one part is NULL, so a column left unset would turn
    // the whole text empty and fail the comparison.
    const QStringList stored = run(SqlStatement(select, {key}));
    EXPECT_EQ(stored, QStringList{"15100 14200 534 -6500"});
    // The 2021 time is later than that of the 2020 row, so the new row has become the newest.
    EXPECT_EQ(run(SqlKaperRecordWithMaxDate(), "Name"), QStringList{"O'Tern"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SqlStringsOnMemory, BuoyancyShiftAndFrictionResults)
{
    // Newest first by Created: Beta of 3 February, then the Alpha rows of the 2nd and the 1st.
    EXPECT_EQ(run(sqlAllCB_VeloMostRecentFirst(), "Name"), QStringList({"Beta", "Alpha", "Alpha"}));
    EXPECT_EQ(run(sqlAllFrictionMostRecentFirst(), "Name"), QStringList({"Beta", "Alpha", "Alpha"}));
    // Both Alpha rows share 520, 1 and 2; A70 = 3 picks one of them, A70 = 4 the other, and 5
    // neither.
    EXPECT_EQ(run(sqlCB_VeloIdentical(QStringLiteral("Alpha"), 520, 1, 2, 3)), QStringList{"1"});
    EXPECT_EQ(run(sqlCB_VeloIdentical(QStringLiteral("Alpha"), 520, 1, 2, 5)), QStringList{"0"});
    EXPECT_EQ(run(sqlFrictionIdentical(QStringLiteral("Alpha"), 520, 1, 2, 4)), QStringList{"1"});
    EXPECT_EQ(run(sqlFrictionIdentical(QStringLiteral("Gamma"), 520, 1, 2, 3)), QStringList{"0"});

    // Beta occurs once in each table, so the first element is its key.
    const int cb = run(SqlStatement(QStringLiteral("SELECT cbID FROM CB_Velo WHERE Name = 'Beta'")))[0].toInt();
    const int fr = run(SqlStatement(QStringLiteral("SELECT frID FROM Friction WHERE Name = 'Beta'")))[0].toInt();
    EXPECT_EQ(run(sqlCB_VeloRecordFrom_cbID(cb), "Created"), QStringList{"2012-02-03 08:00:00"});
    EXPECT_EQ(run(sqlFrictionRecordFrom_frID(fr), "Created"), QStringList{"2012-02-03 08:00:00"});
    run(sqlDeleteFromCB_Velo(cb));
    run(sqlDeleteFromFriction(fr));
    EXPECT_EQ(run(sqlAllCB_VeloMostRecentFirst(), "Name"), QStringList({"Alpha", "Alpha"}));
    EXPECT_EQ(run(sqlAllFrictionMostRecentFirst(), "Name"), QStringList({"Alpha", "Alpha"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SqlStringsOnMemory, OutsideTextChangesNothingButItsOwnRow)
{
    // Names with quotes of both kinds, with whole statements inside and, last, with no characters
    // at all. Each must be stored and found as plain text.
    const QStringList hostile = {
        QStringLiteral("O'Brien"),
        QStringLiteral("Say \"hi\""),
        QStringLiteral("x'; DROP TABLE OpenSave; --"),
        QStringLiteral("' OR '1'='1"),
        QStringLiteral("Robert'); DELETE FROM Stable; --"),
        QStringLiteral(""),
    };
    for (const QString& name : hostile) {
        insert("INSERT INTO OpenSave (Design, LastOpen, InDesignFolder) VALUES (?, '2013-01-01 00:00:00', 1)", {name});
        insert("INSERT INTO Stable (Name, WhenCalc, LOA, A10, A40, A70, A90) VALUES (?, '2013-01-01 00:00:00', 1, 2, 3, "
               "4, 5)",
               {name});
        for (const char* table : {"CB_Velo", "Friction"})
            insert(QStringLiteral("INSERT INTO %1 (Name, LOA, A10, A40, A70) VALUES (?, 1, 2, 3, 4)").arg(table), {name});
    }
    // Counted after the inserts: three fixture rows and six names make 9 in OpenSave, twenty and
    // six make 26 in Stable.
    const int openSaveRows = run(sqlAllDesignMostRecentOpenFirst()).size();
    const int stableRows = run(sqlAllStableMostRecentFirst()).size();

    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        // Exactly the one row must come back. Were the name joined into the text, ' OR '1'='1
        // would match every row and a single quote would break the statement.
        EXPECT_EQ(run(sqlDesignOpenSave(name), "Design"), QStringList{name});
        EXPECT_EQ(run(sqlStableIdentical(name, 1, 2, 3, 4, 5)), QStringList{"1"});
        EXPECT_EQ(run(sqlCB_VeloIdentical(name, 1, 2, 3, 4)), QStringList{"1"});
        EXPECT_EQ(run(sqlFrictionIdentical(name, 1, 2, 3, 4)), QStringList{"1"});
        // As a key the text matches no row and removes nothing.
        run(sqlDeleteFromDesign(name));
    }
    // As a bound value this is one text that equals no key; written into the statement it would
    // empty the table.
    run(sqlDeleteFromDesign(QStringLiteral("1 OR 1=1")));
    EXPECT_EQ(run(sqlAllDesignMostRecentOpenFirst()).size(), openSaveRows);
    EXPECT_EQ(run(sqlAllStableMostRecentFirst()).size(), stableRows);

    // Removing the row of one hostile name removes that row alone.
    const QString dropper = hostile[2];
    // The key comes back as text, the form in which sqlDeleteFromDesign takes it.
    const QStringList key = run(sqlDesignOpenSave(dropper), "opID");
    ASSERT_EQ(key.size(), 1);
    run(sqlDeleteFromDesign(key[0]));
    EXPECT_TRUE(run(sqlDesignOpenSave(dropper)).isEmpty());
    EXPECT_EQ(run(sqlAllDesignMostRecentOpenFirst()).size(), openSaveRows - 1);
    for (const QString& name : hostile) {
        if (name != dropper) {
            EXPECT_EQ(run(sqlDesignOpenSave(name)).size(), 1) << name.toStdString();
        }
    }
    // A name never set counts as the empty text, not as a missing value.
    EXPECT_EQ(run(sqlDesignOpenSave(QString()), "Design"), QStringList{QString()});
    // Unlike in the stability test, a row with an empty name exists here, so the null name counts
    // one.
    EXPECT_EQ(run(sqlStableIdentical(QString(), 1, 2, 3, 4, 5)), QStringList{"1"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
