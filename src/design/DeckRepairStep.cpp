#include "design/DeckRepairStep.h"

#include "design/DesignEditJudge.h"
#include "design/Kayak.h"
#include "design/ReopenedDeck.h"
#include "geometry/Sideview.h"

#include <QList>
#include <QPoint>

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
    return QString();
}
