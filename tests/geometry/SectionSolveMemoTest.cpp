#include "geometry/SectionSolveMemo.h"

#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/StationPolygonCache.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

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

std::vector<DesignVariant> families()
{
    return {DesignSet::named("hollow side, keel end width 10"),
            DesignSet::named("straight side, arch deck, ends off the grid"),
            DesignSet::named("sponson side, ellipse deck, enter 205 leave 4787"),
            DesignSet::named("short 4000, Bezier side, Bezier deck")};
}

}  // namespace

// Every number and mark of a section changed alone before its solve, at
// stations along a design of each side and deck family: the solve through
// the memo, which solved the section as it was, gives what a fresh solve
// gives. A change of the deck height, the seam height or the seam
// half-breadth alone takes the kept outcome.
TEST(SectionSolveMemo, EachSectionValueChangedAloneSolvesAsAFreshSolve)
{
    struct Field {
        const char* name;
        std::function<void(CrossSection&)> change;
        bool aboveWater;
    };
    const auto plus = [](double CrossSection::*field, double by) {
        return [=](CrossSection& s) { s.*field += by; };
    };
    const std::vector<Field> fields = {
        {"rDeckHt", plus(&CrossSection::rDeckHt, 1.5), true},
        {"rSeamHt", plus(&CrossSection::rSeamHt, 1.5), true},
        {"rSeamHalfWth", plus(&CrossSection::rSeamHalfWth, 1.5), true},
        {"rDraft", plus(&CrossSection::rDraft, 1.5), false},
        {"rWatHalfWth", plus(&CrossSection::rWatHalfWth, 1.5), false},
        {"iTypeIntersection", [](CrossSection& s) { s.iTypeIntersection += 1; }, false},
        {"Y_ip", plus(&CrossSection::Y_ip, 1.5), false},
        {"X_sp", plus(&CrossSection::X_sp, 1.5), false},
        {"Y_sp", plus(&CrossSection::Y_sp, 1.5), false},
        {"rQuadChord", plus(&CrossSection::rQuadChord, 1.5), false},
        {"rQuadAngle", plus(&CrossSection::rQuadAngle, 0.01), false},
        {"rQuadArea", plus(&CrossSection::rQuadArea, 15), false},
        {"rQuadDiaArcArea", plus(&CrossSection::rQuadDiaArcArea, 15), false},
        {"rQuadIsoArcArea", plus(&CrossSection::rQuadIsoArcArea, 15), false},
        {"rIsoAngle", plus(&CrossSection::rIsoAngle, 0.01), false},
        {"rQuadNearCorner", plus(&CrossSection::rQuadNearCorner, 1.5), false},
        {"rArea", plus(&CrossSection::rArea, 15), false},
        {"iTypeBottom", [](CrossSection& s) { s.iTypeBottom += 1; }, false},
        {"iPoint", [](CrossSection& s) { s.iPoint += 10; }, false},
        {"rMinHalfKeel", plus(&CrossSection::rMinHalfKeel, 1.5), false},
        {"rMaxKeelAng", plus(&CrossSection::rMaxKeelAng, 0.01), false},
        {"rMaxWatAng", plus(&CrossSection::rMaxWatAng, 0.01), false},
        {"rActualWatAng", plus(&CrossSection::rActualWatAng, 0.01), false},
        {"rWetSurOneSec", plus(&CrossSection::rWetSurOneSec, 1.5), false},
        {"X_ip", plus(&CrossSection::X_ip, 1.5), false},
        {"rQuadFarCorner", plus(&CrossSection::rQuadFarCorner, 1.5), false},
        {"xFirst", plus(&CrossSection::xFirst, 1.5), false},
        {"yFirst", plus(&CrossSection::yFirst, 1.5), false},
        {"xCenter", plus(&CrossSection::xCenter, 1.5), false},
        {"yCenter", plus(&CrossSection::yCenter, 1.5), false},
        {"rRadius", plus(&CrossSection::rRadius, 1.5), false},
        {"angStart", plus(&CrossSection::angStart, 0.01), false},
        {"angEnd", plus(&CrossSection::angEnd, 0.01), false},
        {"fUnsettled", [](CrossSection& s) { s.fUnsettled = !s.fUnsettled; }, false},
    };
    ScriptedDialogService dialogs;
    int taken = 0;
    for (const DesignVariant& design : families()) {
        Kayak kayak;
        DesignSet::apply(kayak, design);
        const std::vector<CrossSection>& sections = kayak.XG->axXS;
        for (std::size_t k = 1; k + 1 < sections.size(); k += sections.size() / 9) {
            const CrossSection& solved = sections[k];
            for (const Field& field : fields) {
                CrossSection changed = solved;
                field.change(changed);
                const std::string where =
                    DesignSet::testName(design).toStdString() + ", station " + std::to_string(k) + ", " + field.name;
                const Solved solvedNow = solvedAfter(solved, changed);
                EXPECT_EQ(solvedNow.difference, "") << where;
                if (field.aboveWater)
                    EXPECT_TRUE(solvedNow.taken) << where;
                const bool took = solvedNow.taken;
                taken += took ? 1 : 0;
            }
        }
    }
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
