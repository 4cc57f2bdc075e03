#include "core/Palette.h"

Palette::Palette()
{
    assignDefaultColors();
}

void Palette::assignDefaultColors()
{
    cs01 = QColor(0, 0, 128);
    cs02 = QColor(0, 0, 255);
    cs03 = QColor(64, 64, 255);
    cs04 = QColor(64, 192, 223);
    cs05 = QColor(0, 255, 255);
    cs06 = QColor(0, 192, 96);
    cs07 = QColor(192, 255, 0);
    cs08 = QColor(255, 223, 0);
    cs09 = QColor(255, 150, 0);
    cs10 = QColor(255, 96, 0);
    cs11 = QColor(255, 0, 0);
    cs12 = QColor(128, 0, 0);
}
