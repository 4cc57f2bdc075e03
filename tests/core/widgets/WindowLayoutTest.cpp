#include "core/widgets/WindowLayout.h"

#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QRect>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

// A window gives its menu bar the height the bar takes as the window lays it
// out, and nothing where it has none: with no layout, and with a layout that
// holds no bar.
TEST(WindowLayout, AWindowGivesItsMenuBarTheBarsHeightAndNothingWithoutOne)
{
    QWidget bare;
    EXPECT_EQ(WindowLayout::menuBarHeight(&bare), 0);

    QWidget laidOut;
    auto* layout = new QVBoxLayout(&laidOut);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QWidget);
    EXPECT_EQ(WindowLayout::menuBarHeight(&laidOut), 0);

    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("&File"));
    layout->setMenuBar(bar);
    laidOut.resize(300, 200);
    layout->activate();
    ASSERT_GT(bar->height(), 0);
    EXPECT_EQ(WindowLayout::menuBarHeight(&laidOut), bar->height());
}

namespace {

// A control made with a size in pixels shows its text at that size; made with
// none (0) it keeps the font of the window it is on.
TEST(WindowLayout, AMadeControlTakesItsPixelSizeOrElseTheWindowsFont)
{
    struct FontCase {
        int pixels;
        int shownPixels;
    };
    const int windowPixels = 21;
    const FontCase cases[] = {{0, windowPixels}, {1, 1}, {9, 9}, {16, 16}};
    for (const FontCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels << " pixels");
        QWidget window;
        QFont windowFont = window.font();
        windowFont.setPixelSize(windowPixels);
        window.setFont(windowFont);
        auto* label = WindowLayout::make<QLabel>(&window, nullptr, c.pixels, 12, 34, 56, 18);
        EXPECT_EQ(label->font().pixelSize(), c.shownPixels);
        EXPECT_EQ(label->geometry(), QRect(12, 34, 56, 18));
    }
}

}  // namespace
