/*
 * Runs the three ways of saving a design: into the designs folder, as a copy on the desktop and as
 * a copy at a chosen place. The tests set up the design, the folders, the OpenSave table and the
 * clock through SavingFixture, then look at the files, the rows, the design's name and the
 * messages shown. A save into the designs folder turns on designCameFromHalvorenDesigns: with it
 * set, a design may replace the file of its own name; without it, a name already taken gets a
 * number. The table is optional, and tests that need it call withMemory first.
 */
#include "persistence/SavingFixture.h"
#include "support/DesignWriteFixture.h"

#include "design/DesignSaver.h"
#include "support/ScriptedSaveChooser.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

using SaveDesign = SavingFixture;

const QString recallMessage = QStringLiteral(
    "I do not recall a design of the name - %1 - so I will enter it into my memory file for future reference.");
// %1 is the name asked for and %2 the numbered one given instead.
const QString renamedMessage = QStringLiteral("There is a design by this name - %1 - already in place in the "
                                              "HalvorenDesigns folder so the name is being changed slightly to %2");

// The tutor's dimensions: length 5000, waterline 4950 - 200, widths 530 and 580.
const QString tutorDimensions = QStringLiteral("1|5000|4750|530|580");

// The space and the dot both become underscores, and the cleaned name has to appear in four places
// alike: the file name, the design in memory, the name inside the file and the row. On a first
// save the row's two time stamps are equal.
TEST_F(SaveDesign, AFirstSaveWritesTheFileAndRemembersTheDesignOnce)
{
    withMemory();
    name(QStringLiteral("Sea Kayak.alt"));
    core().nowTexts(fixtureWrite()).set2(1, QStringLiteral("first note"));
    ASSERT_TRUE(core().saveDesign(fixtureWrite()));
    EXPECT_EQ(filesIn(designs()), QStringList{QStringLiteral("Sea_Kayak_alt")});
    EXPECT_EQ(name(), QStringLiteral("Sea_Kayak_alt"));
    EXPECT_EQ(contentOf(QDir(designs()).filePath(name())).name, QStringLiteral("Sea_Kayak_alt"));
    EXPECT_EQ(dialogs.messages, QStringList{recallMessage.arg(QStringLiteral("Sea_Kayak_alt"))});
    EXPECT_EQ(openSaveRows(), QStringList{QStringLiteral("Sea_Kayak_alt|2026-12-17 14:30:00|2026-12-17 14:30:00|")
                                          + tutorDimensions + QStringLiteral("|first note")});
}

// Nothing sets designCameFromHalvorenDesigns here, so the second save treats even the file it
// wrote itself as taken and goes to Tern01.
TEST_F(SaveDesign, ANewDesignSavedAgainTakesANumberedName)
{
    withMemory();
    ASSERT_TRUE(core().saveDesign(fixtureWrite()));
    // A new length tells the two files apart: Tern must still hold 5000 after the second save.
    core().nowInts(fixtureWrite()).set2(WriteReadCore::iLength, 5200);
    dialogs.messages.clear();
    ASSERT_TRUE(core().saveDesign(fixtureWrite()));
    EXPECT_EQ(filesIn(designs()), QStringList({QStringLiteral("Tern"), QStringLiteral("Tern01")}));
    EXPECT_EQ(name(), QStringLiteral("Tern01"));
    EXPECT_EQ(contentOf(QDir(designs()).filePath(QStringLiteral("Tern"))).values[1], 5000);
    // The order counts: the change of name is announced first, then the new name is entered in the
    // memory.
    EXPECT_EQ(dialogs.messages, QStringList({renamedMessage.arg(QStringLiteral("Tern"), QStringLiteral("Tern01")),
                                             recallMessage.arg(QStringLiteral("Tern01"))}));
    EXPECT_EQ(openSaveRows().size(), 2);
}

