#pragma once

#include "windows/CrossXRules.h"

#include <QColor>

#include <functional>
#include <vector>

class CrossSection;
class cnIsotropic;

// Draws stations of the section group on the cross-section window's section
// canvas: one station's outlines, and a range of stations in one of the six
// presentations. A section's builders fill the canvas's point buffer with a
// half outline; the painter draws it on the halves the display modes choose.
// The caller sets the canvas's world box first; the painter never clears.
class CrossXPainter {
public:
    // What a drawing reads of the design and of the window.
    struct Setup {
        int uniBi = 0;
        int deckHull = 0;
        // The station of the widest seam, in centimetres (the last bow index).
        int split = 0;
        int sideType = 0;
        int deckType = 0;
        // The stern end's index: the length in whole centimetres.
        int lastIndex = 0;
        CrossXRules::Colours colours;
        // The pen of contour band 1..12.
        std::function<QColor(int band)> contourColour;
    };

    // The range presentations, in the order of the presentation pop-up.
    enum Presentation { Transparent, OpaqueBow, OpaqueStern, FogBow, FogStern, Contour };

    CrossXPainter(cnIsotropic& canvas, const std::vector<CrossSection>& sections, Setup setup);

    // The half outline in the point buffer as station i, by the display modes.
    void drawHalves(int station);
    // The same filled white with black lines, the fan centred at (x, y).
    void drawHalvesOpaque(int station, double x, double y);
    // Sets the pen for a part of station i (CrossXRules::Part); a part with
    // no colour of its own keeps the pen.
    void setPen(int station, int part);

    // The outline builders of station i. An unknown side or deck family
    // empties the point buffer and answers false: nothing is to be drawn.
    void buildHull(int station);
    bool buildSide(int station);
    bool buildDeck(int station);

    // Station i in the present pen: a 4 mm dot at seam height at the two end
    // stations, else its hull, side and deck outlines.
    void drawStation(int station);
    // The station's hex skeleton and seam mark, in the present pen.
    void drawHex(int station);
    void drawSeamMark(int station);

    // A range of stations, start to end by interval. The transparent
    // presentation draws the chosen parts in their colours, deck pass first,
    // then sides, then hulls; the others draw whole outlines from the far
    // end to the near one. A start beyond the end draws nothing.
    void drawRange(Presentation presentation, int start, int end, int interval, bool deck, bool side, bool hull);

private:
    void drawTransparent(int start, int end, int interval, bool deck, bool side, bool hull);
    void drawContour(int start, int end, int interval);
    void drawOpaque(int start, int end, int interval, bool fromBow);
    void drawFog(int start, int end, int interval, bool fromBow);
    // The stations of a run from the near end back to the far one, drawn far
    // first: bow views from the end down, stern views from the start up.
    static std::vector<int> farToNear(int start, int end, int interval, bool fromBow);
    void buildTotal(int station);
    const CrossSection& section(int station) const;
    bool tooBig(int station) const;

    cnIsotropic& canvas;
    const std::vector<CrossSection>& sections;
    Setup setup;
};
