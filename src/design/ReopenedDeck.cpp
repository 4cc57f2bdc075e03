/*
 * Compares the deck points a design holds with those it would reopen with, and words the first
 * difference for the user. The height cap is tested first, since it has its own way out, a higher
 * bow seam; after it come moved, added and dropped points. An empty string means there is nothing
 * to tell.
 */
#include "design/ReopenedDeck.h"

#include "core/DesignRanges.h"
#include "core/DesignStoreIndex.h"
#include "core/MeasureText.h"
#include "design/LeastBowSeam.h"
#include "geometry/Sideview.h"

namespace {

constexpr int heightCap = Sideview::deckHeightCap;
constexpr int endZone = Sideview::deckEndZone;

QString point(const QPoint& p)
{
    return QStringLiteral("at station %1, %2 high").arg(MeasureText::centimetres(p.x()), MeasureText::centimetres(p.y()));
}

QString nearEnd(const QPoint& p, int length)
{
    // A point exactly the zone's width from an end gets no reason added.
    if (p.x() < endZone || p.x() > length - endZone)
        return QStringLiteral(": a design keeps one deck point within %1 of each end of the hull")
            .arg(MeasureText::centimetres(endZone));
    return QString();
}

// "the deck's rules move the deck point at station 180 cm from 22 cm high
// to 33.9 cm high"
QString moved(const QPoint& from, const QPoint& to)
{
    if (from.x() == to.x())
        return QStringLiteral("the deck's rules move the deck point at station %1 from %2 high to %3 high")
            .arg(MeasureText::centimetres(from.x()), MeasureText::centimetres(from.y()),
                 MeasureText::centimetres(to.y()));
    return QStringLiteral("the deck's rules move the deck point %1, to station %2, %3 high")
        .arg(point(from), MeasureText::centimetres(to.x()), MeasureText::centimetres(to.y()));
}

}  // namespace

QString ReopenedDeck::aboveTheCap(int bowSeam, const QList<QPoint>& deck, BesideTheBow beside)
{
    // Of the points above the cap, the one that asks the highest seam, and
    // of those the highest point.
    const QPoint* blocking = nullptr;
    int least = 0;
    const QPoint* highest = nullptr;
    for (qsizetype i = 0; i < deck.size(); ++i) {
        const QPoint& p = deck[i];
        // Tracked over all points, those within the cap too, so the message can tell whether the
        // blocking point is also the highest.
        if (!highest || p.y() > highest->y())
            highest = &p;
        // A point exactly at the cap passes: a 100 mm seam carries 300 mm.
        if (p.y() <= heightCap * bowSeam)
            continue;
        // With a 100 mm seam, a point 400 mm high asks for 134 mm if it stands, but 150 mm if it
        // follows the seam: it stays 300 mm above it, and 150 + 300 is just 3 x 150. The field's
        // own least can raise either figure.
        const int asks = i == 0 && beside == BesideTheBow::FollowsTheSeam ? LeastBowSeam::besideTheBow(p.y() - bowSeam)
                                                                           : LeastBowSeam::under(p.y());
        // Rounding up can give two heights the same seam, as 400 and 402 mm both ask for 134 mm;
        // the higher point is then named.
        if (!blocking || asks > least || (asks == least && p.y() > blocking->y())) {
            blocking = &p;
            least = asks;
        }
    }
    if (!blocking)
        return QString();
    const QString which = blocking->y() == highest->y() ? QStringLiteral("the highest deck point")
                                                         : QStringLiteral("the deck point");
    const QString cause = QStringLiteral("A bow seam height of %1 is less than a third of %2 (%3): a design keeps no "
                                         "deck point higher than three times its bow seam height.")
                              .arg(MeasureText::centimetres(bowSeam), which, point(*blocking));
    // The way out is a height the bow seam's field takes, in centimetres as
    // it shows it.
    if (least > DesignRanges::typed(DesignStore::iSeamHtBow).greatest)
        return cause + QStringLiteral(" Lower that deck point in the profile first.");
    return cause
        + QStringLiteral(" Raise the bow seam to at least %1, or lower that deck point in the profile first.")
              .arg(MeasureText::centimetres(least));
}

QString ReopenedDeck::change(const DesignFileContent& held, const QList<QPoint>& reopened)
{
    if (held.deck == reopened)
        return QString();
    // Tested before the points are compared, which would tell a height cut by the cap as a plain
    // move and not mention the seam.
    const QString cap = aboveTheCap(held.values[DesignStore::iSeamHtBow], held.deck);
    if (!cap.isEmpty())
        return cap;
    const int length = held.values[DesignStore::iLength];
    const QString opening = QStringLiteral("The deck cannot be kept as the profile shows it: ");
    // With equal counts the points pair up by index, and the first pair that differs is told.
    if (held.deck.size() == reopened.size()) {
        for (int i = 0; i < held.deck.size(); ++i) {
            if (held.deck[i] != reopened[i])
                return opening + moved(held.deck[i], reopened[i])
                    + QStringLiteral(". Move that deck point there in the profile first.");
        }
    }
    // Only lists of different length get here, so points are matched by value, not by index.
    for (const QPoint& p : reopened) {
        if (!held.deck.contains(p))
            return opening
                + QStringLiteral("the deck's rules add a deck point %1%2.").arg(point(p), nearEnd(p, length));
    }
    for (const QPoint& p : held.deck) {
        if (!reopened.contains(p))
            return opening
                + QStringLiteral("the deck's rules leave out the deck point %1%2.").arg(point(p), nearEnd(p, length));
    }
    return opening + QStringLiteral("the deck's rules put its points in another order.");
}
