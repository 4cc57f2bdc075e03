#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"

#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "geometry/CrossSection.h"
#include "geometry/UpToDateManager.h"
#include "geometry/StationPolygonCache.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

// Readying a loaded design repairs its deck points (the tutor's first point
// sits at 50 mm, outside the bow zone, so a bow point is added). The repaired
// points are the design as loaded: it must not count as changed.
TEST(ReadyLoadedDesign, RepairedDeckPointsDoNotCountAsAChange)
{
    ScriptedDialogService dialogs;
    App app;
    WriteReadCore& core = *app.Vorn->kayakCore;
    core.defaultCore(fixtureWrite());
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    const int pointsBefore = core.coreNowDeck.UBound() + 1;

    ASSERT_TRUE(core.GetNewKayakReady(fixtureWrite()));

    EXPECT_EQ(core.coreNowDeck.UBound() + 1, pointsBefore + 1);
    EXPECT_EQ(core.coreNowDeck.get1(0), 5);
    EXPECT_EQ(core.coreNow_Int.get2(WriteReadCore::iTotDeckPoint), pointsBefore + 1);
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("snap")));
}

namespace {

// Every section of the design with its solver's note, as bits.
std::vector<std::pair<StationPolygonCache::SectionBits, QString>> sectionsOf(const Kayak& kayak)
{
    std::vector<std::pair<StationPolygonCache::SectionBits, QString>> sections;
    for (const CrossSection& s : kayak.XG->axXS)
        sections.emplace_back(StationPolygonCache::bitsOf(s), s.sSolveNote);
    return sections;
}

// How the design comes to be readied: put into a new design object as a
// reader puts it (its sections not yet solved), or in the object it was laid
// out in, its sections marked solved for the design before.
enum class Readied { InANewObject, WhereLaidOut };

// The design readied, each of its sections solved once, then every result
// computed anew, its sections solved again from the values the readying
// left: the same sections, bit for bit, and the report of the solve told as
// the readying told it (in a new object at its solve and again as every
// result is computed anew). The boxes the readying showed.
QList<DialogService::Message> readiedAsSolvedAgain(const DesignVariant& variant, Readied where,
                                                   const std::vector<std::pair<int, int>>& more = {})
{
    ScriptedDialogService dialogs;
    Kayak laidOut;
    DesignSet::apply(laidOut, variant);
    for (const auto& [row, value] : more)
        laidOut.kayakCore->nowInts(fixtureWrite()).set2(row, value);
    Kayak placed(Kayak::Memory::None);
    if (where == Readied::InANewObject)
        DesignFileReader::apply(fixtureWrite(), *placed.kayakCore,
                                DesignFileWriter::contentToSave(*laidOut.kayakCore), QString());
    Kayak& kayak = where == Readied::InANewObject ? placed : laidOut;
    dialogs.boxes.clear();
    const long long solvedBefore = kayak.XG->sectionsSolved();
    EXPECT_TRUE(kayak.kayakCore->GetNewKayakReady(fixtureWrite()));
    const QList<DialogService::Message> readying = dialogs.boxes;
    const auto readied = sectionsOf(kayak);
    EXPECT_GT(readied.size(), 2u);
    EXPECT_EQ(kayak.XG->sectionsSolved() - solvedBefore, static_cast<long long>(readied.size()))
        << "each section solved once";
    EXPECT_GT(kayak.XG->axXS.at(readied.size() / 2).rArea, 0) << "solved";

    dialogs.boxes.clear();
    kayak.UM->UpdateEverything();
    EXPECT_TRUE(sectionsOf(kayak) == readied) << "the sections of a second solve";
    if (dialogs.boxes.isEmpty())
        EXPECT_TRUE(readying.isEmpty()) << qPrintable(readying.front().text);
    else
        EXPECT_EQ(readying.count(dialogs.boxes.front()), where == Readied::InANewObject ? 2 : 1)
            << qPrintable(dialogs.boxes.front().text);
    return readying;
}

class ReadyingSolvesOnce : public testing::TestWithParam<DesignVariant> {};

}  // namespace

TEST_P(ReadyingSolvesOnce, TheSectionsAreThoseASecondSolveGives)
{
    for (const Readied where : {Readied::InANewObject, Readied::WhereLaidOut}) {
        SCOPED_TRACE(where == Readied::InANewObject ? "in a new object" : "where laid out");
        readiedAsSolvedAgain(GetParam(), where);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ReadyingSolvesOnce, testing::ValuesIn(DesignSet::designs()),
                         [](const auto& info) { return DesignSet::testName(info.param).toStdString(); });

// The tutor with a greatest section of 540 cm² and a stern seam factor of
// 34: near the stern the bottom runs out beyond the seam, and the solver
// notes it. The report comes with each solve
// of the readying, as it did.
TEST(ReadyingSolvesOnceWithNotes, TheReportOfEachSolveIsToldAndTheSectionsAreThoseASecondSolveGives)
{
    for (const Readied where : {Readied::InANewObject, Readied::WhereLaidOut}) {
        SCOPED_TRACE(where == Readied::InANewObject ? "in a new object" : "where laid out");
        const QList<DialogService::Message> readying =
            readiedAsSolvedAgain(DesignSet::designs().front(), where, {{WriteReadCore::iCA_MaxArea, 400000}});
        ASSERT_FALSE(readying.isEmpty());
        EXPECT_EQ(readying.front().kind, DialogService::MessageKind::SolverReport);
    }
}
