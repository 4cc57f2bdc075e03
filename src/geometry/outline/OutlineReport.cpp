#include "geometry/outline/OutlineReport.h"

#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"
#include "core/PerThread.h"

namespace {
// Each thread samples in its own pass.
thread_local int depth = 0;
thread_local int keptCount = 0;
// The first failure of the thread's pass, told as it ends.
struct Kept {
    QString text;
};
}  // namespace

namespace OutlineReport {

void failure(const QString& text)
{
    // Kept for the pass's end or shown, a want of memory first goes on to
    // the handler above that takes it.
    OutOfMemory::passOn();
    if (depth == 0) {
        FailureReporter::show(text);
        return;
    }
    if (keptCount == 0)
        PerThread<Kept>::mine().text = text;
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
    QString& kept = PerThread<Kept>::mine().text;
    const QString text = kept;
    const int count = keptCount;
    kept.clear();
    keptCount = 0;
    // Nothing may leave a destructor, least of all amid the unwinding of a
    // failed pass: a box that cannot be made (no memory left for it) goes
    // untold.
    try {
        FailureReporter::show(count > 1 ? text + QString(" (%1 times)").arg(count) : text);
    } catch (...) {
    }
}

}  // namespace OutlineReport
