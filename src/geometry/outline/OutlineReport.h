#pragma once

#include <QString>

// Failures of the outline functions. Outside a pass every failure is shown at
// once; inside a pass (a caller sampling many points) the first failure text
// is kept and shown once when the pass ends, so dense sampling never shows a
// box per call, and the next pass reports afresh.
namespace OutlineReport {

void failure(const QString& text);

// Marks one sampling pass for as long as it lives. Passes may nest; the
// outermost one shows what was kept.
class Pass {
public:
    Pass();
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
};

}  // namespace OutlineReport
