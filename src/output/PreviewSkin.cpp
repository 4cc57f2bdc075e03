/*
 * Follows an outline from the centreline to the seam and moves the middle of each short segment
 * inward by the skin thickness. The walk steps in x where the outline is flat and in y where it is
 * steep, so the samples stay close together on both. The hull climbs from the keel and the deck
 * descends from its top, with the comparisons and limits turned round to suit.
 */
#include "output/PreviewSkin.h"

#include "core/math/PlaneGeometry.h"
#include "output/OutputSection.h"

#include <algorithm>

namespace {

constexpr double Step = 8;

}  // namespace

QVector<QPointF> PreviewSkin::hull(const OutputSection& s, double t)
{
    const double d = s.rDraft;
    const double S = s.rSeamHt;
    const double W = s.rSeamHalfWth;
    // The height of the skin on the centreline, which also serves below as the limit for dropping
    // points.
    const double K = t - d;
    QVector<QPointF> out{QPointF(0, std::min(K, S))};
    double xp = 0;
    double yp = -d;
    double qx = 0;
    double qy = 0;
    if (s.rMinHalfKeel > 0) {
        const double k = s.rMinHalfKeel;
        MathMethods::PtDistH_FromMidline2PtsHighY(k, -d, xp, yp, t, qx, qy);
        if (OutputSection::hasPoint(qx, qy))
            out << QPointF(std::max(qx, 0.0), std::min(qy, S));
        // The next segment starts at the keel corner; yp already holds the keel's height.
        xp = k;
    }
    // One millimetre out is enough to tell the direction in which the outline leaves its start.
    double x = xp + 1;
    double y = s.rChosenSideHullY_X(x);
    // A rise of 0.3 over a run of 1 steps on in x, a rise of 2 in y.
    bool across = (y - yp) < (x - xp);
    MathMethods::PtDistH_FromMidline2PtsHighY(x, y, xp, yp, t, qx, qy);
    bool usable = OutputSection::hasPoint(x, y) && OutputSection::hasPoint(qx, qy);
    xp = x;
    yp = y;
    while (true) {
        if (usable) {
            bool dropped = false;
            // A point past the centreline is pulled back onto it, but one that was also below the
            // skin's first point is dropped, since the line would double back down the centreline.
            if (qx < 0) {
                dropped = qy < K;
                qx = 0;
            }
            qy = std::min(qy, S);
            if (!dropped)
                out << QPointF(qx, qy);
        }
        if (across) {
            x += Step;
            y = s.rChosenSideHullY_X(x);
            if (!(x < W))
                break;
        } else {
            y += Step;
            x = s.rChosenSideHullX_Y(y);
            if (!(y < S))
                break;
        }
        // A segment needs a value at both ends. Without one the direction stays as it was, so the
        // walk goes on along the coordinate it was already stepping.
        usable = OutputSection::hasPoint(x, y) && OutputSection::hasPoint(xp, yp);
        if (usable) {
            across = (y - yp) < (x - xp);
            MathMethods::PtDistH_FromMidline2PtsHighY(x, y, xp, yp, t, qx, qy);
            usable = OutputSection::hasPoint(qx, qy);
        }
        // Taken over even without a value, so the segment after a gap is left out too.
        xp = x;
        yp = y;
    }
    // Where the half-breadth is less than the thickness, say 3 against 5, the line ends on the
    // centreline.
    out << QPointF(std::max(W - t, 0.0), S);
    return out;
}

QVector<QPointF> PreviewSkin::deck(const OutputSection& s, double t)
{
    const double D = s.rDeckHt;
    const double S = s.rSeamHt;
    const double W = s.rSeamHalfWth;
    // A deck at 300 with a skin of 5 starts at 295; one less than the thickness above the seam
    // starts at the seam.
    QVector<QPointF> out{QPointF(0, std::max(D - t, S))};
    double xp = 0;
    double yp = D;
    double x = 1;
    double y = s.rChosenDeckY_X(x);
    bool across = (yp - y) < (x - xp);
    double qx = 0;
    double qy = 0;
    MathMethods::PtDistH_FromMidline2PtsLowY(x, y, xp, yp, t, qx, qy);
    bool usable = OutputSection::hasPoint(x, y) && OutputSection::hasPoint(qx, qy);
    xp = x;
    yp = y;
    while (true) {
        if (usable)
            out << QPointF(std::max(qx, 0.0), std::max(qy, S));
        if (across) {
            x += Step;
            y = s.rChosenDeckY_X(x);
            if (!(x < W))
                break;
        } else {
            y -= Step;
            x = s.rChosenDeckX_Y(y);
            if (!(y > S))
                break;
        }
        usable = OutputSection::hasPoint(x, y) && OutputSection::hasPoint(xp, yp);
        if (usable) {
            across = (yp - y) < (x - xp);
            MathMethods::PtDistH_FromMidline2PtsLowY(x, y, xp, yp, t, qx, qy);
            usable = OutputSection::hasPoint(qx, qy);
        }
        xp = x;
        yp = y;
    }
    out << QPointF(std::max(W - t, 0.0), S);
    return out;
}
