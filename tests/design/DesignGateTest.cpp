#include "ReadDesignCheck.h"

#include "support/DesignSet.h"

#include <functional>

namespace {

using namespace ReadCheck;
using DesignFixtures::Design;

constexpr int stationRows[] = {WriteReadCore::iEnter,          WriteReadCore::iLeave,         WriteReadCore::iCA_LocMaxArea,
                               WriteReadCore::iSeamLocMaxWth,  WriteReadCore::iWtrLnLocMaxWth, WriteReadCore::iSeamLocHtLow,
                               WriteReadCore::iRockLocMaxDrft};

// The tutor with the rocker tweak switched on through its own five points:
// bow, entry, low point, leave and stern.
Design tutorWithRockerTweak()
{
    Design d = DesignFixtures::tutor();
    d.rocker = {{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
    d.values[WriteReadCore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[WriteReadCore::iTwkRockInUse] = 1;
    return d;
}

Design tutorWithSeamWidthTweak(const QList<QPoint>& points)
{
    Design d = DesignFixtures::tutor();
    d.seamWidth = points;
    d.values[WriteReadCore::iTotSmWthPoint] = static_cast<int>(d.seamWidth.size());
    d.values[WriteReadCore::iTwkSmWthInUse] = 1;
    return d;
}

// The tutor drawn to another length: every station and deck point moved in
// proportion, heights and widths kept.
Design tutorOfLength(int length)
{
    Design d = DesignFixtures::tutor();
    const auto scaled = [length](int station) { return static_cast<int>(std::lround(station * (length / 5000.0))); };
    d.values[WriteReadCore::iLength] = length;
    for (const int row : stationRows)
        d.values[static_cast<size_t>(row)] = scaled(d.values[static_cast<size_t>(row)]);
    for (QPoint& p : d.deck)
        p.setX(scaled(p.x()));
    return d;
}

class Gate : public ReadDesignCheck {
protected:
    // A design whose waterline stood outside its seam line opens with its
    // waterline narrowed, no narrower than the least waterline a design
    // keeps, and says so once; saved and opened again it keeps the narrowed
    // waterline.
    void expectNarrowedAndKept(const QString& path, Reader reader, int narrowedFrom)
    {
        dialogs.messages.clear();
        ASSERT_TRUE(open(path, reader)) << dialogs.messages.value(0).toStdString();
        const int width = core().coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth);
        EXPECT_LT(width, narrowedFrom);
        EXPECT_GE(width, 100);
        // What the section solvers report about the hull they build is no
        // concern here.
        const QStringList aboutTheWaterline = dialogs.messages.filter(QStringLiteral("waterline"));
        ASSERT_EQ(aboutTheWaterline.size(), 1) << dialogs.messages.join(QStringLiteral("|")).toStdString();
        EXPECT_TRUE(aboutTheWaterline[0].contains(
            QStringLiteral("narrowed from %1 mm to %2 mm.").arg(narrowedFrom).arg(width)))
            << aboutTheWaterline[0].toStdString();
        EXPECT_TRUE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
            << "the narrowed design is the design as opened";
        expectOpensAndKeeps(path, reader);
        EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth), width);
    }
};

// Rocker tweak points far below or above any hull: the hull polygons would
// be walked in 5 mm steps down to the keel (the deepest took minutes and
// gigabytes), or the surface gave no number. Refused by the solved sections,
// before any outline is walked.
TEST_F(Gate, RockerTweakPointsBeyondTheHeightsOfADesignAreRefusedAtOnce)
{
    for (const int height : {-10000000, -100000, 100000}) {
        SCOPED_TRACE(height);
        Design d = tutorWithRockerTweak();
        d.rocker[2].setY(height);
        expectRefused(fileOf(d, Reader::DesignFile), Reader::DesignFile,
                          QStringLiteral("The design's keel or seam leaves the heights of a design (500 mm below the "
                                         "waterline to 600 mm above) at station 210 mm: the rocker tweak point at "
                                         "2700 mm stands %1 mm high, outside the heights of a design (500 mm below "
                                         "the waterline to 600 mm above).")
                              .arg(height));
    }
}

// A rocker tweak point above the seam puts the keel above the seam: the
// station polygon folds over and its area is negative.
TEST_F(Gate, ARockerTweakPointAboveTheSeamIsRefusedByTheStationWhereTheHullFolds)
{
    Design d = tutorWithRockerTweak();
    d.rocker.insert(1, QPoint(5, 371));
    d.values[WriteReadCore::iTotRockPoint] = static_cast<int>(d.rocker.size());
    expectRefused(fileOf(d, Reader::DesignFile), Reader::DesignFile,
                  QStringLiteral("The design's hull folds over at station 10 mm: the rocker tweak point at 5 mm "
                                 "stands 371 mm high, above the bow seam (329 mm)."));
}

// Waterlines wider than the seam somewhere: the program's own rule narrows
// the waterline as the design opens, as it did when a design window was
// left, so the design computes and what opens is what is kept.
TEST_F(Gate, AWaterlineWiderThanTheSeamIsNarrowedAsTheDesignOpens)
{
    const struct {
        const char* what;
        std::function<void(Design&)> edit;
    } cases[] = {
        {"stern seam width factor 1", [](Design& d) { d.values[WriteReadCore::iSeamWth_S] = 1; }},
        {"stern seam width factor 2", [](Design& d) { d.values[WriteReadCore::iSeamWth_S] = 2; }},
        {"stern seam width factor 3", [](Design& d) { d.values[WriteReadCore::iSeamWth_S] = 3; }},
        {"stern seam width factor 5", [](Design& d) { d.values[WriteReadCore::iSeamWth_S] = 5; }},
        {"stern seam width factor 10", [](Design& d) { d.values[WriteReadCore::iSeamWth_S] = 10; }},
        {"stern seam width factor 20", [](Design& d) { d.values[WriteReadCore::iSeamWth_S] = 20; }},
        {"seam 180 mm wide, stern seam 300 mm high",
         [](Design& d) {
             d.values[WriteReadCore::iSeamMaxWth] = 180;
             d.values[WriteReadCore::iSeamHtStern] = 300;
         }},
    };
    for (const Reader reader : bothReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(reader)) + ": " + c.what);
            Design d = DesignFixtures::tutor();
            c.edit(d);
            expectNarrowedAndKept(fileOf(d, reader), reader, 530);
        }
    }
    SCOPED_TRACE("a seam-width tweak drawing the seam inside the waterline aft");
    expectNarrowedAndKept(fileOf(tutorWithSeamWidthTweak({{0, 5}, {3200, 290}, {5000, 5}}), Reader::DesignFile),
                          Reader::DesignFile, 530);
}

