/*
 * Puts a surface's image on screen and turns widget events into signals. Size changes go to the
 * surface first, and its imageChanged signal brings a repaint, so painting only copies what is
 * already drawn. Without a surface the widget paints white and neither opens nor reports a resize,
 * but still emits its mouse signals.
 */
#include "controls/widgets/CanvasHost.h"

#include "controls/CanvasSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

bool optionHeld(const QMouseEvent* event)
{
    // Window managers often take Alt-drag, so Ctrl counts as the option key too.
    return (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0;
}

}  // namespace

CanvasHost::CanvasHost(CanvasSurface* surface, QWidget* parent) : QWidget(parent), shown(surface)
{
    // Qt no longer clears the background, so paintEvent must cover the widget itself, hence its
    // white fill when there is no image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (shown) {
        shown->setImageSize(size());
        connect(shown, &CanvasSurface::imageChanged, this, qOverload<>(&QWidget::update));
    }
}

void CanvasHost::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (shown && !shown->image().isNull())
        painter.drawImage(0, 0, shown->image());
    else
        painter.fillRect(rect(), Qt::white);
}

void CanvasHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!shown)
        return;
    shown->setImageSize(size());
    emit resized();
}

void CanvasHost::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (opened || !shown)
        return;
    // Set before the opener runs, so a show event arriving during it cannot open the surface
    // twice.
    opened = true;
    shown->setImageSize(size());
    if (openSurface)
        openSurface();
}

void CanvasHost::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->position().toPoint(), optionHeld(event));
}

void CanvasHost::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        emit mouseDrag(event->position().toPoint(), optionHeld(event));
}

void CanvasHost::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(event->position().toPoint(), optionHeld(event));
}
