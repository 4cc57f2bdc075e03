/*
 * Checks the fading, enriching and contour colour functions by their results. Inputs are mostly
 * built from components of 0 to 1 by hsv, and expectHsv reads a result back through hsvOf,
 * comparing within Tolerance and insisting on full opacity. Worked colours pin the formulas, the
 * samples check bounds and hue, and the contour tests read the chosen colour from the palette's
 * contourColor.
 */
#include "core/general/ColorHelpers.h"

#include "app/App.h"
#include "core/CheckedFailure.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

// Colours are stored with 16-bit components; hue, saturation and value read
// back agree to well within this.
constexpr double Tolerance = 0.002;

struct Hsv {
    double h, s, v;
};

// Qt reports hue -1 for a grey; it becomes 0 here, so black, white and greys compare against an
// expected hue of 0.
Hsv hsvOf(const QColor& c)
{
    float h, s, v;
    c.getHsvF(&h, &s, &v);
    return {h < 0 ? 0.0 : double(h), s, v};
}

QColor hsv(double h, double s, double v, double alpha = 1.0)
{
    return QColor::fromHsvF(float(h), float(s), float(v), float(alpha));
}

void expectHsv(const QColor& c, double h, double s, double v, const char* what)
{
    // Qt makes an invalid colour from HSV components out of range, so a formula that overshoots
    // stops here. The assertion leaves just this helper; the calling test goes on.
    ASSERT_TRUE(c.isValid()) << what;
    const Hsv x = hsvOf(c);
    EXPECT_NEAR(x.h, h, Tolerance) << what << " hue";
    EXPECT_NEAR(x.s, s, Tolerance) << what << " saturation";
    EXPECT_NEAR(x.v, v, Tolerance) << what << " value";
    EXPECT_EQ(c.alpha(), 255) << what << " is opaque";
}

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// A spread of colours, some with their own transparency, that the bounds and
// the hue must hold for.
const QColor Samples[] = {Red, White, Black, QColor(64, 192, 223), QColor(0, 0, 128, 100),
                          QColor(128, 128, 128), QColor(255, 150, 0, 0), hsv(0.7, 0.1, 0.3)};

}  // namespace

// The expected values fit straight lines in S and V: FadeColor S/4 and 0.75 + V/4, FadeLessColor
// S/2 and 0.5 + V/2, EnrichColor 0.75 + S/4 and 0.75 V, EnrichLessColor 0.25 + 0.75 S and 0.8 V.
// With S 0.4 and V 0.2, EnrichColor gives 0.85 and 0.15.
TEST(ColorHelpers, WorkedColours)
{
    expectHsv(GeneralMethods::FadeColor(White), 0, 0, 1, "faded white");
    EXPECT_EQ(GeneralMethods::FadeColor(White).rgb(), White.rgb());
    expectHsv(GeneralMethods::FadeColor(Black), 0, 0, 0.75, "faded black");
    expectHsv(GeneralMethods::FadeLessColor(Red), 0, 0.5, 1, "less faded red");
    expectHsv(GeneralMethods::EnrichColor(Red), 0, 1, 0.75, "enriched red");
    // A grey has no hue of its own: the richer colour takes hue 0.
    expectHsv(GeneralMethods::EnrichLessColor(White), 0, 0.25, 0.8, "less enriched white");
    // A colour (hue 0.6, S 0.4, V 0.2) through the other formulas.
    const QColor c = hsv(0.6, 0.4, 0.2);
    expectHsv(GeneralMethods::FadeColor(c), 0.6, 0.1, 0.8, "faded");
    expectHsv(GeneralMethods::FadeLessColor(c), 0.6, 0.2, 0.6, "less faded");
    expectHsv(GeneralMethods::EnrichColor(c), 0.6, 0.85, 0.15, "enriched");
    expectHsv(GeneralMethods::EnrichLessColor(c), 0.6, 0.55, 0.16, "less enriched");
}

TEST(ColorHelpers, FadingAndEnrichingKeepTheirBoundsAndHue)
{
    for (const QColor& c : Samples) {
        const Hsv in = hsvOf(c);
        const std::string name = c.name(QColor::HexArgb).toStdString();
        // The order matters: the bound checks below take FadeColor as entry 0 and EnrichColor as
        // entry 2.
        const struct {
            QColor result;
            const char* op;
        } results[] = {{GeneralMethods::FadeColor(c), "FadeColor"},
                       {GeneralMethods::FadeLessColor(c), "FadeLessColor"},
                       {GeneralMethods::EnrichColor(c), "EnrichColor"},
                       {GeneralMethods::EnrichLessColor(c), "EnrichLessColor"},
                       {GeneralMethods::FadePercentColor(c, 37), "FadePercentColor"}};
        for (const auto& r : results) {
            ASSERT_TRUE(r.result.isValid()) << r.op << " of " << name;
            EXPECT_EQ(r.result.alpha(), 255) << r.op << " of " << name;
            // Greys and black have no hue to keep, so they skip this check.
            if (in.s > 0 && in.v > 0) {
                EXPECT_NEAR(hsvOf(r.result).h, in.h, Tolerance) << r.op << " of " << name;
            }
        }
        const Hsv faded = hsvOf(results[0].result);
        EXPECT_LE(faded.s, 0.25 + Tolerance) << name;
        EXPECT_GE(faded.v, 0.75 - Tolerance) << name;
        const Hsv enriched = hsvOf(results[2].result);
        if (enriched.v > 0) {  // black reads back with no saturation
            EXPECT_GE(enriched.s, 0.75 - Tolerance) << name;
        }
        EXPECT_LE(enriched.v, 0.75 + Tolerance) << name;
    }
}

