#pragma once

#include "core/EightDoubleArray.h"

#include <QList>
#include <QString>
#include <QStringList>

class Sing4Array;

// The righting-arm results of earlier stability sweeps of this run, kept for
// comparison: at most eight archived entries (oldest first) and the pending
// result of the latest sweep. It lives in memory only and is used from the
// GUI thread only.
class PriorStability {
public:
    // No stored results: an empty curve table and eight empty cells per entry
    // list.
    PriorStability();

    static constexpr int slotCount = 8;

    // Moves the pending result, when there is one, into the archive as its
    // newest entry; with eight entries the oldest is dropped first.
    void ArchiveCurrent();
    // The pending curve becomes column 4 of the table (mm) in centimetres.
    void SetCurrentStabilityFromSing4Array4MM(const Sing4Array& table);
    void SetCurrentHtNmWtTime(int heightCG, const QString& name, int weight, const QString& time);

    // Slot readers: a slot above 7 gives 0 or the empty text; a negative one
    // throws CheckedFailure.
    int GetHt(int index) const;
    int GetWt(int index) const;
    QString GetNm(int index) const;
    QString GetTm(int index) const;

    // Slot writers: a slot above 7 is ignored; a negative one is reported.
    void SetNm(int index, const QString& name);
    void SetHt(int index, int heightCG);
    void SetWt(int index, int weight);
    void SetTm(int index, const QString& time);

    // Removes the entry and closes the gap; an index outside the entries
    // changes nothing.
    void DeleteSinglePrior(int index);

    // Whether a pending result waits to be archived.
    bool hasCurrent() const { return !CurrentStability.isEmpty(); }

    // Number of archived entries, 0 to 8.
    int numPrior = 0;
    // Column k + 1 holds the righting arm of entry k, one row per degree (cm).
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

private:
    template <typename T>
    static void setSlot(QList<T>& cells, int index, const T& value, const char* method);
    template <typename T>
    static T slot(const QList<T>& cells, int index, const T& fallback);
};
