/*
 * Draws cross-section outlines in two steps: a builder puts a half outline into the canvas's point
 * buffer, then drawHalves or drawHalvesOpaque paints that buffer on the halves CrossXRules
 * selects. Since the buffer is shared, each outline has to be painted before the next is built.
 * drawRange sends a run of stations to one of four private methods, which differ in pass order,
 * pen and filling.
 */
#include "windows/CrossXPainter.h"

#include "controls/cnIsotropic.h"
#include "geometry/CrossSection.h"
#include "geometry/StationSection.h"

#include <utility>

namespace {

const QColor Black(0, 0, 0);
constexpr int TooBigBottom = 13;

}  // namespace

// The canvas and the sections are held by reference and must outlive the painter; the setup is its
// own copy.
CrossXPainter::CrossXPainter(cnIsotropic& canvas, const std::vector<CrossSection>& sections, Setup setup)
    : canvas(canvas)
    , sections(sections)
    , setup(std::move(setup))
{
}

const CrossSection& CrossXPainter::section(int station) const
{
    // at() throws std::out_of_range for a station without a section. A negative station turns into
    // a huge index in the cast and throws too.
    return sections.at(static_cast<std::size_t>(station));
}

bool CrossXPainter::tooBig(int station) const
{
    return section(station).iTypeBottom == TooBigBottom;
}

// Paints whatever the buffer holds; station serves only to choose the halves, so the matching
// builder must have run before.
void CrossXPainter::drawHalves(int station)
{
    switch (CrossXRules::halvesOf(setup.uniBi, setup.deckHull, station, setup.split)) {
    case CrossXRules::Halves::Both:
        canvas.DrawD2A_AndMirror();
        break;
    case CrossXRules::Halves::LeftOnly:
        canvas.DrawD2A_OnlyMirror();
        break;
    case CrossXRules::Halves::RightOnly:
        canvas.DrawD2A();
        break;
    case CrossXRules::Halves::None:
        break;
    }
}

void CrossXPainter::drawHalvesOpaque(int station, double x, double y)
{
    switch (CrossXRules::halvesOf(setup.uniBi, setup.deckHull, station, setup.split)) {
    case CrossXRules::Halves::Both:
        canvas.DrawD2A_AndMirrorOpaque(x, y);
        break;
    case CrossXRules::Halves::LeftOnly:
        canvas.DrawD2A_OnlyMirrorOpaque(x, y);
        break;
    case CrossXRules::Halves::RightOnly:
        canvas.DrawD2A_Opaque(x, y);
        break;
    case CrossXRules::Halves::None:
        break;
    }
}

void CrossXPainter::setPen(int station, int part)
{
    // The section is read only where its bottom type can change the pen.
    const bool readsSection = part == CrossXRules::Current || setup.colours.monocolor || part == CrossXRules::Hull;
    const bool oversized = readsSection && tooBig(station);
    // Without a pen from the rules, the canvas keeps the colour of the previous drawing.
    if (const auto pen = CrossXRules::penFor(setup.colours, station, part, setup.split, oversized))
        canvas.setForeColor(*pen);
}

void CrossXPainter::buildHull(int station)
{
    section(station).ProvideHullDrawArray(canvas);
}

bool CrossXPainter::buildSide(int station)
{
    return StationSection::buildSide(canvas, section(station), setup.sideType);
}

bool CrossXPainter::buildDeck(int station)
{
    return StationSection::buildDeck(canvas, section(station), setup.deckType);
}

void CrossXPainter::buildTotal(int station)
{
    section(station).ProvideTotalArray(setup.sideType, setup.deckType, canvas);
}

void CrossXPainter::drawStation(int station)
{
    // Both ends get only a dot, and the return keeps the outline builders from running for them.
    if (station == 0 || station == setup.lastIndex) {
        canvas.DrawFillCircleCenterRadius(0.0, section(station).rSeamHt, 4.0);
        return;
    }
    buildHull(station);
    drawHalves(station);
    if (buildSide(station))
        drawHalves(station);
    if (buildDeck(station))
        drawHalves(station);
}

