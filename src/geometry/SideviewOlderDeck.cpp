/*
 * Reads and draws the deck held in the design's now copy as corner points, closed at bow and stern
 * by corners 10 above the seam. At softness 10 the corners are joined by straight lines; the
 * smoothed form runs cubic segments from midpoint to midpoint, pulled toward the corner between
 * them. The height reader tests the points first and throws on a fault, while the drawing methods
 * catch exceptions and report them. The last two methods work on deckBL instead: one records its
 * highest point, the other searches its curve for the station of a given height.
 */
#include "geometry/Sideview.h"

#include "controls/CanvasSurface.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/MathMethods.h"
#include "core/NowCopy.h"
#include "core/RealToInt.h"
#include "core/math/Angles.h"
#include "core/math/PowerCubic.h"
#include "geometry/DesignParts.h"
#include "geometry/QuarterArc.h"
#include "geometry/UpToDateManager.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>
#include "geometry/SideviewParts.h"

using namespace SideviewParts;

// Gives the text of the first fault found, or an empty string when the points can be used, so
// callers test for emptiness. The now copy must exist, since it is read without a test.
QString Sideview::rsProDeckPointsFault()
{
    const int L = owner.storedNow(DesignStore::iLength);
    const TwoIntArray& deck = owner.nowCopy()->coreNowDeck;
    const int last = deck.UBound();
    if (last + 1 > Sideview::mostDeckPoints)
        return QStringLiteral("The design has %1 deck points; at most %2 are possible.").arg(last + 1).arg(Sideview::mostDeckPoints);
    // Tested even when there are no points, because the height reader divides by the length in
    // that case too.
    if (L <= 0)
        return QStringLiteral("The design has no length for its deck points.");
    int previous = 0;
    for (int i = 0; i <= last; ++i) {
        const int x = deck.get1(i);
        if (x < 0 || x > L)
            return QStringLiteral("Deck point %1 lies at %2 mm, outside the hull (0 to %3 mm).").arg(i + 1).arg(x).arg(L);
        // Equal stations pass: 500, 500, 900 is accepted, 500, 499 is not. Stations that never
        // fall back keep the midpoints in order too, and the search for a segment relies on that.
        if (x < previous)
            return QStringLiteral("Deck point %1 lies ahead of the deck point before it.").arg(i + 1);
        previous = x;
    }
    return QString();
}

namespace {

struct Corner {
    int x = 0;
    int y = 0;
};

// The midpoints of consecutive corners: each sum formed as an integer, then
// halved as a real.
struct Midpoint {
    double x = 0.0;
    double y = 0.0;
};

Midpoint midpoint(const Corner& a, const Corner& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

// A point of the way from p toward the corner q.
Midpoint toward(const Midpoint& p, const Corner& q, double f)
{
    // With f at 0 the result stays on p, with f at 1 it reaches q. From 100 toward 200 with f =
    // 0.59 it gives 159.
    return {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)};
}

}  // namespace

