#include "core/widgets/WindowLayout.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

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
