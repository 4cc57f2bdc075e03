#pragma once

#include "core/WorldBox.h"

#include <QColor>

#include <optional>

// The cross-section window's rules that need no window: the world box of the
// section canvas for each display mode, which half a station's outline is
// drawn on, the pen of each part of a section, the contour band and the fog
// grey of a station in a drawn range, and the station a press in the locator
// picks.
//
// Display modes: uniBi 0 both halves, 1 bow sections left and stern sections
// right, 2 the right half only; deckHull 0 deck and hull, 1 deck only, 2 the
// underwater part only. A station index is the station in whole centimetres;
// the split index (the station of the widest seam in centimetres) still
// belongs to the bow.
class CrossXRules {
public:
    using Box = WorldBox;
    // The section canvas for the display modes, from the widest seam (both
    // sides), the greatest draft, the lowest seam and the highest deck;
    // nothing for a mode outside 0..2.
    static std::optional<Box> canvasBox(int uniBi, int deckHull, int seamMaxWth, int rockMaxDrft, int seamHtLow,
                                        int highestDeck);

    // How a half outline of station i is drawn: both halves, its mirror image
    // (the left half) only, as it is (the right half), or not at all.
    enum class Halves { Both, LeftOnly, RightOnly, None };
    static Halves halvesOf(int uniBi, int deckHull, int station, int split);

    // The part codes of a section.
    enum Part { Deck = 1, Side = 2, Hull = 3, Current = 4 };
    // The colours of the window's colour squares at the moment of drawing.
    struct Colours {
        QColor location;
        QColor mono;
        QColor bowDeck;
        QColor sternDeck;
        QColor bowSide;
        QColor sternSide;
        QColor bowHull;
        QColor sternHull;
        QColor tooBig;
        bool monocolor = true;
    };
    // The pen for a part of station i; nothing when the pen keeps its colour.
    // tooBig says that the section's underwater area could not be fitted.
    static std::optional<QColor> penFor(const Colours& colours, int station, int part, int split, bool tooBig);

    // The contour band 1..12 of station i in the range start..end: twelfths
    // of the way from the start, rounded up, counted from the other end when
    // the range starts on the bow side of the split. A one-station range is
    // band 1.
    static int contourBand(int station, int start, int end, int split);
    // The fog grey 0..250 of station i: 0 at the near end (the start seen
    // from the bow, the end seen from the stern), 250 at the far end. A
    // one-station range is 0.
    static int fogGrey(int station, int start, int end, bool fromBow);

    // The station a press at world x in the locator picks: the nearest
    // multiple of 10 mm, halves upwards, kept within 0..length (beyond the
    // stern the length itself).
    static int stationFromPress(double worldX, int length);
};
