// The seam line, the skeleton through the hex points and the whole half
// outline from the keel point to the deck's centreline point.
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"

#include <cmath>
#include <exception>

namespace {

void appendCanvasPoints(Dou2Array& whole, const Dou2Array& part)
{
    const int start = whole.numElement();
    const int count = part.numElement();
    // myRedim takes the last index, not the count, and the points already in `whole` have to
    // survive it. An empty part leaves the size as it was.
    whole.myRedim(start + count - 1);
    for (int i = 0; i < count; ++i)
        whole.set(start + i, part.get1(i), part.get2(i));
}

}  // namespace

void CrossSection::ProvideSeamArray(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    list.myRedim(1);
    list.set(0, 0, rSeamHt);
    list.set(1, rSeamHalfWth, rSeamHt);
}

void CrossSection::ProvideHexArray(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    list.myRedim(4);
    list.set(0, 0, -rDraft);
    list.set(1, rMinHalfKeel, -rDraft);
    // With the keel above the water the keel corner is entered twice, so the list keeps its five
    // points and the seam stays at index 3.
    if (rDraft < 0)
        list.set(2, rMinHalfKeel, -rDraft);
    else
        list.set(2, rWatHalfWth, 0);
    list.set(3, rSeamHalfWth, rSeamHt);
    list.set(4, 0, rDeckHt);
}

void CrossSection::ProvideTotalArray(int sideType, int deckType, cnIsotropic& canvas) const
{
    try {
        Dou2Array whole;

        ProvideHullDrawArray(canvas);
        appendCanvasPoints(whole, canvas.D2A);
        // The hull list may start at the waterline. It is turned to start on the centreline now,
        // while `whole` holds nothing but hull; later the side and deck would be turned with it.
        if (whole.numElement() > 0 && !(std::fabs(whole.get1(0)) < 1e-10))
            whole.reverse();

        // An unknown family adds nothing rather than a stale part.
        canvas.D2A.myRedim(-1);
        switch (sideType) {
        case 0:
            ProvideSideArrayHollow(canvas);
            break;
        case 1:
            ProvideSideArrayStraight(canvas);
            break;
        case 2:
        case 4:
            ProvideSideArrayBezier(canvas);
            break;
        case 3:
            ProvideSideArraySponson(canvas);
            break;
        default:
            break;
        }
        appendCanvasPoints(whole, canvas.D2A);

        // Emptied again because the canvas still holds the side, which an unknown deck type would
        // otherwise append a second time.
        canvas.D2A.myRedim(-1);
        switch (deckType) {
        case 0:
            ProvideDeckArrayEllipse(canvas);
            break;
        case 1:
            ProvideDeckArrayArch(canvas);
            break;
        case 2:
            ProvideDeckArrayBezier(canvas);
            break;
        default:
            break;
        }
        appendCanvasPoints(whole, canvas.D2A);

        // Each part overwrites the canvas list, so the parts are gathered in `whole` and copied
        // back only when all are in.
        canvas.D2A.myRedim(whole.numElement() - 1);
        for (int i = 0; i < whole.numElement(); ++i)
            canvas.D2A.set(i, whole.get1(i), whole.get2(i));
    } catch (const std::exception&) {
        FailureReporter::reportModule("CrossSection", "ProvideTotalArray");
    }
}
