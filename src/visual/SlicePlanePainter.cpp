#include "visual/SlicePlanePainter.h"

#include "controls/cnIsotropic.h"
#include "geometry/CrossSection.h"
#include "visual/CutRunEngine.h"
#include "visual/PlaneColour.h"
#include "visual/SliceSections.h"

#include <QList>
#include <QPointF>

#include <cmath>
#include <optional>

SlicePlanePainter::SlicePlanePainter(cnIsotropic& canvas, const PlaneSettings& settings, SliceSections& sections)
    : canvas(canvas)
    , settings(settings)
    , sections(sections)
{
}

void SlicePlanePainter::setPlaneColour(double v, int bottom, int top)
{
    QColor colour;
    if (PlaneColour::planeColour(settings, v, bottom, top, colour))
        canvas.setForeColor(colour);
}

void SlicePlanePainter::drawMirrored(const QList<QPointF>& run)
{
    for (qsizetype k = 1; k < run.size(); ++k)
        canvas.DrawRealLineXM(run[k - 1].x(), run[k - 1].y(), run[k].x(), run[k].y());
}

int SlicePlanePainter::DrawDeckHorizPlane(double h, int bottom, int top)
{
    setPlaneColour(h, bottom, top);
    CutRunEngine::Rule rule;
    rule.cuts = [h](const CrossSection& s) { return s.rSeamHt <= h && h <= s.rDeckHt; };
    rule.value = [h](const CrossSection& s, int) { return s.rChosenDeckX_Y(h); };
    // The crown dropping below the plane closes the outline onto the
    // centreline; the seam rising above it leaves the outline open.
    rule.close = [h](const CrossSection& s, int, double, int lastRow) -> std::optional<double> {
        if (std::abs(h - s.rDeckHt) < std::abs(h - s.rSeamHt) && lastRow > 2)
            return 0.0;
        return std::nullopt;
    };
    const int broken = CutRunEngine::scan(sections, rule, [this](const QList<QPointF>& run) { drawMirrored(run); });
    canvas.setForeColor(QColor(0, 0, 0));
    return broken;
}

int SlicePlanePainter::DrawHullHorizPlane(double d, int bottom, int top)
{
    setPlaneColour(d, bottom, top);
    CutRunEngine::Rule rule;
    rule.cuts = [d](const CrossSection& s) { return -s.rSeamHt <= d && d <= s.rDraft; };
    rule.value = [d](const CrossSection& s, int) {
        if (d < 0.0)
            return s.rChosenSideX_Y(-d);
        if (d > 0.0)
            return s.rHullX_Y(-d);
        return s.rWatHalfWth;
    };
    rule.close = [](const CrossSection& s, int, double endValue, int lastRow) -> std::optional<double> {
        if (endValue < 0.9 * s.rSeamHalfWth && lastRow > 2)
            return 0.0;
        return std::nullopt;
    };
    const int broken = CutRunEngine::scan(sections, rule, [this](const QList<QPointF>& run) { drawMirrored(run); });
    canvas.setForeColor(QColor(0, 0, 0));
    return broken;
}

int SlicePlanePainter::DrawSagittalPlane(double p, int top)
{
    setPlaneColour(p, 0, top);
    auto drawPlain = [this](const QList<QPointF>& run) {
        for (qsizetype k = 1; k < run.size(); ++k)
            canvas.DrawRealLine(run[k - 1].x(), run[k - 1].y(), run[k].x(), run[k].y());
    };
    CutRunEngine::Rule rule;
    rule.cuts = [p](const CrossSection& s) { return s.rSeamHalfWth >= p; };
    // Both traces end where the plane leaves the hull: on the seam.
    rule.close = [this](const CrossSection&, int m, double, int) -> std::optional<double> {
        return sections.seamHeightAt(m);
    };

    rule.value = [p](const CrossSection& s, int) { return s.rChosenDeckY_X(p); };
    int broken = CutRunEngine::scan(sections, rule, drawPlain);

    rule.value = [this, p](const CrossSection& s, int station) {
        if (p < sections.waterHalfWidthAt(station))
            return s.rHullY_X(p);
        return s.rChosenSideY_X(p);
    };
    broken += CutRunEngine::scan(sections, rule, drawPlain);
    canvas.setForeColor(QColor(0, 0, 0));
    return broken;
}