// Height of the deck at one station, by straight interpolation or by solving the cubic segment
// that covers it. The station is meant to lie within 0 to the length; the fault test looks at the
// deck points, not at this argument.
double Sideview::rDeckHeightAtPointPro(int station)
{
    const QString fault = rsProDeckPointsFault();
    if (!fault.isEmpty())
        throw CheckedFailure(fault.toStdString());

    const NowCopy& core = *owner.nowCopy();
    const TwoIntArray& deck = core.coreNowDeck;
    const int m = deck.UBound();
    const int Hb = owner.storedNow(DesignStore::iSeamHtBow);
    const int Hs = owner.storedNow(DesignStore::iSeamHtStern);
    // The two ends answer with the seam height itself, without the 10 added to the tops below.
    // Past these returns a station within the hull lies strictly between the ends.
    if (station == 0)
        return Hb;
    const int L = owner.storedNow(DesignStore::iLength);
    if (station == L)
        return Hs;
    const Corner bowTop{0, Hb + 10};
    const Corner sternTop{L, Hs + 10};

    if (m == -1) {
        // The product is formed in 64 bits because height difference times station can outgrow an
        // int. With tops 310 and 210, length 4000 and station 1000 the rise is -100000, and the
        // height 310 - 25 = 285.
        const qint64 rise = static_cast<qint64>(sternTop.y - bowTop.y) * station;
        return bowTop.y + static_cast<double>(rise) / L;
    }

    const int softness = core.proDeckSoft;
    if (softness == 10) {
        Corner left = bowTop;
        Corner right = sternTop;
        bool found = false;
        for (int i = 0; i <= m; ++i) {
            const Corner p{deck.get1(i), deck.get2(i)};
            // The first point at or past the station closes the stretch, so a station on a point
            // reads that point's height. With points (500, 400) and (500, 450), station 500 gives
            // 400, while station 501 starts from 450.
            if (p.x >= station) {
                right = p;
                found = true;
                break;
            }
            left = p;
        }
        // No point lies at or past the station, so the stretch runs from the last point to the
        // stern top.
        if (!found)
            left = Corner{deck.get1(m), deck.get2(m)};
        const int run = right.x - left.x;
        // Two corners at one station: the line is vertical there.
        if (run == 0)
            return right.y;
        const qint64 rise = static_cast<qint64>(right.y - left.y) * (station - left.x);
        return left.y + static_cast<double>(rise) / run;
    }

    // The smoothed chain through the midpoints between the corners.
    const double f = softness / 10.0 + 0.09;
    // For m + 1 points there are m + 2 midpoints, as the bow and stern tops count as corners, and
    // m + 3 segments. Two points give three midpoints and four segments.
    std::vector<Corner> points(static_cast<size_t>(m + 1));
    std::vector<Midpoint> mids(static_cast<size_t>(m + 2));
    Corner previous = bowTop;
    for (int i = 0; i <= m; ++i) {
        points[static_cast<size_t>(i)] = Corner{deck.get1(i), deck.get2(i)};
        const Midpoint mid = midpoint(previous, points[static_cast<size_t>(i)]);
        // A station on a joint needs no solving. Midpoints lie on whole or half millimetres, so
        // the tolerance only absorbs rounding. Once the joints are ruled out, the station lies
        // strictly inside one segment.
        if (std::abs(station - mid.x) < 0.00001)
            return mid.y;
        mids[static_cast<size_t>(i)] = mid;
        previous = points[static_cast<size_t>(i)];
    }
    const Midpoint lastMid = midpoint(sternTop, points[static_cast<size_t>(m)]);
    if (std::abs(station - lastMid.x) < 0.00001)
        return lastMid.y;
    mids[static_cast<size_t>(m + 1)] = lastMid;

    // The first midpoint past the station names the segment; m + 2 stands for the stretch after
    // the last midpoint. With corners at 0, 1000, 2000 and 4000 the midpoints are 500, 1500 and
    // 3000, so station 2000 gives k = 2, the segment around the point at 2000.
    int k = m + 2;
    for (int j = 0; j <= m + 1; ++j) {
        if (station < mids[static_cast<size_t>(j)].x) {
            k = j;
            break;
        }
    }

    Segment s;
    // The first control point stands straight above the bow, so the curve leaves it vertically.
    // With seam height 300 and softness 5, f is 0.59 and that control point is at 310 + 5.9 =
    // 315.9.
    if (k == 0) {
        const Midpoint& m0 = mids[0];
        s.E1 = {0.0, static_cast<double>(Hb)};
        s.C1 = {0.0, bowTop.y + 10 * f};
        s.C2 = {m0.x - f * m0.x, m0.y - f * (m0.y - bowTop.y)};
        s.E2 = {m0.x, m0.y};
    } else if (k == m + 2) {
        const Midpoint& last = mids[static_cast<size_t>(m + 1)];
        const Midpoint c1 = toward(last, sternTop, f);
        s.E1 = {last.x, last.y};
        s.C1 = {c1.x, c1.y};
        s.C2 = {static_cast<double>(L), sternTop.y + 10 * f};
        s.E2 = {static_cast<double>(L), static_cast<double>(sternTop.y)};
    } else {
        // Both control points lie on the way to the same corner. At a shared midpoint the handles
        // of the two neighbouring segments therefore lie on one straight line between two corners,
        // which lets the curve pass the joint without a kink. Both must keep the same f and the
        // same midpoint.
        const Corner& corner = points[static_cast<size_t>(k - 1)];
        const Midpoint& before = mids[static_cast<size_t>(k - 1)];
        const Midpoint& after = mids[static_cast<size_t>(k)];
        const Midpoint c1 = toward(before, corner, f);
        const Midpoint c2 = toward(after, corner, f);
        s.E1 = {before.x, before.y};
        s.C1 = {c1.x, c1.y};
        s.C2 = {c2.x, c2.y};
        s.E2 = {after.x, after.y};
    }
    // This only reports; the solve below still runs.
    if (std::abs(s.E1.x - s.E2.x) < 1e-10)
        FailureReporter::show(QStringLiteral("rDeckHeightAtPointPro is passing equal valued X endpoints which is not right"));
    return MathMethods::rBezierY_FromKnownX(s.E1.x, s.E1.y, s.E2.x, s.E2.y, s.C1.x, s.C1.y, s.C2.x, s.C2.y, station);
}

