#include "controls/cnIsotropic.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/RealToInt.h"
#include "core/TwoSingleArray.h"
#include "core/math/Angles.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

QString cnText(const char* method)
{
    return FailureReporter::exceptionText(QStringLiteral("cnIsotropic"), QString::fromLatin1(method));
}

QString classMethod(const char* method)
{
    return FailureReporter::classMethodText(QStringLiteral("cnIsotropic"), QString::fromLatin1(method));
}

bool squareNine(int dx, int dy)
{
    return std::max(std::abs(dx), std::abs(dy)) == 2;
}

bool star(int dx, int dy)
{
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    if (ax == 0 && ay == 0)
        return false;
    if (ay == 0)
        return ax <= 7;
    if (ax == 0)
        return ay <= 7;
    return ax == ay && ax <= 5;
}

bool single(int dx, int dy)
{
    return dx == 0 && dy == 0;
}

bool plus3(int dx, int dy)
{
    return std::abs(dx) + std::abs(dy) <= 1;
}

// A line whose ends lie this many pixels or more from the zero point is
// clipped to the canvas, with a margin, before its ends are made whole
// pixels: a far end (an outline point a fault put miles away) draws the part
// of the line that shows, not a failure. Nearer lines keep their pixels.
constexpr double kFarPixels = 16777216.0;

bool withinReach(double scaled)
{
    return std::fabs(scaled) < kFarPixels;
}

// Cuts the segment from (x1, y1) to (x2, y2) to the box; false when none of
// it lies inside.
bool clipToBox(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
               double bottom)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double ax = x1 + t0 * dx;
    const double ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

bool diamond5(int dx, int dy)
{
    return std::abs(dx) + std::abs(dy) <= 2;
}

bool disc7(int dx, int dy)
{
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    return std::max(ax, ay) <= 2 || (ax == 3 && ay == 0) || (ax == 0 && ay == 3);
}

}  // namespace

cnIsotropic::cnIsotropic(QObject* parent) : CanvasSurface(parent) {}

void cnIsotropic::Constructor()
{
    D2A = Dou2Array();
}

void cnIsotropic::Event_Open()
{
    Constructor();
    emit TellWindowOpen();
}

int cnIsotropic::column(double x) const
{
    return RealToInt::round(x * xToPixel, QStringLiteral("pixel column")) + xZeroPix;
}

int cnIsotropic::row(double y) const
{
    return RealToInt::round(y * yToPixel, QStringLiteral("pixel row")) + yZeroPix;
}

int cnIsotropic::pixels(double length) const
{
    return RealToInt::round(length * xToPixel, QStringLiteral("pixel length"));
}

void cnIsotropic::InitialDimension()
{
    const int w = width();
    const int h = height();
    const double dx = double(xMax) - double(xMin);
    const double dy = double(yMax) - double(yMin);
    if (dx <= 0.0 || dy <= 0.0 || w < 2 || h < 2)
        return;  // keep the previous mapping rather than divide by zero
    double s;
    if (h / dy < w / dx)
        s = (h - 1) / dy;
    else
        s = (w - 1) / dx;
    const int xZero = (w - 1) / 2 - RealToInt::round(s * ((double(xMax) + double(xMin)) / 2.0), "xZeroPix");
    const int yZero = (h - 1) / 2 + RealToInt::round(s * ((double(yMax) + double(yMin)) / 2.0), "yZeroPix");
    xZeroPix = xZero;
    yZeroPix = yZero;
    yToPixel = -s;
    xToPixel = s;
}

void cnIsotropic::PixelToXY(int columnPixel, int rowPixel)
{
    const int w = width();
    const int h = height();
    const double dx = double(xMax) - double(xMin);
    const double dy = double(yMax) - double(yMin);
    if (dx <= 0.0 || dy <= 0.0 || w < 2 || h < 2)
        return;
    const double cx = std::round((w - 1) / 2.0);
    const double cy = std::round((h - 1) / 2.0);
    const double k = h / dy < w / dx ? dy / (h - 1) : dx / (w - 1);
    PixelToX = (double(xMax) + double(xMin)) / 2.0 + (columnPixel - cx) * k;
    PixelToY = (double(yMax) + double(yMin)) / 2.0 - k * (rowPixel - cy);
}

