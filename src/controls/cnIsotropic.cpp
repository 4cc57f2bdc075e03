/*
 * Draws world shapes on a canvas with one scale for both axes, so circles stay round.
 * InitialDimension sets the scale and zero pixels that the drawing methods convert with. Near
 * shapes are rounded straight to pixels; shapes reaching kFarPixels are kept as doubles measured
 * from the zero point, cut to a box round the canvas and rounded last. The D2A buffer feeds the
 * plain, mirrored and opaque outlines through drawPolyline and drawOpaque. The fore colour is
 * shared state that several methods leave changed, and some methods turn exceptions into messages
 * while others pass them on.
 */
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
    // The rim of a 5 by 5 square, 16 pixels; the nine inside stay as they were.
    return std::max(std::abs(dx), std::abs(dy)) == 2;
}

bool star(int dx, int dy)
{
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    // The centre pixel is left out. The arms run 7 pixels along the axes and 5 along the
    // diagonals, so (5, 5) belongs to the star and (6, 6) does not.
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
    // False for NaN and for infinities too, so callers test for finite values separately before
    // they treat a false as "far".
    return std::fabs(scaled) < kFarPixels;
}

// Cuts the segment from (x1, y1) to (x2, y2) to the box; false when none of
// it lies inside.
bool clipToBox(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
               double bottom)
{
    // Points of the segment are start + t * (dx, dy) with t from 0 to 1, and each side of the box
    // narrows the span t0 to t1 that is left. From (0, 0) to (10, 0) with left 2 and right 6, the
    // left side gives t0 = 0.2 and the right side t1 = 0.6, so the ends become x = 2 and x = 6.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: it is either wholly beyond it or not limited by
        // it, and there is no crossing to divide for.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment comes in across this side, which can only raise the
        // start; a positive one means it goes out, which can only lower the end.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The new start is held aside because the new end is still worked out from the old x1 and y1.
    const double ax = x1 + t0 * dx;
    const double ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

// The box a shape that reaches far is cut to, in pixels from the zero point.
struct PixelBox {
    // Rows grow downwards, so top is the smaller of top and bottom. A canvas pixel is one of these
    // values plus the zero pixel of its axis.
    double left;
    double top;
    double right;
    double bottom;
};

// A fill is cut this many pixels beyond each edge of the canvas: its sides
// keep their slope across the canvas to far below a pixel, the cut ends
// being made whole pixels there, far outside what shows.
constexpr double kFillMargin = 1048576.0;

bool finitePoints(const QList<QPointF>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

bool pointsWithinReach(const QList<QPointF>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const QPointF& p) { return withinReach(p.x()) && withinReach(p.y()); });
}

// Cuts the polygon to the box a side at a time: what it covers inside the box
// it still covers, its new sides lying on the box's edges.
QList<QPointF> clipPolygonToBox(QList<QPointF> polygon, const PixelBox& box)
{
    const auto cut = [&polygon](const auto& inside, const auto& crossing) {
        QList<QPointF> kept;
        const qsizetype n = polygon.size();
        for (qsizetype i = 0; i < n; ++i) {
            // The index wraps, so the first corner is paired with the last and the closing side is
            // cut like the others.
            const QPointF& a = polygon[(i + n - 1) % n];
            const QPointF& b = polygon[i];
            if (inside(b)) {
                // A side coming in adds its crossing and then its end, one going out adds the
                // crossing alone, and one wholly outside adds nothing. Cutting (0, 0), (10, 0),
                // (0, 10) at x <= 5 gives (0, 0), (5, 0), (5, 5), (0, 10).
                if (!inside(a))
                    kept.append(crossing(a, b));
                kept.append(b);
            } else if (inside(a)) {
                kept.append(crossing(a, b));
            }
        }
        polygon = kept;
    };
    const auto atX = [](double x) {
        return [x](const QPointF& a, const QPointF& b) {
            // Asked only for ends on opposite sides of x, so b.x() - a.x() is not zero.
            return QPointF(x, a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y()));
        };
    };
    const auto atY = [](double y) {
        return [y](const QPointF& a, const QPointF& b) {
            return QPointF(a.x() + (y - a.y()) / (b.y() - a.y()) * (b.x() - a.x()), y);
        };
    };
    // Each cut works on the result of the one before. A polygon that lies outside becomes empty
    // and stays so, and callers must be ready for an empty list.
    cut([&box](const QPointF& p) { return p.x() >= box.left; }, atX(box.left));
    cut([&box](const QPointF& p) { return p.x() <= box.right; }, atX(box.right));
    cut([&box](const QPointF& p) { return p.y() >= box.top; }, atY(box.top));
    cut([&box](const QPointF& p) { return p.y() <= box.bottom; }, atY(box.bottom));
    return polygon;
}

