#pragma once

// Builders and row read-outs of the record containers for the tests: a row is
// shown as its cells joined by commas ("3,30"), so whole containers compare as
// string lists.

#include "core/Dou2Array.h"
#include "core/Dou4Array.h"
#include "core/Int2Array.h"
#include "core/Str1Int1Array.h"
#include "core/Str2Array.h"
#include "core/TwoIntArray.h"
#include "support/LogCapture.h"

#include <QStringList>
#include <QtGlobal>

#include <initializer_list>
#include <ostream>
#include <utility>

// Readable texts in the failure messages of the tests.
static inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace RecordRows {

inline QString num(double v)
{
    return QString::number(v, 'g', 12);
}

inline QStringList of(const TwoIntArray& a)
{
    QStringList rows;
    for (int r = 0; r <= a.UBound(); ++r)
        rows << QStringLiteral("%1,%2").arg(a.get1(r)).arg(a.get2(r));
    return rows;
}

inline QStringList of(const Int2Array& a)
{
    QStringList rows;
    for (int r = 0; r <= a.uBound(); ++r)
        rows << QStringLiteral("%1,%2").arg(a.get1(r)).arg(a.get2(r));
    return rows;
}

inline QStringList of(const Str1Int1Array& a)
{
    QStringList rows;
    for (int r = 0; r <= a.uBound(); ++r)
        rows << QStringLiteral("%1,%2").arg(a.get1(r)).arg(a.get2(r));
    return rows;
}

inline QStringList of(const Str2Array& a)
{
    QStringList rows;
    for (int r = 0; r <= a.uBound(); ++r)
        rows << a.get1(r) + QLatin1Char(',') + a.get2(r);
    return rows;
}

inline QStringList of(const Dou2Array& a)
{
    QStringList rows;
    for (int r = 0; r <= a.uBound(); ++r)
        rows << num(a.get1(r)) + QLatin1Char(',') + num(a.get2(r));
    return rows;
}

inline QStringList of(const Dou4Array& a)
{
    QStringList rows;
    for (int r = 0; r <= a.uBound(); ++r)
        rows << QStringList{num(a.get1(r)), num(a.get2(r)), num(a.get3(r)), num(a.get4(r))}.join(QLatin1Char(','));
    return rows;
}

inline TwoIntArray twoInt(std::initializer_list<std::pair<int, int>> rows)
{
    TwoIntArray a;
    for (const auto& [x, y] : rows)
        a.Append(x, y);
    return a;
}

inline Int2Array int2(std::initializer_list<std::pair<int, int>> rows)
{
    Int2Array a;
    for (const auto& [x, y] : rows)
        a.append(x, y);
    return a;
}

inline Str1Int1Array strInt(std::initializer_list<std::pair<const char*, int>> rows)
{
    Str1Int1Array a;
    for (const auto& [name, value] : rows)
        a.append(QString::fromLatin1(name), value);
    return a;
}

inline Str2Array str2(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    Str2Array a;
    for (const auto& [one, two] : rows)
        a.append(QString::fromLatin1(one), QString::fromLatin1(two));
    return a;
}

inline Dou2Array dou2(std::initializer_list<std::pair<double, double>> rows)
{
    Dou2Array a;
    for (const auto& [x, y] : rows)
        a.append(x, y);
    return a;
}

}  // namespace RecordRows
