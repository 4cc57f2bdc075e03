#include "ReadDesignCheck.h"
#include "support/DesignWriteFixture.h"

#include "core/MeasureText.h"
#include "design/DesignGate.h"
#include "support/DesignSet.h"

#include <algorithm>
#include <functional>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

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

// The tutor with one stored value changed.
Design tutorWithValue(int row, int value)
{
    Design d = DesignFixtures::tutor();
    d.values[static_cast<size_t>(row)] = value;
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
    // waterline narrowed, still wide enough to hold the greatest section at
    // the draft, and says so once. The narrowing is a change to the design as
    // saved; once saved, the design opens again without a word and keeps the
    // narrowed waterline.
    void expectNarrowedAndKept(const QString& path, Reader reader, int narrowedFrom)
    {
        dialogs.messages.clear();
        ASSERT_TRUE(open(path, reader)) << dialogs.messages.value(0).toStdString();
        const int width = core().coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth);
        EXPECT_LT(width, narrowedFrom);
        // The tutor's 51000 mm² at 140 mm draft need 364.3 mm.
        EXPECT_GE(width, 365);
        // What the section solvers report about the hull they build is no
        // concern here.
        const QStringList aboutTheWaterline = dialogs.messages.filter(QStringLiteral("waterline"));
        ASSERT_EQ(aboutTheWaterline.size(), 1) << dialogs.messages.join(QStringLiteral("|")).toStdString();
        // In centimetres, as the plan view shows the width.
        EXPECT_TRUE(aboutTheWaterline[0].contains(
            QStringLiteral("narrowed from %1 cm to %2 cm.").arg(narrowedFrom / 10.0).arg(width / 10.0)))
            << aboutTheWaterline[0].toStdString();
        EXPECT_EQ(RefusalWording::faults(aboutTheWaterline[0], RefusalWording::Of::Notice), QStringList())
            << aboutTheWaterline[0].toStdString();
        EXPECT_FALSE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
            << "the narrowed waterline counts as a change";
        const QString saved = folder.filePath(QStringLiteral("narrowed%1").arg(++files));
        ASSERT_TRUE(core().saveCurrentKayakData(saved));
        dialogs.messages.clear();
        ASSERT_TRUE(open(saved, Reader::DesignFile)) << dialogs.messages.join(QStringLiteral("|")).toStdString();
        EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("waterline")).isEmpty())
            << dialogs.messages.join(QStringLiteral("|")).toStdString();
        EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth), width);
        expectOpensAndKeeps(saved, Reader::DesignFile);
    }
};

// Rocker tweak points far below or above any hull: the hull polygons would
// be walked in 5 mm steps down to the keel (the deepest took minutes and
// gigabytes), or the surface gave no number. Refused by the solved sections,
// before any outline is walked.
TEST_F(Gate, RockerTweakPointsBeyondTheHeightsOfADesignAreRefusedAtOnce)
{
    // The heights in centimetres, as the profile shows them, grouped.
    const std::pair<int, const char*> heights[] = {
        {-10000000, "-1,000,000"}, {-100000, "-10,000"}, {100000, "10,000"}};
    for (const auto& [height, shown] : heights) {
        SCOPED_TRACE(height);
        Design d = tutorWithRockerTweak();
        d.rocker[2].setY(height);
        expectRefusedByGate(fileOf(d, Reader::DesignFile), Reader::DesignFile,
                          QStringLiteral("The design's keel or seam leaves the heights of a design (50 cm below the "
                                         "waterline to 60 cm above) at station 21 cm: the rocker tweak point at "
                                         "station 270 cm stands %1 cm high, outside the heights of a design (50 cm "
                                         "below the waterline to 60 cm above).")
                              .arg(QLatin1String(shown)));
    }
}

