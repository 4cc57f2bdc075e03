#include "design/EnteredDeckRepair.h"

#include "core/MeasureText.h"
#include "core/TwoIntArray.h"
#include "design/Kayak.h"
#include "design/LeastBowSeam.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

// The rounds of the deck's rules and its reading are bounded by what
// settles: they end when a round moves nothing, when the reading takes back
// all the rules move, or when a round comes back to a deck an earlier round
// started from, which the rounds go round for ever. Most decks settle within
// a few rounds; a deck whose points each round moves a little further (the
// rules raise a point past the bow seam's cap, the reading lowers it, and a
// point beside it moves on) may take some hundreds. The decks a design may
// hold are finitely many, so a deck that never settles comes back; this many
// rounds only guards against one that would move on far past any that
// settles.
constexpr int guardRounds = 1000;

constexpr int cap = Sideview::deckHeightCap;

QString at(int station, int height)
{
    return QStringLiteral("at station %1, %2 high")
        .arg(MeasureText::centimetres(station), MeasureText::centimetres(height));
}

bool samePoint(const TwoIntArray& a, int i, const TwoIntArray& b, int j)
{
    return a.get1(i) == b.get1(j) && a.get2(i) == b.get2(j);
}

bool holds(const TwoIntArray& deck, const TwoIntArray& other, int j)
{
    for (int i = 0; i <= deck.UBound(); ++i) {
        if (samePoint(deck, i, other, j))
            return true;
    }
    return false;
}

QString capitalised(QString text)
{
    text[0] = text[0].toUpper();
    return text;
}

// What the design keeps of its deck, in words that depend on the deck kept
// alone: a saved design opened again keeps the same deck and says the same.
const QString keptAsRead = QStringLiteral("the design keeps its deck points where the reading leaves them");

QString cannotStand()
{
    return QStringLiteral("The deck cannot stand 1 cm above the seam all along as the profile would keep it: ");
}

// The rules raise a deck point clear of the seam past the bow seam's cap on
// deck points, which the reading takes back.
QString beyondTheCap(int station, int height, int bowSeam)
{
    return cannotStand()
        + QStringLiteral("to stand clear of the seam, its deck point at station %1 would stand %2 high, higher than "
                         "three times the bow seam height of %3, and a design keeps no deck point higher. ")
              .arg(MeasureText::centimetres(station), MeasureText::centimetres(height), MeasureText::centimetres(bowSeam))
        + capitalised(keptAsRead)
        + QStringLiteral(". Raise the bow seam to at least %1 in the profile.")
              .arg(MeasureText::centimetres(LeastBowSeam::under(height)));
}

// Why the rules every kept deck meets cannot be kept on the deck read, by
// its first point the reading moves back: a raise clear of the seam past
// the bow seam's cap on deck points, or a point the rules and the reading
// move by turns. The design keeps the deck read.
QString deckKeptAsRead(const TwoIntArray& repaired, const TwoIntArray& read, int bowSeam)
{
    const QString kept = capitalised(keptAsRead);
    const QString raiseNearest = QStringLiteral(". Raise the deck points that stand nearest the seam in the profile.");
    for (int i = 0; i <= repaired.UBound() && i <= read.UBound(); ++i) {
        const int station = repaired.get1(i);
        const int height = repaired.get2(i);
        if (samePoint(repaired, i, read, i))
            continue;
        if (height > cap * bowSeam && read.get2(i) < height)
            return beyondTheCap(station, height, bowSeam);
        return cannotStand()
            + QStringLiteral("its rules and the reading move its deck point at station %1, %2 high, to one place "
                             "and back. ")
                  .arg(MeasureText::centimetres(station), MeasureText::centimetres(height))
            + kept + raiseNearest;
    }
    return cannotStand() + QStringLiteral("its rules and the reading add and leave out its points by turns. ")
        + kept + raiseNearest;
}

}  // namespace