// Opened from the designs folder and saved under its name: its own file and
// row are brought up to date, dimensions included.
TEST_F(SaveDesign, ADesignFromTheDesignsFolderReplacesItsOwnFileAndRow)
{
    withMemory();
    ASSERT_TRUE(core().saveDesign(fixtureWrite()));
    const QString file = QDir(designs()).filePath(QStringLiteral("Tern"));
    ASSERT_TRUE(core().openSP(fixtureWrite(), file));
    // Marks the open design as the owner of Tern. Left false, the save would go to a numbered name
    // as in the test before.
    core().designCameFromHalvorenDesigns = true;
    core().nowInts(fixtureWrite()).set2(WriteReadCore::iLength, 5200);
    core().nowTexts(fixtureWrite()).set2(1, QStringLiteral("longer"));
    // Moves the clock on from the first save, so that the row's second time stamp shows whether it
    // was brought up to date.
    at(15, 5);
    dialogs.messages.clear();

    ASSERT_TRUE(core().saveDesign(fixtureWrite()));
    EXPECT_EQ(filesIn(designs()), QStringList{QStringLiteral("Tern")});
    EXPECT_EQ(contentOf(file).values[1], 5200);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    const QStringList rows = openSaveRows();
    ASSERT_EQ(rows.size(), 1);
    // Cell 0 is the name, 1 and 2 are the time stamps, and the figures and the note follow from
    // cell 3.
    const QStringList cells = rows[0].split('|');
    EXPECT_EQ(cells[2], QStringLiteral("2026-12-17 15:05:00"));
    EXPECT_EQ(cells.mid(3), QStringList({"1", "5200", "4750", "530", "580", "longer"}));
    // The flag has to outlast the save, or the next one would take a numbered name.
    EXPECT_TRUE(core().designCameFromHalvorenDesigns);
}

// Save As onto the name of another design, and names whose old clean-up
// reached another design's file: never a file that is not the design's own.
TEST_F(SaveDesign, NeverReplacesAnotherDesignsFile)
{
    // In the first row the flag is set but the name is no longer the one the design was opened
    // under, so the flag alone gives no right to replace Petrel. In the last row the slash is
    // dropped, giving "ab"; an underscore in its place would have led to the other design's file,
    // a_b.
    const struct {
        const char* what;
        const char* other;
        const char* typed;
        bool fromDesignsFolder;
        const char* saved;
    } cases[] = {
        {"Save As onto another design's name", "Petrel", "Petrel", true, "Petrel01"},
        {"a new design of another design's name", "Petrel", "Petrel", false, "Petrel01"},
        {"a slash in the name", "a_b", "a/b", false, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp before the body and runs TearDown after it, so both must
        // bear being called again for each row.
        SetUp();
        const QString other = QDir(designs()).filePath(QLatin1String(c.other));
        touch(other, "another design");
        // The design as opened from the designs folder as "Tern".
        core().designCameFromHalvorenDesigns = c.fromDesignsFolder;
        name(QLatin1String(c.typed));
        ASSERT_TRUE(core().saveDesign(fixtureWrite()));
        EXPECT_EQ(name(), QLatin1String(c.saved));
        EXPECT_EQ(bytesOf(other), QByteArray("another design"));
        EXPECT_TRUE(QFileInfo::exists(QDir(designs()).filePath(QLatin1String(c.saved))));
        TearDown();
    }
}

// Rows do not make a name taken, files do: with no file called Tern in the folder, the design
// keeps its name despite the two rows. As neither row can be picked as the design's own, both stay
// as they were.
TEST_F(SaveDesign, TwoRowsOfTheNameAreLeftAloneAndTheFileIsWritten)
{
    withMemory();
    addRow(QStringLiteral("Tern"));
    addRow(QStringLiteral("Tern"));
    const QStringList before = openSaveRows();
    ASSERT_TRUE(core().saveDesign(fixtureWrite()));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("There should not be more than one design with the same name")});
    EXPECT_EQ(openSaveRows(), before);
    EXPECT_EQ(filesIn(designs()), QStringList{QStringLiteral("Tern")});
}

