// A design that entered holds what its save opens as: the figures the
// windows read from it are, bit for bit, those of its save opened afresh, a
// later pass over its sections tells nothing, and the save opens telling
// nothing the entry did not tell. Over the entry's own case files and a
// seeded run of generated ones.

#include "GeneratedDesignFiles.h"
#include "ReadDesignCheck.h"

#include "design/DesignDoor.h"
#include "design/DesignFileWriter.h"
#include "geometry/UpToDateManager.h"

#include <QDir>

#include <gtest/gtest.h>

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

// The tutor with both tweaks in use, its waterline 186 mm wide and its
// rocker's bow end 2 mm above the seam: the entry switches the rocker tweak
// off, and what the design holds is the hull without it, told in one box
// with that hull's report (stations 387 to 489 cm), not the report of the
// hull the file's tweak shaped (438 to 494 cm).
TEST_F(EnteredAsSaved, ATweakStartedOverLeavesNothingOfTheHullItShaped)
{
    const Entry e = enter(caseFile("waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml"));
    ASSERT_TRUE(e.opened);
    ASSERT_EQ(e.told.size(), 1);
    EXPECT_TRUE(e.told[0].text.contains(QStringLiteral("At stations 387 to 489 cm"))) << e.told[0].text.toStdString();
    EXPECT_FALSE(e.told[0].text.contains(QStringLiteral("438 to 494"))) << e.told[0].text.toStdString();
    EXPECT_TRUE(e.told[0].text.contains(QStringLiteral("The tweak is switched off, and its points are proposed anew.")));
    EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iTwkRockInUse), 0);
    // The wetted surface of the hull without the tweak, 28,548.4 cm², not
    // the 27,005.2 cm² of the hull the tweak shaped.
    EXPECT_NEAR(app.Vorn->XG->rTotalWettedSurface(), 28548.4, 0.1);
    expectHeldAsSaved(e, "waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml");
}

// The tutor with the points both tweak windows propose for it, both tweaks
// off, then a plan-view edit of the seam: a kept edit keeps only the
// seam-width points its save opens with, told nothing, and drops those the
// seam's rules would make the entry revert (a bow seam factor of 333 draws
// the seam in at the bow, under the proposal's points).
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
    const QString file = write(DesignFixtures::document(proposals, DesignFixtures::Form::Version1));
    int dropped = 0;
    for (const auto& edit : edits) {
        for (const int value : edit.values) {
            SCOPED_TRACE(WriteReadCore::parameterName(edit.row).toStdString() + " " + std::to_string(value));
            ASSERT_TRUE(open(file, ReadCheck::Reader::DesignFile));
            ASSERT_GT(core().seamWidthCurve()->seamWidthPointCount(), 1);
            const DesignDoor::Outcome outcome = DesignDoor::run(
                *app.Vorn, [&](const DesignWrite& w) { core().nowInts(w).set2(edit.row, value); });
            if (outcome.refused())
                continue;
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

}  // namespace
