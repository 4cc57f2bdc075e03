/*
 * Keeps a deck line as a list of whole-number points, station and height, with two control points
 * for each, and edits, checks and reads the curve through them. numBez counts the points beside
 * the list BezXY, and the two must stay in step, as the last point is often found from the count.
 * Many setters mark the controls stale in needToRecalcCP, which CalcAllControlPointsSmooth alone
 * reads and clears; the Parallel and Bisector schemes compute at every call. The segment from
 * point i to i + 1 uses the right control of i and the left control of i + 1, and the adding
 * methods and the loop test read those as last computed. Most methods run their body through
 * RecordFailure::attempt, with a policy naming the method and, where a value is returned, a
 * fallback.
 */
#include "geometry/BezierStartEndY0.h"

#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/RealToInt.h"
#include "core/RecordFailure.h"
#include "core/math/BezierMath.h"
#include "core/math/BisectorTangent.h"
#include "core/math/PlaneGeometry.h"
#include "core/math/PowerCubic.h"
#include "geometry/DesignParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr const char* name = "BezierStartEndY0";

// "Exception: BezierStartEndY0 METHOD" in a box.
constexpr Policy spaced(const char* method)
{
    return {Mode::Show, Form::Spaced, name, method};
}

// "Exception:BezierStartEndY0:METHOD" in a box.
constexpr Policy packed(const char* method)
{
    return {Mode::Show, Form::Packed, name, method};
}

// One policy for each guarded method, built as constants so that naming a failure needs no memory
// when it happens. The spaced or packed form decides only how the text reads.
constexpr Policy getNumBezFailure = spaced("GetNumBez");
constexpr Policy getIndexLastBezPointFailure = spaced("GetIndexLastBezPoint");
constexpr Policy getFirstBezYFailure = spaced("GetFirstBezY");
constexpr Policy getLastBezYFailure = spaced("GetLastBezY");
constexpr Policy setBezFailure = spaced("SetBez");
constexpr Policy setBezXFailure = spaced("SetBezX");
constexpr Policy setBezYFailure = spaced("SetBezY");
constexpr Policy setNumBezFailure = spaced("SetNumBez");
constexpr Policy getChosenBezXFailure = spaced("GetChosenBezX");
constexpr Policy getChosenBezYFailure = spaced("GetChosenBezY");
constexpr Policy setChosenBezXFailure = spaced("SetChosenBezX");
constexpr Policy setChosenBezYFailure = spaced("SetChosenBezY");
constexpr Policy setMaxBezFailure = spaced("SetMaxBez");
constexpr Policy setMinBezFailure = spaced("SetMinBez");
constexpr Policy setMinMaxLtRtFailure = spaced("SetMinMaxLtRt");
constexpr Policy getCP_LtXFailure = packed("GetCP_LtX");
constexpr Policy getCP_LtYFailure = packed("GetCP_LtY");
constexpr Policy getCP_RtXFailure = packed("GetCP_RtX");
constexpr Policy getCP_RtYFailure = packed("GetCP_RtY");
constexpr Policy smoothFailure = packed("CalcAllControlPointsSmooth");
constexpr Policy parallelFailure = packed("CalcAllControlPointsParallel");
constexpr Policy bisectorFailure = packed("CalcAllControlPointsBisector");
constexpr Policy addBezPointFailure = packed("AddBezPoint");
constexpr Policy ruleUncrowdFailure = spaced("RuleUncrowd");
constexpr Policy addBezPointAtPositionXFailure = packed("AddBezPointAtPositionX");
constexpr Policy removeBezPointFailure = spaced("RemoveBezPoint");
constexpr Policy addBezPointIfRoomFailure = packed("AddBezPointIfRoom");
constexpr Policy ruleNearPointRestrictionsFailure = spaced("RuleNearPointRestrictions");
constexpr Policy nearestPointFailure = spaced("NearestPoint");
constexpr Policy chosenBezHeightChangeFailure = spaced("ChosenBezHeightChange");
constexpr Policy chosenBezLocationChangeFailure = spaced("ChosenBezLocationChange");
constexpr Policy isThereLoopFailure = spaced("IsThereLoop");
constexpr Policy getBezIndexToLeftFailure = spaced("GetBezIndexToLeft");
constexpr Policy addBezPointAuthorizedPositionXFailure = spaced("AddBezPointAuthorizedPositionX");
constexpr Policy ruleNoHangingOffSternFailure = spaced("RuleNoHangingOffStern");

// The answer of the chosen point's readers when no point is chosen.
constexpr int noChosenPoint = 1999999999;
// Stations closer than this count as one.
constexpr double sameStation = 1e-10;
// The level-tangent test of the bisector construction and the station order
// test of the samples of the smooth scheme.
constexpr double levelTest = 0.001;
// Samples along a segment in the loop test.
constexpr int loopSamples = 30;

