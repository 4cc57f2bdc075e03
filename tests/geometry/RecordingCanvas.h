#pragma once

#include "controls/cnIsotropic.h"

#include <QColor>
#include <QList>
#include <QString>

// An equal-scale canvas that records the mirrored lines drawn on it, each
// with its colour, and the marks (stars, squares, dots) placed on it.
class RecordingCanvas : public cnIsotropic {
public:
    struct Line {
        double x1, y1, x2, y2;
        QColor colour;
    };
    struct Mark {
        QString kind;
        double x, y;
        int size;
        QColor colour;
    };
    void DrawRealLineXM(double x1, double y1, double x2, double y2) override
    {
        lines.append({x1, y1, x2, y2, foreColor()});
    }
    void DrawID_Star(double x, double y, const QColor& colour) override { marks.append({"star", x, y, 0, colour}); }
    void DrawID_SquareNine(double x, double y, const QColor& colour) override
    {
        marks.append({"square", x, y, 0, colour});
    }
    void drawDotSmallSize(double x, double y, int diameter, const QColor& colour) override
    {
        marks.append({"dot", x, y, diameter, colour});
    }
    QList<Line> lines;
    QList<Mark> marks;
};
