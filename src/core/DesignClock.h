#pragma once

#include <QDateTime>

// The clock of saving and snapshots: the date text of snapshot and copy
// names, their month folders and the snapshot clock all read it. Tests set it
// to a known moment; otherwise it is the local clock.
class DesignClock {
public:
    static QDateTime now();
    // The moment in whole seconds, as the snapshot clock counts them.
    static double seconds();
    // Fixes the clock at the moment; an invalid moment restores the local
    // clock.
    static void set(const QDateTime& moment);
};