// Holds a shape factor, given in tenths, within 10 to 100. The schemes divide it by 10, so the
// divisor lies between 1 and 10 and is never zero: 7 becomes 10 (1.0), 55 stays (5.5), 250 becomes
// 100 (10.0).
int limitedFactor(int n)
{
    if (n <= 10)
        return 10;
    if (n > 100)
        return 100;
    return n;
}

// Tells and returns; it does not throw on purpose, so a caller that has to stop must return by
// itself.
void show(const char* text)
{
    FailureReporter::show(QString::fromLatin1(text));
}

}  // namespace

// The members start as the declarations give them: empty lists, no chosen
// point, control points stale.
BezierStartEndY0::BezierStartEndY0(DesignParts* owner)
    : owner(owner)
{
}

void BezierStartEndY0::SetBez(int i, int x, int y)
{
    RecordFailure::attempt(setBezFailure, [&] {
        if (i < 0 || i > BezXY.UBound())
            show("SetBez passed an index outside of the possible range");
        BezXY.set(i, x, y);
        // Without the mark the next CalcAllControlPointsSmooth returns at once and the controls
        // stay those of the old points.
        needToRecalcCP = true;
    });
}

// Takes effect on later additions; points already standing closer together are not moved here.
void BezierStartEndY0::SetNoCrowd(int n)
{
    noCrowd = n;
}

// Adds a point by making room for it: an end in the way is pushed outwards, and inside the line
// the following points are pushed on or removed by RuleUncrowd. Returns the index the point was
// inserted at. Neither maxBezPoints nor maxAllowedY is tested, as AddBezPointIfRoom does.
int BezierStartEndY0::AddBezPoint(int x, int y)
{
    return RecordFailure::attempt(addBezPointFailure, 0, [&] {
        const int u = BezXY.UBound();
        const int nc = noCrowd;
        ++numBez;
        maxY = std::max(maxY, static_cast<double>(y));
        // Too near the first point or before it. With a spacing of 50 and the first point at 0,
        // adding at 20 moves the first to -30 and puts the new point at index 1, so the first
        // point stays the first.
        if (x < BezXY.get1(0) + nc) {
            BezXY.set1(0, x - nc);
            BezXY.Insert(1, x, y);
            return 1;
        }
        // The same at the far end: inserting at u goes before the last point, which moves up to u
        // + 1 and remains the end.
        if (BezXY.get1(u) - nc < x) {
            BezXY.set1(u, x + nc);
            BezXY.Insert(u, x, y);
            return u;
        }
        for (int i = 0; i <= u; ++i) {
            if (x <= BezXY.get1(i)) {
                BezXY.Insert(i, x, y);
                RuleUncrowd(i);
                return i;
            }
        }
        return 0;
    });
}

// Restores the spacing from index first onwards in two passes: pushing points forward, then
// removing those pushed too near the last point but one. With a spacing of 50 and first = 1,
// stations 0, 100, 110, 120, 230, 400 become 0, 100, 150, 200, 230, 400, and then 200 goes because
// it is past 230 - 50.
void BezierStartEndY0::RuleUncrowd(int first)
{
    RecordFailure::attempt(ruleUncrowdFailure, [&] {
        const int u = BezXY.UBound();
        const int nc = noCrowd;
        // Stops at u - 3, so the last write is to u - 2: the last two points are never pushed.
        for (int j = first; j <= u - 3; ++j) {
            if (BezXY.get1(j + 1) < BezXY.get1(j) + nc)
                BezXY.set1(j + 1, BezXY.get1(j) + nc);
        }
        // Runs downwards, so a removal shifts only indexes already visited. The last point but one
        // is looked up each time because the list shrinks.
        for (int i = u - 2; i >= first; --i) {
            const int lastButOne = BezXY.UBound() - 1;
            if (BezXY.get1(lastButOne) - nc < BezXY.get1(i)) {
                BezXY.Remove(i);
                --numBez;
            }
        }
    });
}

// Finds the end by numBez and not by the list's own bound. Like the other plain readers beside it,
// it has no attempt of its own, so an exception from the list goes up to the caller.
int BezierStartEndY0::GetLastBezX() const
{
    return BezXY.get1(numBez - 1);
}

int BezierStartEndY0::GetFirstBezX() const
{
    return BezXY.get1(0);
}

int BezierStartEndY0::GetBezX(int i) const
{
    return BezXY.get1(i);
}

int BezierStartEndY0::GetBezY(int i) const
{
    return BezXY.get2(i);
}

// Returns the maximum noted as points were added, or recounted by RemoveBezPoint; nothing is
// searched here.
double BezierStartEndY0::GetMaxY() const
{
    return maxY;
}

int BezierStartEndY0::GetNumBez() const
{
    return RecordFailure::attempt(getNumBezFailure, 0, [&] { return numBez; });
}

