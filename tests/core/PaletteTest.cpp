#include "core/Palette.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    const char* name;
    QColor Palette::*field;
    int red, green, blue;
};

// Spot checks across the groups of the palette, chosen where a near miss is
// easy (127 against 128, 25, 225 against 255) and for the colours that are not
// restored with the others.
const Expected NewPalette[] = {
    {"colorCB", &Palette::colorCB, 255, 128, 192},
    {"colorLocation", &Palette::colorLocation, 223, 180, 0},
    {"colorFaintBirdWaterline", &Palette::colorFaintBirdWaterline, 192, 192, 255},
    {"colorSideDeck", &Palette::colorSideDeck, 255, 25, 255},
    {"colorWater", &Palette::colorWater, 232, 239, 255},
    {"colorMinKeel", &Palette::colorMinKeel, 255, 150, 0},
    {"colorBowDeckXS", &Palette::colorBowDeckXS, 192, 64, 64},
    {"colorLocLowSeam", &Palette::colorLocLowSeam, 64, 128, 128},
    {"colorGhostWhite", &Palette::colorGhostWhite, 245, 245, 245},
    {"cs04", &Palette::cs04, 64, 192, 223},
    {"cs12", &Palette::cs12, 128, 0, 0},
    {"colorPaleWater", &Palette::colorPaleWater, 223, 255, 255},
    {"colorZeroZero", &Palette::colorZeroZero, 255, 200, 245},
    {"colorPortDeck", &Palette::colorPortDeck, 70, 120, 0},
    {"colorGradStart", &Palette::colorGradStart, 225, 0, 0},
    {"colorGradStop", &Palette::colorGradStop, 0, 225, 0},
    {"colorStarDeckFill", &Palette::colorStarDeckFill, 240, 250, 240},
    {"colorGradStopSag", &Palette::colorGradStopSag, 255, 0, 255},
    {"colorConvex", &Palette::colorConvex, 0, 127, 0},
    {"colorWater3D", &Palette::colorWater3D, 128, 0, 255},
    {"colorIce", &Palette::colorIce, 102, 255, 255},
    {"colorCayenne", &Palette::colorCayenne, 128, 0, 0},
    {"contourColor", &Palette::contourColor, 0, 0, 0},
};

}  // namespace

TEST(Palette, NewPaletteHasTheDefaults)
{
    ScriptedDialogService dialogs;
    const Palette pal;
    for (const Expected& e : NewPalette) {
        const QColor c = pal.*e.field;
        EXPECT_EQ(c, QColor(e.red, e.green, e.blue)) << e.name << " is " << c.name().toStdString();
        EXPECT_EQ(c.alpha(), 255) << e.name;
    }
    EXPECT_EQ(pal.XS_UniBi, 0);
    EXPECT_EQ(pal.XS_DeckHull, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(Palette, RestoringTheDefaultsKeepsTheWorkingColours)
{
    Palette pal;
    const QColor written(1, 2, 3);
    pal.colorWater = written;
    pal.colorConvex = written;
    pal.XS_UniBi = 2;
    pal.XS_DeckHull = 1;
    pal.contourColor = written;
    pal.colorIce = written;
    pal.colorCayenne = written;

    pal.Constructor();

    EXPECT_EQ(pal.colorWater, QColor(232, 239, 255));
    EXPECT_EQ(pal.colorConvex, QColor(0, 127, 0));
    EXPECT_EQ(pal.XS_UniBi, 0);
    EXPECT_EQ(pal.XS_DeckHull, 0);
    EXPECT_EQ(pal.contourColor, written);
    EXPECT_EQ(pal.colorIce, written);
    EXPECT_EQ(pal.colorCayenne, written);
}
