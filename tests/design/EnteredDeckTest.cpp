// A design that enters is a design that stays: saved and opened again it is
// the design that was held, deck, figures and section outlines included, and
// the profile's repair of its deck (as the profile opens, refreshes or is
// left) finds nothing to do. A deck the profile's rules cannot keep enters
// with a box that says what it keeps; one that the rules and the reading
// never settle is refused by name.

#include "LineDamage.h"
#include "ReadDesignCheck.h"
#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"

#include "core/DesignRanges.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

using namespace ReadCheck;
using W = WriteReadCore;

// What the section parameters file writes of each section's outline.
std::vector<double> outlines(Kayak& kayak)
{
    std::vector<double> out;
    for (const CrossSection& s : kayak.XG->axXS)
        out.insert(out.end(), {s.X_sp, s.Y_sp, s.xFirst, s.yFirst, s.xCenter, s.yCenter, s.rRadius, s.angStart,
                               s.angEnd});
    return out;
}

// The tutor drawn to another length: its stations and deck points moved in
// proportion, heights and widths kept.
Design tutorOfLength(int length)
{
    Design d = DesignFixtures::tutor();
    const double f = length / 5000.0;
    const auto moved = [f](int station) { return static_cast<int>(std::lround(station * f)); };
    for (const int row : {W::iEnter, W::iLeave, W::iCA_LocMaxArea, W::iSeamLocMaxWth, W::iWtrLnLocMaxWth,
                          W::iSeamLocHtLow, W::iRockLocMaxDrft})
        d.values[static_cast<size_t>(row)] = moved(d.values[static_cast<size_t>(row)]);
    d.values[W::iLength] = length;
    // A saved file keeps the waterline's leave at least 1 cm before the
    // stern, where the design windows keep it.
    d.values[W::iLeave] = std::min(d.values[W::iLeave], length - 10);
    for (QPoint& p : d.deck)
        p.setX(moved(p.x()));
    return d;
}

// A short hull of the tutor's lines with the seam heights and deck points
// given: points the reading keeps as they stand, as the program saves them.
Design shortHull(int length, int sideType, int bowSeam, int sternSeam, int lowSeam, const QList<QPoint>& deck)
{
    Design d = tutorOfLength(length);
    d.values[W::iSideType] = sideType;
    d.values[W::iSeamHtBow] = bowSeam;
    d.values[W::iSeamHtStern] = sternSeam;
    d.values[W::iSeamHtLow] = lowSeam;
    d.deck = deck;
    d.values[W::iTotDeckPoint] = static_cast<int>(deck.size());
    return d;
}

// A 400 mm hull of a 364 mm tutor's stations, its lowest seam far above a
// bow seam of 8.3 cm, with the seam's station and shape factors given: its
// rounds move the deck a little further for over two hundred rounds before
// the reading takes back all the rules move.
Design lowBowUnderAHighSeam()
{
    Design d = shortHull(364, 2, 83, 23, 432, {{4, 454}, {50, 35}, {100, 342}, {199, 278}, {233, 222}, {326, 557}, {344, 470}});
    d.values[W::iLength] = 400;
    d.values[W::iSeamLocHtLow] = 326;
    d.values[W::iSeamHt_B] = 427;
    d.values[W::iSeamHt_mB] = 320;
    d.values[W::iSeamHt_mS] = 21;
    d.values[W::iSeamHt_S] = 53;
    return d;
}

// "38.5 cm" for 385 mm, as the design windows show a station or height.
QString cm(int mm)
{
    return QString::number(mm / 10.0) + QStringLiteral(" cm");
}

