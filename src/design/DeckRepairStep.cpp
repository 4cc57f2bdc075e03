#include "design/DeckRepairStep.h"

#include "core/DialogService.h"
#include "core/MeasureText.h"
#include "design/DesignEditJudge.h"
#include "design/Kayak.h"
#include "design/ReopenedDeck.h"
#include "geometry/Sideview.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// The rows the deck repair reads besides the deck points: the length and
// every value that shapes the seam line.
constexpr WriteReadCore::Index readRows[] = {
    WriteReadCore::iLength,       WriteReadCore::iSeamHtBow, WriteReadCore::iSeamHtStern,
    WriteReadCore::iSeamHtLow,    WriteReadCore::iSeamLocHtLow, WriteReadCore::iSeamHt_B,
    WriteReadCore::iSeamHt_mB,    WriteReadCore::iSeamHt_mS, WriteReadCore::iSeamHt_S};

bool readsChanged(const Kayak& design, const WriteReadCore::CopyParts& before)
{
    const WriteReadCore& core = *design.kayakCore;
    for (const WriteReadCore::Index row : readRows) {
        if (core.coreNow_Int.get2(row) != before.values.value(row))
            return true;
    }
    return !core.coreNowDeck.samePoints(before.deck);
}

// Whether the edit moved the bow seam and the deck point beside the bow with
// it, and nothing else of the deck, as the bow seam's field does.
ReopenedDeck::BesideTheBow besideTheBow(const Kayak& design, const WriteReadCore::CopyParts& before)
{
    using Beside = ReopenedDeck::BesideTheBow;
    const WriteReadCore& core = *design.kayakCore;
    const int moved = core.coreNow_Int.get2(WriteReadCore::iSeamHtBow) - before.values.value(WriteReadCore::iSeamHtBow);
    const TwoIntArray& deck = core.coreNowDeck;
    if (moved == 0 || deck.UBound() < 0 || deck.UBound() != before.deck.UBound())
        return Beside::Stands;
    if (deck.get1(0) != before.deck.get1(0) || deck.get2(0) - before.deck.get2(0) != moved)
        return Beside::Stands;
    for (int i = 1; i <= deck.UBound(); ++i) {
        if (deck.get1(i) != before.deck.get1(i) || deck.get2(i) != before.deck.get2(i))
            return Beside::Stands;
    }
    return Beside::FollowsTheSeam;
}

// The seam heights the profile's seam fields change: the end seams, each
// moving the deck point beside its end with it, and the lowest seam, which
// an end seam may hold down.
constexpr WriteReadCore::Index seamHeightRows[] = {WriteReadCore::iSeamHtBow, WriteReadCore::iSeamHtStern,
                                                   WriteReadCore::iSeamHtLow};

bool isSeamHeight(int row)
{
    return std::find(std::begin(seamHeightRows), std::end(seamHeightRows), row) != std::end(seamHeightRows);
}

QString at(int station, int height)
{
    return QStringLiteral("station %1, %2 high").arg(MeasureText::centimetres(station), MeasureText::centimetres(height));
}

bool holds(const TwoIntArray& deck, int station, int height)
{
    for (int i = 0; i <= deck.UBound(); ++i) {
        if (deck.get1(i) == station && deck.get2(i) == height)
            return true;
    }
    return false;
}

QString seamEditMovedDeckPoints(const WriteReadCore::CopyParts& before, const WriteReadCore::CopyParts& now);

// What the profile's rules did after an edit that changed seam heights or
// the lowest seam's station alone: the lowest seam an end seam lowered, and
// each deck point the deck's rules moved, from where the design held it to
// where it stands, and each point they added or left out. The point beside
// an end seam that moved with it, as its field moves it, moved by the edit,
// not by the rules. Empty when the rules moved nothing.
QString seamEditMovedDeck(const Kayak& design, const WriteReadCore::CopyParts& before)
{
    const WriteReadCore& core = *design.kayakCore;
    const WriteReadCore::CopyParts now = core.keepNow();
    if (now.values.size() != before.values.size() || now.texts != before.texts)
        return QString();
    bool seamMoved = false;
    for (int row = 0; row < now.values.size(); ++row) {
        if (now.values[row] == before.values[row] || row == WriteReadCore::iTotDeckPoint)
            continue;
        if (!isSeamHeight(row) && row != WriteReadCore::iSeamLocHtLow)
            return QString();
        seamMoved = true;
    }
    if (!seamMoved)
        return QString();
    const auto changed = [&](WriteReadCore::Index row) { return now.values[row] != before.values[row]; };
    const WriteReadCore::Index edited = changed(WriteReadCore::iSeamHtBow) ? WriteReadCore::iSeamHtBow
        : changed(WriteReadCore::iSeamHtStern)                            ? WriteReadCore::iSeamHtStern
        : changed(WriteReadCore::iSeamHtLow)                              ? WriteReadCore::iSeamHtLow
                                                                           : WriteReadCore::iSeamLocHtLow;
    const QString seam = edited == WriteReadCore::iSeamHtBow ? QStringLiteral("bow seam")
        : edited == WriteReadCore::iSeamHtStern             ? QStringLiteral("stern seam")
                                                             : QStringLiteral("lowest seam");
    // The lowest seam moved along the hull is named by its station.
    const QString opening = edited == WriteReadCore::iSeamLocHtLow
        ? QStringLiteral("With the lowest seam at station %1, ").arg(MeasureText::centimetres(now.values[edited]))
        : QStringLiteral("With the %1 %2 high, ").arg(seam, MeasureText::centimetres(now.values[edited]));
    // An end seam kept lowers the lowest seam that stood less than 1 cm
    // below it: a value the edit's rule moved, named as the deck's are.
    QString lowest;
    if (edited != WriteReadCore::iSeamHtLow && changed(WriteReadCore::iSeamHtLow))
        lowest = QStringLiteral("the profile lowers the lowest seam from %1 to %2 high, to keep it at least 1 cm "
                                "below the lower end seam")
                     .arg(MeasureText::centimetres(before.values[WriteReadCore::iSeamHtLow]),
                          MeasureText::centimetres(now.values[WriteReadCore::iSeamHtLow]));
    const QString deckMoves = seamEditMovedDeckPoints(before, now);
    if (lowest.isEmpty())
        return deckMoves.isEmpty() ? QString() : opening + deckMoves;
    if (deckMoves.isEmpty())
        return opening + lowest + QStringLiteral(".");
    return opening + lowest + QStringLiteral(", and ") + deckMoves;
}