namespace {

// Draws a cubic segment as chords from the pen, then the line to its end;
// the pen ends on the segment's end.
template <typename Line>
Midpoint drawChords(const Midpoint& pen, const Midpoint& E1, const Midpoint& C1, const Midpoint& C2,
                    const Midpoint& E2, const Line& line)
{
    Midpoint previous = pen;
    // The step j = 0 gives E1, so the first line joins the pen to the segment's start and has no
    // length when the pen is already there. The end is drawn from E2 itself rather than computed
    // at t = 1, so the next segment starts exactly on it.
    for (int j = 0; j < kDeckChords; ++j) {
        const double t = static_cast<double>(j) / kDeckChords;
        const Midpoint next{MathMethods::rBezierX_From_t(E1.x, E2.x, C1.x, C2.x, t),
                            MathMethods::rBezierY_From_t(E1.y, E2.y, C1.y, C2.y, t)};
        line(previous, next);
        previous = next;
    }
    line(previous, E2);
    return E2;
}

Midpoint asMid(const Corner& c)
{
    return {static_cast<double>(c.x), static_cast<double>(c.y)};
}

}  // namespace

// Draws the deck in side view, with the design's own length and seam heights closing the line at
// both ends. An exception is reported here and does not reach the caller, so a drawing may stop
// part way.
void Sideview::DrawDeckPro(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    try {
        const NowCopy& core = *owner.nowCopy();
        const TwoIntArray& deck = core.coreNowDeck;
        const int L = owner.storedNow(DesignStore::iLength);
        const int V = owner.storedNow(DesignStore::iRockMaxDrft);
        const int Hb = owner.storedNow(DesignStore::iSeamHtBow);
        const int Hs = owner.storedNow(DesignStore::iSeamHtStern);
        const int S = core.proDeckSoft;
        // Softness 1 to 9 gives 0.19 to 0.99, so the control points stop short of the corner. The
        // same formula stands in the height reader and in DrawDeckIsoPro; a change here has to be
        // made there too.
        const double f = S / 10.0 + 0.09;
        const int m = deck.UBound();
        const Corner bowSeam{0, Hb};
        const Corner bowTop{0, Hb + 10};
        const Corner sternTop{L, Hs + 10};
        const Corner sternSeam{L, Hs};

        const int w = waterlineRow(canvas, waterlinePercent);
        canvas.setForeColor(colour);
        const double s = plainScale(canvas, L, V);
        // Heights are subtracted from the waterline's row, since rows count downwards: at scale
        // 0.1 and row 200, a height of 300 lands on row 170.
        const auto line = [&](const Midpoint& a, const Midpoint& b) {
            canvas.pixLine(nearest(s * a.x), w + nearest(s * -a.y), nearest(s * b.x), w + nearest(s * -b.y));
        };

        if (m == -1) {
            line(asMid(bowSeam), asMid(bowTop));
            line(asMid(bowTop), asMid(sternTop));
            line(asMid(sternTop), asMid(sternSeam));
        }
        if (S == 10 && m >= 0) {
            line(asMid(bowSeam), asMid(bowTop));
            Midpoint previous = asMid(bowTop);
            for (int i = 0; i <= m; ++i) {
                const Midpoint p = asMid(Corner{deck.get1(i), deck.get2(i)});
                line(previous, p);
                previous = p;
            }
            line(previous, asMid(sternTop));
            line(asMid(sternTop), asMid(sternSeam));
        }
        if (0 < S && S < 10) {
            line(asMid(bowSeam), asMid(bowTop));
            std::vector<Corner> corners{bowTop};
            for (int i = 0; i <= m; ++i)
                corners.push_back(Corner{deck.get1(i), deck.get2(i)});
            corners.push_back(sternTop);
            // Here n is the number of deck points, while corners holds n + 2 entries and mids n +
            // 1. The last midpoint is therefore mids[n], and corner k lies between mids[k - 1] and
            // mids[k].
            const size_t n = static_cast<size_t>(m + 1);
            std::vector<Midpoint> mids;
            for (size_t i = 0; i <= n; ++i)
                mids.push_back(midpoint(corners[i], corners[i + 1]));

            const Midpoint& m0 = mids[0];
            // The curve starts on the bow top, as the upright from the seam is already drawn, and
            // its handle rises 30 x f: at softness 5 it reaches 17.7 above the top.
            Midpoint pen = drawChords(asMid(bowTop), asMid(bowTop), Midpoint{0.0, bowTop.y + 30 * f},
                                      toward(m0, bowTop, f), m0, line);
            for (size_t k = 1; k <= n; ++k) {
                const Corner& corner = corners[k];
                pen = drawChords(pen, mids[k - 1], toward(mids[k - 1], corner, f), toward(mids[k], corner, f),
                                 mids[k], line);
            }
            drawChords(pen, mids[n], toward(mids[n], sternTop, f), Midpoint{static_cast<double>(L), sternTop.y + 30 * f},
                       asMid(sternTop), line);
            canvas.setForeColor(QColor(200, 133, 133));
            line(asMid(sternTop), asMid(sternSeam));
        }
        canvas.setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("DrawDeckPro")));
    }
}

