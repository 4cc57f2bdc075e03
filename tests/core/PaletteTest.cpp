/*
 * Compares a freshly built Palette with a table of default colours, then checks what a reset
 * brings back and what it leaves alone. Each table row ties a name to a pointer to a field and
 * three colour numbers, so one loop can read field after field from the same object. The second
 * test overwrites some fields, calls Constructor() and looks at two groups: those back at their
 * defaults and those that still hold what was written.
 */
#include "core/Palette.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. The loop sees only what the table lists, so a colour added to Palette goes
// unchecked until it has a row here, while a field renamed or removed stops the table from
// compiling.
struct Expected {
    // Used only in failure messages. Nothing ties it to the field beside it, so a copied row needs
    // both changed, or a failure will name the wrong colour.
    const char* name;
    // A pointer to member names a field without needing a Palette, which lets the table be a
    // constant built before any palette exists.
    QColor Palette::*field;
    // Filled by position: two numbers swapped in a row still compile and show up only as a failed
    // comparison.
    int red, green, blue;
};

// Every colour of a new palette, in its declared order, with its default
// (red, green, blue) as the palette's table of colours gives it: a near miss
// (127 against 128, 25 against 255) or a colour past 255 fails for any of them.
const Expected NewPalette[] = {
    {"colorCB", &Palette::colorCB, 255, 128, 192},
    {"colorLocMaxArea", &Palette::colorLocMaxArea, 0, 192, 0},
    {"colorOrig", &Palette::colorOrig, 0, 0, 192},
    {"colorLocation", &Palette::colorLocation, 223, 180, 0},
    {"colorHalfAngBow", &Palette::colorHalfAngBow, 192, 192, 0},
    {"colorHalfAngStern", &Palette::colorHalfAngStern, 128, 128, 0},
    {"colorStraightLine", &Palette::colorStraightLine, 192, 128, 192},
    {"colorFaintBirdSeam", &Palette::colorFaintBirdSeam, 192, 192, 192},
    {"colorFaintBirdWaterline", &Palette::colorFaintBirdWaterline, 192, 192, 255},
    {"colorFaintSideSeam", &Palette::colorFaintSideSeam, 192, 192, 192},
    {"colorFaintRocker", &Palette::colorFaintRocker, 192, 192, 255},
    {"colorFaintDeck", &Palette::colorFaintDeck, 255, 192, 192},
    {"colorLimit", &Palette::colorLimit, 255, 220, 220},
    {"colorSideDeck", &Palette::colorSideDeck, 255, 25, 255},
    {"colorSideSeam", &Palette::colorSideSeam, 0, 0, 0},
    {"colorRocker", &Palette::colorRocker, 0, 0, 255},
    {"colorWater", &Palette::colorWater, 232, 239, 255},
    {"colorBirdSeam", &Palette::colorBirdSeam, 0, 0, 0},
    {"colorBirdWater", &Palette::colorBirdWater, 0, 0, 255},
    {"colorMinSeam", &Palette::colorMinSeam, 255, 0, 255},
    {"colorMinKeel", &Palette::colorMinKeel, 255, 150, 0},
    {"colorSternDeckXS", &Palette::colorSternDeckXS, 128, 0, 0},
    {"colorHullXS", &Palette::colorHullXS, 128, 128, 128},
    {"colorBowDeckXS", &Palette::colorBowDeckXS, 192, 64, 64},
    {"colorSternHullXS", &Palette::colorSternHullXS, 0, 0, 0},
    {"colorBowHullXS", &Palette::colorBowHullXS, 128, 128, 128},
    {"colorHex", &Palette::colorHex, 223, 223, 0},
    {"colorLocMaxSeamWth", &Palette::colorLocMaxSeamWth, 192, 128, 128},
    {"colorLocMaxWatWth", &Palette::colorLocMaxWatWth, 128, 128, 192},
    {"colorLocMaxDft", &Palette::colorLocMaxDft, 128, 192, 255},
    {"colorLocLowSeam", &Palette::colorLocLowSeam, 64, 128, 128},
    {"colorBowSideXS", &Palette::colorBowSideXS, 128, 255, 128},
    {"colorSternSideXS", &Palette::colorSternSideXS, 0, 192, 0},
    {"colorCF", &Palette::colorCF, 64, 255, 64},
    {"colorCLA", &Palette::colorCLA, 0, 255, 64},
    {"colorGhostWhite", &Palette::colorGhostWhite, 245, 245, 245},
    {"cs01", &Palette::cs01, 0, 0, 128},
    {"cs02", &Palette::cs02, 0, 0, 255},
    {"cs03", &Palette::cs03, 64, 64, 255},
    {"cs04", &Palette::cs04, 64, 192, 223},
    {"cs05", &Palette::cs05, 0, 255, 255},
    {"cs06", &Palette::cs06, 0, 192, 96},
    {"cs07", &Palette::cs07, 192, 255, 0},
    {"cs08", &Palette::cs08, 255, 223, 0},
    {"cs09", &Palette::cs09, 255, 150, 0},
    {"cs10", &Palette::cs10, 255, 96, 0},
    {"cs11", &Palette::cs11, 255, 0, 0},
    {"cs12", &Palette::cs12, 128, 0, 0},
    {"contourColor", &Palette::contourColor, 0, 0, 0},
    {"colorMonoDeck", &Palette::colorMonoDeck, 255, 0, 0},
    {"colorMonoHull", &Palette::colorMonoHull, 0, 255, 0},
    {"colorMonoSag", &Palette::colorMonoSag, 0, 0, 255},
    {"colorPaleWater", &Palette::colorPaleWater, 223, 255, 255},
    {"colorAreaTooBig", &Palette::colorAreaTooBig, 255, 0, 0},
    {"colorWatAng", &Palette::colorWatAng, 255, 192, 255},
    {"colorKeelAng", &Palette::colorKeelAng, 192, 192, 255},
    {"colorAddAng", &Palette::colorAddAng, 128, 192, 128},
    {"colorGhostGray", &Palette::colorGhostGray, 223, 223, 223},
    {"colorSkin", &Palette::colorSkin, 255, 128, 128},
    {"colorSeam", &Palette::colorSeam, 0, 223, 0},
    {"colorProfile", &Palette::colorProfile, 223, 255, 223},
    {"colorDesignWt", &Palette::colorDesignWt, 223, 223, 0},
    {"colorTestWt", &Palette::colorTestWt, 0, 223, 128},
    {"colorVectorGravity", &Palette::colorVectorGravity, 0, 0, 255},
    {"colorVectorBuoy", &Palette::colorVectorBuoy, 255, 0, 0},
    {"colorPaleYellow", &Palette::colorPaleYellow, 255, 255, 240},
    {"colorPaleRed", &Palette::colorPaleRed, 255, 240, 240},
    {"colorZeroZero", &Palette::colorZeroZero, 255, 200, 245},
    {"colorPurple", &Palette::colorPurple, 255, 0, 255},
    {"colorStarSide", &Palette::colorStarSide, 180, 0, 180},
    {"colorStarHull", &Palette::colorStarHull, 0, 0, 255},
    {"colorStarDeck", &Palette::colorStarDeck, 60, 200, 60},
    {"colorPortSide", &Palette::colorPortSide, 100, 0, 100},
    {"colorPortDeck", &Palette::colorPortDeck, 70, 120, 0},
    {"colorPortHull", &Palette::colorPortHull, 0, 0, 150},
    {"colorSeam3D", &Palette::colorSeam3D, 0, 128, 64},
    {"colorSeamJunction", &Palette::colorSeamJunction, 0, 0, 0},
    {"colorGradStart", &Palette::colorGradStart, 225, 0, 0},
    {"colorGradStop", &Palette::colorGradStop, 0, 225, 0},
    {"colorMonocolorFill", &Palette::colorMonocolorFill, 240, 240, 240},
    {"colorStarHullFill", &Palette::colorStarHullFill, 220, 230, 220},
    {"colorStarSideFill", &Palette::colorStarSideFill, 230, 240, 230},
    {"colorStarDeckFill", &Palette::colorStarDeckFill, 240, 250, 240},
    {"colorPortHullFill", &Palette::colorPortHullFill, 230, 220, 220},
    {"colorPortSideFill", &Palette::colorPortSideFill, 240, 230, 230},
    {"colorPortDeckFill", &Palette::colorPortDeckFill, 250, 240, 240},
    {"colorGradStartFill", &Palette::colorGradStartFill, 0, 0, 0},
    {"colorGradStopFill", &Palette::colorGradStopFill, 200, 255, 200},
    {"colorGradStartDeck", &Palette::colorGradStartDeck, 255, 0, 0},
    {"colorGradStartHull", &Palette::colorGradStartHull, 0, 255, 0},
    {"colorGradStartSag", &Palette::colorGradStartSag, 0, 0, 255},
    {"colorGradStopDeck", &Palette::colorGradStopDeck, 0, 255, 0},
    {"colorGradStopHull", &Palette::colorGradStopHull, 0, 0, 255},
    {"colorGradStopSag", &Palette::colorGradStopSag, 255, 0, 255},
    {"colorIce", &Palette::colorIce, 102, 255, 255},
    {"colorCayenne", &Palette::colorCayenne, 128, 0, 0},
    {"colorNonTwk", &Palette::colorNonTwk, 128, 128, 128},
    {"colorRuler", &Palette::colorRuler, 255, 128, 0},
    {"colorConcave", &Palette::colorConcave, 255, 0, 0},
    {"colorConvex", &Palette::colorConvex, 0, 127, 0},
    {"colorWater3D", &Palette::colorWater3D, 128, 0, 255},
};

}  // namespace

