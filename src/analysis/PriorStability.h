#pragma once

#include "core/EightDoubleArray.h"

#include <QList>
#include <QString>
#include <QStringList>

// The righting-arm results of earlier stability sweeps of this run, kept for
// comparison: at most eight archived entries (oldest first) and the pending
// result of the latest sweep. It lives in memory only.
class PriorStability {
public:
    // No stored results: an empty curve table and eight empty slots per entry
    // list.
    PriorStability();

    static constexpr int slotCount = 8;

    // Number of archived entries, 0 to 8.
    int numPrior = 0;
    // Column k + 1 holds the righting arm of entry k, one row per degree.
    EightDoubleArray GZ;

protected:
    QStringList Name;
    QList<int> HeightCG;
    QList<int> Weight;
    QList<double> CurrentStability;
    int CurrentHeightCG = 0;
    QString CurrentName;
    int CurrentWeight = 0;
    QString CurrentTime;
    QStringList TimeCreated;
};