// Neither reads nor clears the stale mark. If the mark is set, a later CalcAllControlPointsSmooth
// replaces these controls with its own.
void BezierStartEndY0::CalcAllControlPointsParallel()
{
    RecordFailure::attempt(parallelFailure, [&] { calcAllControlPointsOnePass(Scheme::Parallel); });
}

// Columns 1 and 2 hold the control on the left of point i, columns 3 and 4 the one on its right.
// These readers start no computation; they give what the last scheme stored.
double BezierStartEndY0::GetCP_LtX(int i) const
{
    return RecordFailure::attempt(getCP_LtXFailure, 0.0, [&] { return CP_LXY_RXY.get1(i); });
}

double BezierStartEndY0::GetCP_LtY(int i) const
{
    return RecordFailure::attempt(getCP_LtYFailure, 0.0, [&] { return CP_LXY_RXY.get2(i); });
}

double BezierStartEndY0::GetCP_RtX(int i) const
{
    return RecordFailure::attempt(getCP_RtXFailure, 0.0, [&] { return CP_LXY_RXY.get3(i); });
}

double BezierStartEndY0::GetCP_RtY(int i) const
{
    return RecordFailure::attempt(getCP_RtYFailure, 0.0, [&] { return CP_LXY_RXY.get4(i); });
}

void BezierStartEndY0::DisplayBez() const
{
    // The point list's own list: "-0000#" values, two blanks, a carriage
    // return after each point.
    BezXY.displayAll();
}

void BezierStartEndY0::DisplayCP() const
{
    CP_LXY_RXY.displayAll();
}

// Puts a point on the present curve at the station, moved if needed to keep the spacing. Returns
// its index, or -1 at or before the first point, -2 at or past the last, -3 when the line is full,
// -4 when there is no room or no readable height, -5 when the curve is above maxAllowedY there.
int BezierStartEndY0::AddBezPointAtPositionX(double station)
{
    return RecordFailure::attempt(addBezPointAtPositionXFailure, 0, [&] {
        int a = RealToInt::round(station, QStringLiteral("the station of a new deck point"));
        if (a <= GetFirstBezX())
            return -1;
        if (a >= GetLastBezX())
            return -2;
        if (numBez >= maxBezPoints)
            return -3;

        const int last = numBez - 1;
        // Gives the first point from index 1 at or past the station, capped at the last, so its
        // left neighbour c - 1 is always a real index.
        const auto rightNeighbour = [&](int at) {
            int c = 1;
            while (c < last && BezXY.get1(c) < at)
                ++c;
            return c;
        };
        int c = rightNeighbour(a);
        int g = c - 1;
        const int nc = noCrowd;
        bool shifted = false;
        // Spacing 50, neighbours 100 and 220, station 200: 20 from the right one, so it moves to
        // 170, which is 70 from the left one and stays.
        if (BezXY.get1(c) - a < nc) {
            a = BezXY.get1(c) - nc;
            shifted = true;
        }
        if (a - BezXY.get1(g) < nc) {
            a = BezXY.get1(g) + nc;
            shifted = true;
        }
        // One shift may undo the other, or carry the station past a neighbour, so both neighbours
        // are looked up again. Spacing 50, neighbours 100 and 180, station 150: it moves to 130,
        // then back to 150, still only 30 from 180, and is refused.
        if (shifted) {
            c = rightNeighbour(a);
            g = c - 1;
            if (std::abs(a - BezXY.get1(g)) < nc || std::abs(a - BezXY.get1(c)) < nc)
                return -4;
        }

        const int xg = BezXY.get1(g);
        const int xc = BezXY.get1(c);
        if (std::abs(xg - xc) < sameStation)
            show("AddBezPointAtPositionX is passing equal valued X endpoints which is not right");
        bool onCurve = false;
        // The height is read on the curve as it stands, with the right control of g and the left
        // control of c, so the controls must belong to the present points.
        const double h =
            MathMethods::rBezierY_FromKnownX(xg, BezXY.get2(g), xc, BezXY.get2(c), GetCP_RtX(g), GetCP_RtY(g),
                                             GetCP_LtX(c), GetCP_LtY(c), a, &onCurve);
        // A segment the curve cannot be read on (its message is shown) leaves
        // no height to put a point at.
        if (!onCurve)
            return -4;
        if (maxAllowedY < h)
            return -5;

        // AddBezPointIfRoom tests again and has codes of its own, passed on as they are: its -2
        // means too high, while -2 from the tests above means past the last point.
        const int r = AddBezPointIfRoom(a, RealToInt::round(h, QStringLiteral("the height of a new deck point")));
        if (r < 0)
            show("Unexpected. AddBezPointIfRoom detected a problem that was not detected by AddBezPointAtPositionX");
        return r;
    });
}

void BezierStartEndY0::SetMaxBez(int n)
{
    RecordFailure::attempt(setMaxBezFailure, [&] {
        // At least 3, so there is room for one point between the ends. The minimum is pulled down
        // with it, never left above the maximum: with a minimum of 5, setting 4 makes both 4.
        // Points already in the line are not removed.
        maxBezPoints = n < 3 ? 3 : n;
        if (maxBezPoints < minBezPoints)
            minBezPoints = maxBezPoints;
    });
}