TEST(Palette, NewPaletteHasTheDefaults)
{
    // Set up before the palette is built, so that a message told during construction is caught;
    // the last check of this test expects none.
    ScriptedDialogService dialogs;
    const Palette pal;
    for (const Expected& e : NewPalette) {
        // The member access in e.field binds tighter than .*, so this reads pal.*(e.field) and
        // needs no brackets.
        const QColor c = pal.*e.field;
        // The colour's name is its #rrggbb text, so a wrong colour can be read from the message:
        // 223, 180, 0 would show as #dfb400.
        EXPECT_EQ(c, QColor(e.red, e.green, e.blue)) << e.name << " is " << c.name().toStdString();
        // A QColor made from three numbers is opaque, so the comparison above covers alpha too.
        // But name() leaves alpha out, and a colour wrong in that alone would be reported there
        // with a name that looks right; this line shows the alpha itself.
        EXPECT_EQ(c.alpha(), 255) << e.name;
    }
    EXPECT_EQ(pal.XS_UniBi, 0);
    EXPECT_EQ(pal.XS_DeckHull, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Constructor() is an ordinary method here, called on a palette already in use. It does not amount
// to building a new one: contourColor, colorIce and colorCayenne must come through with the values
// they had before the call.
TEST(Palette, RestoringTheDefaultsKeepsTheWorkingColours)
{
    Palette pal;
    // No default in the table is 1, 2, 3, so a field holding it afterwards was surely kept, and
    // one without it was surely set again.
    const QColor written(1, 2, 3);
    pal.colorWater = written;
    pal.colorConvex = written;
    // Both numbers differ from their default 0; otherwise the checks after the reset would pass
    // even if it did nothing.
    pal.XS_UniBi = 2;
    pal.XS_DeckHull = 1;
    pal.contourColor = written;
    pal.colorIce = written;
    pal.colorCayenne = written;

    // Every write has to come before this call, since the checks below compare the state on its
    // two sides.
    pal.Constructor();

    // These defaults are repeated from the table above, so a change to either colour's default has
    // to be made in both places.
    EXPECT_EQ(pal.colorWater, QColor(232, 239, 255));
    EXPECT_EQ(pal.colorConvex, QColor(0, 127, 0));
    EXPECT_EQ(pal.XS_UniBi, 0);
    EXPECT_EQ(pal.XS_DeckHull, 0);
    // A reset of every field would fail here: contourColor would be back at black, colorIce at
    // 102, 255, 255 and colorCayenne at 128, 0, 0.
    EXPECT_EQ(pal.contourColor, written);
    EXPECT_EQ(pal.colorIce, written);
    EXPECT_EQ(pal.colorCayenne, written);
}
