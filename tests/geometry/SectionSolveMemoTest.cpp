#include "geometry/SectionSolveMemo.h"

#include "core/StationPool.h"

#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/StationPolygonCache.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/SectionFieldChanges.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// Empty when the two sections hold the same bits and note; else what
// differs.
std::string difference(const CrossSection& a, const CrossSection& b)
{
    if (StationPolygonCache::bitsOf(a) != StationPolygonCache::bitsOf(b))
        return "fields";
    if (a.sSolveNote != b.sSolveNote)
        return "note";
    return {};
}

// The section solved through the memo, once the memo solved `before`,
// against a fresh solve of it: what differs ("failure" when only one of them
// fails), and whether the memo took a kept outcome.
struct Solved {
    std::string difference;
    bool taken = false;
};
Solved solvedAfter(const CrossSection& before, const CrossSection& section)
{
    CrossSection first = before;
    try {
        SectionSolveMemo::solve(first);
    } catch (const std::exception&) {
    }
    CrossSection fresh = section;
    bool freshFailed = false;
    try {
        fresh.SolveFromHexPoints();
    } catch (const std::exception&) {
        freshFailed = true;
    }
    CrossSection kept = section;
    bool keptFailed = false;
    const int run = SectionSolveMemo::solvesRun();
    try {
        SectionSolveMemo::solve(kept);
    } catch (const std::exception&) {
        keptFailed = true;
    }
    const bool taken = SectionSolveMemo::solvesRun() == run;
    if (freshFailed != keptFailed)
        return {"failure", taken};
    return {freshFailed ? std::string() : difference(kept, fresh), taken};
}


}  // namespace

// Every number and mark of a section changed alone before its solve, at
// stations along a design of each side and deck family: the solve through
// the memo, which solved the section as it was, gives what a fresh solve
// gives. A change of the deck height, the seam height or the seam
// half-breadth alone takes the kept outcome.
TEST(SectionSolveMemo, EachSectionValueChangedAloneSolvesAsAFreshSolve)
{
    ScriptedDialogService dialogs;
    int taken = 0;
    SectionFieldChanges::forEachChangedAlone([&](const CrossSection& solved, const CrossSection& changed,
                                                 const SectionFieldChange& field, int, const std::string& where) {
        const Solved solvedNow = solvedAfter(solved, changed);
        EXPECT_EQ(solvedNow.difference, "") << where;
        if (field.aboveWater)
            EXPECT_TRUE(solvedNow.taken) << where;
        taken += solvedNow.taken ? 1 : 0;
    });
    EXPECT_GT(taken, 0);
}

// The too-big bottom names a corner beyond the seam: a kept outcome of it is
// taken only for the same seam half-breadth, so the note follows the seam.
TEST(SectionSolveMemo, ATooBigBottomsNoteFollowsTheSeam)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::named("short 4000, Bezier side, Bezier deck"));
    const CrossSection& middle = kayak.XG->axXS[kayak.XG->axXS.size() / 2];
    CrossSection tooBig = middle;
    tooBig.rArea = 4 * middle.rWatHalfWth * middle.rDraft;
    CrossSection wide = tooBig;
    wide.rSeamHalfWth = 10 * middle.rSeamHalfWth;
    CrossSection narrow = tooBig;
    narrow.rSeamHalfWth = middle.rWatHalfWth;
    CrossSection freshWide = wide;
    freshWide.SolveFromHexPoints();
    CrossSection freshNarrow = narrow;
    freshNarrow.SolveFromHexPoints();
    ASSERT_EQ(freshWide.iTypeBottom, 13);
    ASSERT_TRUE(freshWide.sSolveNote.isEmpty());
    ASSERT_FALSE(freshNarrow.sSolveNote.isEmpty());
    EXPECT_EQ(solvedAfter(wide, narrow).difference, "");
    EXPECT_EQ(solvedAfter(narrow, wide).difference, "");
}

// The kept solves a thread lends to a pass are lent on, as they are, to a
// pass made inside a station's work (a section group solved there): the
// station's thread never makes room in another thread's slots while the
// pass's other stations read them. Every section, those of the inner
// passes beyond the slots' room among them, solves as a fresh solve does.
TEST(SectionSolveMemo, SlotsLentOnFromAStationKeepTheirRoom)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::named("short 4000, Bezier side, Bezier deck"));
    const std::vector<CrossSection>& sections = kayak.XG->axXS;
    const int all = static_cast<int>(sections.size());
    const int lentRoom = 8;
    std::vector<CrossSection> fresh = sections;
    for (CrossSection& section : fresh)
        section.SolveFromHexPoints();
    std::vector<std::string> differences;
    std::mutex mutex;
    // A thread of its own, so that its slots have no room but the pass's.
    std::thread lender([&] {
        StationPool::setThreads(4);
        SectionSolveMemo::Lent outer(lentRoom);
        for (int pass = 0; pass < 3; ++pass) {
            StationPool::forEach(lentRoom, [&](int k) {
                const SectionSolveMemo::Borrowed station(outer);
                SectionSolveMemo::Lent inner(all);
                const SectionSolveMemo::Borrowed innerStation(inner);
                for (int at = k; at < all; at += lentRoom) {
                    CrossSection solved = sections[static_cast<std::size_t>(at)];
                    SectionSolveMemo::solve(solved);
                    const std::string differs = difference(solved, fresh[static_cast<std::size_t>(at)]);
                    if (!differs.empty()) {
                        const std::lock_guard<std::mutex> lock(mutex);
                        differences.push_back(std::to_string(at) + ": " + differs);
                    }
                }
            });
        }
        StationPool::setThreads(0);
    });
    lender.join();
    EXPECT_EQ(differences, std::vector<std::string>());
}

// A pass lent the kept solves of a thread that has solved nothing runs one
// solve for each section; the same pass again takes every kept outcome and
// runs none, and a pass with one section's area changed runs that one.
TEST(SectionSolveMemo, APassCountsOneSolveForEachSectionItCouldNotTake)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::named("short 4000, Bezier side, Bezier deck"));
    const std::vector<CrossSection>& sections = kayak.XG->axXS;
    const int all = static_cast<int>(sections.size());
    ASSERT_GT(all, 2);
    for (const CrossSection& section : sections)
        ASSERT_EQ(section.iPoint % 10, 0) << section.iPoint;
    std::vector<int> counted;
    // A thread of its own, so that no solve of these sections is kept yet.
    std::thread fresh([&] {
        for (int pass = 0; pass < 3; ++pass) {
            const int before = SectionSolveMemo::solvesRun();
            {
                SectionSolveMemo::Lent lent(all);
                for (int k = 0; k < all; ++k) {
                    const SectionSolveMemo::Borrowed station(lent);
                    CrossSection section = sections[static_cast<std::size_t>(k)];
                    if (pass == 2 && k == all / 2)
                        section.rArea *= 0.9;
                    SectionSolveMemo::solve(section);
                }
            }
            counted.push_back(SectionSolveMemo::solvesRun() - before);
        }
    });
    fresh.join();
    EXPECT_EQ(counted, (std::vector<int>{all, 0, 1}));
}
