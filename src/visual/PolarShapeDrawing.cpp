/*
 * Paints one projected station as fills, seam line, waterline and edges, in that order, so later
 * strokes lie over earlier ones. It reads the projected vertices, the mid-water and mid-seam
 * points and the row indices, so a projection for the current angles must have run first. The
 * waterline splits hull from side; a dry station has no hull part and its side begins at the keel.
 */
#include "visual/PolarShape.h"

#include "controls/cnIsotropic.h"
#include "core/DrawWhat.h"
#include "core/FailureReporter.h"

#include <QList>

#include <exception>

namespace {

// A fill polygon in the canvas's one-array form: x, y pairs from index 1.
class FillPolygon {
public:
    void addVertex(const TwoSingleArray& points, int i) { addPoint(points.get1(i), points.get2(i)); }
    void addVertices(const TwoSingleArray& points, int from, int to)
    {
        for (int i = from; i <= to; ++i)
            addVertex(points, i);
    }
    void addPoint(double x, double y)
    {
        values.append(x);
        values.append(y);
    }
    void fill(cnIsotropic& canvas, const QColor& colour) const { canvas.DrawFillPolyOneArray(values, colour); }

private:
    // Filler for index 0; the first vertex then lies at 1 and 2, the second at 3 and 4.
    QList<double> values{0.0};
};

// The lines from vertex from to vertex to, in one call.
void drawChain(cnIsotropic& canvas, const TwoSingleArray& points, int from, int to, const QColor& colour)
{
    if (from >= to)
        return;
    QList<QPointF> chain;
    chain.reserve(to - from + 1);
    for (int i = from; i <= to; ++i)
        chain.append(QPointF(points.get1(i), points.get2(i)));
    canvas.setForeColor(colour);
    canvas.DrawRealPolyline(chain);
}

}  // namespace

void PolarShape::Draw_ppXY(cnIsotropic& canvas, const DrawWhat& what, int longitude) const
{
    try {
        const int n = ppXY.numElement() / 2;
        // Only the left row can show this: the right one is n higher, so -1 turns into n - 1, a
        // real vertex of the left half.
        const bool wet = eWaterLeft != -1;

        if (what.HullFill && wet) {
            FillPolygon right;
            // The half runs from the keel to its waterline vertex; the mid-water point closes it
            // along the waterline and the centreline.
            right.addVertices(ppXY, n, eWaterRight);
            right.addPoint(xSphereMidWater, ySphereMidWater);
            right.fill(canvas, cHullFillRight);
            FillPolygon left;
            left.addVertices(ppXY, 0, eWaterLeft);
            left.addPoint(xSphereMidWater, ySphereMidWater);
            left.fill(canvas, cHullFillLeft);
        }
        if (what.SideFill) {
            auto side = [&](int keel, int water, int seam, const QColor& colour) {
                FillPolygon polygon;
                // Wet, the polygon goes mid-water, waterline vertex, up to the seam, mid-seam;
                // dry, the keel vertex on the centreline takes the place of the mid-water point.
                if (wet) {
                    polygon.addPoint(xSphereMidWater, ySphereMidWater);
                    polygon.addVertices(ppXY, water, seam);
                } else {
                    polygon.addVertices(ppXY, keel, seam);
                }
                polygon.addPoint(xSphereMidSeam, ySphereMidSeam);
                polygon.fill(canvas, colour);
            };
            side(n, eWaterRight, eSeamRight, cSideFillRight);
            side(0, eWaterLeft, eSeamLeft, cSideFillLeft);
        }
        if (what.DeckFill) {
            FillPolygon right;
            // The last outline vertex is the deck's top on the centreline, so the mid-seam point
            // is enough to close the half.
            right.addVertices(ppXY, eSeamRight, 2 * n - 1);
            right.addPoint(xSphereMidSeam, ySphereMidSeam);
            right.fill(canvas, cDeckFillRight);
            FillPolygon left;
            left.addVertices(ppXY, eSeamLeft, n - 1);
            left.addPoint(xSphereMidSeam, ySphereMidSeam);
            left.fill(canvas, cDeckFillLeft);
        }
        if (what.SeamLine) {
            canvas.setForeColor(cSeamLine);
            canvas.DrawRealLine(ppXY.get1(eSeamRight), ppXY.get2(eSeamRight), ppXY.get1(eSeamLeft),
                                ppXY.get2(eSeamLeft));
        }
        if (what.WaterLine && wet) {
            canvas.setForeColor(cWaterline);
            canvas.DrawRealLine(ppXY.get1(eWaterRight), ppXY.get2(eWaterRight), ppXY.get1(eWaterLeft),
                                ppXY.get2(eWaterLeft));
        }

        auto edges = [&](int keel, int water, int seam, int last, const QColor& hull, const QColor& side,
                         const QColor& deck) {
            // Neighbouring parts share a vertex, water for hull and side, seam for side and deck,
            // so no gap opens between them.
            if (what.HullEdge && wet)
                drawChain(canvas, ppXY, keel, water, hull);
            if (what.SideEdge)
                drawChain(canvas, ppXY, wet ? water : keel, seam, side);
            if (what.DeckEdge)
                drawChain(canvas, ppXY, seam, last, deck);
        };
        auto leftEdges = [&] { edges(0, eWaterLeft, eSeamLeft, n - 1, cHullLeft, cSideLeft, cDeckLeft); };
        auto rightEdges = [&] { edges(n, eWaterRight, eSeamRight, 2 * n - 1, cHullRight, cSideRight, cDeckRight); };
        // At 1 to 179 degrees the right half is painted last, at 0 and 180 to 359 the left; where
        // the two overlap, the last one shows.
        if (longitude >= 1 && longitude <= 179) {
            leftEdges();
            rightEdges();
        } else {
            rightEdges();
            leftEdges();
        }
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(QStringLiteral("PolarShape"), QStringLiteral("Draw_ppXY")));
    }
}
