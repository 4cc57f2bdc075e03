#pragma once

#include "geometry/BezierStartEndY0.h"
#include "geometry/TwkRckBez.h"

#include <memory>

class Kayak;

// The profile curves: rocker, seam height, the Bezier deck line, the lateral
// plane and the rocker tweak curve.
//
// The deck line is rebuilt from the stored deck points with its two end
// anchors; the curve evaluations and computations come with the profile work
// and for now read 0 or only mark their results current.
class Sideview {
public:
    explicit Sideview(Kayak& owner);
    virtual ~Sideview() = default;

    // Keel depth below the waterline at the station, mm.
    virtual double rDraftAtPoint(int station);
    // Seam height above the waterline at the station, mm.
    virtual double rSeamHeightAtPoint(int station);
    // Deck height above the waterline at the station, mm.
    virtual double rBezDeckHeightAtPoint(int station);
    // Rebuilds the deck line from the edited copy's deck points, with an
    // anchor at the bow end (station 0) and one at the stern end (the length),
    // each 10 mm above its seam height.
    virtual void BezDeckUpdate();
    // The highest point of the deck line.
    virtual void HighestDeckDetermine();
    // Lateral plane area and its centre.
    virtual void CalcLateralPlane();
    // Commits the rocker tweak's points to the "now" copy.
    virtual void rockerProfileTransferToNowCore();

    std::unique_ptr<BezierStartEndY0> deckBL;
    std::unique_ptr<TwkRckBez> rockerTwk;
    // The rocker's end-angle steps; -1 means not determined yet.
    int iStartBowMultiplyDelta = -1;
    int iStartSternMultiplyDelta = -1;
    // Height of the deck line's highest point, mm.
    int iHighestDeck = 0;

private:
    Kayak& owner;
};