int cnIsotropic::xPixelFromX(int x)
{
    try {
        return column(x);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("xPixelFromX"));
        return 0;
    }
}

int cnIsotropic::yPixelFromY(int y)
{
    try {
        return row(y);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("yPixelFromY"));
        return 0;
    }
}

// ---- lines, circles and point lists ----

void cnIsotropic::DrawRealLine(double x1, double y1, double x2, double y2)
{
    double sx1 = x1 * xToPixel;
    double sy1 = y1 * yToPixel;
    double sx2 = x2 * xToPixel;
    double sy2 = y2 * yToPixel;
    const bool finite = std::isfinite(sx1) && std::isfinite(sy1) && std::isfinite(sx2) && std::isfinite(sy2);
    if (!finite || (withinReach(sx1) && withinReach(sy1) && withinReach(sx2) && withinReach(sy2))) {
        // A value that is no number at all stays a failure.
        pixLine(column(x1), row(y1), column(x2), row(y2));
        return;
    }
    // The box, relative to the zero point, reaches a canvas's size beyond
    // each edge, so the clipped ends lie outside what shows.
    const double margin = double(width()) + double(height()) + 2.0;
    if (!clipToBox(sx1, sy1, sx2, sy2, -xZeroPix - margin, -yZeroPix - margin, width() - xZeroPix + margin,
                   height() - yZeroPix + margin))
        return;
    pixLine(RealToInt::round(sx1, QStringLiteral("pixel column")) + xZeroPix,
            RealToInt::round(sy1, QStringLiteral("pixel row")) + yZeroPix,
            RealToInt::round(sx2, QStringLiteral("pixel column")) + xZeroPix,
            RealToInt::round(sy2, QStringLiteral("pixel row")) + yZeroPix);
}

void cnIsotropic::DrawRealPolyline(const QList<QPointF>& points)
{
    QPolygon pixels;
    pixels.reserve(points.size());
    for (const QPointF& p : points) {
        const double sx = p.x() * xToPixel;
        const double sy = p.y() * yToPixel;
        if (std::isfinite(sx) && std::isfinite(sy) && !(withinReach(sx) && withinReach(sy))) {
            // A far point: each line is clipped on its own.
            for (qsizetype i = 0; i + 1 < points.size(); ++i)
                DrawRealLine(points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y());
            return;
        }
        pixels.append(QPoint(column(p.x()), row(p.y())));
    }
    pixPolyline(pixels);
}

void cnIsotropic::DrawRealLineColor(double x1, double y1, double x2, double y2, const QColor& colour)
{
    try {
        setForeColor(colour);
        DrawRealLine(x1, y1, x2, y2);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("DrawRealLineColor"));
    }
}

void cnIsotropic::DrawRealLineYM(double x1, double y1, double x2, double y2)
{
    DrawRealLine(x1, y1, x2, y2);
    DrawRealLine(-x1, y1, -x2, y2);
}

void cnIsotropic::DrawRealLineXM(double x1, double y1, double x2, double y2)
{
    DrawRealLine(x1, y1, x2, y2);
    DrawRealLine(x1, -y1, x2, -y2);
}

void cnIsotropic::DrawVerticalLine(double x, const QColor& colour)
{
    // Floor, not Round: the guide line may lie a column left of a line drawn
    // at the same x.
    const int c = RealToInt::truncate(std::floor(x * xToPixel), QStringLiteral("pixel column")) + xZeroPix;
    setForeColor(colour);
    pixLine(c, 0, c, height());
}

void cnIsotropic::DrawHorizontalLine(double y, const QColor& colour)
{
    const int r = row(y);
    setForeColor(colour);
    pixLine(0, r, width(), r);
}

void cnIsotropic::DrawCircleCenterRadius(double x, double y, double r)
{
    const int left = column(x - r);
    const int top = row(y + r);
    const int size = pixels(2 * r);
    pixOval(left, top, size, size);
}

void cnIsotropic::DrawCircleCenterRadiusYM(double x, double y, double r)
{
    DrawCircleCenterRadius(x, y, r);
    const int left = column(-x - r);
    const int top = row(y + r);
    const int size = pixels(2 * r);
    pixOval(left, top, size, size);
}

