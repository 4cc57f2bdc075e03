#include "geometry/outline/OutlineReport.h"

#include "core/FailureReporter.h"

namespace {
// Each thread samples in its own pass.
thread_local int depth = 0;
thread_local QString kept;
thread_local int keptCount = 0;
}  // namespace

namespace OutlineReport {

void failure(const QString& text)
{
    if (depth == 0) {
        FailureReporter::show(text);
        return;
    }
    if (keptCount == 0)
        kept = text;
    ++keptCount;
}

Pass::Pass()
{
    ++depth;
}

Pass::~Pass()
{
    if (--depth > 0 || keptCount == 0)
        return;
    const QString text = kept;
    const int count = keptCount;
    kept.clear();
    keptCount = 0;
    FailureReporter::show(count > 1 ? text + QString(" (%1 times)").arg(count) : text);
}

}  // namespace OutlineReport
