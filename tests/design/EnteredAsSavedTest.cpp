// A design that entered holds what its save opens as: the figures the
// windows read from it are, bit for bit, those of its save opened afresh, a
// later pass over its sections tells nothing, and the save opens telling
// nothing the entry did not tell. Over the entry's own case files and a
// seeded run of generated ones.

#include "GeneratedDesignFiles.h"
#include "ReadDesignCheck.h"

#include "design/DesignDoor.h"
#include "core/MeasureText.h"
#include "design/DesignFileWriter.h"
#include "design/RockerTweakRules.h"
#include "design/SeamWidthTweakRules.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

const QString entered = QStringLiteral(HALVOREN_ENTERED_DESIGNS);
const QString saved = QStringLiteral(HALVOREN_SAVED_DESIGNS);

QString caseFile(const char* name)
{
    return QDir(entered).filePath(QLatin1String(name));
}

// The paragraphs of the boxes told.
QStringList paragraphs(const QList<DialogService::Message>& boxes)
{
    QStringList out;
    for (const DialogService::Message& box : boxes)
        out << box.text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    return out;
}

class EnteredAsSaved : public ReadCheck::ReadDesignCheck {
protected:
    struct Entry {
        bool opened = false;
        QList<DialogService::Message> told;
        std::vector<double> figures;
        DesignState state;
    };

    // The file opened as the windows open it, what it told, and the figures
    // it holds as it entered.
    Entry enter(const QString& path, ReadCheck::Reader reader = ReadCheck::Reader::DesignFile)
    {
        Entry e;
        const qsizetype from = dialogs.boxes.size();
        e.opened = open(path, reader);
        e.told = dialogs.boxes.mid(from);
        if (e.opened) {
            e.figures = ReadCheck::figures(*app.Vorn);
            e.state = DesignState::of(core());
        }
        return e;
    }

    // The entered design's promises: one box at most and no failure; a
    // later pass over its sections tells nothing and changes no figure; its
    // save opens afresh with the same figures and values, telling nothing
    // the entry did not.
    void expectHeldAsSaved(const Entry& e, const std::string& what)
    {
        SCOPED_TRACE(what);
        QStringList failures;
        for (const DialogService::Message& box : e.told) {
            if (box.kind == DialogService::MessageKind::Failure)
                failures << box.text;
        }
        EXPECT_EQ(failures, QStringList());
        EXPECT_LE(e.told.size(), 1) << paragraphs(e.told).join(QStringLiteral("\n||\n")).toStdString();
        if (!e.opened)
            return;
        const qsizetype later = dialogs.boxes.size();
        app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
        EXPECT_EQ(paragraphs(dialogs.boxes.mid(later)), QStringList()) << "a later pass told of another hull";
        EXPECT_TRUE(ReadCheck::figures(*app.Vorn) == e.figures) << "a later pass changed the figures held";

        const QString saved = folder.filePath(QStringLiteral("saved-%1").arg(++saves));
        ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core()), saved).toStdString(), "");
        Kayak fresh(Kayak::Memory::None);
        const qsizetype from = dialogs.boxes.size();
        ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }))
            << "the save was refused: " << paragraphs(dialogs.boxes.mid(from)).join('|').toStdString();
        const QStringList toldFirst = paragraphs(e.told);
        for (const QString& again : paragraphs(dialogs.boxes.mid(from)))
            EXPECT_TRUE(toldFirst.contains(again)) << "the save opens telling what the entry did not: "
                                                   << again.toStdString();
        const std::vector<double> reopened = ReadCheck::figures(fresh);
        EXPECT_EQ(reopened.size(), e.figures.size());
        size_t differ = 0;
        while (differ < std::min(reopened.size(), e.figures.size()) && reopened[differ] == e.figures[differ])
            ++differ;
        EXPECT_TRUE(reopened == e.figures) << "the save opens with other figures, from figure " << differ
                                           << " on: held " << e.figures[std::min(differ, e.figures.size() - 1)]
                                           << ", reopened " << reopened[std::min(differ, reopened.size() - 1)];
        ReadCheck::expectSameValues(DesignState::of(*fresh.kayakCore), e.state);
        EXPECT_EQ(DesignState::points(fresh.kayakCore->rockerCurve()->rockPoints()), e.state.rocker);
        EXPECT_EQ(DesignState::points(fresh.kayakCore->seamWidthCurve()->seamWidthPoints()), e.state.seamWidth);
        EXPECT_EQ(DesignState::of(*fresh.kayakCore).deck, e.state.deck);
    }

    int saves = 0;
};

