/*
 * Clears canvases that were drawn on and checks that each pixel reads opaque white, with and
 * without an alpha channel, and that a null image stays null.
 */
#include "core/general/CanvasClearing.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(CanvasClearing, ClearsTheWholeImageToTheBackground)
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage canvas(37, 23, format);
        // No pixel is white before the clearing, so one it misses shows up below.
        canvas.fill(Qt::transparent);
        {
            QPainter p(&canvas);
            p.setPen(Qt::red);
            p.drawLine(0, 0, 36, 22);
            p.drawLine(36, 0, 36, 22);  // the last column
            p.drawLine(0, 22, 36, 22);  // the last row
        }
        GeneralMethods::ClearCanvas(canvas);
        EXPECT_EQ(canvas.size(), QSize(37, 23));
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                ASSERT_EQ(canvas.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
    }
}

TEST(CanvasClearing, EmptyCanvasIsLeftAlone)
{
    QImage none;
    GeneralMethods::ClearCanvas(none);
    EXPECT_TRUE(none.isNull());
}
