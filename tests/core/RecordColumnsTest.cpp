#include "core/CheckedFailure.h"
#include "core/RecordColumns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using Rows = RecordColumns<double, double>;

Rows rowsOf(std::initializer_list<std::pair<double, double>> cells)
{
    Rows rows;
    for (const auto& [x, y] : cells)
        rows.appendRow(x, y);
    return rows;
}

std::vector<std::pair<double, double>> cellsOf(const Rows& rows)
{
    std::vector<std::pair<double, double>> cells;
    for (int r = 0; r <= rows.lastIndex(); ++r)
        cells.emplace_back(rows.cell<0>(r), rows.cell<1>(r));
    return cells;
}

using Cells = std::vector<std::pair<double, double>>;

// The whole-list operations every container now takes from its columns.
TEST(RecordColumnsLists, ReverseCopyAndAppendMoveWholeRows)
{
    Rows three = rowsOf({{1, 10}, {2, 20}, {3, 30}});
    three.reverseRows();
    EXPECT_EQ(cellsOf(three), (Cells{{3, 30}, {2, 20}, {1, 10}}));
    Rows empty;
    empty.reverseRows();
    EXPECT_EQ(empty.rowCount(), 0);

    Rows two = rowsOf({{7, 70}, {8, 80}});
    three.copyLeadingRowsOf(two);
    EXPECT_EQ(cellsOf(three), (Cells{{7, 70}, {8, 80}, {1, 10}}));
    two.copyLeadingRowsOf(three);
    EXPECT_EQ(cellsOf(two), (Cells{{7, 70}, {8, 80}}));

    // Appended to itself, a list ends with its former rows twice over.
    two.appendRowsOf(two);
    EXPECT_EQ(cellsOf(two), (Cells{{7, 70}, {8, 80}, {7, 70}, {8, 80}}));
    two.appendRowsOf(empty);
    EXPECT_EQ(two.rowCount(), 4);

    EXPECT_THROW(two.setRowFrom(0, empty, 0), CheckedFailure);
    EXPECT_THROW(empty.setRowFrom(0, two, 0), CheckedFailure);
    EXPECT_EQ(cellsOf(two), (Cells{{7, 70}, {8, 80}, {7, 70}, {8, 80}}));
}

TEST(RecordColumnsLists, RemovalsWalkFromTheEnd)
{
    Rows rows = rowsOf({{1, 0}, {5, 0}, {2, 0}, {9, 0}, {3, 0}});
    rows.removeRowsWhere([&](int r) { return rows.cell<0>(r) > 2.5; });
    EXPECT_EQ(cellsOf(rows), (Cells{{1, 0}, {2, 0}}));

    // Each run of neighbours that agree collapses to its last row; rows that
    // agree but are not neighbours both stay.
    Rows runs = rowsOf({{1, 1}, {1, 2}, {1, 3}, {2, 4}, {1, 5}, {1, 6}});
    runs.collapseRuns([&](int a, int b) { return runs.cell<0>(a) == runs.cell<0>(b); });
    EXPECT_EQ(cellsOf(runs), (Cells{{1, 3}, {2, 4}, {1, 6}}));
}

struct PlaceCase {
    Cells rows;
    int index;
    int placed;
    Cells after;
};

TEST(RecordColumnsLists, PlaceInOrderMovesOneRowOrLeavesIt)
{
    const PlaceCase cases[] = {
        {{{5, 0}, {1, 1}, {3, 3}}, 0, 2, {{1, 1}, {3, 3}, {5, 0}}},
        {{{1, 1}, {3, 3}, {0, 9}}, 2, 0, {{0, 9}, {1, 1}, {3, 3}}},
        {{{1, 1}, {2, 2}, {3, 3}}, 1, 1, {{1, 1}, {2, 2}, {3, 3}}},
        // Among equal keys the row moves as little as it can.
        {{{2, 0}, {2, 1}, {1, 2}}, 2, 0, {{1, 2}, {2, 0}, {2, 1}}},
        // Past the end, or in a list of one row, the index comes back as given.
        {{{3, 3}, {1, 1}}, 5, 5, {{3, 3}, {1, 1}}},
        {{{3, 3}}, 0, 0, {{3, 3}}},
        {{}, 0, 0, {}},
    };
    for (const PlaceCase& c : cases) {
        Rows rows;
        for (const auto& [x, y] : c.rows)
            rows.appendRow(x, y);
        EXPECT_EQ(rows.placeInOrder<0>(c.index, std::less<double>()), c.placed) << c.index;
        EXPECT_EQ(cellsOf(rows), c.after) << c.index;
    }
    Rows rows = rowsOf({{1, 1}, {2, 2}});
    EXPECT_THROW(rows.placeInOrder<0>(-1, std::less<double>()), CheckedFailure);
}

TEST(RecordColumnsLists, SearchesFindTheFirstRowThatAgrees)
{
    const Rows rows = rowsOf({{1.0, 4.0}, {2.0, 3.0}, {2.0000005, 2.0}, {1.0000005, 1.0}});
    EXPECT_EQ(rows.firstRowNear(1, 2.0000009, 0.000001), 1);
    EXPECT_EQ(rows.firstRowNear(2, 2.5, 0.4), -1);
    EXPECT_EQ(rows.firstRowNear(2, 2.5, 0.6), 1);
    EXPECT_THROW(rows.firstRowNear(3, 1.0, 1.0), CheckedFailure);

    const auto near = [](double key, double x) { return std::abs(key - x) < 0.000001; };
    const auto exact = [](double key, double x) { return key == x; };
    // Rows before the row searched from come first.
    EXPECT_EQ(rows.otherRowLike<0>(3, near), 0);
    EXPECT_EQ(rows.otherRowLike<0>(0, near), 3);
    // Before and after may be tested differently.
    EXPECT_EQ(rows.otherRowLike<0>(0, near, exact), -1);
    EXPECT_EQ(rows.otherRowLike<0>(2, near, exact), 1);
    EXPECT_THROW(rows.otherRowLike<0>(4, near), CheckedFailure);

    // A look-up by value takes the first row whose cell is exactly the value,
    // in either column; a value no cell holds, or no rows, gives -1.
    EXPECT_EQ(rows.indexOf<0>(2.0), 1);
    EXPECT_EQ(rows.indexOf<0>(2.0000005), 2);
    EXPECT_EQ(rows.indexOf<1>(1.0), 3);
    EXPECT_EQ(rows.indexOf<1>(4.0), 0);
    EXPECT_EQ(rows.indexOf<0>(1.0000001), -1);
    EXPECT_EQ(Rows().indexOf<0>(1.0), -1);
}

}  // namespace
