/*
 * Works out the keel's draft and the seam's height at stations along the hull, draws both lines,
 * and sums the lateral plane below the waterline. The untweaked rocker is made of five kinds of
 * reading in a row: an end curve above water, a straight tangent end, an arc to the deepest point,
 * and the same mirrored to the stern. Its calculations start from one copy of the stored inputs,
 * search the step where the tangent ends stop, and derive the ends from those steps, in that
 * order. The steps and ends are kept in members beside the inputs they belong to, so even a
 * reading can change the object's state. Drafts are positive below the waterline and negative
 * above it.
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
#include "core/RealToInt.h"
#include "core/math/Angles.h"
#include "core/math/PowerCubic.h"
#include "geometry/DesignParts.h"
#include "geometry/QuarterArc.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>
#include <new>
#include "geometry/SideviewParts.h"

using namespace SideviewParts;

// The eleven inputs of the untweaked rocker (letters as the formulas use them).
struct Sideview::Rocker {
    int N = 0;   // length: station of the stern tip
    int C = 0;   // enter: bow waterline station
    int I = 0;   // leave: stern waterline station
    int O = 0;   // station of the greatest draft
    int V = 0;   // greatest draft
    int B = 0;   // bow value factor
    int mB = 0;  // bow station factor
    int mS = 0;  // stern station factor
    int S = 0;   // stern value factor
    int Hb = 0;  // seam height at the bow tip
    int Hs = 0;  // seam height at the stern tip

    // Both arcs start at the waterline with value 0 and end at the greatest draft, so the
    // parameter grows from the hull's end towards the middle on either side, and the same step
    // search serves bow and stern.
    QuarterArc bowArc() const { return QuarterArc(C, 0.0, O, V, mB, B); }
    QuarterArc sternArc() const { return QuarterArc(I, 0.0, O, V, mS, S); }
};

Sideview::Sideview(DesignParts& owner)
    : deckBL(std::make_unique<BezierStartEndY0>(&owner))
    , rockerTwk(std::make_unique<TwkRckBez>(&owner))
    , owner(owner)
{
}

bool Sideview::_Untitled_Action()
{
    return true;
}

// ---------------------------------------------------------------- rocker

Sideview::Rocker Sideview::readRocker() const
{
    // One copy is taken for a whole calculation, so that its steps, ends and curves are all worked
    // out from the same inputs.
    Rocker r;
    r.N = owner.storedNow(DesignStore::iLength);
    r.C = owner.storedNow(DesignStore::iEnter);
    r.I = owner.storedNow(DesignStore::iLeave);
    r.O = owner.storedNow(DesignStore::iRockLocMaxDrft);
    r.V = owner.storedNow(DesignStore::iRockMaxDrft);
    r.B = owner.storedNow(DesignStore::iRock_B);
    r.mB = owner.storedNow(DesignStore::iRock_mB);
    r.mS = owner.storedNow(DesignStore::iRock_mS);
    r.S = owner.storedNow(DesignStore::iRock_S);
    r.Hb = owner.storedNow(DesignStore::iSeamHtBow);
    r.Hs = owner.storedNow(DesignStore::iSeamHtStern);
    return r;
}

// Holds everything startStep works from, its two limits included. An input newly used by the
// search must be added here, or steps found for its former value would be kept.
Sideview::SearchKey Sideview::searchKey(const Rocker& r) const
{
    return {r.N, r.C, r.I, r.O, r.V, r.B, r.mB, r.mS, r.S, r.Hb, r.Hs, iPercentHtEnd, iStopDistance};
}

// Only a stored 1 counts as in use. A failed read is reported and answered with false, which sends
// the callers on to the untweaked rocker.
bool Sideview::isTweakActive()
{
    try {
        return owner.storedNow(DesignStore::iTwkRockInUse) == 1;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("isTweakActive")));
        return false;
    }
}

double Sideview::rDraftAtPoint(int station)
{
    try {
        if (isTweakActive())
            return rDraftAtPointTweak(station);
        return rDraftAtPointOrig(station);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rDraftAtPoint")));
        return 0.0;
    }
}

double Sideview::rDraftAtPointTweak(int station)
{
    try {
        // A height the curve could not give is not a draft: the untweaked
        // rocker stands in for it (the curve has reported the failure).
        const double h = rockerTwk->rY_AtPointX(station);
        if (rockerTwk->isLastLookupFailed())
            return rDraftAtPointOrig(station);
        // The curve gives a height above the waterline, and a draft is measured downwards: a
        // height of -120 is a draft of 120.
        return -h;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rDraftAtPointTweak")));
        return 0.0;
    }
}

// Fills the kept steps and tangent ends ahead of a run of readings, so that rDraftAtPointOrig
// finds both ready while the inputs stay the same. It answers false when the tweaked rocker is in
// use, and also when the preparation fails, without reporting that failure.
bool Sideview::readyStationReadings()
{
    try {
        if (owner.storedNow(DesignStore::iTwkRockInUse) == 1)
            return false;
        DetermineStartEndAngleRocker();
        // The result is dropped on purpose: the call is made to fill foundEnds, and it must follow
        // the step search, whose results it reads.
        tangentEnds(readRocker());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Finds how far along the arc the straight tangent end should reach, counted in steps from the
// waterline end. A step passes when its point is farther from that end than iStopDistance and the
// straight line to it is flatter than a share of the average slope of the overhang above water.
// The answer lies between 1 and 98.
int Sideview::startStep(const Rocker& r, int runBase, int stationFactor, int valueFactor, int endHeight,
                        int overhang) const
{
    const double k = QuarterArc::kStep;
    int e = valueFactor;
    double fraction = iPercentHtEnd / 100.0;
    int step = 0;
    int pass = 0;
    for (;;) {
        ++pass;
        ++step;
        double t = step * k;
        if (step == 99) {
            // No step passed: relax both terms once and try from the start.
            step = 1;
            fraction = fraction + (1 - fraction) / 5;
            e = RealToInt::round(e * 0.8, QStringLiteral("relaxed rocker factor"));
            t = k;
        }
        const double run = runBase - runBase * GeneralMethods::rCosRadianExp(t, stationFactor);
        const double drop = r.V * GeneralMethods::rSinRadianExp(t, e);
        // With iPercentHtEnd 50, an end height of 300 and an overhang of 400, the slope limit is
        // 0.5 * 300 / 400 = 0.375. A point with run 20 and drop 9 has slope 0.45 and fails; one
        // with run 40 and drop 12 has 0.3 and passes if its distance of about 41.8 exceeds
        // iStopDistance. The cast keeps the division from being done in integers.
        const bool passes = iStopDistance < MathMethods::rHypo(run, drop) &&
                            drop / run < fraction * endHeight / static_cast<double>(overhang);
        if (passes || pass > 100)
            break;
    }
    return pass > 99 ? 98 : step;
}

void Sideview::DetermineStartEndAngleRocker()
{
    const Rocker r = readRocker();
    const SearchKey key = searchKey(r);
    // The steps belong to the inputs they were searched for: any change of
    // those inputs searches again, not only an explicit reset to -1.
    if (iStartBowMultiplyDelta != -1 && iStartSternMultiplyDelta != -1 && searchedFor == key)
        return;
    // The old key goes before either step is written. Should a search throw halfway, a new bow
    // step could stand beside an old stern step, and the former key would later accept that pair
    // as valid.
    searchedFor.reset();
    // The bow overhang runs from the tip at station 0 to Enter, so its length is simply C; the
    // stern's is the stretch from Leave to the length, N - I.
    iStartBowMultiplyDelta = startStep(r, r.O - r.C, r.mB, r.B, r.Hb, r.C);
    iStartSternMultiplyDelta = startStep(r, r.I - r.O, r.mS, r.S, r.Hs, r.N - r.I);
    searchedFor = key;
}

// Derives the straight ends from the steps found: parameter, run, drop and angle for bow and
// stern. DetermineStartEndAngleRocker must have run for the same inputs, since a step still at -1
// would give a negative parameter.
Sideview::TangentEnds Sideview::tangentEnds(const Rocker& r)
{
    // The length, the seam heights and the search limits are left out because they affect the ends
    // only through the two steps, which are in the key.
    const EndsKey key{r.C, r.I, r.O, r.V, r.B, r.mB, r.mS, r.S, iStartBowMultiplyDelta, iStartSternMultiplyDelta};
    if (endsFoundFor == key)
        return foundEnds;
    TangentEnds ends;
    const double bowRun = r.O - r.C;
    const double sternRun = r.I - r.O;
    ends.tb = iStartBowMultiplyDelta * QuarterArc::kStep;
    ends.dxb = bowRun - bowRun * GeneralMethods::rCosRadianExp(ends.tb, r.mB);
    ends.dyb = r.V * GeneralMethods::rSinRadianExp(ends.tb, r.B);
    ends.ab = std::atan(ends.dyb / ends.dxb);
    ends.ts = iStartSternMultiplyDelta * QuarterArc::kStep;
    ends.dxs = sternRun - sternRun * GeneralMethods::rCosRadianExp(ends.ts, r.mS);
    ends.dys = r.V * GeneralMethods::rSinRadianExp(ends.ts, r.S);
    ends.as = std::atan(ends.dys / ends.dxs);
    foundEnds = ends;
    endsFoundFor = key;
    return ends;
}

namespace {

// The handle of an above-water end curve: 0.4 of the shortest of the run
// along the tangent, the rise along it and the end's own seam height.
double endHandle(double overhang, double height, double angle)
{
    // The first two candidates are the lengths along the tangent that cross the whole overhang and
    // climb the whole height; a nearly vertical or level tangent divides by 0.0001 instead of a
    // vanishing cosine or sine. For overhang 300, height 400 and an angle with cosine 0.8 and sine
    // 0.6 they are 375 and about 667, so 375 is the shortest and the handle is 150.
    const double g = std::abs(angle - Angles::kHalfPi) < 0.0001 ? overhang / 0.0001 : overhang / std::cos(angle);
    const double f = std::abs(angle) < 0.0001 ? height / 0.0001 : height / std::sin(angle);
    double base = g;
    if (f < g)
        base = f;
    if (height < base)
        base = height;
    return 0.4 * base;
}

}  // namespace

// In (station, height above the waterline): from the bow tip down to Enter,
// leaving the tip vertically and meeting the tangent end with its slope.
Sideview::Segment Sideview::bowEndCurve(const Rocker& r, const TangentEnds& ends)
{
    // The tangent end goes down from Enter, so its backward extension rises towards the tip, and
    // the second control point lies on it. With C = 300, Hb = 400 and a handle of 150 at cosine
    // 0.8 and sine 0.6, the control points are (0, 250) and (180, 90). A handle of 0.4 of the
    // shortest length keeps both between tip and Enter and above the waterline.
    const double h = endHandle(r.C, r.Hb, ends.ab);
    Segment s;
    s.E1 = {0.0, static_cast<double>(r.Hb)};
    s.C1 = {0.0, r.Hb - h};
    s.C2 = {r.C - h * std::cos(ends.ab), h * std::sin(ends.ab)};
    s.E2 = {static_cast<double>(r.C), 0.0};
    return s;
}

// From Leave up to the stern tip, continuing the tangent end and arriving
// at the tip vertically.
Sideview::Segment Sideview::sternEndCurve(const Rocker& r, const TangentEnds& ends)
{
    // The ends are given from Leave to the tip, opposite to the bow in height but still in rising
    // station order. The first control point carries the tangent's slope on past Leave, and the
    // second sits straight below the tip.
    const double h = endHandle(r.N - r.I, r.Hs, ends.as);
    Segment s;
    s.E1 = {static_cast<double>(r.I), 0.0};
    s.C1 = {r.I + h * std::cos(ends.as), h * std::sin(ends.as)};
    s.C2 = {static_cast<double>(r.N), r.Hs - h};
    s.E2 = {static_cast<double>(r.N), static_cast<double>(r.Hs)};
    return s;
}

// The arc gives station and draft from a parameter, so the draft at a station is looked up through
// the readings kept for that half. The start parameter is where the tangent end stops, which the
// callers' stations on the arc lie beyond.
double Sideview::draftOnArc(const Rocker& r, bool bowArc, double startParameter, int station)
{
    QuarterArcReadings& readings = bowArc ? bowRockerReadings : sternRockerReadings;
    return readings.valueAtStation(bowArc ? r.bowArc() : r.sternArc(), station, kStationTolerance,
                                   kRockerEvaluations, startParameter);
}

// Reads the untweaked rocker piece by piece. Running out of memory is passed on to the caller;
// another standard exception is reported and read as a draft of 0.
double Sideview::rDraftAtPointOrig(int station)
{
    try {
        const Rocker r = readRocker();
        // The stored points are answered exactly, before a curve is worked out. Their order
        // decides when two fall together: with Enter at 0, station 0 gives the tip's height and
        // not the waterline.
        if (station == 0)
            return -r.Hb;
        if (station == r.C)
            return 0.0;
        if (station == r.O)
            return r.V;
        if (station == r.I)
            return 0.0;
        if (station == r.N)
            return -r.Hs;

        DetermineStartEndAngleRocker();
        const TangentEnds ends = tangentEnds(r);
        const double x = station;

        // The tangent end is a straight line from 0 at Enter: with C = 300, dxb = 40 and dyb = 30,
        // station 320 has draft 30 * 20 / 40 = 15. Its far point belongs to this branch, so the
        // arc is asked only for stations strictly beyond it.
        if (r.C < x && x <= r.C + ends.dxb)
            return ends.dyb * (x - r.C) / ends.dxb;
        if (r.I - ends.dxs <= x && x < r.I)
            return ends.dys * (r.I - x) / ends.dxs;
        if (r.C + ends.dxb < x && x < r.O)
            return draftOnArc(r, true, ends.tb, station);
        if (r.O < x && x < r.I - ends.dxs)
            return draftOnArc(r, false, ends.ts, station);
        if (x < r.C) {
            if (std::abs(r.C) < 1e-10)
                FailureReporter::show(QStringLiteral(
                    "rDraftAtPoint is passing equal valued X endpoints (0 and pEnter with pEnter = 0) which is not right"));
            const Segment s = bowEndCurve(r, ends);
            // The end curve is in heights, so its reading is negated to give a draft, which is
            // negative here above the waterline.
            return -MathMethods::rBezierY_FromKnownX(s.E1.x, s.E1.y, s.E2.x, s.E2.y, s.C1.x, s.C1.y, s.C2.x, s.C2.y, x);
        }
        if (r.I < x) {
            if (std::abs(r.I - r.N) < 1e-10)
                FailureReporter::show(
                    QStringLiteral("rDraftAtPoint is passing equal valued X endpoints (pLeave = pLength) which is not right"));
            const Segment s = sternEndCurve(r, ends);
            return -MathMethods::rBezierY_FromKnownX(s.E1.x, s.E1.y, s.E2.x, s.E2.y, s.C1.x, s.C1.y, s.C2.x, s.C2.y, x);
        }
        return 0.0;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rDraftAtPointOrig")));
        return 0.0;
    }
}

// ---------------------------------------------------------------- lateral plane

void Sideview::CalcLateralPlane()
{
    const int C = owner.storedNow(DesignStore::iEnter);
    const int I = owner.storedNow(DesignStore::iLeave);

    // The sections solved for the design as it is read the same draft at
    // their stations: theirs is taken rather than read again.
    const XsecGroup* solved = owner.UM->dimXG_Up2D && owner.UM->allXS_Up2D ? owner.XG.get() : nullptr;
    // A solved section is looked up by station / 10 and used only if its own iPoint agrees. If the
    // sections are laid out otherwise, or the station is not a multiple of 10, the draft is read
    // from the rocker.
    const auto draftAt = [this, solved](int station) {
        if (solved && station >= 0 && station % 10 == 0) {
            const auto at = static_cast<std::size_t>(station / 10);
            if (at < solved->axXS.size() && solved->axXS[at].iPoint == station)
                return solved->axXS[at].rDraft;
        }
        return rDraftAtPoint(station);
    };
    double area = 0.0;
    double moment = 0.0;
    // The first whole station strictly after Enter: 305 gives 310, and 300 gives 310 as well. The
    // last one may be Leave itself, in which case the stern triangle has no width and adds
    // nothing.
    const int first = (C / 10) * 10 + 10;
    // The draft stands first so that the product is already a double when it is halved: draft 20
    // over a width of 5 gives 50, while halving the integer width first would cut it to 2 and give
    // 40.
    const double bowTriangle = draftAt(first) * (first - C) / 2;
    area += bowTriangle;
    moment += bowTriangle * (first + C) / 2;
    const int last = (I / 10) * 10;
    const double sternTriangle = draftAt(last) * (I - last) / 2;
    area += sternTriangle;
    moment += sternTriangle * (I + last) / 2;

    double previous = draftAt(first);
    // A wide counter: a station near the largest integer cannot overflow it.
    for (long long x = first + 10LL; x <= last; x += 10) {
        const double d = draftAt(static_cast<int>(x));
        // A 10 mm strip takes the mean of its two drafts and acts at its middle, x - 5. Drafts of
        // 100 at 310 and 110 at 320 give an area of 1050 acting at 315.
        const double strip = (d + previous) / 2 * 10;
        moment += strip * (x - 5);
        area += strip;
        previous = d;
    }

    // A keel line with no draft anywhere has no centroid: its centre is taken
    // midway along the waterline rather than divided by zero.
    iCenterLateralArea = area != 0.0 ? RealToInt::round(moment / area, QStringLiteral("centre of lateral area"))
                                     : RealToInt::round((C + I) / 2.0, QStringLiteral("centre of lateral area"));
    rLateralPlaneArea = area;
    // Marked only once both results are stored; an exception on the way here leaves the flag as it
    // was.
    owner.UM->CLA_Up2D = true;
    owner.UM->computed(&UpToDateManager::CLA_Up2D);
}

// ---------------------------------------------------------------- seam height

// The nine inputs of the seam line (letters as the formulas use them).
struct Sideview::SeamLine {
    int L = 0;   // length
    int Hb = 0;  // seam height at the bow tip
    int P = 0;   // station of the lowest seam
    int Hl = 0;  // lowest seam height
    int Hs = 0;  // seam height at the stern tip
    int B = 0;   // bow value factor
    int mB = 0;  // bow station factor
    int mS = 0;  // stern station factor
    int S = 0;   // stern value factor
};

Sideview::SeamLine Sideview::readSeamLine() const
{
    // The values go in by position, and the callers unpack them by position too. As they are all
    // integers, a changed order in the struct, here or in a caller would compile and silently
    // exchange inputs.
    return {owner.storedNow(DesignStore::iLength),    owner.storedNow(DesignStore::iSeamHtBow), owner.storedNow(DesignStore::iSeamLocHtLow),
            owner.storedNow(DesignStore::iSeamHtLow), owner.storedNow(DesignStore::iSeamHtStern), owner.storedNow(DesignStore::iSeamHt_B),
            owner.storedNow(DesignStore::iSeamHt_mB), owner.storedNow(DesignStore::iSeamHt_mS), owner.storedNow(DesignStore::iSeamHt_S)};
}

// The tips and the lowest point are answered exactly; between them each half is an arc from its
// tip to the lowest seam. Failures are not caught here, unlike in the draft readings, and reach
// the caller.
double Sideview::rSeamHeightAtPoint(int station)
{
    const auto [L, Hb, P, Hl, Hs, B, mB, mS, S] = readSeamLine();

    if (station == 0)
        return Hb;
    if (station == P)
        return Hl;
    if (station == L)
        return Hs;
    if (station < P)
        return bowSeamReadings.valueAtStation(QuarterArc(0.0, Hb, P, Hl, mB, B), station, kStationTolerance,
                                              kSeamEvaluations);
    return sternSeamReadings.valueAtStation(QuarterArc(L, Hs, P, Hl, mS, S), station, kStationTolerance,
                                            kSeamEvaluations);
}

// Passes each short line to the sink as station, end height and offset below it, leaving the sink
// to subtract. With Hb = 300 and Hl = 200 the drop is 100, and the offset grows from 1 towards
// 100. The two stay apart so that a pixel canvas can round each by itself.
void Sideview::walkSeam(const SeamSink& line) const
{
    const auto [L, Hb, P, Hl, Hs, B, mB, mS, S] = readSeamLine();

    // Each half starts 1 mm below its end height and walks to the low point.
    const auto half = [&](int endStation, int endHeight, int stationFactor, int valueFactor) {
        const double drop = endHeight - Hl;
        // Only the arc's stations are used, so its values are left at 0; the offsets are worked
        // out from the drop below.
        const QuarterArc arc(endStation, 0.0, P, 0.0, stationFactor, valueFactor);
        double x = endStation;
        double offset = 1.0;
        for (int i = 1; i <= kArcSteps; ++i) {
            const double t = i * QuarterArc::kStep;
            const double nextX = arc.stationAt(t);
            const double nextOffset = drop * GeneralMethods::rSinRadianExp(t, valueFactor);
            line(x, endHeight, offset, nextX, endHeight, nextOffset);
            x = nextX;
            offset = nextOffset;
        }
    };
    half(0, Hb, mB, B);
    half(L, Hs, mS, S);
}

double Sideview::plainScale(const CanvasSurface& canvas, int length, int maxDraft) const
{
    const qint64 depth = static_cast<qint64>(iHighestDeck) + maxDraft;
    const qint64 w = canvas.width() - 1;
    const qint64 h = canvas.height() - 1;
    // Compares w / length with h / depth by cross-multiplying in 64 bits, which avoids a division,
    // and picks the smaller scale so that the drawing fits both ways. For w = 800, h = 400, length
    // 4000 and depth 500, 400000 is less than 1600000 and the scale is 800 / 4000 = 0.2.
    if (depth * w < static_cast<qint64>(length) * h)
        return static_cast<double>(w) / length;
    return static_cast<double>(h) / depth;
}

void Sideview::DrawSideSeamline(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    const int L = owner.storedNow(DesignStore::iLength);
    const double s = plainScale(canvas, L, owner.storedNow(DesignStore::iRockMaxDrft));
    const int yW = waterlineRow(canvas, waterlinePercent);
    // Rows grow downwards, so the height is taken from the waterline's row and the offset added
    // back: at scale 0.2, height 300 and offset 50 give yW - 60 + 10.
    const auto row = [&](int endHeight, double offset) { return yW - nearest(s * endHeight) + nearest(s * offset); };
    canvas.setForeColor(colour);
    walkSeam([&](double x1, int h1, double o1, double x2, int h2, double o2) {
        canvas.pixLine(nearest(s * x1), row(h1, o1), nearest(s * x2), row(h2, o2));
    });
    canvas.setForeColor(black);
}

void Sideview::DrawSideSeamIso(cnIsotropic& canvas, const QColor& colour)
{
    canvas.setForeColor(colour);
    walkSeam([&](double x1, int h1, double o1, double x2, int h2, double o2) {
        canvas.DrawRealLine(x1, h1 - o1, x2, h2 - o2);
    });
    canvas.setForeColor(black);
}

// ---------------------------------------------------------------- rocker drawing

void Sideview::walkRocker(const LineSink& line)
{
    // Sends the whole untweaked rocker to the sink as short lines in stations and drafts, from one
    // reading of the inputs. The sinks choose the sign: canvas rows grow with the draft, while the
    // isotropic drawing takes heights and negates it.
    const Rocker r = readRocker();
    DetermineStartEndAngleRocker();
    const TangentEnds ends = tangentEnds(r);

    // Tangent end, arc from the start step to the low point, closing line.
    const auto arcWalk = [&](const QuarterArc& arc, int fromStep) {
        double x = arc.endStation;
        double d = 0.0;
        // Starting at fromStep and not at 1 makes the first line the straight tangent end: it runs
        // from the waterline to the point of that step in one piece, as rDraftAtPointOrig reads
        // it.
        for (int i = fromStep; i <= kArcSteps; ++i) {
            const double t = i * QuarterArc::kStep;
            const double nextX = arc.stationAt(t);
            const double nextD = arc.valueAt(t);
            line(x, d, nextX, nextD);
            x = nextX;
            d = nextD;
        }
        line(x, d, r.O, r.V);
    };
    arcWalk(r.bowArc(), iStartBowMultiplyDelta);
    arcWalk(r.sternArc(), iStartSternMultiplyDelta);

    // The end curves in equal steps of their Bezier parameter; a draft is the
    // height negated.
    const auto endWalk = [&](const Segment& s) {
        // Negating the heights of all four points negates the whole curve, so its points come out
        // as drafts directly.
        const PowerCubic curve(s.E1.x, -s.E1.y, s.C1.x, -s.C1.y, s.C2.x, -s.C2.y, s.E2.x, -s.E2.y);
        double x = s.E1.x;
        double d = -s.E1.y;
        // Step 0 only repeats the starting point as a line of no length; the last step has
        // parameter 1 and ends exactly on the segment's end.
        for (int m = 0; m <= kEndCurveSteps; ++m) {
            const double t = static_cast<double>(m) / kEndCurveSteps;
            const double nextX = curve.x(t);
            const double nextD = curve.y(t);
            line(x, d, nextX, nextD);
            x = nextX;
            d = nextD;
        }
    };
    endWalk(bowEndCurve(r, ends));
    endWalk(sternEndCurve(r, ends));
}

void Sideview::drawRockerCanvasOrig(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    try {
        canvas.setForeColor(colour);
        const int W = waterlineRow(canvas, waterlinePercent);
        const double s = plainScale(canvas, owner.storedNow(DesignStore::iLength), owner.storedNow(DesignStore::iRockMaxDrft));
        walkRocker([&](double x1, double d1, double x2, double d2) {
            // Drafts are added to the waterline's row without a sign change, so the parts above
            // water, with negative drafts, land on smaller rows.
            canvas.pixLine(nearest(x1 * s), W + nearest(d1 * s), nearest(x2 * s), W + nearest(d2 * s));
        });
        canvas.setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("drawRockerCanvasOrig")));
    }
}

void Sideview::drawRockerIsoOrig(cnIsotropic& canvas, const QColor& colour)
{
    try {
        canvas.setForeColor(colour);
        walkRocker([&](double x1, double d1, double x2, double d2) { canvas.DrawRealLine(x1, -d1, x2, -d2); });
        canvas.setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("drawRockerIsoOrig")));
    }
}

// Draws by asking rDraftAtPoint every 10 mm, so it shows whichever rocker is in force, tweaked or
// not. The waterline lies at half the canvas height and the scale follows from the width alone; a
// length of 0 or less is refused before it could be divided by.
void Sideview::SlowDrawRocker(CanvasSurface& canvas, const QColor& colour)
{
    const int N = owner.storedNow(DesignStore::iLength);
    const int Hb = owner.storedNow(DesignStore::iSeamHtBow);
    if (N <= 0)
        throw CheckedFailure("The rocker cannot be drawn for a length of 0");
    canvas.setForeColor(colour);
    const int half = canvas.height() / 2;
    const double s = (canvas.width() - 1) / static_cast<double>(N);
    int column = 0;
    // The line starts at the bow tip, Hb above the waterline, which is also the reading for
    // station 0.
    int offset = nearest(-Hb * s);
    // The wide counter lets the last step pass the largest integer without overflowing; the cast
    // inside the loop sees no value above N.
    for (long long x = 0; x <= N; x += 10) {
        const double d = rDraftAtPoint(static_cast<int>(x));
        const int nextColumn = nearest(x * s);
        const int nextOffset = nearest(d * s);
        canvas.pixLine(column, half + offset, nextColumn, half + nextOffset);
        column = nextColumn;
        offset = nextOffset;
    }
    canvas.setForeColor(black);
}

// ---------------------------------------------------------------- drawing dispatch

void Sideview::drawRockerCanvas(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    try {
        if (isTweakActive())
            drawRockerCanvasTweak(canvas, colour, waterlinePercent);
        else
            drawRockerCanvasOrig(canvas, colour, waterlinePercent);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("drawRockerCanvas")));
    }
}

void Sideview::drawRockerIso(cnIsotropic& canvas, const QColor& colour)
{
    try {
        if (isTweakActive())
            drawRockerIsoTweak(canvas, colour);
        else
            drawRockerIsoOrig(canvas, colour);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("drawRockerIso")));
    }
}

void Sideview::DrawSideview(CanvasSurface& canvas, const QColor& deckColour, const QColor& seamColour,
                            const QColor& rockerColour)
{
    // The message does not stop the call: the three lines are still drawn, all with the same
    // waterline percentage so that they fit together.
    FailureReporter::show(QStringLiteral("Do not expect to be calling this."));
    DrawDeckPro(canvas, deckColour, 30);
    DrawSideSeamline(canvas, seamColour, 30);
    drawRockerCanvas(canvas, rockerColour, 30);
}

void Sideview::DrawSideIso(cnIsotropic& canvas, const QColor& deckColour, const QColor& seamColour,
                           const QColor& rockerColour)
{
    // The rocker is drawn last and so lies over the deck and seam where they meet.
    BezDrawDeckIso(canvas, deckColour);
    DrawSideSeamIso(canvas, seamColour);
    drawRockerIso(canvas, rockerColour);
}

// Passes on the records of all four arc readings, rocker and seam at bow and stern. A further
// readings member has to be added here too, or its records will not be among those lent.
void Sideview::lendReadingRecordsTo(ReadingRecords& records) const
{
    bowRockerReadings.lendRecordsTo(records);
    sternRockerReadings.lendRecordsTo(records);
    bowSeamReadings.lendRecordsTo(records);
    sternSeamReadings.lendRecordsTo(records);
}