// A rocker tweak point above the seam puts the keel above the seam: the
// station polygon folds over and its area is negative, at the first station
// or the last.
TEST_F(Gate, ARockerTweakPointAboveTheSeamIsRefusedByTheStationWhereTheHullFolds)
{
    const struct {
        const char* name;
        int before;
        QPoint point;
        const char* refusal;
    } cases[] = {
        {"beside the bow", 1, {5, 371},
         "The design's hull folds over at station 1 cm: the rocker tweak point at station 0.5 cm stands 37.1 cm high, "
         "above the bow seam (32.9 cm)."},
        // The last station the hull is built on, a centimetre from the
        // stern, where the seam stands just under the stern's 18 cm.
        {"beside the stern", 4, {4990, 300},
         "The design's hull folds over at station 499 cm: the rocker tweak point at station 499 cm stands 30 cm high, "
         "above the stern seam (17.9 cm)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Design d = tutorWithRockerTweak();
        d.rocker.insert(c.before, c.point);
        d.values[WriteReadCore::iTotRockPoint] = static_cast<int>(d.rocker.size());
        expectRefusedByGate(fileOf(d, Reader::DesignFile), Reader::DesignFile, QString::fromUtf8(c.refusal));
    }
}

// The refusal names the first tweak point behind it, and the seam it stands
// above by where it stands: the bow seam before the entry, the seam from the
// entry to the leave (both included), the stern seam past the leave.
TEST_F(Gate, ARockerTweakPointAboveTheSeamIsNamedWithTheSeamOfItsStation)
{
    struct Row {
        QPoint point;
        const char* seam;
    };
    const Design tutor = tutorWithRockerTweak();
    const int enter = tutor.values[WriteReadCore::iEnter];
    const int leave = tutor.values[WriteReadCore::iLeave];
    const Row rows[] = {
        {{5, 371}, "bow seam"},
        {{enter, 400}, "seam"},
        {{2400, 400}, "seam"},
        {{leave, 400}, "seam"},
        {{4990, 400}, "stern seam"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point.x());
        Design d = tutorWithRockerTweak();
        // The entry and the leave point stay, the new point replacing the
        // fixed point at its station.
        d.rocker.erase(std::remove_if(d.rocker.begin(), d.rocker.end(),
                                      [&row](const QPoint& p) { return p.x() == row.point.x(); }),
                       d.rocker.end());
        d.rocker.append(row.point);
        std::sort(d.rocker.begin(), d.rocker.end(), [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
        d.values[WriteReadCore::iTotRockPoint] = static_cast<int>(d.rocker.size());
        dialogs.messages.clear();
        EXPECT_FALSE(open(fileOf(d, Reader::DesignFile), Reader::DesignFile));
        const QString told = dialogs.messages.join(QStringLiteral("|"));
        const QString point = QStringLiteral("the rocker tweak point at station %1 stands %2 high, above the %3 (")
                                  .arg(MeasureText::centimetres(row.point.x()), MeasureText::centimetres(row.point.y()),
                                       QLatin1String(row.seam));
        EXPECT_TRUE(told.contains(point)) << told.toStdString() << "\n" << point.toStdString();
    }
}

// Waterlines wider than the seam somewhere: the program's own rule narrows
// the waterline as the design opens, as it does when a design window is
// left, so the design computes and what opens is what is kept.
TEST_F(Gate, AWaterlineWiderThanTheSeamIsNarrowedAsTheDesignOpens)
{
    const struct {
        const char* what;
        std::function<void(Design&)> edit;
    } cases[] = {
        {"mid-bow waterline width factor 500", [](Design& d) { d.values[WriteReadCore::iWtrLnWth_mB] = 500; }},
        {"seam 450 mm wide", [](Design& d) { d.values[WriteReadCore::iSeamMaxWth] = 450; }},
    };
    for (const Reader reader : bothReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(reader)) + ": " + c.what);
            Design d = DesignFixtures::tutor();
            c.edit(d);
            expectNarrowedAndKept(fileOf(d, reader), reader, 530);
        }
    }
    // Its points follow the seam's own near the bow, so that the curve
    // keeps the seam's rules (no closer to the centreline than half the
    // seam's own width) and stays in use.
    SCOPED_TRACE("a seam-width tweak drawing the seam inside the waterline aft");
    expectNarrowedAndKept(fileOf(tutorWithSeamWidthTweak({{0, 0},
                                                          {28, 9},
                                                          {330, 90},
                                                          {1000, 150},
                                                          {3200, 290},
                                                          {4200, 200},
                                                          {4973, 11},
                                                          {5000, 0}}),
                                 Reader::DesignFile),
                          Reader::DesignFile, 530);
    EXPECT_EQ(core().coreNow_Int.get2(WriteReadCore::iTwkSmWthInUse), 1);
}

