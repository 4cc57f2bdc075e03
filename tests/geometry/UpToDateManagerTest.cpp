#include "geometry/UpToDateManager.h"
#include "support/DesignWriteFixture.h"

#include "core/CheckedFailure.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Flag = bool UpToDateManager::*;

// Pairs a pointer to a flag member with its spelling, so that a failed comparison prints flag
// names instead of bare booleans.
struct NamedFlag {
    const char* name;
    Flag flag;
};

// setAll and cleared know the manager's flags only through this table. A flag left out of it would
// be neither preset nor reported, and the tests that expect an exact set would not notice it.
const NamedFlag AllFlags[] = {
    {"CB_Up2D", &UpToDateManager::CB_Up2D},
    {"CF_Up2D", &UpToDateManager::CF_Up2D},
    {"dimXG_Up2D", &UpToDateManager::dimXG_Up2D},
    {"allXS_Up2D", &UpToDateManager::allXS_Up2D},
    {"CLA_Up2D", &UpToDateManager::CLA_Up2D},
    {"halfAngEntryUp2D", &UpToDateManager::halfAngEntryUp2D},
    {"halfAngExitUp2D", &UpToDateManager::halfAngExitUp2D},
    {"seamWaterOverlapUp2D", &UpToDateManager::seamWaterOverlapUp2D},
    {"highestDeckUp2D", &UpToDateManager::highestDeckUp2D},
    {"specificXS_Up2D", &UpToDateManager::specificXS_Up2D},
    {"totalVolumeUp2D", &UpToDateManager::totalVolumeUp2D},
};

// What the computations did, and the one that is to fail.
struct Journal {
    // In order of call; a computation that fails is noted too.
    std::vector<std::string> calls;
    std::string failing;

    // Notes the call first, then throws or sets the flags. A failing computation therefore appears
    // in the journal but leaves its flags as they were, which the failure tests rely on.
    void run(Kayak& kayak, const std::string& name, std::initializer_list<Flag> sets)
    {
        calls.push_back(name);
        if (name == failing)
            throw CheckedFailure("failure in " + name);
        for (Flag flag : sets)
            (*kayak.UM).*flag = true;
    }
};

// Stand-ins of the owners' computations: each writes its name into the
// journal and sets its own flags, as the real ones do when they finish.
struct JournalXsecGroup : XsecGroup {
    JournalXsecGroup(Kayak& k, Journal& j) : XsecGroup(k), kayak(k), journal(j) {}
    void myRedim() override { journal.run(kayak, "myRedim", {&UpToDateManager::dimXG_Up2D}); }
    void UpdateAllXS() override { journal.run(kayak, "UpdateAllXS", {&UpToDateManager::allXS_Up2D}); }
    Kayak& kayak;
    Journal& journal;
};

struct JournalCurveArea : CurveArea {
    JournalCurveArea(Kayak& k, Journal& j) : CurveArea(k), kayak(k), journal(j) {}
    void CalcDispPrisCOB() override { journal.run(kayak, "CalcDispPrisCOB", {&UpToDateManager::CB_Up2D}); }
    Kayak& kayak;
    Journal& journal;
};

struct JournalSideview : Sideview {
    JournalSideview(Kayak& k, Journal& j) : Sideview(k), kayak(k), journal(j) {}
    void CalcLateralPlane() override { journal.run(kayak, "CalcLateralPlane", {&UpToDateManager::CLA_Up2D}); }
    void HighestDeckDetermine() override
    {
        journal.run(kayak, "HighestDeckDetermine", {&UpToDateManager::highestDeckUp2D});
    }
    Kayak& kayak;
    Journal& journal;
};

struct JournalBirdview : Birdview {
    JournalBirdview(Kayak& k, Journal& j) : Birdview(k), kayak(k), journal(j) {}
    void CalcWaterplane() override { journal.run(kayak, "CalcWaterplane", {&UpToDateManager::CF_Up2D}); }
    void HalfAngleAutoCalc() override
    {
        // One call makes both half angles current, so a request for either may find the other
        // refreshed as well.
        journal.run(kayak, "HalfAngleAutoCalc",
                    {&UpToDateManager::halfAngEntryUp2D, &UpToDateManager::halfAngExitUp2D});
    }
    Kayak& kayak;
    Journal& journal;
};

// The order of the members matters: dialogs comes before kayak because building the kayak already
// leaves a message, which the constructor then drops so that tests start with an empty list.
struct Tracker : ::testing::Test {
    ScriptedDialogService dialogs;
    Kayak kayak;
    Journal journal;
    UpToDateManager& um = *kayak.UM;

