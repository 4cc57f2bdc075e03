#include "core/PixelFont.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// A font is asked for by family and pixel height: "System" or no family
// gives the application's own family, any other that family; a height of
// nothing or below takes the system height, any other is kept, 1 pixel too.
TEST(PixelFont, TheFamilyAndHeightAskedForOrTheSystemsOwn)
{
    const QString own = QGuiApplication::font().family();
    const struct {
        const char* family;
        int pixels;
        QString familyGiven;
        int pixelsGiven;
    } cases[] = {
        {"System", 12, own, 12},
        {"", 0, own, PixelFont::SystemPixels},
        {"Courier", 12, QStringLiteral("Courier"), 12},
        {"Courier", 0, QStringLiteral("Courier"), PixelFont::SystemPixels},
        {"Courier", 1, QStringLiteral("Courier"), 1},
        {"System", 1, own, 1},
        {"System", -3, own, PixelFont::SystemPixels},
    };
    ASSERT_NE(own, QStringLiteral("Courier"));
    for (const auto& c : cases) {
        const QFont font = PixelFont::named(QLatin1String(c.family), c.pixels);
        EXPECT_EQ(font.family(), c.familyGiven) << c.family << " " << c.pixels;
        EXPECT_EQ(font.pixelSize(), c.pixelsGiven) << c.family << " " << c.pixels;
    }
}
