/*
 * Keeps an image that the pix methods draw on with the current colour and font, and emits
 * imageChanged() so that a view can follow. Most drawing goes through paint(), which lends out one
 * long-lived painter and then sends the signal. A Batch holds back the signals of paint() and
 * sends a single one when it ends. The painter must be closed before the image is replaced.
 */
#include "controls/CanvasSurface.h"

#include "core/OutOfMemory.h"
#include "core/PixelFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <exception>
#include <new>

CanvasSurface::CanvasSurface(QObject* parent) : QObject(parent) {}

CanvasSurface::~CanvasSurface() = default;

void CanvasSurface::setImageSize(const QSize& size)
{
    if (size == canvasImage.size())
        return;
    // The kept painter is still active on the old image, which must not be replaced under it.
    closePainter();
    // The premultiplied format is the one the raster painter fills fastest.
    QImage next(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (!next.isNull()) {
        next.fill(Qt::white);
        // The old content stays at the top left: going from 100 by 50 to 80 by 60 cuts 20 columns
        // on the right and adds 10 white rows below.
        if (!canvasImage.isNull()) {
            QPainter p(&next);
            p.drawImage(0, 0, canvasImage);
        }
    }
    canvasImage = next;
    emit imageChanged();
}

int CanvasSurface::textHeight() const
{
    // A null image has no resolution to measure against, so the font is measured without a device.
    if (canvasImage.isNull())
        return QFontMetrics(PixelFont::named(fontName, fontSize)).height();
    return QFontMetrics(PixelFont::named(fontName, fontSize), &canvasImage).height();
}

// Only the outermost batch acts; one nested inside it neither clears the flag nor signals. On an
// empty canvas a batch does nothing at all.
CanvasSurface::Batch::Batch(CanvasSurface& surface)
    : surface(surface)
    , outermost(!surface.batching && !surface.canvasImage.isNull())
    , failuresUnderWay(std::uncaught_exceptions())
{
    if (outermost)
        surface.batching = true;
}

CanvasSurface::Batch::~Batch()
{
    if (!outermost)
        return;
    // Cleared before the signal and before the early return, so that later drawing announces
    // itself again even after a failure.
    surface.batching = false;
    // A higher count than at construction means this block is being left by an exception, so no
    // signal is sent. Comparing counts still lets a batch work normally when it is opened while
    // another exception is unwinding.
    if (std::uncaught_exceptions() > failuresUnderWay)
        return;
    // A destructor is noexcept by default, so an exception leaving it would end the program
    // through std::terminate.
    try {
        emit surface.imageChanged();
    } catch (const std::bad_alloc&) {
        // The toolkit's repaint request failed within its own code.
        OutOfMemory::endProgram();
    }
}

// Made on first use and kept for later calls. It needs an image that is not null, which paint()
// checks beforehand.
QPainter& CanvasSurface::painter()
{
    if (!held) {
        held = std::make_unique<QPainter>(&canvasImage);
        held->setRenderHint(QPainter::Antialiasing, false);
        held->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *held;
}

void CanvasSurface::closePainter() const
{
    held.reset();
}

void CanvasSurface::paint(const std::function<void(QPainter&)>& body)
{
    if (canvasImage.isNull())
        return;
    // Every body sets the pen, brush and font it draws with.
    body(painter());
    if (!batching)
        emit imageChanged();
}

void CanvasSurface::pixLine(int x1, int y1, int x2, int y2)
{
    paint([&](QPainter& p) {
        // The square cap makes the line cover both of its end pixels.
        p.setPen(QPen(fore, 1, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(x1, y1, x2, y2);
    });
}

void CanvasSurface::pixPolyline(const QPolygon& points)
{
    if (points.size() < 2)
        return;
    // Drawn as separate lines: the stroker joins a polyline's corners with
    // pixels of its own.
    QList<QLine> lines;
    lines.reserve(points.size() - 1);
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        lines.append(QLine(points[i], points[i + 1]));
    paint([&](QPainter& p) {
        p.setPen(QPen(fore, 1, Qt::SolidLine, Qt::SquareCap));
        p.drawLines(lines);
    });
}

void CanvasSurface::pixRect(int left, int top, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    paint([&](QPainter& p) {
        p.setPen(QPen(fore, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the size given to drawRect: left 10 and w 5
        // pass a width of 4 and cover columns 10 to 14.
        p.drawRect(left, top, w - 1, h - 1);
    });
}

void CanvasSurface::pixFillRect(int left, int top, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    paint([&](QPainter& p) { p.fillRect(QRect(left, top, w, h), fore); });
}

void CanvasSurface::pixOval(int left, int top, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    paint([&](QPainter& p) {
        p.setPen(QPen(fore, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(left, top, w - 1, h - 1));
    });
}

void CanvasSurface::pixFillOval(int left, int top, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    paint([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(fore);
        // With no pen there is no outline to allow for, so the full size is passed, unlike in
        // pixOval.
        p.drawEllipse(QRect(left, top, w, h));
    });
}

void CanvasSurface::pixFillPolygon(const QList<int>& points)
{
    QPolygon polygon;
    // Entry 0 is skipped and the coordinates are read in pairs from entry 1. A last entry without
    // a partner is dropped: of six entries, 1 to 4 make two points and 5 is left out.
    for (qsizetype i = 1; i + 1 < points.size(); i += 2)
        polygon << QPoint(points[i], points[i + 1]);
    if (polygon.isEmpty())
        return;
    // The outline is filled too, so a thin polygon still shows its vertices.
    paint([&](QPainter& p) {
        p.setPen(QPen(fore, 1));
        p.setBrush(fore);
        p.drawPolygon(polygon, Qt::OddEvenFill);
    });
}

void CanvasSurface::pixSet(int x, int y, const QColor& colour)
{
    // Also false for a null image, so an empty canvas ignores the call.
    if (!canvasImage.valid(x, y))
        return;
    canvasImage.setPixelColor(x, y, colour);
    emit imageChanged();
}

QColor CanvasSurface::pixel(int x, int y) const
{
    if (!canvasImage.valid(x, y))
        return QColor();
    return canvasImage.pixelColor(x, y);
}

// The y given is the baseline of the first line, not its top: with an ascent of 9, y 20 starts the
// text box at 11.
void CanvasSurface::pixText(const QString& text, int x, int y, int wrapWidth)
{
    paint([&](QPainter& p) {
        const QFont font = PixelFont::named(fontName, fontSize);
        p.setFont(font);
        p.setPen(fore);
        const QFontMetrics metrics(font, &canvasImage);
        // Without a wrap width the box is 1048576 pixels wide, so lines end only at the text's own
        // breaks.
        const int width = wrapWidth > 0 ? wrapWidth : 1 << 20;
        const int flags = Qt::AlignLeft | Qt::AlignTop | (wrapWidth > 0 ? Qt::TextWordWrap : 0);
        p.drawText(QRect(x, y - metrics.ascent(), width, 1 << 20), flags, text);
    });
}
