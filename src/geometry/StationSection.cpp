/*
 * Puts one outline at a time into the canvas's D2A buffer and draws it with its mirror image
 * before the next replaces it: hull, then side, then deck. A type code picks the CrossSection
 * method that fills the buffer, and the builder's answer decides whether there is an outline to
 * draw.
 */
#include "geometry/StationSection.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "geometry/CrossSection.h"

void StationSection::draw(cnIsotropic& canvas, const CrossSection& section, int sideType, int deckType,
                          const QColor& colour)
{
    // The colour is set once and serves all three outlines, so it has to come before the first
    // draw.
    canvas.setForeColor(colour);
    section.ProvideHullDrawArray(canvas);
    canvas.DrawD2A_AndMirror();
    if (buildSide(canvas, section, sideType))
        canvas.DrawD2A_AndMirror();
    if (buildDeck(canvas, section, deckType))
        canvas.DrawD2A_AndMirror();
}

bool StationSection::buildSide(cnIsotropic& canvas, const CrossSection& section, int sideType)
{
    switch (sideType) {
    case 0:
        section.ProvideSideArrayHollow(canvas);
        return true;
    case 1:
        section.ProvideSideArrayStraight(canvas);
        return true;
    case 2:
    case 4:
        section.ProvideSideArrayBezier(canvas);
        return true;
    case 3:
        section.ProvideSideArraySponson(canvas);
        return true;
    default:
        canvas.D2A = Dou2Array();
        return false;
    }
}

bool StationSection::buildDeck(cnIsotropic& canvas, const CrossSection& section, int deckType)
{
    switch (deckType) {
    case 0:
        section.ProvideDeckArrayEllipse(canvas);
        return true;
    case 1:
        section.ProvideDeckArrayArch(canvas);
        return true;
    case 2:
        section.ProvideDeckArrayBezier(canvas);
        return true;
    default:
        canvas.D2A = Dou2Array();
        return false;
    }
}
