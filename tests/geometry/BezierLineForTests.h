#pragma once

// Builders of Bezier point lists for the tests, and access to the protected
// tuning values.

#include "geometry/BezierStartEndY0.h"

#include <QString>

#include <initializer_list>
#include <ostream>
#include <utility>

static inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace BezierLines {

class ExposedLine : public BezierStartEndY0 {
public:
    using BezierStartEndY0::bowSharp;
    using BezierStartEndY0::maxY;
    using BezierStartEndY0::powerTangent;
    using BezierStartEndY0::sternSharp;
};

// A line through the points, filled the way the profile fills it: the point
// list directly, then the count.
inline void fill(BezierStartEndY0& line, std::initializer_list<std::pair<int, int>> points)
{
    line.BezXY.myRedim(-1);
    for (const auto& [x, y] : points)
        line.BezXY.Append(x, y);
    line.SetNumBez(line.BezXY.UBound() + 1);
    line.needToRecalcCP = true;
}

// The deck line's tuning: handle factor 33, end factors 20, spacing 20 mm.
inline void tuneLikeTheDeck(BezierStartEndY0& line)
{
    line.SetMinMaxLtRt(5, 50, 10, 5, 50, 10);
    line.SetNoCrowd(20);
    line.SetBowSharp(20);
    line.SetSternSharp(20);
    line.SetPowerTangent(33);
    line.SetMaxAllowedY(990);
    line.SetMaxBez(30);
}

inline QString stations(const BezierStartEndY0& line)
{
    QStringList all;
    for (int i = 0; i <= line.BezXY.UBound(); ++i)
        all << QString::number(line.BezXY.get1(i));
    return all.join(QLatin1Char(','));
}

inline QString points(const BezierStartEndY0& line)
{
    QStringList all;
    for (int i = 0; i <= line.BezXY.UBound(); ++i)
        all << QStringLiteral("%1:%2").arg(line.BezXY.get1(i)).arg(line.BezXY.get2(i));
    return all.join(QLatin1Char(' '));
}

}  // namespace BezierLines
