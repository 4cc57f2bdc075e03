/*
 * Stores resistance curves in fixed slots, one per active row and one for the open design. Slots
 * are sized at construction and keep their row count through filling, emptying and copying.
 * Writers ignore a slot number out of range, whereas reading goes through a checked access that
 * throws. When a row leaves the list, the later slots are shifted by the same copy that callers
 * can use singly.
 */
#include "analysis/ResistanceSlots.h"

#include "core/TwoIntArray.h"

namespace {

bool isSlot(int k)
{
    return k >= 0 && k < ResistanceSlots::SlotCount;
}

}  // namespace

ResistanceSlots::ResistanceSlots()
{
    for (ThreeDoubleArray& s : rows)
        s.MyRedim(LastRow);
}

QList<double> ResistanceSlots::column(int k, int c) const
{
    QList<double> values;
    for (int j = 0; j <= LastRow; ++j)
        values << slot(k).Get(c, j);
    return values;
}

void ResistanceSlots::FillCurrentKayakResistArrays(const TwoIntArray& resist)
{
    ThreeDoubleArray& s = rows[Current];
    for (int i = 0; i <= LastRow; ++i) {
        // The total is formed from the two whole thousandths before dividing.
        const double f = resist.get1(i);
        const double r = resist.get2(i);
        s.Set1(i, f / 1000.0);
        s.Set2(i, r / 1000.0);
        s.Set3(i, (f + r) / 1000.0);
    }
}

void ResistanceSlots::fill(int k, const Curves& curves)
{
    // Checked first because the array's index operator below does no range check of its own.
    if (!isSlot(k))
        return;
    for (int j = 0; j <= LastRow; ++j)
        rows[size_t(k)].Set(j, curves.friction[size_t(j)], curves.residual[size_t(j)], curves.total[size_t(j)]);
}

void ResistanceSlots::EmptyOneResistanceArray(int k)
{
    if (!isSlot(k))
        return;
    // The rows are dropped and then made anew, so no earlier value stays in the slot.
    rows[size_t(k)].MyRedim(-1);
    rows[size_t(k)].MyRedim(LastRow);
}

void ResistanceSlots::TransferValuesOneResistanceArrayToAnother(int from, int to)
{
    if (from == to || !isSlot(from) || !isSlot(to))
        return;
    rows[size_t(to)].CopyAnotherIntoMe(rows[size_t(from)]);
}

// Copies run upward, so each slot is read before it is overwritten: with ten rows and row 7 gone,
// slot 8 goes to 7 and 9 to 8. With at most ten rows the open design's slot is never a source.
void ResistanceSlots::rowLeft(int row, int rows)
{
    for (int k = row; k <= rows - 2; ++k)
        TransferValuesOneResistanceArrayToAnother(k + 1, k);
    EmptyOneResistanceArray(Current - 1);
}
