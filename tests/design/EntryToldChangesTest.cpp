// What an entry changes from its file, whatever rule changed it, is told in
// its one box and counts as unsaved: File > Save is offered, and the design
// saved opens again telling nothing and counting as unchanged. What counts is
// the design against its file as the file holds it, before anything is left
// out: points left out are a change, a box that moves nothing (a report of
// the hull) is none. A file that opens as it stands tells nothing and counts
// as unchanged.

#include "ReadDesignCheck.h"

#include "GeneratedDesignFiles.h"

#include "core/MeasureText.h"
#include "design/DesignDoor.h"
#include "design/DesignFileWriter.h"
#include "design/WriteReadCore.h"
#include "geometry/PolyKayak.h"
#include "geometry/TwkRckBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFileContent.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace ReadCheck;
using W = WriteReadCore;

const QString entered = QStringLiteral(HALVOREN_ENTERED_DESIGNS);

class EntryToldChanges : public ReadDesignCheck {
protected:
    bool countsAsChanged() { return !core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")); }

    // The file opened: its one box, and the design counting as changed
    // exactly when the box tells a change; saved and opened again it tells
    // nothing and counts as unchanged. The box.
    QString expectToldAndCounted(const QString& path, Reader reader = Reader::DesignFile)
    {
        const qsizetype from = dialogs.boxes.size();
        EXPECT_TRUE(open(path, reader)) << dialogs.texts(from).join('|').toStdString();
        const QStringList told = dialogs.texts(from);
        EXPECT_EQ(dialogs.failures(from), QStringList());
        EXPECT_LE(told.size(), 1) << told.join('|').toStdString();
        const bool changed = differsFromItsFile(path, reader);
        EXPECT_EQ(countsAsChanged(), changed)
            << core().rxCoreDifference(QStringLiteral("start"), QStringLiteral("now")).toStdString();
        // A change is told.
        if (changed)
            EXPECT_FALSE(told.isEmpty());
        // No snapshot holds the design as it entered: the snapshot copy is
        // the design as opened, as the start copy is.
        EXPECT_TRUE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("snap"), QStringLiteral("start")));

        const QString saved = folder.filePath(QStringLiteral("saved%1").arg(++files));
        EXPECT_TRUE(core().saveCurrentKayakData(saved));
        const qsizetype again = dialogs.boxes.size();
        EXPECT_TRUE(open(saved, Reader::DesignFile));
        // What the save tells is of the hull as it stands (its sections'
        // report), told at the first opening too: no change again.
        const QStringList first = told.join(QStringLiteral("\n\n")).split(QStringLiteral("\n\n"));
        for (const QString& p : dialogs.texts(again).join(QStringLiteral("\n\n")).split(QStringLiteral("\n\n"),
                                                                                          Qt::SkipEmptyParts))
            EXPECT_TRUE(first.contains(p)) << "the save tells what the entry did not: " << p.toStdString();
        EXPECT_FALSE(countsAsChanged())
            << core().rxCoreDifference(QStringLiteral("start"), QStringLiteral("now")).toStdString();
        return told.join(QStringLiteral("\n\n"));
    }

    // Whether the design held differs from its file as the file holds it,
    // nothing left out: a value, a text, a tweak point, a deck point the
    // file held and the design does not hold where the file put it. Deck
    // points the design holds beside the file's are its deck line's.
    bool differsFromItsFile(const QString& path, Reader reader)
    {
        const Design file = reader == Reader::DesignFile ? GeneratedDesignFiles::designOfFile(path)
                                                         : designOf(heldAsRead(path, reader));
        const DesignState held = DesignState::of(core());
        for (int row = 0; row <= W::iLastParameter; ++row) {
            if (row != W::iTotDeckPoint && held.values.value(row) != file.values[static_cast<size_t>(row)])
                return true;
        }
        if (held.texts.value(0) != file.name || held.texts.value(1) != file.note)
            return true;
        if (held.rocker != file.rocker || held.seamWidth != file.seamWidth)
            return true;
        for (const QPoint& p : file.deck) {
            if (!held.deck.contains(p))
                return true;
        }
        return false;
    }

    // An older file as its reader places it, which leaves nothing out: it
    // holds no tweak points.
    static Design designOf(const W::CopyParts& read)
    {
        Design d;
        for (int row = 0; row <= W::iLastParameter; ++row)
            d.values[static_cast<size_t>(row)] = read.values.value(row);
        d.name = read.texts.value(0);
        d.note = read.texts.value(1);
        for (int i = 0; i <= read.deck.UBound(); ++i)
            d.deck.append(QPoint(read.deck.get1(i), read.deck.get2(i)));
        return d;
    }

    // The design as its file holds it, read with no rule of the entry.
    W::CopyParts heldAsRead(const QString& path, Reader reader)
    {
        Kayak plain(Kayak::Memory::None);
        if (reader == Reader::DesignFile)
            plain.kayakCore->openSP(fixtureWrite(), path);
        else
            plain.kayakCore->openProFile(fixtureWrite(), path);
        return plain.kayakCore->startCopy();
    }
};

