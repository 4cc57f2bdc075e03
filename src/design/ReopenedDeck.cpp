#include "design/ReopenedDeck.h"

#include "core/DesignStoreIndex.h"
#include "core/MeasureText.h"
#include "geometry/Sideview.h"

namespace {

constexpr int heightCap = Sideview::deckHeightCap;
constexpr int endZone = Sideview::deckEndZone;

QString point(const QPoint& p)
{
    return QStringLiteral("%1 mm high at station %2 mm").arg(p.y()).arg(p.x());
}

// The least bow seam height under which the highest held deck point stands
// no higher than the cap, with the point; empty when none stands above it.
QString capCause(const DesignFileContent& held)
{
    const int bow = held.values[DesignStore::iSeamHtBow];
    const QPoint* highest = nullptr;
    for (const QPoint& p : held.deck) {
        if (!highest || p.y() > highest->y())
            highest = &p;
    }
    if (!highest || highest->y() <= heightCap * bow)
        return QString();
    const int least = (highest->y() + heightCap - 1) / heightCap;
    // The bow seam in centimetres, as its field shows it.
    return QStringLiteral("A bow seam height of %1 is less than a third of the highest deck point (%2): a design "
                          "opens with no deck point higher than three times its bow seam height, so the bow seam "
                          "must stand at least %3 high.")
        .arg(MeasureText::centimetres(bow), point(*highest), MeasureText::centimetres(least));
}

QString nearEnd(const QPoint& p, int length)
{
    if (p.x() < endZone || p.x() > length - endZone)
        return QStringLiteral(": a design opens with one deck point within %1 mm of each end of the hull").arg(endZone);
    return QString();
}

}  // namespace

QString ReopenedDeck::change(const DesignFileContent& held, const QList<QPoint>& reopened)
{
    if (held.deck == reopened)
        return QString();
    const QString cap = capCause(held);
    if (!cap.isEmpty())
        return cap;
    const int length = held.values[DesignStore::iLength];
    const QString opening = QStringLiteral("The design would open again with another deck: ");
    if (held.deck.size() == reopened.size()) {
        for (int i = 0; i < held.deck.size(); ++i) {
            if (held.deck[i] != reopened[i])
                return opening + QStringLiteral("the deck point %1 would stand %2.")
                                     .arg(point(held.deck[i]), point(reopened[i]));
        }
    }
    for (const QPoint& p : reopened) {
        if (!held.deck.contains(p))
            return opening + QStringLiteral("a deck point would be added %1%2.").arg(point(p), nearEnd(p, length));
    }
    for (const QPoint& p : held.deck) {
        if (!reopened.contains(p))
            return opening + QStringLiteral("the deck point %1 would be left out%2.").arg(point(p), nearEnd(p, length));
    }
    return opening + QStringLiteral("its points would come in another order.");
}
