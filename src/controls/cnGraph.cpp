/*
 * Draws graphs by turning world coordinates into pixels, with a scale and a zero pixel for each
 * axis, and passing them to the pixel operations of the canvas. The mapping has to be set by
 * InitialDimension first: until then both scales are 0 and every finite point falls on pixel (0,
 * 0). Points can also be collected in D2A and joined by DrawD2A. Some operations run inside shown,
 * which turns a standard exception into a message; the others let it reach their caller.
 */
#include "controls/cnGraph.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/RealToInt.h"

#include <exception>

namespace {

const QColor black(0, 0, 0);

QString graphText(const char* method)
{
    return FailureReporter::exceptionText(QStringLiteral("cnGraph"), QString::fromLatin1(method));
}

// Runs the body; a failure shows the operation's text and ends the call.
template <typename Body>
void shown(const char* method, Body&& body)
{
    // Nothing is rolled back when the body throws: what it had already drawn or set stays. Work
    // that can fail therefore belongs before the first change.
    try {
        body();
    } catch (const std::exception&) {
        FailureReporter::show(graphText(method));
    }
}

double valueAt(const QList<double>& values, qsizetype k)
{
    // QList's operator[] checks its index by assertion only, so the bounds are tested here. An
    // empty list fails even for k = 0.
    if (k < 0 || k >= values.size())
        throw CheckedFailure("graph value " + std::to_string(k) + " beyond the values given");
    return values[k];
}

const QString cornerTooSmall = QStringLiteral("Canvas to small to draw text in- cnIsotropic:  DrawTextLeftUpperCorner");
const QString pointTooSmall = QStringLiteral("Canvas to small to draw text in- cnIsotropic:  DrawTextLocationXY");

}  // namespace

cnGraph::cnGraph(QObject* parent) : CanvasSurface(parent) {}

void cnGraph::Constructor()
{
    D2A = Dou2Array();
}

void cnGraph::Event_Open()
{
    // The buffer is replaced before the signal goes out, so points that a directly connected
    // receiver puts into D2A are kept.
    Constructor();
    emit TellWindowOpen();
}

int cnGraph::px(double x) const
{
    // The zero pixel is added after rounding: with a scale of 2.5 and a zero pixel of 10, x = 3
    // gives 7.5, rounded to 8, so column 18.
    return RealToInt::round(x * xToPixel, QStringLiteral("graph column")) + xZeroPix;
}

int cnGraph::py(double y) const
{
    return RealToInt::round(y * yToPixel, QStringLiteral("graph row")) + yZeroPix;
}

void cnGraph::InitialDimension(double xMinimum, double xMaximum, double yMinimum, double yMaximum)
{
    shown("InitialDimension", [&] {
        // An empty or inverted x range has no mapping: the range and the
        // mapping stay as they were, together.
        if (!(xMaximum > xMinimum))
            throw CheckedFailure("graph x range empty or inverted");
        const int w = width();
        const int h = height();
        // The last column is w - 1. With 101 columns and x from 0 to 50 the scale is 2, and x = 50
        // falls on column 100. The y scale is negative because rows grow downwards: 101 rows and y
        // from 0 to 10 give -10 and a zero pixel of 100, so y = 10 falls on row 0.
        const double xScale = (w - 1) / (xMaximum - xMinimum);
        const int xZero = RealToInt::round(-xMinimum * xScale, QStringLiteral("xZeroPix"));
        const double yScale = (1 - h) / (yMaximum - yMinimum);
        const int yZero = RealToInt::round((h - 1) - yMinimum * yScale, QStringLiteral("yZeroPix"));
        // The members are written only after both zero pixels have been converted. A conversion
        // that throws thus leaves the old range together with its old mapping.
        xMin = xMinimum;
        xMax = xMaximum;
        yMin = yMinimum;
        yMax = yMaximum;
        xToPixel = xScale;
        xZeroPix = xZero;
        yToPixel = yScale;
        yZeroPix = yZero;
    });
}

