/*
 * Colours the hull's stations for one colour set, six colours to a station. paint asks choose for
 * a row of the rule table and hands it with the settings to a Painting, whose constructor works
 * out what is the same for the whole range. run then makes the base colours, passes them through
 * finished for the fades and the percent fog, and stores them in the sink. Whole-hull rules make
 * the six colours once and repeat them.
 */
#include "visual/ColourPainter.h"

#include "core/general/ColorHelpers.h"
#include "visual/Hsv.h"
#include "visual/StationColourSink.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Rule = ColourPainter::Rule;
using Stations = ColourPainter::Stations;
using Base = ColourPainter::Base;
using Fade = ColourPainter::Fade;
using Six = std::array<QColor, 6>;

// Indices into the six colours: port hull, side, deck, starboard hull, side,
// deck, the order in which they are stored.
constexpr int hull = 0;
constexpr int side = 1;
constexpr int deck = 2;

// Edge rows. After the name come the stations, the base colour, the fade of the far half, the part
// fade, the part fade once the far half is faded, and the percent fog. The fog bases pale the
// colour themselves, so their last flag is false; true would fog them twice.
constexpr Rule clAssFogMono{"clAssFogMono", Stations::Range, Base::MonoFog, Fade::None, Fade::Strong, Fade::Strong, false};
constexpr Rule clAssFogFadeMono{"clAssFogFadeMono", Stations::Range, Base::MonoFog, Fade::Strong, Fade::Strong, Fade::Strong, false};
constexpr Rule clAssNoFogMono{"clAssNoFogMono", Stations::WholeHull, Base::MonoPlain, Fade::Strong, Fade::Strong, Fade::Strong, false};
constexpr Rule clAssFogCustom{"clAssFogCustom", Stations::Range, Base::CustomFog, Fade::None, Fade::Strong, Fade::Strong, false};
constexpr Rule clAssFogFadeCustom{"clAssFogFadeCustom", Stations::Range, Base::CustomFog, Fade::Strong, Fade::Strong, Fade::Strong, false};
constexpr Rule clAssNoFogCustom{"clAssNoFogCustom", Stations::WholeHull, Base::CustomPlain, Fade::Strong, Fade::Strong, Fade::Strong, false};
constexpr Rule clAssRainbow{"clAssRainbow", Stations::Range, Base::Rainbow, Fade::None, Fade::Strong, Fade::Strong, true};
constexpr Rule clAssRainbowFade{"clAssRainbowFade", Stations::Range, Base::Rainbow, Fade::Strong, Fade::Strong, Fade::Strong, true};
constexpr Rule clAssGradient{"clAssGradient", Stations::Range, Base::Gradient, Fade::None, Fade::Strong, Fade::Strong, true};
constexpr Rule clAssGradientFade{"clAssGradientFade", Stations::Range, Base::Gradient, Fade::Strong, Fade::Strong, Fade::Strong, true};
constexpr Rule clAssGrayscale{"clAssGrayscale", Stations::Range, Base::GreyRamp, Fade::None, Fade::Strong, Fade::Strong, true};
constexpr Rule clAssGrayscaleFade{"clAssGrayscaleFade", Stations::Range, Base::GreyRamp, Fade::Strong, Fade::Strong, Fade::Strong, true};

