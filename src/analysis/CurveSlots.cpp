/*
 * Hands out ten curve slots by the sign of their table entries. A tick calls choose() and then
 * show(), with values when needsLoad is set; an untick calls release(), which flips the sign and
 * keeps the curve.
 */
#include "analysis/CurveSlots.h"

#include <cstdlib>

CurveSlots::CurveSlots(int valuesPerSlot)
    : entries(SlotCount, 0)
    , curves(SlotCount, QList<double>(valuesPerSlot, 0.0))
{
}

int CurveSlots::slotShowing(int id) const
{
    // An id of 0 would match an unused slot and a negative one a released slot, hence the guard.
    return id > 0 ? int(entries.indexOf(id)) : -1;
}

int CurveSlots::IndexOfMinus() const
{
    for (int k = 0; k < SlotCount; ++k)
        if (entries.at(k) < 0)
            return k;
    return -1;
}

CurveSlots::Choice CurveSlots::choose(int id) const
{
    const int own = int(entries.indexOf(-id));
    if (id > 0 && own >= 0)
        return {own, false};
    const int unused = int(entries.indexOf(0));
    if (unused >= 0)
        return {unused, true};
    const int released = IndexOfMinus();
    // With all ten slots shown this gives slot -1 and nothing to load.
    return {released, released >= 0};
}

void CurveSlots::show(int slot, int id)
{
    entries[slot] = id;
}

void CurveSlots::show(int slot, int id, const QList<double>& values)
{
    entries[slot] = id;
    QList<double>& held = curves[slot];
    // The slot keeps its length: surplus values are dropped, missing ones become zero.
    for (int i = 0; i < held.size(); ++i)
        held[i] = i < values.size() ? values.at(i) : 0.0;
}

void CurveSlots::release(int id)
{
    const int slot = slotShowing(id);
    if (slot >= 0)
        entries[slot] = -id;
}

void CurveSlots::clear(int slot)
{
    entries[slot] = 0;
    curves[slot].fill(0.0);
}

void CurveSlots::forget(int id)
{
    if (id <= 0)
        return;
    for (int k = 0; k < SlotCount; ++k)
        if (std::abs(entries.at(k)) == id)
            clear(k);
}

void CurveSlots::forgetReleased()
{
    for (int k = 0; k < SlotCount; ++k)
        if (entries.at(k) < 0)
            clear(k);
}

int CurveSlots::shownCount() const
{
    int n = 0;
    for (int e : entries)
        n += e > 0 ? 1 : 0;
    return n;
}
