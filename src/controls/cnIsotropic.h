#pragma once

#include "controls/CanvasSurface.h"
#include "core/Dou2Array.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>

class TwoSingleArray;

// The equal-scale canvas: world millimetres (x to the right, y upwards) drawn
// at one scale on both axes, so plans, profiles and sections keep their true
// shape. A window sets the world box and calls InitialDimension; the geometry
// classes then draw in world coordinates. A world point becomes the pixel
// (Round(x * xToPixel) + xZeroPix, Round(y * yToPixel) + yZeroPix), Round
// taking halves away from zero. A world value that gives no whole pixel
// (not finite, out of range) is a CheckedFailure, but for lines, fills,
// circles and markers that reach far: those are cut to the canvas and draw
// what shows of them; a value that is not finite stays a failure there too.
//
// Mirror names: YM and Mirror mirror about world x = 0 (a section's
// centreline), XM and Reflection about world y = 0 (the plan's centreline).
class cnIsotropic : public CanvasSurface {
    Q_OBJECT
public:
    explicit cnIsotropic(QObject* parent = nullptr);

    // World box and mapping, read and written by the windows directly.
    int xMax = 0;
    int yMax = 0;
    int xZeroPix = 0;
    int yZeroPix = 0;
    int xMin = 0;
    int yMin = 0;
    double xToPixel = 0.0;
    double yToPixel = 0.0;
    std::array<double, 2> arX{0.0, 0.0};
    std::array<double, 2> arY{0.0, 0.0};
    // The point buffer: world x in column 1, world y in column 2.
    Dou2Array D2A;
    double PixelToX = 0.0;
    double PixelToY = 0.0;

    // A new, empty point buffer.
    void Constructor();
    // The host opened the canvas: a new point buffer, then TellWindowOpen.
    virtual void Event_Open();
    // Fits the world box to the image, centred. An empty or inverted box, or
    // an image under two pixels on a side, keeps the previous mapping.
    virtual void InitialDimension();
    // The world point of a pixel into PixelToX and PixelToY.
    virtual void PixelToXY(int column, int row);
    virtual int xPixelFromX(int x);
    virtual int yPixelFromY(int y);

    // Lines, circles and point lists.
    virtual void DrawRealLine(double x1, double y1, double x2, double y2);
    // The lines joining the world points in turn, in the foreground colour.
    virtual void DrawRealPolyline(const QList<QPointF>& points);
    virtual void DrawRealLineColor(double x1, double y1, double x2, double y2, const QColor& colour);
    virtual void DrawRealLineYM(double x1, double y1, double x2, double y2);
    virtual void DrawRealLineXM(double x1, double y1, double x2, double y2);
    virtual void DrawVerticalLine(double x, const QColor& colour);
    virtual void DrawHorizontalLine(double y, const QColor& colour);
    virtual void DrawCircleCenterRadius(double x, double y, double r);
    virtual void DrawCircleCenterRadiusYM(double x, double y, double r);
    virtual void DrawFillCircleCenterRadius(double x, double y, double r);
    virtual void DrawSquareCenterSide(double x, double y, double side);
    virtual void WhiteBackground();
    virtual void LightGrayBackground();
    virtual void ColorBackground(const QColor& colour);
    virtual void DrawWaterRect(const QColor& colour);
    virtual void DrawStartStopVerticalBlock(double xStart, double xStop, const QColor& colour);
    virtual void DrawD2A();
    virtual void DrawD2A_OnlyMirror();
    virtual void DrawD2A_AndMirror();
    virtual void DrawD2A_AndReflection();

    // Filled shapes.
    virtual void DrawFill4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                     double y4, const QColor& colour);
    // Each text is a world value or a border: "L" and "T" give 0, "R" the
    // width, "B" the height, in whichever slot they stand.
    virtual void DrawFill4VertexPolyEdge(const QString& x1, const QString& y1, const QString& x2, const QString& y2,
                                         const QString& x3, const QString& y3, const QString& x4, const QString& y4,
                                         const QColor& colour);
    virtual void DrawFillTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                  const QColor& colour);
    virtual void DrawD2A_Opaque(double apexX, double apexY);
    virtual void DrawD2A_AndMirrorOpaque(double apexX, double apexY);
    virtual void DrawD2A_OnlyMirrorOpaque(double apexX, double apexY);
    virtual void DrawFillPoly(const TwoSingleArray& points, const QColor& colour);
    // World x, y pairs from index 1; index 0 is not read.
    virtual void DrawFillPolyOneArray(const QList<double>& values, const QColor& colour);
    virtual void DrawDownHemiCircleCenterRadius(double x, double y, double r);
    virtual void DrawFillDownHemiCircleCenterRadius(double x, double y, double r);

    // Text, dots and markers.
    virtual void DrawText(const QString& fontName, int size, const QColor& colour, double x, double y,
                          const QString& text);
    virtual void DrawTextLeftUpperCorner(const QString& fontName, int size, const QColor& colour,
                                         const QString& text);
    virtual void DrawFillCircleCenterPixel(double x, double y, int pixelRadius);
    virtual void drawFillCircleCenterPixelColor(double x, double y, int pixelRadius, const QColor& colour);
    virtual void DrawDot(double x, double y, const QColor& colour);
    virtual void DrawID_SquareNine(double x, double y, const QColor& colour);
    virtual void DrawID_Star(double x, double y, const QColor& colour);
    virtual void drawDotSmallSize(double x, double y, int diameter, const QColor& colour);

signals:
    void TellWindowOpen();

protected:
    // The world-to-pixel rule, and a world length in pixels.
    int column(double x) const;
    int row(double y) const;
    int pixels(double length) const;

private:
    enum class Side { Plain, Mirror, Both };
    void drawPolyline(Side side, bool reflect);
    void drawOpaque(Side side, double apexX, double apexY);
    void fillWorldPolygon(const QList<int>& pixelPolygon, const QColor& colour);
    // A world point in pixels from the zero point, not yet made whole.
    QPointF scaled(double x, double y) const;
    // A line between points in pixels from the zero point, cut to the canvas
    // with a margin.
    void drawScaledLine(double sx1, double sy1, double sx2, double sy2);
    // A polygon of points in pixels from the zero point, filled; cut to the
    // canvas with a margin when it reaches far.
    void fillScaledPolygon(const QList<QPointF>& points, const QColor& colour);
    // A circle, or its disc, whose box (left, top, size in world values)
    // reaches far: drawn as the arc that crosses the canvas, nothing when
    // none of it shows. False when it is drawn as a near circle is.
    bool farCircle(double left, double top, double size, double x, double y, double r, bool fill);
    void hemiCircle(double x, double y, double r, bool fill);
    void setGlyph(double x, double y, const QColor& colour, bool (*inGlyph)(int, int), int reach, bool floorColumn);
};
