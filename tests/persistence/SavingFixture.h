/*
 * Puts each saving test in the same starting state and gives it the means to look at the outcome.
 * SetUp fixes the clock and empties the folders before it makes a default design named Tern, and
 * TearDown clears up in turn. Tests reach the design through core(), call withMemory() when they
 * want a database, and read back files and OpenSave rows as ordered lists that compare in one
 * EXPECT_EQ. The PrintTo overloads make a mismatch in such lists readable.
 */
#pragma once

#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "core/AppFolders.h"
#include "core/DesignClock.h"
#include "design/DesignFileReader.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFolders.h"

#include "MemoryFolder.h"
#include "support/ScriptedDialogService.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the global
// namespace beside QString.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

// The open design with the program's own folders (designs, snapshots,
// desktop) empty, no memory database, and the design clock standing at
// 17 December 2026, 14:30.
class SavingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        at(14, 30);
        emptyFolders();
        MemoryFolder::clear();
        app.Vorn->defaultKayak(fixtureWrite());
        name(QStringLiteral("Tern"));
        core().UpdateSnapAndStartAfterSave();
        // Last step, so that a test comparing the messages sees only what its own actions told.
        dialogs.messages.clear();
    }
    void TearDown() override
    {
        // The clock is set through a static call and outlives the fixture; without this the 2026
        // moment would carry over into later tests.
        DesignClock::set(QDateTime());
        emptyFolders();
        MemoryFolder::clear();
    }

    WriteReadCore& core() { return *app.Vorn->kayakCore; }
    void name(const QString& text) { core().nowTexts(fixtureWrite()).set2(0, text); }
    QString name() { return core().coreNow_Str.get2(0); }
    void at(int hour, int minute) { DesignClock::set(QDateTime(QDate(2026, 12, 17), QTime(hour, minute))); }
    // A usable memory database with no rows of designs.
    void withMemory()
    {
        core().rsqlDB.createMemory();
        ASSERT_TRUE(core().rsqlDB.isUsable());
        dialogs.messages.clear();
    }

    static QString designs() { return DesignFolders::rfolderHalvorenDesigns(); }
    static QString snapshots() { return DesignFolders::rfolderHalvorenSnapshot(); }
    static QString desktop() { return AppFolders::desktopFolder(); }

    // Every file below the folder, as paths relative to it, sorted.
    static QStringList filesIn(const QString& folder)
    {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        // QDirIterator promises no order, so the list is sorted before it is compared.
        out.sort();
        return out;
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void touch(const QString& path, const QByteArray& bytes = "taken")
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The design a file holds, as the XML reader reads it.
    static DesignFileContent contentOf(const QString& path)
    {
        const DesignFileReader::Outcome outcome = DesignFileReader::read(path);
        EXPECT_TRUE(outcome.content.has_value()) << outcome.failure.toStdString();
        return outcome.content.value_or(DesignFileContent{});
    }

    // The rows of OpenSave: each column of interest joined by "|".
    QStringList openSaveRows()
    {
        // Unset columns come out as empty text: addRow() leaves the waterline and both widths
        // unset, so its row ends in 0|4000||||kept.
        QSqlQuery select(core().rsqlDB.rsqlDB());
        EXPECT_TRUE(select.exec(QStringLiteral("SELECT Design, LastOpen, LastSave, InDesignFolder, LOA, WtrLnLth, "
                                               "WtrLnWth, SeamWth, DsgnNote FROM OpenSave ORDER BY opID")));
        QStringList rows;
        while (select.next()) {
            QStringList cells;
            for (int i = 0; i < 9; ++i)
                cells << select.value(i).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    void addRow(const QString& design, const QString& note = QString())
    {
        // The 2001 times lie far from the fixture's clock, so a time written by a save stands out.
        QSqlQuery insert(core().rsqlDB.rsqlDB());
        ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO OpenSave (Design, LastOpen, LastSave, InDesignFolder, "
                                                  "LOA, DsgnNote) VALUES (?, '2001-01-01 00:00:00', "
                                                  "'2001-01-01 00:00:00', 0, 4000, ?)")));
        insert.addBindValue(design);
        insert.addBindValue(note);
        ASSERT_TRUE(insert.exec());
    }

    // Declared before app, so the dialog service exists while App is built and still exists while
    // it is destroyed.
    ScriptedDialogService dialogs;
    App app;

private:
    static void emptyFolders()
    {
        for (const QString& folder : {designs(), snapshots(), desktop()}) {
            // An empty path would make QDir mean the working directory, whose contents would then
            // be deleted.
            if (folder.isEmpty())
                continue;
            QDir dir(folder);
            for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                // isDir() follows links, so a link to a folder is removed as a link and its target
                // is left alone.
                if (entry.isDir() && !entry.isSymLink())
                    QDir(entry.filePath()).removeRecursively();
                else
                    dir.remove(entry.fileName());
            }
        }
    }
};