// A way out that raises the bow seam names a height its field takes (whole
// millimetres within the field's range) under which the deck point it names
// stands no higher than three times the bow seam.
void expectAWayOutTheFieldTakes(const QString& told)
{
    static const QRegularExpression wayOut(QStringLiteral(
        "would stand ([0-9.]+) cm high, higher than three times the bow seam height.* Raise the bow seam to at "
        "least ([0-9.]+) cm in the profile\\."));
    const QRegularExpressionMatch m = wayOut.match(told);
    ASSERT_TRUE(m.hasMatch()) << told.toStdString();
    const double height = m.captured(1).toDouble() * 10;
    const double bowSeam = m.captured(2).toDouble() * 10;
    const DesignRanges::Range field = DesignRanges::typed(W::iSeamHtBow);
    EXPECT_NEAR(bowSeam, std::round(bowSeam), 1e-9) << "not on the field's 0.1 cm step: " << told.toStdString();
    EXPECT_GE(bowSeam, field.least) << told.toStdString();
    EXPECT_LE(bowSeam, field.greatest) << told.toStdString();
    EXPECT_GE(Sideview::deckHeightCap * bowSeam, height - 1e-9) << told.toStdString();
}

class EnteredDeck : public ReadDesignCheck {
protected:
    // The file opened: the figures the windows hold are the entered
    // design's, the profile's repair changes nothing and its hand-over on
    // leaving keeps the deck, and the design saved and opened again is the
    // design held and tells nothing its opening did not. False when the file
    // was refused.
    // `toldBefore` is what the file's first opening told, when the design
    // held came of it already.
    bool expectAFixedPoint(const QString& path, Reader reader, const QStringList& toldBefore = {})
    {
        dialogs.messages.clear();
        const qsizetype from = dialogs.boxes.size();
        const bool opened = open(path, reader);
        EXPECT_EQ(dialogs.failures(from), QStringList());
        if (!opened)
            return false;
        Kayak& k = *app.Vorn;
        const DesignState held = DesignState::of(core());
        const W::CopyParts entered = core().keepNow();
        const std::vector<double> figuresHeld = figures(k);
        const std::vector<double> outlinesHeld = outlines(k);
        const QStringList toldFirst =
            (toldBefore + dialogs.messages).join(QStringLiteral("\n\n")).split(QStringLiteral("\n\n"));
        const double waterplane = k.BV->rWaterPlaneArea;
        k.BV->CalcWaterplane();
        EXPECT_EQ(k.BV->rWaterPlaneArea, waterplane) << "the plan view holds another design's waterplane";

        const QString saved = folder.filePath(QStringLiteral("saved%1").arg(++files));
        EXPECT_TRUE(core().saveCurrentKayakData(saved));

        EXPECT_NE(k.SV->KeepDeckRepaired(fixtureWrite()), Sideview::DeckKept::Repaired) << "the profile's repair moved the deck";
        EXPECT_TRUE(core().nowEquals(entered));
        // The hand-over also puts the key stations in order, which an older
        // file may hold otherwise: the deck is what it must keep.
        EXPECT_TRUE(k.SV->DeckHandOver(fixtureWrite()));
        EXPECT_EQ(DesignState::of(core()).deck, held.deck) << "leaving the profile moved the deck";

        dialogs.messages.clear();
        EXPECT_TRUE(open(saved, Reader::DesignFile)) << dialogs.messages.join('|').toStdString();
        // What the saved design's opening tells of the hull, the first told.
        for (const QString& reopened : dialogs.messages) {
            for (const QString& p : reopened.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
                EXPECT_TRUE(toldFirst.contains(p)) << "told only when opened again: " << p.toStdString()
                                                   << "\nfirst told: " << toldFirst.join('|').toStdString();
        }
        const DesignState again = DesignState::of(core());
        for (int row = 1; row <= W::iLastParameter; ++row) {
            if (row != W::iDaysSince2010)
                EXPECT_EQ(again.values.value(row), held.values.value(row)) << W::parameterName(row).toStdString();
        }
        EXPECT_EQ(again.texts, held.texts);
        EXPECT_EQ(again.deck, held.deck);
        EXPECT_TRUE(figures(k) == figuresHeld) << "figures differ after the design was saved and opened again";
        EXPECT_TRUE(outlines(k) == outlinesHeld) << "section outlines differ after the design was saved and opened again";
        return true;
    }
};

// The tutor with seam heights and deck points drawn at random, each through
// one of the two readers: low bow seams under high seams elsewhere, decks
// crowded near the bow, points below the seam and far above it.
TEST_F(EnteredDeck, RandomDecksAndSeamsThatOpenAreFixedPoints)
{
    std::mt19937 random(7);
    const auto in = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    int opened = 0;
    for (int trial = 0; trial < 100; ++trial) {
        Design d = DesignFixtures::tutor();
        d.values[W::iSideType] = in(0, 4);
        d.values[W::iSeamHtBow] = in(10, 700);
        d.values[W::iSeamHtStern] = in(10, 500);
        d.values[W::iSeamHtLow] = in(10, 200);
        d.deck.clear();
        const int count = in(1, 8);
        for (int x = in(1, 60); d.deck.size() < count && x < 4999; x += in(1, 1500))
            d.deck.append(QPoint(x, in(0, 900)));
        d.values[W::iTotDeckPoint] = static_cast<int>(d.deck.size());
        const Reader reader = trial % 2 ? Reader::OlderFile : Reader::DesignFile;
        SCOPED_TRACE("trial " + std::to_string(trial) + ", " + nameOf(reader));
        opened += expectAFixedPoint(fileOf(d, reader), reader);
    }
    EXPECT_GT(opened, 70);
}

// The shared designs and the readers' fuzz: the program's file of the tutor
// and an older file, each with one line dropped, doubled, swapped or given
// another value.
TEST_F(EnteredDeck, SharedAndDamagedDesignsThatOpenAreFixedPoints)
{
    for (const DesignVariant& variant : DesignSet::designs()) {
        SCOPED_TRACE(variant.name.toStdString());
        DesignSet::apply(*app.Vorn, variant);
        const QString path = folder.filePath(QStringLiteral("shared%1").arg(++files));
        ASSERT_TRUE(core().saveCurrentKayakData(path));
        EXPECT_TRUE(expectAFixedPoint(path, Reader::DesignFile)) << dialogs.messages.join('|').toStdString();
    }

    ASSERT_TRUE(open(fileOf(DesignFixtures::tutor(), Reader::DesignFile), Reader::DesignFile));
    const QString saved = folder.filePath(QStringLiteral("tutor"));
    ASSERT_TRUE(core().saveCurrentKayakData(saved));
    const QList<QByteArray> lines = bytesOf(saved).split('\n');
    const QByteArray values[] = {"abc", "two hundred", "99999999999", "-99999999999", "1e300", ""};
    LineDamage designDamage(20261217);
    int opened = 0;
    for (int trial = 0; trial < 200; ++trial) {
        QList<QByteArray> changed = lines;
        const QString change = designDamage.damage(changed, std::size(values), [&](int at, int value) {
            QByteArray& line = changed[at];
            const qsizetype open = line.indexOf('>');
            const qsizetype close = line.indexOf("</");
            if (open >= 0 && close > open)
                line = line.left(open + 1) + values[value] + line.mid(close);
            return QString::fromLatin1(values[value]);
        });
        SCOPED_TRACE("design file, " + change.toStdString());
        opened += expectAFixedPoint(write(changed.join('\n')), Reader::DesignFile);
    }

    ProFile good(3);
    good.deckPoint(0, 300, 350).deckPoint(1, 2000, 240).deckPoint(2, 4700, 200);
    const QString olderValues[] = {QStringLiteral("abc"),   QStringLiteral("99999999999"), QStringLiteral("-99999999999"),
                                   QStringLiteral("1e300"), QStringLiteral("2147483647"),  QStringLiteral("-3")};
    LineDamage olderDamage(20261217);
    for (int trial = 0; trial < 200; ++trial) {
        ProFile changed = good;
        QStringList& older = changed.lines;
        const QString change = olderDamage.damage(older, std::size(olderValues), [&](int at, int value) {
            older[at] = olderValues[value];
            return older[at];
        });
        SCOPED_TRACE("older file, " + change.toStdString());
        opened += expectAFixedPoint(write(changed.text().toUtf8()), Reader::OlderFile);
    }
    EXPECT_GT(opened, 80);
}

// Designs the entry changes after their sections were first solved: a
// waterline wider than the seam, narrowed as the design opens, and hulls
// shorter than the least length, raised to it. The plan view's waterplane
// and the sections' outlines are the entered design's, as a reopening
// computes them afresh.
TEST_F(EnteredDeck, ADesignTheEntryChangesHoldsItsOwnFigures)
{
    Design wideWaterline = DesignFixtures::tutor();
    wideWaterline.values[W::iWtrLnWth_mB] = 500;
    Design narrowSeam = DesignFixtures::tutor();
    narrowSeam.values[W::iSeamMaxWth] = 450;
    const struct {
        const char* what;
        Design design;
    } cases[] = {{"mid-bow waterline width factor 500", wideWaterline},
                 {"seam 450 mm wide", narrowSeam},
                 {"a 400 mm hull", tutorOfLength(400)},
                 {"a 1500 mm hull", tutorOfLength(1500)}};
    for (const auto& c : cases) {
        for (const Reader reader : bothReaders) {
            SCOPED_TRACE(std::string(c.what) + ", " + nameOf(reader));
            EXPECT_TRUE(expectAFixedPoint(fileOf(c.design, reader), reader)) << dialogs.messages.join('|').toStdString();
        }
    }
}

// A bow seam far below the seam further aft: reading keeps no deck point
// higher than three times the bow seam height but raises each to the seam
// where it stands, and the profile's rules raise the deck between its points
// clear of the seam, which reading takes back. Such a file opened before the
// profile's rules ran as a design entered, so it still opens, with its deck
// as read and one box naming the point and the bow seam height that would
// keep it; it is a fixed point all the same.
TEST_F(EnteredDeck, ADeckTheRulesAndTheReadingMoveByTurnsOpensAsReadAndSaysSo)
{
    Design shortLowBow = tutorOfLength(669);
    shortLowBow.values[W::iSeamHtBow] = 11;
    Design highStern = DesignFixtures::tutor();
    highStern.values[W::iSideType] = 3;
    highStern.values[W::iSeamHtBow] = 38;
    highStern.values[W::iSeamHtStern] = 413;
    highStern.values[W::iSeamHtLow] = 154;
    highStern.deck = {{46, 6}, {314, 378}, {903, 417}, {2313, 50}, {2633, 487}};
    highStern.values[W::iTotDeckPoint] = 5;
    const struct {
        const char* what;
        Design design;
    } cases[] = {{"a 669 mm hull with a bow seam 11 mm high", shortLowBow},
                 {"a 38 mm bow seam under a 413 mm stern seam", highStern}};
    for (const auto& c : cases) {
        for (const Reader reader : bothReaders) {
            SCOPED_TRACE(std::string(c.what) + ", " + nameOf(reader));
            const QString path = fileOf(c.design, reader);
            dialogs.messages.clear();
            ASSERT_TRUE(open(path, reader)) << dialogs.messages.join('|').toStdString();
            const QStringList toldFirst = dialogs.messages;
            ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
            const QString told = dialogs.messages.first();
            EXPECT_TRUE(told.contains(QStringLiteral("The deck cannot stand 1 cm above the seam all along as the "
                                                     "profile would keep it: to stand clear of the seam, its deck "
                                                     "point at station ")))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("Raise the bow seam to at least"))) << told.toStdString();
            EXPECT_EQ(RefusalWording::faults(told, RefusalWording::Of::Notice), QStringList()) << told.toStdString();
            // The profile's repair leaves the deck as read: what it would
            // raise, the reading takes back.
            EXPECT_EQ(app.Vorn->SV->KeepDeckRepaired(fixtureWrite()), Sideview::DeckKept::BeyondTheCap);
            EXPECT_TRUE(expectAFixedPoint(path, reader, toldFirst));
        }
    }
}