// The canvas and the margin round it, in pixels from its zero point.
PixelBox canvasBox(const cnIsotropic& canvas, double margin)
{
    // With a zero pixel at column 100, a width of 400 and a margin of 10, the box runs from -110
    // to 310.
    return {-canvas.xZeroPix - margin, -canvas.yZeroPix - margin, canvas.width() - canvas.xZeroPix + margin,
            canvas.height() - canvas.yZeroPix + margin};
}

// The margin of a line's cut: a canvas's size beyond each edge, so the cut
// ends lie outside what shows.
double lineMargin(const cnIsotropic& canvas)
{
    return double(canvas.width()) + double(canvas.height()) + 2.0;
}

bool outsideBox(double sx, double sy, const PixelBox& box)
{
    // The comparisons are false for NaN, so callers check for finite values first.
    return sx < box.left || sx > box.right || sy < box.top || sy > box.bottom;
}

bool diamond5(int dx, int dy)
{
    return std::abs(dx) + std::abs(dy) <= 2;
}

bool disc7(int dx, int dy)
{
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    // A 5 by 5 square with one more pixel at the middle of each side, 29 in total.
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
    // The buffer is emptied before the signal, so points that a directly connected receiver sets
    // while handling it are not lost.
    Constructor();
    emit TellWindowOpen();
}

int cnIsotropic::column(double x) const
{
    // Rounded first, shifted second. The clipped routes round in the same order, so a coordinate
    // gets the same pixel whichever route draws it.
    return RealToInt::round(x * xToPixel, QStringLiteral("pixel column")) + xZeroPix;
}

int cnIsotropic::row(double y) const
{
    return RealToInt::round(y * yToPixel, QStringLiteral("pixel row")) + yZeroPix;
}

int cnIsotropic::pixels(double length) const
{
    // A length has no position, so no zero pixel is added; xToPixel is used because
    // InitialDimension makes it the positive one of the two scales.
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
    // The tighter direction sets the scale, so the whole range fits. On 401 by 201 pixels with
    // both ranges 0 to 100, the height decides: s = 200 / 100 = 2.
    if (h / dy < w / dx)
        s = (h - 1) / dy;
    else
        s = (w - 1) / dx;
    // The middle of the range goes to the middle of the canvas. In the same example xZero = 200 -
    // 100 = 100 and yZero = 100 + 100 = 200, so x runs over columns 100 to 300 and y = 100 falls
    // on row 0. Both are converted before a member changes, so a throw keeps the old mapping
    // whole.
    const int xZero = (w - 1) / 2 - RealToInt::round(s * ((double(xMax) + double(xMin)) / 2.0), "xZeroPix");
    const int yZero = (h - 1) / 2 + RealToInt::round(s * ((double(yMax) + double(yMin)) / 2.0), "yZeroPix");
    xZeroPix = xZero;
    yZeroPix = yZero;
    // Negative because world y grows upwards and rows grow downwards. Code here relies on the two
    // scales differing in sign only.
    yToPixel = -s;
    xToPixel = s;
}