void cnIsotropic::DrawFillCircleCenterRadius(double x, double y, double r)
{
    // One millimetre left and up of the outline of the same circle.
    const int left = column(x - r - 1);
    const int top = row(y + r + 1);
    const int size = pixels(2 * r);
    pixFillOval(left, top, size, size);
}

void cnIsotropic::DrawSquareCenterSide(double x, double y, double side)
{
    const int left = column(x - side / 2);
    const int top = row(y + side / 2);
    const int size = pixels(side);
    pixRect(left, top, size, size);
}

void cnIsotropic::WhiteBackground()
{
    ColorBackground(white);
}

void cnIsotropic::LightGrayBackground()
{
    ColorBackground(QColor(250, 250, 250));
}

void cnIsotropic::ColorBackground(const QColor& colour)
{
    try {
        setForeColor(colour);
        pixFillRect(0, 0, width(), height());
        setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("ColorBackground"));
    }
}

void cnIsotropic::DrawWaterRect(const QColor& colour)
{
    setForeColor(colour);
    pixFillRect(0, yZeroPix, width(), height());
}

void cnIsotropic::DrawStartStopVerticalBlock(double xStart, double xStop, const QColor& colour)
{
    try {
        const int left = column(xStart);
        // One millimetre more than the span, so abutting bands meet.
        const int w = RealToInt::truncate(std::ceil(xToPixel * ((xStop - xStart) + 1)), QStringLiteral("band width"));
        setForeColor(colour);
        pixFillRect(left, 0, w, height());
    } catch (const std::exception&) {
        FailureReporter::show(cnText("DrawStartStopVerticalBlock"));
    }
}

void cnIsotropic::drawPolyline(Side side, bool reflect)
{
    const int n = D2A.uBound();
    for (int i = 1; i <= n; ++i) {
        const double x0 = D2A.get1(i - 1);
        const double y0 = D2A.get2(i - 1);
        const double x1 = D2A.get1(i);
        const double y1 = D2A.get2(i);
        if (reflect)
            DrawRealLineXM(x0, y0, x1, y1);
        else if (side == Side::Plain)
            DrawRealLine(x0, y0, x1, y1);
        else if (side == Side::Mirror)
            DrawRealLine(-x0, y0, -x1, y1);
        else
            DrawRealLineYM(x0, y0, x1, y1);
    }
}

void cnIsotropic::DrawD2A()
{
    drawPolyline(Side::Plain, false);
}

void cnIsotropic::DrawD2A_OnlyMirror()
{
    drawPolyline(Side::Mirror, false);
}

void cnIsotropic::DrawD2A_AndMirror()
{
    drawPolyline(Side::Both, false);
}

void cnIsotropic::DrawD2A_AndReflection()
{
    drawPolyline(Side::Plain, true);
}

// ---- filled shapes ----

void cnIsotropic::fillWorldPolygon(const QList<int>& pixelPolygon, const QColor& colour)
{
    setForeColor(colour);
    pixFillPolygon(pixelPolygon);
}

void cnIsotropic::DrawFill4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                      double y4, const QColor& colour)
{
    fillWorldPolygon({0, column(x1), row(y1), column(x2), row(y2), column(x3), row(y3), column(x4), row(y4)},
                     colour);
}

void cnIsotropic::DrawFill4VertexPolyEdge(const QString& x1, const QString& y1, const QString& x2,
                                          const QString& y2, const QString& x3, const QString& y3,
                                          const QString& x4, const QString& y4, const QColor& colour)
{
    const QString texts[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    QList<int> polygon(9, 0);
    for (int slot = 1; slot <= 8; ++slot) {
        const QString& text = texts[slot - 1];
        int value;
        if (text == QLatin1String("L") || text == QLatin1String("T"))
            value = 0;
        else if (text == QLatin1String("R"))
            value = width();
        else if (text == QLatin1String("B"))
            value = height();
        else {
            // Like the number conversion of the callers' texts: what is no
            // number reads as 0.
            const double v = text.trimmed().toDouble();
            value = slot % 2 == 1 ? column(v) : row(v);
        }
        polygon[slot] = value;
    }
    fillWorldPolygon(polygon, colour);
}

void cnIsotropic::DrawFillTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                   const QColor& colour)
{
    fillWorldPolygon({0, column(x1), row(y1), column(x2), row(y2), column(x3), row(y3)}, colour);
}