void BezierStartEndY0::CalcAllControlPointsBisector()
{
    RecordFailure::attempt(bisectorFailure, [&] { calcAllControlPointsOnePass(Scheme::Bisector); });
}

// The index is taken as given, with -1 for no point chosen. It names a position in the list and
// not a point, which is why RemoveBezPoint clears it.
void BezierStartEndY0::SetChosenBezIndex(int index)
{
    chosenBez = index;
    needToRecalcCP = true;
}

int BezierStartEndY0::GetChosenBezIndex() const
{
    return chosenBez;
}

int BezierStartEndY0::GetMinBezPoints() const
{
    return minBezPoints;
}

// The mirror of SetMaxBez: raising the minimum above the maximum raises the maximum too.
// RemoveBezPoint does not consult this minimum.
void BezierStartEndY0::SetMinBez(int n)
{
    RecordFailure::attempt(setMinBezFailure, [&] {
        minBezPoints = n < 3 ? 3 : n;
        if (maxBezPoints < minBezPoints)
            maxBezPoints = minBezPoints;
    });
}

// With -1 nothing is removed, but the controls are still marked stale and computed again. The
// recomputation uses the smooth scheme, whichever scheme filled the controls before.
void BezierStartEndY0::RemoveBezPoint(int i)
{
    RecordFailure::attempt(removeBezPointFailure, [&] {
        if (i != -1) {
            const int before = BezXY.UBound();
            BezXY.Remove(i);
            // The count follows the list: a refused removal leaves both.
            if (BezXY.UBound() < before)
                --numBez;
            chosenBez = -1;
            // The point removed may have been the highest, so the maximum is counted afresh; this
            // needs at least one point left.
            maxY = BezXY.get2(0);
            for (int k = 1; k <= BezXY.UBound(); ++k)
                maxY = std::max(maxY, static_cast<double>(BezXY.get2(k)));
        }
        needToRecalcCP = true;
        CalcAllControlPointsSmooth();
    });
}

int BezierStartEndY0::GetMaxBezPoints() const
{
    return maxBezPoints;
}

int BezierStartEndY0::GetNoCrowd() const
{
    return noCrowd;
}

// Read when a point is added by AddBezPointAtPositionX or AddBezPointIfRoom; heights already in
// the line are not lowered.
void BezierStartEndY0::SetMaxAllowedY(double v)
{
    maxAllowedY = v;
}

double BezierStartEndY0::GetMaxAllowedY() const
{
    return maxAllowedY;
}

// Inserts the point without moving others and returns its index, or a negative code: -1 too near
// an end, -2 above maxAllowedY, -3 line full, -4 no room between its neighbours. A station beyond
// an end by at least the spacing is accepted and becomes the new end.
int BezierStartEndY0::AddBezPointIfRoom(int x, int y)
{
    return RecordFailure::attempt(addBezPointIfRoomFailure, 0, [&] {
        const int u = BezXY.UBound();
        const int first = BezXY.get1(0);
        const int last = BezXY.get1(u);
        const int nc = noCrowd;
        if (std::abs(x - first) < nc || std::abs(x - last) < nc)
            return -1;
        if (maxAllowedY < y)
            return -2;
        if (numBez == maxBezPoints)
            return -3;
        // Called after the list has taken the point, so an insertion that throws leaves the count
        // and the maximum as they were.
        const auto added = [&](int at) {
            ++numBez;
            maxY = std::max(maxY, static_cast<double>(y));
            return at;
        };
        if (x < first) {
            BezXY.Insert(0, x, y);
            return added(0);
        }
        if (last < x) {
            BezXY.Append(x, y);
            return added(u + 1);
        }
        for (int i = 1; i <= u; ++i) {
            if (x <= BezXY.get1(i)) {
                if (std::abs(x - BezXY.get1(i)) < nc && std::abs(x - BezXY.get1(i - 1)) < nc)
                    return -4;
                BezXY.Insert(i, x, y);
                return added(i);
            }
        }
        return 0;
    });
}

// Sets how short the handles at interior points are: the distance to the neighbour is divided by n
// / 10. For a neighbour 300 away, 10 gives a handle of 300, 30 gives 100 and 100 gives 30.
void BezierStartEndY0::SetPowerTangent(int n)
{
    powerTangent = limitedFactor(n);
}

// Shapes the last point's inner control in the Parallel and Bisector schemes; the smooth scheme
// does not read it.
void BezierStartEndY0::SetSternSharp(int n)
{
    sternSharp = limitedFactor(n);
}

void BezierStartEndY0::SetBowSharp(int n)
{
    bowSharp = limitedFactor(n);
    needToRecalcCP = true;
}

