#pragma once

#include "persistence/DesignFileContent.h"

#include <QList>
#include <QPoint>
#include <QString>

// Whether a design's deck points open again as they are held. Reading a
// design rebuilds its deck line by fixed rules (no point higher than three
// times the bow seam height, one point near each end, points kept apart),
// which a window's edit may not have followed; such an edit would leave a
// design that opens as another deck.
class ReopenedDeck {
public:
    // Why the held deck would open as the reopened one, in a designer's
    // words (the station and height of the first point that changes, and
    // the least bow seam height where the height cap is the cause); empty
    // when the two are the same.
    static QString change(const DesignFileContent& held, const QList<QPoint>& reopened);
    // Whether the first deck point, the one beside the bow, stands where it
    // stands or moves with the bow seam, as the bow seam's field moves it.
    enum class BesideTheBow { Stands, FollowsTheSeam };
    // Why a deck point stands higher than three times the bow seam height,
    // which the reading cuts it down to: the point that asks the highest
    // bow seam to stand within the cap (the highest such point, unless the
    // one beside the bow follows the seam and asks more), its station and
    // height, and the least bow seam height its field takes that keeps
    // every point; empty when none stands so high.
    static QString aboveTheCap(int bowSeam, const QList<QPoint>& deck,
                               BesideTheBow beside = BesideTheBow::Stands);
};