TEST_F(SaveDesign, WithoutAMemoryDatabaseTheFileIsWrittenSilently)
{
    ASSERT_FALSE(core().rsqlDB.isUsable());
    ASSERT_TRUE(core().saveDesign(fixtureWrite()));
    EXPECT_EQ(filesIn(designs()), QStringList{QStringLiteral("Tern")});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SaveDesign, QuotesInTheNoteChangeOnlyItsOwnRow)
{
    withMemory();
    addRow(QStringLiteral("Other"), QStringLiteral("other note"));
    addRow(QStringLiteral("Tern"));
    // Holds both kinds of quote and a whole SQL statement. Both rows must still be there
    // afterwards and the note must come back letter for letter, which needs the note handled as a
    // value and not as part of the statement.
    const QString note = QStringLiteral("He said \"it's fine\"'; DELETE FROM OpenSave; --");
    core().nowTexts(fixtureWrite()).set2(1, note);
    core().designCameFromHalvorenDesigns = true;
    ASSERT_TRUE(core().saveDesign(fixtureWrite()));
    const QStringList rows = openSaveRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Other|2001-01-01 00:00:00|2001-01-01 00:00:00|0|4000|")));
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("|other note")));
    EXPECT_TRUE(rows[1].endsWith(QLatin1Char('|') + note)) << rows[1].toStdString();
}