// Gives each interior point a tangent in three steps: a first one from the angle at the point,
// then two corrections, each from samples of the curve the step before produced. With two points
// only the end rows are set.
void BezierStartEndY0::CalcAllControlPointsSmooth()
{
    if (!needToRecalcCP)
        return;
    // Cleared first: a computation that fails is not retried until the
    // points change again.
    needToRecalcCP = false;
    RecordFailure::attempt(smoothFailure, [&] {
        const int n = numBez;
        // A negative count would turn into a huge size in the conversion, hence the floor of 0.
        std::vector<double> x(static_cast<std::size_t>(std::max(n, 0)));
        std::vector<double> y(x.size());
        for (int k = 0; k < n; ++k) {
            x[k] = BezXY.get1(k);
            y[k] = BezXY.get2(k);
        }
        // The argument is the highest index, so this makes rows 0 to n - 1, one for each point.
        CP_LXY_RXY.myRedim(n - 1);
        if (n < 2) {
            // A single point has no segment: its controls are the point itself.
            if (n == 1)
                CP_LXY_RXY.set(0, x[0], y[0], x[0], y[0]);
            return;
        }

        // End rows: the outer control on the point, the inner handle vertical,
        // a third of the (whole-millimetre) height difference to the neighbour.
        const int h0 = BezXY.get2(0);
        const int h1 = BezXY.get2(1);
        const int hLast = BezXY.get2(n - 1);
        const int hBefore = BezXY.get2(n - 2);
        // With end heights 300 and 240 the inner control stands at 300 - 20 = 280, at the end's
        // own station, so the curve leaves the end vertically.
        CP_LXY_RXY.set(0, x[0], y[0], x[0], y[0] + (h1 - h0) / 3.0);
        CP_LXY_RXY.set(n - 1, x[n - 1], y[n - 1] + (hBefore - hLast) / 3.0, x[n - 1], y[n - 1]);

        const double pt = powerTangent / 10.0;
        std::vector<double> handleLeft(x.size()), handleRight(x.size());
        std::vector<double> ax(x.size()), ay(x.size()), bx(x.size()), by(x.size());

        // First tangents, perpendicular to the bisector of each interior
        // angle, cut back to the neighbours' stations.
        for (int k = 1; k <= n - 2; ++k) {
            const double dL = MathMethods::rHypo(x[k] - x[k - 1], y[k] - y[k - 1]);
            const double dR = MathMethods::rHypo(x[k] - x[k + 1], y[k] - y[k + 1]);
            const double s = MathMethods::rBisectorTangentSlope(x[k - 1], y[k - 1], x[k], y[k], x[k + 1], y[k + 1]);
            const double b = y[k] - x[k] * s;
            // Kept for both corrections below, in full length even where the control is cut back.
            handleLeft[k] = dL / pt;
            handleRight[k] = dR / pt;
            // cos(atan(s)) turns a length along the tangent into a station distance. For a handle
            // of 100 and slope 0.75 it is 0.8: the left control stands 80 back and 60 lower.
            const double c = std::cos(std::atan(s));
            double lx = x[k] - handleLeft[k] * c;
            double ly = s * lx + b;
            double rx = x[k] + handleRight[k] * c;
            double ry = s * rx + b;
            // The height is taken from the same tangent at the cut station, so the handle gets
            // shorter but keeps its direction.
            if (lx < x[k - 1]) {
                lx = x[k - 1];
                ly = s * x[k - 1] + b;
            }
            if (x[k + 1] < rx) {
                rx = x[k + 1];
                ry = s * x[k + 1] + b;
            }
            CP_LXY_RXY.set(k, lx, ly, rx, ry);
        }

        // Each interior point takes a sample on either segment, tFromPoint
        // along the parameter from it.
        const auto sample = [&](double tFromPoint) {
            // Segment j runs from point j - 1 to point j. Its sample near the end serves point j
            // as the left one, its sample near the start serves point j - 1 as the right one: with
            // 0.4 these lie at parameters 0.6 and 0.4. The ends take no samples, as their controls
            // are not turned.
            for (int j = 1; j <= n - 1; ++j) {
                const PowerCubic segment(x[j - 1], y[j - 1], GetCP_RtX(j - 1), GetCP_RtY(j - 1), GetCP_LtX(j),
                                         GetCP_LtY(j), x[j], y[j]);
                if (j <= n - 2) {
                    ax[j] = segment.x(1 - tFromPoint);
                    ay[j] = segment.y(1 - tFromPoint);
                }
                if (j >= 2) {
                    bx[j - 1] = segment.x(tFromPoint);
                    by[j - 1] = segment.y(tFromPoint);
                }
            }
        };
        // Each interior tangent turns to the chord of its two samples, with
        // the handle lengths of the first pass and no cut-back, so a control
        // may reach past a neighbour's station.
        const auto reaim = [&] {
            for (int k = 1; k <= n - 2; ++k) {
                const double hL = handleLeft[k];
                const double hR = handleRight[k];
                // Samples at nearly one station, or in reverse order, give no usable slope. The
                // handles are then set vertical, the left control below the point and the right
                // one above it, which also avoids a division by zero.
                if (bx[k] - ax[k] < levelTest) {
                    CP_LXY_RXY.set(k, x[k], y[k] - hL, x[k], y[k] + hR);
                    continue;
                }
                const double s = (by[k] - ay[k]) / (bx[k] - ax[k]);
                // The station part of a handle of fixed length on slope s. For 100 and 0.75 it is
                // the root of 10000 / 1.5625, which is 80, and the height part is 60.
                const double uL = std::sqrt(hL * hL / (1 + s * s));
                const double uR = std::sqrt(hR * hR / (1 + s * s));
                CP_LXY_RXY.set(k, x[k] - uL, y[k] - s * uL, x[k] + uR, y[k] + s * uR);
            }
        };
        // The order matters: all samples are taken before any tangent turns, and the second pair
        // works on the controls the first pair wrote. The first looks far from the point, the
        // second close to it.
        sample(0.4);
        reaim();
        sample(0.1);
        reaim();
    });
}

