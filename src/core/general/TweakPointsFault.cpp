#include "core/general/TweakPointsFault.h"

#include "core/Int2Array.h"

namespace GeneralMethods {

QString rsTweakPointsFault(const Int2Array& points, int count, int fewest, int length)
{
    if (count != points.uBound() + 1)
        return QStringLiteral("the point count does not match the points");
    if (count < fewest)
        return QStringLiteral("fewer than %1 points").arg(fewest);
    for (int i = 0; i < count; ++i) {
        const int x = points.get1(i);
        if (x < 0 || x > length)
            return QStringLiteral("a station lies outside the hull");
        if (i > 0 && x <= points.get1(i - 1))
            return QStringLiteral("the stations do not ascend");
    }
    if (points.get1(0) != 0 || points.get1(count - 1) != length)
        return QStringLiteral("the end points are missing");
    return QString();
}

}  // namespace GeneralMethods