void cnIsotropic::PixelToXY(int columnPixel, int rowPixel)
{
    const int w = width();
    const int h = height();
    const double dx = double(xMax) - double(xMin);
    const double dy = double(yMax) - double(yMin);
    // Nothing is written, so PixelToX and PixelToY still hold the result of an earlier call.
    if (dx <= 0.0 || dy <= 0.0 || w < 2 || h < 2)
        return;
    const double cx = std::round((w - 1) / 2.0);
    const double cy = std::round((h - 1) / 2.0);
    // World units per pixel, the inverse of the scale that InitialDimension picks by the same
    // comparison. With 401 columns, k = 0.5 and x from 0 to 100, column 300 gives 50 + (300 - 200)
    // * 0.5 = 100.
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
        // The failure has been shown by now; the 0 handed back is also an ordinary column, so the
        // result alone does not tell the two apart.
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
    // Pixels from the zero point, without the zero pixel, since the far limit is measured from
    // there. At a scale of 2 that limit is reached 8388608 world units out, and one far coordinate
    // of the four is enough to send the line through the clipping.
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
    drawScaledLine(sx1, sy1, sx2, sy2);
}

void cnIsotropic::drawScaledLine(double sx1, double sy1, double sx2, double sy2)
{
    const PixelBox box = canvasBox(*this, lineMargin(*this));
    // The ends are expected in pixels from the zero point, not in world units. A line that misses
    // the box draws nothing and is no failure; for one that crosses it, the ends are small enough
    // to round afterwards.
    if (!clipToBox(sx1, sy1, sx2, sy2, box.left, box.top, box.right, box.bottom))
        return;
    pixLine(RealToInt::round(sx1, QStringLiteral("pixel column")) + xZeroPix,
            RealToInt::round(sy1, QStringLiteral("pixel row")) + yZeroPix,
            RealToInt::round(sx2, QStringLiteral("pixel column")) + xZeroPix,
            RealToInt::round(sy2, QStringLiteral("pixel row")) + yZeroPix);
}

void cnIsotropic::DrawRealPolyline(const QList<QPointF>& points)
{
    // The pixels are gathered before any drawing. A far point can therefore abandon them and draw
    // the whole list line by line without any line being drawn twice, and a point that fails to
    // convert leaves the canvas untouched.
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
        // The colour stays set after the line; unlike ColorBackground, this does not go back to
        // black.
        setForeColor(colour);
        DrawRealLine(x1, y1, x2, y2);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("DrawRealLineColor"));
    }
}

void cnIsotropic::DrawRealLineYM(double x1, double y1, double x2, double y2)
{
    DrawRealLine(x1, y1, x2, y2);
    // Mirrored in the line x = 0: a line from (3, 1) to (5, 2) also appears from (-3, 1) to (-5,
    // 2).
    DrawRealLine(-x1, y1, -x2, y2);
}

