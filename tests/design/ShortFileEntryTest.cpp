// Design files of hulls shorter than the least length a design keeps
// (400 mm): laid out as Create lays a design out, some with tweak points set
// for the short hull, switched on or off. Read through the design door as the
// windows read a file, each opens raised to 400 mm with one box that says so
// (and names a tweak it switched off), or is refused by name, with the raise,
// and nothing told as opened. What opened saves and opens again as held.

#include "ReadDesignCheck.h"
#include "support/DesignWriteFixture.h"

#include "core/MeasureText.h"
#include "design/DesignDoor.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/RefusalWording.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

using W = WriteReadCore;
using namespace ReadCheck;

constexpr Tweaks tweakCases[] = {
    {"no tweak", false, false, false, false},
    {"rocker points, tweak off", true, false, false, false},
    {"rocker tweak on", true, true, false, false},
    {"seam-width points, tweak off", false, false, true, false},
    {"seam-width tweak on", false, false, true, true},
    {"both tweaks on", true, true, true, true},
    {"both tweaks' points, both off", true, false, true, false},
};

// Create's design of that length, with tweak points set for it: the rocker
// through its ends, the waterline's entry and leave and the greatest draft;
// the seam width through its ends and its widest station.
Design shortDesign(int length, const Tweaks& t)
{
    Kayak maker(Kayak::Memory::None);
    maker.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Tiny"), QString(), length, 2, 5000);
    maker.SV->BezDeckUpdate(fixtureWrite());
    maker.kayakCore->keepCountsWithPoints(fixtureWrite());
    const W& core = *maker.kayakCore;
    Design d;
    for (int row = 0; row <= W::iLastParameter; ++row)
        d.values[static_cast<size_t>(row)] = core.coreNow_Int.get2(row);
    d.name = QStringLiteral("Tiny");
    for (int i = 0; i <= core.coreNowDeck.UBound(); ++i)
        d.deck.append(QPoint(core.coreNowDeck.get1(i), core.coreNowDeck.get2(i)));
    const auto v = [&](int row) { return d.values[static_cast<size_t>(row)]; };
    // Create rounds the waterline's leave to 10 mm, beyond the stern of a
    // hull off the grid; a file keeps it inside.
    d.values[W::iLeave] = std::min(v(W::iLeave), length - 10);
    if (t.rocker) {
        d.rocker = {{0, v(W::iSeamHtBow) / 2},
                    {v(W::iEnter), 0},
                    {v(W::iRockLocMaxDrft), -v(W::iRockMaxDrft)},
                    {v(W::iLeave), 0},
                    {length, v(W::iSeamHtStern) / 2}};
        d.values[W::iTotRockPoint] = 5;
        d.values[W::iTwkRockInUse] = t.rockerOn ? 1 : 0;
    }
    if (t.seamWidth) {
        d.seamWidth = {{0, 5}, {v(W::iSeamLocMaxWth), v(W::iSeamMaxWth) / 2}, {length, 5}};
        d.values[W::iTotSmWthPoint] = 3;
        d.values[W::iTwkSmWthInUse] = t.seamWidthOn ? 1 : 0;
    }
    return d;
}

class ShortFileEntry : public ReadDesignCheck {
protected:
    int stored(int row) { return core().coreNow_Int.get2(row); }

