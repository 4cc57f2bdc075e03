#pragma once

#include "core/CheckedFailure.h"
#include "core/RecordAlgorithms.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The parallel columns of a record container: column 0 is the container's
// column 1, and so on. The columns always have the same length, because every
// operation that adds or removes rows checks its index before it touches any
// column and then changes all of them. A bad index or size throws
// CheckedFailure; each container catches it or passes it on by its own
// convention (RecordFailure).
template <typename... Ts>
class RecordColumns {
public:
    static constexpr std::size_t columnCount = sizeof...(Ts);
    template <std::size_t C>
    using Cell = std::tuple_element_t<C, std::tuple<Ts...>>;

    int rowCount() const { return static_cast<int>(std::get<0>(columns).size()); }
    // -1 when empty.
    int lastIndex() const { return rowCount() - 1; }
    bool hasRow(int i) const { return i >= 0 && i < rowCount(); }

    template <std::size_t C>
    const Cell<C>& cell(int i) const
    {
        checkRow(i);
        return std::get<C>(columns)[static_cast<std::size_t>(i)];
    }

    // The whole column, for loops that read every row.
    template <std::size_t C>
    const std::vector<Cell<C>>& column() const
    {
        return std::get<C>(columns);
    }

    // Column C of every row takes value(cell A, cell B) of that row.
    template <std::size_t C, std::size_t A, std::size_t B, typename Value>
    void setColumnFrom(Value value)
    {
        std::vector<Cell<C>>& out = std::get<C>(columns);
        const std::vector<Cell<A>>& a = std::get<A>(columns);
        const std::vector<Cell<B>>& b = std::get<B>(columns);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = value(a[i], b[i]);
    }

    template <std::size_t C>
    void setCell(int i, const Cell<C>& value)
    {
        checkRow(i);
        std::get<C>(columns)[static_cast<std::size_t>(i)] = value;
    }

    void setRow(int i, const Ts&... values)
    {
        checkRow(i);
        assignRow(static_cast<std::size_t>(i), std::index_sequence_for<Ts...>{}, values...);
    }

    // Makes last the last row index: rows up to it keep their values, new rows
    // hold 0 or the empty text, -1 empties. Below -1 is refused.
    void resize(int last)
    {
        if (last < -1)
            throw CheckedFailure("last row index " + std::to_string(last) + " below -1");
        const auto n = static_cast<std::size_t>(last + 1);
        reserveAll(n);
        std::apply([n](auto&... column) { (column.resize(n), ...); }, columns);
    }

    // Position 0 to the row count; the row count appends.
    void insertRow(int i, const Ts&... values)
    {
        if (i < 0 || i > rowCount())
            throw CheckedFailure("insert position " + std::to_string(i) + " outside 0 to "
                                 + std::to_string(rowCount()));
        reserveAll(static_cast<std::size_t>(rowCount()) + 1);
        insertAt(static_cast<std::size_t>(i), std::index_sequence_for<Ts...>{}, values...);
    }

    void appendRow(const Ts&... values) { insertRow(rowCount(), values...); }

    void removeRow(int i)
    {
        checkRow(i);
        const auto at = static_cast<std::ptrdiff_t>(i);
        std::apply([at](auto&... column) { (column.erase(column.begin() + at), ...); }, columns);
    }

    void exchangeRows(int a, int b)
    {
        checkRow(a);
        checkRow(b);
        const auto x = static_cast<std::size_t>(a);
        const auto y = static_cast<std::size_t>(b);
        std::apply([x, y](auto&... column) { (std::swap(column[x], column[y]), ...); }, columns);
    }

    // Turns the order of the rows round.
    void reverseRows()
    {
        std::apply([](auto&... column) { (std::reverse(column.begin(), column.end()), ...); }, columns);
    }

    // Row i takes the cells of row j of the other (which may be this one).
    void setRowFrom(int i, const RecordColumns& other, int j)
    {
        other.checkRow(j);
        checkRow(i);
        copyRow(static_cast<std::size_t>(i), other, static_cast<std::size_t>(j), std::index_sequence_for<Ts...>{});
    }

    // The rows both have take the other's cells; the rest stay as they are.
    void copyLeadingRowsOf(const RecordColumns& other)
    {
        const int last = std::min(lastIndex(), other.lastIndex());
        for (int r = 0; r <= last; ++r)
            setRowFrom(r, other, r);
    }

    // Appends the other's rows after its own. Both sizes are read first, so a
    // container appended to itself ends with its former rows twice over.
    void appendRowsOf(const RecordColumns& other)
    {
        const int first = rowCount();
        const int otherLast = other.lastIndex();
        resize(lastIndex() + otherLast + 1);
        for (int r = 0; r <= otherLast; ++r)
            setRowFrom(first + r, other, r);
    }

    // Removes, from the last row down, every row r for which doomed(r) holds.
    template <typename Doomed>
    void removeRowsWhere(Doomed doomed)
    {
        RecordAlgorithms::removeFromEnd(lastIndex(), doomed, [this](int r) { removeRow(r); });
    }

    // Collapses each run of neighbouring rows that same(r + 1, r) joins to
    // the run's last row. From the end, so the survivor of a removal is
    // compared with the row before it.
    template <typename Same>
    void collapseRuns(Same same)
    {
        for (int r = lastIndex() - 1; r >= 0; --r) {
            if (same(r + 1, r))
                removeRow(r);
        }
    }

