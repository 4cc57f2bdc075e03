/*
 * Loads and colours the stations of the 3-D hull model and keeps the view's drawing options.
 * Nothing is painted here: the setters store state that DrawPolarKayak reads on its next run.
 * Outlines go in through FillRawXY; colours and switches do not depend on them and can be set
 * before or after.
 */
#include "visual/PolarKayak.h"

#include "core/FailureReporter.h"
#include "core/TwoSingleArray.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"

#include <exception>

// A count of zero or less gives no stations. drEnd is the last index rounded down to a multiple of
// 20: 518 stations give 517 / 20 = 25, so 500.
PolarKayak::PolarKayak(int stationCount, int tallestMM, int widestMM)
    : axPolar(static_cast<std::size_t>(stationCount > 0 ? stationCount : 0))
    , uBoundPolar(stationCount - 1)
    , drEnd(((stationCount - 1) / 20) * 20)
    , widestMM(widestMM)
    , tallestMM(tallestMM)
{
    PolarDrawWhat.HullEdge = true;
    PolarDrawWhat.SideEdge = true;
    PolarDrawWhat.DeckEdge = true;
}

PolarKayak PolarKayak::forDesign(int stationCount, const Kayak& design)
{
    const Str1Int1Array& store = design.kayakCore->coreNow_Int;
    return PolarKayak(stationCount, store.get2(WriteReadCore::iRockMaxDrft) + design.SV->iHighestDeck,
                      store.get2(WriteReadCore::iSeamMaxWth));
}

void PolarKayak::FillRawXY(int k, const TwoSingleArray& outline, int waterRow, int seamRow)
{
    try {
        PolarShape& shape = station(k);
        const int count = outline.uBound();
        shape.rawXY.myRedim(count);
        // Column 3, the distance from the origin, holds -1 until rawXY_CalcDistZeroZero fills it.
        for (int i = 0; i <= count; ++i)
            shape.rawXY.set(i, outline.get1(i), outline.get2(i), -1.0f);
        shape.eWaterLeft = waterRow;
        shape.eSeamLeft = seamRow;
        // count is the last index, so count + 1 is the outline's length N and each right row is
        // its left twin plus N: with count 29, seam row 17 pairs with 47. A dry -1 becomes 29
        // here, so only the left row tells a dry station.
        shape.eWaterRight = waterRow + count + 1;
        shape.eSeamRight = seamRow + count + 1;
        shape.zDistance = 10 * k;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(QStringLiteral("PolarKayak"), QStringLiteral("FillRawXY")));
    }
}

void PolarKayak::ColorHSD_LR_EF(int k, const QColor& colour, int part, int side, int edgeOrFill)
{
    // station() checks the index and throws when k is outside the model; with no catch here, that
    // reaches the caller.
    PolarShape& s = station(k);
    const bool left = side == 0;
    const bool edge = edgeOrFill == 0;
    QColor* target = nullptr;
    switch (part) {
    case 0:
        target = edge ? (left ? &s.cHullLeft : &s.cHullRight) : (left ? &s.cHullFillLeft : &s.cHullFillRight);
        break;
    case 1:
        target = edge ? (left ? &s.cSideLeft : &s.cSideRight) : (left ? &s.cSideFillLeft : &s.cSideFillRight);
        break;
    case 2:
        target = edge ? (left ? &s.cDeckLeft : &s.cDeckRight) : (left ? &s.cDeckFillLeft : &s.cDeckFillRight);
        break;
    default:
        return;
    }
    *target = colour;
}

void PolarKayak::SetStartEndInterval(int start, int end, int interval)
{
    drStart = start;
    drEnd = end;
    drInterval = interval;
}

void PolarKayak::SetPolarDrawWhat(bool hullEdge, bool sideEdge, bool deckEdge, bool hullFill, bool sideFill,
                                  bool deckFill, bool seamLine, bool waterLine, bool seamJunction)
{
    PolarDrawWhat.HullEdge = hullEdge;
    PolarDrawWhat.SideEdge = sideEdge;
    PolarDrawWhat.DeckEdge = deckEdge;
    PolarDrawWhat.HullFill = hullFill;
    PolarDrawWhat.SideFill = sideFill;
    PolarDrawWhat.DeckFill = deckFill;
    PolarDrawWhat.SeamLine = seamLine;
    PolarDrawWhat.WaterLine = waterLine;
    PolarDrawWhat.SeamJunction = seamJunction;
}

void PolarKayak::ColorWaterSeam(const QColor& water, const QColor& seam)
{
    // Index 0 is the blank stern end and is skipped.
    for (int k = 1; k <= uBoundPolar; ++k) {
        axPolar[static_cast<std::size_t>(k)].cWaterline = water;
        axPolar[static_cast<std::size_t>(k)].cSeamLine = seam;
    }
}

void PolarKayak::SetSeamJunctionLeftRightColor(const QColor& left, const QColor& right)
{
    cSeamJunctionLeft = left;
    cSeamJunctionRight = right;
}