// Values that each lie in their range but together give a hull without a
// number: refused by the first station where they fail.
TEST_F(Gate, HullsThatGiveNoNumberAreRefusedByTheirFirstFailingStation)
{
    // The seam all but closes towards the stern over an arched deck: the
    // displacement and surface there are no number.
    Design narrowSeamEnds = DesignFixtures::tutor();
    narrowSeamEnds.values[WriteReadCore::iSeamWth_mS] = 1;
    narrowSeamEnds.values[WriteReadCore::iSeamWth_S] = 1;
    narrowSeamEnds.values[WriteReadCore::iDeckType] = 1;
    const QString noNumberAft = QStringLiteral("The design's hull gives no number at station 4930 mm.");
    const struct {
        const char* what;
        Reader reader;
        Design design;
        QString reason;
    } cases[] = {
        {"a seam-width tweak point inside the waterline once it is narrowed", Reader::DesignFile,
         tutorWithSeamWidthTweak({{0, 5}, {1786, 24}, {3200, 290}, {5000, 5}}),
         QStringLiteral("The design's hull folds over at station 1060 mm: the seam-width tweak point at 1786 mm makes "
                        "the seam 24 mm wide on each side, inside the waterline there (44 mm).")},
        {"narrow seam ends on an arched deck", Reader::DesignFile, narrowSeamEnds, noNumberAft},
        {"narrow seam ends on an arched deck", Reader::OlderFile, narrowSeamEnds, noNumberAft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.reader)) + ": " + c.what);
        expectRefused(fileOf(c.design, c.reader), c.reader, c.reason);
    }
}

