/*
 * Keeps the sampled heights of the cross-sections in three flat lists, one row of N samples per
 * bulkhead. DimensionXS_Arrays must run after TotBulk and TotUW are settled and before the
 * setters. The bottom list has rows for underwater bulkheads only, so its row is the bulkhead
 * number less OffsetUW. The setters turn exceptions into a message, while the getters pass them
 * on.
 */
#include "output/DXF.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"

namespace {

const QString className = QStringLiteral("DXF");
constexpr int N = DXF::TOTAL_VERTEX_NUMBER;

// Only the flat element is checked, so callers must keep sample within 0 to N - 1: sample N of
// bulkhead 2 is the first sample of bulkhead 3.
double& elementOf(QList<double>& values, qsizetype element)
{
    if (element < 0 || element >= values.size())
        CheckedFailure::rowOutside(static_cast<int>(element), static_cast<int>(values.size()) - 1);
    return values[element];
}

double valueOf(const QList<double>& values, qsizetype element)
{
    if (element < 0 || element >= values.size())
        CheckedFailure::rowOutside(static_cast<int>(element), static_cast<int>(values.size()) - 1);
    return values.at(element);
}

}  // namespace

void DXF::DimensionXS_Arrays()
{
    // resize adds or cuts at the end and moves no rows, so after an insertion the samples have to
    // be set again.
    XSActDK.resize(static_cast<qsizetype>(std::max(TotBulk, 0)) * N);
    XSActSD.resize(static_cast<qsizetype>(std::max(TotBulk, 0)) * N);
    XSActUW.resize(static_cast<qsizetype>(std::max(TotUW, 0)) * N);
}

void DXF::SetActDK_Y(int bulkhead, int sample, double y)
{
    try {
        elementOf(XSActDK, static_cast<qsizetype>(bulkhead) * N + sample) = y;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(className, QStringLiteral("SetActDK_Y")));
    }
}

double DXF::GetActDK_Y(int bulkhead, int sample) const
{
    return valueOf(XSActDK, static_cast<qsizetype>(bulkhead) * N + sample);
}

void DXF::SetActSD_Y(int bulkhead, int sample, double y)
{
    try {
        elementOf(XSActSD, static_cast<qsizetype>(bulkhead) * N + sample) = y;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(className, QStringLiteral("SetActSD_Y")));
    }
}

double DXF::GetActSD_Y(int bulkhead, int sample) const
{
    return valueOf(XSActSD, static_cast<qsizetype>(bulkhead) * N + sample);
}

void DXF::SetActUW_Y(int bulkhead, int sample, double y)
{
    // A bulkhead out of the water has no row and is passed over silently, whereas GetActUW_Y
    // reports it and returns missing.
    if (bulkhead < OffsetUW || bulkhead >= OffsetUW + TotUW)
        return;
    try {
        elementOf(XSActUW, static_cast<qsizetype>(bulkhead - OffsetUW) * N + sample) = y;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(className, QStringLiteral("SetActUW_Y")));
    }
}

double DXF::GetActUW_Y(int bulkhead, int sample) const
{
    if (bulkhead < OffsetUW) {
        FailureReporter::show(QStringLiteral("Error:GetActUW_Y at bow"));
        return missing;
    }
    if (bulkhead >= OffsetUW + TotUW) {
        FailureReporter::show(QStringLiteral("Error:GetActUW_Y at stern"));
        return missing;
    }
    return valueOf(XSActUW, static_cast<qsizetype>(bulkhead - OffsetUW) * N + sample);
}
