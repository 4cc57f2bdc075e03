/*
 * Reads or steps one coordinate of a chosen row in an Int2Array of curve points. Both entry points
 * test for -1, no chosen point, before they touch the array. Only the read is guarded here; a
 * failure while stepping goes on to the caller.
 */
#include "geometry/TweakPointEdit.h"

#include "core/FailureReporter.h"
#include "core/GuardedCall.h"
#include "core/Int2Array.h"

#include <algorithm>

namespace {

int valueAt(const Int2Array& points, int row, int column)
{
    return column == 1 ? points.get1(row) : points.get2(row);
}

}  // namespace

int TweakPointEdit::chosenValue(const Int2Array& points, int chosen, int column, const QString& className,
                                const char* method)
{
    if (chosen == -1) {
        FailureReporter::show(QStringLiteral("Logical Error - CLASS: ") + className + QStringLiteral(" * METHOD: ") +
                              QString::fromLatin1(method));
        return noChosenPoint;
    }
    return GuardedCall::value<int>(className, method, 0, [&] { return valueAt(points, chosen, column); });
}

TweakPointEdit::Step TweakPointEdit::stepChosen(Int2Array& points, int chosen, int column, int step, int lowest,
                                                int highest, const QString& className, const char* method)
{
    if (chosen == -1)
        return Step::Refused;
    if (highest < lowest) {
        FailureReporter::show(QStringLiteral("LogicalError - CLASS: ") + className + QStringLiteral(" * METHOD: ") +
                              QString::fromLatin1(method));
        return Step::Refused;
    }
    const int before = valueAt(points, chosen, column);
    // std::clamp needs lowest <= highest, which the test above ensures. With a value of 95, step
    // 10 and highest 100 the result is 100 and Changed; the same step again gives 100 and
    // Unchanged.
    const int after = std::clamp(before + step, lowest, highest);
    if (column == 1)
        points.set1(chosen, after);
    else
        points.set2(chosen, after);
    return after == before ? Step::Unchanged : Step::Changed;
}
