#pragma once

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "geometry/CrossSection.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

// Checks that a side family's functions and point lists describe one curve.
namespace TwoCurveSideChecks {

inline constexpr double kNoPoint = -99999;

struct Family {
    double (CrossSection::*yOfX)(double) const;
    double (CrossSection::*xOfY)(double) const;
    void (CrossSection::*canvasForm)(cnIsotropic&) const;
    void (CrossSection::*listForm)(Dou2Array&) const;
};

// Every row of a list of `rows` rows lies on the functions: the functions'
// searches stop within 0.01 mm of the asked coordinate, so at least one of the
// two answers (the one taken across the steeper direction) lies within
// 0.01 mm of the row; 0.012 allows for the rounding of the power form.
inline void listLiesOnFunctions(const CrossSection& s, const Family& f, int rows)
{
    Dou2Array list(rows - 1);
    (s.*f.listForm)(list);
    for (int i = 0; i < rows; ++i) {
        const double x = list.get1(i), y = list.get2(i);
        const double dx = std::fabs((s.*f.xOfY)(y) - x);
        const double dy = std::fabs((s.*f.yOfX)(x) - y);
        EXPECT_LT(std::min(dx, dy), 0.012) << "row " << i << " (" << x << ", " << y << ")";
    }
}

// The round trips through both functions, at heights and half-breadths
// between the ends of the side. Each search meets its coordinate within
// 0.01 mm, and the other coordinate carries that error times the local slope:
// y(x(y)) lies within 0.01 + 0.01·|dy/dx| of y, x(y(x)) within
// 0.01 + 0.01·|dx/dy| of x. The slope is estimated from the functions over
// 2 mm, and the bound is taken half as large again for that estimate.
inline void roundTrips(const CrossSection& s, const Family& f, double yFrom, double yTo, double xFrom, double xTo)
{
    for (int i = 0; i <= 40; ++i) {
        const double y = yFrom + (yTo - yFrom) * i / 40;
        const double x = (s.*f.xOfY)(y);
        ASSERT_NE(x, kNoPoint) << y;
        const double dxdy = std::fabs((s.*f.xOfY)(y + 1) - (s.*f.xOfY)(y - 1)) / 2;
        EXPECT_NEAR((s.*f.yOfX)(x), y, 0.0101 + 0.015 / dxdy) << "height " << y;
    }
    for (int i = 0; i <= 40; ++i) {
        const double x = xFrom + (xTo - xFrom) * i / 40;
        const double y = (s.*f.yOfX)(x);
        ASSERT_NE(y, kNoPoint) << x;
        const double dydx = std::fabs((s.*f.yOfX)(x + 1) - (s.*f.yOfX)(x - 1)) / 2;
        EXPECT_NEAR((s.*f.xOfY)(y), x, 0.0101 + 0.015 / dydx) << "half-breadth " << x;
    }
}

// The canvas form is the list form's curve: its 20 rows are the two pieces at
// t = i/9, and a list of 20 rows splits the same way.
inline void canvasMatchesList(const CrossSection& s, const Family& f)
{
    cnIsotropic canvas;
    (s.*f.canvasForm)(canvas);
    Dou2Array list(19);
    (s.*f.listForm)(list);
    ASSERT_EQ(canvas.D2A.uBound(), 19);
    for (int i = 0; i < 20; ++i) {
        EXPECT_NEAR(canvas.D2A.get1(i), list.get1(i), 1e-9) << i;
        EXPECT_NEAR(canvas.D2A.get2(i), list.get2(i), 1e-9) << i;
    }
}

// Every solved section with a side above the water: sampled rows of a
// 121-row list lie on the functions. Where the keel lies above the water the
// functions' lower end is the keel corner while the list starts at the
// waterline breadth, so row 0 is left out there.
template <typename Sections>
void everySectionAgreesWithItsList(const Sections& sections, const Family& f)
{
    int checked = 0;
    for (const CrossSection& s : sections) {
        if (s.atTip() || s.rSeamHalfWth < s.rWatHalfWth + 1)
            continue;
        SCOPED_TRACE(s.iPoint);
        Dou2Array list(120);
        (s.*f.listForm)(list);
        for (int i = s.rDraft < 0 ? 8 : 0; i <= 120; i += 8) {
            const double x = list.get1(i), y = list.get2(i);
            const double dx = std::fabs((s.*f.xOfY)(y) - x);
            const double dy = std::fabs((s.*f.yOfX)(x) - y);
            EXPECT_LT(std::min(dx, dy), 0.012) << "row " << i;
        }
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

// At a tip the canvas form empties the canvas's list quietly, while the list
// form leaves the caller's list as it was and says it was called at a tip.
inline void tipEmptiesCanvasAndLeavesList(const CrossSection& s, const Family& f, const QString& listMethod,
                                          const QStringList& messages)
{
    cnIsotropic canvas;
    canvas.D2A.myRedim(3);
    (s.*f.canvasForm)(canvas);
    EXPECT_EQ(canvas.D2A.uBound(), -1);
    EXPECT_TRUE(messages.isEmpty());

    Dou2Array list(2);
    list.set(1, 7, 8);
    (s.*f.listForm)(list);
    EXPECT_EQ(list.get1(1), 7);
    EXPECT_EQ(list.get2(1), 8);
    EXPECT_EQ(messages, QStringList({"CrossSection " + listMethod +
                                     " was called at the tips of the boat which is unexpected."}));
}

}  // namespace TwoCurveSideChecks