// An older file's number with two separators has no one reading: refused by
// its line, as a number no design can take.
TEST_F(Gate, AnOlderNumberWithTwoSeparatorsIsRefusedByItsLine)
{
    for (const auto& [line, text] : {std::pair{66, "1.000,5"}, std::pair{67, "1,000.5"}}) {
        SCOPED_TRACE(text);
        ProFile file = olderFile(DesignFixtures::tutor());
        file.set(line, QString::fromLatin1(text));
        expectRefused(write(file.text().toUtf8()), Reader::OlderFile,
                      QStringLiteral("Line %1 holds %2, a number no design can take.").arg(line).arg(text));
    }
}

// Designs that compute pass the gate unchanged: the tutor, with its rocker
// tweak, and short hulls with a low bow seam or a water angle of 180 degrees
// (no limit, as 90 is).
TEST_F(Gate, DesignsThatComputeOpenUnchangedAndKeep)
{
    const struct {
        const char* what;
        Reader reader;
        std::function<Design()> design;
        std::function<void(ProFile&)> olderLines = nullptr;
    } cases[] = {
        {"the tutor", Reader::DesignFile, [] { return DesignFixtures::tutor(); }},
        {"the tutor", Reader::OlderFile, [] { return DesignFixtures::tutor(); }},
        {"the tutor with its rocker tweak", Reader::DesignFile, [] { return tutorWithRockerTweak(); }},
        {"a 669 mm hull with a bow seam 11 mm high", Reader::DesignFile,
         [] {
             Design d = tutorOfLength(669);
             d.values[WriteReadCore::iSeamHtBow] = 11;
             return d;
         }},
        {"a water-angle limit of 180 degrees on a 202 mm hull of side type 3", Reader::OlderFile,
         [] {
             Design d = tutorOfLength(202);
             d.values[WriteReadCore::iSideType] = 3;
             return d;
         },
         [](ProFile& file) { file.set(66, QStringLiteral("3.141592654")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.reader)) + ": " + c.what);
        const Design d = c.design();
        QString path = fileOf(d, c.reader);
        if (c.olderLines) {
            ProFile file = olderFile(d);
            c.olderLines(file);
            path = write(file.text().toUtf8());
        }
        ASSERT_TRUE(open(path, c.reader)) << dialogs.messages.value(0).toStdString();
        EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth), d.values[WriteReadCore::iWtrLnMaxWth]);
        expectOpensAndKeeps(path, c.reader);
    }
}

// The gate changes no design that computes: each shared design, saved by
// the program, opens with no word and its waterline as it was.
TEST_F(Gate, TheSharedDesignsPassAsTheyAre)
{
    for (const DesignVariant& variant : DesignSet::designs()) {
        SCOPED_TRACE(variant.name.toStdString());
        DesignSet::apply(*app.Vorn, variant);
        core().keepRepairedDeckAsLoaded();
        const QString path = folder.filePath(DesignSet::testName(variant));
        ASSERT_TRUE(core().saveCurrentKayakData(path));
        const DesignFileReader::Outcome outcome = DesignFileReader::read(path);
        ASSERT_TRUE(outcome.content) << outcome.failure.toStdString();
        EXPECT_TRUE(outcome.notices.isEmpty()) << outcome.notices.join(QStringLiteral("|")).toStdString();
        EXPECT_EQ(outcome.content->values[WriteReadCore::iWtrLnMaxWth],
                  core().coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth));
    }
}

}  // namespace
