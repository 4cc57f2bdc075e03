/*
 * Checks which painter ColourPainter picks for given settings and which colours it then stores
 * along the hull. A test builds its input with settings(), changes the fields it is about, paints
 * into a RecordingSink and reads the result back through at(). Each paint gets a sink of its own,
 * because a sink keeps what it has and would mix two runs. The ViewSides rules for the far half
 * and the junction are tested apart, without a sink.
 */
#include "core/general/ColorHelpers.h"
#include "visual/ColourPainter.h"
#include "visual/StationColourSink.h"
#include "visual/ViewSides.h"

#include <gtest/gtest.h>

#include <utility>

#include <QMap>

#include <array>
#include <cmath>

namespace {

// Six colours per station and set, in store order: port hull, side, deck,
// starboard hull, side, deck.
class RecordingSink : public StationColourSink {
public:
    // Slot side * 3 + part puts the starboard deck (part 2, side 1) in slot 5. Part must be 0 to 2
    // and side 0 or 1, as the index is not checked. A repeated store overwrites the colour, while
    // order keeps both calls.
    void ColorHSD_LR_EF(int k, const QColor& colour, int part, int side, int edgeOrFill) override
    {
        stores[{k, edgeOrFill}][static_cast<std::size_t>(side * 3 + part)] = colour;
        order.append(part + 3 * side);
    }
    // A station that was never painted gives an invalid colour, not a failure, so tests for
    // untouched stations ask stores directly. Set is 0 for edges and 1 for fills.
    QColor at(int k, int part, int side, int set = 0) const
    {
        return stores.value({k, set})[static_cast<std::size_t>(side * 3 + part)];
    }
    QMap<std::pair<int, int>, std::array<QColor, 6>> stores;
    QList<int> order;
};

// Part numbers; side here is a part, not the half of the hull that the sink's own side parameter
// means.
constexpr int hull = 0, side = 1, deck = 2;

// The start station is the higher number: the default range runs from 110 down to 10. Fields not
// set here keep the defaults of ColourSettings.
ColourSettings settings(ColourSettings::Set set, int mode, int start = 110, int stop = 10)
{
    ColourSettings s;
    s.set = set;
    s.mode = mode;
    s.startStation = start;
    s.stopStation = stop;
    s.lastStation = 499;
    s.mono = QColor(128, 128, 128);
    return s;
}

// Lets each channel be one step off, since a colour that went through fades or blends may round
// differently from the expected one.
void expectColour(const QColor& actual, const QColor& expected, const char* what)
{
    EXPECT_LE(std::abs(actual.red() - expected.red()), 1) << what;
    EXPECT_LE(std::abs(actual.green() - expected.green()), 1) << what;
    EXPECT_LE(std::abs(actual.blue() - expected.blue()), 1) << what;
}

// Hue from 0 to 1 with red at 0; Qt gives -1 for a grey, which has no hue.
double hueOf(const QColor& c)
{
    float h = 0, s = 0, v = 0;
    c.getHsvF(&h, &s, &v);
    return h;
}

double valueOf(const QColor& c)
{
    float h = 0, s = 0, v = 0;
    c.getHsvF(&h, &s, &v);
    return v;
}

// In modes 0 and 1 the far half counts only with fog: edge mode 0 with the far half but no fog
// still gives clAssNoFogMono. In edge modes 2 to 4 the far half picks the fading painter whatever
// the fog, so mode 2 without fog gives clAssRainbowFade.
TEST(ColourPainterDispatch, ModeAndSwitchesChooseOnePainter)
{
    using Set = ColourSettings::Set;
    struct Case {
        Set set;
        int mode;
        bool fog, far;
        const char* painter;
    };
    const Case cases[] = {
        {Set::Edge, 0, true, false, "clAssFogMono"},      {Set::Edge, 0, true, true, "clAssFogFadeMono"},
        {Set::Edge, 0, false, true, "clAssNoFogMono"},    {Set::Edge, 1, true, false, "clAssFogCustom"},
        {Set::Edge, 1, true, true, "clAssFogFadeCustom"}, {Set::Edge, 1, false, false, "clAssNoFogCustom"},
        {Set::Edge, 2, true, false, "clAssRainbow"},      {Set::Edge, 2, false, true, "clAssRainbowFade"},
        {Set::Edge, 3, false, false, "clAssGradient"},    {Set::Edge, 3, true, true, "clAssGradientFade"},
        {Set::Edge, 4, false, false, "clAssGrayscale"},   {Set::Edge, 4, false, true, "clAssGrayscaleFade"},
        {Set::Fill, 0, true, false, "clAsFiFogMono"},     {Set::Fill, 0, true, true, "clAsFiFogFadeMono"},
        {Set::Fill, 0, false, false, "clAsFiNoFogMono"},  {Set::Fill, 1, true, false, "clAsFiFogCustom"},
        {Set::Fill, 1, true, true, "clAsFiFogFadeCustom"}, {Set::Fill, 1, false, true, "clAsFiNoFogCustom"},
        {Set::Fill, 2, true, true, "clAsFiRainbow"},      {Set::Fill, 3, false, true, "clAsFiGradient"},
        {Set::Fill, 4, true, false, "clAsFiGrayscale"},
    };
    for (const Case& c : cases) {
        ColourSettings s = settings(c.set, c.mode);
        s.fog = c.fog;
        s.fadeFarHalf = c.far;
        const ColourPainter::Rule* rule = ColourPainter::choose(s);
        ASSERT_NE(rule, nullptr);
        EXPECT_STREQ(rule->name, c.painter);
    }
    EXPECT_EQ(ColourPainter::choose(settings(Set::Edge, 5)), nullptr);
}

// farLeft follows the sign of the angle but is 0 at 0, 180 and -180. bowStern turns to -1 only
// beyond a right angle: 90 still gives 1 and 91 gives -1.
TEST(ColourPainterViewSides, FarHalfAndNearEndFollowTheAngle)
{
    const std::array<int, 3> table[] = {{0, 0, 1},    {1, 1, 1},    {-1, -1, 1}, {90, 1, 1},   {91, 1, -1},
                                        {-90, -1, 1}, {-91, -1, -1}, {179, 1, -1}, {180, 0, -1}, {-180, 0, -1}};
    for (const auto& [angle, far, end] : table) {
        EXPECT_EQ(ViewSides::farLeft(angle), far) << angle;
        EXPECT_EQ(ViewSides::bowStern(angle), end) << angle;
    }
    const QColor j(0, 0, 0);
    const QColor f = GeneralMethods::FadeColor(j);
    // At 180 and -180 farLeft is 0, yet the junction still fades by the sign of the angle.
    EXPECT_EQ(ViewSides::junctionColours(j, true, 180), std::pair(f, j));
    EXPECT_EQ(ViewSides::junctionColours(j, true, -180), std::pair(j, f));
    EXPECT_EQ(ViewSides::junctionColours(j, true, 0), std::pair(j, j));
    EXPECT_EQ(ViewSides::junctionColours(j, false, 45), std::pair(j, j));
}

// With the far half faded the left junction fades at every positive angle
// and the right at every negative one, the smallest among them; straight on,
// or with the box clear, neither fades.
TEST(ColourPainterViewSides, TheJunctionFadesOnTheFarHalfAtEveryAngleOffStraightOn)
{
    const QColor j(10, 120, 200);
    const QColor f = GeneralMethods::FadeColor(j);
    // If the fade left this colour unchanged, the rows could not tell a faded side from a plain
    // one.
    ASSERT_NE(f, j);
    const struct {
        int angle;
        bool fade;
        std::pair<QColor, QColor> leftRight;
    } rows[] = {
        {0, true, {j, j}},     {1, true, {f, j}},     {2, true, {f, j}},    {90, true, {f, j}},
        {180, true, {f, j}},   {-1, true, {j, f}},    {-2, true, {j, f}},   {-90, true, {j, f}},
        {-180, true, {j, f}},  {1, false, {j, j}},    {-1, false, {j, j}},  {180, false, {j, j}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ViewSides::junctionColours(j, r.fade, r.angle), r.leftRight) << r.angle << (r.fade ? " faded" : "");
}

// The near value is the base grey times 0.75 for edges and 0.8 for fills; the far value lies four
// fifths of the way from there to white. Base 255 on edges gives 0.75 near and 0.75 + 0.8 * 0.25 =
// 0.95 far.
TEST(ColourPainterMonochrome, GreyFogRunsFromTheNearEndValue)
{
    struct Case {
        ColourSettings::Set set;
        int base;
        double nearValue, farValue;
    };
    using Set = ColourSettings::Set;
    const Case cases[] = {{Set::Edge, 128, 0.375, 0.875}, {Set::Fill, 128, 0.4, 0.88},  {Set::Edge, 0, 0.0, 0.8},
                          {Set::Fill, 0, 0.0, 0.8},       {Set::Edge, 255, 0.75, 0.95}, {Set::Fill, 255, 0.8, 0.96}};
    for (const Case& c : cases) {
        ColourSettings s = settings(c.set, ColourSettings::Monochrome);
        s.fog = true;
        s.mono = QColor(c.base, c.base, c.base);
        RecordingSink sink;
        ColourPainter::paint(s, sink);
        const int set = c.set == Set::Edge ? 0 : 1;
        // BowStern 1: the start station (110) faces the viewer.
        EXPECT_NEAR(valueOf(sink.at(110, hull, 0, set)), c.nearValue, 1.0 / 255);
        EXPECT_NEAR(valueOf(sink.at(10, deck, 1, set)), c.farValue, 1.0 / 255);
        EXPECT_FALSE(sink.stores.contains({9, set}));
        EXPECT_FALSE(sink.stores.contains({111, set}));
    }
}

// The left half is far and only the hull is ticked, so the right side shows the bare fogged
// colour. Monochrome gives the parts of a station one colour, which lets that sample stand for
// them all. The left hull is both far and ticked and is faded twice.
TEST(ColourPainterMonochrome, FogFadeLaysTheFarHalfThenThePartFades)
{
    ColourSettings s = settings(ColourSettings::Set::Edge, ColourSettings::Monochrome);
    s.mono = QColor(200, 40, 40);
    s.fog = true;
    s.fadeFarHalf = true;
    s.fadeHull = true;
    s.farLeft = 1;
    RecordingSink sink;
    ColourPainter::paint(s, sink);
    const QColor c = sink.at(60, side, 1);
    const QColor f = GeneralMethods::FadeColor(c);
    expectColour(sink.at(60, hull, 0), GeneralMethods::FadeColor(f), "left hull");
    expectColour(sink.at(60, hull, 1), f, "right hull");
    expectColour(sink.at(60, side, 0), f, "left side");
    expectColour(sink.at(60, deck, 0), f, "left deck");
    expectColour(sink.at(60, deck, 1), c, "right deck");
}

TEST(ColourPainterFogFade, TheFarHalfThenThePartFadesBothStrong)
{
    // The fog members with "Fade Far Half" fade the far half and the ticked
    // parts with the strong fade in both sets and both colour modes, the
    // fill set too, whose other members fade with the light one: a ticked
    // part is faded once on the near half and twice on the far one.
    using Set = ColourSettings::Set;
    constexpr int mono = ColourSettings::Monochrome, custom = ColourSettings::CustomColors;
    const struct {
        Set set;
        int mode;
        const char* painter;
        int farLeft;
        bool deck, side, hull;
    } cases[] = {
        {Set::Fill, mono, "clAsFiFogFadeMono", 1, false, false, true},
        {Set::Fill, mono, "clAsFiFogFadeMono", -1, true, true, false},
        {Set::Fill, mono, "clAsFiFogFadeMono", 0, true, false, true},
        {Set::Edge, custom, "clAssFogFadeCustom", -1, true, true, true},
        {Set::Fill, custom, "clAsFiFogFadeCustom", 1, false, false, true},
        {Set::Fill, custom, "clAsFiFogFadeCustom", -1, true, true, false},
        {Set::Fill, custom, "clAsFiFogFadeCustom", 0, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.painter << " far " << c.farLeft);
        ColourSettings s = settings(c.set, c.mode);
        s.mono = QColor(30, 90, 200);
        s.custom = {QColor(200, 40, 40), QColor(40, 160, 60), QColor(60, 60, 220),
                    QColor(180, 140, 20), QColor(20, 150, 170), QColor(150, 30, 160)};
        s.fog = true;
        s.fadeFarHalf = true;
        s.farLeft = c.farLeft;
        s.fadeDeck = c.deck;
        s.fadeSide = c.side;
        s.fadeHull = c.hull;
        ASSERT_STREQ(ColourPainter::choose(s)->name, c.painter);
        // The fogged station colours, from the same settings without a fade.
        ColourSettings bare = s;
        // Clearing the far half also changes the painter, in the first row from clAsFiFogFadeMono
        // to clAsFiFogMono, so the comparison holds only while both lay the same fog.
        bare.fadeFarHalf = false;
        bare.fadeDeck = bare.fadeSide = bare.fadeHull = false;
        RecordingSink plain, sink;
        ColourPainter::paint(bare, plain);
        ColourPainter::paint(s, sink);
        const int set = c.set == Set::Edge ? 0 : 1;
        for (int half = 0; half < 2; ++half) {
            const bool far = (c.farLeft == 1 && half == 0) || (c.farLeft == -1 && half == 1);
            for (const auto& [part, ticked] : {std::pair{hull, c.hull}, {side, c.side}, {deck, c.deck}}) {
                const QColor C = plain.at(60, part, half, set);
                const QColor base = far ? GeneralMethods::FadeColor(C) : C;
                const QColor expected = ticked ? GeneralMethods::FadeColor(base) : base;
                expectColour(sink.at(60, part, half, set), expected,
                             QStringLiteral("half %1 part %2").arg(half).arg(part).toLatin1().constData());
            }
        }
    }
}

// Without fog the range has no effect: stations 1 to 499 are painted although it runs from 110 to
// 10, and station 0 gets nothing. Setting fadeFarHalf also changes the fade of a ticked part on
// the near half, from light to strong.
TEST(ColourPainterMonochrome, PlainMembersColourTheWholeHull)
{
    ColourSettings s = settings(ColourSettings::Set::Fill, ColourSettings::Monochrome);
    s.mono = QColor(240, 240, 240);
    RecordingSink plain;
    ColourPainter::paint(s, plain);
    EXPECT_EQ(plain.stores.size(), 499);
    EXPECT_FALSE(plain.stores.contains({0, 1}));
    EXPECT_EQ(plain.at(1, deck, 1, 1), QColor(240, 240, 240));
    EXPECT_EQ(plain.at(499, hull, 0, 1), QColor(240, 240, 240));

    s.mono = QColor(30, 90, 200);
    s.fadeHull = true;
    RecordingSink clear;
    ColourPainter::paint(s, clear);
    expectColour(clear.at(5, hull, 0, 1), GeneralMethods::FadeLessColor(s.mono), "far half clear");
    s.fadeFarHalf = true;
    s.farLeft = -1;
    RecordingSink ticked;
    ColourPainter::paint(s, ticked);
    expectColour(ticked.at(5, hull, 0, 1), GeneralMethods::FadeColor(s.mono), "near hull");
    // The far half is faded lightly and the ticked part strongly over it, unlike the fog painters,
    // where both fades are strong.
    expectColour(ticked.at(5, hull, 1, 1), GeneralMethods::FadeColor(GeneralMethods::FadeLessColor(s.mono)),
                 "far hull");
}

// With fog the start station has the enriched colour and the stop station a tint of saturation
// 0.08 at full brightness. Without fog the colours are stored as given, not enriched, and reach
// stations outside the range, such as 300.
TEST(ColourPainterCustom, FogBlendsEachEnrichedColourTowardsAPaleTint)
{
    ColourSettings s = settings(ColourSettings::Set::Edge, ColourSettings::CustomColors);
    s.custom = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200),
                QColor(200, 200, 0), QColor(0, 200, 200), QColor(200, 0, 200)};
    s.fog = true;
    RecordingSink sink;
    ColourPainter::paint(s, sink);
    for (int k = 0; k < 6; ++k) {
        expectColour(sink.at(110, k % 3, k / 3), GeneralMethods::EnrichColor(s.custom[static_cast<std::size_t>(k)]),
                     "near end");
        float h = 0, sat = 0, v = 0;
        sink.at(10, k % 3, k / 3).getHsvF(&h, &sat, &v);
        EXPECT_NEAR(sat, 0.08, 0.01);
        EXPECT_NEAR(v, 1.0, 0.005);
    }
    s.fog = false;
    RecordingSink plain;
    ColourPainter::paint(s, plain);
    EXPECT_EQ(plain.at(300, deck, 1), QColor(200, 0, 200));
    EXPECT_EQ(plain.order.mid(0, 6), (QList<int>{0, 1, 2, 3, 4, 5}));
}