void cnGraph::InitialDimension__()
{
    const int w = width();
    const int h = height();
    const int xSpan = RealToInt::truncate(xMax - xMin, QStringLiteral("x span"));
    const int ySpan = RealToInt::truncate(yMax - yMin, QStringLiteral("y span"));
    // A span such as 0.8 has become 0 by now and would be divided by below. There is no shown
    // here, so the exception goes to the caller.
    if (xSpan == 0 || ySpan == 0)
        throw CheckedFailure("graph range narrower than one unit");
    // The cast keeps the division from being done in whole numbers: 100 pixels over a span of 30
    // must give 3.33, not 3.
    const double xScale = double(w - 1) / xSpan;
    const double yScale = double(1 - h) / ySpan;
    const int xZero = RealToInt::truncate(-xMin * xScale, QStringLiteral("xZeroPix"));
    const int yZero = RealToInt::truncate((h - 1) - yMin * yScale, QStringLiteral("yZeroPix"));
    xToPixel = xScale;
    yToPixel = yScale;
    xZeroPix = xZero;
    yZeroPix = yZero;
}

void cnGraph::DrawRealLine(double x1, double y1, double x2, double y2)
{
    shown("DrawRealLine", [&] { pixLine(px(x1), py(y1), px(x2), py(y2)); });
}

void cnGraph::DrawRealLineColor(double x1, double y1, double x2, double y2, const QColor& colour)
{
    shown("DrawRealLineColor", [&] {
        // The four pixel values come before the colour, so a failed conversion leaves the current
        // colour as it was.
        const int c1 = px(x1);
        const int r1 = py(y1);
        const int c2 = px(x2);
        const int r2 = py(y2);
        setForeColor(colour);
        pixLine(c1, r1, c2, r2);
        setForeColor(black);
    });
}

void cnGraph::WhiteBackground()
{
    shown("WhiteBackground", [&] { colorBackground(QColor(255, 255, 255)); });
}

void cnGraph::LightGrayBackground()
{
    colorBackground(QColor(250, 250, 250));
}

void cnGraph::colorBackground(const QColor& colour)
{
    setForeColor(colour);
    pixFillRect(0, 0, width(), height());
    setForeColor(black);
}

void cnGraph::DrawColorDot(double x, double y, int radius, const QColor& colour)
{
    const int c = px(x);
    const int r = py(y);
    setForeColor(colour);
    // The box of the dot starts one row lower than its radius alone would put it: radius 3 at
    // column 50, row 50 fills a box of 6 by 6 from column 47, row 48.
    pixFillOval(c - radius, r - radius + 1, 2 * radius, 2 * radius);
    setForeColor(black);
}

void cnGraph::DrawColorVertical(double x, const QColor& colour)
{
    shown("DrawColorVertical", [&] {
        const int c = px(x);
        setForeColor(colour);
        pixLine(c, 0, c, height());
        setForeColor(black);
    });
}

void cnGraph::DrawColorHorizontal(double y, const QColor& colour)
{
    const int r = py(y);
    setForeColor(colour);
    pixLine(0, r, width(), r);
    setForeColor(black);
}

void cnGraph::DrawD2A()
{
    // uBound is the last index, so an upper bound of 3 gives three segments and a bound of 0 draws
    // nothing. DrawRealLine shows its own failures, so a point that cannot be converted costs only
    // the segments that touch it.
    const int n = D2A.uBound();
    for (int i = 1; i <= n; ++i)
        DrawRealLine(D2A.get1(i - 1), D2A.get2(i - 1), D2A.get1(i), D2A.get2(i));
}

void cnGraph::D2A_Dimension(int n)
{
    shown("D2A_Dimension", [&] { D2A.myRedim(n); });
}

void cnGraph::D2A_Set(int i, double x, double y)
{
    shown("D2A_Set", [&] { D2A.set(i, x, y); });
}

void cnGraph::DrawY_X_RangeColor(const QList<double>& values, int xStart, int xEnd, int xStep,
                                 const QColor& colour)
{
    // The whole steps up to xEnd; a zero step would never reach it.
    long long steps = 0;
    // Counted in long long because xEnd - xStart may not fit an int. The division drops a part
    // step: 0 to 10 by 3 gives 3 steps, at 0, 3, 6 and 9. A step that leads away from xEnd leaves
    // 0 steps, yet one value must still be there.
    if (xStep != 0 && (xStep > 0 ? xEnd >= xStart : xEnd <= xStart))
        steps = ((long long)xEnd - xStart) / xStep;
    // The last value asked is there before the first segment is drawn.
    valueAt(values, steps);
    double yPrev = values[0];
    long long xPrev = xStart;
    setForeColor(colour);
    for (long long k = 1; k <= steps; ++k) {
        const long long x = xPrev + xStep;
        pixLine(px(double(xPrev)), py(yPrev), px(double(x)), py(values[k]));
        xPrev = x;
        yPrev = values[k];
    }
    setForeColor(black);
}