// Fill rows. Rainbow, gradient and grey need one row each instead of two, because finished tests
// fadeFarHalf itself before it applies the far fade.
constexpr Rule clAsFiFogMono{"clAsFiFogMono", Stations::Range, Base::MonoFog, Fade::None, Fade::Light, Fade::Light, false};
constexpr Rule clAsFiFogFadeMono{"clAsFiFogFadeMono", Stations::Range, Base::MonoFog, Fade::Strong, Fade::Strong, Fade::Strong, false};
// Its first fade is the light one; a part faded over a faded far half takes
// the strong one.
constexpr Rule clAsFiNoFogMono{"clAsFiNoFogMono", Stations::WholeHull, Base::MonoPlain, Fade::Light, Fade::Light, Fade::Strong, false};
constexpr Rule clAsFiFogCustom{"clAsFiFogCustom", Stations::Range, Base::CustomFog, Fade::None, Fade::Light, Fade::Light, false};
constexpr Rule clAsFiFogFadeCustom{"clAsFiFogFadeCustom", Stations::Range, Base::CustomFog, Fade::Strong, Fade::Strong, Fade::Strong, false};
constexpr Rule clAsFiNoFogCustom{"clAsFiNoFogCustom", Stations::WholeHull, Base::CustomPlain, Fade::Light, Fade::Light, Fade::Light, false};
constexpr Rule clAsFiRainbow{"clAsFiRainbow", Stations::Range, Base::Rainbow, Fade::Strong, Fade::Strong, Fade::Strong, true};
constexpr Rule clAsFiGradient{"clAsFiGradient", Stations::Range, Base::Gradient, Fade::Light, Fade::Strong, Fade::Strong, true};
constexpr Rule clAsFiGrayscale{"clAsFiGrayscale", Stations::Range, Base::GreyRamp, Fade::Light, Fade::Strong, Fade::Strong, true};

QColor faded(Fade fade, const QColor& c)
{
    switch (fade) {
    case Fade::Strong:
        return GeneralMethods::FadeColor(c);
    case Fade::Light:
        return GeneralMethods::FadeLessColor(c);
    case Fade::None:
        break;
    }
    return c;
}

// One painting: the rule, the settings and what is worked out once.
class Painting {
public:
    // Keeps references to the rule and the settings, so both must outlive the object; paint uses
    // it within one statement.
    Painting(const Rule& rule, const ColourSettings& s)
        : rule(rule)
        , s(s)
        , edge(s.set == ColourSettings::Set::Edge)
        , span(s.startStation - s.stopStation)
    {
        if (rule.base == Base::MonoFog)
            prepareMonoFog();
        // The enriched colours do not depend on the station, so they are converted once here and
        // blended per station in stationColours.
        if (rule.base == Base::CustomFog) {
            for (std::size_t k = 0; k < 6; ++k)
                enriched[k] = Hsv::of(edge ? GeneralMethods::EnrichColor(s.custom[k])
                                         : GeneralMethods::EnrichLessColor(s.custom[k]));
        }
        if (rule.base == Base::Gradient)
            prepareGradient();
    }

    void run(StationColourSink& sink) const
    {
        if (rule.stations == Stations::WholeHull) {
            // The 0 has no effect: finished uses i for the percent fog alone, which no whole-hull
            // rule asks for.
            const Six colours = finished(plainColours(), 0);
            for (int i = 1; i <= s.lastStation; ++i)
                store(sink, i, colours);
            return;
        }
        // The range is clipped to stations 1 to lastStation, but span keeps the full range, so
        // clipping does not shift the colours. With start 40 and stop 0, station 1 still lies
        // 39/40 of the way from the start.
        const int first = std::max(s.stopStation, 1);
        const int last = std::min(s.startStation, s.lastStation);
        for (int i = first; i <= last; ++i)
            store(sink, i, finished(stationColours(i), i));
    }

private:
    void prepareMonoFog()
    {
        const Hsv b = Hsv::of(s.mono);
        // A nearly grey colour has no dependable hue, so only its value is blended. An edge colour
        // of value 0.8 starts at 0.6, rises by 0.32 and ends at 0.92, short of white.
        if (b.s < 0.1) {
            grey = true;
            start.v = edge ? b.v * 3.0 / 4.0 : b.v * 4.0 / 5.0;
            valueRise = (1.0 - start.v) * 4.0 / 5.0;
            return;
        }
        start = Hsv::of(edge ? GeneralMethods::EnrichColor(s.mono) : GeneralMethods::EnrichLessColor(s.mono));
        valueRise = 1.0 - start.v;
        saturationChange = 0.08 - start.s;
    }

