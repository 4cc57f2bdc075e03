#pragma once

#include "controls/cnIsotropic.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

// An equal-scale canvas that records, in order, every fill polygon and every
// line the 3-D view draws on it, each with its colour.
class PolarRecordingCanvas : public cnIsotropic {
public:
    struct Stroke {
        QString kind;  // "fill" or "line"
        QList<double> points;  // x, y pairs
        QColor colour;
    };
    void DrawFillPolyOneArray(const QList<double>& values, const QColor& colour) override
    {
        strokes.append({QStringLiteral("fill"), values.mid(1), colour});
    }
    void DrawRealLine(double x1, double y1, double x2, double y2) override
    {
        strokes.append({QStringLiteral("line"), {x1, y1, x2, y2}, foreColor()});
    }
    // A chain is recorded as its lines, in order.
    void DrawRealPolyline(const QList<QPointF>& points) override
    {
        for (qsizetype i = 0; i + 1 < points.size(); ++i)
            DrawRealLine(points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y());
    }
    void WhiteBackground() override { ++backgrounds; }
    QList<Stroke> strokes;
    int backgrounds = 0;
};
