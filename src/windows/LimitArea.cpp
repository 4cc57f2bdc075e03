/*
 * Shades the unreachable area of the graph as a chain of strips. draw reads the stored design
 * values, shades the ends at full height, then walks the list from stations, turning each bound
 * into a depth below the top edge and joining it to the previous one. fillTiltTopColumn scales
 * each strip to pixels and fills it. The canvas colour is shared state: draw sets it before the
 * first strip and leaves it black.
 */
#include "windows/LimitArea.h"

#include "controls/CanvasSurface.h"
#include "core/MathMethods.h"
#include "core/RealToInt.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"

#include <QColor>

namespace {

constexpr int StationStep = 50;
constexpr double RadiansPerDegree = 0.017453293;
// These three are row numbers for storedNow, not limits themselves.
constexpr int iMaxArea = 5;
constexpr int iMaxWatAngDeg = 46;
constexpr int iMaxKeelAngDeg = 47;

int pixel(double value)
{
    return RealToInt::truncate(value, QStringLiteral("limit area pixel"));
}

}  // namespace

QList<int> LimitArea::stations(int enter, int leave, int length)
{
    QList<int> list;
    // The list runs one step past leave. Enter 100 and leave 310 give 150 to 350 in steps of 50;
    // with length 340 the last entry becomes 340.
    for (int s = enter + StationStep; s <= leave + StationStep; s += StationStep) {
        if (s > length) {
            list << length;
            break;
        }
        list << s;
    }
    return list;
}

double LimitArea::bound(Kayak& design, int station)
{
    const double draft = std::max(0.0, design.SV->rDraftAtPoint(station));
    const double halfWidth = design.BV->rWatWthHalfAtPoint(station);
    const double keel = design.storedNow(iMaxKeelAngDeg) * RadiansPerDegree;
    const double water = design.storedNow(iMaxWatAngDeg) * RadiansPerDegree;
    int code = 0;
    // The quadrilateral is built on the half width, so doubling it covers both sides of the hull.
    return 2 * MathMethods::rAreaQuad(code, halfWidth, draft, keel, water);
}

void LimitArea::draw(Kayak& design, CanvasSurface& canvas, const QColor& colour)
{
    const int enter = design.storedNow(WriteReadCore::iEnter);
    const int leave = design.storedNow(WriteReadCore::iLeave);
    const int length = design.storedNow(WriteReadCore::iLength);
    const double a = design.storedNow(iMaxArea);
    // Both values become divisors in fillTiltTopColumn.
    if (length == 0 || a == 0.0)
        return;
    canvas.setForeColor(colour);
    fillTiltTopColumn(canvas, 0, a, enter, a, length, a);
    fillTiltTopColumn(canvas, leave, a, length, a, length, a);
    double p = enter;
    double q = a;
    for (const int s : stations(enter, leave, length)) {
        // Depth from the top edge: a bound equal to the largest area gives 0, and a greater one is
        // negative.
        const double e = a - bound(design, s);
        if (e > 0)
            fillTiltTopColumn(canvas, p, q, s, e, length, a);
        // Updated even when the strip was skipped, so the next one starts at the true, perhaps
        // negative, depth.
        p = s;
        q = e;
    }
    canvas.setForeColor(QColor(0, 0, 0));
}

void LimitArea::fillTiltTopColumn(CanvasSurface& canvas, double x1, double d1, double x2, double d2, double spanX,
                                  double spanY)
{
    const double kx = canvas.width() / spanX;
    const double ky = canvas.height() / spanY;
    const int X1 = pixel(x1 * kx);
    const int Y1 = pixel(d1 * ky);
    const int X2 = pixel(x2 * kx);
    const int Y2 = pixel(d2 * ky);
    // Filled column by column from the top edge down to the tilted edge,
    // which the column includes: the same pixels as the four-sided figure
    // (X1, 0), (X1, Y1), (X2, Y2), (X2, 0) with its outline, for a fraction
    // of the cost of a polygon per column.
    for (int x = X1; x <= X2; ++x) {
        // The test avoids dividing by zero when both stations share a column. From (10, 20) to
        // (14, 30), column 12 gets 20 + 10 * 2 / 4 = 25.
        const int y = X1 == X2 ? Y1 : Y1 + (Y2 - Y1) * (x - X1) / (X2 - X1);
        // Columns where the line is still above the canvas are left alone.
        if (y >= 0)
            canvas.pixFillRect(x, 0, 1, y + 1);
    }
}
