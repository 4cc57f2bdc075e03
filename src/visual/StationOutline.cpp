/*
 * Turns a solved cross section into the half outline of a 3-D station, a list of points running
 * from the keel up to the deck centreline, and loads such outlines into a PolarKayak. fillModel
 * reuses one array for all stations, which works because build empties it first.
 */
#include "visual/StationOutline.h"

#include "core/TwoSingleArray.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"
#include "visual/PolarKayak.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int stepMM = 10;

void append(TwoSingleArray& outline, double x, double y)
{
    // myRedim takes the highest row index, not a count: with 3 points in rows 0 to 2, row is 3 and
    // becomes the new last row.
    const int row = outline.numElement();
    outline.myRedim(row);
    outline.set(row, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

StationOutline::Rows StationOutline::build(const CrossSection& section, TwoSingleArray& outline)
{
    Rows rows;
    outline.myRedim(-1);
    append(outline, 0.0, -section.rDraft);
    if (section.rMinHalfKeel > 0.0)
        append(outline, section.rMinHalfKeel, -section.rDraft);

    const long keel = std::lround(-section.rDraft);
    // First multiple of 10 above the rounded keel height: -123 gives -120, -120 gives -110 and 5
    // gives 10. A keel on a multiple moves on, as its point is already there.
    long y = keel % stepMM == 0 ? keel + stepMM : stepMM * (keel / stepMM) + (keel > 0 ? stepMM : 0);
    for (; y < section.rSeamHt; y += stepMM) {
        append(outline, section.rChosenSideHullX_Y(static_cast<double>(y)), static_cast<double>(y));
        if (y == 0)
            rows.water = outline.uBound();
    }
    append(outline, section.rSeamHalfWth, section.rSeamHt);
    rows.seam = outline.uBound();

    const long seam = std::lround(section.rSeamHt);
    for (y = seam % stepMM == 0 ? seam + stepMM : stepMM * (seam / stepMM) + stepMM; y <= section.rDeckHt;
         y += stepMM)
        append(outline, section.rChosenDeckX_Y(static_cast<double>(y)), static_cast<double>(y));
    append(outline, 0.0, section.rDeckHt);
    return rows;
}

void StationOutline::fillModel(PolarKayak& model, const XsecGroup& sections, int lengthCM)
{
    TwoSingleArray outline;
    const int last = std::min(lengthCM - 1, static_cast<int>(sections.axXS.size()) - 1);
    // The model counts from the other end: with lengthCM 500, position 1 loads station 499.
    for (int position = 1; position <= last; ++position) {
        const Rows rows = build(sections.axXS[static_cast<std::size_t>(position)], outline);
        model.FillRawXY(lengthCM - position, outline, rows.water, rows.seam);
    }
}