// Stores the limits for RuleNearPointRestrictions and moves nothing. The stations on the right are
// added to the right end's station, so limits to the left of that end are negative.
void BezierStartEndY0::SetMinMaxLtRt(int minXFromLt, int maxXFromLt, int minYFromLt, int minXFromRt,
                                     int maxXFromRt, int minYFromRt)
{
    RecordFailure::attempt(setMinMaxLtRtFailure, [&] {
        min_xFromLt = minXFromLt;
        max_xFromLt = maxXFromLt;
        min_yFromLt = minYFromLt;
        min_xFromRt = minXFromRt;
        max_xFromRt = maxXFromRt;
        min_yFromRt = minYFromRt;
    });
}

// Holds the second point and the last but one within station ranges measured from the ends given,
// and above a least height. With leftX 0 and limits 40 and 200, a second point at 20 moves to 40
// and one at 250 to 200. In a line of three points both rules act on the same point, and the
// right-hand one has the last word.
void BezierStartEndY0::RuleNearPointRestrictions(int leftX, int /*unused*/, int rightX, int rightY)
{
    RecordFailure::attempt(ruleNearPointRestrictionsFailure, [&] {
        const int k = GetIndexLastBezPoint() - 1;
        if (BezXY.get1(1) < leftX + min_xFromLt)
            BezXY.set1(1, leftX + min_xFromLt);
        if (leftX + max_xFromLt < BezXY.get1(1))
            BezXY.set1(1, leftX + max_xFromLt);
        // On the left the least height is an absolute one; on the right it is measured down from
        // rightY, so 300 and 20 give a floor of 280.
        if (BezXY.get2(1) < min_yFromLt)
            BezXY.set2(1, min_yFromLt);
        if (BezXY.get1(k) < rightX + min_xFromRt)
            BezXY.set1(k, rightX + min_xFromRt);
        if (rightX + max_xFromRt < BezXY.get1(k))
            BezXY.set1(k, rightX + max_xFromRt);
        if (BezXY.get2(k) < rightY - min_yFromRt)
            BezXY.set2(k, rightY - min_yFromRt);
    });
}

// Changes the count alone and leaves the list untouched, so the caller has to bring the two into
// step.
void BezierStartEndY0::SetNumBez(int n)
{
    RecordFailure::attempt(setNumBezFailure, [&] { numBez = n; });
}

// Searches the interior points only, so an end is never the answer. Of two equally near points the
// lower index wins, and a line without interior points gives 1.
int BezierStartEndY0::NearestPoint(double x, double y) const
{
    return RecordFailure::attempt(nearestPointFailure, 0, [&] {
        int best = 1;
        double bestDistance = 0.0;
        for (int k = 1; k <= numBez - 2; ++k) {
            const double d = MathMethods::rHypo(BezXY.get1(k) - x, BezXY.get2(k) - y);
            if (k == 1 || d < bestDistance) {
                best = k;
                bestDistance = d;
            }
        }
        return best;
    });
}

void BezierStartEndY0::ChosenBezHeightChange(int step)
{
    RecordFailure::attempt(chosenBezHeightChangeFailure, [&] {
        if (chosenBez != -1)
            BezXY.set2(chosenBez, BezXY.get2(chosenBez) + step);
    });
}

// A point must be chosen first: unlike ChosenBezHeightChange, this does not test for -1.
void BezierStartEndY0::SetChosenBezY(int y)
{
    RecordFailure::attempt(setChosenBezYFailure, [&] {
        BezXY.set2(chosenBez, y);
        needToRecalcCP = true;
    });
}

int BezierStartEndY0::GetChosenBezX() const
{
    return RecordFailure::attempt(getChosenBezXFailure, 0, [&] {
        // No choice is answered with a number and not a failure, so callers must compare before
        // using it as a station.
        return chosenBez == -1 ? noChosenPoint : BezXY.get1(chosenBez);
    });
}

