/*
 * Draws the kayak as stacks of parallel slices in plan or side view, and also the waterplane and
 * the outline at one station. Each stack method paints the background and overlay, runs the values
 * from planeValues through one SlicePlanePainter, adds up the broken points it returns, then
 * repeats the overlay and reports the sum. Limits are integers held by the design, while section
 * shapes come from the SliceSections object. Both are held by reference and must outlive the
 * stack.
 */
#include "visual/SliceStack.h"

#include "controls/cnIsotropic.h"
#include "core/FailureReporter.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"
#include "visual/SlicePlanePainter.h"
#include "visual/SliceSections.h"

#include <algorithm>
#include <cmath>

namespace {

int stored(const Kayak& design, WriteReadCore::Index index)
{
    return design.kayakCore->coreNow_Int.get2(index);
}

}  // namespace

SliceStack::SliceStack(Kayak& design, SliceSections& sections)
    : design(design)
    , sections(sections)
{
}

// The top is included only when a step lands on it: 0, 25, 10 gives 0, 10, 20. A bottom above the
// top gives an empty list, and the test on step keeps a step of 0 from looping for ever.
QList<int> SliceStack::planeValues(int bottom, int top, int step)
{
    QList<int> values;
    if (step < 1)
        return values;
    for (int v = bottom; v <= top; v += step)
        values.append(v);
    return values;
}

int SliceStack::deckBottom() const
{
    return stored(design, WriteReadCore::iSeamHtLow);
}

int SliceStack::deckTop() const
{
    return design.SV->iHighestDeck;
}

int SliceStack::hullBottom() const
{
    // Hull planes count depth, positive downwards, so a seam height changes sign here: ends at 300
    // and 250 mm give -300. Rising values in the hull stack therefore move down towards the
    // greatest draft.
    return -std::max(stored(design, WriteReadCore::iSeamHtBow), stored(design, WriteReadCore::iSeamHtStern));
}

int SliceStack::hullTop() const
{
    return stored(design, WriteReadCore::iRockMaxDrft);
}

int SliceStack::sideTop() const
{
    return stored(design, WriteReadCore::iSeamMaxWth) / 2;
}

void SliceStack::reportBroken(int broken, const char* stack)
{
    // A count of 0 stays silent, so a complete stack shows no message.
    if (broken > 0)
        FailureReporter::show(QStringLiteral("Some slice outlines could not be found (%1 points); %2 leaves "
                                             "their lines open there.")
                                  .arg(broken)
                                  .arg(QString::fromLatin1(stack)));
}

void SliceStack::planOverlay(cnIsotropic& canvas)
{
    design.BV->DrawBirdSeamIso(canvas, design.PAL->colorBirdSeam, design.PAL->colorMinSeam);
}

void SliceStack::profileOverlay(cnIsotropic& canvas)
{
    design.SV->drawRockerIso(canvas, QColor(0, 0, 0));
    design.SV->DrawSideSeamIso(canvas, QColor(200, 200, 200));
    design.SV->BezDrawDeckIso(canvas, QColor(0, 0, 0));
}

void SliceStack::DrawDeckSlabs(cnIsotropic& canvas, const PlaneSettings& settings, int step)
{
    const CanvasSurface::Batch batch(canvas);
    canvas.WhiteBackground();
    planOverlay(canvas);
    SlicePlanePainter painter(canvas, settings, sections);
    const int bottom = deckBottom();
    const int top = deckTop();
    int broken = 0;
    for (int v : planeValues(bottom, top, step))
        broken += painter.DrawDeckHorizPlane(v, bottom, top);
    canvas.setForeColor(QColor(0, 0, 0));
    planOverlay(canvas);
    reportBroken(broken, "the deck stack");
}

void SliceStack::DrawHullSlabs(cnIsotropic& canvas, const PlaneSettings& settings, int step, bool water,
                               const QColor& tint)
{
    const CanvasSurface::Batch batch(canvas);
    const int bottom = hullBottom();
    canvas.WhiteBackground();
    planOverlay(canvas);
    // The water is filled before the planes are drawn, so that the slice outlines lie over the
    // tint and not under it.
    if (water)
        DrawHullWater(canvas, tint);
    SlicePlanePainter painter(canvas, settings, sections);
    const int top = hullTop();
    int broken = 0;
    for (int v : planeValues(bottom, top, step))
        broken += painter.DrawHullHorizPlane(v, bottom, top);
    canvas.setForeColor(QColor(0, 0, 0));
    planOverlay(canvas);
    reportBroken(broken, "the hull stack");
}

void SliceStack::DrawSagittalSlabs(cnIsotropic& canvas, const PlaneSettings& settings, int step, bool water,
                                   const QColor& tint)
{
    const CanvasSurface::Batch batch(canvas);
    canvas.WhiteBackground();
    profileOverlay(canvas);
    if (water)
        canvas.DrawWaterRect(tint);
    SlicePlanePainter painter(canvas, settings, sections);
    const int top = sideTop();
    int broken = 0;
    for (int v : planeValues(0, stored(design, WriteReadCore::iSeamMaxWth), step))
        broken += painter.DrawSagittalPlane(v, top);
    canvas.setForeColor(QColor(0, 0, 0));
    profileOverlay(canvas);
    reportBroken(broken, "the side stack");
}

void SliceStack::DrawHullWater(cnIsotropic& canvas, const QColor& tint)
{
    const int enter = stored(design, WriteReadCore::iEnter);
    const int leave = stored(design, WriteReadCore::iLeave);
    // Only whole stations between the two ends are used: enter 123 and leave 4567 give stations 13
    // to 456, at 130 to 4560 mm. The cap at stationCount keeps the index within the stored
    // sections.
    const int first = static_cast<int>(std::ceil(enter / 10.0));
    const int last = std::min(static_cast<int>(std::floor(leave / 10.0)), sections.stationCount());
    // The fill starts as a point on the centreline at enter, so the first polygon is a triangle
    // that opens out to the first station's width.
    double xPrev = enter;
    double wPrev = 0.0;
    for (int i = first; i <= last; ++i) {
        const double x = 10.0 * i;
        const double w = sections.stored(i).rWatHalfWth;
        canvas.DrawFill4VertexPoly(xPrev, wPrev, x, w, x, -w, xPrev, -wPrev, tint);
        xPrev = x;
        wPrev = w;
    }
    // Closes the shape from the last station to zero width at leave. When no station lies between
    // the ends, this is a flat polygon of no area.
    canvas.DrawFill4VertexPoly(xPrev, wPrev, leave, 0.0, leave, 0.0, xPrev, -wPrev, tint);
    canvas.setForeColor(QColor(0, 0, 0));
}

void SliceStack::DrawLocationX(cnIsotropic& canvas, int index)
{
    const CrossSection& section = sections.stored(index);
    // The length is in mm and the stations are 10 mm apart, so a length of 5200 makes 520 the last
    // index.
    if (index == 0 || index == stored(design, WriteReadCore::iLength) / 10) {
        canvas.DrawFillCircleCenterRadius(0.0, section.rSeamHt, 4.0);
        return;
    }
    section.ProvideTotalArray(stored(design, WriteReadCore::iSideType), stored(design, WriteReadCore::iDeckType),
                              canvas);
    canvas.DrawD2A_AndMirror();
}
