#pragma once

#include <QList>

// The ten curve slots of a comparison window and their slot table. Entry k
// tells what slot k holds: 0 unused, +id the curve of the ticked record id,
// -id the curve of record id kept after it was unticked (the slot may be
// given away, and a new tick of the same record takes it back without reading
// the database). Each slot holds one value per whole degree, zeros at first.
//
// A record's key can come back for another record: the next row stored takes
// the key of a removed newest row. So a removed record's slot is forgotten,
// and every released slot once the records are listed afresh.
class CurveSlots {
public:
    static constexpr int SlotCount = 10;

    // What a tick of a record needs: the slot it takes (-1 when none can be
    // given) and whether that slot must be loaded from the database.
    struct Choice {
        int slot = -1;
        bool needsLoad = false;
    };

    explicit CurveSlots(int valuesPerSlot = 91);

    int entry(int slot) const { return entries.at(slot); }
    const QList<double>& curve(int slot) const { return curves.at(slot); }
    // The slot showing the record (entry +id), or -1.
    int slotShowing(int id) const;
    // The first slot whose entry is below zero, or -1.
    int IndexOfMinus() const;
    // The record's own released slot, else the first never-used slot, else
    // the first released one.
    Choice choose(int id) const;
    // Slot k shows record id; a loaded curve comes with it.
    void show(int slot, int id);
    void show(int slot, int id, const QList<double>& values);
    // The slot showing record id keeps its curve but is released (-id).
    void release(int id);
    // The slot goes back to unused, its curve to zeros: what a failed load
    // leaves, so no other record's curve stands under the tick.
    void clear(int slot);
    // The slot of record id, shown or released, is cleared.
    void forget(int id);
    // Every released slot is cleared.
    void forgetReleased();
    // How many slots show a record.
    int shownCount() const;

private:
    QList<int> entries;
    QList<QList<double>> curves;
};