// The tutor with both tweaks in use, its waterline 186 mm wide, its
// rocker's bow end 2 mm above the seam and its seam-width curve drawn closer
// to the centreline near the bow than the seam's rules allow: the entry
// switches both tweaks off, and what the design holds is the hull without
// them, told in one box with that hull's report, not the report of the hull
// the file's tweaks shaped. The hull held is the one the same file opens
// with both tweaks switched off.
TEST_F(EnteredAsSaved, ATweakStartedOverLeavesNothingOfTheHullItShaped)
{
    const QString file = caseFile("waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml");
    DesignFixtures::Design off = GeneratedDesignFiles::designOfFile(file);
    off.values[WriteReadCore::iTwkRockInUse] = 0;
    off.values[WriteReadCore::iTwkSmWthInUse] = 0;
    const Entry withoutTweaks = enter(write(DesignFixtures::document(off, DesignFixtures::Form::Version1)));
    ASSERT_TRUE(withoutTweaks.opened);
    const double wettedWithout = app.Vorn->XG->rTotalWettedSurface();
    const QStringList reportWithout = paragraphs(withoutTweaks.told).filter(QStringLiteral("At station"));

    const Entry e = enter(file);
    ASSERT_TRUE(e.opened);
    ASSERT_EQ(e.told.size(), 1);
    EXPECT_EQ(paragraphs(e.told).filter(QStringLiteral("At station")), reportWithout) << e.told[0].text.toStdString();
    EXPECT_TRUE(e.told[0].text.contains(QStringLiteral("The tweak is switched off, and its points are proposed anew.")));
    EXPECT_TRUE(e.told[0].text.contains(QStringLiteral("The seam-width tweak is switched off.")));
    EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iTwkRockInUse), 0);
    EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iTwkSmWthInUse), 0);
    // Not the 27,005.2 cm² of the hull the tweaks shaped.
    EXPECT_EQ(app.Vorn->XG->rTotalWettedSurface(), wettedWithout);
    EXPECT_GT(std::abs(wettedWithout - 27005.2), 100.0);
    EXPECT_TRUE(e.figures == withoutTweaks.figures);
    expectHeldAsSaved(e, "waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml");
}

// The tutor with both tweaks off, the seam-width points its window proposes
// as it opens (the program's own, untouched), then a plan-view edit of the
// seam: a kept edit keeps only the seam-width points its save opens with,
// told nothing, and drops the proposal where the seam's rules would make the
// entry revert it (a bow seam factor of 333 draws the seam in at the bow,
// under the proposal's points): the window proposes anew as it opens.
TEST_F(EnteredAsSaved, AnEditKeepsOnlyTweakPointsItsSaveOpensWith)
{
    const struct {
        int row;
        std::vector<int> values;
    } edits[] = {
        {WriteReadCore::iSeamWth_B, {1, 20, 100, 200, 333, 500}},
        {WriteReadCore::iSeamWth_mB, {40, 100, 300}},
        {WriteReadCore::iSeamWth_mS, {30, 200, 300}},
        {WriteReadCore::iSeamWth_S, {1, 100, 300}},
        {WriteReadCore::iSeamMaxWth, {540, 600}},
        {WriteReadCore::iSeamLocMaxWth, {2500, 3600}},
    };
    DesignFixtures::Design proposals = GeneratedDesignFiles::tutorWithProposals();
    proposals.name = QStringLiteral("Petrel");
    proposals.seamWidth.clear();
    proposals.values[WriteReadCore::iTotSmWthPoint] = 0;
    const QString file = write(DesignFixtures::document(proposals, DesignFixtures::Form::Version1));
    int dropped = 0;
    for (const auto& edit : edits) {
        for (const int value : edit.values) {
            SCOPED_TRACE(WriteReadCore::parameterName(edit.row).toStdString() + " " + std::to_string(value));
            ASSERT_TRUE(open(file, ReadCheck::Reader::DesignFile));
            ASSERT_FALSE(DesignDoor::run(*app.Vorn, [&](const DesignWrite& w) {
                             SeamWidthTweakRules::windowOpens(*app.Vorn, w);
                         }).refused());
            ASSERT_GT(core().seamWidthCurve()->seamWidthPointCount(), 1);
            const DesignDoor::Outcome outcome = DesignDoor::run(
                *app.Vorn, [&](const DesignWrite& w) { core().nowInts(w).set2(edit.row, value); });
            if (outcome.refused())
                continue;
            EXPECT_FALSE(outcome.boxWith(outcome.notice).contains(QStringLiteral("reverted to initial points")))
                << outcome.boxWith(outcome.notice).toStdString();
            dropped += core().seamWidthCurve()->seamWidthPoints().uBound() < 0 ? 1 : 0;
            // As the window's redraw solves the edited hull.
            const qsizetype from = dialogs.boxes.size();
            app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
            expectHeldAsSaved(Entry{true, {}, ReadCheck::figures(*app.Vorn), DesignState::of(core())},
                              "the edit kept");
            EXPECT_EQ(paragraphs(dialogs.boxes.mid(from)), QStringList());
        }
    }
    EXPECT_GT(dropped, 0) << "no edit reached points the seam's rules refuse";
}

