/*
 * Stands in for a real canvas so that tests can compare what was drawn, in call order. Lines are
 * only recorded and never reach the image, whereas filled quadrilaterals are recorded and then
 * painted by the base class.
 */
#pragma once

#include "controls/cnIsotropic.h"

#include <QColor>
#include <QList>

// An equal-scale canvas that records the lines and filled quadrilaterals a
// slice stack draws, each with its colour.
class SliceRecordingCanvas : public cnIsotropic {
public:
    struct Line {
        double x1, y1, x2, y2;
        bool mirrored;
        QColor colour;
    };
    void DrawRealLine(double x1, double y1, double x2, double y2) override
    {
        lines.append({x1, y1, x2, y2, false, foreColor()});
    }
    void DrawRealLineXM(double x1, double y1, double x2, double y2) override
    {
        // A mirrored line is one entry holding the coordinates as passed, so line counts don't
        // double.
        lines.append({x1, y1, x2, y2, true, foreColor()});
    }
    void DrawFill4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             const QColor& colour) override
    {
        fills.append({x1, y1, x2, y2, x3, y3, x4, y4});
        cnIsotropic::DrawFill4VertexPoly(x1, y1, x2, y2, x3, y3, x4, y4, colour);
    }
    QList<Line> lines;
    QList<QList<double>> fills;
};
