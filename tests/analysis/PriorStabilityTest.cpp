/*
 * Archives flat stability curves with a height, name, weight and time, then reads them back to
 * check that the archive stays consistent. A result is first set as pending, curve and labels, and
 * ArchiveCurrent then moves it in behind the older entries. Entry k is read through GetNm(k) and
 * its siblings, while its curve sits in column k + 1 of GZ, so a shift has to move both alike.
 * Curves go in as millimetres and come out as centimetres. Reports of bad slots are read from the
 * fixture's dialog service.
 */
#include "analysis/PriorStability.h"

#include "core/CheckedFailure.h"
#include "core/Sing4Array.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <QList>

#include <algorithm>

namespace {

// A 91-degree result whose righting arm is `mm` at every degree.
Sing4Array flatCurve(float mm)
{
    // The argument is the last index rather than a count, so 90 gives the 91 rows that the
    // inclusive loop fills.
    Sing4Array table(90);
    for (int a = 0; a <= 90; ++a)
        table.set4(a, mm);
    return table;
}

// Archives one result per value, oldest first.
void archive(PriorStability& prior, std::initializer_list<int> values)
{
    for (int v : values) {
        // Each value marks all parts of its result: 3 gives a 30 mm curve read back as 3.0 cm,
        // height 300, "boat3", weight 3 and "t3". A part left behind by a shift therefore shows up
        // as another entry's value.
        prior.SetCurrentStabilityFromSing4Array4MM(flatCurve(float(v) * 10));
        prior.SetCurrentHtNmWtTime(v * 100, QStringLiteral("boat%1").arg(v), v, QStringLiteral("t%1").arg(v));
        prior.ArchiveCurrent();
    }
}

struct PriorStabilityTest : testing::Test {
    // Members are built in declaration order and destroyed in reverse, so the dialog service
    // exists before the archive and outlives it.
    ScriptedDialogService dialogs;
    PriorStability prior;
};

}  // namespace

TEST_F(PriorStabilityTest, ArchivingMovesThePendingResultInAsTheNewestEntry)
{
    // With nothing pending, archiving must add no entry and leave the curve table without rows
    // (upper bound -1).
    prior.ArchiveCurrent();
    EXPECT_EQ(prior.numPrior, 0);
    EXPECT_EQ(prior.GZ.uBound(), -1);

    prior.SetCurrentStabilityFromSing4Array4MM(flatCurve(25));
    prior.SetCurrentHtNmWtTime(250, QStringLiteral("RazivEvoza"), 90, QStringLiteral("10:11:12"));
    EXPECT_TRUE(prior.hasCurrent());
    prior.ArchiveCurrent();
    EXPECT_EQ(prior.numPrior, 1);
    EXPECT_EQ(prior.GZ.uBound(), 90);
    // 25 mm is 2.5 cm.
    EXPECT_DOUBLE_EQ(prior.GZ.get1(45), 2.5);
    EXPECT_EQ(prior.GetHt(0), 250);
    EXPECT_EQ(prior.GetNm(0), QStringLiteral("RazivEvoza"));
    EXPECT_EQ(prior.GetWt(0), 90);
    EXPECT_EQ(prior.GetTm(0), QStringLiteral("10:11:12"));
    EXPECT_FALSE(prior.hasCurrent());
    // Archiving again without a new result changes nothing.
    prior.ArchiveCurrent();
    EXPECT_EQ(prior.numPrior, 1);
}