// The tutor whose lowest seam stands 5 mm before the stern: the deck is
// built clear of that seam (deck point 3, at 180 cm, from 22 to 23.7 cm
// high, and point 5, at 280 cm, from 19 to 20.1 cm), and the station rule
// then moves the lowest seam to the hull's middle, 250 cm. The box names
// both, the station in the station rule's sentence and the deck points in
// the deck's, each with the value its file gave it.
TEST_F(EnteredAsSaved, ADeckPointTheEntryRaisesIsToldWithTheStationItMovedFor)
{
    DesignFixtures::Design d = DesignFixtures::tutor();
    d.values[WriteReadCore::iSeamLocHtLow] = 4995;
    const Entry e = enter(write(DesignFixtures::document(d, DesignFixtures::Form::Version1)));
    ASSERT_TRUE(e.opened);
    ASSERT_EQ(e.told.size(), 1);
    const QString& box = e.told[0].text;
    EXPECT_TRUE(box.contains(QStringLiteral("the station of the lowest seam height at 250 cm (it was 499.5 cm)")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("As the design entered, the profile's rules and the reading moved its deck "
                                            "points (from station 180 cm, 22 cm high, to station 180 cm, 23.7 cm "
                                            "high; from station 280 cm, 19 cm high, to station 280 cm, 20.1 cm "
                                            "high).")))
        << box.toStdString();
    expectHeldAsSaved(e, "the lowest seam 5 mm before the stern");
}

TEST_F(EnteredAsSaved, EveryCaseFileHoldsWhatItsSaveOpensAs)
{
    for (const QString& name : QDir(entered).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        expectHeldAsSaved(enter(QDir(entered).filePath(name)), name.toStdString());
}

TEST_F(EnteredAsSaved, GeneratedFilesHoldWhatTheirSavesOpenAs)
{
    const GeneratedDesignFiles::Generator generator(entered, saved);
    const unsigned first = GeneratedDesignFiles::firstSeed();
    int opened = 0;
    int told = 0;
    const unsigned files = GeneratedDesignFiles::count(300);
    for (unsigned seed = first; seed < first + files; ++seed) {
        const GeneratedDesignFiles::Generated g = generator.make(seed);
        const std::string what = "seed " + std::to_string(seed) + ": " + g.madeOf;
        if (const char* fault = GeneratedDesignFiles::knownFault(seed, "door")) {
            std::cout << "skipped, a known fault (" << fault << "): " << what << "\n";
            continue;
        }
        const int partsBefore = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        const Entry e = enter(write(g.document()),
                              g.form.professional ? ReadCheck::Reader::OlderFile : ReadCheck::Reader::DesignFile);
        opened += e.opened ? 1 : 0;
        told += e.opened && !e.told.isEmpty() ? 1 : 0;
        expectHeldAsSaved(e, what);
        if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > partsBefore) {
            std::cout << "failing file: " << what << "\n";
            // HALVOREN_GENERATED_ON goes on past the first failing file,
            // naming each.
            if (!std::getenv("HALVOREN_GENERATED_ON"))
                break;
        }
    }
    // The run reaches designs that open, most of them telling what the
    // entry made of them.
    std::cout << files << " files, " << opened << " opened, " << told << " of them told\n";
    EXPECT_GT(opened, static_cast<int>(files) / 3);
}

