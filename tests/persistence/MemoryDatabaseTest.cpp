/*
 * Drives MemoryDatabase through openMemory and createMemory on real SQLite files in the tests'
 * data folder. Outcomes are read in three places: the messages collected by the scripted dialogs,
 * the state flags, and the files left in the folder. The states told apart are a missing file, a
 * usable one, an unusable one that is set aside, and one locked by another connection. Several
 * tests put a first database in an inner block, so that it is destroyed before the file is
 * renamed, locked or opened again.
 */
#include "persistence/MemoryDatabase.h"

#include "MemoryFolder.h"
#include "core/AppFolders.h"
#include "persistence/KaperSeed.h"
#include "persistence/MemorySchema.h"
#include "support/ChildProcess.h"
#include "support/ScriptedDialogService.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The notices name the real data folder (here the tests' temporary one).
QString missingNotice()
{
    // Tests compare the recorded message with this whole text, so wording, line break and folder
    // spelling must all agree.
    return QStringLiteral("A file, HVMemory or HVMemory.rsd, is expected to be sitting in the folder ")
           + AppFolders::dataFolder()
           + QStringLiteral(". This file is not located so I will have no memory of past events.\nThe program "
                            "will still function OK");
}

QString createdNotice()
{
    return QStringLiteral("Created Database -- HVMemory -- and put it in the folder ") + AppFolders::dataFolder();
}