// Draws from proDeckOriginal rather than coreNowDeck. The stern's station and seam height come
// from the last entry of that list, while the bow height comes from the store.
void Sideview::DrawDeckIsoPro(cnIsotropic& canvas, const QColor& colour)
{
    try {
        const NowCopy& core = *owner.nowCopy();
        const TwoIntArray& original = core.proDeckOriginal;
        const int r = original.UBound();
        // The older-file reader always ends the list with the stern end.
        if (r < 0)
            return;
        const Corner sternSeam{original.get1(r), original.get2(r)};
        const Corner sternTop{sternSeam.x, sternSeam.y + 10};
        const int Hb = owner.storedNow(DesignStore::iSeamHtBow);
        const Corner bowSeam{0, Hb};
        const Corner bowTop{0, Hb + 10};
        const int S = core.proDeckSoft;
        const double f = S / 10.0 + 0.09;
        canvas.setForeColor(colour);
        const auto line = [&](const Midpoint& a, const Midpoint& b) { canvas.DrawRealLine(a.x, a.y, b.x, b.y); };

        // A list holding just the stern end has no corners to smooth, so it is drawn straight
        // whatever the softness.
        if (r == 0 || S == 10) {
            line(asMid(bowSeam), asMid(bowTop));
            Midpoint previous = asMid(bowTop);
            // Stops before entry r, which is the stern seam and is drawn after the stern top.
            for (int i = 0; i < r; ++i) {
                const Midpoint p = asMid(Corner{original.get1(i), original.get2(i)});
                line(previous, p);
                previous = p;
            }
            line(previous, asMid(sternTop));
            line(asMid(sternTop), asMid(sternSeam));
            canvas.setForeColor(black);
            return;
        }
        if (0 < S && S < 10) {
            std::vector<Corner> corners{bowTop};
            for (int i = 0; i < r; ++i)
                corners.push_back(Corner{original.get1(i), original.get2(i)});
            corners.push_back(sternTop);
            const size_t n = static_cast<size_t>(r);
            std::vector<Midpoint> mids;
            for (size_t i = 0; i <= n; ++i)
                mids.push_back(midpoint(corners[i], corners[i + 1]));

            const Midpoint& m0 = mids[0];
            // The curve starts on the seam itself, so no separate upright is drawn at the bow in
            // this branch.
            Midpoint pen = drawChords(asMid(bowSeam), asMid(bowSeam), Midpoint{0.0, Hb + 10 * f},
                                      toward(m0, bowTop, f), m0, line);
            for (size_t k = 1; k <= n; ++k) {
                const Corner& corner = corners[k];
                pen = drawChords(pen, mids[k - 1], toward(mids[k - 1], corner, f), toward(mids[k], corner, f),
                                 mids[k], line);
            }
            // The stern handle rises 10 x f above the stern top, as the bow's
            // above the bow seam.
            drawChords(pen, mids[n], toward(mids[n], sternTop, f),
                       Midpoint{static_cast<double>(sternTop.x), sternTop.y + 10 * f}, asMid(sternTop), line);
            line(asMid(sternTop), asMid(sternSeam));
        }
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("DrawDeckIsoPro")));
    }
}