// The tutor with the points both tweak windows propose for it, both tweaks
// off, opened from its file, and the third seam-width point narrowed by 3 cm
// (as three shifted presses of the window's width arrow): the points are
// the file's, or the designer's. A plan-view edit that draws the seam in
// under them (a bow seam factor of 333) reverts them to the first points
// proposed, told in one box in the seam's rule's words: never dropped
// without a word. The design kept is what its save opens as.
TEST_F(EnteredAsSaved, SeamWidthPointsTheSeamRefusesAfterAnEditAreRevertedWithOneBox)
{
    DesignFixtures::Design proposals = GeneratedDesignFiles::tutorWithProposals();
    proposals.name = QStringLiteral("Petrel");
    const QString file = write(DesignFixtures::document(proposals, DesignFixtures::Form::Version1));
    for (const bool narrowed : {false, true}) {
        SCOPED_TRACE(narrowed ? "the designer's points" : "the file's points");
        ASSERT_TRUE(open(file, ReadCheck::Reader::DesignFile));
        TwkSmWthBez& seamWidth = *core().seamWidthCurve();
        ASSERT_GT(seamWidth.seamWidthPointCount(), 4);
        if (narrowed) {
            const DesignDoor::Outcome nudged = DesignDoor::run(*app.Vorn, [&](const DesignWrite& w) {
                seamWidth.setChosenSmWthIndex(3);
                seamWidth.chosenSmWth_WidthChange(w, -30, 0, 10000);
            });
            ASSERT_FALSE(nudged.refused()) << nudged.refusal.toStdString();
            ASSERT_EQ(seamWidth.getSmWthY(3), proposals.seamWidth[3].y() - 30);
        }
        const DesignDoor::Outcome outcome = DesignDoor::run(
            *app.Vorn, [&](const DesignWrite& w) { core().nowInts(w).set2(WriteReadCore::iSeamWth_B, 333); });
        ASSERT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
        const QString box = outcome.boxWith(outcome.notice);
        EXPECT_GT(seamWidth.seamWidthPointCount(), 1) << "the points were dropped: " << box.toStdString();
        EXPECT_EQ(box.count(QStringLiteral("reverted to initial points -- Location: ")), 1) << box.toStdString();
        app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
        expectHeldAsSaved(Entry{true, {}, ReadCheck::figures(*app.Vorn), DesignState::of(core())}, "the edit kept");
    }
}

// The tutor with the rocker tweak its window proposes, switched on. An edit
// that moves a station the tweak's fixed points stand on (the waterline's
// entry or leave, the greatest draft) to the station of another of its
// points, so that a point still stands there, would leave the fixed point
// where the design's rocker no longer puts it, and the save would open with
// the tweak started over: the edit is refused by name, with the way to make
// it. Whatever is kept opens again as held, the tweak still in use.
TEST_F(EnteredAsSaved, AnEditThatLeavesARockerTweakInUseUnfitIsRefused)
{
    DesignFixtures::Design on = GeneratedDesignFiles::tutorWithProposals();
    on.name = QStringLiteral("Petrel");
    on.values[WriteReadCore::iTwkRockInUse] = 1;
    const QString file = write(DesignFixtures::document(on, DesignFixtures::Form::Version1));
    int refused = 0;
    for (const int row : {WriteReadCore::iEnter, WriteReadCore::iLeave, WriteReadCore::iRockLocMaxDrft}) {
        for (const QPoint& p : on.rocker) {
            const int from = on.values[static_cast<size_t>(row)];
            if (std::abs(p.x() - from) > 300 || p.x() == from)
                continue;
            SCOPED_TRACE(WriteReadCore::parameterName(row).toStdString() + " to " + std::to_string(p.x()));
            ASSERT_TRUE(open(file, ReadCheck::Reader::DesignFile));
            ASSERT_EQ(core().coreNow_Int.get2(WriteReadCore::iTwkRockInUse), 1);
            const DesignDoor::Outcome outcome =
                DesignDoor::run(*app.Vorn, [&](const DesignWrite& w) { core().nowInts(w).set2(row, p.x()); });
            if (outcome.refused()) {
                ++refused;
                EXPECT_TRUE(outcome.refusal.contains(QStringLiteral("first switch the rocker tweak off in its window "
                                                                    "(Tweak > Rocker)")))
                    << outcome.refusal.toStdString();
                continue;
            }
            EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iTwkRockInUse), 1);
            app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
            expectHeldAsSaved(Entry{true, {}, ReadCheck::figures(*app.Vorn), DesignState::of(core())}, "the edit kept");
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(refused, 0);
}

