/*
 * Checks the create statements of the memory tables as text and then by running them. The first
 * test compares two statements in full and the three long ones by beginning, end and column count.
 * The second executes them all in an in-memory SQLite database and stores values beyond the
 * declared types, showing that the declarations do not restrict the data.
 */
#include "persistence/MemorySchema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// Written out in full and not assembled, so a change of spacing, case or column order in the
// schema shows up as a difference.
const QString openSaveStatement = QStringLiteral(
    "create table OpenSave(opID Integer not null primary key, Design VarChar(20) null, LastOpen TimeStamp null, "
    "LastSave TimeStamp null, InDesignFolder Boolean null, LOA SmallInt null, DsgnNote VarChar null, WtrLnLth "
    "SmallInt null, WtrLnWth SmallInt null, SeamWth SmallInt null)");

const QString kaperStatement = QStringLiteral(
    "create table Kaper(kaID Integer not null primary key, Name VarChar(20) null, KprNote VarChar null, Created "
    "TimeStamp null, LWL SmallInt null, EWL SmallInt null, WetSur SmallInt null, Disp Integer null, BWL Integer "
    "null, Cp SmallInt null, LCB SmallInt null, AngB SmallInt null, AngS SmallInt null, LOA SmallInt null, Draft "
    "SmallInt null, BOA SmallInt null, Cx SmallInt null, Cb SmallInt null)");

// The name must match in case. An unknown one gives a null string, which fails the caller's
// comparisons instead of stopping the test.
QString statementOf(const QString& table)
{
    for (const MemorySchema::Table& t : MemorySchema::tables()) {
        if (t.name == table)
            return t.createStatement;
    }
    return QString();
}

}  // namespace