void cnGraph::DrawY_X_RangeColorX_Double(const QList<double>& values, double xStart, double xEnd, double xStep,
                                         const QColor& colour)
{
    shown("DrawY_X_RangeColorX_Double", [&] {
        // Rounded, not truncated, because the quotient of real steps is seldom exact: 0.3 / 0.1
        // comes out just below 3 and must still count 3 segments.
        const int count = RealToInt::round((xEnd - xStart) / xStep, QStringLiteral("point count"));
        // Segments need one value more than their count, so 10 values carry at most 9.
        if (values.size() - 1 < count) {
            FailureReporter::show(QStringLiteral(
                "Error: cnGraph DrawY_X_RangeColorX_Double asked to graph more points than available data"));
            return;
        }
        double yPrev = valueAt(values, 0);
        double xPrev = xStart;
        setForeColor(colour);
        for (int i = 1; i <= count; ++i) {
            const double x = xPrev + xStep;
            pixLine(px(xPrev), py(yPrev), px(x), py(values[i]));
            xPrev = x;
            yPrev = values[i];
        }
        setForeColor(black);
    });
}

void cnGraph::text(const QString& fontName, int size, const QColor& colour, const QString& words, int x, int y,
                   int wrapWidth, bool fits, const QString& tooSmall)
{
    // The callers have already set font and size, since they need the text height to place the
    // words and to work out fits; neither is applied here.
    if (!fits) {
        FailureReporter::show(tooSmall);
        return;
    }
    setForeColor(colour);
    pixText(words, x, y, wrapWidth);
    setForeColor(black);
    Q_UNUSED(fontName);
    Q_UNUSED(size);
}

void cnGraph::DrawTextLeftUpperCorner(const QString& fontName, int size, const QColor& colour,
                                      const QString& words)
{
    setTextFont(fontName);
    setTextSize(size);
    // Measured after font and size are set, because the height depends on them. A height of 12
    // puts the words at row 17 and needs more than 22 rows.
    const int t = textHeight();
    text(fontName, size, colour, words, 5, t + 5, width() - 20, t + 10 < height() && width() > 100,
         cornerTooSmall);
}

void cnGraph::DrawTextLeftLowerCorner(const QString& fontName, int size, const QColor& colour,
                                      const QString& words)
{
    shown("DrawTextLeftLowerCorner", [&] {
        setTextFont(fontName);
        setTextSize(size);
        const int t = textHeight();
        text(fontName, size, colour, words, 12, height() - t - 12, width() - 20, t + 24 < height() && width() > 100,
             cornerTooSmall);
    });
}

void cnGraph::textAt(double x, double y, int shiftRight, int shiftUp, const QString& fontName, int size,
                     const QColor& colour, const QString& words)
{
    setTextFont(fontName);
    setTextSize(size);
    const int t = textHeight();
    const bool fits = 2 * t < height() && width() > 100;
    // Tested before px and py, so a canvas that is too small gets its message without the point
    // being converted.
    if (!fits) {
        FailureReporter::show(pointTooSmall);
        return;
    }
    // Rows grow downwards, so a shift up is subtracted.
    text(fontName, size, colour, words, px(x) + shiftRight, py(y) - shiftUp, 0, true, pointTooSmall);
}

void cnGraph::DrawTextLocationXY(double x, double y, const QString& fontName, int size, const QColor& colour,
                                 const QString& words)
{
    shown("DrawTextLocationXY", [&] { textAt(x, y, 0, 0, fontName, size, colour, words); });
}

void cnGraph::DrawTextLocationXY_PixelShiftX(double x, double y, const QString& fontName, int size,
                                             const QColor& colour, const QString& words, int shift)
{
    shown("DrawTextLocationXY_PixelShiftX", [&] { textAt(x, y, shift, 0, fontName, size, colour, words); });
}

void cnGraph::DrawTextLocationXY_PixelShiftY(double x, double y, const QString& fontName, int size,
                                             const QColor& colour, const QString& words, int shift)
{
    shown("DrawTextLocationXY_PixelShiftY", [&] { textAt(x, y, 0, shift, fontName, size, colour, words); });
}