    Tracker()
    {
        // The owners are swapped only after the kayak is fully built, so nothing done while
        // building it reaches the journal.
        kayak.XG = std::make_unique<JournalXsecGroup>(kayak, journal);
        kayak.CA = std::make_unique<JournalCurveArea>(kayak, journal);
        kayak.SV = std::make_unique<JournalSideview>(kayak, journal);
        kayak.BV = std::make_unique<JournalBirdview>(kayak, journal);
        dialogs.messages.clear();  // the missing memory file
    }

    void setAll(bool value)
    {
        for (const NamedFlag& f : AllFlags)
            um.*(f.flag) = value;
    }

    // The names of the flags that are false.
    std::vector<std::string> cleared() const
    {
        std::vector<std::string> names;
        for (const NamedFlag& f : AllFlags) {
            if (!(um.*(f.flag)))
                names.emplace_back(f.name);
        }
        return names;
    }
};

// Takes a copy and sorts it, so expected lists may be written in any order. Duplicates are kept: a
// flag named twice in an expected list makes the comparison fail.
std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Ten of the eleven flags start false. The one not listed, seamWaterOverlapUp2D, starts true.
TEST_F(Tracker, ANewTrackerHasOnlyTheOverlapCheckCurrent)
{
    EXPECT_EQ(sorted(cleared()), sorted({"CB_Up2D", "CF_Up2D", "dimXG_Up2D", "allXS_Up2D", "CLA_Up2D",
                                         "halfAngEntryUp2D", "halfAngExitUp2D", "highestDeckUp2D",
                                         "specificXS_Up2D", "totalVolumeUp2D"}));
}

