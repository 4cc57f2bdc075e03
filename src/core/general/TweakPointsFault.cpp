/*
 * Checks a point list in a fixed order and returns the text of the first fault met, or an empty
 * text. The count test comes first because the later row reads rely on it, and messages number
 * points from 1 while rows start at 0.
 */
#include "core/general/TweakPointsFault.h"

#include "core/Int2Array.h"
#include "core/MeasureText.h"

namespace GeneralMethods {

QString rsTweakPointsFault(const Int2Array& points, int count, int fewest, int length)
{
    const int held = points.uBound() + 1;
    if (count != held)
        return QStringLiteral("the design counts %1 points where %2 are given").arg(count).arg(held);
    if (count < fewest)
        return QStringLiteral("%1 points are given, fewer than the %2 a curve needs").arg(count).arg(fewest);
    for (int i = 0; i < count; ++i) {
        const int x = points.get1(i);
        if (x < 0 || x > length)
            return QStringLiteral("point %1 stands at station %2, outside the hull (0 to %3)")
                .arg(i + 1)
                .arg(MeasureText::centimetres(x), MeasureText::centimetres(length));
        // Equal stations are refused too: with 0, 500, 500 the third point is reported as not
        // behind the second.
        if (i > 0 && x <= points.get1(i - 1))
            return QStringLiteral("point %1 stands at station %2, not behind point %3 at station %4")
                .arg(i + 1)
                .arg(MeasureText::centimetres(x))
                .arg(i)
                .arg(MeasureText::centimetres(points.get1(i - 1)));
    }
    // Reading the last row needs a count of at least 1, which the test above ensures when fewest
    // is 1 or more.
    if (points.get1(count - 1) != length)
        return QStringLiteral("the end points are missing (the last, point %1, stands at station %2, and the hull "
                              "is %3 long)")
            .arg(count)
            .arg(MeasureText::centimetres(points.get1(count - 1)), MeasureText::centimetres(length));
    if (points.get1(0) != 0)
        return QStringLiteral("the end points are missing (the first stands at station %1, not at the bow)")
            .arg(MeasureText::centimetres(points.get1(0)));
    return QString();
}

}  // namespace GeneralMethods
