#pragma once

#include "core/ThreeDoubleArray.h"

#include <QList>

#include <array>

class TwoIntArray;

// The eleven curve rows of the resistance window. Slot k (0 to 9) holds the
// curves of active row k, slot 10 those of the open design. Every slot has
// rows 0 to 10, row j at 1.5 + 0.5 j knots; column 1 is the frictional,
// column 2 the residual and column 3 the total resistance in pounds. An
// empty slot holds zeros.
class ResistanceSlots {
public:
    static constexpr int SlotCount = 11;
    static constexpr int Current = 10;
    static constexpr int LastRow = 10;

    // The curves of one design at the eleven speeds.
    struct Curves {
        std::array<double, LastRow + 1> friction{};
        std::array<double, LastRow + 1> residual{};
        std::array<double, LastRow + 1> total{};
    };

    ResistanceSlots();

    const ThreeDoubleArray& slot(int k) const { return rows.at(size_t(k)); }
    // Column 1 to 3 of the slot, row by row.
    QList<double> column(int k, int c) const;

    // Slot 10 from the model's resistance list (thousandths of a pound).
    void FillCurrentKayakResistArrays(const TwoIntArray& resist);
    // Slot k (0 to 10) takes the curves; any other k changes nothing.
    void fill(int k, const Curves& curves);
    // Slot k (0 to 10) becomes zeros; any other k changes nothing.
    void EmptyOneResistanceArray(int k);
    // Slot `to` becomes a copy of slot `from`, when both lie in 0 to 10 and
    // differ; otherwise nothing changes.
    void TransferValuesOneResistanceArrayToAnother(int from, int to);
    // Active row `row` of `rows` left the list: every later slot moves down
    // one place and slot 9 is emptied.
    void rowLeft(int row, int rows);

private:
    std::array<ThreeDoubleArray, SlotCount> rows;
};