// The tutor with both tweaks in use, a 4 mm least seam half-width and the
// seam-width bow end point at 0 mm: the entry starts the seam-width tweak
// over, told once, whichever waterline its hull without the tweak is
// admitted at, and the save opens as held.
TEST_F(EnteredAsSaved, ASeamWidthTweakInUseThatNoLongerFitsIsStartedOverAtTheEntry)
{
    const Entry e = enter(caseFile("seam-width-kept-then-started-over.xml"));
    ASSERT_TRUE(e.opened);
    ASSERT_EQ(e.told.size(), 1);
    EXPECT_EQ(e.told[0].text.count(QStringLiteral("The seam-width tweak's points no longer fit the design's seam")), 1)
        << e.told[0].text.toStdString();
    EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iTwkSmWthInUse), 0);
    expectHeldAsSaved(e, "seam-width-kept-then-started-over.xml");
}

// The tutor with both tweaks' proposals and their switches reading 2, which
// the entry and the tweak windows admit as off: an edit of a station or a
// height the tweaks' fixed points stand by is judged as for a tweak that is
// off, never refused as one "on" with the way out of switching it off, which
// the window shows already done. Whatever is kept opens again as held.
TEST_F(EnteredAsSaved, AnEditOfADesignWhoseTweakSwitchesReadTwoIsNotRefusedAsATweakOn)
{
    using W = WriteReadCore;
    DesignFixtures::Design two = GeneratedDesignFiles::tutorWithProposals();
    two.name = QStringLiteral("Petrel");
    two.values[W::iTwkRockInUse] = 2;
    two.values[W::iTwkSmWthInUse] = 2;
    const QString file = write(DesignFixtures::document(two, DesignFixtures::Form::Version1));
    const struct {
        int row;
        int by;
    } edits[] = {{W::iEnter, 40},        {W::iLeave, -40},      {W::iRockLocMaxDrft, 50}, {W::iRockMaxDrft, 5},
                 {W::iSeamHtBow, 10},    {W::iSeamHtStern, 10}, {W::iSeamLocMaxWth, 50},  {W::iSeamMaxWth, 10},
                 {W::iMinSeamHalf, 3},   {W::iLength, 100}};
    for (const auto& e : edits) {
        SCOPED_TRACE(W::parameterName(e.row).toStdString() + " by " + std::to_string(e.by));
        ASSERT_TRUE(open(file, ReadCheck::Reader::DesignFile));
        const int to = core().coreNow_Int.get2(e.row) + e.by;
        const DesignDoor::Outcome outcome =
            DesignDoor::run(*app.Vorn, [&](const DesignWrite& w) { core().nowInts(w).set2(e.row, to); });
        EXPECT_FALSE(outcome.refusal.contains(QStringLiteral("first switch the"))) << outcome.refusal.toStdString();
        EXPECT_FALSE(outcome.refusal.contains(QStringLiteral("tweak is on"))) << outcome.refusal.toStdString();
        EXPECT_FALSE(outcome.refusal.contains(QStringLiteral("tweaks are on"))) << outcome.refusal.toStdString();
        if (outcome.refused())
            continue;
        EXPECT_EQ(core().coreNow_Int.get2(e.row), to);
        app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
        expectHeldAsSaved(Entry{true, {}, ReadCheck::figures(*app.Vorn), DesignState::of(core())}, "the edit kept");
        if (HasFailure())
            return;
    }
}

