#pragma once

#include <QFont>
#include <QString>

// Fonts sized in pixels. The window layouts place every control at fixed
// pixel positions, drawn for a screen where a point is a pixel; a size in
// points would grow with the screen's dots per inch and clip the texts.
class PixelFont {
public:
    // The size the layouts call the system font's own.
    static constexpr int SystemPixels = 13;

    // The family the layouts' widths were measured for; the program installs
    // it with its packages. Without it the platform's default family stays.
    static constexpr const char* PreferredFamily = "Liberation Sans";

    // Gives the application's default font the preferred family and the
    // system size in pixels, so every control without a font of its own is
    // sized in pixels too.
    static void applyToApplication();
    // The application's default family at the size; 0 is the system size.
    static QFont system(int pixels, bool bold = false);
    // The named family at the size; an empty name or "System" is the
    // application's default family, 0 the system size.
    static QFont named(const QString& family, int pixels);
};
