#pragma once

#include <QList>
#include <QPointF>

#include <functional>
#include <optional>

class CrossSection;
class SliceSections;

// The scan that every slice plane painter shares. It walks the 10 mm
// stations, gathers the consecutive stations its plane cuts into a run, and
// when a run ends refines both ends to the millimetre (at most nine solves
// at each end), adding the point that closes an end where the rule gives
// one. A run still open at the last station is drawn as it stands. A section
// at the hull's length that the rule says is cut but whose outline has no
// point there counts as not cut, so the run before it is searched and closed.
// The three painters differ only in the rule.
class CutRunEngine {
public:
    struct Rule {
        // Whether the plane cuts the section.
        std::function<bool(const CrossSection&)> cuts;
        // The outline value of a cut section at a station (mm from the bow).
        std::function<double(const CrossSection&, int station)> value;
        // At the first uncut millimetre m of a search: the value of the point
        // that closes the run's end there, if any. endValue is the value of
        // the run's point next to m, lastRow the run's last row index before
        // the closing point is added.
        std::function<std::optional<double>(const CrossSection& uncut, int m, double endValue, int lastRow)> close;
    };
    // Receives each run's points, in increasing station, as it is drawn.
    using RunSink = std::function<void(const QList<QPointF>&)>;

    // Scans one plane. Returns the number of points whose value was no value
    // (-99999) or not finite: they are left out and break the line there.
    static int scan(SliceSections& sections, const Rule& rule, const RunSink& sink);

    // The pieces of a run between its points without value.
    static QList<QList<QPointF>> pieces(const QList<QPointF>& run, int& brokenPoints);
};