int BezierStartEndY0::GetChosenBezY() const
{
    return RecordFailure::attempt(getChosenBezYFailure, 0, [&] {
        return chosenBez == -1 ? noChosenPoint : BezXY.get2(chosenBez);
    });
}

void BezierStartEndY0::ChosenBezLocationChange(int step)
{
    RecordFailure::attempt(chosenBezLocationChangeFailure, [&] {
        if (chosenBez != -1)
            BezXY.set1(chosenBez, BezXY.get1(chosenBez) + step);
    });
}

int BezierStartEndY0::GetFirstBezY() const
{
    return RecordFailure::attempt(getFirstBezYFailure, 0, [&] { return BezXY.get2(0); });
}

// Tells whether the segment from point i to i + 1 turns back in station, which would give one
// station several heights. Only the x cubic is looked at, in 30 steps. On a segment from 0 to 100
// with controls at 150 and -50, x falls around the middle and the answer is true. Point i must not
// be the last.
bool BezierStartEndY0::IsThereLoop(int i) const
{
    return RecordFailure::attempt(isThereLoopFailure, false, [&] {
        const double start = BezXY.get1(i);
        double A, B, C, D;
        MathMethods::bezier(A, B, C, D, start, BezXY.get1(i + 1), GetCP_RtX(i), GetCP_LtX(i + 1));
        double previous = start;
        for (int k = 1; k <= loopSamples; ++k) {
            // The divisor matches loopSamples, so the last sample is the segment's end; the two
            // have to change together.
            const double s = MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, k / 30.0);
            // Written as a negation so that a standstill counts as a loop, and a NaN too.
            if (!(s > previous))
                return true;
            previous = s;
        }
        return false;
    });
}

void BezierStartEndY0::SetChosenBezX(int x)
{
    RecordFailure::attempt(setChosenBezXFailure, [&] {
        BezXY.set1(chosenBez, x);
        needToRecalcCP = true;
    });
}

void BezierStartEndY0::SetBezY(int i, int y)
{
    RecordFailure::attempt(setBezYFailure, [&] {
        BezXY.set2(i, y);
        needToRecalcCP = true;
    });
}

void BezierStartEndY0::SetBezX(int i, int x)
{
    RecordFailure::attempt(setBezXFailure, [&] {
        BezXY.set1(i, x);
        needToRecalcCP = true;
    });
}

// Gives the point at the station or the nearest one before it. For points at 0, 100 and 300,
// station 100 gives 1, 150 gives 1 and 300 gives 2.
int BezierStartEndY0::GetBezIndexToLeft(int station) const
{
    return RecordFailure::attempt(getBezIndexToLeftFailure, -1, [&] {
        // A station off the line has no point to its left: -1, which no
        // caller can take for a point.
        if (station < GetFirstBezX()) {
            show("GetBezIndexToLeft passed an out of range value: too small");
            return -1;
        }
        if (GetLastBezX() < station) {
            show("GetBezIndexToLeft passed an out of range value: too big");
            return -1;
        }
        const int n = GetNumBez();
        for (int i = 1; i <= n - 1; ++i) {
            const int xi = BezXY.get1(i);
            if (xi == station)
                return i;
            if (station < xi)
                return i - 1;
        }
        // Only a one-point line gets here, at that point's station.
        return n == 1 ? 0 : -1;
    });
}

// Puts a point on the curve at exactly this station and returns its index, or -1. Spacing, the
// greatest number of points and maxAllowedY are not tested here, so they are the caller's concern.
int BezierStartEndY0::AddBezPointAuthorizedPositionX(int station)
{
    return RecordFailure::attempt(addBezPointAuthorizedPositionXFailure, -1, [&] {
        const int i = GetBezIndexToLeft(station);
        const int j = i + 1;
        // Off the line, or at the stern end's station: no segment to put a
        // point on.
        if (i < 0 || j > BezXY.UBound())
            return -1;
        const int xi = BezXY.get1(i);
        const int xj = BezXY.get1(j);
        if (std::abs(xi - xj) < sameStation)
            show("AddBezPointAuthorizedPositionX is passing equal valued X endpoints which is not right");
        bool onCurve = false;
        const double h = MathMethods::rBezierY_FromKnownX(xi, BezXY.get2(i), xj, BezXY.get2(j), GetCP_RtX(i),
                                                          GetCP_RtY(i), GetCP_LtX(j), GetCP_LtY(j), station,
                                                          &onCurve);
        // The curve could not be read there (its message is shown): a point at
        // a made-up height would bend the deck, so none is added.
        if (!onCurve)
            return -1;
        // Inserted at j, the new point comes between i and the old right neighbour, which moves up
        // by one.
        BezXY.Insert(j, station, RealToInt::round(h, QStringLiteral("the height of a new deck point")));
        ++numBez;
        return j;
    });
}

