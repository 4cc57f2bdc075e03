/*
 * Gives a new Palette its default colours from one table that pairs each listed colour field with
 * its red, green and blue. The constructor calls Constructor(), which calls assignDefaultColors(),
 * which walks the table and then sets two integers to 0. Failures derived from std::exception are
 * handed to FailureReporter on the way. A default colour is changed in its table row, not in the
 * methods.
 */
#include "core/Palette.h"

#include "core/FailureReporter.h"

#include <exception>
#include <iterator>

namespace {

// One row of the table: a pointer to a QColor member of Palette, which names the field without
// needing an object, and the colour's three parts, each 0 to 255 as QColor expects.
struct DefaultColor {
    QColor Palette::*field;
    int red;
    int green;
    int blue;
};

// Rows are applied from top to bottom, so a field listed twice would keep the later colour, and a
// field without a row is not touched. The row for colorHex, for instance, sets it to QColor(223,
// 223, 0). The entries are constants, so the table is ready even for a Palette built during static
// start-up.
const DefaultColor Defaults[] = {
    {&Palette::colorCB, 255, 128, 192},
    {&Palette::colorLocMaxArea, 0, 192, 0},
    {&Palette::colorOrig, 0, 0, 192},
    {&Palette::colorLocation, 223, 180, 0},
    {&Palette::colorHalfAngBow, 192, 192, 0},
    {&Palette::colorHalfAngStern, 128, 128, 0},
    {&Palette::colorStraightLine, 192, 128, 192},

    {&Palette::colorFaintBirdSeam, 192, 192, 192},
    {&Palette::colorFaintBirdWaterline, 192, 192, 255},
    {&Palette::colorFaintSideSeam, 192, 192, 192},
    {&Palette::colorFaintRocker, 192, 192, 255},
    {&Palette::colorFaintDeck, 255, 192, 192},
    {&Palette::colorLimit, 255, 220, 220},

    {&Palette::colorSideDeck, 255, 25, 255},
    {&Palette::colorSideSeam, 0, 0, 0},
    {&Palette::colorRocker, 0, 0, 255},
    {&Palette::colorWater, 232, 239, 255},
    {&Palette::colorBirdSeam, 0, 0, 0},
    {&Palette::colorBirdWater, 0, 0, 255},
    {&Palette::colorMinSeam, 255, 0, 255},
    {&Palette::colorMinKeel, 255, 150, 0},

    {&Palette::colorSternDeckXS, 128, 0, 0},
    {&Palette::colorHullXS, 128, 128, 128},
    {&Palette::colorBowDeckXS, 192, 64, 64},
    {&Palette::colorSternHullXS, 0, 0, 0},
    {&Palette::colorBowHullXS, 128, 128, 128},
    {&Palette::colorHex, 223, 223, 0},

    {&Palette::colorLocMaxSeamWth, 192, 128, 128},
    {&Palette::colorLocMaxWatWth, 128, 128, 192},
    {&Palette::colorLocMaxDft, 128, 192, 255},
    {&Palette::colorLocLowSeam, 64, 128, 128},

    {&Palette::colorBowSideXS, 128, 255, 128},
    {&Palette::colorSternSideXS, 0, 192, 0},
    {&Palette::colorCF, 64, 255, 64},
    {&Palette::colorCLA, 0, 255, 64},
    {&Palette::colorGhostWhite, 245, 245, 245},

    {&Palette::cs01, 0, 0, 128},
    {&Palette::cs02, 0, 0, 255},
    {&Palette::cs03, 64, 64, 255},
    {&Palette::cs04, 64, 192, 223},
    {&Palette::cs05, 0, 255, 255},
    {&Palette::cs06, 0, 192, 96},
    {&Palette::cs07, 192, 255, 0},
    {&Palette::cs08, 255, 223, 0},
    {&Palette::cs09, 255, 150, 0},
    {&Palette::cs10, 255, 96, 0},
    {&Palette::cs11, 255, 0, 0},
    {&Palette::cs12, 128, 0, 0},

    {&Palette::colorMonoDeck, 255, 0, 0},
    {&Palette::colorMonoHull, 0, 255, 0},
    {&Palette::colorMonoSag, 0, 0, 255},
    {&Palette::colorPaleWater, 223, 255, 255},

    {&Palette::colorAreaTooBig, 255, 0, 0},
    {&Palette::colorWatAng, 255, 192, 255},
    {&Palette::colorKeelAng, 192, 192, 255},
    {&Palette::colorAddAng, 128, 192, 128},
    {&Palette::colorGhostGray, 223, 223, 223},

    {&Palette::colorSkin, 255, 128, 128},
    {&Palette::colorSeam, 0, 223, 0},
    {&Palette::colorProfile, 223, 255, 223},

    {&Palette::colorDesignWt, 223, 223, 0},
    {&Palette::colorTestWt, 0, 223, 128},
    {&Palette::colorVectorGravity, 0, 0, 255},
    {&Palette::colorVectorBuoy, 255, 0, 0},
    {&Palette::colorPaleYellow, 255, 255, 240},
    {&Palette::colorPaleRed, 255, 240, 240},
    {&Palette::colorZeroZero, 255, 200, 245},
    {&Palette::colorPurple, 255, 0, 255},

    {&Palette::colorStarSide, 180, 0, 180},
    {&Palette::colorStarHull, 0, 0, 255},
    {&Palette::colorStarDeck, 60, 200, 60},
    {&Palette::colorPortSide, 100, 0, 100},
    {&Palette::colorPortDeck, 70, 120, 0},
    {&Palette::colorPortHull, 0, 0, 150},
    {&Palette::colorSeam3D, 0, 128, 64},
    {&Palette::colorSeamJunction, 0, 0, 0},
    {&Palette::colorGradStart, 225, 0, 0},
    {&Palette::colorGradStop, 0, 225, 0},

    {&Palette::colorMonocolorFill, 240, 240, 240},
    {&Palette::colorStarHullFill, 220, 230, 220},
    {&Palette::colorStarSideFill, 230, 240, 230},
    {&Palette::colorStarDeckFill, 240, 250, 240},
    {&Palette::colorPortHullFill, 230, 220, 220},
    {&Palette::colorPortSideFill, 240, 230, 230},
    {&Palette::colorPortDeckFill, 250, 240, 240},
    {&Palette::colorGradStartFill, 0, 0, 0},
    {&Palette::colorGradStopFill, 200, 255, 200},

    {&Palette::colorGradStartDeck, 255, 0, 0},
    {&Palette::colorGradStartHull, 0, 255, 0},
    {&Palette::colorGradStartSag, 0, 0, 255},
    {&Palette::colorGradStopDeck, 0, 255, 0},
    {&Palette::colorGradStopHull, 0, 0, 255},
    {&Palette::colorGradStopSag, 255, 0, 255},

    {&Palette::colorNonTwk, 128, 128, 128},
    {&Palette::colorRuler, 255, 128, 0},
    {&Palette::colorConcave, 255, 0, 0},
    {&Palette::colorConvex, 0, 127, 0},

    {&Palette::colorWater3D, 128, 0, 255},
};

// Only the number of rows is compared, so a row added or taken out stops the build until 98 is
// changed with it.
static_assert(std::size(Defaults) == 98, "every colour with a default is listed once");

}  // namespace

Palette::Palette()
{
    Constructor();
}

// An ordinary method in spite of its name: a further call puts the listed colours and the two
// integers back to their defaults.
void Palette::Constructor()
{
    try {
        assignDefaultColors();
    } catch (const std::exception&) {
        // assignDefaultColors catches what its assignments throw, so this is reached only by a
        // std::exception thrown while it reports.
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("Palette"), QStringLiteral("Constructor")));
    }
}

void Palette::assignDefaultColors()
{
    try {
        // d.field is taken first, then ->* applies it to this object. No alpha is given, so the
        // colours are opaque.
        for (const DefaultColor& d : Defaults)
            this->*d.field = QColor(d.red, d.green, d.blue);
        // These two are not QColor fields, so the table cannot hold them. Coming after the loop,
        // they are set only once the colours are.
        XS_UniBi = 0;
        XS_DeckHull = 0;
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(QStringLiteral("Palette"), QStringLiteral("assignDefaultColors")));
    }
}