// Every flag is set before each key, so whatever is false afterwards was cleared by that key. The
// comparison is exact both ways: a flag cleared needlessly fails just as one forgotten does.
TEST_F(Tracker, EachChangeKeyClearsExactlyTheFlagsOfItsDependents)
{
    const std::vector<std::string> sections = {"allXS_Up2D", "specificXS_Up2D"};
    // Adds flags to a copy of the two section flags. For iLocMaxArea, with({"CB_Up2D",
    // "totalVolumeUp2D"}) gives allXS_Up2D, specificXS_Up2D, CB_Up2D and totalVolumeUp2D.
    const auto with = [&](std::initializer_list<const char*> more) {
        std::vector<std::string> names = sections;
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    const std::vector<std::string> ends = with({"CB_Up2D", "CF_Up2D", "CLA_Up2D", "halfAngEntryUp2D",
                                                "halfAngExitUp2D", "seamWaterOverlapUp2D", "totalVolumeUp2D"});
    // All eleven flags. No other row expects dimXG_Up2D to be cleared.
    const std::vector<std::string> lengthFlags = {
        "dimXG_Up2D",      "allXS_Up2D",           "specificXS_Up2D", "CB_Up2D",        "CF_Up2D",        "CLA_Up2D",
        "halfAngEntryUp2D", "halfAngExitUp2D", "seamWaterOverlapUp2D", "highestDeckUp2D", "totalVolumeUp2D"};
    const std::vector<std::string> waterlineMax =
        with({"CF_Up2D", "halfAngEntryUp2D", "halfAngExitUp2D", "seamWaterOverlapUp2D"});
    // A waterline value of the bow half leaves the exit angle current, and one of the stern half
    // leaves the entry angle current.
    const std::vector<std::string> bowWaterline = with({"CF_Up2D", "halfAngEntryUp2D", "seamWaterOverlapUp2D"});
    const std::vector<std::string> sternWaterline = with({"CF_Up2D", "halfAngExitUp2D", "seamWaterOverlapUp2D"});
    const std::vector<std::string> seamWidth = with({"seamWaterOverlapUp2D"});
    const std::vector<std::string> lateral = with({"CLA_Up2D"});
    const std::vector<std::string> endSeamHeight = with({"highestDeckUp2D", "CLA_Up2D"});

    const struct {
        const char* key;
        std::vector<std::string> flags;
    } rows[] = {
        {"iLen", lengthFlags},  // the deck's stern end and the hull's volume too
        {"iEnter", ends},  // marks the total volume stale, as the exit does
        {"iLeave", ends},
        {"iLocMaxArea", with({"CB_Up2D", "totalVolumeUp2D"})},
        {"iMaxArea", sections},
        {"rDisplacement", sections},
        {"iAb", sections},
        {"iAmb", sections},
        {"iAms", sections},
        {"iAs", sections},
        {"iWb", bowWaterline},
        {"iWmb", bowWaterline},
        {"iWms", sternWaterline},
        {"iWs", sternWaterline},
        {"iPb", seamWidth},
        {"iPmb", seamWidth},
        {"iPms", seamWidth},
        {"iPs", seamWidth},
        {"iMaxWL_Wth", waterlineMax},  // the station's section as well
        {"iLocMaxWL_Wth", waterlineMax},
        {"iMaxSeamWth", seamWidth},
        {"iLocMaxSeamWth", seamWidth},
        {"iMinSeamHalf", sections},  // the station's section as well
        {"iMinKeelHalf", sections},
        {"twkSmWth", lateral},
        {"iDft", lateral},
        {"iLocLowRk", lateral},
        {"twkRock", lateral},
        {"iSb", sections},
        {"iSmb", sections},
        {"iSms", sections},
        {"iSs", sections},
        {"iRb", lateral},
        {"iRmb", lateral},
        {"iRms", lateral},
        {"iRs", lateral},
        {"iLocSeamHtLow", sections},
        {"iSeamHtLow", sections},
        {"iSeamHtBow", endSeamHeight},  // the rocker's start steps follow it
        {"iSeamHtStern", endSeamHeight},
        {"deck", with({"highestDeckUp2D"})},
        {"rMaxWatAng", sections},
        {"rMaxKeelAng", sections},
        {"iAddAngSide", sections},
        {"sectionShape", {"totalVolumeUp2D"}},  // the outlines are read at every drawing
    };
    for (const auto& row : rows) {
        const QString key = QString::fromLatin1(row.key);
        // Keys match whatever their case, so each row is tried in three spellings.
        for (const QString& spelling : {key, key.toUpper(), key.toLower()}) {
            setAll(true);
            um.ItemChanged(spelling);
            EXPECT_EQ(sorted(cleared()), sorted(row.flags)) << spelling.toStdString();
        }
    }
    // Reporting a change only clears flags; the work waits until a result is asked for.
    EXPECT_TRUE(journal.calls.empty());
}

TEST_F(Tracker, AChangeKeyNeverSetsAFlagAndAnUnknownOneClearsNothing)
{
    // With all flags false, a key that set one would bring the count below eleven.
    setAll(false);
    um.ItemChanged(QStringLiteral("iMaxWL_Wth"));
    EXPECT_EQ(cleared().size(), std::size(AllFlags));

    setAll(true);
    // Near misses: a longer name, a key that is valid only for asking a result, and a known key
    // with a trailing blank. Keys must match whole and are not trimmed.
    for (const char* key : {"iLength", "", "allXS", "iLen "})
        um.ItemChanged(QString::fromLatin1(key));
    EXPECT_TRUE(cleared().empty());
    EXPECT_TRUE(journal.calls.empty());
}

// Only the flag under test is cleared, so the single journal entry can be due to that flag alone.
// The waterline keys have two roles: given to ItemChanged they clear CF_Up2D among others, given
// here they ask for the waterplane again.
TEST_F(Tracker, AResultKeyRunsItsComputationOnlyWhileItsFlagIsClear)
{
    const struct {
        const char* key;
        const char* computation;
        Flag flag;
    } results[] = {
        {"dimXG", "myRedim", &UpToDateManager::dimXG_Up2D},
        {"allXS", "UpdateAllXS", &UpToDateManager::allXS_Up2D},
        {"CB", "CalcDispPrisCOB", &UpToDateManager::CB_Up2D},
        {"CLA", "CalcLateralPlane", &UpToDateManager::CLA_Up2D},
        {"CF", "CalcWaterplane", &UpToDateManager::CF_Up2D},
        {"iWb", "CalcWaterplane", &UpToDateManager::CF_Up2D},
        {"iWmb", "CalcWaterplane", &UpToDateManager::CF_Up2D},
        {"iWms", "CalcWaterplane", &UpToDateManager::CF_Up2D},
        {"iWs", "CalcWaterplane", &UpToDateManager::CF_Up2D},
        {"halfAngleEntry", "HalfAngleAutoCalc", &UpToDateManager::halfAngEntryUp2D},
        {"HalfAngleEntry", "HalfAngleAutoCalc", &UpToDateManager::halfAngEntryUp2D},
        {"halfAngleExit", "HalfAngleAutoCalc", &UpToDateManager::halfAngExitUp2D},
        {"HalfAngleExit", "HalfAngleAutoCalc", &UpToDateManager::halfAngExitUp2D},
        {"deck", "HighestDeckDetermine", &UpToDateManager::highestDeckUp2D},
        {"DECK", "HighestDeckDetermine", &UpToDateManager::highestDeckUp2D},
    };
    for (const auto& r : results) {
        const QString key = QString::fromLatin1(r.key);
        setAll(true);
        um.*(r.flag) = false;
        journal.calls.clear();
        um.UpdateIfNecessary(key);
        EXPECT_EQ(journal.calls, std::vector<std::string>{r.computation}) << r.key;
        EXPECT_TRUE(um.*(r.flag)) << r.key;
        // Current now: a second request is a single test.
        um.UpdateIfNecessary(key);
        EXPECT_EQ(journal.calls.size(), 1u) << r.key;
    }
}

TEST_F(Tracker, EitherStaleHalfAngleRunsTheComputationOfBoth)
{
    setAll(true);
    // The angle asked for is current and only the other one is stale, yet the shared computation
    // must still run.
    um.halfAngExitUp2D = false;
    um.UpdateIfNecessary(QStringLiteral("halfAngleEntry"));
    EXPECT_EQ(journal.calls, std::vector<std::string>{"HalfAngleAutoCalc"});
    EXPECT_TRUE(um.halfAngExitUp2D);
}

TEST_F(Tracker, KeysWithoutAResultStartNothing)
{
    // All flags are stale, so any key tied to a computation would start it. The list mixes flags
    // that have no computation of their own, a change key and an incomplete name.
    setAll(false);
    for (const char* key : {"seamWaterOverlap", "specificXS", "totalVolume", "iLen", "halfAngle", ""})
        um.UpdateIfNecessary(QString::fromLatin1(key));
    EXPECT_TRUE(journal.calls.empty());
    EXPECT_EQ(cleared().size(), std::size(AllFlags));
}

TEST_F(Tracker, AFailedComputationLeavesItsFlagClearAndReachesTheCaller)
{
    journal.failing = "CalcDispPrisCOB";
    EXPECT_THROW(um.UpdateIfNecessary(QStringLiteral("CB")), CheckedFailure);
    EXPECT_FALSE(um.CB_Up2D);
    // A single request lets the exception through and shows no message, unlike UpdateEverything,
    // which reports it and returns.
    EXPECT_TRUE(dialogs.messages.isEmpty());

    journal.failing.clear();
    um.UpdateIfNecessary(QStringLiteral("CB"));
    EXPECT_TRUE(um.CB_Up2D);
    // The failed call and the repeated one: the flag stayed clear, so asking again is enough to
    // recover.
    EXPECT_EQ(journal.calls.size(), 2u);
}

namespace {
// Also indexed by the failure test below, whose setBy list must keep the same order and length.
const std::vector<std::string> EverythingOrder = {"myRedim",        "UpdateAllXS",       "CalcDispPrisCOB",
                                                  "CalcLateralPlane", "CalcWaterplane", "HalfAngleAutoCalc",
                                                  "HighestDeckDetermine"};
}

TEST_F(Tracker, UpdateEverythingRecomputesInItsOrderWhateverTheFlagsSay)
{
    // Were the flags consulted, nothing would run. The three flags still false at the end show
    // that all are cleared first, as no step here sets those three again.
    setAll(true);
    um.UpdateEverything();
    EXPECT_EQ(journal.calls, EverythingOrder);
    EXPECT_EQ(sorted(cleared()), sorted({"seamWaterOverlapUp2D", "specificXS_Up2D", "totalVolumeUp2D"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Tracker, UpdateEverythingStopsAtAFailureWithOneMessage)
{
    // The flag each step of the order sets.
    const std::vector<std::vector<std::string>> setBy = {
        {"dimXG_Up2D"}, {"allXS_Up2D"}, {"CB_Up2D"}, {"CLA_Up2D"}, {"CF_Up2D"},
        {"halfAngEntryUp2D", "halfAngExitUp2D"}, {"highestDeckUp2D"}};
    for (size_t failing = 0; failing < EverythingOrder.size(); ++failing) {
        journal.calls.clear();
        journal.failing = EverythingOrder[failing];
        dialogs.messages.clear();
        setAll(true);

        um.UpdateEverything();

        // The steps up to and including the failing one; the + 1 takes in the failing step, which
        // is noted before it throws.
        const std::vector<std::string> ran(EverythingOrder.begin(),
                                           EverythingOrder.begin() + static_cast<long>(failing) + 1);
        EXPECT_EQ(journal.calls, ran) << journal.failing;
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Exception: UpToDateManager UpdateEverything")})
            << journal.failing;
        std::vector<std::string> stale = {"seamWaterOverlapUp2D", "specificXS_Up2D", "totalVolumeUp2D"};
        // The flags of the failing step and of all later ones stay clear. With CalcDispPrisCOB
        // failing (index 2), three steps ran, dimXG_Up2D and allXS_Up2D are current, and the other
        // nine flags are stale.
        for (size_t later = failing; later < setBy.size(); ++later)
            stale.insert(stale.end(), setBy[later].begin(), setBy[later].end());
        EXPECT_EQ(sorted(cleared()), sorted(stale)) << journal.failing;
    }
}

// The tutor made 2000 mm long, its deck line built anew for that length: the
// highest deck asked for afterwards is that of the shorter deck line, and the
// hull polygons' volume is stale.
TEST(TrackerOnTheTutor, ALengthChangeMakesTheHighestDeckAndTheVolumeStale)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    kayak.UM->totalVolumeUp2D = true;  // as the hull polygons leave it
    ASSERT_EQ(kayak.SV->iHighestDeck, 392);

    kayak.kayakCore->nowInts(fixtureWrite()).set2(WriteReadCore::iLength, 2000);
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->ItemChanged(QStringLiteral("iLen"));
    EXPECT_FALSE(kayak.UM->totalVolumeUp2D);
    kayak.UM->UpdateIfNecessary(QStringLiteral("deck"));
    // Differs from the 392 found at the first length, so a height station kept from before the
    // change would fail here.
    EXPECT_EQ(kayak.SV->iHighestDeck, 396);
}

// The hull polygons' volume figures stand while the total volume is up to
// date and go with it: a change that leaves the volume current leaves them
// as they were, one that makes it stale clears them.
TEST(TrackerOnTheTutor, TheHullsVolumeFiguresGoStaleWithTheTotalVolumeOnly)
{
    ScriptedDialogService dialogs;
    // By the table of change keys above, the first four make the total volume stale and the other
    // eight leave it current.
    for (const char* key : {"iLen", "iEnter", "iLocMaxArea", "sectionShape", "iMaxArea", "iWb", "iMaxSeamWth", "iDft",
                            "iSeamHtBow", "deck", "twkRock", "rMaxWatAng"}) {
        SCOPED_TRACE(key);
        // A fresh kayak for each key, because a key that clears the figures would leave nothing to
        // compare for the next one.
        Kayak kayak(Kayak::Memory::None);
        kayak.defaultKayak(fixtureWrite());
        kayak.SV->BezDeckUpdate(fixtureWrite());
        kayak.UM->UpdateEverything();
        kayak.PolyVorn->BuildFor(kayak, nullptr);
        // UpdateEverything leaves this flag false, so it is BuildFor that has set it.
        ASSERT_TRUE(kayak.UM->totalVolumeUp2D);
        const int volume = kayak.PolyVorn->TotalVolumeCM3;
        const double displacement = kayak.PolyVorn->totalDisplacementKG;
        const int waterlines = kayak.PolyVorn->VolWaterlineMM3.UBound();
        // Real figures must differ from the cleared state, -1 and an empty list, or the checks
        // below could not tell the two apart.
        ASSERT_GT(volume, 0);
        ASSERT_GE(waterlines, 0);

        kayak.UM->ItemChanged(QLatin1String(key));
        // Branches on the flag, not on the key: what is tested is that flag and figures go
        // together. The displacement is compared exactly, since it must be left untouched.
        if (kayak.UM->totalVolumeUp2D) {
            EXPECT_EQ(kayak.PolyVorn->TotalVolumeCM3, volume);
            EXPECT_EQ(kayak.PolyVorn->totalDisplacementKG, displacement);
            EXPECT_EQ(kayak.PolyVorn->VolWaterlineMM3.UBound(), waterlines);
        } else {
            EXPECT_EQ(kayak.PolyVorn->TotalVolumeCM3, -1);
            EXPECT_EQ(kayak.PolyVorn->totalDisplacementKG, -1);
            EXPECT_EQ(kayak.PolyVorn->VolWaterlineMM3.UBound(), -1);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}
