#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFolders.h"

#include "DesignFixtures.h"
#include "persistence/MemoryFolder.h"
#include "support/ScriptedDialogService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString longAgo = QStringLiteral("2001-01-01 00:00:00");

// Opening a design notes the time in its memory row, found by the design's
// file name as a bound value, and only for a file in the designs folder.
class DesignOpenRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        MemoryFolder::clear();
        core().rsqlDB.createMemory();
        ASSERT_TRUE(core().rsqlDB.isUsable());
        designs = QDir(DesignFolders::rfolderHalvorenDesigns());
        for (const QString& name : designs.entryList(QDir::Files))
            designs.remove(name);
        dialogs.messages.clear();
    }
    void TearDown() override
    {
        for (const QString& name : designs.entryList(QDir::Files))
            designs.remove(name);
        MemoryFolder::clear();
    }

    WriteReadCore& core() { return *app.Vorn->kayakCore; }

    void addRow(const QString& design)
    {
        QSqlQuery insert(core().rsqlDB.rsqlDB());
        ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO OpenSave (Design, LastOpen, LastSave, InDesignFolder, LOA) "
                                                  "VALUES (?, ?, ?, 0, 5000)")));
        insert.addBindValue(design);
        insert.addBindValue(longAgo);
        insert.addBindValue(longAgo);
        ASSERT_TRUE(insert.exec());
    }

    // Design, LastOpen and InDesignFolder of every row, in order.
    QStringList rows()
    {
        QSqlQuery select(core().rsqlDB.rsqlDB());
        EXPECT_TRUE(select.exec(QStringLiteral("SELECT Design, LastOpen, InDesignFolder FROM OpenSave ORDER BY opID")));
        QStringList out;
        while (select.next())
            out << select.value(0).toString() + QStringLiteral(" | ") + select.value(1).toString()
                    + QStringLiteral(" | ") + select.value(2).toString();
        return out;
    }

    QString writeDesign(const QDir& where, const QString& name)
    {
        QFile file(where.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(DesignFixtures::document(DesignFixtures::tutor(), DesignFixtures::Form::Version1));
        return file.fileName();
    }

    ScriptedDialogService dialogs;
    App app;
    QDir designs;
    QTemporaryDir elsewhere;
};

TEST_F(DesignOpenRecord, TheDesignsOwnRowRecordsTheOpening)
{
    const QString awkward = QStringLiteral("O'Hare; DROP TABLE OpenSave --");
    addRow(QStringLiteral("Other"));
    addRow(awkward);
    addRow(QStringLiteral("Third"));

    ASSERT_TRUE(core().openSP(fixtureWrite(), writeDesign(designs, awkward)));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    const QStringList after = rows();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0], "Other | " + longAgo + " | 0");
    EXPECT_EQ(after[2], "Third | " + longAgo + " | 0");
    EXPECT_TRUE(after[1].startsWith(awkward + " | " + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))))
        << after[1].toStdString();
    EXPECT_TRUE(after[1].endsWith(" | 1"));
}

// The row is the design's by name: a file opened from another folder notes
// the row of its name when the designs folder holds a file of that name, and
// leaves it alone when it does not.
TEST_F(DesignOpenRecord, AFileOpenedFromElsewhereNotesTheRowOfItsNameWhenTheDesignsFolderHoldsThatName)
{
    const struct {
        bool inDesignsFolder;
        bool noted;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inDesignsFolder ? "a file of the name in the designs folder" : "none in the designs folder");
        for (const QString& name : designs.entryList(QDir::Files))
            designs.remove(name);
        QSqlQuery(core().rsqlDB.rsqlDB()).exec(QStringLiteral("DELETE FROM OpenSave"));
        addRow(QStringLiteral("Other"));
        addRow(QStringLiteral("Kestrel"));
        if (c.inDesignsFolder)
            writeDesign(designs, QStringLiteral("Kestrel"));
        ASSERT_TRUE(core().openSP(fixtureWrite(), writeDesign(QDir(elsewhere.path()), QStringLiteral("Kestrel"))));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
        const QStringList after = rows();
        ASSERT_EQ(after.size(), 2);
        EXPECT_EQ(after[0], "Other | " + longAgo + " | 0");
        if (c.noted) {
            EXPECT_TRUE(after[1].startsWith("Kestrel | " + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))))
                << after[1].toStdString();
            EXPECT_TRUE(after[1].endsWith(" | 1")) << after[1].toStdString();
        } else {
            EXPECT_EQ(after[1], "Kestrel | " + longAgo + " | 0");
        }
    }
}

TEST_F(DesignOpenRecord, NoRowOrTwoRowsChangeNothing)
{
    ASSERT_TRUE(core().openSP(fixtureWrite(), writeDesign(designs, QStringLiteral("Unrecorded"))));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    addRow(QStringLiteral("Twice"));
    addRow(QStringLiteral("Twice"));
    const QStringList before = rows();
    ASSERT_TRUE(core().openSP(fixtureWrite(), writeDesign(designs, QStringLiteral("Twice"))));
    EXPECT_EQ(dialogs.messages, QStringList({"There should not be more than one design with the same name"}));
    EXPECT_EQ(rows(), before);
    // The design itself was opened all the same.
    EXPECT_EQ(core().coreNow_Str.get2(0), "RazivEvoza");
}

}  // namespace