// The tutor whose deck point 3 at 235 cm stands 2 cm below the lowest seam
// (15 cm), with no station moved and with the lowest seam's station at
// 499.5 cm, which the rule of the stations moves to mid-hull: the build of
// the deck line raises the point, and point 4 with it, as the design
// enters, and the box names both from the heights the file gives them.
TEST_F(EntryToldChanges, ADeckRaisedAsItEntersIsToldWithOrWithoutAStationMoved)
{
    for (const int lowSeamStation : {2900, 4995}) {
        SCOPED_TRACE("the lowest seam at station " + std::to_string(lowSeamStation));
        Design d = DesignFixtures::tutor();
        ASSERT_EQ(d.values[W::iSeamHtLow], 150);
        ASSERT_EQ(d.values[W::iSeamLocHtLow], 2900);
        ASSERT_EQ(d.deck[2], QPoint(2350, 260));
        d.deck[2].setY(130);
        d.values[W::iSeamLocHtLow] = lowSeamStation;
        const QString path = fileOf(d, Reader::DesignFile);
        const QString box = expectToldAndCounted(path);
        const auto heightAt = [](const QList<QPoint>& deck, int station) {
            for (const QPoint& p : deck) {
                if (p.x() == station)
                    return p.y();
            }
            return -1;
        };
        open(path, Reader::DesignFile);
        const QList<QPoint> held = DesignState::of(core()).deck;
        EXPECT_GT(heightAt(held, 2350), 130);
        EXPECT_TRUE(box.contains(QStringLiteral("As the design entered, the profile's rules and the reading moved its "
                                                "deck points (from station ")))
            << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("from station 235 cm, 13 cm high, to station 235 cm, %1 high")
                                     .arg(MeasureText::centimetres(heightAt(held, 2350)))))
            << box.toStdString();
        EXPECT_EQ(box.contains(QStringLiteral("The design windows keep the design's stations")), lowSeamStation == 4995)
            << box.toStdString();
        // The design opened counts as changed: Save is offered.
        EXPECT_TRUE(countsAsChanged());
    }
}