    // Takes the shorter way round the hue circle. From 0.9 to 0.1 the way up is 0.2 and the way
    // down 0.8, so hueStep is 0.2 and wrap 1; from 0.1 to 0.9 hueStep is -0.2 and wrap -1. Hues
    // exactly half a circle apart keep the direct way with no wrap.
    void prepareGradient()
    {
        Hsv a = Hsv::of(s.gradientStart);
        Hsv e = Hsv::of(s.gradientStop);
        Hsv::separateEqualHues(a, e);
        if (e.h < a.h) {
            const double up = (e.h + 1.0) - a.h;
            const double down = a.h - e.h;
            hueStep = up < down ? up : e.h - a.h;
            wrap = up < down ? 1 : 0;
        } else {
            const double down = (a.h + 1.0) - e.h;
            const double up = e.h - a.h;
            hueStep = down < up ? e.h - (a.h + 1.0) : up;
            wrap = down < up ? -1 : 0;
        }
        start = a;
        saturationChange = e.s - a.s;
        valueRise = e.v - a.v;
    }

    // Fog fraction: 0 at the end of the range facing the viewer.
    double fogFraction(int i) const
    {
        // With start 50 and stop 10, station 40 gives 10/40 = 0.25 for bowStern 1 and 30/40 = 0.75
        // otherwise.
        return s.bowStern == 1 ? ColourPainter::fraction(s.startStation - i, span)
                               : ColourPainter::fraction(i - s.stopStation, span);
    }

    Six plainColours() const
    {
        if (rule.base == Base::CustomPlain)
            return s.custom;
        Six six;
        six.fill(s.mono);
        return six;
    }

    Six stationColours(int i) const
    {
        Six six;
        switch (rule.base) {
        case Base::MonoFog: {
            const double f = fogFraction(i);
            const double v = start.v + valueRise * f;
            six.fill(grey ? Hsv::colour(0.0, 0.0, v) : Hsv::colour(start.h, start.s + saturationChange * f, v));
            break;
        }
        case Base::CustomFog: {
            const double f = fogFraction(i);
            for (std::size_t k = 0; k < 6; ++k) {
                const Hsv& c = enriched[k];
                // Each part moves from its own colour towards saturation 0.08 and value 1, so at
                // fraction 1 the parts differ in hue alone.
                six[k] = Hsv::colour(c.h, c.s + (0.08 - c.s) * f, c.v + (1.0 - c.v) * f);
            }
            break;
        }
        case Base::Rainbow: {
            // The rainbow runs from the stop station to the start, the opposite way to the
            // gradient and the grey ramp.
            six.fill(Hsv::colour(Hsv::rainbowHue(ColourPainter::fraction(i - s.stopStation, span)), 1.0, 1.0));
            break;
        }
        case Base::Gradient: {
            const double g = ColourPainter::fraction(s.startStation - i, span);
            double h = start.h + g * hueStep;
            // Hsv::colour clamps rather than wraps, so a hue beyond the ends must be brought back
            // here: 0.9 + 0.75 * 0.2 = 1.05 becomes 0.05.
            if (wrap == 1 && h > 1.0)
                h -= 1.0;
            if (wrap == -1 && h < 0.0)
                h += 1.0;
            six.fill(Hsv::colour(h, start.s + g * saturationChange, start.v + g * valueRise));
            break;
        }
        case Base::GreyRamp: {
            const double t = ColourPainter::fraction(s.startStation - i, span);
            // Edge levels climb from 10 at the start to 255 at the stop while fill levels fall
            // from 255 to 0: at t 0.2 they are 59 and 204.
            const int level = static_cast<int>(std::lround(edge ? 10.0 + 245.0 * t : 255.0 - 255.0 * t));
            six.fill(QColor(level, level, level));
            break;
        }
        case Base::MonoPlain:
        case Base::CustomPlain:
            six = plainColours();
            break;
        }
        return six;
    }