    // The file read through the door: one box or one refusal. A refusal
    // names the raise, unless the reader refused the file for what it holds
    // as written; nothing of it was kept.
    void expectOneBoxOrRefusedByName(const QString& path, Reader reader, int length, const Tweaks& t)
    {
        dialogs.messages.clear();
        const DesignState before = DesignState::of(core());
        const bool opened = open(path, reader);
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
        const QString& box = dialogs.messages[0];
        if (!opened) {
            EXPECT_TRUE(box.endsWith(QStringLiteral(" The file was not opened."))) << box.toStdString();
            EXPECT_FALSE(box.contains(QStringLiteral("it opens 40 cm long"))) << box.toStdString();
            EXPECT_TRUE(DesignState::of(core()) == before);
            ADD_FAILURE() << "refused: " << box.toStdString();
            return;
        }
        // In centimetres, as the windows show the length.
        EXPECT_EQ(box.count(QStringLiteral("The design is %1 cm long, shorter than the least length a design keeps "
                                           "(40 cm): it opens 40 cm long")
                                .arg(length / 10.0)),
                  1)
            << box.toStdString();
        EXPECT_EQ(RefusalWording::faults(box, RefusalWording::Of::Notice), QStringList()) << box.toStdString();
        EXPECT_EQ(stored(W::iLength), 400);
        // A tweak set for the shorter hull no longer holds it: one in use is
        // switched off with the raise, and the points of one off are
        // proposed anew, told in its rules' words, never dropped untold.
        EXPECT_EQ(stored(W::iTwkRockInUse), 0);
        EXPECT_EQ(stored(W::iTwkSmWthInUse), 0);
        EXPECT_EQ(box.contains(QStringLiteral("rocker tweak")), t.rocker) << box.toStdString();
        EXPECT_EQ(box.contains(QStringLiteral("seam-width tweak")), t.seamWidth) << box.toStdString();
        EXPECT_EQ(box.contains(QStringLiteral("switched off")), t.rockerOn || t.seamWidthOn) << box.toStdString();

        // What opened saves and opens again as held, and is raised no more.
        savedCopyOpensAsHeldTellingNothingNew(box);
        EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("it opens 40 cm long")).isEmpty());
    }

    // Saves the design held, opened with the box `first`, and opens the
    // saved copy: it opens as held, with one box at most, and what it tells
    // of the hull the first opening told.
    void savedCopyOpensAsHeldTellingNothingNew(const QString& first)
    {
        const QStringList toldFirst = first.split(QStringLiteral("\n\n"));
        const DesignState read = DesignState::of(core());
        const QString saved = folder.filePath(QStringLiteral("saved%1").arg(++files));
        ASSERT_TRUE(core().saveCurrentKayakData(saved));
        dialogs.messages.clear();
        ASSERT_TRUE(open(saved, Reader::DesignFile)) << dialogs.messages.join('|').toStdString();
        EXPECT_LE(dialogs.messages.size(), 1);
        for (const QString& reopened : dialogs.messages) {
            EXPECT_EQ(RefusalWording::faults(reopened, RefusalWording::Of::Notice), QStringList())
                << reopened.toStdString();
            for (const QString& p : reopened.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
                EXPECT_TRUE(toldFirst.contains(p))
                    << "told only when opened again: " << p.toStdString() << "\nfirst told: " << first.toStdString();
        }
        const DesignState again = DesignState::of(core());
        expectSameValues(again, read);
        EXPECT_EQ(again.deck, read.deck);
    }
};

TEST_F(ShortFileEntry, EachOpensRaisedWithOneBoxOrIsRefusedByName)
{
    for (const int length : {399, 300, 211, 205}) {
        for (const Tweaks& t : tweakCases) {
            SCOPED_TRACE(std::to_string(length) + " mm, " + t.name);
            const Design d = shortDesign(length, t);
            expectOneBoxOrRefusedByName(fileOf(d, Reader::DesignFile), Reader::DesignFile, length, t);
            // An older file holds no tweak.
            if (!t.rocker && !t.seamWidth)
                expectOneBoxOrRefusedByName(fileOf(d, Reader::OlderFile), Reader::OlderFile, length, t);
        }
    }
}

