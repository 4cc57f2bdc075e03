#include "visual/SlicePlanePainter.h"

#include "controls/cnIsotropic.h"
#include "core/DesignStoreIndex.h"
#include "geometry/CrossSection.h"
#include "visual/CutRunEngine.h"
#include "visual/PlaneColour.h"
#include "visual/SliceSections.h"

#include <QList>
#include <QPointF>

#include <cmath>
#include <optional>

namespace {

// A keel flat at or above the water is the bottom of its section: a plane
// inside it meets it at the keel's height. The underwater outline has no
// point there (its flat is out of the water, or lies on it, where the
// waterline half-breadth is the flat's), and neither have the hollow and
// sponson sides, which begin at the flat's outer corner; the straight side
// answers the flat itself, while the Bezier side of a raised keel runs in
// over it to the centreline and keeps its own heights.
bool onKeelFlatOutOfTheWater(const CrossSection& s, double p)
{
    if (!(s.rDraft <= 0 && p < s.rMinHalfKeel))
        return false;
    if (s.rDraft == 0)
        return true;
    const int sideType = s.storeValue(DesignStore::iSideType);
    return sideType != 2 && sideType != 4;
}

}  // namespace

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
        if (onKeelFlatOutOfTheWater(s, p))
            return -s.rDraft;
        if (p < sections.waterHalfWidthAt(station))
            return s.rHullY_X(p);
        return s.rChosenSideY_X(p);
    };
    broken += CutRunEngine::scan(sections, rule, drawPlain);
    canvas.setForeColor(QColor(0, 0, 0));
    return broken;
}
