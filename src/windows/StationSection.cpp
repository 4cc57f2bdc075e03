/*
 * Draws a section in up to three passes, hull, side and deck, by handing each outline to the
 * canvas and then having it drawn with its mirror image. The colour is set once for all the
 * passes.
 */
#include "windows/StationSection.h"

#include "controls/cnIsotropic.h"
#include "geometry/CrossSection.h"

void StationSection::draw(cnIsotropic& canvas, const CrossSection& section, int sideType, int deckType,
                          const QColor& colour)
{
    canvas.setForeColor(colour);
    section.ProvideHullDrawArray(canvas);
    canvas.DrawD2A_AndMirror();
    // An unknown side type clears this flag, so the canvas is not told to draw again without a new
    // outline. The deck pass works the same way.
    bool side = true;
    switch (sideType) {
    case 0:
        section.ProvideSideArrayHollow(canvas);
        break;
    case 1:
        section.ProvideSideArrayStraight(canvas);
        break;
    case 2:
    case 4:
        section.ProvideSideArrayBezier(canvas);
        break;
    case 3:
        section.ProvideSideArraySponson(canvas);
        break;
    default:
        side = false;
    }
    if (side)
        canvas.DrawD2A_AndMirror();
    bool deck = true;
    switch (deckType) {
    case 0:
        section.ProvideDeckArrayEllipse(canvas);
        break;
    case 1:
        section.ProvideDeckArrayArch(canvas);
        break;
    case 2:
        section.ProvideDeckArrayBezier(canvas);
        break;
    default:
        deck = false;
    }
    if (deck)
        canvas.DrawD2A_AndMirror();
}