// The box of a design whose deck moved as it entered names where each point
// that moved stands, in a paragraph that says the entry moved them.
void expectTheBoxTellsTheDeckKept(const QString& told, const QList<QPoint>& kept, const QList<QPoint>& came)
{
    EXPECT_TRUE(told.contains(QStringLiteral("\n\nAs the design entered, the profile's rules and the reading ")))
        << told.toStdString();
    for (const QPoint& p : kept) {
        if (!came.contains(p)) {
            const QString named = QStringLiteral("station %1, %2 high").arg(cm(p.x()), cm(p.y()));
            EXPECT_TRUE(told.contains(named)) << named.toStdString() << " in " << told.toStdString();
        }
    }
}

// Saved decks of short hulls that each round of the profile's rules and the
// reading moves a little further: the rules raise a point clear of the seam
// past three times the bow seam height, the reading takes that back, and
// another point moves on, for some dozens of rounds. Such a file opened
// before, and opens: with the deck of the round whose moves the reading
// takes back, which the profile's repair and its hand-over keep, and one box
// naming the point, its station and height, the bow seam that keeps it, and
// the deck points the design keeps; or, where the rounds come to a deck the
// rules keep, with that deck, as any deck the rules repair.
TEST_F(EnteredDeck, ADeckTheRoundsMoveALittleFurtherEachTimeOpensAndSaysWhereItStands)
{
    const struct {
        const char* what;
        Design design;
        bool told;
    } cases[] = {
        {"a 616 mm hull, a 34 mm bow seam", shortHull(616, 4, 34, 323, 131, {{9, 102}, {144, 104}, {611, 333}}),
         true},
        {"a 669 mm hull, a 12 mm bow seam", shortHull(669, 1, 12, 310, 146, {{5, 27}, {57, 60}, {664, 320}}), true},
        {"a 669 mm hull, a 44 mm bow seam",
         shortHull(669, 0, 44, 57, 136, {{5, 132}, {161, 132}, {202, 124}, {286, 136}, {664, 72}}), true},
        {"an 800 mm hull, a 71 mm bow seam",
         shortHull(800, 3, 71, 74, 199, {{22, 95}, {52, 110}, {79, 213}, {338, 195}, {471, 208}, {795, 91}}), false},
    };
    for (const auto& c : cases) {
        for (const Reader reader : bothReaders) {
            SCOPED_TRACE(std::string(c.what) + ", " + nameOf(reader));
            const QString path = fileOf(c.design, reader);
            dialogs.messages.clear();
            ASSERT_TRUE(open(path, reader)) << dialogs.messages.join('|').toStdString();
            const QStringList toldFirst = dialogs.messages;
            if (!c.told) {
                EXPECT_EQ(dialogs.messages, QStringList()) << dialogs.messages.join('|').toStdString();
                EXPECT_TRUE(expectAFixedPoint(path, reader, toldFirst));
                continue;
            }
            ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
            const QString told = dialogs.messages.first();
            EXPECT_TRUE(told.contains(QStringLiteral("higher than three times the bow seam height of %1")
                                          .arg(cm(c.design.values[W::iSeamHtBow]))))
                << told.toStdString();
            expectTheBoxTellsTheDeckKept(told, DesignState::of(core()).deck, c.design.deck);
            expectAWayOutTheFieldTakes(told);
            EXPECT_EQ(RefusalWording::faults(told, RefusalWording::Of::Notice), QStringList()) << told.toStdString();
            EXPECT_EQ(app.Vorn->SV->KeepDeckRepaired(fixtureWrite()), Sideview::DeckKept::BeyondTheCap);
            EXPECT_TRUE(expectAFixedPoint(path, reader, toldFirst));
        }
    }
}