TEST(MemorySchema, StatementsReadAsTheFileFormatGivesThem)
{
    EXPECT_EQ(MemorySchema::tableNames(),
              QStringList({"OpenSave", "Stable", "Kaper", "CB_Velo", "Friction"}));
    EXPECT_EQ(statementOf("OpenSave"), openSaveStatement);
    EXPECT_EQ(statementOf("Kaper"), kaperStatement);

    struct Case {
        const char* table;
        const char* begins;
        const char* ends;
        int columns;
    };
    // The column counts follow from the numbered runs: Stable has 15 named columns plus A00 to
    // A90, 91 more, making 106; CB_Velo and Friction have 11 plus A00 to A89, 90 more, making 101.
    const Case cases[] = {
        {"Stable",
         "create table Stable(stID Integer not null primary key, Name VarChar(20) null, StblNote VarChar null, "
         "WhenCalc TimeStamp null, DsgnWt Integer null, TestWt Integer null, DsgnDft Integer null, TestDft Integer "
         "null, LOA SmallInt null, WtrLnLth SmallInt null, WtrLnWth Integer null, SeamWth SmallInt null, SeatHt "
         "Integer null, CG_Bot Integer null, CG_Seat Integer null, A00 Integer null, A01 Integer null",
         "A89 Integer null, A90 Integer null)", 106},
        {"CB_Velo",
         "create table CB_Velo(cbID Integer not null primary key, Name VarChar(20) null, Created TimeStamp null, "
         "DsgnWt Integer null, TestWt Integer null, DsgnDft Integer null, TestDft Integer null, LOA Integer null, "
         "WtrLnLth Integer null, WtrLnWth Integer null, SeamWth Integer null, A00 Integer null",
         "A88 Integer null, A89 Integer null)", 101},
        {"Friction",
         "create table Friction(frID Integer not null primary key, Name VarChar(20) null, Created TimeStamp null, "
         "DsgnWt Integer null, TestWt Integer null, DsgnDft Integer null, TestDft Integer null, LOA Integer null, "
         "WtrLnLth Integer null, WtrLnWth Integer null, SeamWth Integer null, A00 Integer null",
         "A88 Integer null, A89 Integer null)", 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString statement = statementOf(QLatin1String(c.table));
        EXPECT_TRUE(statement.startsWith(QLatin1String(c.begins))) << statement.toStdString();
        EXPECT_TRUE(statement.endsWith(QLatin1String(c.ends))) << statement.toStdString();
        // Works because no type contains a comma followed by a blank; VarChar(20) has none. N
        // columns have N - 1 separators.
        EXPECT_EQ(statement.count(QStringLiteral(", ")) + 1, c.columns);
        // The key's "not null" contains " null" once as well, so it counts like the nullable
        // columns.
        EXPECT_EQ(statement.count(QStringLiteral(" null")), c.columns);
        EXPECT_FALSE(statement.contains(QStringLiteral(", )")));
    }
    // Only the sweep tables carry numbered columns, and exactly one run of them.
    EXPECT_FALSE(statementOf("Kaper").contains(QStringLiteral("A00")));
    // A number from the middle of the run, found once, shows that the run was not added twice; the
    // beginning and end checks cannot see that.
    EXPECT_EQ(statementOf("Stable").count(QStringLiteral("A45 Integer null")), 1);
}

TEST(MemorySchema, DeclaredTypesDoNotLimitWhatIsStored)
{
    const QString name = QStringLiteral("schema-types");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Such a database lives inside its connection and vanishes with it, so no file needs
        // clearing.
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const MemorySchema::Table& table : MemorySchema::tables())
            ASSERT_TRUE(query.exec(table.createStatement)) << table.name.toStdString();

        // A hand-entered resistance design: long name, a wetted surface above
        // the SmallInt range, keys from the database, unset columns null.
        for (int i = 0; i < 2; ++i) {
            // kaID is left out on purpose: SQLite treats an Integer primary key as the row's own
            // id and fills it in, despite "not null". The three placeholders are bound in order as
            // Name, Created and WetSur.
            ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO Kaper (Name, Created, LWL, EWL, WetSur, Disp, "
                                                     "BWL, Cp, LCB, AngB) VALUES (?, ?, 1, 2, ?, 4, 5, 6, 7, 8)")));
            query.addBindValue(QStringLiteral("Artisan Millenium_Kayak Sport"));
            query.addBindValue(QStringLiteral("2009-02-14 12:41:00"));
            // A signed 16-bit SmallInt would end at 32767, and the 29 characters of the name
            // exceed VarChar(20); SQLite enforces neither limit.
            query.addBindValue(34011);
            ASSERT_TRUE(query.exec());
        }
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT * FROM Kaper ORDER BY kaID")));
        QList<qlonglong> keys;
        while (query.next()) {
            const QSqlRecord row = query.record();
            keys << row.value("kaID").toLongLong();
            EXPECT_EQ(row.value("Name").toString(), QStringLiteral("Artisan Millenium_Kayak Sport"));
            EXPECT_EQ(row.value("WetSur").toInt(), 34011);
            // These seven are the columns the insert leaves out, and they must come back as NULL
            // and not as 0.
            for (const char* column : {"KprNote", "AngS", "LOA", "Draft", "BOA", "Cx", "Cb"})
                EXPECT_TRUE(row.isNull(column)) << column;
        }
        ASSERT_EQ(keys.size(), 2);
        EXPECT_NE(keys[0], keys[1]);

        // Names are matched without regard to case.
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO OpenSave (design, lastOpen) VALUES ('Skerry', '2011-03-05 14:32:00')")));
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT Design, LastOpen FROM OpenSave")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("Skerry"));
        // The TimeStamp type makes SQLite try a numeric conversion, but a text that is no number
        // is kept as it was written.
        EXPECT_EQ(query.value(1).toString(), QStringLiteral("2011-03-05 14:32:00"));
        // The table is empty, so successful execution is the whole check: the name in capitals was
        // resolved.
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM FRICTION")));
    }
    // Comes after the block because the handle and the query must be gone before the connection is
    // removed.
    QSqlDatabase::removeDatabase(name);
}
