// A seam height or the lowest seam's station kept tells, in the edit's one
// box, each deck point the profile's deck rules moved: from where the design
// held it to where it stands. The point beside an end seam that moved with the seam, as the
// seam's field moves it, was moved by the edit and is not named; a point the
// rules moved beyond where the seam took it is. An edit the rules moved
// nothing of tells nothing. The box is the solver's report alone only when
// no step and no notice told anything.

#include "core/MeasureText.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"
#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using W = WriteReadCore;

struct SeamCase {
    const char* name;
    W::Index row;
    int value;
    const char* seam;
    // The deck points (as the design held them, by their index) the rules
    // moved.
    std::vector<int> moved;
};

void PrintTo(const SeamCase& c, std::ostream* os)
{
    *os << c.name;
}

QString at(int station, int height)
{
    return QStringLiteral("station %1, %2 high").arg(MeasureText::centimetres(station), MeasureText::centimetres(height));
}

class SeamEditDeckWords : public ::testing::TestWithParam<SeamCase> {
protected:
    void SetUp() override { DesignSet::apply(kayak, DesignVariant{QStringLiteral("tutor"), {}, {}}); }

    // The seam height typed as the profile's field keeps it: an end seam
    // takes the deck point beside its end with it.
    DesignDoor::Outcome edit(W::Index row, int value)
    {
        return DesignDoor::run(kayak, [&](const DesignWrite& write) {
            WriteReadCore& core = *kayak.kayakCore;
            const int moved = value - core.coreNow_Int.get2(row);
            core.nowInts(write).set2(row, value);
            const int last = core.coreNowDeck.UBound();
            if (row == W::iSeamHtBow)
                core.nowDeck(write).set2(0, core.coreNowDeck.get2(0) + moved);
            if (row == W::iSeamHtStern)
                core.nowDeck(write).set2(last, core.coreNowDeck.get2(last) + moved);
            kayak.UM->StoreRowChanged(row);
            kayak.UM->ItemChanged(QStringLiteral("deck"));
        });
    }

    ScriptedDialogService dialogs;
    Kayak kayak{Kayak::Memory::None};
};

TEST_P(SeamEditDeckWords, NameEachPointTheRulesMovedAndNoOther)
{
    const SeamCase& c = GetParam();
    const TwoIntArray held = kayak.kayakCore->coreNowDeck;
    const DesignDoor::Outcome outcome = edit(c.row, c.value);
    ASSERT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
    ASSERT_EQ(kayak.kayakCore->coreNow_Int.get2(c.row), c.value);
    const TwoIntArray& kept = kayak.kayakCore->coreNowDeck;
    ASSERT_EQ(kept.UBound(), held.UBound());

    QStringList moves;
    for (int i = 0; i <= held.UBound(); ++i) {
        const bool named = std::find(c.moved.begin(), c.moved.end(), i) != c.moved.end();
        if (named)
            moves << QStringLiteral("from %1, to %2").arg(at(held.get1(i), held.get2(i)), at(kept.get1(i), kept.get2(i)));
    }
    // The lowest seam moved along the hull is named by its station.
    const QString opening = c.row == W::iSeamLocHtLow
        ? QStringLiteral("With the lowest seam at station %1, ").arg(MeasureText::centimetres(c.value))
        : QStringLiteral("With the %1 %2 high, ").arg(QLatin1String(c.seam), MeasureText::centimetres(c.value));
    const QString expected = moves.isEmpty()
        ? QString()
        : opening
            + QStringLiteral("the profile's deck rules move deck points you set: %1.").arg(moves.join(QStringLiteral("; ")));
    EXPECT_EQ(outcome.stepsTold.toStdString(), expected.toStdString());
    // A step's words make the box more than the solver's report.
    EXPECT_EQ(outcome.reportAloneWith(QString()), expected.isEmpty() && outcome.stepsTold.isEmpty());
    EXPECT_FALSE(outcome.reportAloneWith(QStringLiteral("A notice.")));
}

INSTANTIATE_TEST_SUITE_P(
    TutorSeams, SeamEditDeckWords,
    ::testing::Values(
        // The point beside the bow follows the seam and stays there; the
        // next two are raised above the seam.
        SeamCase{"bow seam 45 cm", W::iSeamHtBow, 450, "bow seam", {1, 2}},
        // Raised so high that the rules move the point beside the bow on,
        // beyond where the seam took it.
        SeamCase{"bow seam 60 cm", W::iSeamHtBow, 600, "bow seam", {0, 1, 2}},
        // No point follows the lowest seam: every point raised is named, the
        // end ones that stay are not.
        SeamCase{"lowest seam 20 cm", W::iSeamHtLow, 200, "lowest seam", {1, 2, 3, 4, 5}},
        // The point beside the stern follows the seam and nothing else moves.
        SeamCase{"stern seam 40 cm", W::iSeamHtStern, 400, "stern seam", {}},
        // The lowest seam moved aft, to the end of its field's range, raises
        // the seam under the points aft of the bow's: each raised is named.
        SeamCase{"lowest seam at station 490 cm", W::iSeamLocHtLow, 4900, "lowest seam", {1, 2, 3, 4, 5}},
        // Moved a little, it leaves every point above the seam.
        SeamCase{"lowest seam at station 300 cm", W::iSeamLocHtLow, 3000, "lowest seam", {}}),
    [](const ::testing::TestParamInfo<SeamCase>& info) { return std::to_string(info.index); });

// An edit that tells nothing but the solver's report of the hull it kept:
// its box is that report alone, unless the window words a notice of it.
TEST_F(SeamEditDeckWords, ABoxOfTheSolversReportAlone)
{
    const DesignDoor::Outcome outcome = edit(W::iSeamHtStern, 20);
    ASSERT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
    ASSERT_FALSE(outcome.solverReport.isEmpty());
    EXPECT_TRUE(outcome.stepsTold.isEmpty()) << outcome.stepsTold.toStdString();
    EXPECT_TRUE(outcome.reportAloneWith(QString()));
    EXPECT_FALSE(outcome.reportAloneWith(QStringLiteral("A notice.")));
}

// A seam edit after which the deck's rules keep a deck of another count of
// points: the points no longer pair up, and the box names each point set
// that no longer stands and each that stands where none was set, and no
// other. A point set 1 cm before the one beside the stern crowds it and is
// left out; the one beside the stern followed the seam, and the bow's and
// every other point stand as set: none of them is named.
TEST_F(SeamEditDeckWords, APointLeftOutIsNamedAndThePointsThatStandAreNot)
{
    TwoIntArray deck = kayak.kayakCore->coreNowDeck;
    const int last = deck.UBound();
    ASSERT_GE(last, 1);
    const int beside = deck.get1(last);
    deck.Insert(last, beside - 10, 210);
    kayak.kayakCore->nowDeck(fixtureWrite()) = deck;
    kayak.kayakCore->nowInts(fixtureWrite()).set2(W::iTotDeckPoint, deck.UBound() + 1);
    const DesignDoor::Outcome outcome = edit(W::iSeamHtStern, 400);
    ASSERT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
    ASSERT_EQ(kayak.kayakCore->coreNowDeck.UBound(), last);
    const QString expected = QStringLiteral("With the stern seam 40 cm high, the profile's deck rules change deck "
                                            "points you set: they leave out the point at %1.")
                                 .arg(at(beside - 10, 210));
    EXPECT_EQ(outcome.stepsTold.toStdString(), expected.toStdString());
}

}  // namespace