void cnIsotropic::drawOpaque(Side side, double apexX, double apexY)
{
    const int n = D2A.uBound();
    // The fan's triangles are filled in white in one pass over the image (a
    // whole range of sections is drawn this way); adjacent triangles tile
    // without gaps, so only the fan's rim, from the apex round the points
    // and back, is edged in white as each triangle's own edge would be.
    QList<QPolygon> triangles;
    QList<QPolygon> rims;
    const QPoint apex(column(apexX), row(apexY));
    const auto fan = [&](double sign) {
        QPolygon rim({apex});
        for (int i = 0; i <= n; ++i)
            rim << QPoint(column(sign * D2A.get1(i)), row(D2A.get2(i)));
        rim << apex;
        for (int i = 1; i <= n; ++i)
            triangles.append(QPolygon({apex, rim[i], rim[i + 1]}));
        rims.append(rim);
    };
    if (n >= 1) {
        if (side != Side::Mirror)
            fan(1.0);
        // The apex itself is not mirrored.
        if (side != Side::Plain)
            fan(-1.0);
        setForeColor(white);
        paint([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            for (const QPolygon& triangle : triangles)
                p.drawConvexPolygon(triangle);
            p.setPen(QPen(white, 0));
            p.setBrush(Qt::NoBrush);
            for (const QPolygon& rim : rims)
                p.drawPolyline(rim);
        });
    }
    setForeColor(black);
    drawPolyline(side, false);
}

void cnIsotropic::DrawD2A_Opaque(double apexX, double apexY)
{
    drawOpaque(Side::Plain, apexX, apexY);
}

void cnIsotropic::DrawD2A_AndMirrorOpaque(double apexX, double apexY)
{
    drawOpaque(Side::Both, apexX, apexY);
}

void cnIsotropic::DrawD2A_OnlyMirrorOpaque(double apexX, double apexY)
{
    drawOpaque(Side::Mirror, apexX, apexY);
}

void cnIsotropic::DrawFillPoly(const TwoSingleArray& points, const QColor& colour)
{
    const int n = points.uBound();
    QList<int> polygon(2 * n + 3, 0);
    for (int i = 0; i <= n; ++i) {
        polygon[2 * i + 1] = column(double(points.get1(i)));
        polygon[2 * i + 2] = row(double(points.get2(i)));
    }
    fillWorldPolygon(polygon, colour);
}

void cnIsotropic::DrawFillPolyOneArray(const QList<double>& values, const QColor& colour)
{
    const qsizetype m = values.size() - 1;
    if (m >= 1 && m % 2 == 1)
        throw CheckedFailure("polygon array with an unpaired last value");
    QList<int> polygon(m + 1 > 0 ? m + 1 : 1, 0);
    for (qsizetype i = 1; i <= m; i += 2) {
        polygon[i] = column(values[i]);
        polygon[i + 1] = row(values[i + 1]);
    }
    fillWorldPolygon(polygon, colour);
}

void cnIsotropic::hemiCircle(double x, double y, double radius, bool fill)
{
    const int cx = column(x);
    const int cy = row(y);
    const double r = radius * xToPixel;
    constexpr int segments = 20;
    const double step = Angles::kPi / segments - 0.000000001;
    QList<int> polygon(2 * (segments + 2) + 1, 0);
    for (int i = 0; i <= segments; ++i) {
        const double a = i * step;
        polygon[2 * i + 1] = cx - RealToInt::round(r * std::cos(a), QStringLiteral("arc column"));
        polygon[2 * i + 2] = cy + RealToInt::round(r * std::sin(a), QStringLiteral("arc row"));
    }
    const int leftX = RealToInt::round(cx - r, QStringLiteral("arc left end"));
    const int rightX = RealToInt::truncate(cx + r, QStringLiteral("arc right end"));
    polygon[2 * segments + 3] = rightX;
    polygon[2 * segments + 4] = cy;
    if (fill) {
        pixFillPolygon(polygon);
        return;
    }
    pixLine(leftX, cy, polygon[1], polygon[2]);
    for (int i = 0; i < segments; ++i)
        pixLine(polygon[2 * i + 1], polygon[2 * i + 2], polygon[2 * i + 3], polygon[2 * i + 4]);
    pixLine(polygon[2 * segments + 1], polygon[2 * segments + 2], rightX, cy);
}

