#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPolygon>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

// A drawing surface: a backing image (sized by whatever shows it) with one
// persistent drawing context, whose foreground colour, text font and text size
// stay from one operation to the next. The canvases draw here in pixels and
// announce every change, so a widget host can repaint; nothing here needs a
// widget, so geometry code can draw on a surface in tests.
//
// The painter on the image stays open from one drawing operation to the next
// (opening one costs more than drawing a short line) and closes whenever the
// image is handed out or resized; single pixels are read and set through it,
// as the raster painter draws straight into the image's memory.
class CanvasSurface : public QObject {
    Q_OBJECT
public:
    explicit CanvasSurface(QObject* parent = nullptr);
    ~CanvasSurface() override;

    // The image keeps what fits of its old content; new room is white.
    void setImageSize(const QSize& size);
    const QImage& image() const
    {
        closePainter();
        return canvasImage;
    }
    int width() const { return canvasImage.width(); }
    int height() const { return canvasImage.height(); }

    // The drawing context's state.
    QColor foreColor() const { return fore; }
    void setForeColor(const QColor& colour) { fore = colour; }
    QString textFont() const { return fontName; }
    void setTextFont(const QString& name) { fontName = name; }
    int textSize() const { return fontSize; }
    void setTextSize(int pixels) { fontSize = pixels; }
    // Height in pixels of a line of text in the current font and size.
    int textHeight() const;

    // Pixel primitives of the drawing context. Boxes are left column, top row,
    // width and height; an empty or negative box draws nothing.
    void pixLine(int x1, int y1, int x2, int y2);
    // The lines joining the points in turn, in one call: the same pixels
    // as one pixLine per pair of neighbours.
    void pixPolyline(const QPolygon& points);
    void pixRect(int left, int top, int w, int h);
    void pixFillRect(int left, int top, int w, int h);
    void pixOval(int left, int top, int w, int h);
    void pixFillOval(int left, int top, int w, int h);
    // Vertices as column, row pairs from index 1; index 0 is not read.
    void pixFillPolygon(const QList<int>& points);
    // Sets one pixel without touching the foreground colour; outside the
    // image it is ignored.
    void pixSet(int x, int y, const QColor& colour);
    QColor pixel(int x, int y) const;
    // Draws the text with the left end of its first baseline at (x, y),
    // wrapped at wrapWidth pixels (0: no wrapping).
    void pixText(const QString& text, int x, int y, int wrapWidth);

    // Gathers a burst of operations (a whole redraw) into one announcement
    // of the change, at its end. A burst that a failure ends announces
    // nothing: the failure's handler shows the design again, and nothing
    // may run amid the failure's unwinding that could fail in turn.
    class Batch {
    public:
        explicit Batch(CanvasSurface& surface);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        CanvasSurface& surface;
        bool outermost;
        // The failures under way as the burst began: one that began within
        // it (the redraw failed) is no change to announce.
        int failuresUnderWay;
    };

signals:
    // The image changed (drawn on or resized).
    void imageChanged();

protected:
    // Runs the painting with antialiasing off and the pen and brush unset,
    // then announces the change.
    void paint(const std::function<void(QPainter&)>& body);

private:
    // The open painter, opened on first use.
    QPainter& painter();
    void closePainter() const;

    QImage canvasImage;
    // Declared after the image, so it ends before the image goes.
    mutable std::unique_ptr<QPainter> held;
    bool batching = false;
    QColor fore = QColor(0, 0, 0);
    QString fontName = QStringLiteral("System");
    int fontSize = 12;
};