// A deck the rounds move a little further for over two hundred rounds
// before the reading takes back all the rules move: the rounds end where the
// deck settles, not at a count, so the file opens, with one box naming the
// point, the bow seam that keeps it and the deck the design keeps, and it is
// a fixed point.
TEST_F(EnteredDeck, ADeckThatSettlesOnlyAfterHundredsOfRoundsOpens)
{
    const Design d = lowBowUnderAHighSeam();
    for (const Reader reader : bothReaders) {
        SCOPED_TRACE(nameOf(reader));
        const QString path = fileOf(d, reader);
        dialogs.messages.clear();
        ASSERT_TRUE(open(path, reader)) << dialogs.messages.join('|').toStdString();
        const QStringList toldFirst = dialogs.messages;
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
        const QString told = dialogs.messages.first();
        EXPECT_TRUE(told.contains(QStringLiteral("higher than three times the bow seam height of 8.3 cm")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("\n\nAs the design entered, the profile's rules and the reading "
                                                 "moved its deck points")))
            << told.toStdString();
        expectAWayOutTheFieldTakes(told);
        EXPECT_EQ(app.Vorn->SV->KeepDeckRepaired(fixtureWrite()), Sideview::DeckKept::BeyondTheCap);
        EXPECT_TRUE(expectAFixedPoint(path, reader, toldFirst));
    }
}

