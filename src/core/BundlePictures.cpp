#include "core/BundlePictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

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
    hull.moveTo(6.0, 40.0);
    hull.cubicTo(16.0, 26.0, 30.0, 14.0, 42.0, 8.0);
    hull.cubicTo(36.0, 20.0, 24.0, 34.0, 6.0, 40.0);
    painter.setBrush(QColor(240, 200, 60));
    painter.setPen(QPen(QColor(90, 60, 20), 1.0));
    painter.drawPath(hull);
    // The cockpit.
    painter.setBrush(QColor(40, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(25.0, 23.5), 3.0, 2.0);
    return image;
}

}  // namespace

const QImage& BundlePictures::Axis()
{
    static QImage picture;
    if (picture.isNull())
        picture = QImage(QStringLiteral(":/3Axis.png"));
    return picture;
}

const QImage& BundlePictures::HalvorenIcon48()
{
    static const QImage picture = drawIcon();
    return picture;
}