// Decks whose bow point stands above three times a low bow seam: the deck's
// rules and the reading move a point as the design enters, raised to the
// least length, and keep it there. Saved and opened again, the design tells
// of its hull nothing its first opening did not tell.
TEST_F(ShortFileEntry, ADeckMovedAsItEnteredTellsNothingNewWhenOpenedAgain)
{
    // Seam heights in mm; 0 keeps Create's.
    const struct {
        int length;
        int bowSeam;
        int sternSeam;
        int lowSeam;
        QList<QPoint> deck;
    } cases[] = {
        {290, 25, 0, 152, {{15, 340}, {275, 31}}},
        {263, 38, 26, 0, {{15, 340}, {248, 82}}},
        {355, 30, 0, 153, {{15, 45}, {340, 190}}},
        {343, 22, 67, 151, {{15, 100}, {328, 157}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " mm, bow seam " + std::to_string(c.bowSeam) + " mm");
        Design d = shortDesign(c.length, tweakCases[0]);
        d.values[W::iSeamHtBow] = c.bowSeam;
        if (c.sternSeam > 0)
            d.values[W::iSeamHtStern] = c.sternSeam;
        if (c.lowSeam > 0)
            d.values[W::iSeamHtLow] = c.lowSeam;
        d.deck = c.deck;
        d.values[W::iTotDeckPoint] = static_cast<int>(c.deck.size());
        dialogs.messages.clear();
        ASSERT_TRUE(open(fileOf(d, Reader::DesignFile), Reader::DesignFile))
            << dialogs.messages.join('|').toStdString();
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
        const QString first = dialogs.messages[0];
        // Each of these decks moves as it enters, and the box says so.
        EXPECT_NE(DesignState::of(core()).deck, c.deck);
        EXPECT_TRUE(first.contains(QStringLiteral("Raise the bow seam to at least"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("\n\nAs the design entered, the profile's rules and the reading "
                                                  "moved its deck points (from station ")))
            << first.toStdString();
        savedCopyOpensAsHeldTellingNothingNew(first);
    }
}

// Short files damaged at random in the values the windows edit: whatever is
// refused says so once, naming the raise where the refusal comes from the
// raised hull, and changes nothing on disk or in the design; whatever opens
// shows the one box that tells of the raise.
TEST_F(ShortFileEntry, DamagedShortFilesOpenWithOneBoxOrAreRefusedWithTheRaise)
{
    QRandomGenerator random(6700);
    const int rows[] = {W::iSeamMaxWth, W::iWtrLnMaxWth, W::iCA_MaxArea, W::iRockMaxDrft, W::iSeamHtBow,
                        W::iSeamHtStern, W::iSeamHtLow, W::iRock_B, W::iRock_S, W::iSideType, W::iDeckType};
    int refusedNamingTheRaise = 0;
    for (int n = 0; n < 60; ++n) {
        const int length = random.bounded(200, 400);
        const Tweaks& t = tweakCases[random.bounded(static_cast<int>(std::size(tweakCases)))];
        Design d = shortDesign(length, t);
        const int row = rows[random.bounded(static_cast<int>(std::size(rows)))];
        const int value = random.bounded(1, 2 * std::max(2, d.values[static_cast<size_t>(row)]) + 2);
        d.values[static_cast<size_t>(row)] = value;
        SCOPED_TRACE(QStringLiteral("%1 mm, %2, %3 = %4").arg(length).arg(QLatin1String(t.name)).arg(W::parameterName(row)).arg(value).toStdString());
        const Reader reader = (t.rocker || t.seamWidth || random.bounded(2) == 0) ? Reader::DesignFile : Reader::OlderFile;
        const QString path = fileOf(d, reader);
        dialogs.messages.clear();
        const DesignState before = DesignState::of(core());
        const auto data = folderContents(AppFolders::dataFolder());
        if (open(path, reader)) {
            // Raised, it tells so: one box, the raise in it.
            ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
            EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("shorter than the least length a design keeps")))
                << dialogs.messages[0].toStdString();
            EXPECT_EQ(stored(W::iLength), 400);
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
        const QString& refusal = dialogs.messages[0];
        EXPECT_TRUE(refusal.endsWith(QStringLiteral(" The file was not opened."))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QStringLiteral("it opens 40 cm long"))) << refusal.toStdString();
        EXPECT_EQ(RefusalWording::faults(refusal, RefusalWording::Of::File), QStringList()) << refusal.toStdString();
        // A station beyond the file's hull lies in the raised hull: it is
        // named only with the raise.
        bool beyondTheFile = false;
        static const QRegularExpression station(QStringLiteral("at station ([0-9.,]+) cm"));
        for (auto it = station.globalMatch(refusal); it.hasNext();)
            beyondTheFile = beyondTheFile || it.next().captured(1).remove(QLatin1Char(',')).toDouble() * 10 > length;
        if (beyondTheFile) {
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("The design is %1 cm long").arg(length / 10.0)))
                << refusal.toStdString();
        }
        if (refusal.startsWith(QStringLiteral("The design is %1 cm long").arg(length / 10.0)))
            ++refusedNamingTheRaise;
        EXPECT_TRUE(DesignState::of(core()) == before);
        EXPECT_EQ(folderContents(AppFolders::dataFolder()), data);
    }
    // The table reaches refusals of the raised hull.
    EXPECT_GT(refusedNamingTheRaise, 0);
}

}  // namespace

