#include "output/DXF.h"

#include "core/CheckedFailure.h"
#include "core/MathMethods.h"
#include "output/DxfText.h"

// Row r of a bulkhead's half outline walked from the deck's centre point
// over the deck vertices and the seam down the side to the lower side point.
DXF::Corner DXF::chainCorner(int b, int row) const
{
    const Dou2Array& list = row < NumDK ? DK.at(b) : SD.at(b);
    const int r = row < NumDK ? row : row - NumDK;
    if (r > list.uBound())
        CheckedFailure::rowOutside(r, list.uBound());
    return {list.get1(r), static_cast<double>(BZ.at(b)), list.get2(r)};
}

DXF::Corner DXF::underwaterCorner(int b, int row) const
{
    const Dou2Array& list = UW.at(b - OffsetUW);
    if (row > list.uBound())
        CheckedFailure::rowOutside(row, list.uBound());
    return {list.get1(row), static_cast<double>(BZ.at(b)), list.get2(row)};
}

void DXF::WriteHullFaces(DxfText& out, AxisOrder order) const
{
    const auto quad = [&](const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
        QuadrangleFace(out, order, 1, 1, a, b, c, d);
    };
    const auto tri = [&](const Corner& a, const Corner& b, const Corner& c) { TriangleFace(out, order, 1, 1, a, b, c); };
    const int chainLength = NumDK + NumSD;
    const int last = TotBulk - 1;
    // At most one face per row between two neighbouring bulkheads and per
    // band piece, the ends counted as one more gap.
    out.reserveFaces(static_cast<qsizetype>(TotBulk + 1) * (chainLength + NumUW + 1) * (BothSides ? 2 : 1));
    const Corner bowPoint{xBow, 0.0, yBow};
    const Corner bowCentre{0.0, 0.0, yBow};
    const Corner sternPoint{xStern, static_cast<double>(zStern), yStern};
    const Corner sternCentre{0.0, static_cast<double>(zStern), yStern};
    const Corner entryPoint{static_cast<double>(xEnterLeave), static_cast<double>(BZ.at(EnterNB)), 0.0};
    const Corner leavePoint{static_cast<double>(xEnterLeave), static_cast<double>(zLeave), 0.0};

    // Bow end: a fan around the bow point over the first bulkhead.
    Corner r = chainCorner(0, 0);
    int start = 1;
    if (MathMethods::realNotEqualZero(xBow)) {
        quad(bowCentre, chainCorner(0, 0), chainCorner(0, 1), bowPoint);
        r = chainCorner(0, 1);
        start = 2;
    }
    for (int k = start; k < chainLength; ++k) {
        const Corner next = chainCorner(0, k);
        tri(bowPoint, r, next);
        r = next;
    }

    // Hull strips between neighbouring bulkheads.
    for (int b = 1; b <= last; ++b) {
        Corner p = chainCorner(b - 1, 0);
        Corner c = chainCorner(b, 0);
        for (int k = 1; k < chainLength; ++k) {
            const Corner here = chainCorner(b, k);
            const Corner before = chainCorner(b - 1, k);
            quad(p, c, here, before);
            p = before;
            c = here;
        }
        if (b <= EnterNB || b > LeaveNB || TotUW <= 0)
            continue;
        if (b == EnterNB + 1) {
            for (int j = 0; j < NumUW; ++j) {
                const Corner u = underwaterCorner(b, j);
                tri(entryPoint, c, u);
                c = u;
            }
        } else if (b < LeaveNB) {
            for (int j = 0; j < NumUW; ++j) {
                const Corner here = underwaterCorner(b, j);
                const Corner before = underwaterCorner(b - 1, j);
                quad(p, c, here, before);
                p = before;
                c = here;
            }
        }
        if (b == LeaveNB) {
            Corner q{p.halfWidth, static_cast<double>(BZ.at(b - 1)), 0.0};
            for (int j = 0; j < NumUW; ++j) {
                const Corner u = underwaterCorner(b - 1, j);
                tri(q, leavePoint, u);
                q = u;
            }
        }
    }

    // Stern end: a fan around the stern point over the last bulkhead.
    r = chainCorner(last, 0);
    start = 1;
    if (MathMethods::realNotEqualZero(xStern)) {
        quad(chainCorner(last, 0), sternCentre, sternPoint, chainCorner(last, 1));
        r = chainCorner(last, 1);
        start = 2;
    }
    for (int k = start; k < chainLength; ++k) {
        const Corner next = chainCorner(last, k);
        tri(r, sternPoint, next);
        r = next;
    }

    // Keel band: the flat strip between the centre plane and the keel's
    // half-width from the bow point to the stern point. Without it a hull
    // whose ends come to a point would be open along the keel. It continues
    // the strips' rows beyond the keel row, so it lists its corners as they
    // do: the keel row first, then the centre plane.
    if (xBow <= 0.0 && xEnterLeave <= 0)
        return;
    Corner a = bowCentre;
    Corner o = bowPoint;
    const auto band = [&](int b, double h, double w) {
        const Corner centre{0.0, static_cast<double>(BZ.at(b)), h};
        const Corner outer{w, static_cast<double>(BZ.at(b)), h};
        quad(o, outer, centre, a);
        a = centre;
        o = outer;
    };
    for (int b = 0; b <= EnterNB; ++b) {
        const double h = chainCorner(b, chainLength - 1).height;
        band(b, h, rKeelWidthBowOutOfWater(h));
    }
    if (xEnterLeave > 0) {
        for (int b = EnterNB + 1; b <= LeaveNB; ++b)
            band(b, b == LeaveNB ? 0.0 : underwaterCorner(b, NumUW - 1).height, xEnterLeave);
    } else {
        a = {0.0, static_cast<double>(BZ.at(LeaveNB)), 0.0};
        o = {static_cast<double>(xEnterLeave), static_cast<double>(BZ.at(LeaveNB)), 0.0};
    }
    for (int b = LeaveNB + 1; b <= last; ++b) {
        const double h = chainCorner(b, chainLength - 1).height;
        band(b, h, rKeelWidthSternOutOfWater(h));
    }
    quad(o, sternPoint, sternCentre, a);
}

