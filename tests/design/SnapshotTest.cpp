/*
 * Checks how design snapshots are named, when they are written and what they leave untouched, by
 * saving through the fixture's core into its snapshot folder and comparing the files found there.
 * A path is built from a month folder, the date and time digits, the design's name and a suffix
 * for the kind of snapshot. The tests depend on the fixture's clock, since the expected names and
 * the elapsed seconds are both worked out from it.
 */
#include "persistence/SavingFixture.h"
#include "support/DesignWriteFixture.h"

#include "design/Snapshots.h"
#include "persistence/DesignFolders.h"

namespace {

using SnapshotTest = SavingFixture;

TEST_F(SnapshotTest, MonthFoldersAndSuffixes)
{
    EXPECT_EQ(DesignFolders::rsMonthFolder(QDateTime(QDate(2024, 1, 31), QTime(23, 59))), QStringLiteral("2401Jan"));
    EXPECT_EQ(DesignFolders::rsMonthFolder(QDateTime(QDate(2025, 12, 1), QTime(0, 0))), QStringLiteral("2512Dec"));
    // The position in the list is the kind's number, so the order matters; kind 5 has no suffix.
    const QStringList suffixes = {"_T", "_X", "_C", "_S", "_P", ""};
    for (int kind = 0; kind <= 5; ++kind)
        EXPECT_EQ(Snapshots::rsSuffix(kind), suffixes[kind]) << kind;
}

// Two snapshots of the same design and kind in one minute: the second takes
// the next minute's digits; the month folder is made on the first.
TEST_F(SnapshotTest, ATakenNameMovesToTheNextMinute)
{
    name(QStringLiteral("Sea Wolf"));
    for (const auto& [hour, minute] : {std::pair{14, 30}, std::pair{14, 30}, std::pair{14, 5}, std::pair{14, 5}}) {
        at(hour, minute);
        EXPECT_TRUE(core().saveSnapshot(Snapshots::Saved));
    }
    // The 14:05 pair is saved last but listed first, as the names are compared in sorted order.
    // The space in the name becomes an underscore in the file name only; the stored name keeps it.
    EXPECT_EQ(filesIn(snapshots()),
              QStringList({"2612Dec/261217_1405Sea_Wolf_C", "2612Dec/261217_1406Sea_Wolf_C",
                           "2612Dec/261217_1430Sea_Wolf_C", "2612Dec/261217_1431Sea_Wolf_C"}));
    EXPECT_EQ(contentOf(QDir(snapshots()).filePath(QStringLiteral("2612Dec/261217_1431Sea_Wolf_C"))).name,
              QStringLiteral("Sea Wolf"));
    EXPECT_EQ(name(), QStringLiteral("Sea Wolf")) << "a snapshot does not rename the design";
}

TEST_F(SnapshotTest, NoSnapshotReplacesAFile)
{
    const QString month = QDir(snapshots()).filePath(QStringLiteral("2612Dec"));
    ASSERT_TRUE(QDir().mkpath(month));
    // The digits are taken up to 99, not 59: a free name such as 1460 would let the save succeed.
    for (int minute = 30; minute <= 99; ++minute)
        touch(QDir(month).filePath(QStringLiteral("261217_14%1Tern_X").arg(minute)));
    const QStringList before = filesIn(snapshots());
    EXPECT_FALSE(core().saveSnapshot(Snapshots::NotSaved));
    EXPECT_EQ(filesIn(snapshots()), before);
    EXPECT_EQ(bytesOf(QDir(month).filePath(QStringLiteral("261217_1499Tern_X"))), QByteArray("taken"));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// The timed rule: strictly more than 600 seconds, a change since the snap
// copy, and not the tutor design in any letter case.
TEST_F(SnapshotTest, TheTimedRule)
{
    const struct {
        const char* what;
        int secondsSince;
        bool changed;
        const char* name;
        bool written;
    } cases[] = {
        {"600 s", 600, true, "Tern", false},
        {"601 s", 601, true, "Tern", true},
        {"601 s without a change", 601, false, "Tern", false},
        {"the tutor design", 3600, true, "razivevoza", false},
        {"the tutor design in capitals", 3600, true, "RAZIVEVOZA", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        name(QLatin1String(c.name));
        // This has to follow the naming and precede the change of length, so that the length is
        // the only difference between the two copies.
        core().UpdateSnapAndStartAfterSave();
        const double clock = DesignClock::seconds() - c.secondsSince;
        core().secondKayakSnap = clock;
        if (c.changed)
            core().nowInts(fixtureWrite()).set2(WriteReadCore::iLength, 5200);

        core().saveSnapIfEnoughTimeElapsed();
        EXPECT_EQ(filesIn(snapshots()).size(), c.written ? 1 : 0);
        // A snapshot not written leaves the clock where it was, so the time already waited still
        // counts.
        EXPECT_EQ(core().secondKayakSnap, c.written ? DesignClock::seconds() : clock);
        EXPECT_EQ(core().rfCoreOneEqualsCoreTwo(QStringLiteral("snap"), QStringLiteral("now")), c.written || !c.changed);
        if (c.written) {
            EXPECT_EQ(filesIn(snapshots()), QStringList{QStringLiteral("2612Dec/261217_1430Tern_T")});
        }
        TearDown();
    }
}

TEST_F(SnapshotTest, MinutesSinceTheSnapshotClock)
{
    // 1859 seconds are 30 whole minutes; the 59 left over are dropped, not rounded up to 31.
    core().secondKayakSnap = DesignClock::seconds() - 30 * 60 - 59;
    EXPECT_EQ(core().riMinSinceKayakSnap(), 30);
}

}  // namespace