void cnIsotropic::DrawDownHemiCircleCenterRadius(double x, double y, double r)
{
    hemiCircle(x, y, r, false);
}

void cnIsotropic::DrawFillDownHemiCircleCenterRadius(double x, double y, double r)
{
    hemiCircle(x, y, r, true);
}

// ---- text, dots and markers ----

void cnIsotropic::DrawText(const QString& fontName, int size, const QColor& colour, double x, double y,
                           const QString& text)
{
    setTextFont(fontName);
    setTextSize(size);
    const int c = column(x);
    const int r = row(y);
    setForeColor(colour);
    pixText(text, c, r, 200);
    setForeColor(black);
}

void cnIsotropic::DrawTextLeftUpperCorner(const QString& fontName, int size, const QColor& colour,
                                          const QString& text)
{
    constexpr int margin = 5;
    setTextFont(fontName);
    setTextSize(size);
    const int h = textHeight();
    if (!(h + 2 * margin < height() && width() > 100)) {
        FailureReporter::show(QStringLiteral("Canvas to small to draw text in- cnIsotropic:  DrawTextLeftUpperCorner"));
        return;
    }
    setForeColor(colour);
    pixText(text, margin, h + margin, width() - 20);
    setForeColor(black);
}

void cnIsotropic::DrawFillCircleCenterPixel(double x, double y, int pixelRadius)
{
    const int cx = column(x);
    const int cy = row(y);
    pixFillOval(cx - pixelRadius, cy - pixelRadius, 2 * pixelRadius, 2 * pixelRadius);
}

void cnIsotropic::drawFillCircleCenterPixelColor(double x, double y, int pixelRadius, const QColor& colour)
{
    try {
        const QColor before = foreColor();
        setForeColor(colour);
        try {
            DrawFillCircleCenterPixel(x, y, pixelRadius);
        } catch (...) {
            setForeColor(before);
            throw;
        }
        setForeColor(before);
    } catch (const std::exception&) {
        FailureReporter::report(classMethod("drawFillCircleCenterPixelColor"));
    }
}

void cnIsotropic::setGlyph(double x, double y, const QColor& colour, bool (*inGlyph)(int, int), int reach,
                           bool floorColumn)
{
    const int cx = floorColumn
                       ? RealToInt::truncate(std::floor(x * xToPixel), QStringLiteral("pixel column")) + xZeroPix
                       : column(x);
    const int cy = row(y);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (inGlyph(dx, dy))
                pixSet(cx + dx, cy + dy, colour);
        }
    }
}

void cnIsotropic::DrawDot(double x, double y, const QColor& colour)
{
    try {
        setGlyph(x, y, colour, single, 0, false);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("DrawDot"));
    }
}

void cnIsotropic::DrawID_SquareNine(double x, double y, const QColor& colour)
{
    try {
        setGlyph(x, y, colour, squareNine, 2, false);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("DrawID_SquareNine"));
    }
}

void cnIsotropic::DrawID_Star(double x, double y, const QColor& colour)
{
    try {
        setGlyph(x, y, colour, star, 7, false);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("DrawID_Star"));
    }
}

void cnIsotropic::drawDotSmallSize(double x, double y, int diameter, const QColor& colour)
{
    try {
        if (diameter % 2 == 0)
            diameter -= 1;
        switch (diameter) {
        case 1:
            setGlyph(x, y, colour, single, 0, true);
            break;
        case 3:
            setGlyph(x, y, colour, plus3, 1, true);
            break;
        case 5:
            setGlyph(x, y, colour, diamond5, 2, true);
            break;
        case 7:
            setGlyph(x, y, colour, disc7, 3, true);
            break;
        default:
            FailureReporter::show(QStringLiteral(
                "Logical Problem CLASS: cnIsotropic * METHOD: drawDotSmallSize has not been written for this diameter"));
            break;
        }
    } catch (const std::exception&) {
        FailureReporter::report(classMethod("drawDotSmallSize"));
    }
}