    // The far half, the part fades and the fog by percent laid over the
    // station's base colours.
    Six finished(Six six, int i) const
    {
        const bool farFaded = rule.farHalf != Fade::None && s.fadeFarHalf;
        if (farFaded && s.farLeft != 0) {
            const std::size_t first = s.farLeft == 1 ? 0 : 3;
            for (std::size_t k = first; k < first + 3; ++k)
                six[k] = faded(rule.farHalf, six[k]);
        }
        // The part fade lies on top of the far fade, so a ticked part on the far half is faded
        // twice. The choice made here holds for both halves, even when farLeft is 0 and no half
        // was faded.
        const Fade partFade = farFaded ? rule.partAfterFar : rule.part;
        for (const auto& [ticked, part] : {std::pair{s.fadeDeck, deck}, {s.fadeSide, side}, {s.fadeHull, hull}}) {
            if (!ticked)
                continue;
            six[static_cast<std::size_t>(part)] = faded(partFade, six[static_cast<std::size_t>(part)]);
            six[static_cast<std::size_t>(part + 3)] = faded(partFade, six[static_cast<std::size_t>(part + 3)]);
        }
        // Applied last, so the fog also pales colours that are already faded.
        if (rule.fogPercent && s.fog) {
            const int numerator = s.bowStern == 1 ? 100 * (s.startStation - i) : 100 * (i - s.stopStation);
            const int percent = static_cast<int>(std::lround(ColourPainter::fraction(numerator, span)));
            for (QColor& c : six)
                c = GeneralMethods::FadePercentColor(c, percent);
        }
        return six;
    }

    void store(StationColourSink& sink, int i, const Six& six) const
    {
        const int set = edge ? 0 : 1;
        // k % 3 is the part and k / 3 the half, so k 4 is the starboard side.
        for (int k = 0; k < 6; ++k)
            sink.ColorHSD_LR_EF(i, six[static_cast<std::size_t>(k)], k % 3, k / 3, set);
    }

    const Rule& rule;
    const ColourSettings& s;
    bool edge;
    int span;
    bool grey = false;
    Hsv start;
    double valueRise = 0.0;
    double saturationChange = 0.0;
    double hueStep = 0.0;
    // 1 when the hue path climbs past 1, -1 when it drops below 0, else 0.
    int wrap = 0;
    std::array<Hsv, 6> enriched;
};

}  // namespace

double ColourPainter::fraction(int numerator, int span)
{
    return span == 0 ? 0.0 : static_cast<double>(numerator) / span;
}

const ColourPainter::Rule* ColourPainter::choose(const ColourSettings& s)
{
    const bool edge = s.set == ColourSettings::Set::Edge;
    auto byFog = [&](const Rule& fog, const Rule& fogFade, const Rule& noFog) {
        // Without fog the far-half switch does not choose the row; the whole-hull rows carry a far
        // fade that finished applies if the switch is on.
        if (!s.fog)
            return &noFog;
        return s.fadeFarHalf ? &fogFade : &fog;
    };
    switch (s.mode) {
    case ColourSettings::Monochrome:
        return edge ? byFog(clAssFogMono, clAssFogFadeMono, clAssNoFogMono)
                    : byFog(clAsFiFogMono, clAsFiFogFadeMono, clAsFiNoFogMono);
    case ColourSettings::CustomColors:
        return edge ? byFog(clAssFogCustom, clAssFogFadeCustom, clAssNoFogCustom)
                    : byFog(clAsFiFogCustom, clAsFiFogFadeCustom, clAsFiNoFogCustom);
    case ColourSettings::Rainbow:
        return edge ? (s.fadeFarHalf ? &clAssRainbowFade : &clAssRainbow) : &clAsFiRainbow;
    case ColourSettings::Gradient:
        return edge ? (s.fadeFarHalf ? &clAssGradientFade : &clAssGradient) : &clAsFiGradient;
    case ColourSettings::Grayscale:
        return edge ? (s.fadeFarHalf ? &clAssGrayscaleFade : &clAssGrayscale) : &clAsFiGrayscale;
    default:
        return nullptr;
    }
}

void ColourPainter::paint(const ColourSettings& settings, StationColourSink& sink)
{
    if (const Rule* rule = choose(settings))
        Painting(*rule, settings).run(sink);
}
