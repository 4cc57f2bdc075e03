/*
 * Paints two small pictures with QPainter, so no image file has to be found or loaded. Each public
 * function keeps its picture in a local static, which the matching draw function fills on the
 * first call.
 */
#include "app/BundlePictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QImage drawAxis()
{
    QImage image(67, 173, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds undefined pixels, so it is filled before painting.
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int centres[] = {33, 86, 140};
    for (int y : centres) {
        painter.setPen(QPen(QColor(150, 150, 150), 1.0));
        painter.setBrush(QColor(250, 250, 250));
        // Radius 20 about x 33 spans 13 to 53, where the dotted cross lines end too.
        painter.drawEllipse(QPointF(33.0, y), 20.0, 20.0);
        painter.setPen(QPen(QColor(200, 200, 200), 1.0, Qt::DotLine));
        painter.drawLine(QPointF(13.0, y), QPointF(53.0, y));
        painter.drawLine(QPointF(33.0, y - 20.0), QPointF(33.0, y + 20.0));
    }
    return image;
}

QImage drawIcon()
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 96, 160));
    painter.drawRoundedRect(QRectF(1.0, 1.0, 46.0, 46.0), 8.0, 8.0);

    // The hull: pointed at both ends, widest a little aft of the middle.
    QPainterPath hull;
    // Both curves join (6, 40) and (42, 8). Their midpoints, about (23, 21) and (28.5, 26), lie on
    // either side of the cockpit.
    hull.moveTo(6.0, 40.0);
    hull.cubicTo(16.0, 26.0, 30.0, 14.0, 42.0, 8.0);
    hull.cubicTo(36.0, 20.0, 24.0, 34.0, 6.0, 40.0);
    painter.setBrush(QColor(240, 200, 60));
    painter.setPen(QPen(QColor(90, 60, 20), 1.0));
    painter.drawPath(hull);
    // The cockpit.
    painter.setBrush(QColor(40, 40, 40));
    // Without this the cockpit would get the hull's brown outline.
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(25.0, 23.5), 3.0, 2.0);
    return image;
}

}  // namespace

const QImage& BundlePictures::Axis()
{
    static const QImage picture = drawAxis();
    return picture;
}

const QImage& BundlePictures::HalvorenIcon48()
{
    static const QImage picture = drawIcon();
    return picture;
}
