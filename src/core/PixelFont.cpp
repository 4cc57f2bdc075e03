/*
 * Builds fonts sized in pixels from the application's default font or a named family. Run
 * applyToApplication first, because system, and named when it falls back to it, take whatever
 * family the default font has at that moment.
 */
#include "core/PixelFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

void PixelFont::applyToApplication()
{
    QFont font = QGuiApplication::font();
    if (QFontDatabase::hasFamily(QLatin1String(PreferredFamily)))
        font.setFamily(QLatin1String(PreferredFamily));
    font.setPixelSize(SystemPixels);
    QGuiApplication::setFont(font);
}

QFont PixelFont::system(int pixels, bool bold)
{
    QFont font = QGuiApplication::font();
    // A negative size is treated like 0 and gives SystemPixels.
    font.setPixelSize(pixels > 0 ? pixels : SystemPixels);
    font.setBold(bold);
    return font;
}

QFont PixelFont::named(const QString& family, int pixels)
{
    if (family.isEmpty() || family == QLatin1String("System"))
        return system(pixels);
    QFont font(family);
    font.setPixelSize(pixels > 0 ? pixels : SystemPixels);
    return font;
}