void CrossXPainter::drawHex(int station)
{
    section(station).ProvideHexArray(canvas);
    drawHalves(station);
}

void CrossXPainter::drawSeamMark(int station)
{
    section(station).ProvideSeamArray(canvas);
    drawHalves(station);
}

void CrossXPainter::drawRange(Presentation presentation, int start, int end, int interval, bool deck, bool side,
                              bool hull)
{
    // An interval of 0 would never advance the loops below, and a negative one would run them the
    // wrong way.
    if (interval < 1)
        return;
    switch (presentation) {
    case Transparent:
        drawTransparent(start, end, interval, deck, side, hull);
        break;
    case OpaqueBow:
    case OpaqueStern:
        drawOpaque(start, end, interval, presentation == OpaqueBow);
        break;
    case FogBow:
    case FogStern:
        drawFog(start, end, interval, presentation == FogBow);
        break;
    case Contour:
        drawContour(start, end, interval);
        break;
    }
}

// Makes one full pass per part instead of one per station, so every hull line lies over all deck
// and side lines. The pen is set only once a builder has succeeded.
void CrossXPainter::drawTransparent(int start, int end, int interval, bool deck, bool side, bool hull)
{
    if (deck) {
        for (int i = start; i <= end; i += interval) {
            if (buildDeck(i)) {
                setPen(i, CrossXRules::Deck);
                drawHalves(i);
            }
        }
    }
    if (side) {
        for (int i = start; i <= end; i += interval) {
            if (buildSide(i)) {
                setPen(i, CrossXRules::Side);
                drawHalves(i);
            }
        }
    }
    if (hull) {
        for (int i = start; i <= end; i += interval) {
            buildHull(i);
            setPen(i, CrossXRules::Hull);
            drawHalves(i);
        }
    }
}

void CrossXPainter::drawContour(int start, int end, int interval)
{
    // From the stern end down, so the bow-most line lies on top.
    for (int i = end; i >= start; i -= interval) {
        buildTotal(i);
        canvas.setForeColor(setup.contourColour(CrossXRules::contourBand(i, start, end, setup.split)));
        drawHalves(i);
        // Black is put back after each station, so no contour colour stays on the canvas for later
        // drawing that sets no pen.
        canvas.setForeColor(Black);
    }
}

// The run is counted from the end it starts at, so the two directions can pick different stations:
// 0 to 25 by 10 gives 25, 15, 5 from the bow and 0, 10, 20 from the stern.
std::vector<int> CrossXPainter::farToNear(int start, int end, int interval, bool fromBow)
{
    std::vector<int> run;
    if (fromBow) {
        for (int i = end; i >= start; i -= interval)
            run.push_back(i);
    } else {
        for (int i = start; i <= end; i += interval)
            run.push_back(i);
    }
    return run;
}

// Each filled outline covers what was drawn before it, which is why the far stations must come
// first. The fill is centred on the centreline at the station's seam height.
void CrossXPainter::drawOpaque(int start, int end, int interval, bool fromBow)
{
    for (int i : farToNear(start, end, interval, fromBow)) {
        buildTotal(i);
        drawHalvesOpaque(i, 0.0, section(i).rSeamHt);
    }
}

void CrossXPainter::drawFog(int start, int end, int interval, bool fromBow)
{
    for (int i : farToNear(start, end, interval, fromBow)) {
        buildTotal(i);
        // The grey depends on the station's place between start and end and on the viewing
        // direction, so it is worked out anew for each outline.
        const int grey = CrossXRules::fogGrey(i, start, end, fromBow);
        canvas.setForeColor(QColor(grey, grey, grey));
        drawHalves(i);
        canvas.setForeColor(Black);
    }
}