// A 9,318 mm hull whose rocker tweak's switch reads 2 (admitted as off), or
// 0: the profile's repairs of its points are made, and told, in one settled
// pass, the box naming where the points are held; the save moves nothing
// further and tells nothing new.
TEST_F(EnteredAsSaved, TheRepairOfSwitchedOffRockerPointsIsSettledInOnePass)
{
    const DesignFixtures::Design read = GeneratedDesignFiles::designOfFile(caseFile("rocker-repair-not-settled.xml"));
    ASSERT_GT(read.values[WriteReadCore::iLength], 0);
    for (const int flag : {2, 0}) {
        SCOPED_TRACE("switch " + std::to_string(flag));
        DesignFixtures::Design d = read;
        d.values[WriteReadCore::iTwkRockInUse] = flag;
        const Entry e = enter(write(DesignFixtures::document(d, DesignFixtures::Form::Version1)));
        ASSERT_TRUE(e.opened);
        const QString box = paragraphs(e.told).join(QStringLiteral("\n\n"));
        const QList<QPoint> held = e.state.rocker;
        ASSERT_GT(held.size(), 2);
        // The point the repairs moved is told where it is held.
        EXPECT_TRUE(box.contains(QStringLiteral("The rocker tweak's points are moved as the profile's rules move them")))
            << box.toStdString();
        EXPECT_TRUE(box.contains(MeasureText::centimetres(held[1].x()))) << box.toStdString();
        expectHeldAsSaved(e, "rocker-repair-not-settled.xml, switch " + std::to_string(flag));
    }
}

}  // namespace

// Generated files with the rocker tweak off and no rocker points: the rocker
// window's opening proposes points, settled by the profile's repairs as the
// entry settles them, so the design held is what its save opens as, the
// proposal's points included, telling nothing.
TEST_F(EnteredAsSaved, TheRockerWindowsProposalIsWhatItsSaveOpensWith)
{
    const GeneratedDesignFiles::Generator generator(entered, saved);
    const unsigned first = GeneratedDesignFiles::firstSeed();
    const unsigned files = GeneratedDesignFiles::count(150);
    for (unsigned seed = first; seed < first + files; ++seed) {
        GeneratedDesignFiles::Generated g = generator.make(seed);
        g.design.rocker.clear();
        g.design.values[WriteReadCore::iTotRockPoint] = 0;
        g.design.values[WriteReadCore::iTwkRockInUse] = 0;
        const std::string what = "seed " + std::to_string(seed) + ": " + g.madeOf;
        SCOPED_TRACE(what);
        const Entry e = enter(write(DesignFixtures::document(g.design, DesignFixtures::Form::Version1)));
        if (!e.opened)
            continue;
        const DesignDoor::Outcome proposed = DesignDoor::run(
            *app.Vorn, [&](const DesignWrite& w) { RockerTweakRules::windowOpens(*app.Vorn, w); });
        if (proposed.refused() || core().rockerCurve()->rockPointCount() < 2)
            continue;
        EXPECT_TRUE(proposed.boxWith(proposed.notice).isEmpty() || proposed.reportAloneWith(proposed.notice))
            << proposed.boxWith(proposed.notice).toStdString();
        expectHeldAsSaved(Entry{true, e.told, ReadCheck::figures(*app.Vorn), DesignState::of(core())}, what);
        if (HasFailure())
            break;
    }
}

// Every route into a design's tweak points, for each tweak, in use or off,
// the points the program's own proposal or points a file held or the
// designer moved, with a rule of the design's lines broken or none: the
// entry (the file opened), the tweak window opening and leaving (their
// rules, the only thing the windows run as they open and close), and the
// door after each kind of edit (a station a fixed point stands on, the
// seam's shape, a height a fixed point stands at, the name). Each cell has
// the one outcome: what is held is what its save opens as, bit for bit,
// points included; at most one box; and the points someone placed are not
// changed without a box.
namespace {

// The index of the seam-width point at the seam's widest.
int widestOf(const QList<QPoint>& points, const DesignFixtures::Design& d)
{
    for (int i = 0; i < points.size(); ++i) {
        if (points[i].x() == d.values[WriteReadCore::iSeamLocMaxWth])
            return i;
    }
    return 0;
}

enum class Route { Entry, WindowOpens, WindowLeaves, StationEdit, SeamEdit, HeightEdit, NameEdit };
enum class Whose { Proposal, File, Designer };
enum class Broken { None, FixedPoint, SeamRule };

const char* nameOf(Route r)
{
    switch (r) {
    case Route::Entry: return "the entry";
    case Route::WindowOpens: return "the window opening";
    case Route::WindowLeaves: return "the window leaving";
    case Route::StationEdit: return "a station edit";
    case Route::SeamEdit: return "a seam edit";
    case Route::HeightEdit: return "a height edit";
    case Route::NameEdit: return "a name edit";
    }
    return "";
}

const char* nameOf(Whose w)
{
    return w == Whose::Proposal ? "the program's proposal" : w == Whose::File ? "the file's points" : "the designer's";
}

const char* nameOf(Broken b)
{
    return b == Broken::None ? "no rule broken" : b == Broken::FixedPoint ? "a fixed point off" : "near the midline";
}

}  // namespace