void cnIsotropic::DrawRealLineXM(double x1, double y1, double x2, double y2)
{
    DrawRealLine(x1, y1, x2, y2);
    // Mirrored in the line y = 0, so the signs of y change and x stays.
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

// True means the circle is dealt with, whether drawn or found not to show; false means the caller
// must draw it by its usual pixels. The values left, top and size are those the caller would
// convert itself, so the test for "far" is made on the same numbers, while x, y and r serve the
// geometry.
bool cnIsotropic::farCircle(double left, double top, double size, double x, double y, double r, bool fill)
{
    const double sLeft = left * xToPixel;
    const double sTop = top * yToPixel;
    const double sSize = size * xToPixel;
    const double cx = x * xToPixel;
    const double cy = y * yToPixel;
    const double radius = r * xToPixel;
    const bool finite = std::isfinite(sLeft) && std::isfinite(sTop) && std::isfinite(sSize) && std::isfinite(cx)
                        && std::isfinite(cy) && std::isfinite(radius);
    // A value that is no number at all stays a failure; a circle within
    // reach keeps its pixels.
    if (!finite || (withinReach(sLeft) && withinReach(sTop) && withinReach(sSize)))
        return false;
    if (!(radius > 0.0))
        return true;
    const PixelBox box = canvasBox(*this, lineMargin(*this));
    // How far the box lies from the centre in each direction, 0 where the centre is level with it.
    // A centre 50 pixels left of the box gives dx = 50; one inside the box gives 0 for both.
    const double dx = std::max({box.left - cx, 0.0, cx - box.right});
    const double dy = std::max({box.top - cy, 0.0, cy - box.bottom});
    const double corners[4][2] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    // The distance to the farthest corner. A larger radius holds the entire box, so its outline
    // cannot show while its fill covers the whole canvas.
    double farthest = 0.0;
    for (const auto& corner : corners)
        farthest = std::max(farthest, std::hypot(corner[0] - cx, corner[1] - cy));
    // Wholly outside the box, or holding it inside.
    if (radius < std::hypot(dx, dy))
        return true;
    if (radius > farthest) {
        if (fill)
            pixFillRect(0, 0, width(), height());
        return true;
    }
    // The arc across the box, from the angles its corners stand at from the
    // centre: a great circle's arc there is straight to far below a pixel
    // between the points it is drawn through.
    double low = 0.0;
    // The full turn is kept when the centre lies inside the box, since the arc can then cross it
    // in any direction.
    double high = 2.0 * Angles::kPi;
    double towards = 0.0;
    if (dx > 0.0 || dy > 0.0) {
        // Corner angles are taken relative to the direction of the box's middle, because atan2
        // jumps from pi to -pi. For a box to the left, corners at 3.1 and -3.1 become about -0.04
        // and 0.04, a narrow arc instead of almost a full turn.
        towards = std::atan2((box.top + box.bottom) / 2.0 - cy, (box.left + box.right) / 2.0 - cx);
        // Set the wrong way round so that the first corner replaces both.
        low = Angles::kPi;
        high = -Angles::kPi;
        for (const auto& corner : corners) {
            const double off = std::remainder(std::atan2(corner[1] - cy, corner[0] - cx) - towards, 2.0 * Angles::kPi);
            low = std::min(low, off);
            high = std::max(high, off);
        }
    }
    constexpr int steps = 128;
    QList<QPointF> arc;
    // 128 steps make 129 points; the extra place is for the centre that a fill adds.
    arc.reserve(steps + 2);
    for (int i = 0; i <= steps; ++i) {
        const double a = towards + low + (high - low) * i / steps;
        arc.append(QPointF(cx + radius * std::cos(a), cy + radius * std::sin(a)));
    }
    if (fill) {
        // The centre closes the arc to a sector. It may lie far off, but fillScaledPolygon cuts
        // the shape before rounding.
        arc.append(QPointF(cx, cy));
        fillScaledPolygon(arc, foreColor());
        return true;
    }
    for (int i = 1; i <= steps; ++i)
        drawScaledLine(arc[i - 1].x(), arc[i - 1].y(), arc[i].x(), arc[i].y());
    return true;
}

void cnIsotropic::DrawCircleCenterRadius(double x, double y, double r)
{
    if (farCircle(x - r, y + r, 2 * r, x, y, r, false))
        return;
    const int left = column(x - r);
    const int top = row(y + r);
    // The size is rounded from the diameter, not taken between two rounded edges, so circles of
    // one radius have one size wherever they stand. The top edge is at y + r because world y grows
    // upwards.
    const int size = pixels(2 * r);
    pixOval(left, top, size, size);
}

void cnIsotropic::DrawCircleCenterRadiusYM(double x, double y, double r)
{
    DrawCircleCenterRadius(x, y, r);
    DrawCircleCenterRadius(-x, y, r);
}

void cnIsotropic::DrawFillCircleCenterRadius(double x, double y, double r)
{
    // One millimetre left and up of the outline of the same circle.
    if (farCircle(x - r - 1, y + r + 1, 2 * r, x - 1, y + 1, r, true))
        return;
    // Only the position is moved; the diameter is still 2 * r. The far route above moves the
    // centre by the same amounts, so both place the disc alike.
    const int left = column(x - r - 1);
    const int top = row(y + r + 1);
    const int size = pixels(2 * r);
    pixFillOval(left, top, size, size);
}

void cnIsotropic::DrawSquareCenterSide(double x, double y, double side)
{
    const double sLeft = (x - side / 2) * xToPixel;
    const double sTop = (y + side / 2) * yToPixel;
    const double sSize = side * xToPixel;
    if (std::isfinite(sLeft) && std::isfinite(sTop) && std::isfinite(sSize)
        && !(withinReach(sLeft) && withinReach(sTop) && withinReach(sSize))) {
        // Its four sides, each cut to the canvas.
        if (!(sSize >= 1.0))
            return;
        // A square of 10 pixels covers columns 0 to 9, so the opposite side lies the size less one
        // away. The bottom is added to the top because scaled y already grows downwards.
        const double sRight = sLeft + (sSize - 1.0);
        const double sBottom = sTop + (sSize - 1.0);
        drawScaledLine(sLeft, sTop, sRight, sTop);
        drawScaledLine(sRight, sTop, sRight, sBottom);
        drawScaledLine(sRight, sBottom, sLeft, sBottom);
        drawScaledLine(sLeft, sBottom, sLeft, sTop);
        return;
    }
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
    // Starts at the row of y = 0. With that row on the canvas, a full canvas height from there
    // reaches the bottom edge.
    pixFillRect(0, yZeroPix, width(), height());
}

void cnIsotropic::DrawStartStopVerticalBlock(double xStart, double xStop, const QColor& colour)
{
    try {
        // At a scale of 2, a band from 10 to 20 is ceil(2 * 11) = 22 pixels wide, so it runs 2
        // pixels into a band that starts at 20.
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
    // uBound is the last index: points 0 to n make n segments, and a single point draws nothing.
    const int n = D2A.uBound();
    for (int i = 1; i <= n; ++i) {
        const double x0 = D2A.get1(i - 1);
        const double y0 = D2A.get2(i - 1);
        const double x1 = D2A.get1(i);
        const double y1 = D2A.get2(i);
        // Tested before side, which has no effect when reflect is set.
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
    // The list already holds pixels, as x and y pairs from slot 1 on, with slot 0 unused. The
    // colour remains the fore colour afterwards.
    setForeColor(colour);
    pixFillPolygon(pixelPolygon);
}

QPointF cnIsotropic::scaled(double x, double y) const
{
    return QPointF(x * xToPixel, y * yToPixel);
}

void cnIsotropic::fillScaledPolygon(const QList<QPointF>& points, const QColor& colour)
{
    // A fill reaching far is cut to the canvas, with a margin, before its
    // points are made whole pixels: what shows of it is drawn, not a
    // failure. A value that is no number at all stays a failure, and a fill
    // within reach keeps its pixels.
    const QList<QPointF> cut = finitePoints(points) && !pointsWithinReach(points)
                                   ? clipPolygonToBox(points, canvasBox(*this, kFillMargin))
                                   : points;
    // Point i goes to slots 2i + 1 and 2i + 2, so three points take seven entries. A shape cut
    // away entirely leaves the single unused slot, and that list is still passed on.
    QList<int> polygon(2 * cut.size() + 1, 0);
    for (qsizetype i = 0; i < cut.size(); ++i) {
        polygon[2 * i + 1] = RealToInt::round(cut[i].x(), QStringLiteral("pixel column")) + xZeroPix;
        polygon[2 * i + 2] = RealToInt::round(cut[i].y(), QStringLiteral("pixel row")) + yZeroPix;
    }
    fillWorldPolygon(polygon, colour);
}

void cnIsotropic::DrawFill4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                      double y4, const QColor& colour)
{
    fillScaledPolygon({scaled(x1, y1), scaled(x2, y2), scaled(x3, y3), scaled(x4, y4)}, colour);
}

void cnIsotropic::DrawFill4VertexPolyEdge(const QString& x1, const QString& y1, const QString& x2,
                                          const QString& y2, const QString& x3, const QString& y3,
                                          const QString& x4, const QString& y4, const QColor& colour)
{
    const QString texts[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    // Each value in pixels from the zero point: a border's pixel less the
    // zero pixel, a world value scaled.
    double values[8];
    for (int slot = 1; slot <= 8; ++slot) {
        const QString& text = texts[slot - 1];
        // Slots are counted from 1, so odd ones are x values and even ones y values; this picks
        // both the zero pixel and the scale.
        const bool across = slot % 2 == 1;
        const int zero = across ? xZeroPix : yZeroPix;
        double value;
        // The zero pixel is added again after rounding, so "L" in an x slot ends at column 0 and
        // "R" at column width(). The letters must match exactly: with a blank beside it, "L" is
        // taken as a number and reads as 0.
        if (text == QLatin1String("L") || text == QLatin1String("T"))
            value = -double(zero);
        else if (text == QLatin1String("R"))
            value = double(width()) - zero;
        else if (text == QLatin1String("B"))
            value = double(height()) - zero;
        else {
            // Like the number conversion of the callers' texts: what is no
            // number reads as 0.
            const double v = text.trimmed().toDouble();
            value = v * (across ? xToPixel : yToPixel);
        }
        values[slot - 1] = value;
    }
    fillScaledPolygon({QPointF(values[0], values[1]), QPointF(values[2], values[3]), QPointF(values[4], values[5]),
                       QPointF(values[6], values[7])},
                      colour);
}

void cnIsotropic::DrawFillTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                   const QColor& colour)
{
    fillScaledPolygon({scaled(x1, y1), scaled(x2, y2), scaled(x3, y3)}, colour);
}

// Hides what was drawn before between the apex and the D2A points by filling that fan white, then
// draws the points' line in black. The order matters: the white rim runs along the same points and
// would cover a line drawn first.
void cnIsotropic::drawOpaque(Side side, double apexX, double apexY)
{
    const int n = D2A.uBound();
    // The fan's triangles are filled in white in one pass over the image (a
    // whole range of sections is drawn this way); adjacent triangles tile
    // without gaps, so only the fan's rim, from the apex round the points
    // and back, is edged in white as each triangle's own edge would be.
    QList<QPolygon> triangles;
    // Rims of fans within reach go here as whole polylines; those of far fans go to rimLines as
    // separate clipped lines. One of the two is empty in each call.
    QList<QPolygon> rims;
    // The fans in pixels from the zero point: one that reaches far is cut
    // to the canvas, its triangles with a margin and its rim as lines are.
    QList<QList<QPointF>> scaledRims;
    const QPointF scaledApex = scaled(apexX, apexY);
    const auto scaledFan = [&](double sign) {
        // The apex is entry 0, the D2A points follow as entries 1 to n + 1, and the apex closes
        // the rim.
        QList<QPointF> rim({scaledApex});
        for (int i = 0; i <= n; ++i)
            rim << scaled(sign * D2A.get1(i), D2A.get2(i));
        rim << scaledApex;
        scaledRims.append(rim);
    };
    const auto pixel = [this](const QPointF& p) {
        return QPoint(RealToInt::round(p.x(), QStringLiteral("pixel column")) + xZeroPix,
                      RealToInt::round(p.y(), QStringLiteral("pixel row")) + yZeroPix);
    };
    QList<QLine> rimLines;
    // A single point spans no triangle, so nothing is filled for it.
    if (n >= 1) {
        if (side != Side::Mirror)
            scaledFan(1.0);
        // The apex itself is not mirrored.
        if (side != Side::Plain)
            scaledFan(-1.0);
        // One far point in either fan sends both through the cut. A value that is not finite keeps
        // far false, so it reaches pixel and its conversion before anything is painted.
        const bool far = std::all_of(scaledRims.begin(), scaledRims.end(), finitePoints)
                         && !std::all_of(scaledRims.begin(), scaledRims.end(), pointsWithinReach);
        for (const QList<QPointF>& scaledRim : scaledRims) {
            if (!far) {
                QPolygon rim;
                for (const QPointF& p : scaledRim)
                    rim << pixel(p);
                // Entries i and i + 1 are D2A points i - 1 and i. With n = 2 the triangles are
                // made of entries 0, 1, 2 and 0, 2, 3.
                for (int i = 1; i <= n; ++i)
                    triangles.append(QPolygon({rim[0], rim[i], rim[i + 1]}));
                rims.append(rim);
                continue;
            }
            const PixelBox fillBox = canvasBox(*this, kFillMargin);
            for (int i = 1; i <= n; ++i) {
                QPolygon triangle;
                // Cutting may add corners, but a triangle cut by a box stays convex, which
                // drawConvexPolygon requires.
                for (const QPointF& p : clipPolygonToBox({scaledRim[0], scaledRim[i], scaledRim[i + 1]}, fillBox))
                    triangle << pixel(p);
                if (!triangle.isEmpty())
                    triangles.append(triangle);
            }
            const PixelBox lineBox = canvasBox(*this, lineMargin(*this));
            for (qsizetype i = 1; i < scaledRim.size(); ++i) {
                double x1 = scaledRim[i - 1].x();
                double y1 = scaledRim[i - 1].y();
                double x2 = scaledRim[i].x();
                double y2 = scaledRim[i].y();
                // Each side of the rim is cut alone, so one that misses the canvas is dropped
                // without joining its neighbours by a false line.
                if (clipToBox(x1, y1, x2, y2, lineBox.left, lineBox.top, lineBox.right, lineBox.bottom))
                    rimLines.append(QLine(pixel(QPointF(x1, y1)), pixel(QPointF(x2, y2))));
            }
        }
        setForeColor(white);
        paint([&](QPainter& p) {
            // The triangles are filled without a pen so their shared edges are not stroked; the
            // rims follow with a pen of width 0, which Qt draws one pixel wide at any scale.
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            for (const QPolygon& triangle : triangles)
                p.drawConvexPolygon(triangle);
            p.setPen(QPen(white, 0));
            p.setBrush(Qt::NoBrush);
            for (const QPolygon& rim : rims)
                p.drawPolyline(rim);
            p.drawLines(rimLines);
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
    // Point 0 is a corner here, whereas DrawFillPolyOneArray leaves its slot 0 out.
    const int n = points.uBound();
    QList<QPointF> polygon;
    polygon.reserve(n + 1);
    for (int i = 0; i <= n; ++i)
        polygon.append(scaled(double(points.get1(i)), double(points.get2(i))));
    fillScaledPolygon(polygon, colour);
}

void cnIsotropic::DrawFillPolyOneArray(const QList<double>& values, const QColor& colour)
{
    // The last index, which is also the count of values used, as slot 0 is skipped. Five entries
    // make two points; four leave one value over and throw. An empty list gives -1 and passes on a
    // polygon without points.
    const qsizetype m = values.size() - 1;
    if (m >= 1 && m % 2 == 1)
        throw CheckedFailure("polygon array with an unpaired last value");
    QList<QPointF> polygon;
    for (qsizetype i = 1; i <= m; i += 2)
        polygon.append(scaled(values[i], values[i + 1]));
    fillScaledPolygon(polygon, colour);
}

void cnIsotropic::hemiCircle(double x, double y, double radius, bool fill)
{
    {
        const QPointF centre = scaled(x, y);
        const double r = radius * xToPixel;
        const bool finite = std::isfinite(centre.x()) && std::isfinite(centre.y()) && std::isfinite(r);
        if (finite && !(withinReach(centre.x()) && withinReach(centre.y()) && withinReach(r))) {
            // The lower half, drawn through its arc's points in pixels from
            // the zero point and cut to the canvas.
            constexpr int segments = 20;
            QList<QPointF> arc;
            for (int i = 0; i <= segments; ++i) {
                // From 0 to pi: the arc begins at the left end, passes below the centre, since
                // adding to y moves down the canvas, and ends at the right. A fill closes along
                // the diameter.
                const double a = i * Angles::kPi / segments;
                arc.append(QPointF(centre.x() - r * std::cos(a), centre.y() + r * std::sin(a)));
            }
            if (fill) {
                fillScaledPolygon(arc, foreColor());
                return;
            }
            for (int i = 1; i <= segments; ++i)
                drawScaledLine(arc[i - 1].x(), arc[i - 1].y(), arc[i].x(), arc[i].y());
            return;
        }
    }
    // The centre is rounded once and the arc's offsets are rounded apart from it, so equal radii
    // give the same arc points round the centre wherever it stands.
    const int cx = column(x);
    const int cy = row(y);
    const double r = radius * xToPixel;
    constexpr int segments = 20;
    const double step = Angles::kPi / segments - 0.000000001;
    // 21 arc points and the right end, two slots each from slot 1 on, make 45 entries. The last
    // arc point is in slots 41 and 42, the right end in 43 and 44.
    QList<int> polygon(2 * (segments + 2) + 1, 0);
    for (int i = 0; i <= segments; ++i) {
        const double a = i * step;
        polygon[2 * i + 1] = cx - RealToInt::round(r * std::cos(a), QStringLiteral("arc column"));
        polygon[2 * i + 2] = cy + RealToInt::round(r * std::sin(a), QStringLiteral("arc row"));
    }
    // The left end is rounded and the right one truncated. With cx = 100 and r = 10.6 they are 89
    // and 110, while the arc itself ends at column 111.
    const int leftX = RealToInt::round(cx - r, QStringLiteral("arc left end"));
    const int rightX = RealToInt::truncate(cx + r, QStringLiteral("arc right end"));
    polygon[2 * segments + 3] = rightX;
    polygon[2 * segments + 4] = cy;
    if (fill) {
        pixFillPolygon(polygon);
        return;
    }
    // The outline is the arc with a short join at each end; the diameter is not drawn across.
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
    // The position is converted before the colour is set, so a failure here leaves the fore colour
    // alone, though font and size have changed.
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
    // A text height of 12 needs more than 22 rows, and the canvas must be wider than 100 pixels.
    // The height is measured after font and size are set, as it depends on them.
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
    // A disc whose centre lies beyond its radius outside the canvas shows
    // nothing, however far.
    const QPointF centre = scaled(x, y);
    // The extra pixel beyond the radius keeps a disc that just touches the edge. Values that are
    // not finite skip this test and go on to column and row.
    if (std::isfinite(centre.x()) && std::isfinite(centre.y())
        && outsideBox(centre.x(), centre.y(), canvasBox(*this, 1.0 + std::abs(double(pixelRadius)))))
        return;
    const int cx = column(x);
    const int cy = row(y);
    pixFillOval(cx - pixelRadius, cy - pixelRadius, 2 * pixelRadius, 2 * pixelRadius);
}

void cnIsotropic::drawFillCircleCenterPixelColor(double x, double y, int pixelRadius, const QColor& colour)
{
    try {
        const QColor before = foreColor();
        setForeColor(colour);
        // The inner try puts the earlier colour back before the exception moves on to the outer
        // one, which reports it. Either way the caller finds its own colour again, not black.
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
    // A marker whose centre lies beyond its reach outside the canvas shows
    // nothing, however far.
    const QPointF centre = scaled(x, y);
    // Two pixels more than the reach leave room for rounding or flooring the centre, so a marker
    // that shows in part is still set.
    if (std::isfinite(centre.x()) && std::isfinite(centre.y())
        && outsideBox(centre.x(), centre.y(), canvasBox(*this, 2.0 + reach)))
        return;
    // At 10.7 pixels the floor gives column 10 and rounding gives 11. The floor comes before
    // truncate because truncating alone would move -3.2 to -3 instead of -4. The floored column is
    // the one DrawVerticalLine uses; the row is rounded in both cases.
    const int cx = floorColumn
                       ? RealToInt::truncate(std::floor(x * xToPixel), QStringLiteral("pixel column")) + xZeroPix
                       : column(x);
    const int cy = row(y);
    // Only offsets within reach are asked about, so reach must be at least the glyph's longest arm
    // or its ends are lost.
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
        // 7 is the length of the star's arms along the axes.
        setGlyph(x, y, colour, star, 7, false);
    } catch (const std::exception&) {
        FailureReporter::show(cnText("DrawID_Star"));
    }
}

void cnIsotropic::drawDotSmallSize(double x, double y, int diameter, const QColor& colour)
{
    try {
        // An even diameter has no middle pixel, so it drops to the odd one below: 6 is drawn as 5
        // and 8 as 7. A diameter of 0 becomes -1 and ends in the default case.
        if (diameter % 2 == 0)
            diameter -= 1;
        switch (diameter) {
        case 1:
            // The small dots ask for the floored column, so they sit on a guide line drawn at the
            // same x; DrawDot, which rounds, may lie one column to the right.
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