// Saved decks of short hulls that the rounds move before the reading takes
// back what the rules move: the box says what the design keeps, its deck
// points as they came only when they are, else each point where it stands.
TEST_F(EnteredDeck, TheBoxTellsTheDeckTheDesignKeeps)
{
    const struct {
        const char* what;
        Design design;
    } cases[] = {
        {"an 800 mm hull, a 36 mm bow seam",
         shortHull(800, 2, 36, 177, 162, {{5, 108}, {57, 108}, {142, 109}, {795, 187}})},
        {"a 1200 mm hull, a 30 mm bow seam", shortHull(1200, 3, 30, 76, 125, {{11, 90}, {111, 90}, {1195, 88}})},
        {"a 693 mm hull, a 17 mm bow seam",
         shortHull(693, 0, 17, 319, 136, {{7, 51}, {58, 60}, {196, 110}, {250, 124}, {688, 329}})},
        {"a 669 mm hull, a 24 mm bow seam",
         shortHull(669, 2, 24, 312, 113, {{5, 37}, {57, 59}, {263, 110}, {309, 117}, {664, 322}})},
        {"a 669 mm hull, a 19 mm bow seam",
         shortHull(669, 1, 19, 308, 24, {{5, 57}, {182, 57}, {227, 57}, {425, 57}, {553, 61}, {664, 318}})},
    };
    for (const auto& c : cases) {
        for (const Reader reader : bothReaders) {
            SCOPED_TRACE(std::string(c.what) + ", " + nameOf(reader));
            const QString path = fileOf(c.design, reader);
            dialogs.messages.clear();
            ASSERT_TRUE(open(path, reader)) << dialogs.messages.join('|').toStdString();
            const QStringList toldFirst = dialogs.messages;
            const QList<QPoint> kept = DesignState::of(core()).deck;
            // Each of these decks moves as it enters.
            EXPECT_NE(kept, c.design.deck);
            expectTheBoxTellsTheDeckKept(dialogs.messages.join('|'), kept, c.design.deck);
            ASSERT_FALSE(dialogs.messages.isEmpty());
            EXPECT_EQ(RefusalWording::faults(dialogs.messages.last(), RefusalWording::Of::Notice), QStringList())
                << dialogs.messages.last().toStdString();
            EXPECT_TRUE(expectAFixedPoint(path, reader, toldFirst));
        }
    }
}