// A deck the rules cannot keep (the repair cannot finish, or the reading
// takes back what it moved) is kept as the round before left it, with a
// notice: a file that opened before is not refused for it. A deck the rounds
// never settle is refused by its point.
EnteredDeckRepair::Outcome EnteredDeckRepair::run(Kayak& design, const DesignWrite& write)
{
    if (!design.SV || !design.SV->deckBL || design.storedNow(WriteReadCore::iLength) <= 0)
        return {};
    WriteReadCore& core = *design.kayakCore;
    const bool asLoaded = core.nowEquals(core.startCopy());
    const TwoIntArray entered = core.coreNowDeck;
    Sideview& profile = *design.SV;
    design.UM->UpdateIfNecessary(QStringLiteral("deck"));
    Outcome outcome;
    TwoIntArray firstRead;
    // The decks the rounds started from: the rules and the reading read the
    // deck and the stored values alone, which the rounds do not change, so a
    // deck met again is met again each time after.
    QList<TwoIntArray> started;
    for (int round = 1;; ++round) {
        const TwoIntArray start = core.coreNowDeck;
        started.append(start);
        profile.DeckLineFromDesign();
        if (!profile.RepairDeckLine()) {
            // Half a repair is no deck: the design keeps the deck of the
            // round before, which the reading keeps.
            outcome.notice = QStringLiteral("The deck does not stand 1 cm above the seam all along, and the "
                                            "profile's repair cannot raise it so without folding it back: ")
                + keptAsRead + QStringLiteral(". Raise the deck points that stand nearest the seam in the profile.");
            outcome.moved = movedAsItEntered(start, entered);
            break;
        }
        design.storeProfileDeck(write);
        const TwoIntArray repaired = core.coreNowDeck;
        profile.BezDeckUpdate(write);
        design.storeProfileDeck(write);
        if (repaired.samePoints(start) && core.coreNowDeck.samePoints(start))
            break;
        // Reading takes back what the rules moved: every round would.
        if (core.coreNowDeck.samePoints(start)) {
            outcome.notice = deckKeptAsRead(repaired, start, design.storedNow(WriteReadCore::iSeamHtBow));
            outcome.moved = movedAsItEntered(start, entered);
            break;
        }
        if (round == 1)
            firstRead = core.coreNowDeck;
        const bool comesBack = std::any_of(started.cbegin(), started.cend(), [&core](const TwoIntArray& deck) {
            return deck.samePoints(core.coreNowDeck);
        });
        if (comesBack || round == guardRounds)
            return {neverSettles(entered, firstRead, comesBack), QString(), QString()};
    }
    if (!outcome.notice.isEmpty()) {
        profile.DeckLineFromDesign();
        profile.HighestDeckDetermine();
    }
    if (core.coreNowDeck.samePoints(entered))
        return outcome;
    design.UM->ItemChanged(QStringLiteral("deck"));
    design.UM->UpdateEverything();
    if (asLoaded)
        core.keepRepairedDeckAsLoaded(write);
    return outcome;
}

QString EnteredDeckRepair::movedAsItEntered(const TwoIntArray& kept, const TwoIntArray& entered)
{
    if (kept.samePoints(entered))
        return QString();
    QStringList points;
    if (kept.UBound() == entered.UBound()) {
        for (int i = 0; i <= kept.UBound(); ++i) {
            if (samePoint(kept, i, entered, i))
                continue;
            points << QStringLiteral("from station %1, %2 high, to station %3, %4 high")
                          .arg(MeasureText::centimetres(entered.get1(i)), MeasureText::centimetres(entered.get2(i)),
                               MeasureText::centimetres(kept.get1(i)), MeasureText::centimetres(kept.get2(i)));
        }
        return QStringLiteral("As the design entered, the profile's rules and the reading moved its deck points (%1).")
            .arg(points.join(QStringLiteral("; ")));
    }
    // Points left out or added: the deck kept and the deck it had, whole,
    // so that no point moves untold.
    QStringList had;
    for (int i = 0; i <= kept.UBound(); ++i)
        points << at(kept.get1(i), kept.get2(i));
    for (int i = 0; i <= entered.UBound(); ++i)
        had << at(entered.get1(i), entered.get2(i));
    return QStringLiteral("As the design entered, the profile's rules and the reading left its deck with the points "
                          "%1 (it had the points %2).")
        .arg(points.join(QStringLiteral("; ")), had.join(QStringLiteral("; ")));
}

QString EnteredDeckRepair::neverSettles(const TwoIntArray& entered, const TwoIntArray& firstRead, bool comesBack)
{
    const QString opening = QStringLiteral("The design's deck cannot be kept as the profile shows it: the deck's "
                                           "rules and its reading ");
    const QString further = comesBack
        ? QStringLiteral(", in one round, and bring the deck back to where an earlier round found it, so that the "
                         "rounds go round the same decks without end. Raise the deck points that stand nearest the "
                         "seam.")
        : QStringLiteral(", in one round, and move its points a little further in each round after. "
                         "Raise the deck points that stand nearest the seam.");
    if (entered.UBound() == firstRead.UBound()) {
        for (int i = 0; i <= entered.UBound(); ++i) {
            if (!samePoint(entered, i, firstRead, i))
                return opening
                    + QStringLiteral("move its deck point %1, to station %2, %3 high")
                          .arg(at(entered.get1(i), entered.get2(i)), MeasureText::centimetres(firstRead.get1(i)),
                               MeasureText::centimetres(firstRead.get2(i)))
                    + further;
        }
    }
    for (int i = 0; i <= entered.UBound(); ++i) {
        if (!holds(firstRead, entered, i))
            return opening + QStringLiteral("leave out its deck point %1").arg(at(entered.get1(i), entered.get2(i)))
                + further;
    }
    int added = 0;
    while (added < firstRead.UBound() && holds(entered, firstRead, added))
        ++added;
    return opening + QStringLiteral("add a deck point %1").arg(at(firstRead.get1(added), firstRead.get2(added)))
        + further;
}