// A save that wrote no file fails, names no row and leaves the design as it
// was: still changed, under its name.
TEST_F(SaveDesign, ASaveThatCannotWriteChangesNothing)
{
    const struct {
        const char* what;
        std::function<void()> block;
    } cases[] = {
        {"the designs folder cannot be had",
         [] {
             // A plain file under the folder's name keeps the folder from being created again.
             const QString folder = designs();
             QDir(folder).removeRecursively();
             touch(folder, "a file where the folder belongs");
         }},
        {"the design's own file cannot be replaced",
         [this] {
             // A directory stands where the file has to go, and the flag makes the save aim at
             // Tern itself and not at a numbered name.
             QDir(designs()).mkdir(QStringLiteral("Tern"));
             core().designCameFromHalvorenDesigns = true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        withMemory();
        // Makes the design differ from its "start" state, so that the check below can show that a
        // failed save does not count it as saved.
        core().nowInts(fixtureWrite()).set2(WriteReadCore::iLength, 5200);
        name(QStringLiteral("Tern"));
        c.block();
        dialogs.messages.clear();
        EXPECT_FALSE(core().saveDesign(fixtureWrite()));
        EXPECT_FALSE(dialogs.messages.isEmpty()) << "the failure is reported";
        EXPECT_EQ(name(), QStringLiteral("Tern"));
        EXPECT_FALSE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
        // No row may be left for a file that was never written.
        EXPECT_TRUE(openSaveRows().isEmpty());
        // Clears away the file the first block put in the folder's place, which would hinder the
        // next SetUp. In the second case the path is a directory, which QFile::remove leaves
        // alone.
        QFile::remove(QDir(AppFolders::dataFolder()).filePath(QStringLiteral("HalvorenDesigns")));
        TearDown();
        SetUp();
    }
}

// A memory row that cannot be written is reported by its step; the file
// stays saved.
TEST_F(SaveDesign, ARowThatCannotBeWrittenIsReported)
{
    const struct {
        const char* what;
        bool existingRow;
        const char* message;
    } cases[] = {
        {"a new row", false, "Insertion failed - method: saveDesign"},
        {"the design's row", true, "Update failed - method: saveDesign"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        withMemory();
        if (c.existingRow)
            addRow(QStringLiteral("Tern"));
        // With the column renamed, a statement that names DsgnNote fails while the table and its
        // rows remain. A row already there leads to the update, none to the insertion.
        QSqlQuery alter(core().rsqlDB.rsqlDB());
        ASSERT_TRUE(alter.exec(QStringLiteral("ALTER TABLE OpenSave RENAME COLUMN DsgnNote TO Other")));
        dialogs.messages.clear();
        EXPECT_TRUE(core().saveDesign(fixtureWrite()));
        ASSERT_FALSE(dialogs.messages.isEmpty());
        // Just the last message is compared, as others may come before the failure.
        EXPECT_EQ(dialogs.messages.last(), QLatin1String(c.message));
        EXPECT_EQ(filesIn(designs()), QStringList{QStringLiteral("Tern")});
        TearDown();
    }
}

// ---- copies ------------------------------------------------------------------

TEST_F(SaveDesign, DesktopCopiesTakeTheNextFreeMinute)
{
    // The copy has to create a missing desktop folder itself.
    QDir(desktop()).removeRecursively();
    name(QStringLiteral("Sea Wolf"));
    // The rows build on each other: the second finds 1430 taken by the first and moves on to 1431,
    // and the fourth goes from 1405 to 1406. The minute keeps its leading zero.
    const struct {
        int hour;
        int minute;
        const char* expected;
    } copies[] = {{14, 30, "261217_1430Sea_Wolf"}, {14, 30, "261217_1431Sea_Wolf"},
                  {14, 5, "261217_1405Sea_Wolf"},  {14, 5, "261217_1406Sea_Wolf"}};
    for (const auto& c : copies) {
        at(c.hour, c.minute);
        EXPECT_EQ(core().saveDesignToDesktop(fixtureWrite()), QLatin1String(c.expected));
    }
    // Unlike a copy at a chosen place, a desktop copy leaves the design itself with the cleaned
    // name.
    EXPECT_EQ(name(), QStringLiteral("Sea_Wolf"));
    EXPECT_EQ(filesIn(desktop()).size(), 4);
    EXPECT_EQ(contentOf(QDir(desktop()).filePath(QStringLiteral("261217_1406Sea_Wolf"))).name, QStringLiteral("Sea_Wolf"));
}

TEST_F(SaveDesign, NoCopyWhenEveryMinuteUpTo99IsTaken)
{
    // The search starts at the clock's minute, 30, and counts on past 59 to 99, the last number of
    // two digits. The minutes below 30 are free but are not tried.
    for (int minute = 30; minute <= 99; ++minute)
        touch(QDir(desktop()).filePath(QStringLiteral("261217_14%1Tern").arg(minute)));
    const QStringList before = filesIn(desktop());
    EXPECT_EQ(core().saveDesignToDesktop(fixtureWrite()), QString());
    EXPECT_EQ(filesIn(desktop()), before);
    EXPECT_EQ(bytesOf(QDir(desktop()).filePath(QStringLiteral("261217_1499Tern"))), QByteArray("taken"));
    ASSERT_EQ(dialogs.messages.size(), 1);
}

TEST_F(SaveDesign, ACopyAtAChosenPlace)
{
    ScriptedSaveChooser chooser;
    QTemporaryDir place;
    name(QStringLiteral("Sea Wolf"));

    // The chooser has no answer yet, which stands for a cancelled dialog: a fixed text comes back
    // in place of a file name. The name offered carries the same time stamp as a desktop copy and
    // is already cleaned.
    EXPECT_EQ(core().saveDesignToPlaceSpecified(), QStringLiteral("Nil - User Cancelled"));
    EXPECT_EQ(chooser.asked, QStringList({AppFolders::documentsFolder(),
                                          QStringLiteral("Save a Copy of the Design to Folder of Your Choice"),
                                          QStringLiteral("261217_1430Sea_Wolf"), QStringLiteral("Saving Design")}));
    EXPECT_TRUE(filesIn(place.path()).isEmpty());

    chooser.answer = QDir(place.path()).filePath(QStringLiteral("mine"));
    // The answer is a full path, but just the file name is returned. The name inside the file
    // keeps its space, as cleaning touches only the name offered.
    EXPECT_EQ(core().saveDesignToPlaceSpecified(), QStringLiteral("mine"));
    EXPECT_EQ(contentOf(chooser.answer).name, QStringLiteral("Sea Wolf"));
    EXPECT_EQ(name(), QStringLiteral("Sea Wolf")) << "the stored name is not changed";
}

}  // namespace