// Shortens the line to the design's length. With length 4000 and stations 0, 2000, 4000, 4200 and
// 4500, the end moves from 4500 to 4000, then 4200 and the old 4000 go, leaving 0, 2000 and 4000.
void BezierStartEndY0::RuleNoHangingOffStern()
{
    RecordFailure::attempt(ruleNoHangingOffSternFailure, [&] {
        const int length = designLength();
        // The stern end stays the stern end: it moves back to the length, and
        // the points between it and its old station go.
        const int stern = GetIndexLastBezPoint();
        bool sternMoved = false;
        if (stern >= 1 && length < BezXY.get1(stern)) {
            SetBezX(stern, length);
            sternMoved = true;
        }
        // Starts below the moved end so that it is kept, and runs downwards because each removal
        // shifts the points after it.
        for (int p = GetIndexLastBezPoint() - (sternMoved ? 1 : 0); p >= 0; --p) {
            const int xp = BezXY.get1(p);
            // A point left at the moved stern's own station would sit on it.
            if (length < xp || (sternMoved && p > 0 && xp == length))
                RemoveBezPoint(p);
        }
        // Needed when the end moved but no point was removed. After a removal the controls are
        // already fresh, and this call returns at once.
        if (sternMoved)
            CalcAllControlPointsSmooth();
    });
}

int BezierStartEndY0::GetIndexLastBezPoint() const
{
    return RecordFailure::attempt(getIndexLastBezPointFailure, 0, [&] { return numBez - 1; });
}

int BezierStartEndY0::GetLastBezY() const
{
    return RecordFailure::attempt(getLastBezYFailure, 0, [&] { return BezXY.get2(numBez - 1); });
}

void BezierStartEndY0::AppendBezPoint(int /*x*/, int /*y*/)
{
}

// Computes the controls for the Parallel and Bisector schemes, which differ in the slope at
// interior points and in how a control is cut back. Parallel takes the slope of the line joining
// the two neighbours. At least two points are needed, as the end rows read their neighbours.
void BezierStartEndY0::calcAllControlPointsOnePass(Scheme scheme)
{
    const int n = numBez;
    const auto X = [&](int k) { return static_cast<double>(BezXY.get1(k)); };
    const auto Y = [&](int k) { return static_cast<double>(BezXY.get2(k)); };
    const double bs = bowSharp / 10.0;
    const double ss = sternSharp / 10.0;
    const double pt = powerTangent / 10.0;

    CP_LXY_RXY.myRedim(n - 1);
    // End rows: the outer control on the point; the inner one shaped by the
    // end factor, a vertical handle to the neighbour's height at 1 and a
    // tenth of the way forward and up at 10.
    CP_LXY_RXY.set(0, X(0), Y(0), X(0) + (X(1) / 10) * ((bs - 1) / 9), Y(1) / bs);
    const int lastChord = BezXY.get1(n - 1) - BezXY.get1(n - 2);
    CP_LXY_RXY.set(n - 1, X(n - 1) - (lastChord / 10.0) * ((ss - 1) / 9), Y(n - 2) / ss, X(n - 1), Y(n - 1));

    for (int k = 1; k <= n - 2; ++k) {
        const double xk = X(k), yk = Y(k);
        const double xm = X(k - 1), ym = Y(k - 1);
        const double xp = X(k + 1), yp = Y(k + 1);
        const double dL = MathMethods::rHypo(xk - xm, yk - ym);
        const double dR = MathMethods::rHypo(xk - xp, yk - yp);
        double s = 0.0;
        if (scheme == Scheme::Bisector)
            s = MathMethods::rBisectorTangentSlope(xm, ym, xk, yk, xp, yp);
        else if (std::abs(xp - xm) >= levelTest)
            s = (yp - ym) / (xp - xm);  // neighbours at one station leave the tangent level
        const double b = yk - xk * s;
        const double c = std::cos(std::atan(s));
        double lx = xk - (dL / pt) * c;
        double ly = s * lx + b;
        double rx = xk + (dR / pt) * c;
        double ry = s * rx + b;
        // Bisector slides the control along its tangent to the neighbour's station, Parallel
        // changes the station and keeps the height. With slope 0.5, a control at -20, 80 and a
        // neighbour at 0, Bisector gives height 90 and Parallel 80.
        if (lx < xm) {
            lx = xm;
            if (scheme == Scheme::Bisector)
                ly = s * xm + b;
        }
        if (xp < rx) {
            rx = xp;
            if (scheme == Scheme::Bisector)
                ry = s * xp + b;
        }
        CP_LXY_RXY.set(k, lx, ly, rx, ry);
    }
}

int BezierStartEndY0::designLength() const
{
    // Asked for at each call and not kept in this class, so the stern rule works with the length
    // as stored at that moment.
    return DesignParts::ownerOrOpen(owner).storedNow(DesignStore::iLength);
}
