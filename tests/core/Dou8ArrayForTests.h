#pragma once

// Builders and read-outs of the eight-column container for its tests: a row
// reads as its cells joined by commas, so whole containers compare as string
// lists.

#include "RecordRowsForTests.h"

#include "core/Dou8Array.h"

#include <array>
#include <initializer_list>

namespace Dou8Rows {

using Row = std::array<double, 8>;

inline QString rowOf(const Dou8Array& a, int r)
{
    QStringList cells;
    for (int which = 1; which <= 8; ++which)
        cells << RecordRows::num(a.get(which, r));
    return cells.join(QLatin1Char(','));
}

inline QStringList of(const Dou8Array& a)
{
    QStringList rows;
    for (int r = 0; r <= a.uBound(); ++r)
        rows << rowOf(a, r);
    return rows;
}

inline void appendRow(Dou8Array& a, const Row& v)
{
    a.append(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

inline Dou8Array dou8(std::initializer_list<Row> rows)
{
    Dou8Array a;
    for (const Row& v : rows)
        appendRow(a, v);
    return a;
}

// A row whose column c (1 to 8) holds key * 10 + c, so every cell tells its
// row and column.
inline Row keyed(double key)
{
    Row v{};
    for (int c = 0; c < 8; ++c)
        v[static_cast<std::size_t>(c)] = key * 10 + c + 1;
    return v;
}

inline QString keyedText(double key)
{
    QStringList cells;
    for (double v : keyed(key))
        cells << RecordRows::num(v);
    return cells.join(QLatin1Char(','));
}

// Rows keyed by the values, in that order.
inline Dou8Array keyedRows(std::initializer_list<double> keys)
{
    Dou8Array a;
    for (double k : keys)
        appendRow(a, keyed(k));
    return a;
}

// A row with column 1 set to the key and the others telling the row apart.
inline Row withKey(double key, double tag)
{
    return {key, tag, tag, tag, tag, tag, tag, tag};
}

// The column-1 values.
inline QList<double> keys(const Dou8Array& a)
{
    QList<double> k;
    for (int r = 0; r <= a.uBound(); ++r)
        k << a.get1(r);
    return k;
}

// The four-line block of a failed operation; method line as the block names it.
inline QString block(const QString& method, const QString& methodLine = QString())
{
    return QStringLiteral("--- Exception ---\nCLASS: Dou8Array\nMETHOD: %1\nDou8Array.%2")
        .arg(methodLine.isEmpty() ? method : methodLine, method);
}

}  // namespace Dou8Rows
