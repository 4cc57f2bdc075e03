#include "visual/CutRunEngine.h"

#include "visual/SliceSections.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double noValue = -99999.0;

bool hasValue(double v)
{
    return std::isfinite(v) && v != noValue;
}

// The run's first station s: the millimetres s - 1 down to s - 9, never 0.
void backOff(SliceSections& sections, const CutRunEngine::Rule& rule, QList<QPointF>& run, int start)
{
    const int bound = std::max(0, start - 9);
    for (int m = start - 1; m >= bound && m >= 1; --m) {
        const CrossSection& s = sections.solvedAt(m);
        if (rule.cuts(s)) {
            run.prepend(QPointF(m, rule.value(s, m)));
            continue;
        }
        if (const auto closing = rule.close(s, m, run.first().y(), static_cast<int>(run.size()) - 1))
            run.prepend(QPointF(m + 0.5, *closing));
        return;
    }
}

// The first uncut station x: the millimetres x - 9 up to x - 1, never at or
// beyond the hull's length.
void forward(SliceSections& sections, const CutRunEngine::Rule& rule, QList<QPointF>& run, int uncutStation)
{
    const int bound = std::min(uncutStation - 1, sections.lengthMM() - 1);
    for (int m = uncutStation - 9; m <= bound; ++m) {
        const CrossSection& s = sections.solvedAt(m);
        if (rule.cuts(s)) {
            run.append(QPointF(m, rule.value(s, m)));
            continue;
        }
        if (const auto closing = rule.close(s, m, run.last().y(), static_cast<int>(run.size()) - 1))
            run.append(QPointF(m - 0.5, *closing));
        return;
    }
}

}  // namespace

QList<QList<QPointF>> CutRunEngine::pieces(const QList<QPointF>& run, int& brokenPoints)
{
    QList<QList<QPointF>> out;
    QList<QPointF> piece;
    for (const QPointF& p : run) {
        if (hasValue(p.y())) {
            piece.append(p);
            continue;
        }
        ++brokenPoints;
        if (!piece.isEmpty())
            out.append(piece);
        piece.clear();
    }
    if (!piece.isEmpty())
        out.append(piece);
    return out;
}

int CutRunEngine::scan(SliceSections& sections, const Rule& rule, const RunSink& sink)
{
    int broken = 0;
    auto draw = [&](const QList<QPointF>& run) {
        for (const QList<QPointF>& piece : pieces(run, broken))
            sink(piece);
    };
    QList<QPointF> run;
    bool open = false;
    int start = -1;
    const int n = sections.stationCount();
    for (int i = 1; i <= n; ++i) {
        const int x = 10 * i;
        const CrossSection& s = sections.stored(i);
        bool cut = rule.cuts(s);
        double value = 0.0;
        if (cut) {
            value = rule.value(s, x);
            // The section at the hull's length is the single point at the top
            // of its stem, while the seam half-breadth and crown it holds are
            // those of the plan and deck lines there: the plane cuts it only
            // where its outline answers, else the run ends before it.
            if (x == sections.lengthMM() && !hasValue(value))
                cut = false;
        }
        if (cut) {
            if (!open) {
                run.clear();
                start = x;
                open = true;
            }
            run.append(QPointF(x, value));
        } else if (open) {
            backOff(sections, rule, run, start);
            forward(sections, rule, run, x);
            draw(run);
            open = false;
        }
    }
    if (open)
        draw(run);
    return broken;
}