// The hue is 0.205 at the stop station and climbs by 0.94 over the range. Halfway, at station 60,
// that makes 0.205 + 0.47 = 0.675, and at the start station 1.145, which wraps to 0.145.
TEST(ColourPainterRainbow, HueRunsFromTheStopToTheStartStation)
{
    ColourSettings s = settings(ColourSettings::Set::Edge, ColourSettings::Rainbow, 110, 10);
    RecordingSink sink;
    ColourPainter::paint(s, sink);
    EXPECT_NEAR(hueOf(sink.at(10, hull, 0)), 0.205, 0.004);
    EXPECT_NEAR(hueOf(sink.at(60, hull, 0)), 0.675, 0.004);
    EXPECT_NEAR(hueOf(sink.at(110, hull, 0)), 0.145, 0.004);
}

// The hue takes the shorter way round the circle. Red to green runs from 0 to 1/3, so station 60
// is at 1/6; from 0.9 to 0.1 the short way crosses 1, and its middle is 0, not 0.5.
TEST(ColourPainterGradient, OpeningSwatchesRunRedToGreenTheShortWay)
{
    ColourSettings s = settings(ColourSettings::Set::Edge, ColourSettings::Gradient, 110, 10);
    s.gradientStart = QColor(225, 0, 0);
    s.gradientStop = QColor(0, 225, 0);
    RecordingSink sink;
    ColourPainter::paint(s, sink);
    expectColour(sink.at(110, hull, 0), QColor(225, 0, 0), "start");
    expectColour(sink.at(10, hull, 0), QColor(0, 225, 0), "stop");
    EXPECT_NEAR(hueOf(sink.at(60, hull, 0)), 1.0 / 6, 0.004);  // yellow between them
    s.gradientStart = QColor::fromHsvF(0.9f, 1.0f, 1.0f);
    s.gradientStop = QColor::fromHsvF(0.1f, 1.0f, 1.0f);
    RecordingSink wrapUp;
    ColourPainter::paint(s, wrapUp);
    // The comparison is linear, so a hue of 0.99 would fail here although it is nearly the same
    // red.
    EXPECT_NEAR(hueOf(wrapUp.at(60, hull, 0)), 0.0, 0.004);  // through red, not green
    s.gradientStart = QColor::fromHsvF(0.3f, 1.0f, 1.0f);
    s.gradientStop = s.gradientStart;
    RecordingSink equal;
    ColourPainter::paint(s, equal);
    // With equal hues the start station drops 0.01 below the shared hue and the stop station keeps
    // it.
    EXPECT_NEAR(hueOf(equal.at(110, hull, 0)), 0.29, 0.004);
    EXPECT_NEAR(hueOf(equal.at(10, hull, 0)), 0.3, 0.004);
    // Equal hues below 0.01 run from 0.01 to 0.02.
    s.gradientStart = QColor::fromHsvF(0.005f, 1.0f, 1.0f);
    s.gradientStop = s.gradientStart;
    RecordingSink low;
    ColourPainter::paint(s, low);
    EXPECT_NEAR(hueOf(low.at(110, hull, 0)), 0.01, 0.004);
    EXPECT_NEAR(hueOf(low.at(10, hull, 0)), 0.02, 0.004);
    // Hues exactly half a circle apart take the direct way, whichever is
    // the higher: through cyan (0.5), not through red.
    for (const auto& [from, to] : {std::pair{0.75f, 0.25f}, std::pair{0.25f, 0.75f}}) {
        s.gradientStart = QColor::fromHsvF(from, 1.0f, 1.0f);
        s.gradientStop = QColor::fromHsvF(to, 1.0f, 1.0f);
        RecordingSink half;
        ColourPainter::paint(s, half);
        EXPECT_NEAR(hueOf(half.at(60, hull, 0)), 0.5, 0.004) << from << " to " << to;
    }
}

