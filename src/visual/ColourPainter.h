#pragma once

#include "visual/ColourSettings.h"

class StationColourSink;

// The colour painters of the 3-D view as one engine: the dispatch picks the
// painter from the set's mode, "Fog" and "Fade Far Half"; each painter is a
// row of rules (which stations, how the base colour is made, which fade the
// far half and the parts take, whether the fog pales by percent), and the
// engine applies them and stores six colours per station in the sink.
class ColourPainter {
public:
    enum class Stations { Range, WholeHull };
    enum class Base { MonoFog, MonoPlain, CustomFog, CustomPlain, Rainbow, Gradient, GreyRamp };
    enum class Fade { None, Strong, Light };

    struct Rule {
        const char* name;
        Stations stations;
        Base base;
        Fade farHalf;
        // The part fade, and the part fade when the far half is faded too.
        Fade part;
        Fade partAfterFar;
        bool fogPercent;
    };

    // The painter the dispatch chooses for these settings, or nullptr for a
    // mode outside the five rows.
    static const Rule* choose(const ColourSettings& settings);
    // Recolours the set's stations with the chosen painter.
    static void paint(const ColourSettings& settings, StationColourSink& sink);

    // A fraction along the range; a span of 0 gives 0.
    static double fraction(int numerator, int span);

};