// The deck points the deck's rules moved after a seam height kept, as a
// sentence to follow "With the bow seam 30 cm high, ": "the profile's deck
// rules move deck points you set: ...". Empty when they moved none.
QString seamEditMovedDeckPoints(const WriteReadCore::CopyParts& before, const WriteReadCore::CopyParts& now)
{
    const TwoIntArray& held = before.deck;
    const TwoIntArray& kept = now.deck;
    if (kept.samePoints(held))
        return QString();
    // The deck the edit asks for: the points as held, the one beside an end
    // seam moved as much as the seam.
    TwoIntArray asked = held;
    const auto follow = [&](WriteReadCore::Index row, int point) {
        const int moved = now.values[row] - before.values[row];
        if (moved != 0 && asked.UBound() >= 0)
            asked.set2(point, asked.get2(point) + moved);
    };
    follow(WriteReadCore::iSeamHtBow, 0);
    follow(WriteReadCore::iSeamHtStern, asked.UBound());
    if (kept.samePoints(asked))
        return QString();
    QStringList moves;
    QString verb = QStringLiteral("move");
    if (kept.UBound() == held.UBound()) {
        for (int i = 0; i <= kept.UBound(); ++i) {
            const bool asAsked = kept.get1(i) == asked.get1(i) && kept.get2(i) == asked.get2(i);
            const bool asHeld = kept.get1(i) == held.get1(i) && kept.get2(i) == held.get2(i);
            if (!asAsked && !asHeld)
                moves << QStringLiteral("from %1, to %2").arg(at(held.get1(i), held.get2(i)), at(kept.get1(i), kept.get2(i)));
        }
    } else {
        // The points no longer pair up one for one: each set point that no
        // longer stands, and each point that stands where none was set.
        verb = QStringLiteral("change");
        for (int i = 0; i <= held.UBound(); ++i) {
            if (!holds(kept, held.get1(i), held.get2(i)) && !holds(kept, asked.get1(i), asked.get2(i)))
                moves << QStringLiteral("they leave out the point at %1").arg(at(held.get1(i), held.get2(i)));
        }
        for (int i = 0; i <= kept.UBound(); ++i) {
            if (!holds(held, kept.get1(i), kept.get2(i)) && !holds(asked, kept.get1(i), kept.get2(i)))
                moves << QStringLiteral("they add a point at %1").arg(at(kept.get1(i), kept.get2(i)));
        }
    }
    if (moves.isEmpty())
        return QString();
    return QStringLiteral("the profile's deck rules %1 deck points you set: %2.")
        .arg(verb, moves.join(QStringLiteral("; ")));
}

}  // namespace

QString DeckRepairStep::afterEdit(Kayak& design, const WriteReadCore::CopyParts& before, const DesignWrite& write)
{
    // A design whose profile is gone (a failure took it) has no deck to
    // repair.
    if (!design.SV || !readsChanged(design, before))
        return QString();
    // A deck point higher than three times the bow seam height is one the
    // reading cuts down: the edit would move a point the user set. It is
    // refused naming the point that blocks and the least bow seam height
    // that keeps every point, the one beside the bow following the seam
    // where the edit moved it so.
    const WriteReadCore& core = *design.kayakCore;
    QList<QPoint> points;
    for (int i = 0; i <= core.coreNowDeck.UBound(); ++i)
        points.append(QPoint(core.coreNowDeck.get1(i), core.coreNowDeck.get2(i)));
    const QString aboveTheCap = ReopenedDeck::aboveTheCap(core.coreNow_Int.get2(WriteReadCore::iSeamHtBow), points,
                                                           besideTheBow(design, before));
    if (!aboveTheCap.isEmpty())
        return DesignEditJudge::refusalNamingTheEdit(design, before, aboveTheCap,
                                                     DesignEditJudge::Cause::SaysWhatToDo);
    switch (design.SV->KeepDeckRepaired(write)) {
    case Sideview::DeckKept::Unsettled:
        return DesignEditJudge::refusalNamingTheEdit(
            design, before,
            QStringLiteral("The profile cannot keep the deck 1 cm above the seam without folding it back: its "
                           "repair of the deck does not settle."));
    case Sideview::DeckKept::BeyondTheCap:
        return DesignEditJudge::refusalNamingTheEdit(
            design, before,
            QStringLiteral("The profile cannot keep the deck 1 cm above the seam: it would raise a deck point "
                           "higher than three times the bow seam height, and a design keeps no deck point "
                           "higher."));
    case Sideview::DeckKept::AsItWas:
    case Sideview::DeckKept::Repaired:
        break;
    }
    // A seam height kept moves no deck point the user set, nor the lowest
    // seam, untold: the edit's box says where the profile's rules moved each.
    const QString moved = seamEditMovedDeck(design, before);
    if (!moved.isEmpty())
        DialogService::instance().showMessage(moved);
    return QString();
}