// A file that is absent or cannot be opened gives the same empty array as an empty file, so
// existence has to be checked through memoryFiles().
QByteArray contentsOf(const QString& name)
{
    QFile file(MemoryFolder::path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns -1 when the query fails, for instance on a missing table, which keeps that apart from an
// empty table's 0. The table name is joined into the statement because SQL cannot bind
// identifiers.
int rowCount(QSqlDatabase db, const QString& table)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// A memory database whose new files receive other tables than the real ones,
// to make a step of the creation fail.
class AlteredMemoryDatabase : public MemoryDatabase {
public:
    // In the initializer the parameter hides the member of the same name, so it is the parameter
    // that gets moved from.
    explicit AlteredMemoryDatabase(std::function<void(QList<MemorySchema::Table>&)> alter)
        : alter(std::move(alter))
    {
    }

protected:
    // Starts from the real list on each call and hands it over for changes in place. The callbacks
    // address tables by position, 2 for Kaper and 4 for Friction, so they depend on the order of
    // MemorySchema::tables().
    QList<MemorySchema::Table> creationTables() const override
    {
        QList<MemorySchema::Table> tables = MemorySchema::tables();
        alter(tables);
        return tables;
    }

private:
    std::function<void(QList<MemorySchema::Table>&)> alter;
};

class MemoryDatabaseTest : public ::testing::Test {
protected:
    // Clearing beforehand matters too: a run that died midway never reached its TearDown, and its
    // files would turn a first run into a second one.
    void SetUp() override { MemoryFolder::clear(); }
    void TearDown() override { MemoryFolder::clear(); }

    // Gathers the messages of all databases in a test in order, which is why tests empty the list
    // between steps. As a fixture member it outlives the databases local to the test body.
    ScriptedDialogService dialogs;
};

}  // namespace

TEST_F(MemoryDatabaseTest, FirstRunCreatesTheFileWithItsTablesAndReferenceRows)
{
    // The leftover must neither pass for a memory file nor survive: openMemory still reports the
    // file missing, and after createMemory the folder holds HVMemory alone.
    MemoryFolder::writeFile(QStringLiteral("HVMemory.creating"), "left by an interrupted creation");
    MemoryDatabase memory;
    memory.openMemory();
    EXPECT_EQ(dialogs.messages, QStringList{missingNotice()});
    EXPECT_FALSE(memory.hasDatabaseFile());
    EXPECT_TRUE(memory.needsCreating());
    // With neither file found, dbf() is left on the older name; creating moves it to HVMemory.
    EXPECT_EQ(memory.dbf(), MemoryFolder::path(QStringLiteral("HVMemory.rsd")));

    memory.createMemory();
    EXPECT_EQ(dialogs.messages, QStringList({missingNotice(), createdNotice()}));
    EXPECT_EQ(memory.dbf(), MemoryFolder::path(QStringLiteral("HVMemory")));
    EXPECT_EQ(memory.rsqlDB().databaseName(), MemoryFolder::path(QStringLiteral("HVMemory")));
    EXPECT_TRUE(memory.isUsable());
    EXPECT_FALSE(memory.needsCreating());
    EXPECT_EQ(MemoryFolder::memoryFiles(), QStringList{QStringLiteral("HVMemory")});

    // The stored schema is the statements' text (SQLite writes the two leading
    // keywords in capitals).
    QSqlQuery schema(memory.rsqlDB());
    // Row order in sqlite_master follows creation here, so the names can be compared with
    // tableNames() as a sequence.
    ASSERT_TRUE(schema.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid")));
    QStringList names;
    QStringList statements;
    while (schema.next()) {
        names << schema.value(0).toString();
        statements << schema.value(1).toString();
    }
    // Cutting the 12 characters of the lower-case keywords keeps the blank after them, so "create
    // table Kaper(" is expected as "CREATE TABLE Kaper(".
    QStringList expected;
    for (const MemorySchema::Table& table : MemorySchema::tables())
        expected << QStringLiteral("CREATE TABLE") + table.createStatement.mid(QStringLiteral("create table").size());
    EXPECT_EQ(names, MemorySchema::tableNames());
    EXPECT_EQ(statements, expected);
    ASSERT_FALSE(statements.isEmpty());
    EXPECT_TRUE(statements[0].startsWith(
        QStringLiteral("CREATE TABLE OpenSave(opID Integer not null primary key, Design VarChar(20) null, ")));

    // Kaper holds the reference rows with measurements, in row order, each
    // column in its place (Cx before Cb in the table).
    QSqlQuery kaper(memory.rsqlDB());
    // Columns are listed in the order of Values, so value k sits in result column 3 + k: Cb, k =
    // 12, is column 15 and Cx, k = 13, is column 16, although the table declares them the other
    // way round.
    ASSERT_TRUE(kaper.exec(QStringLiteral("SELECT Name, KprNote, Created, LWL, EWL, WetSur, Disp, BWL, Cp, LCB, AngB, "
                                          "AngS, LOA, Draft, BOA, Cb, Cx FROM Kaper ORDER BY kaID")));
    // These pointers are used after the loop that collects them, which needs rows() to refer to
    // lasting storage and not to a container built per call.
    QList<const KaperSeed::Row*> measured;
    for (const KaperSeed::Row& row : KaperSeed::rows()) {
        if (row.values)
            measured << &row;
    }
    int index = 0;
    while (kaper.next()) {
        // Stops before indexing past the list if the table has too many rows; the count after the
        // loop catches too few.
        ASSERT_LT(index, measured.size());
        const KaperSeed::Row& row = *measured[index++];
        EXPECT_EQ(kaper.value(0).toString(), QString::fromUtf8(row.name));
        EXPECT_EQ(kaper.value(1).toString(), QString::fromUtf8(row.note));
        // toString() gives an empty string for NULL as well, so a separate check is needed to show
        // that an empty note is stored as text.
        EXPECT_FALSE(kaper.isNull(1));
        EXPECT_EQ(kaper.value(2).toString(), QString::fromLatin1(row.created));
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(kaper.value(3 + k).toInt(), (*row.values)[static_cast<size_t>(k)]) << row.name << " " << k;
    }
    EXPECT_EQ(index, measured.size());

    QSqlQuery java(memory.rsqlDB());
    // Literal numbers instead of seed values: these agree with row 73 in KaperSeedTest.cpp, where
    // Cb 347 comes before Cx 501.
    ASSERT_TRUE(java.exec(QStringLiteral("SELECT Cx, Cb, Created FROM Kaper WHERE Name = 'Feathercraft Java'")));
    ASSERT_TRUE(java.next());
    EXPECT_EQ(java.value(0).toInt(), 501);
    EXPECT_EQ(java.value(1).toInt(), 347);
    EXPECT_EQ(java.value(2).toString(), QStringLiteral("2009-02-14 14:13:00"));
}

TEST_F(MemoryDatabaseTest, SecondRunNeitherRecreatesNorReseeds)
{
    int seeded = 0;
    {
        MemoryDatabase first;
        first.createMemory();
        // Called without openMemory before it, createMemory announces the new file but gives no
        // notice of a missing one.
        ASSERT_EQ(dialogs.messages, QStringList{createdNotice()});
        seeded = rowCount(first.rsqlDB(), QStringLiteral("Kaper"));
        ASSERT_GT(seeded, 0);
        QSqlQuery query(first.rsqlDB());
        // Serves as a marker: a file built anew would have no row in OpenSave, while the Kaper
        // count alone would look the same after a fresh seeding.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO OpenSave (Design, InDesignFolder) VALUES ('Skerry', 1)")));
    }
    dialogs.messages.clear();

    MemoryDatabase second;
    second.openMemory();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(second.isUsable());
    EXPECT_FALSE(second.needsCreating());

    second.createMemory();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(MemoryFolder::memoryFiles(), QStringList{QStringLiteral("HVMemory")});
    EXPECT_TRUE(second.isUsable());
    EXPECT_EQ(rowCount(second.rsqlDB(), QStringLiteral("Kaper")), seeded);
    EXPECT_EQ(rowCount(second.rsqlDB(), QStringLiteral("OpenSave")), 1);

    // Seeding a filled table counts as success and adds nothing, so repeated calls cannot
    // duplicate the reference rows.
    EXPECT_TRUE(MemoryDatabase::StoreIntoKaperTamskData(second.rsqlDB()));
    EXPECT_EQ(rowCount(second.rsqlDB(), QStringLiteral("Kaper")), seeded);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MemoryDatabaseTest, SeedWithoutADatabaseFileWritesNothingAndSaysNothing)
{
    const QString name = QStringLiteral("memory-without-file");
    {
        // The inner block ends the handle's life before removeDatabase, since Qt warns and leaves
        // queries unusable when a connection is removed while still in use.
        QSqlDatabase bare = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        EXPECT_FALSE(MemoryDatabase::StoreIntoKaperTamskData(bare));
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MemoryDatabaseTest, AFileThatCannotBeUsedIsReportedAndSetAside)
{
    // Makes a genuine SQLite file, so opening it succeeds and only a look at its tables can turn
    // it down.
    const auto tablesOnlyOfItsOwn = [] {
        const QString name = QStringLiteral("foreign-database");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(MemoryFolder::path(QStringLiteral("HVMemory")));
            if (db.open())
                QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Other(x Integer)"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    // Goes one step further: the table names are right, so a check of names alone would accept
    // this file.
    const auto memoryNamesOtherColumns = [] {
        const QString name = QStringLiteral("look-alike-database");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(MemoryFolder::path(QStringLiteral("HVMemory")));
            if (db.open()) {
                for (const QString& table : MemorySchema::tableNames())
                    QSqlQuery(db).exec(QStringLiteral("CREATE TABLE %1(x Integer)").arg(table));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // The text case is 11 bytes repeated 200 times, 2200 in all, well beyond the 100 bytes of an
    // SQLite header. The empty file is the opposite trap, because SQLite opens a file of no length
    // as a valid empty database.
    const Case cases[] = {
        {"text", [] { MemoryFolder::writeFile(QStringLiteral("HVMemory"), QByteArray("Skerry\r1\r2\r").repeated(200)); }},
        {"empty file", [] { MemoryFolder::writeFile(QStringLiteral("HVMemory"), QByteArray()); }},
        {"database without the memory tables", tablesOnlyOfItsOwn},
        {"the five table names with other columns", memoryNamesOtherColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFolder::clear();
        dialogs.messages.clear();
        c.make();
        const QByteArray original = contentsOf(QStringLiteral("HVMemory"));

        MemoryDatabase memory;
        memory.openMemory();
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Cannot make sense of the memory data file, HVMemory,  as a database.")});
        EXPECT_TRUE(memory.hasDatabaseFile());
        EXPECT_FALSE(memory.isUsable());
        EXPECT_TRUE(memory.needsCreating());
        // Looking at the file must not write to it; its bytes are compared here and again after it
        // has been set aside.
        EXPECT_EQ(contentsOf(QStringLiteral("HVMemory")), original);

        // A journal beside the old file goes with it, so the new file never
        // takes it for its own.
        MemoryFolder::writeFile(QStringLiteral("HVMemory-journal"), "a journal of the old file");
        memory.createMemory();
        ASSERT_EQ(dialogs.messages.size(), 2);
        EXPECT_EQ(dialogs.messages[1], createdNotice());
        EXPECT_TRUE(memory.isUsable());
        EXPECT_GT(rowCount(memory.rsqlDB(), QStringLiteral("Kaper")), 0);

        const QStringList files = MemoryFolder::memoryFiles();
        // memoryFiles() sorts by name, and a name comes before longer ones that begin with it,
        // hence the fixed places of the three files.
        ASSERT_EQ(files.size(), 3) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(files[0], QStringLiteral("HVMemory"));
        EXPECT_TRUE(files[1].startsWith(QStringLiteral("HVMemory.unusable-")));
        // SQLite finds a journal by adding "-journal" to the database's name, so both must be
        // renamed with the same stem to remain a pair.
        EXPECT_EQ(files[2], files[1] + QStringLiteral("-journal"));
        EXPECT_EQ(contentsOf(files[1]), original);
    }
}

TEST_F(MemoryDatabaseTest, AFileInUseByAnotherProgramIsLeftAloneForThisRun)
{
    {
        MemoryDatabase first;
        first.createMemory();
        ASSERT_TRUE(first.isUsable());
    }
    // Another program in the middle of a write: it holds the file locked and
    // keeps its journal beside it.
    const QString name = QStringLiteral("other-program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(MemoryFolder::path(QStringLiteral("HVMemory")));
        ASSERT_TRUE(other.open());
        QSqlQuery write(other);
        // EXCLUSIVE takes the lock at once, and the insert that follows brings the journal into
        // being before the folder is listed.
        ASSERT_TRUE(write.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(write.exec(QStringLiteral("INSERT INTO OpenSave (Design) VALUES ('elsewhere')")));
        const QStringList files = MemoryFolder::memoryFiles();
        dialogs.messages.clear();

        // The other program lets go of its lock only once the look has
        // ended, here on this very thread: the look gives up while the lock
        // is held, rather than waiting it out. (How long it waits before
        // giving up is the machine's time: bench/MemoryOpenBench.)
        MemoryDatabase memory;
        memory.openMemory();
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("The memory data file, HVMemory, is in use by another program, so I will "
                                             "have no memory of past events this time.\nThe program will still "
                                             "function OK")});
        EXPECT_FALSE(memory.isUsable());
        // Differs from a missing file, where needsCreating() is true: here both flags are false
        // although the file exists, so nothing invites a caller to build a new one.
        EXPECT_FALSE(memory.hasDatabaseFile());
        EXPECT_FALSE(memory.needsCreating());

        // Even when asked to, it sets nothing aside and builds nothing.
        dialogs.messages.clear();
        memory.createMemory();
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_FALSE(memory.isUsable());
        // Compares names and leaves the contents unread: on POSIX systems, opening and closing the
        // file within this process would drop the locks SQLite holds on it.
        EXPECT_EQ(MemoryFolder::memoryFiles(), files);

        // The other program still holds its write: it goes on writing and
        // ends it as it means to.
        EXPECT_TRUE(write.exec(QStringLiteral("INSERT INTO OpenSave (Design) VALUES ('elsewhere again')")))
            << write.lastError().text().toStdString();
        EXPECT_TRUE(write.exec(QStringLiteral("ROLLBACK")));
        write.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
}

TEST_F(MemoryDatabaseTest, AFileLeftMidWriteIsRolledBackAndUsed)
{
    {
        MemoryDatabase first;
        first.createMemory();
        ASSERT_TRUE(first.isUsable());
    }
    dialogs.messages.clear();
    // A program that stops in the middle of a write, with more written than
    // its cache holds, leaves its journal behind.
    const int stopped = ChildProcess::run([] { return true; }, [] {
        // Qt's registry keeps the named connection after this local handle is gone, so leaving the
        // function neither closes it nor ends the transaction.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stopping"));
        db.setDatabaseName(MemoryFolder::path(QStringLiteral("HVMemory")));
        if (!db.open())
            return 1;
        QSqlQuery query(db);
        // With room for a single page, SQLite has to spill changed pages into the database file
        // before any commit. The 500 notes of 400 characters, some 200,000 in total, make sure of
        // that.
        query.exec(QStringLiteral("PRAGMA cache_size = 1"));
        query.exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < 500; ++i)
            query.exec(QStringLiteral("INSERT INTO OpenSave (Design, DsgnNote) VALUES ('%1', '%2')")
                           .arg(i)
                           .arg(QString(400, QLatin1Char('n'))));
        return 0;
    });
    ASSERT_EQ(stopped, 0);
    // Guards the premise: without a journal there would be nothing to roll back, and the checks
    // below would prove nothing.
    ASSERT_TRUE(QFile::exists(MemoryFolder::path(QStringLiteral("HVMemory-journal"))));

    MemoryDatabase memory;
    memory.openMemory();
    EXPECT_TRUE(memory.isUsable());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    // The rows were never committed, so the first access has to restore the old pages from the
    // journal, after which the journal disappears.
    EXPECT_EQ(rowCount(memory.rsqlDB(), QStringLiteral("OpenSave")), 0);
    EXPECT_EQ(MemoryFolder::memoryFiles(), QStringList{QStringLiteral("HVMemory")});
}

TEST_F(MemoryDatabaseTest, TheOlderFileNameIsUsedOnlyWithoutHVMemory)
{
    {
        MemoryDatabase maker;
        maker.createMemory();
    }
    ASSERT_TRUE(QFile::rename(MemoryFolder::path(QStringLiteral("HVMemory")),
                              MemoryFolder::path(QStringLiteral("HVMemory.rsd"))));
    dialogs.messages.clear();
    {
        MemoryDatabase older;
        older.openMemory();
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_TRUE(older.isUsable());
        EXPECT_FALSE(older.needsCreating());
        EXPECT_EQ(older.dbf(), MemoryFolder::path(QStringLiteral("HVMemory.rsd")));
        EXPECT_EQ(MemoryFolder::memoryFiles(), QStringList{QStringLiteral("HVMemory.rsd")});
    }

    // With both present, HVMemory is the one connected and the older file is
    // left alone.
    const QByteArray olderContents = contentsOf(QStringLiteral("HVMemory.rsd"));
    MemoryDatabase both;
    // Just the older file exists at this point, and it is usable, yet createMemory called directly
    // still builds HVMemory beside it.
    both.createMemory();
    EXPECT_EQ(dialogs.messages, QStringList{createdNotice()});
    EXPECT_EQ(both.dbf(), MemoryFolder::path(QStringLiteral("HVMemory")));
    EXPECT_TRUE(both.isUsable());
    EXPECT_EQ(contentsOf(QStringLiteral("HVMemory.rsd")), olderContents);

    // An older file that is not a database is named in the notice.
    MemoryFolder::clear();
    dialogs.messages.clear();
    MemoryFolder::writeFile(QStringLiteral("HVMemory.rsd"), "not a database at all");
    MemoryDatabase unusable;
    unusable.openMemory();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Cannot make sense of the memory data file, HVMemory.rsd,  as a database.")});
    EXPECT_TRUE(unusable.needsCreating());
}

TEST_F(MemoryDatabaseTest, AFailedTableLeavesNoFileBehind)
{
    {
        // The unclosed parenthesis is a syntax error in the third statement, so OpenSave and
        // Stable already exist in the unfinished file when creation stops. The single message
        // shows that the broken Friction statement was not reached.
        AlteredMemoryDatabase broken([](QList<MemorySchema::Table>& tables) {
            // Kaper fails; Friction would fail too, but is never tried.
            tables[2].createStatement = QStringLiteral("create table Kaper(kaID Integer not null primary key,");
            tables[4].createStatement = QStringLiteral("create table Friction(");
        });
        broken.createMemory();
        ASSERT_EQ(dialogs.messages.size(), 1);
        const QStringList lines = dialogs.messages[0].split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("Method: createMemory failed when creating the third table - Kaper"));
        EXPECT_EQ(lines[1], QStringLiteral("Database Error: 1"));
        EXPECT_EQ(lines[2], QString());
        // The last line is the driver's own wording, so it is merely required to be there.
        EXPECT_FALSE(lines[3].isEmpty());
        EXPECT_TRUE(MemoryFolder::memoryFiles().isEmpty()) << MemoryFolder::memoryFiles().join(' ').toStdString();
        EXPECT_FALSE(broken.hasDatabaseFile());
        EXPECT_TRUE(broken.needsCreating());
    }

    // The next attempt starts afresh and succeeds.
    dialogs.messages.clear();
    MemoryDatabase memory;
    memory.createMemory();
    EXPECT_EQ(dialogs.messages, QStringList{createdNotice()});
    EXPECT_TRUE(memory.isUsable());
}

TEST_F(MemoryDatabaseTest, AFailedSeedLeavesNoFileBehind)
{
    AlteredMemoryDatabase withoutCb([](QList<MemorySchema::Table>& tables) {
        // Taking the leading comma along keeps the statement valid: it now ends in "Cx SmallInt
        // null)". The table is therefore created, and the failure comes later, when the seeding
        // names the absent column.
        tables[2].createStatement.replace(QStringLiteral(", Cb SmallInt null"), QString());
    });
    withoutCb.createMemory();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Insertion failed - method: StoreIntoKaperTamskData")});
    EXPECT_TRUE(MemoryFolder::memoryFiles().isEmpty());
    EXPECT_FALSE(withoutCb.hasDatabaseFile());
    EXPECT_TRUE(withoutCb.needsCreating());
}