// Every kind of change an entry tells, each counted by the one rule: the
// stations moved (the lowest seam's station at 499.5 cm, and two deck points
// raised with it), the deck raised, a switched-off rocker tweak's points
// settled, a tweak in use started over, the hull lengthened to the least a
// design keeps.
TEST_F(EntryToldChanges, EveryKindOfChangeToldCountsAsUnsaved)
{
    Design lowSeamAtTheStern = DesignFixtures::tutor();
    lowSeamAtTheStern.values[W::iSeamLocHtLow] = 4995;
    const struct {
        const char* what;
        QString path;
        const char* told;
    } cases[] = {
        {"the lowest seam's station at 499.5 cm", fileOf(lowSeamAtTheStern, Reader::DesignFile),
         "(it was 499.5 cm)"},
        {"rocker-repair-not-settled.xml", QDir(entered).filePath(QStringLiteral("rocker-repair-not-settled.xml")),
         "The rocker tweak's points are moved as the profile's rules move them"},
        {"waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml",
         QDir(entered).filePath(QStringLiteral("waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml")),
         "The tweak is switched off, and its points are proposed anew."},
        {"length-20.7cm-both-tweaks-on.xml", QDir(entered).filePath(QStringLiteral("length-20.7cm-both-tweaks-on.xml")),
         "shorter than the least length a design keeps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString box = expectToldAndCounted(c.path);
        EXPECT_TRUE(box.contains(QLatin1String(c.told))) << box.toStdString();
        open(c.path, Reader::DesignFile);
        EXPECT_TRUE(countsAsChanged());
    }
}

// The tutor as it stands, through both readers: nothing told, nothing
// counted.
TEST_F(EntryToldChanges, ADesignThatEntersAsItStandsTellsAndCountsNothing)
{
    for (const Reader reader : bothReaders) {
        SCOPED_TRACE(nameOf(reader));
        EXPECT_EQ(expectToldAndCounted(fileOf(DesignFixtures::tutor(), reader), reader), QString());
    }
}

const QString accounts = QStringLiteral(HALVOREN_ACCOUNT_DESIGNS);

// Files whose entry only reports the hull, or leaves points out: the design
// counts as changed exactly when it differs from its file. A box of a report
// alone changes nothing; points the reader leaves out, told, are a change,
// so the save offered keeps the design as it opened and opens again telling
// nothing.
TEST_F(EntryToldChanges, WhatCountsIsWhatDiffersFromTheFile)
{
    // The tutor's values with the hull 900 cm long: the deck's build adds a
    // point at either end, the solver reports where the bottom runs flat,
    // and nothing the file holds moves.
    Design long900 = DesignFixtures::tutor();
    long900.values[W::iLength] = 9000;
    const struct {
        const char* what;
        QString path;
        bool changed;
        const char* told;
    } cases[] = {
        {"the tutor's values at 900 cm", fileOf(long900, Reader::DesignFile), false,
         "the bottom runs flat out beyond the seam"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString box = expectToldAndCounted(c.path);
        EXPECT_TRUE(box.contains(QLatin1String(c.told))) << box.toStdString();
        open(c.path, Reader::DesignFile);
        EXPECT_EQ(countsAsChanged(), c.changed)
            << core().rxCoreDifference(QStringLiteral("start"), QStringLiteral("now")).toStdString();
    }
}

// Points the reader leaves out, told, are a change: the save offered keeps
// the design as it opened.
TEST_F(EntryToldChanges, PointsTheReaderLeavesOutCountAsAChange)
{
    const QString path = QDir(accounts).filePath(QStringLiteral("entry-tells-points-left-out-counts-as-saved.xml"));
    const QString box = expectToldAndCounted(path);
    EXPECT_TRUE(box.contains(QLatin1String("They have been left out and the rocker tweak is off."))) << box.toStdString();
    open(path, Reader::DesignFile);
    EXPECT_TRUE(countsAsChanged()) << core().rxCoreDifference(QStringLiteral("start"), QStringLiteral("now")).toStdString();
    // The list of unsaved changes names the rows the file held: five points,
    // the tweak in use.
    QStringList rows;
    QStringList asOpened;
    QStringList asHeld;
    core().fillArrayCoreDifference(rows, asOpened, asHeld, QStringLiteral("start"), QStringLiteral("now"));
    const auto row = [&](const QString& name) {
        const qsizetype i = rows.indexOf(name);
        return i < 0 ? QStringLiteral("none") : asOpened[i] + QStringLiteral(" -> ") + asHeld[i];
    };
    EXPECT_EQ(row(QStringLiteral("totRockPoint")), QStringLiteral("5 -> 0")) << rows.join(',').toStdString();
    EXPECT_EQ(row(QStringLiteral("twkRockInUse")), QStringLiteral("1 -> 0")) << rows.join(',').toStdString();
    EXPECT_EQ(core().rockerCurve()->rockPointCount(), 0);
}

// What the design opened as is made of the copy that counts the points left
// out, and holds none of them: File > New's put-back builds the design the
// entry held, no rocker point and the tweak off, with no failure, and the
// snapshot of the design as opened, written as a save replaces it, holds
// the same. A tweak in use whose points the reader kept stays in use both
// ways.
TEST_F(EntryToldChanges, TheDesignAsOpenedHoldsNoPointTheReaderLeftOut)
{
    Design inUse = GeneratedDesignFiles::tutorWithProposals();
    ASSERT_FALSE(inUse.rocker.isEmpty());
    inUse.values[W::iTwkRockInUse] = 1;
    const struct {
        const char* what;
        QString path;
        int points;
        int inUse;
    } cases[] = {
        {"the rocker points left out",
         QDir(accounts).filePath(QStringLiteral("entry-tells-points-left-out-counts-as-saved.xml")), 0, 0},
        {"the rocker tweak in use on the points proposed for the tutor", fileOf(inUse, Reader::DesignFile),
         static_cast<int>(inUse.rocker.size()), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open(c.path, Reader::DesignFile));
        const qsizetype from = dialogs.boxes.size();
        const DesignFileContent asOpened = DesignFileWriter::startContent(core());
        EXPECT_EQ(asOpened.rocker.size(), c.points);
        EXPECT_EQ(asOpened.values[W::iTotRockPoint], c.points);
        EXPECT_EQ(asOpened.values[W::iTwkRockInUse], c.inUse);
        // As File > New's Don't Save puts it back: the copy entering whole.
        DesignDoor::enter(*app.Vorn, [&](const DesignWrite& write) { ASSERT_TRUE(core().takeBackStart(write)); },
                          DesignDoor::Notices::Dropped);
        EXPECT_TRUE(dialogs.failures(from).isEmpty()) << dialogs.failures(from).join('\n').toStdString();
        EXPECT_EQ(core().rockerCurve()->rockPointCount(), c.points);
        EXPECT_EQ(core().coreNow_Int.get2(W::iTotRockPoint), c.points);
        EXPECT_EQ(core().coreNow_Int.get2(W::iTwkRockInUse), c.inUse);
    }
}

// An older file's deck point 3 at 235 cm, 13 cm high, 2 cm under the lowest
// seam: the deck moved as it enters is told and counts as a change from the
// file, as for a file of the program's own form.
TEST_F(EntryToldChanges, AnOlderFilesDeckMovedAsItEntersCountsAsAChange)
{
    Design d = DesignFixtures::tutor();
    ASSERT_EQ(d.deck[2], QPoint(2350, 260));
    d.deck[2].setY(130);
    const QString path = fileOf(d, Reader::OlderFile);
    const QString box = expectToldAndCounted(path, Reader::OlderFile);
    EXPECT_TRUE(box.contains(QStringLiteral("from station 235 cm, 13 cm high, to station 235 cm, "))) << box.toStdString();
    open(path, Reader::OlderFile);
    EXPECT_TRUE(countsAsChanged()) << box.toStdString();
}

// An entry whose deck the build, its rules and its repair all move names the
// deck's move once, from the file's points to the points held: every point
// it names as where a point came from is one the file holds, and every
// point it names as where one went is held.
TEST_F(EntryToldChanges, TheDeckIsToldOnceFromItsFileToWhereItIsHeld)
{
    const QString path = QDir(accounts).filePath(QStringLiteral("entry-tells-deck-twice-two-accounts.xml"));
    const QString box = expectToldAndCounted(path);
    const QString opening = QStringLiteral("As the design entered, the profile's rules and the reading");
    ASSERT_EQ(box.count(opening), 1) << box.toStdString();
    open(path, Reader::DesignFile);
    const QList<QPoint> file = GeneratedDesignFiles::designOfFile(path).deck;
    const QList<QPoint> held = DesignState::of(core()).deck;
    const auto named = [](const QPoint& p) {
        return QStringLiteral("station %1, %2 high")
            .arg(MeasureText::centimetres(p.x()), MeasureText::centimetres(p.y()));
    };
    static const QRegularExpression move(QStringLiteral("from (station [^,]+, [^;)]+ high), to (station [^,]+, "
                                                        "[^;)]+ high)"));
    int moves = 0;
    for (auto it = move.globalMatch(box); it.hasNext(); ++moves) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_TRUE(std::any_of(file.begin(), file.end(), [&](const QPoint& p) { return named(p) == m.captured(1); }))
            << m.captured(1).toStdString() << " is no point of the file";
        EXPECT_TRUE(std::any_of(held.begin(), held.end(), [&](const QPoint& p) { return named(p) == m.captured(2); }))
            << m.captured(2).toStdString() << " is no point held";
    }
    // Every point of the file not held is named.
    for (const QPoint& p : file) {
        if (!held.contains(p))
            EXPECT_TRUE(box.contains(QStringLiteral("from ") + named(p))) << named(p).toStdString();
    }
    EXPECT_GT(moves, 0) << box.toStdString();
}

// A 402 mm hull whose deck the build cuts at both ends (the bow point at
// 3 mm and the stern point at 400 mm moved inside the hull, the point at
// 241 mm left out) while the rule of the stations moves the waterline's
// leave: the deck's sentence lists the points held and, after them, the
// file's own six, each where the file puts it, and names no point the
// build alone left on the way.
TEST_F(EntryToldChanges, ADeckTheBuildCutsAtItsEndsIsToldFromItsFileWhole)
{
    const QString path =
        QDir(entered).filePath(QStringLiteral("looked-at-seam-width-window-tells-waterline-outside-seam.xml"));
    const QString box = expectToldAndCounted(path);
    ASSERT_TRUE(box.contains(QLatin1String("The design windows keep the design's stations"))) << box.toStdString();
    open(path, Reader::DesignFile);
    QStringList held;
    for (const QPoint& p : DesignState::of(core()).deck)
        held << QStringLiteral("at station %1, %2 high")
                    .arg(MeasureText::centimetres(p.x()), MeasureText::centimetres(p.y()));
    // The file's deck: (3,390) (144,220) (188,260) (224,190) (241,270)
    // (400,200) in millimetres.
    const QString fromTheFile = QStringLiteral(
        "(it had the points at station 0.3 cm, 39 cm high; at station 14.4 cm, 22 cm high; at station 18.8 cm, "
        "26 cm high; at station 22.4 cm, 19 cm high; at station 24.1 cm, 27 cm high; at station 40 cm, 20 cm high).");
    const QString sentence =
        QStringLiteral("As the design entered, the profile's rules and the reading left its deck with the points ")
        + held.join(QStringLiteral("; ")) + QLatin1Char(' ') + fromTheFile;
    EXPECT_EQ(box.count(QLatin1String("As the design entered, the profile's rules and the reading")), 1)
        << box.toStdString();
    EXPECT_TRUE(box.contains(sentence)) << box.toStdString() << "\nwanted: " << sentence.toStdString();
}

// Over the generator's files of the program's own form, as each enters
// through the door: the deck's move is told at most once, to points the
// design holds; points the reader leaves out count
// as a change; and a design counted unchanged differs from its file in no
// value, text, tweak point or deck point the file held.
TEST_F(EntryToldChanges, GeneratedFilesTellTheDeckOnceAndCountWhatWasLeftOut)
{
    const GeneratedDesignFiles::Generator generator(entered, QStringLiteral(HALVOREN_SAVED_DESIGNS));
    const unsigned first = GeneratedDesignFiles::firstSeed();
    static const QRegularExpression move(QStringLiteral("from (station [^,]+, [^;)]+ high), to (station [^,]+, "
                                                        "[^;)]+ high)"));
    const auto named = [](const QPoint& p) {
        return QStringLiteral("station %1, %2 high")
            .arg(MeasureText::centimetres(p.x()), MeasureText::centimetres(p.y()));
    };
    const auto names = [&](const QList<QPoint>& points, const QString& text) {
        return std::any_of(points.begin(), points.end(), [&](const QPoint& p) { return named(p) == text; });
    };
    int leftOut = 0;
    for (unsigned seed = first; seed < first + GeneratedDesignFiles::count(120); ++seed) {
        const GeneratedDesignFiles::Generated g = generator.make(seed);
        if (g.form.professional || GeneratedDesignFiles::knownFault(seed, "door"))
            continue;
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + g.madeOf);
        const QString path = write(g.document());
        const qsizetype from = dialogs.boxes.size();
        if (!open(path, Reader::DesignFile))
            continue;
        const QString box = dialogs.texts(from).join(QStringLiteral("\n\n"));
        const Design file = GeneratedDesignFiles::designOfFile(path);
        const DesignState held = DesignState::of(core());
        EXPECT_LE(box.count(QStringLiteral("As the design entered, the profile's rules and the reading")), 1)
            << box.toStdString();
        // Where the deck went is held.
        for (auto it = move.globalMatch(box); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            EXPECT_TRUE(names(held.deck, m.captured(2))) << m.captured(2).toStdString() << " is no point held";
        }
        const bool pointsLeftOut = (!file.rocker.isEmpty() && held.rocker.isEmpty())
            || (!file.seamWidth.isEmpty() && held.seamWidth.isEmpty());
        leftOut += pointsLeftOut ? 1 : 0;
        if (pointsLeftOut)
            EXPECT_TRUE(countsAsChanged()) << box.toStdString();
        if (!countsAsChanged())
            EXPECT_FALSE(differsFromItsFile(path, Reader::DesignFile)) << box.toStdString();
    }
    // The run meets files whose points the reader leaves out.
    EXPECT_GT(leftOut, 0);
}