// A waterline that no narrowing brings inside the seam line -- the seam
// pinched below any waterline that still holds the greatest section at the
// draft, or a keel flat wider than the seam at the waterline's end -- is
// refused by the station where it stands out, and nothing opens.
TEST_F(Gate, AWaterlineNoNarrowingBringsInsideTheSeamIsRefusedByItsStation)
{
    const QString byArea = QStringLiteral(": a waterline narrower than 36.6 cm would not hold the greatest section "
                                          "area (510 cm²) at the draft (14 cm). Widen the seam line there, or make the "
                                          "greatest section area smaller or the draft deeper.");
    const struct {
        const char* what;
        std::function<void(Design&)> edit;
        QString refusal;
    } cases[] = {
        {"stern seam width factor 1", [](Design& d) { d.values[WriteReadCore::iSeamWth_S] = 1; },
         QStringLiteral("The design's waterline lies outside its seam line by 15.1 cm at station 365 cm, and "
                        "narrowing the waterline cannot mend this")
             + byArea},
        {"seam 180 mm wide, stern seam 300 mm high",
         [](Design& d) {
             d.values[WriteReadCore::iSeamMaxWth] = 180;
             d.values[WriteReadCore::iSeamHtStern] = 300;
         },
         QStringLiteral("The design's waterline lies outside its seam line by 9.3 cm at station 293 cm, and "
                        "narrowing the waterline cannot mend this")
             + byArea},
        {"keel end half width 20", [](Design& d) { d.values[WriteReadCore::iMinKeelHalf] = 20; },
         QStringLiteral("The design's waterline lies outside its seam line by 0.1 cm at station 495 cm, and "
                        "narrowing the waterline cannot mend this. Widen the seam line there.")},
    };
    for (const Reader reader : bothReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(reader)) + ": " + c.what);
            Design d = DesignFixtures::tutor();
            c.edit(d);
            expectRefusedByGate(fileOf(d, reader), reader, c.refusal);
        }
    }
}

// A seam drawn inside the waterline by a seam-width tweak point, or pinched
// towards the stern over an arched deck (where the deck once gave no number),
// stands inside the waterline wherever the waterline may be narrowed to:
// refused by the station where the waterline stands out.
TEST_F(Gate, ASeamPinchedInsideTheWaterlineIsRefusedByItsStation)
{
    const QString byArea = QStringLiteral(": a waterline narrower than 36.6 cm would not hold the greatest section "
                                          "area (510 cm²) at the draft (14 cm). Widen the seam line there, or make the "
                                          "greatest section area smaller or the draft deeper.");
    expectRefusedByGate(
        fileOf(tutorWithSeamWidthTweak({{0, 5}, {1786, 24}, {3200, 290}, {5000, 5}}), Reader::DesignFile),
        Reader::DesignFile,
        QStringLiteral("The design's waterline lies outside its seam line by 14.2 cm at station 158 cm, and "
                       "narrowing the waterline cannot mend this")
            + byArea);
    Design narrowSeamEnds = DesignFixtures::tutor();
    narrowSeamEnds.values[WriteReadCore::iSeamWth_mS] = 1;
    narrowSeamEnds.values[WriteReadCore::iSeamWth_S] = 1;
    narrowSeamEnds.values[WriteReadCore::iDeckType] = 1;
    for (const Reader reader : bothReaders) {
        SCOPED_TRACE(nameOf(reader));
        expectRefusedByGate(fileOf(narrowSeamEnds, reader), reader,
                            QStringLiteral("The design's waterline lies outside its seam line by 17.9 cm at station "
                                           "321 cm, and narrowing the waterline cannot mend this")
                                + byArea);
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
        expectRefusedByGate(write(file.text().toUtf8()), Reader::OlderFile,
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

// A design whose greatest section is larger than the box of its waterline
// beam and draft has a midship section coefficient above 1, which no hull
// has. Such a file opened before, so it still opens, kept as it is, with one
// notice naming the section, its box and the coefficient.
TEST_F(Gate, AGreatestSectionLargerThanItsBoxOpensWithANoticeNamingItsCoefficient)
{
    const struct {
        const char* what;
        int row;
        int value;
        // The tutor's largest area 51000 mm² at station 3200 mm, its
        // waterline 530 mm wide and its draft 140 mm, worked by hand.
        const char* notice;
    } cases[] = {
        {"a waterline 50 mm wide", WriteReadCore::iWtrLnMaxWth, 50,
         "The design's greatest section, at station 320 cm, holds 510 cm², more than its waterline beam (5 cm) "
         "times its draft (14 cm): a midship section coefficient of 7.286."},  // 51000 / 7000
        {"a waterline 2 mm wide", WriteReadCore::iWtrLnMaxWth, 2,
         "The design's greatest section, at station 320 cm, holds 510 cm², more than its waterline beam (0.2 cm) "
         "times its draft (14 cm): a midship section coefficient of 182.143."},  // 51000 / 280
        {"a largest area of 90000 mm²", WriteReadCore::iCA_MaxArea, 90000,
         "The design's greatest section, at station 320 cm, holds 900 cm², more than its waterline beam (53 cm) "
         "times its draft (14 cm): a midship section coefficient of 1.213."},  // 90000 / 74200
    };
    for (const Reader reader : bothReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(reader)) + ": " + c.what);
            dialogs.messages.clear();
            ASSERT_TRUE(open(fileOf(tutorWithValue(c.row, c.value), reader), reader)) << dialogs.messages.join(QStringLiteral("|")).toStdString();
            EXPECT_EQ(core().coreNow_Int.get2(c.row), c.value);
            // One box for the opening, naming the section once.
            ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QStringLiteral("|")).toStdString();
            const QString& box = dialogs.messages[0];
            EXPECT_EQ(box.count(QString::fromUtf8(c.notice)), 1) << box.toStdString();
            EXPECT_EQ(RefusalWording::faults(box, RefusalWording::Of::Notice), QStringList()) << box.toStdString();
        }
    }
}