// Edges run from grey 10 at the start station to 255 at the stop, fills from 255 to 0. One station
// into a span of 4 an edge is 10 + 245 / 4 = 71.25, stored as 71, and a fill 255 * 3 / 4 = 191.25,
// stored as 191.
TEST(ColourPainterGrayscale, RampsAndFogPercents)
{
    ColourSettings edge = settings(ColourSettings::Set::Edge, ColourSettings::Grayscale, 14, 10);
    RecordingSink e;
    ColourPainter::paint(edge, e);
    EXPECT_EQ(e.at(14, hull, 0), QColor(10, 10, 10));
    EXPECT_EQ(e.at(13, deck, 1), QColor(71, 71, 71));
    EXPECT_EQ(e.at(10, side, 0), QColor(255, 255, 255));
    ColourSettings fill = settings(ColourSettings::Set::Fill, ColourSettings::Grayscale, 14, 10);
    RecordingSink f;
    ColourPainter::paint(fill, f);
    EXPECT_EQ(f.at(14, hull, 0, 1), QColor(255, 255, 255));
    EXPECT_EQ(f.at(13, hull, 0, 1), QColor(191, 191, 191));
    EXPECT_EQ(f.at(10, hull, 0, 1), QColor(0, 0, 0));

    // Fog over a span of 3: 0, 33, 67, 100 from the start station; reversed
    // when the view looks from the stern.
    for (int bowStern : {1, -1}) {
        ColourSettings fogged = settings(ColourSettings::Set::Fill, ColourSettings::Grayscale, 13, 10);
        fogged.fog = true;
        fogged.bowStern = bowStern;
        ColourSettings bare = fogged;
        bare.fog = false;
        RecordingSink withFog, without;
        ColourPainter::paint(fogged, withFog);
        ColourPainter::paint(bare, without);
        const int percents[] = {0, 33, 67, 100};
        for (int j = 0; j < 4; ++j) {
            const int station = 13 - j;
            // With bowStern -1, station 13 (j = 0) takes percents[3] = 100 and station 10 takes 0.
            const int p = bowStern == 1 ? percents[j] : percents[3 - j];
            expectColour(withFog.at(station, hull, 0, 1),
                         GeneralMethods::FadePercentColor(without.at(station, hull, 0, 1), p), "fog");
        }
    }
}