// Bow seams below the least its field takes: the way out names a height
// the field takes, not the third of the deck point's height.
TEST_F(EnteredDeck, AWayOutNamesABowSeamTheFieldTakes)
{
    Design elevenMillimetres = tutorOfLength(669);
    elevenMillimetres.values[W::iSeamHtBow] = 11;
    const struct {
        const char* what;
        Design design;
    } cases[] = {
        {"a 669 mm hull with a bow seam 11 mm high", elevenMillimetres},
        {"a 669 mm hull with a bow seam 10 mm high", shortHull(669, 3, 10, 24, 107, {{41, 11}, {248, 212}})},
        {"a 669 mm hull with a bow seam 15 mm high",
         shortHull(669, 1, 15, 41, 41, {{26, 142}, {38, 188}, {111, 222}, {186, 54}, {327, 261}, {490, 38}})},
        {"a 693 mm hull with a bow seam 16 mm high", shortHull(693, 0, 16, 386, 91, {{55, 43}, {75, 182}})},
    };
    for (const auto& c : cases) {
        for (const Reader reader : bothReaders) {
            SCOPED_TRACE(std::string(c.what) + ", " + nameOf(reader));
            dialogs.messages.clear();
            ASSERT_TRUE(open(fileOf(c.design, reader), reader)) << dialogs.messages.join('|').toStdString();
            expectAWayOutTheFieldTakes(dialogs.messages.join('|'));
        }
    }
}

}  // namespace