// A short file whose deck the build and the raise change: points left out
// as the deck is built and points carried aft as the stations move into
// the longer hull. The one box names the deck's whole move, every point the
// file held and the design does not with where it stood, every point the
// design holds and the file did not, once; and the save opens telling
// nothing new.
TEST_F(ShortFileEntry, ARaisedDeckIsToldPointByPointFromItsFile)
{
    // For a 300 mm hull; a shorter one takes the stations in proportion.
    const QList<QList<QPoint>> decks = {
        {{5, 340}, {20, 390}, {108, 220}, {141, 260}, {168, 190}, {180, 270}, {280, 200}},
        {{5, 250}, {150, 200}, {280, 230}},
    };
    for (const int length : {300, 250}) {
        for (QList<QPoint> deck : decks) {
            for (QPoint& p : deck)
                p.setX(p.x() * length / 300);
            SCOPED_TRACE(std::to_string(length) + " mm, " + std::to_string(deck.size()) + " deck points");
            Design d = shortDesign(length, tweakCases[0]);
            d.deck = deck;
            d.values[W::iTotDeckPoint] = static_cast<int>(deck.size());
            dialogs.messages.clear();
            ASSERT_TRUE(open(fileOf(d, Reader::DesignFile), Reader::DesignFile))
                << dialogs.messages.join('|').toStdString();
            ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
            const QString box = dialogs.messages[0];
            const QList<QPoint> held = DesignState::of(core()).deck;
            const auto named = [](const QPoint& p) {
                return QStringLiteral("station %1, %2 high")
                    .arg(MeasureText::centimetres(p.x()), MeasureText::centimetres(p.y()));
            };
            // The 30 cm hull's seven points: the build leaves out the
            // points at 0.5 and 18 cm, and the raise carries the stern
            // point 10 cm aft with the stern, to 38 cm.
            if (length == 300 && deck.size() == 7) {
                const QList<QPoint> raised = {{20, 390}, {108, 220}, {141, 260}, {168, 190}, {380, 200}};
                EXPECT_EQ(held, raised);
            }
            if (held == deck)
                continue;
            EXPECT_EQ(box.count(QStringLiteral("As the design entered, the profile's rules and the reading")), 1)
                << box.toStdString();
            for (const QPoint& p : deck) {
                if (!held.contains(p))
                    EXPECT_TRUE(box.contains(named(p))) << named(p).toStdString() << " untold in\n" << box.toStdString();
            }
            for (const QPoint& p : held) {
                if (!deck.contains(p))
                    EXPECT_TRUE(box.contains(named(p))) << named(p).toStdString() << " untold in\n" << box.toStdString();
            }
            savedCopyOpensAsHeldTellingNothingNew(box);
        }
    }
}

// The raise is the entry's: once the short file opened raised, an edit of
// the design held that is refused says why in words of the design as held,
// 40 cm long, with nothing of the raise.
TEST_F(ShortFileEntry, AnEditAfterTheRaiseIsRefusedWithoutIt)
{
    for (const int length : {300, 207}) {
        SCOPED_TRACE(std::to_string(length) + " mm");
        ASSERT_TRUE(open(fileOf(shortDesign(length, tweakCases[0]), Reader::DesignFile), Reader::DesignFile))
            << dialogs.messages.join('|').toStdString();
        ASSERT_EQ(stored(W::iLength), Kayak::leastLength);
        // The bow seam lowered to 1 cm, the least the program works with:
        // the deck's points stand above three times it, which the design
        // refuses.
        const QString refusal = DesignDoor::run(*app.Vorn, [&](const DesignWrite& write) {
                                    core().nowInts(write).set2(W::iSeamHtBow, 10);
                                    app.Vorn->UM->ItemChanged(QStringLiteral("iSeamHtBow"));
                                }).refusal;
        EXPECT_TRUE(refusal.contains(QStringLiteral("three times"))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QStringLiteral("shorter than the least length"))) << refusal.toStdString();
        EXPECT_EQ(stored(W::iLength), Kayak::leastLength);
    }
}
