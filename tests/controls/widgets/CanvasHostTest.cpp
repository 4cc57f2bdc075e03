/*
 * Shows a canvas inside a host widget and checks opening, painting, resizing and clicks. Showing
 * the host runs the opener, which makes the canvas announce its opening; the handler then sets the
 * world box and computes the mapping. Later clicks go back through that mapping to a world point.
 */
#include "controls/widgets/CanvasHost.h"

#include "controls/cnIsotropic.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window of its own: maps the world box when the canvas opens, and picks
// the world point of each click.
struct HostWindow {
    // Declared before the host, which holds its address, so the canvas is destroyed after it.
    cnIsotropic canvas;
    CanvasHost host{&canvas};
    int opens = 0;
    QPointF picked;
    bool option = false;

    HostWindow()
    {
        host.setOpener([this] { canvas.Event_Open(); });
        QObject::connect(&canvas, &cnIsotropic::TellWindowOpen, [this] {
            ++opens;
            canvas.xMin = -10;
            canvas.xMax = 510;
            canvas.yMin = -100;
            canvas.yMax = 100;
            canvas.InitialDimension();
        });
        QObject::connect(&host, &CanvasHost::mouseDown, [this](QPoint p, bool alt) {
            // PixelToXY leaves its result in the canvas members read on the next line, so it must
            // run first.
            canvas.PixelToXY(p.x(), p.y());
            picked = QPointF(canvas.PixelToX, canvas.PixelToY);
            option = alt;
        });
        host.resize(401, 201);
    }
};

}  // namespace

TEST(CanvasHost, OpensOnceAtItsSizeAndBlitsTheImage)
{
    HostWindow w;
    w.host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.host));
    EXPECT_EQ(w.opens, 1);
    EXPECT_EQ(w.canvas.image().size(), QSize(401, 201));
    // The box is 520 units wide over 400 pixel steps, or 1.3 units a pixel, so x = 0 lies 10 / 1.3
    // = 7.7 pixels from the left, rounded to 8.
    EXPECT_EQ(w.canvas.xZeroPix, 8);

    w.canvas.WhiteBackground();
    w.canvas.DrawRealLineColor(0, 0, 100, 0, QColor(255, 0, 0));
    const QImage shown = w.host.grab().toImage();
    EXPECT_EQ(shown.pixelColor(8, 100), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(8, 99), QColor(255, 255, 255));

    w.host.hide();
    w.host.show();
    EXPECT_EQ(w.opens, 1);
}

TEST(CanvasHost, FollowsItsSize)
{
    HostWindow w;
    w.host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.host));
    int resizes = 0;
    // Connected after the window is exposed, so the resizing done on opening is not counted.
    QObject::connect(&w.host, &CanvasHost::resized, [&] { ++resizes; });
    w.host.resize(300, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.canvas.image().size(), QSize(300, 150));
    EXPECT_GE(resizes, 1);
}

TEST(CanvasHost, ForwardsAClickWithItsWorldPoint)
{
    HostWindow w;
    w.host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.host));
    QTest::mouseClick(&w.host, Qt::LeftButton, Qt::NoModifier, QPoint(8, 100));
    // Column 8 maps to 8 * 1.3 - 10 = 0.4, not 0, because the zero column was rounded.
    EXPECT_NEAR(w.picked.x(), 0.4, 1e-9);
    EXPECT_NEAR(w.picked.y(), 0.0, 1e-9);
    EXPECT_FALSE(w.option);
    for (auto modifier : {Qt::AltModifier, Qt::ControlModifier}) {
        QTest::mouseClick(&w.host, Qt::LeftButton, modifier, QPoint(8, 100));
        EXPECT_TRUE(w.option);
    }
}