// Saturation heads for 0.15 and value for 1, in proportion to the percentage: 0.8 and 0.4 at 50
// percent give 0.8 - 0.65 x 0.5 = 0.475 and 0.4 + 0.6 x 0.5 = 0.7. A saturation already at or
// below 0.15 stays put.
TEST(ColorHelpers, FadePercentMovesSaturationAndValueStraight)
{
    const struct {
        double s, v;
        int percent;
        double expectedS, expectedV;
    } cases[] = {
        {0.8, 0.4, 0, 0.8, 0.4},     {0.8, 0.4, 100, 0.15, 1.0},  {0.8, 0.4, 50, 0.475, 0.7},
        {0.8, 0.4, 25, 0.6375, 0.55}, {0.1, 0.2, 0, 0.1, 0.2},     {0.1, 0.2, 50, 0.1, 0.6},
        {0.1, 0.2, 100, 0.1, 1.0},    {0.15, 0.5, 70, 0.15, 0.85}, {1.0, 1.0, 100, 0.15, 1.0},
    };
    for (const auto& c : cases) {
        const QColor in = hsv(0.3, c.s, c.v, 0.5);
        expectHsv(GeneralMethods::FadePercentColor(in, c.percent), 0.3, c.expectedS, c.expectedV, "faded by percent");
    }
}

TEST(ColorHelpers, FadePercentBeyondItsEndsStillMakesAColour)
{
    ScriptedDialogService dialogs;
    // 150 percent: saturation 0.8 - 0.65 x 1.5 < 0 and value 0.4 + 0.6 x 1.5 > 1.
    expectHsv(GeneralMethods::FadePercentColor(hsv(0.3, 0.8, 0.4), 150), 0, 0, 1, "150 percent");
    // -100 percent: saturation 0.8 + 0.65 > 1 and value 0.4 - 0.6 < 0.
    expectHsv(GeneralMethods::FadePercentColor(hsv(0.3, 0.8, 0.4), -100), 0, 0, 0, "-100 percent");
    // Saturation 0.8 + 0.65 x 0.5 = 1.125 is held at 1, while value 0.6 - 0.4 x 0.5 = 0.4 is in
    // range, so the hue survives.
    expectHsv(GeneralMethods::FadePercentColor(hsv(0.3, 0.8, 0.6), -50), 0.3, 1, 0.4, "-50 percent");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(ColorHelpers, ContourColourByLevel)
{
    App app;
    Palette& pal = *app.Vorn->PAL;
    const QColor scale[] = {pal.cs01, pal.cs02, pal.cs03, pal.cs04, pal.cs05, pal.cs06,
                            pal.cs07, pal.cs08, pal.cs09, pal.cs10, pal.cs11, pal.cs12};
    for (int level = 1; level <= 12; ++level) {
        // Reset before each call, so a level that wrote nothing could not pass on the previous
        // colour.
        pal.contourColor = QColor(1, 2, 3);
        GeneralMethods::colorContour(&pal, level);
        EXPECT_EQ(pal.contourColor, scale[level - 1]) << "level " << level;
    }
    // The comma operator makes the call finish before contourColor is read.
    EXPECT_EQ(QColor(0, 0, 128), (GeneralMethods::colorContour(&pal, 1), pal.contourColor));
    EXPECT_EQ(QColor(128, 0, 0), (GeneralMethods::colorContour(&pal, 12), pal.contourColor));
    // The palette's own colours are followed, not the defaults.
    pal.cs05 = QColor(10, 20, 30);
    GeneralMethods::colorContour(&pal, 5);
    EXPECT_EQ(pal.contourColor, QColor(10, 20, 30));

    // Levels outside 1 to 12 must overwrite the earlier colour with opaque black.
    for (int level : {0, 13, -1, 100}) {
        pal.contourColor = QColor(1, 2, 3);
        GeneralMethods::colorContour(&pal, level);
        EXPECT_EQ(pal.contourColor, QColor(0, 0, 0)) << "level " << level;
        EXPECT_EQ(pal.contourColor.alpha(), 255);
    }
}

TEST(ColorHelpers, ContourColourWithoutDesignPassesTheFailureOn)
{
    ScriptedDialogService dialogs;
    EXPECT_THROW(GeneralMethods::colorContour(nullptr, 1), CheckedFailure);
    {
        App app;
        dialogs.messages.clear();  // the design's core tells of the missing memory file
        app.Vorn->PAL.reset();
        EXPECT_THROW(GeneralMethods::colorContour(app.Vorn->PAL.get(), 1), CheckedFailure);
    }
    // The failure travels as an exception alone, with no message shown to the user.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
