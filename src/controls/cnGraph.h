#pragma once

#include "controls/CanvasSurface.h"
#include "core/Dou2Array.h"

#include <QColor>
#include <QList>
#include <QString>

// The graph canvas: a world range mapped onto the image with independent
// scales, xMin on the left column and xMax on the right, yMax on the top row
// and yMin on the bottom. A world point becomes the pixel
// (R(x * xToPixel) + xZeroPix, R(y * yToPixel) + yZeroPix), R rounding halves
// away from zero. Every operation that takes a colour leaves black set after
// drawing.
class cnGraph : public CanvasSurface {
    Q_OBJECT
public:
    explicit cnGraph(QObject* parent = nullptr);

    // Read by the windows to draw the x axis up to the right edge.
    double xMax = 0.0;

    // A new, empty point buffer.
    void Constructor();
    // The host opened the graph: a new point buffer, then TellWindowOpen.
    virtual void Event_Open();
    // Recomputes the mapping from the stored range, spans and zero pixels
    // with their fractions dropped.
    virtual void InitialDimension__();
    virtual void InitialDimension(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
    virtual void DrawRealLine(double x1, double y1, double x2, double y2);
    virtual void WhiteBackground();
    virtual void LightGrayBackground();
    virtual void DrawColorDot(double x, double y, int radius, const QColor& colour);
    virtual void DrawColorVertical(double x, const QColor& colour);
    virtual void DrawColorHorizontal(double y, const QColor& colour);
    virtual void DrawD2A();
    virtual void DrawTextLeftUpperCorner(const QString& fontName, int size, const QColor& colour,
                                         const QString& text);
    virtual void DrawTextLeftLowerCorner(const QString& fontName, int size, const QColor& colour,
                                         const QString& text);
    virtual void colorBackground(const QColor& colour);
    // values[k] is plotted at x = xStart + k * xStep, for as many whole steps
    // as fit up to xEnd. Too few values fail before anything is drawn.
    virtual void DrawY_X_RangeColor(const QList<double>& values, int xStart, int xEnd, int xStep,
                                    const QColor& colour);
    virtual void D2A_Dimension(int n);
    virtual void D2A_Set(int i, double x, double y);
    virtual void DrawTextLocationXY(double x, double y, const QString& fontName, int size, const QColor& colour,
                                    const QString& text);
    // Moved right by shift pixels.
    virtual void DrawTextLocationXY_PixelShiftX(double x, double y, const QString& fontName, int size,
                                                const QColor& colour, const QString& text, int shift);
    // Moved up by shift pixels.
    virtual void DrawTextLocationXY_PixelShiftY(double x, double y, const QString& fontName, int size,
                                                const QColor& colour, const QString& text, int shift);
    // Real steps, each x the previous plus the step; refuses more points than
    // the values hold.
    virtual void DrawY_X_RangeColorX_Double(const QList<double>& values, double xStart, double xEnd, double xStep,
                                            const QColor& colour);
    virtual void DrawRealLineColor(double x1, double y1, double x2, double y2, const QColor& colour);

signals:
    void TellWindowOpen();

protected:
    int px(double x) const;
    int py(double y) const;
    // Sets font and size; draws the text at (x, y) when the condition holds,
    // else shows the message.
    void text(const QString& fontName, int size, const QColor& colour, const QString& text, int x, int y,
              int wrapWidth, bool fits, const QString& tooSmall);
    void textAt(double x, double y, int shiftRight, int shiftUp, const QString& fontName, int size,
                const QColor& colour, const QString& text);

    double PixelToX = 0.0;
    double PixelToY = 0.0;
    Dou2Array D2A;
    double xMin = 0.0;
    double xToPixel = 0.0;
    double yToPixel = 0.0;
    int xZeroPix = 0;
    int yZeroPix = 0;
    double yMax = 0.0;
    double yMin = 0.0;
};