TEST_F(PriorStabilityTest, TheNinthResultDropsTheOldest)
{
    // Nine results meet eight slots: 1 drops out, 2 moves down to slot 0 and column 1, and 9 lands
    // in slot 7 and column 8.
    archive(prior, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(prior.numPrior, 8);
    EXPECT_EQ(prior.GetNm(0), QStringLiteral("boat2"));
    EXPECT_DOUBLE_EQ(prior.GZ.get1(0), 2.0);
    EXPECT_EQ(prior.GetWt(7), 9);
    EXPECT_DOUBLE_EQ(prior.GZ.get8(90), 9.0);
}

TEST_F(PriorStabilityTest, DeletingAnEntryClosesTheGap)
{
    archive(prior, {1, 2, 3});
    prior.DeleteSinglePrior(0);
    EXPECT_EQ(prior.numPrior, 2);
    EXPECT_EQ(prior.GetNm(0), QStringLiteral("boat2"));
    EXPECT_EQ(prior.GetNm(1), QStringLiteral("boat3"));
    EXPECT_DOUBLE_EQ(prior.GZ.get1(10), 2.0);
    EXPECT_DOUBLE_EQ(prior.GZ.get2(10), 3.0);
    // The slot vacated by the shift must read as blank, not keep a second copy of "boat3".
    EXPECT_EQ(prior.GetNm(2), QString());
    EXPECT_EQ(prior.GetHt(2), 0);

    // These are the nearest indexes on either side of the two remaining entries, 0 and 1; both
    // must be ignored without a message.
    for (int outside : {-1, 2}) {
        prior.DeleteSinglePrior(outside);
        EXPECT_EQ(prior.numPrior, 2) << outside;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PriorStabilityTest, DeletingTheEighthClearsItsColumn)
{
    archive(prior, {1, 2, 3, 4, 5, 6, 7, 8});
    // No later entry can shift into the last slot, so its column has to be zeroed explicitly, and
    // its neighbour must stay as it was.
    prior.DeleteSinglePrior(7);
    EXPECT_EQ(prior.numPrior, 7);
    EXPECT_DOUBLE_EQ(prior.GZ.get8(30), 0.0);
    EXPECT_DOUBLE_EQ(prior.GZ.get7(30), 7.0);
}

// After any run of archivings and a deletion every entry keeps its own
// curve, name, height, weight and time together: each result archived holds
// values no other holds, and the archive is read against the list of the
// results that should stand, oldest first (the ninth archived drops the
// oldest, a deletion closes the gap).
TEST_F(PriorStabilityTest, EveryEntryKeepsAllItsRowsTogether)
{
    // Columns count from 1, so callers pass entry + 1; anything outside 1 to 7 reads the eighth.
    const auto column = [](const EightDoubleArray& gz, int c, int i) {
        switch (c) {
        case 1: return gz.get1(i);
        case 2: return gz.get2(i);
        case 3: return gz.get3(i);
        case 4: return gz.get4(i);
        case 5: return gz.get5(i);
        case 6: return gz.get6(i);
        case 7: return gz.get7(i);
        default: return gz.get8(i);
        }
    };
    // Eleven archivings push the oldest out three times over. A deleted value of -1 means no
    // deletion, and the cap of 8 keeps the index within the entries that can stand.
    for (int archived = 1; archived <= 11; ++archived) {
        for (int deleted = -1; deleted < std::min(archived, 8); ++deleted) {
            SCOPED_TRACE(testing::Message() << archived << " archived, entry " << deleted << " deleted");
            // A fresh archive for each combination keeps earlier runs from leaking in.
            PriorStability p;
            QList<int> standing;
            for (int v = 1; v <= archived; ++v) {
                archive(p, {v});
                standing.append(v);
                if (standing.size() > 8)
                    standing.removeFirst();
            }
            if (deleted >= 0) {
                // With 9 archived and entry 0 deleted, the list goes from 2..9 to 3..9, so seven
                // entries are expected.
                p.DeleteSinglePrior(deleted);
                standing.removeAt(deleted);
            }
            ASSERT_EQ(p.numPrior, standing.size());
            for (int k = 0; k < 8; ++k) {
                SCOPED_TRACE(k);
                // Zero stands for a vacant slot, which makes the expected height and weight 0 and
                // the texts empty; curves are compared for standing entries only.
                const int v = k < standing.size() ? standing[k] : 0;
                EXPECT_EQ(p.GetNm(k), v ? QStringLiteral("boat%1").arg(v) : QString());
                EXPECT_EQ(p.GetHt(k), v * 100);
                EXPECT_EQ(p.GetWt(k), v);
                EXPECT_EQ(p.GetTm(k), v ? QStringLiteral("t%1").arg(v) : QString());
                if (k < standing.size()) {
                    for (const int degree : {0, 45, 90})
                        EXPECT_DOUBLE_EQ(column(p.GZ, k + 1, degree), double(v)) << degree;
                }
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PriorStabilityTest, SlotsBeyondEightAreIgnoredAndNegativeOnesReported)
{
    // Slot 8 is the first past the end: the write is dropped and reads give defaults, all
    // silently.
    prior.SetNm(8, QStringLiteral("x"));
    EXPECT_EQ(prior.GetNm(8), QString());
    EXPECT_EQ(prior.GetHt(8), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Slots within the eight can be written even while no result has been archived.
    prior.SetNm(5, QStringLiteral("five"));
    EXPECT_EQ(prior.GetNm(5), QStringLiteral("five"));
    // Setters given a negative slot report and return, whereas the getter below throws.
    prior.SetNm(-1, QStringLiteral("x"));
    prior.SetWt(-1, 3);
    EXPECT_EQ(dialogs.messages,
              QStringList({QStringLiteral("Exception:PriorStability:SetNm"),
                           QStringLiteral("Exception:PriorStability:SetWt")}));
    EXPECT_THROW(prior.GetHt(-1), CheckedFailure);
}

TEST_F(PriorStabilityTest, ACurrentCurveLongerThanTheTableIsCut)
{
    // The first entry fixes the table at 91 rows, so the 121-row curve that follows must lose
    // degrees 91 to 120; its 40 mm reads as 4.0 in column 2.
    archive(prior, {1});
    Sing4Array longer(120);
    for (int a = 0; a <= 120; ++a)
        longer.set4(a, 40);
    prior.SetCurrentStabilityFromSing4Array4MM(longer);
    prior.ArchiveCurrent();
    EXPECT_EQ(prior.GZ.uBound(), 90);
    EXPECT_DOUBLE_EQ(prior.GZ.get2(90), 4.0);

    // An empty table leaves no pending result.
    prior.SetCurrentStabilityFromSing4Array4MM(Sing4Array());
    EXPECT_FALSE(prior.hasCurrent());
}