// A seam 9900 mm wide, the widest its field takes, or a largest area of
// 999999 mm² holds more below the deck than the hull's volume table can:
// the computation fails, and every edit of the design would be refused for
// it. The design is refused as it opens, by how much water it would hold,
// rather than opened with a failure box.
TEST_F(Gate, ADesignWhoseComputationFailsIsRefusedAsItsEditsAre)
{
    const struct {
        const char* what;
        int row;
        int value;
    } cases[] = {{"a seam 9900 mm wide", WriteReadCore::iSeamMaxWth, 9900},
                 {"a largest area of 999999 mm²", WriteReadCore::iCA_MaxArea, 999999}};
    for (const Reader reader : bothReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(reader)) + ": " + c.what);
            dialogs.messages.clear();
            const DesignState before = DesignState::of(core());
            EXPECT_FALSE(open(fileOf(tutorWithValue(c.row, c.value), reader), reader));
            ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QStringLiteral("|")).toStdString();
            // The volume table holds 32-bit mm³: 2,147 litres of water.
            EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("The hull would hold more than 2,147 kg of water "
                                                                      "in its lowest ")))
                << dialogs.messages[0].toStdString();
            EXPECT_TRUE(dialogs.messages[0].endsWith(QStringLiteral(" The file was not opened.")))
                << dialogs.messages[0].toStdString();
            EXPECT_TRUE(DesignState::of(core()) == before);
        }
    }
}

// The gate changes no design that computes: each shared design, saved by
// the program, opens with no word and its waterline as it was.
TEST_F(Gate, TheSharedDesignsPassAsTheyAre)
{
    for (const DesignVariant& variant : DesignSet::designs()) {
        SCOPED_TRACE(variant.name.toStdString());
        DesignSet::apply(*app.Vorn, variant);
        core().keepRepairedDeckAsLoaded(fixtureWrite());
        const QString path = folder.filePath(DesignSet::testName(variant));
        ASSERT_TRUE(core().saveCurrentKayakData(path));
        const DesignFileReader::Outcome outcome = DesignFileReader::read(path);
        ASSERT_TRUE(outcome.content) << outcome.failure.toStdString();
        const DesignGate::Verdict verdict = DesignGate::judge(*outcome.content);
        EXPECT_TRUE(verdict.refusal.isEmpty()) << verdict.refusal.toStdString();
        EXPECT_TRUE(verdict.notices.isEmpty()) << verdict.notices.join(QStringLiteral("|")).toStdString();
        EXPECT_EQ(verdict.waterlineWidth, core().coreNow_Int.get2(WriteReadCore::iWtrLnMaxWth));
    }
}

}  // namespace
