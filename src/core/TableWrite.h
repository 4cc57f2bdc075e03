#pragma once

#include "core/DesignWrite.h"

#include <cstddef>
#include <cstdint>
#include <utility>

// The writer of one of the design's tables -- the store, the name and note,
// the deck points, the tweak points -- for the command whose write asked for
// it. It is made only with a write made for the design the table belongs to,
// and every change it makes asks first whether that write is still live and
// fails at once when the command has ended, leaving the table as it was.
//
// It hands out no reference that could change the table, and it cannot be
// bound to one, copied, moved or made on the heap: it is used where it is
// made, `core.nowInts(write).set2(row, value)`, or held in a local for the
// rest of the change, `auto store = core.nowInts(write);`. A change of the
// design therefore takes the write at each call, and one kept past its
// command is refused on its first use.
//
// The changes and reads are the table's own, passed straight through.
template <class Table>
class TableWrite {
public:
    // The table of that design, changed with a write made for it.
    TableWrite(Table& table, const DesignWrite& write, const WritableDesign* design)
        : table(table), serial(write.serialFor(design))
    {
    }
    TableWrite(const TableWrite&) = delete;
    TableWrite& operator=(const TableWrite&) = delete;
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

    // The whole table replaced by another.
    TableWrite& operator=(const Table& whole)
    {
        live() = whole;
        return *this;
    }

    template <class... A>
    void set(A&&... a) { live().set(std::forward<A>(a)...); }
    template <class... A>
    void set1(A&&... a) { live().set1(std::forward<A>(a)...); }
    template <class... A>
    void set2(A&&... a) { live().set2(std::forward<A>(a)...); }
    template <class... A>
    void myRedim(A&&... a) { live().myRedim(std::forward<A>(a)...); }
    template <class... A>
    void append(A&&... a) { live().append(std::forward<A>(a)...); }
    template <class... A>
    void Append(A&&... a) { live().Append(std::forward<A>(a)...); }
    template <class... A>
    void Insert(A&&... a) { live().Insert(std::forward<A>(a)...); }
    template <class... A>
    void Remove(A&&... a) { live().Remove(std::forward<A>(a)...); }
    template <class... A>
    void removeTooBigValue(A&&... a) { live().removeTooBigValue(std::forward<A>(a)...); }

    template <class... A>
    auto get1(A&&... a) const { return table.get1(std::forward<A>(a)...); }
    template <class... A>
    auto get2(A&&... a) const { return table.get2(std::forward<A>(a)...); }
    auto UBound() const { return table.UBound(); }
    auto uBound() const { return table.uBound(); }
    // The table as it stands, to read.
    const Table& rows() const { return table; }

private:
    Table& live()
    {
        DesignWrite::mustBeLive(serial);
        return table;
    }

    Table& table;
    const std::uint64_t serial;
};