void DXF::WriteUnderwaterFaces(DxfText& out) const
{
    const AxisOrder order = AxisOrder::HalfWidthHeightPosition;
    const auto waterPoint = [this](int b) {
        return Corner{SD.at(b).get1(SD.at(b).uBound()), static_cast<double>(BZ.at(b)), 0.0};
    };
    for (int i = 1; i < TotBulk; ++i) {
        if (i <= EnterNB || i > LeaveNB)
            continue;
        if (i == EnterNB + 1) {
            const Corner a{static_cast<double>(xEnterLeave), static_cast<double>(BZ.at(i - 1)), 0.0};
            Corner p = waterPoint(i);
            for (int r = 0; r < NumUW; ++r) {
                const Corner c = underwaterCorner(i, r);
                TriangleFace(out, order, 1, 1, a, p, c);
                p = c;
            }
        } else if (i < LeaveNB) {
            Corner q = waterPoint(i - 1);
            Corner p = waterPoint(i);
            for (int r = 0; r < NumUW; ++r) {
                const Corner c = underwaterCorner(i, r);
                const Corner d = underwaterCorner(i - 1, r);
                QuadrangleFace(out, order, 1, 1, q, p, c, d);
                q = d;
                p = c;
            }
        }
        if (i == LeaveNB) {
            const Corner a{static_cast<double>(xEnterLeave), static_cast<double>(zLeave), 0.0};
            Corner q = waterPoint(i - 1);
            for (int r = 0; r < NumUW; ++r) {
                const Corner d = underwaterCorner(i - 1, r);
                TriangleFace(out, order, 1, 1, q, a, d);
                q = d;
            }
        }
    }
    // The keel band, wound as the underwater strips it continues.
    if (xBow <= 0.0)
        return;
    Corner lp{0.0, 0.0, yBow};
    Corner rp{xBow, 0.0, yBow};
    const auto band = [&](int b, double h, double w) {
        const Corner l{0.0, static_cast<double>(BZ.at(b)), h};
        const Corner r{w, static_cast<double>(BZ.at(b)), h};
        QuadrangleFace(out, order, 1, 1, rp, r, l, lp);
        lp = l;
        rp = r;
    };
    for (int j = 0; j <= EnterNB; ++j) {
        const double h = SD.at(j).get2(SD.at(j).uBound());
        band(j, h, rKeelWidthBowOutOfWater(h));
    }
    if (xEnterLeave > 0) {
        for (int k = EnterNB + 1; k <= LeaveNB; ++k)
            band(k, k == LeaveNB ? 0.0 : underwaterCorner(k, NumUW - 1).height, xEnterLeave);
    } else {
        lp = {0.0, static_cast<double>(BZ.at(LeaveNB)), 0.0};
        rp = {static_cast<double>(xEnterLeave), static_cast<double>(BZ.at(LeaveNB)), 0.0};
    }
    for (int k = LeaveNB + 1; k < TotBulk; ++k) {
        const double h = SD.at(k).get2(SD.at(k).uBound());
        band(k, h, rKeelWidthSternOutOfWater(h));
    }
    QuadrangleFace(out, order, 1, 1, rp, {xStern, static_cast<double>(zStern), yStern},
                   {0.0, static_cast<double>(zStern), yStern}, lp);
}