// The figures an entry leaves current are those of the design it holds,
// whatever rule of the entry moved a value after they were made (the raise,
// the deck's build and its repairs, a tweak started over): the wetted
// surface and the total volume read from the design held equal those of its
// save entered fresh. Over the entry's case files and the generator's files.
TEST_F(EntryToldChanges, TheFiguresAnEntryLeavesAreThoseOfItsSaveEnteredFresh)
{
    const auto figures = [](Kayak& design) {
        design.UM->UpdateIfNecessary(QStringLiteral("allXS"));
        const double wetted = design.XG->rTotalWettedSurface();
        design.PolyVorn->BuildFor(design);
        return std::make_pair(wetted, design.PolyVorn->TotalVolumeCM3);
    };
    QStringList paths;
    for (const QString& folderName : {entered, accounts}) {
        const QDir cases(folderName);
        for (const QString& name : cases.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            paths.append(cases.filePath(name));
    }
    const GeneratedDesignFiles::Generator generator(entered, QStringLiteral(HALVOREN_SAVED_DESIGNS));
    const unsigned first = GeneratedDesignFiles::firstSeed();
    for (unsigned seed = first; seed < first + GeneratedDesignFiles::count(60); ++seed) {
        const GeneratedDesignFiles::Generated g = generator.make(seed);
        if (!g.form.professional && !GeneratedDesignFiles::knownFault(seed, "door"))
            paths.append(write(g.document()));
    }
    int opened = 0;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        if (!open(path, Reader::DesignFile))
            continue;
        ++opened;
        const auto held = figures(*app.Vorn);
        const QString saved = folder.filePath(QStringLiteral("saved%1").arg(++files));
        ASSERT_TRUE(core().saveCurrentKayakData(saved));
        Kayak fresh(Kayak::Memory::None);
        ASSERT_TRUE(readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, saved); }));
        const auto entered = figures(fresh);
        EXPECT_NEAR(held.first, entered.first, 0.5);
        EXPECT_EQ(held.second, entered.second);
    }
    EXPECT_GT(opened, 0);
}

}  // namespace