TEST_F(EnteredAsSaved, EveryRouteGivesATweaksPointsOneOutcome)
{
    using W = WriteReadCore;
    const DesignFixtures::Design proposals = GeneratedDesignFiles::tutorWithProposals();
    for (const bool rocker : {true, false}) {
        for (const bool inUse : {false, true}) {
            for (const Whose whose : {Whose::Proposal, Whose::File, Whose::Designer}) {
                for (const Broken broken : {Broken::None, Broken::FixedPoint, Broken::SeamRule}) {
                    // The seam's rules are the seam width's; a proposal breaks
                    // none as it is made; a tweak in use near the midline
                    // puts the seam inside the waterline, which the entry
                    // refuses.
                    if (broken == Broken::SeamRule && (rocker || inUse))
                        continue;
                    if (broken != Broken::None && whose == Whose::Proposal)
                        continue;
                    for (const Route route : {Route::Entry, Route::WindowOpens, Route::WindowLeaves,
                                              Route::StationEdit, Route::SeamEdit, Route::HeightEdit,
                                              Route::NameEdit}) {
                        const std::string what = std::string(rocker ? "rocker" : "seam width") + ", "
                            + (inUse ? "in use" : "off") + ", " + nameOf(whose) + ", " + nameOf(broken) + ", "
                            + nameOf(route);
                        SCOPED_TRACE(what);
                        DesignFixtures::Design d = DesignFixtures::tutor();
                        d.name = QStringLiteral("Petrel");
                        const int switchRow = rocker ? W::iTwkRockInUse : W::iTwkSmWthInUse;
                        if (whose != Whose::Proposal) {
                            if (rocker) {
                                d.rocker = proposals.rocker;
                                d.values[W::iTotRockPoint] = static_cast<int>(d.rocker.size());
                            } else {
                                d.seamWidth = proposals.seamWidth;
                                d.values[W::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
                            }
                            d.values[static_cast<size_t>(switchRow)] = inUse ? 1 : 0;
                            QList<QPoint>& points = rocker ? d.rocker : d.seamWidth;
                            // The rocker's bow end 1 cm under the bow seam; the
                            // seam width's widest point 1 cm narrower than half
                            // the seam's widest.
                            if (broken == Broken::FixedPoint && rocker)
                                points[0].setY(points[0].y() - 10);
                            else if (broken == Broken::FixedPoint)
                                points[widestOf(points, d)].setY(points[widestOf(points, d)].y() - 10);
                            else if (broken == Broken::SeamRule)
                                points[points.size() / 2 - 2].setY(points[points.size() / 2 - 2].y() / 10);
                        }
                        const QString file = write(DesignFixtures::document(d, DesignFixtures::Form::Version1));
                        if (route != Route::Entry) {
                            ASSERT_TRUE(open(file, ReadCheck::Reader::DesignFile));
                        }
                        const Entry e = route == Route::Entry ? enter(file) : Entry{true, {}, {}, {}};
                        ASSERT_TRUE(e.opened) << paragraphs(e.told).join('|').toStdString();
                        if (route == Route::Entry) {
                            expectHeldAsSaved(e, what);
                            if (broken != Broken::None)
                                EXPECT_EQ(e.told.size(), 1) << "the points were changed without a box";
                            continue;
                        }
                        // The program's proposal, as the window opening makes
                        // it, switched on in the window; the designer's
                        // points, a free point moved by the window's arrow.
                        const auto run = [&](const std::function<void(const DesignWrite&)>& change) {
                            return DesignDoor::run(*app.Vorn, change);
                        };
                        if (whose == Whose::Proposal) {
                            ASSERT_FALSE(run([&](const DesignWrite& w) {
                                             if (rocker)
                                                 RockerTweakRules::windowOpens(*app.Vorn, w);
                                             else
                                                 SeamWidthTweakRules::windowOpens(*app.Vorn, w);
                                         }).refused());
                            if (inUse) {
                                const DesignDoor::Outcome on = run([&](const DesignWrite& w) {
                                    core().nowInts(w).set2(switchRow, 1);
                                });
                                ASSERT_FALSE(on.refused()) << on.refusal.toStdString();
                            }
                        } else if (whose == Whose::Designer) {
                            const DesignDoor::Outcome moved = run([&](const DesignWrite& w) {
                                if (rocker) {
                                    TwkRckBez& c = *core().rockerCurve();
                                    int free = 1;
                                    while (c.isIndexFixed(free))
                                        ++free;
                                    c.rockY_Change(w, free, 10);
                                    c.reDoControlPoints();
                                } else {
                                    TwkSmWthBez& c = *core().seamWidthCurve();
                                    c.setChosenSmWthIndex(3);
                                    c.chosenSmWth_WidthChange(w, -30, 0, 10000);
                                }
                            });
                            if (moved.refused())
                                continue;
                        }
                        const auto points = [&] {
                            return rocker ? DesignState::points(core().rockerCurve()->rockPoints())
                                          : DesignState::points(core().seamWidthCurve()->seamWidthPoints());
                        };
                        const QList<QPoint> before = points();
                        const bool placed = whose != Whose::Proposal
                            && !(rocker ? core().rockerCurve()->holdsItsProposal()
                                        : core().seamWidthCurve()->holdsItsProposal());
                        const qsizetype routeFrom = dialogs.boxes.size();
                        const DesignDoor::Outcome outcome = run([&](const DesignWrite& w) {
                            auto values = core().nowInts(w);
                            switch (route) {
                            case Route::WindowOpens:
                                if (rocker)
                                    RockerTweakRules::windowOpens(*app.Vorn, w);
                                else
                                    SeamWidthTweakRules::windowOpens(*app.Vorn, w);
                                break;
                            case Route::WindowLeaves:
                                if (rocker)
                                    RockerTweakRules::windowLeaves(*app.Vorn, w);
                                else
                                    SeamWidthTweakRules::windowLeaves(*app.Vorn, w);
                                break;
                            case Route::StationEdit:
                                values.set2(rocker ? W::iLeave : W::iSeamLocMaxWth,
                                            app.Vorn->storedNow(rocker ? W::iLeave : W::iSeamLocMaxWth) - 100);
                                break;
                            case Route::SeamEdit:
                                values.set2(W::iSeamWth_B, 333);
                                break;
                            case Route::HeightEdit:
                                values.set2(rocker ? W::iSeamHtBow : W::iMinSeamHalf,
                                            app.Vorn->storedNow(rocker ? W::iSeamHtBow : W::iMinSeamHalf) - 10);
                                break;
                            case Route::NameEdit:
                                core().nowTexts(w).set2(0, QStringLiteral("Tern"));
                                break;
                            case Route::Entry:
                                break;
                            }
                        });
                        // One box at most: the command's.
                        EXPECT_LE(dialogs.boxes.size() - routeFrom, 1)
                            << paragraphs(dialogs.boxes.mid(routeFrom)).join('|').toStdString();
                        if (outcome.refused()) {
                            EXPECT_EQ(points(), before);
                            continue;
                        }
                        const QString box =
                            outcome.boxWith(outcome.notice) + paragraphs(dialogs.boxes.mid(routeFrom)).join(' ');
                        if (placed && points() != before)
                            EXPECT_FALSE(box.isEmpty()) << "the points someone placed changed without a box";
                        app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
                        expectHeldAsSaved(Entry{true, {}, ReadCheck::figures(*app.Vorn), DesignState::of(core())},
                                          what);
                    }
                }
            }
        }
    }
}