    // Moves row i, whose key in column K changed, to its place among rows
    // otherwise ascending by less, and returns its new index
    // (RecordAlgorithms::putInOrder). A row past the end, or any row of a list
    // of fewer than two rows, stays where it is; a negative index is refused.
    template <std::size_t K, typename Less>
    int placeInOrder(int i, Less less)
    {
        if (i < 0)
            checkRow(i);
        const int last = lastIndex();
        if (last <= 0 || i > last)
            return i;
        const auto& key = std::get<K>(columns);
        return RecordAlgorithms::putInOrder(
            i, last, [&](int r) { return key[static_cast<std::size_t>(r)]; }, less,
            [this](int a, int b) { exchangeRows(a, b); });
    }

    // The first row other than i whose key in column K is the same as row i's:
    // rows before i tested with sameBefore(key, cell), rows after it with
    // sameAfter(key, cell); -1 if none.
    template <std::size_t K, typename SameBefore, typename SameAfter>
    int otherRowLike(int i, SameBefore sameBefore, SameAfter sameAfter) const
    {
        const Cell<K>& key = cell<K>(i);
        const auto& column = std::get<K>(columns);
        return RecordAlgorithms::firstOtherMatch(
            i, lastIndex(), [&](int r) { return sameBefore(key, column[static_cast<std::size_t>(r)]); },
            [&](int r) { return sameAfter(key, column[static_cast<std::size_t>(r)]); });
    }

    template <std::size_t K, typename Same>
    int otherRowLike(int i, Same same) const
    {
        return otherRowLike<K>(i, same, same);
    }

    // The first row, from 0 on, whose cell equals the value exactly; -1 if none.
    template <std::size_t C>
    int indexOf(const Cell<C>& value) const
    {
        const auto& column = std::get<C>(columns);
        for (std::size_t r = 0; r < column.size(); ++r) {
            if (column[r] == value)
                return static_cast<int>(r);
        }
        return -1;
    }

    // Ascending on column K by less(a, b), whole rows moving together.
    template <std::size_t K, typename Less>
    void shellSort(Less less)
    {
        const auto& key = std::get<K>(columns);
        RecordAlgorithms::shellSort(
            lastIndex(),
            [&](int j, int k) { return less(key[static_cast<std::size_t>(j)], key[static_cast<std::size_t>(k)]); },
            [this](int j, int k) { exchangeRows(j, k); });
    }

    // Columns chosen at run time, for containers whose columns share one type;
    // number is 1 to columnCount.
    static bool isColumnNumber(int number) { return number >= 1 && number <= static_cast<int>(columnCount); }

    template <typename T = Cell<0>>
        requires(std::same_as<T, Ts> && ...)
    const T& cellOf(int number, int i) const
    {
        checkRow(i);
        return (*pickColumn(columns, number))[static_cast<std::size_t>(i)];
    }

    template <typename T = Cell<0>>
        requires(std::same_as<T, Ts> && ...)
    void setCellOf(int number, int i, const T& value)
    {
        checkRow(i);
        (*pickColumn(columns, number))[static_cast<std::size_t>(i)] = value;
    }

    // Column number takes the first values, as many as both have rows.
    template <typename T = Cell<0>>
        requires(std::same_as<T, Ts> && ...)
    void fillColumnOf(int number, const QList<T>& values)
    {
        const int last = std::min(lastIndex(), static_cast<int>(values.size()) - 1);
        for (int r = 0; r <= last; ++r)
            setCellOf(number, r, values[r]);
    }

    // Column destination becomes a copy of column source.
    void copyColumnOf(int destination, int source)
    {
        for (int r = 0; r <= lastIndex(); ++r)
            setCellOf(destination, r, cellOf(source, r));
    }

    // The first row, from 0 on, whose cell in column number lies closer than
    // the tolerance to the value; -1 if none.
    template <typename T = Cell<0>>
        requires(std::same_as<T, Ts> && ...)
    int firstRowNear(int number, const T& value, const T& tolerance) const
    {
        for (int r = 0; r <= lastIndex(); ++r) {
            if (std::abs(value - cellOf(number, r)) < tolerance)
                return r;
        }
        return -1;
    }

private:
    void checkRow(int i) const
    {
        if (!hasRow(i)) [[unlikely]]
            CheckedFailure::rowOutside(i, lastIndex());
    }

    // Room for n rows in every column before any of them changes, so running
    // out of memory cannot leave the columns of different lengths. Capacity
    // grows by doubling, so appending row by row stays cheap.
    void reserveAll(std::size_t n)
    {
        std::apply(
            [n](auto&... column) {
                ((column.capacity() < n ? column.reserve(std::max(n, 2 * column.capacity())) : void()), ...);
            },
            columns);
    }

    template <std::size_t... Is>
    void assignRow(std::size_t i, std::index_sequence<Is...>, const Ts&... values)
    {
        ((std::get<Is>(columns)[i] = values), ...);
    }

    template <std::size_t... Is>
    void copyRow(std::size_t i, const RecordColumns& other, std::size_t j, std::index_sequence<Is...>)
    {
        ((std::get<Is>(columns)[i] = std::get<Is>(other.columns)[j]), ...);
    }

    template <std::size_t... Is>
    void insertAt(std::size_t i, std::index_sequence<Is...>, const Ts&... values)
    {
        (std::get<Is>(columns).insert(std::get<Is>(columns).begin() + static_cast<std::ptrdiff_t>(i), values), ...);
    }

    // The column of the number, from a const or non-const tuple of columns.
    template <typename Columns>
    static auto* pickColumn(Columns& all, int number)
    {
        if (!isColumnNumber(number))
            throw CheckedFailure("column " + std::to_string(number) + " outside 1 to " + std::to_string(columnCount));
        using Column = std::remove_reference_t<decltype(std::get<0>(all))>;
        const auto pointers = std::apply(
            [](auto&... column) { return std::array<Column*, columnCount>{&column...}; }, all);
        return pointers[static_cast<std::size_t>(number - 1)];
    }

    std::tuple<std::vector<Ts>...> columns;
};