// Equal start and stop make a span of zero, which cannot serve as a divisor; the fraction counts
// as 0 and gives the start colour, grey 10 on the edge ramp. A range from 30 to -5 is cut off at
// station 1, and a start below the stop paints nothing.
TEST(ColourPainterFrame, ASingleStationRangeGetsFractionZeroAndNeverStation0)
{
    for (int mode = 0; mode < 5; ++mode) {
        ColourSettings s = settings(ColourSettings::Set::Edge, mode, 40, 40);
        s.fog = true;
        s.gradientStart = QColor(225, 0, 0);
        s.gradientStop = QColor(0, 225, 0);
        RecordingSink sink;
        ColourPainter::paint(s, sink);
        // An unpainted station would read as invalid too, so this also catches a station that was
        // skipped.
        EXPECT_TRUE(sink.at(40, hull, 0).isValid()) << mode;
    }
    ColourSettings grey = settings(ColourSettings::Set::Edge, ColourSettings::Grayscale, 40, 40);
    RecordingSink g;
    ColourPainter::paint(grey, g);
    EXPECT_EQ(g.at(40, hull, 0), QColor(10, 10, 10));
    ColourSettings wide = settings(ColourSettings::Set::Edge, ColourSettings::Rainbow, 30, -5);
    RecordingSink w;
    ColourPainter::paint(wide, w);
    EXPECT_FALSE(w.stores.contains({0, 0}));
    EXPECT_TRUE(w.stores.contains({1, 0}));
    ColourSettings empty = settings(ColourSettings::Set::Edge, ColourSettings::Rainbow, 10, 20);
    RecordingSink none;
    ColourPainter::paint(empty, none);
    EXPECT_TRUE(none.stores.isEmpty());
}

}  // namespace