// ---------------------------------------------------------------- Bezier deck line queries

void Sideview::HighestDeckDetermineFast()
{
    // Set once the value and its flag are both stored, so computed is told only of a finished
    // result. That call stands outside the try, and an exception from it goes on to the caller.
    bool made = false;
    try {
        const int highest = deckBL->BezXY.maxTwo();
        // A deck line without points has no highest point to know.
        if (highest == kNoValue)
            return;
        iHighestDeck = highest;
        owner.UM->highestDeckUp2D = true;
        made = true;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("HighestDeckDetermineFast")));
    }
    if (made)
        owner.UM->computed(&UpToDateManager::highestDeckUp2D);
}

// Bisects between a and b for the station where the deck stands at h. Callers must expect
// kNoValue, which comes back when h lies outside the heights at the two ends. When a and b are
// less than 0.01 apart, a is returned without h being looked at.
double Sideview::rDeckLocOfHt_1LocA2LocB3Ht(double a, double b, double h)
{
    if (std::abs(a - b) < 0.01)
        return a;
    // The deck is read at whole stations, so 500.9 gives the height at 500, though the search
    // itself moves in fractions.
    const auto heightAt = [&](double x) {
        return rBezDeckHeightAtPoint(RealToInt::truncate(x, QStringLiteral("deck station")));
    };
    const double ha = heightAt(a);
    const double hb = heightAt(b);
    // These are the stations of the higher and the lower end, not the larger and smaller station.
    // With heights 400 at a = 0 and 300 at b = 1000, high is 0 and low is 1000.
    double high = hb < ha ? a : b;
    double low = hb < ha ? b : a;
    if (h > qMax(ha, hb) || h < qMin(ha, hb))
        return kNoValue;

    double mid = 0.0;
    int iteration = 0;
    // Each turn keeps the half whose ends still enclose h. For h = 350 in that case, a height of
    // 360 at 500 moves high to 500, and the next try is 750. The count of 21 ends the search when
    // no height read comes within 0.01 of h.
    for (;;) {
        ++iteration;
        mid = (high + low) / 2;
        const double H = heightAt(mid);
        if (H < h)
            low = mid;
        else
            high = mid;
        if (std::abs(H - h) < 0.01 || iteration >= 21)
            break;
    }
    // The last station tried is still returned after the report.
    if (iteration >= 21)
        FailureReporter::show(QStringLiteral("Problem with loop in SV.rDeckLocOfHt_1LocA2LocB3Ht"));
    return mid;
}
