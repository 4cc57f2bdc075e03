#include "geometry/Sideview.h"

#include "controls/CanvasSurface.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/Kayak.h"
#include "core/MathMethods.h"
#include "core/RealToInt.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"
#include "core/math/Angles.h"
#include "core/math/PowerCubic.h"
#include "geometry/QuarterArc.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace {

const QString className = QStringLiteral("Sideview");
const QColor black(0, 0, 0);

// Station tolerance of the rocker and seam searches, mm, and their caps.
constexpr double kStationTolerance = 0.01;
constexpr int kRockerEvaluations = 20;
constexpr int kSeamEvaluations = 21;
// Steps of the arc parameter along a whole quarter arc.
constexpr int kArcSteps = 100;
// Steps of the Bezier parameter along a rocker end curve, and chords of an
// older-deck segment.
constexpr int kEndCurveSteps = 33;
constexpr int kDeckChords = 20;
// Samples per segment of the tweak rocker's rule check and drawing.
constexpr int kTweakRuleSamples = 30;
constexpr int kTweakDrawSteps = 30;
// Passes of the bulge repair after the first, and of each waterline and
// low-point range after the first.
constexpr int kBulgePassLimit = 50;
constexpr int kLiftPassLimit = 70;
// The near point keeps this far (mm) from the second near point's station, and
// this far below the design's lowest seam height; the second near point is
// lowered no further than this height above the waterline.
constexpr int kNearPointGap = 23;
constexpr int kSeamClearance = 3;
constexpr int kSecondNearFloor = 21;
// A deck point list's failed read.
constexpr int kNoValue = -99999;

int nearest(double value)
{
    return RealToInt::round(value, QStringLiteral("profile pixel"));
}

// Waterline row of a plain canvas whose waterline lies the percentage of its
// height above the bottom edge.
int waterlineRow(const CanvasSurface& canvas, int percent)
{
    return nearest(canvas.height() * (1 - percent / 100.0));
}

}  // namespace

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

    QuarterArc bowArc() const { return QuarterArc(C, 0.0, O, V, mB, B); }
    QuarterArc sternArc() const { return QuarterArc(I, 0.0, O, V, mS, S); }
};

// The straight rocker ends next to the waterline stations: run and drop of
// each, its angle and the arc parameter where the arc takes over.
struct Sideview::TangentEnds {
    double tb = 0.0;
    double dxb = 0.0;
    double dyb = 0.0;
    double ab = 0.0;
    double ts = 0.0;
    double dxs = 0.0;
    double dys = 0.0;
    double as = 0.0;
};

Sideview::Sideview(Kayak& owner)
    : deckBL(std::make_unique<BezierStartEndY0>())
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
    Rocker r;
    r.N = owner.storedNow(WriteReadCore::iLength);
    r.C = owner.storedNow(WriteReadCore::iEnter);
    r.I = owner.storedNow(WriteReadCore::iLeave);
    r.O = owner.storedNow(WriteReadCore::iRockLocMaxDrft);
    r.V = owner.storedNow(WriteReadCore::iRockMaxDrft);
    r.B = owner.storedNow(WriteReadCore::iRock_B);
    r.mB = owner.storedNow(WriteReadCore::iRock_mB);
    r.mS = owner.storedNow(WriteReadCore::iRock_mS);
    r.S = owner.storedNow(WriteReadCore::iRock_S);
    r.Hb = owner.storedNow(WriteReadCore::iSeamHtBow);
    r.Hs = owner.storedNow(WriteReadCore::iSeamHtStern);
    return r;
}

Sideview::SearchKey Sideview::searchKey(const Rocker& r) const
{
    return {r.N, r.C, r.I, r.O, r.V, r.B, r.mB, r.mS, r.S, r.Hb, r.Hs, iPercentHtEnd, iStopDistance};
}

bool Sideview::isTweakActive()
{
    try {
        return owner.storedNow(WriteReadCore::iTwkRockInUse) == 1;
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
        return -h;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rDraftAtPointTweak")));
        return 0.0;
    }
}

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
    searchedFor.reset();
    iStartBowMultiplyDelta = startStep(r, r.O - r.C, r.mB, r.B, r.Hb, r.C);
    iStartSternMultiplyDelta = startStep(r, r.I - r.O, r.mS, r.S, r.Hs, r.N - r.I);
    searchedFor = key;
}

Sideview::TangentEnds Sideview::tangentEnds(const Rocker& r) const
{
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
    return ends;
}

namespace {

// The handle of an above-water end curve: 0.4 of the shortest of the run
// along the tangent, the rise along it and the end's own seam height.
double endHandle(double overhang, double height, double angle)
{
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
    const double h = endHandle(r.N - r.I, r.Hs, ends.as);
    Segment s;
    s.E1 = {static_cast<double>(r.I), 0.0};
    s.C1 = {r.I + h * std::cos(ends.as), h * std::sin(ends.as)};
    s.C2 = {static_cast<double>(r.N), r.Hs - h};
    s.E2 = {static_cast<double>(r.N), static_cast<double>(r.Hs)};
    return s;
}

double Sideview::draftOnArc(const Rocker& r, bool bowArc, double startParameter, int station) const
{
    const QuarterArc arc = bowArc ? r.bowArc() : r.sternArc();
    return arc.valueAtStation(station, kStationTolerance, kRockerEvaluations, startParameter);
}

double Sideview::rDraftAtPointOrig(int station)
{
    try {
        const Rocker r = readRocker();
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
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rDraftAtPointOrig")));
        return 0.0;
    }
}

// ---------------------------------------------------------------- lateral plane

void Sideview::CalcLateralPlane()
{
    const int C = owner.storedNow(WriteReadCore::iEnter);
    const int I = owner.storedNow(WriteReadCore::iLeave);

    double area = 0.0;
    double moment = 0.0;
    const int first = (C / 10) * 10 + 10;
    const double bowTriangle = rDraftAtPoint(first) * (first - C) / 2;
    area += bowTriangle;
    moment += bowTriangle * (first + C) / 2;
    const int last = (I / 10) * 10;
    const double sternTriangle = rDraftAtPoint(last) * (I - last) / 2;
    area += sternTriangle;
    moment += sternTriangle * (I + last) / 2;

    double previous = rDraftAtPoint(first);
    // A wide counter: a station near the largest integer cannot overflow it.
    for (long long x = first + 10LL; x <= last; x += 10) {
        const double d = rDraftAtPoint(static_cast<int>(x));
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
    owner.UM->CLA_Up2D = true;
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
    return {owner.storedNow(WriteReadCore::iLength),    owner.storedNow(WriteReadCore::iSeamHtBow), owner.storedNow(WriteReadCore::iSeamLocHtLow),
            owner.storedNow(WriteReadCore::iSeamHtLow), owner.storedNow(WriteReadCore::iSeamHtStern), owner.storedNow(WriteReadCore::iSeamHt_B),
            owner.storedNow(WriteReadCore::iSeamHt_mB), owner.storedNow(WriteReadCore::iSeamHt_mS), owner.storedNow(WriteReadCore::iSeamHt_S)};
}

double Sideview::rSeamHeightAtPoint(int station)
{
    const auto [L, Hb, P, Hl, Hs, B, mB, mS, S] = readSeamLine();

    if (station == 0)
        return Hb;
    if (station == P)
        return Hl;
    if (station == L)
        return Hs;
    const QuarterArc arc = station < P ? QuarterArc(0.0, Hb, P, Hl, mB, B) : QuarterArc(L, Hs, P, Hl, mS, S);
    return arc.valueAtStation(station, kStationTolerance, kSeamEvaluations);
}

void Sideview::walkSeam(const SeamSink& line) const
{
    const auto [L, Hb, P, Hl, Hs, B, mB, mS, S] = readSeamLine();

    // Each half starts 1 mm below its end height and walks to the low point.
    const auto half = [&](int endStation, int endHeight, int stationFactor, int valueFactor) {
        const double drop = endHeight - Hl;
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
    if (depth * w < static_cast<qint64>(length) * h)
        return static_cast<double>(w) / length;
    return static_cast<double>(h) / depth;
}

void Sideview::DrawSideSeamline(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    const int L = owner.storedNow(WriteReadCore::iLength);
    const double s = plainScale(canvas, L, owner.storedNow(WriteReadCore::iRockMaxDrft));
    const int yW = waterlineRow(canvas, waterlinePercent);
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
    const Rocker r = readRocker();
    DetermineStartEndAngleRocker();
    const TangentEnds ends = tangentEnds(r);

    // Tangent end, arc from the start step to the low point, closing line.
    const auto arcWalk = [&](const QuarterArc& arc, int fromStep) {
        double x = arc.endStation;
        double d = 0.0;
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
        const PowerCubic curve(s.E1.x, -s.E1.y, s.C1.x, -s.C1.y, s.C2.x, -s.C2.y, s.E2.x, -s.E2.y);
        double x = s.E1.x;
        double d = -s.E1.y;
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
        const double s = plainScale(canvas, owner.storedNow(WriteReadCore::iLength), owner.storedNow(WriteReadCore::iRockMaxDrft));
        walkRocker([&](double x1, double d1, double x2, double d2) {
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

void Sideview::SlowDrawRocker(CanvasSurface& canvas, const QColor& colour)
{
    const int N = owner.storedNow(WriteReadCore::iLength);
    const int Hb = owner.storedNow(WriteReadCore::iSeamHtBow);
    if (N <= 0)
        throw CheckedFailure("The rocker cannot be drawn for a length of 0");
    canvas.setForeColor(colour);
    const int half = canvas.height() / 2;
    const double s = (canvas.width() - 1) / static_cast<double>(N);
    int column = 0;
    int offset = nearest(-Hb * s);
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
    FailureReporter::show(QStringLiteral("Do not expect to be calling this."));
    DrawDeckPro(canvas, deckColour, 30);
    DrawSideSeamline(canvas, seamColour, 30);
    drawRockerCanvas(canvas, rockerColour, 30);
}

void Sideview::DrawSideIso(cnIsotropic& canvas, const QColor& deckColour, const QColor& seamColour,
                           const QColor& rockerColour)
{
    BezDrawDeckIso(canvas, deckColour);
    DrawSideSeamIso(canvas, seamColour);
    drawRockerIso(canvas, rockerColour);
}

// ---------------------------------------------------------------- rocker tweak

void Sideview::drawRockerCanvasTweak(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    try {
        rockerTwk->calcAllControlPointsSmooth();
        canvas.setForeColor(colour);
        const int W = waterlineRow(canvas, waterlinePercent);
        const double s = plainScale(canvas, owner.storedNow(WriteReadCore::iLength), owner.storedNow(WriteReadCore::iRockMaxDrft));
        rockerTwk->walkSteps(kTweakDrawSteps, false, [&](double x1, double h1, double x2, double h2) {
            canvas.pixLine(nearest(x1 * s), W + nearest(-h1 * s), nearest(x2 * s), W + nearest(-h2 * s));
        });
        canvas.setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("drawRockerCanvasTweak")));
    }
}

void Sideview::drawRockerIsoTweak(cnIsotropic& canvas, const QColor& colour)
{
    try {
        bezDrawTwkRocker(canvas, colour);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("drawRockerIsoTweak")));
    }
}

void Sideview::bezDrawTwkRocker(cnIsotropic& canvas, const QColor& colour)
{
    try {
        rockerTwk->calcAllControlPointsSmooth();
        canvas.setForeColor(colour);
        rockerTwk->walkSteps(kTweakDrawSteps, false,
                             [&](double x1, double h1, double x2, double h2) { canvas.DrawRealLine(x1, h1, x2, h2); });
        canvas.setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("bezDrawTwkRocker")));
    }
}

void Sideview::bezTwkRockSquaresAtPoints(cnIsotropic& canvas, const QColor& colour)
{
    try {
        TwkRckBez& c = *rockerTwk;
        // The star first, so a point's own mark lies on top of it.
        if (c.getChosenRockIndex() != -1)
            canvas.DrawID_Star(c.getChosenRockX(), c.getChosenRockY(), QColor(255, 0, 0));
        for (int i = 1; i <= c.numTwkRockBez - 2; ++i) {
            if (i == c.fixEntryIndex || i == c.fixLowIndex || i == c.fixLeaveIndex)
                canvas.drawDotSmallSize(c.getRockX(i), c.getRockY(i), 7, colour);
            else
                canvas.DrawID_SquareNine(c.getRockX(i), c.getRockY(i), colour);
        }
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(className, QStringLiteral("bezTwkRockSquaresAtPoints")));
    }
}

void Sideview::bezTwkRockCircleAtControlPoints(cnIsotropic& canvas, const QColor& colour)
{
    try {
        TwkRckBez& c = *rockerTwk;
        for (int i = 0; i <= c.CP_LXY_RXY.uBound(); ++i) {
            canvas.drawDotSmallSize(c.getCP_LtX(i), c.getCP_LtY(i), 5, colour);
            canvas.drawDotSmallSize(c.getCP_RtX(i), c.getCP_RtY(i), 5, colour);
        }
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(className, QStringLiteral("bezTwkRockCircleAtControlPoints")));
    }
}

void Sideview::rockerProfileTransferToNowCore()
{
    try {
        TwkRckBez& c = *rockerTwk;
        if (c.bezXY_Rock.uBound() == -1)
            return;
        const Int2Array before = c.bezXY_Rock;
        enforceReasonableTweakRock();
        // Points the repairs moved change the rocker in force.
        if (!c.bezXY_Rock.rfSameAsAnother(before) && owner.UM)
            owner.UM->ItemChanged(QStringLiteral("twkRock"));
        if (c.numTwkRockBez == 0) {
            // Rows without a count cannot be trusted: the tweak goes out of
            // force (the sections with it) and the rows are dropped.
            setTweakActive(false);
            c.bezXY_Rock.myRedim(-1);
        } else if (isRuleViolationTweakRock()) {
            // The points stay for the designer to mend; only the tweak is
            // taken out of force, and the reason is shown.
            if (isTweakActive())
                setTweakActive(false);
            int location = 0;
            const int code = c.whichRuleViolated(location);
            QString text = QStringLiteral("Rocker tweak not in use: ");
            if (code > 0)
                text += TwkRckBez::rsRuleText(code) + QStringLiteral(" -- Location: ") + QString::number(location);
            else
                text += QStringLiteral("the rocker breaks a rule of the profile");
            FailureReporter::show(text);
        }
        owner.kayakCore->coreNow_Int.set2(WriteReadCore::iTotRockPoint, c.numTwkRockBez);
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(className, QStringLiteral("rockerProfileTransferToNowCore")));
    }
}

void Sideview::syncTwkRockWithKayakCore()
{
}

void Sideview::setTweakActive(bool on)
{
    try {
        owner.kayakCore->coreNow_Int.set2(WriteReadCore::iTwkRockInUse, on ? 1 : 0);
        if (owner.UM)
            owner.UM->ItemChanged(QStringLiteral("twkRock"));
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("setTweakActive")));
    }
}

bool Sideview::isTweakCurveWhole() const
{
    const TwkRckBez& c = *rockerTwk;
    const int n = c.numTwkRockBez;
    return n >= 2 && c.bezXY_Rock.uBound() == n - 1 && c.CP_LXY_RXY.uBound() == n - 1 && 0 <= c.fixEntryIndex &&
           c.fixEntryIndex <= c.fixLowIndex && c.fixLowIndex <= c.fixLeaveIndex && c.fixLeaveIndex <= n - 1;
}

void Sideview::enforceReasonableTweakRock()
{
    try {
        TwkRckBez& c = *rockerTwk;
        if (c.numTwkRockBez < 2)
            return;  // no segment to repair
        // The repairs judge the curve as it is drawn, so stale control
        // points are brought up to date first.
        c.calcAllControlPointsSmooth();
        if (!isTweakCurveWhole())
            throw CheckedFailure("The rocker tweak's points, control points and fixed indices disagree");
        enforceBowBulge();
        enforceSternBulge();
        enforceAboveWaterlineAndLowPoint();
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(className, QStringLiteral("enforceReasonableTweakRock")));
    }
}

void Sideview::enforceBowBulge()
{
    try {
        enforceEndBulge(false);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("enforceBowBulge")));
    }
}

void Sideview::enforceSternBulge()
{
    try {
        enforceEndBulge(true);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("enforceSternBulge")));
    }
}

void Sideview::enforceEndBulge(bool stern)
{
    TwkRckBez& c = *rockerTwk;
    if (!isTweakCurveWhole())
        throw CheckedFailure("The rocker tweak's points, control points and fixed indices disagree");
    const int last = c.bezXY_Rock.uBound();
    // The end point, the near point next to it and the second near point.
    const int endPoint = stern ? last : 0;
    const int nearPoint = stern ? last - 1 : 1;
    const int secondNear = stern ? last - 2 : 2;
    // Free points between the end and its fixed waterline point.
    const int freePoints = stern ? last - 1 - c.fixLeaveIndex : c.fixEntryIndex - 1;
    if (freePoints < 1)
        return;
    const int seamLow = owner.storedNow(WriteReadCore::iSeamHtLow);
    const int inner = c.getRockX(secondNear);
    const int step = stern ? -1 : 1;

    bool stationMove = true;
    bool heightMove = true;
    const bool threeMoves = freePoints >= 2;
    bool lowMove = threeMoves;
    // A move is taken back out of the pass when the curve refuses it, so no
    // pass can repeat a move that does not happen.
    const auto moved = [&](int index, int before, bool station) {
        return (station ? c.getRockX(index) : c.getRockY(index)) != before;
    };

    for (int pass = 0; pass <= kBulgePassLimit; ++pass) {
        // The end segment in the order of its parameter: bow end to near
        // point, or near point to stern end; it is named by its later point.
        const PowerCubic segment = c.segment(stern ? endPoint : nearPoint);
        double previous = stern ? c.getRockX(nearPoint) : 0.0;
        bool bulge = false;
        for (int k = 0; k <= kTweakRuleSamples; ++k) {
            const double t = k / static_cast<double>(kTweakRuleSamples);
            const double x = segment.x(t);
            if (x < previous) {
                bulge = true;
                break;
            }
            previous = x;
        }
        if (!bulge)
            return;

        if (stationMove) {
            const int x = c.getRockX(nearPoint);
            const bool roomLeft = stern ? x > inner + kNearPointGap : x < inner - kNearPointGap;
            if (roomLeft) {
                c.rockX_Change(nearPoint, step);
                stationMove = moved(nearPoint, x, true);
            } else {
                stationMove = false;
            }
        }
        if (heightMove) {
            const int y = c.getRockY(nearPoint);
            if (y < seamLow - kSeamClearance) {
                c.rockY_Change(nearPoint, 1);
                heightMove = moved(nearPoint, y, false);
            } else {
                heightMove = false;
            }
        }
        if (threeMoves && lowMove) {
            const int y = c.getRockY(secondNear);
            if (y > kSecondNearFloor) {
                c.rockY_Change(secondNear, -1);
                lowMove = moved(secondNear, y, false);
            } else {
                lowMove = false;
            }
        }
        c.reDoControlPoints();
        if (!stationMove && !heightMove && !lowMove)
            return;
    }
}

void Sideview::enforceAboveWaterlineAndLowPoint()
{
    try {
        TwkRckBez& c = *rockerTwk;
        if (!isTweakCurveWhole())
            throw CheckedFailure("The rocker tweak's points, control points and fixed indices disagree");
        const double lowFloor = -owner.storedNow(WriteReadCore::iRockMaxDrft);
        const int entry = c.fixEntryIndex, leave = c.fixLeaveIndex;
        liftSegmentsAbove(1, entry, 0.0);
        liftSegmentsAbove(leave + 1, c.numTwkRockBez - 1, 0.0);
        liftSegmentsAbove(entry + 1, leave, lowFloor);
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(className, QStringLiteral("enforceAboveWaterlineAndLowPoint")));
    }
}

void Sideview::liftSegmentsAbove(int first, int last, double floor)
{
    TwkRckBez& c = *rockerTwk;
    const auto sags = [&](int i) {
        const PowerCubic segment = c.segment(i);
        for (int k = 0; k <= kTweakRuleSamples; ++k) {
            if (segment.y(k / static_cast<double>(kTweakRuleSamples)) < floor)
                return true;
        }
        return false;
    };
    const auto lift = [&](int index) {
        if (c.isIndexFixed(index))
            return false;
        const int before = c.getRockY(index);
        c.rockY_Change(index, 1);
        return c.getRockY(index) != before;
    };

    for (int pass = 0; pass <= kLiftPassLimit; ++pass) {
        int offending = -1;
        for (int i = first; i <= last; ++i) {
            if (sags(i)) {
                offending = i;
                break;
            }
        }
        if (offending < 0)
            return;
        const bool liftedStart = lift(offending - 1);
        const bool liftedEnd = lift(offending);
        c.reDoControlPoints();
        // A sagging segment that cannot be lifted (both ends fixed, or the
        // curve refusing the change) stays as it is in every later pass,
        // and no later segment of the range is reached while it sags.
        if (!liftedStart && !liftedEnd)
            return;
    }
}

bool Sideview::isRuleViolationTweakRock()
{
    bool broken = false;
    try {
        TwkRckBez& c = *rockerTwk;
        const int L = owner.storedNow(WriteReadCore::iLength), enter = owner.storedNow(WriteReadCore::iEnter), leave = owner.storedNow(WriteReadCore::iLeave);
        const double lowLimit = -owner.storedNow(WriteReadCore::iRockMaxDrft) - 0.5;
        const int n = c.numTwkRockBez;
        if (n >= 2 && (c.bezXY_Rock.uBound() != n - 1 || c.CP_LXY_RXY.uBound() != n - 1))
            throw CheckedFailure("The rocker tweak's points and control points disagree");
        double previous = n > 0 ? c.getRockX(0) : 0.0;
        for (int i = 1; i <= n - 1 && !broken; ++i) {
            const PowerCubic segment = c.segment(i);
            for (int k = 0; k <= kTweakRuleSamples; ++k) {
                const double t = k / static_cast<double>(kTweakRuleSamples);
                const double x = segment.x(t);
                const double y = segment.y(t);
                if (!std::isfinite(x) || !std::isfinite(y))
                    throw CheckedFailure("A rocker tweak sample is not a number");
                const bool isLow = (k == 0 && i - 1 == c.fixLowIndex) || (k == kTweakRuleSamples && i == c.fixLowIndex);
                const bool overhang = x < enter || (leave <= x && x < L);
                // Rounding at a segment join is not a loop.
                if (x < previous - TweakBezierCurve::loopTolerance)
                    broken = true;
                else if (!isLow && y <= lowLimit)
                    broken = true;
                else if (overhang && y > rSeamHeightAtPoint(RealToInt::round(x, QStringLiteral("tweak rocker station"))) + 0.5)
                    broken = true;
                else if (overhang && y < -0.5)
                    broken = true;
                else if (enter <= x && x < leave && y > 0.5)
                    broken = true;
                if (broken)
                    break;
                previous = std::max(previous, x);
            }
        }
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("isRuleViolationTweakRock")));
        broken = true;
    }
    if (broken)
        DialogService::instance().beep();
    return broken;
}

// ---------------------------------------------------------------- older deck model

QString Sideview::rsProDeckPointsFault()
{
    const int L = owner.storedNow(WriteReadCore::iLength);
    const TwoIntArray& deck = owner.kayakCore->coreNowDeck;
    const int last = deck.UBound();
    if (last + 1 > Sideview::mostDeckPoints)
        return QStringLiteral("The design has %1 deck points; at most %2 are possible.").arg(last + 1).arg(Sideview::mostDeckPoints);
    if (L <= 0)
        return QStringLiteral("The design has no length for its deck points.");
    int previous = 0;
    for (int i = 0; i <= last; ++i) {
        const int x = deck.get1(i);
        if (x < 0 || x > L)
            return QStringLiteral("Deck point %1 lies at %2 mm, outside the hull (0 to %3 mm).").arg(i + 1).arg(x).arg(L);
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
    return {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)};
}

}  // namespace

double Sideview::rDeckHeightAtPointPro(int station)
{
    const QString fault = rsProDeckPointsFault();
    if (!fault.isEmpty())
        throw CheckedFailure(fault.toStdString());

    const WriteReadCore& core = *owner.kayakCore;
    const TwoIntArray& deck = core.coreNowDeck;
    const int m = deck.UBound();
    const int Hb = owner.storedNow(WriteReadCore::iSeamHtBow);
    const int Hs = owner.storedNow(WriteReadCore::iSeamHtStern);
    if (station == 0)
        return Hb;
    const int L = owner.storedNow(WriteReadCore::iLength);
    if (station == L)
        return Hs;
    const Corner bowTop{0, Hb + 10};
    const Corner sternTop{L, Hs + 10};

    if (m == -1) {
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
            if (p.x >= station) {
                right = p;
                found = true;
                break;
            }
            left = p;
        }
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
    std::vector<Corner> points(static_cast<size_t>(m + 1));
    std::vector<Midpoint> mids(static_cast<size_t>(m + 2));
    Corner previous = bowTop;
    for (int i = 0; i <= m; ++i) {
        points[static_cast<size_t>(i)] = Corner{deck.get1(i), deck.get2(i)};
        const Midpoint mid = midpoint(previous, points[static_cast<size_t>(i)]);
        if (std::abs(station - mid.x) < 0.00001)
            return mid.y;
        mids[static_cast<size_t>(i)] = mid;
        previous = points[static_cast<size_t>(i)];
    }
    const Midpoint lastMid = midpoint(sternTop, points[static_cast<size_t>(m)]);
    if (std::abs(station - lastMid.x) < 0.00001)
        return lastMid.y;
    mids[static_cast<size_t>(m + 1)] = lastMid;

    int k = m + 2;
    for (int j = 0; j <= m + 1; ++j) {
        if (station < mids[static_cast<size_t>(j)].x) {
            k = j;
            break;
        }
    }

    Segment s;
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

void Sideview::DrawDeckPro(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    try {
        const WriteReadCore& core = *owner.kayakCore;
        const TwoIntArray& deck = core.coreNowDeck;
        const int L = owner.storedNow(WriteReadCore::iLength);
        const int V = owner.storedNow(WriteReadCore::iRockMaxDrft);
        const int Hb = owner.storedNow(WriteReadCore::iSeamHtBow);
        const int Hs = owner.storedNow(WriteReadCore::iSeamHtStern);
        const int S = core.proDeckSoft;
        const double f = S / 10.0 + 0.09;
        const int m = deck.UBound();
        const Corner bowSeam{0, Hb};
        const Corner bowTop{0, Hb + 10};
        const Corner sternTop{L, Hs + 10};
        const Corner sternSeam{L, Hs};

        const int w = waterlineRow(canvas, waterlinePercent);
        canvas.setForeColor(colour);
        const double s = plainScale(canvas, L, V);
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
            const size_t n = static_cast<size_t>(m + 1);
            std::vector<Midpoint> mids;
            for (size_t i = 0; i <= n; ++i)
                mids.push_back(midpoint(corners[i], corners[i + 1]));

            const Midpoint& m0 = mids[0];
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

void Sideview::DrawDeckIsoPro(cnIsotropic& canvas, const QColor& colour)
{
    try {
        const WriteReadCore& core = *owner.kayakCore;
        const TwoIntArray& original = core.proDeckOriginal;
        const int r = original.UBound();
        // The older-file reader always ends the list with the stern end.
        if (r < 0)
            return;
        const Corner sternSeam{original.get1(r), original.get2(r)};
        const Corner sternTop{sternSeam.x, sternSeam.y + 10};
        const int Hb = owner.storedNow(WriteReadCore::iSeamHtBow);
        const Corner bowSeam{0, Hb};
        const Corner bowTop{0, Hb + 10};
        const int S = core.proDeckSoft;
        const double f = S / 10.0 + 0.09;
        canvas.setForeColor(colour);
        const auto line = [&](const Midpoint& a, const Midpoint& b) { canvas.DrawRealLine(a.x, a.y, b.x, b.y); };

        if (r == 0 || S == 10) {
            line(asMid(bowSeam), asMid(bowTop));
            Midpoint previous = asMid(bowTop);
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
    try {
        const int highest = deckBL->BezXY.maxTwo();
        // A deck line without points has no highest point to know.
        if (highest == kNoValue)
            return;
        iHighestDeck = highest;
        owner.UM->highestDeckUp2D = true;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("HighestDeckDetermineFast")));
    }
}

double Sideview::rDeckLocOfHt_1LocA2LocB3Ht(double a, double b, double h)
{
    if (std::abs(a - b) < 0.01)
        return a;
    const auto heightAt = [&](double x) {
        return rBezDeckHeightAtPoint(RealToInt::truncate(x, QStringLiteral("deck station")));
    };
    const double ha = heightAt(a);
    const double hb = heightAt(b);
    double high = hb < ha ? a : b;
    double low = hb < ha ? b : a;
    if (h > qMax(ha, hb) || h < qMin(ha, hb))
        return kNoValue;

    double mid = 0.0;
    int iteration = 0;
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
    if (iteration >= 21)
        FailureReporter::show(QStringLiteral("Problem with loop in SV.rDeckLocOfHt_1LocA2LocB3Ht"));
    return mid;
}

// ---------------------------------------------------------------- Bezier deck line

namespace {

// The deck line's limits: near-point distances and heights, spacing, handle
// factors, and the most points it holds.
constexpr int kNearMinX = 5;
constexpr int kNearMaxX = 50;
constexpr int kNearMinY = 10;
constexpr int kDeckSpacing = 20;
constexpr int kDeckEndSharp = 20;
constexpr int kDeckPowerTangent = 33;
constexpr int kDeckMaxBez = 30;
// Each end zone of the deck points is this long; its kept point lies at
// least kNearMinX from the end and kNearMinY above the seam there.
constexpr int kEndZone = 50;
// Steps of the highest-deck scans, mm.
constexpr int kCoarseStep = 50;
// Straight pieces per traced deck segment.
constexpr int kPiecesPerSegment = 30;
// Samples of a segment's parameter when its control points lie beyond its
// ends, and the halvings of the bracket found.
constexpr int kCrossingSamples = 256;
constexpr int kCrossingHalvings = 80;
// Steps shorter than this along the station give no slope angle, mm.
constexpr double kLeastSlopeRun = 0.0001;
// The slope graph's range sits at this fraction of the sorted angles.
constexpr double kSlopePercentile = 0.98;
// The slope range of a deck line without any slope: one degree.
constexpr double kFlatSlopeRange = Angles::kDegreeToRadian;

const QColor red(255, 0, 0);
const QColor grey(100, 100, 100);

const QString inadequateDeck = QStringLiteral(
    "METHOD:rBezDeckHeightAtPoint asked to provide a deck point at a time it has inadequate information.");
const QString stationBelowZero =
    QStringLiteral("rBezDeckHeightAtPoint passed an invalid parameter (cannot be less than zero");
const QString stationBeyondLength = QStringLiteral(
    "rBezDeckHeightAtPoint passed an invalid parameter (cannot be greater than the length of the kayak.)");
const QString equalEnds = QStringLiteral("rBezDeckHeightAtPoint is passing equal valued X endpoints which is not right");

}  // namespace

// A deck height that cannot be given: the message to show (none when it was
// shown already) and the answer that stands for it.
struct Sideview::DeckRefusal {
    DeckRefusal(const QString& text, double answer) : message(text), result(answer) {}
    // The segment's end stations coincide: the Bezier solver is still asked,
    // and refuses them itself.
    DeckRefusal(const Segment& s, double x)
        : message(equalEnds), result(0.0), coincidentEnds(true), segment(s), station(x)
    {
    }

    QString message;
    double result = -1.0;
    bool coincidentEnds = false;
    Segment segment;
    double station = 0.0;
};

namespace {

// The height where the segment reaches the station, found on the curve
// itself: the first crossing of the station from the segment's start. Used
// where a control point lies beyond the segment's ends, so that the station
// along the segment does not simply rise from one end to the other.
double heightAtFirstCrossing(double E1x, double E1y, double E2x, double E2y, double C1x, double C1y, double C2x,
                             double C2y, double x)
{
    const PowerCubic curve(E1x, E1y, C1x, C1y, C2x, C2y, E2x, E2y);
    const auto xAt = [&](double t) { return curve.x(t) - x; };
    const auto yAt = [&](double t) { return curve.y(t); };

    double lo = 0.0;
    double fLo = xAt(lo);
    if (fLo == 0.0)
        return yAt(lo);
    for (int i = 1; i <= kCrossingSamples; ++i) {
        const double hi = static_cast<double>(i) / kCrossingSamples;
        const double fHi = xAt(hi);
        if (!std::isfinite(fHi))
            break;
        if (fHi == 0.0)
            return yAt(hi);
        if ((fLo < 0.0) != (fHi < 0.0)) {
            double a = lo;
            double b = hi;
            const bool rising = fLo < 0.0;
            for (int k = 0; k < kCrossingHalvings; ++k) {
                const double m = (a + b) / 2;
                if ((xAt(m) < 0.0) == rising)
                    a = m;
                else
                    b = m;
            }
            return yAt((a + b) / 2);
        }
        lo = hi;
        fLo = fHi;
    }
    throw CheckedFailure("The deck segment does not reach the station");
}

}  // namespace

double Sideview::deckHeightAt(int station) const
{
    const BezierStartEndY0& line = *deckBL;
    if (line.GetNumBez() == 0)
        throw DeckRefusal(inadequateDeck, -1.0);
    const int L = owner.storedNow(WriteReadCore::iLength);
    if (station == 0)
        return owner.storedNow(WriteReadCore::iSeamHtBow) + 10;
    if (station == L)
        return owner.storedNow(WriteReadCore::iSeamHtStern) + 10;
    if (station < 0)
        throw DeckRefusal(stationBelowZero, -1.0);
    if (station > L)
        throw DeckRefusal(stationBeyondLength, -1.0);

    const TwoIntArray& points = line.BezXY;
    const int last = points.UBound();
    for (int i = 0; i <= last; ++i) {
        if (points.get1(i) == station)
            return points.get2(i);
    }
    // The segment ends at the first point beyond the station; a deck line
    // that stops short of the station leaves both ends on the first point.
    int right = 0;
    for (int i = 0; i <= last; ++i) {
        if (points.get1(i) > station) {
            right = i;
            break;
        }
    }
    const int left = right > 0 ? right - 1 : 0;
    const Segment s{{static_cast<double>(points.get1(left)), static_cast<double>(points.get2(left))},
                    {line.GetCP_RtX(left), line.GetCP_RtY(left)},
                    {line.GetCP_LtX(right), line.GetCP_LtY(right)},
                    {static_cast<double>(points.get1(right)), static_cast<double>(points.get2(right))}};
    const double x = station;
    if (std::abs(s.E2.x - s.E1.x) < 1e-10)
        throw DeckRefusal(s, x);

    const bool controlsWithin = s.C1.x >= s.E1.x && s.C1.x <= s.E2.x && s.C2.x >= s.E1.x && s.C2.x <= s.E2.x;
    if (!controlsWithin)
        return heightAtFirstCrossing(s.E1.x, s.E1.y, s.E2.x, s.E2.y, s.C1.x, s.C1.y, s.C2.x, s.C2.y, x);
    bool ok = true;
    const double height =
        MathMethods::rBezierY_FromKnownX(s.E1.x, s.E1.y, s.E2.x, s.E2.y, s.C1.x, s.C1.y, s.C2.x, s.C2.y, x, &ok);
    if (!ok)
        throw DeckRefusal(QString(), 0.0);
    return height;
}

double Sideview::rBezDeckHeightAtPoint(int station)
{
    try {
        return deckHeightAt(station);
    } catch (const DeckRefusal& refusal) {
        if (!refusal.message.isEmpty())
            FailureReporter::show(refusal.message);
        if (refusal.coincidentEnds) {
            // The solver reports coincident end stations in its own words.
            const Segment& s = refusal.segment;
            return MathMethods::rBezierY_FromKnownX(s.E1.x, s.E1.y, s.E2.x, s.E2.y, s.C1.x, s.C1.y, s.C2.x, s.C2.y,
                                                    refusal.station);
        }
        return refusal.result;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("rBezDeckHeightAtPoint")));
        return 0.0;
    }
}

void Sideview::BezDeckUpdate()
{
    try {
        BezierStartEndY0& line = *deckBL;
        line.BezXY.myRedim(-1);
        line.CP_LXY_RXY.myRedim(-1);
        line.SetChosenBezIndex(-1);

        const int L = owner.storedNow(WriteReadCore::iLength);
        const int B = owner.storedNow(WriteReadCore::iSeamHtBow);
        const int S = owner.storedNow(WriteReadCore::iSeamHtStern);

        line.SetMinMaxLtRt(kNearMinX, kNearMaxX, kNearMinY, kNearMinX, kNearMaxX, kNearMinY);
        line.SetNoCrowd(kDeckSpacing);
        line.SetBowSharp(kDeckEndSharp);
        line.SetSternSharp(kDeckEndSharp);
        line.SetPowerTangent(kDeckPowerTangent);
        line.SetMaxAllowedY(3.0 * B);
        line.SetMaxBez(kDeckMaxBez);

        TwoIntArray& deck = owner.kayakCore->coreNowDeck;

        // Heights capped, points off the hull dropped.
        for (int i = deck.UBound(); i >= 0; --i) {
            if (deck.get2(i) > 3 * B)
                deck.set2(i, 3 * B);
            if (deck.get1(i) <= 0 || deck.get1(i) >= L)
                deck.Remove(i);
        }

        // One point in each end zone: walking from the stern, the point kept
        // in a zone is the one nearest the middle of the hull.
        bool sternKept = false;
        bool bowKept = false;
        for (int i = deck.UBound(); i >= 0; --i) {
            if (deck.get1(i) > L - kEndZone) {
                if (deck.get2(i) < S + kNearMinY)
                    deck.set2(i, S + kNearMinY);
                if (deck.get1(i) > L - kNearMinX)
                    deck.set1(i, L - kNearMinX);
                if (sternKept)
                    deck.Remove(i);
                sternKept = true;
            }
            if (i > deck.UBound())
                continue;
            if (deck.get1(i) < kEndZone) {
                if (deck.get2(i) < B + kNearMinY)
                    deck.set2(i, B + kNearMinY);
                if (deck.get1(i) < kNearMinX)
                    deck.set1(i, kNearMinX);
                if (bowKept)
                    deck.Remove(i);
                bowKept = true;
            }
        }
        if (!sternKept)
            deck.Append(L - kNearMinX, S + kNearMinY);
        if (!bowKept)
            deck.Insert(0, kNearMinX, B + kNearMinY);

        // Spacing of the inner points; the first two and the last stay.
        for (int k = deck.UBound() - 1; k >= 2; --k) {
            if (deck.get1(k + 1) < deck.get1(k) + kDeckSpacing || deck.get1(k) - kDeckSpacing < deck.get1(k - 1))
                deck.Remove(k);
        }

        while (deck.UBound() + 1 > Sideview::mostDeckPoints)
            deck.Remove(15);

        line.BezXY.Append(0, B);
        for (int i = 0; i <= deck.UBound(); ++i)
            line.BezXY.Append(deck.get1(i), deck.get2(i));
        line.BezXY.Append(L, S);
        line.SetNumBez(deck.UBound() + 1 + 2);

        line.CalcAllControlPointsSmooth();
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("BezDeckUpdate")));
    }
}

void Sideview::HighestDeckDetermine()
{
    try {
        const int L = owner.storedNow(WriteReadCore::iLength);
        double best = 0.0;
        int bestStation = 0;
        for (long long station = 0; station <= L; station += kCoarseStep) {
            const double h = deckHeightAt(static_cast<int>(station));
            if (h > best) {
                best = h;
                bestStation = static_cast<int>(station);
            }
        }
        const int from = MathMethods::iMax(0, bestStation - kCoarseStep);
        const int to = MathMethods::iMin(L, bestStation + kCoarseStep);
        for (long long station = from; station <= to; ++station) {
            const double h = deckHeightAt(static_cast<int>(station));
            if (h > best)
                best = h;
        }
        iHighestDeck = RealToInt::truncate(std::ceil(best), QStringLiteral("highest deck"));
        if (owner.UM)
            owner.UM->highestDeckUp2D = true;
    } catch (...) {
        // A deck line that cannot be evaluated gives no highest deck: one
        // report, and the result stays stale until the deck line is sound.
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("HighestDeckDetermine")));
        if (owner.UM)
            owner.UM->highestDeckUp2D = false;
    }
}

void Sideview::DeckProfileDealWithLengthChange()
{
    try {
        BezierStartEndY0& line = *deckBL;
        const int oldLength = line.GetLastBezX();
        const int newLength = owner.storedNow(WriteReadCore::iLength);
        if (oldLength == newLength)
            return;

        const int S = owner.storedNow(WriteReadCore::iSeamHtStern);
        const int n = line.GetIndexLastBezPoint();
        if (n < 2)
            throw CheckedFailure("The deck line has no interior point to follow the stern");
        const int xp = line.GetBezX(n - 1);
        const int yp = line.GetBezY(n - 1);

        int d = oldLength - xp;
        if (d < line.min_xFromRt)
            d = line.min_xFromRt;
        if (d > line.max_xFromRt)
            d = line.max_xFromRt;
        // The height above the stern seam is held to the same upper limit as
        // the distance from the stern.
        int e = yp - S;
        if (e < line.min_yFromRt)
            e = line.min_yFromRt;
        if (e > line.max_xFromRt)
            e = line.max_xFromRt;
        const int g = line.GetNoCrowd();

        int last = n;
        if (newLength < oldLength) {
            const int limit = newLength - (g + line.max_xFromRt + 1);
            for (int k = n - 2; k >= 2; --k) {
                if (line.GetBezX(k) <= limit)
                    break;
                line.RemoveBezPoint(k);
            }
            last = line.GetIndexLastBezPoint();
        }
        line.SetBez(last, newLength, S);
        line.SetBez(last - 1, newLength - d, S + e);

        line.CalcAllControlPointsSmooth();
        owner.kayakCore->UpdateCoreDeckDataFromSV_DeckBL();
    } catch (const std::exception&) {
        FailureReporter::show(
            FailureReporter::exceptionText(className, QStringLiteral("DeckProfileDealWithLengthChange")));
    }
}

void Sideview::walkDeck(const LineSink& line) const
{
    const BezierStartEndY0& bez = *deckBL;
    const int n = bez.GetNumBez();
    if (n < 1)
        return;
    double prevX = bez.GetBezX(0);
    double prevY = bez.GetBezY(0);
    for (int i = 1; i <= n - 1; ++i) {
        const PowerCubic segment(bez.GetBezX(i - 1), bez.GetBezY(i - 1), bez.GetCP_RtX(i - 1), bez.GetCP_RtY(i - 1),
                                 bez.GetCP_LtX(i), bez.GetCP_LtY(i), bez.GetBezX(i), bez.GetBezY(i));
        for (int k = 0; k <= kPiecesPerSegment; ++k) {
            const double t = static_cast<double>(k) / kPiecesPerSegment;
            const double x = segment.x(t);
            const double y = segment.y(t);
            line(prevX, prevY, x, y);
            prevX = x;
            prevY = y;
        }
    }
}

void Sideview::BezDrawDeckIso(cnIsotropic& canvas, const QColor& colour)
{
    try {
        canvas.setForeColor(colour);
        deckBL->CalcAllControlPointsSmooth();
        BezDrawCurveNoSlopeIso(canvas);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("BezDrawDeckIso")));
    }
}

void Sideview::BezDrawCurveNoSlopeIso(cnIsotropic& canvas)
{
    try {
        walkDeck([&](double x1, double y1, double x2, double y2) { canvas.DrawRealLine(x1, y1, x2, y2); });
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("BezDrawCurveNoSlopeIso")));
    }
}

void Sideview::BezDeckSquaresAtPoints(cnIsotropic& canvas, const QColor& colour)
{
    try {
        const BezierStartEndY0& bez = *deckBL;
        const int n = bez.GetNumBez();
        const int chosen = bez.GetChosenBezIndex();
        if (chosen != -1)
            canvas.DrawID_Star(bez.GetBezX(chosen), bez.GetBezY(chosen), red);
        for (int i = 1; i <= n - 2; ++i)
            canvas.DrawID_SquareNine(bez.GetBezX(i), bez.GetBezY(i), colour);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("BezDeckSquaresAtPoints")));
    }
}

void Sideview::BezDrawDeckGenericCanvas(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    try {
        deckBL->CalcAllControlPointsSmooth();
        canvas.setForeColor(colour);
        BezDrawCurveNoSlopeGenericCanvas(canvas, waterlinePercent);
        canvas.setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("BezDrawDeckGenericCanvas")));
    }
}

void Sideview::BezDrawCurveNoSlopeGenericCanvas(CanvasSurface& canvas, int waterlinePercent)
{
    try {
        const int L = owner.storedNow(WriteReadCore::iLength);
        const double s = plainScale(canvas, L, owner.storedNow(WriteReadCore::iRockMaxDrft));
        const int r0 = waterlineRow(canvas, waterlinePercent);
        const auto column = [&](double x) { return nearest(x * s); };
        const auto row = [&](double y) { return r0 - nearest(y * s); };
        walkDeck([&](double x1, double y1, double x2, double y2) {
            canvas.pixLine(column(x1), row(y1), column(x2), row(y2));
        });
    } catch (const std::exception&) {
        FailureReporter::show(
            FailureReporter::exceptionText(className, QStringLiteral("BezDrawCurveNoSlopeGenericCanvas")));
    }
}

void Sideview::BezDeckDrawStraight(cnIsotropic& canvas)
{
    try {
        const BezierStartEndY0& bez = *deckBL;
        const int n = bez.GetNumBez();
        canvas.setForeColor(grey);
        const double x0 = bez.GetBezX(0);
        double prevX = x0;
        double prevY = 0.0;
        for (int i = 1; i <= n - 1; ++i) {
            canvas.DrawRealLine(prevX, prevY, bez.GetBezX(i), bez.GetBezY(i));
            prevX = bez.GetBezX(i);
            prevY = bez.GetBezY(i);
        }
        canvas.DrawRealLine(x0, 0.0, bez.GetBezX(n - 1), 0.0);

        canvas.setForeColor(red);
        const auto handle = [&](int i) {
            canvas.DrawRealLine(bez.GetCP_LtX(i), bez.GetCP_LtY(i), bez.GetCP_RtX(i), bez.GetCP_RtY(i));
        };
        handle(0);
        handle(n - 1);
        for (int i = 1; i <= n - 2; ++i)
            handle(i);
        canvas.setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("BezDeckDrawStraight")));
    }
}

void Sideview::BezDrawCurve(cnIsotropic& canvas, cnGraph& graph)
{
    try {
        const BezierStartEndY0& bez = *deckBL;
        const int n = bez.GetNumBez();
        double lastX = bez.GetBezX(0);
        const int size = (kPiecesPerSegment + 1) * (n - 1);
        if (size <= 0)
            throw CheckedFailure("A deck line of fewer than two points has no slope");

        graph.D2A_Dimension(size - 1);
        std::vector<double> slopes(static_cast<size_t>(size), 0.0);
        int k = 0;
        double steepest = 0.0;
        walkDeck([&](double x1, double y1, double x2, double y2) {
            if (std::abs(x2 - x1) >= kLeastSlopeRun) {
                const double angle = std::atan((y2 - y1) / (x2 - x1));
                graph.D2A_Set(k, (x2 + x1) / 2, angle);
                slopes[static_cast<size_t>(k)] = angle;
                steepest = std::max(steepest, std::abs(angle));
                ++k;
            }
            canvas.DrawRealLine(x1, y1, x2, y2);
            lastX = x2;
        });
        graph.D2A_Dimension(k - 1);

        std::sort(slopes.begin(), slopes.end());
        double v = slopes[static_cast<size_t>((size - 1) * kSlopePercentile)];
        // The range stays right side up for a falling deck line, and never
        // empty: a deck line whose steps are mostly level takes its steepest
        // step, a level one a range of one degree.
        v = std::abs(v);
        if (!(v > 0.0))
            v = steepest;
        if (!(v > 0.0) || !std::isfinite(v))
            v = kFlatSlopeRange;
        if (!(lastX > 0.0) || !std::isfinite(lastX))
            throw CheckedFailure("The deck line ends at the bow");

        graph.InitialDimension(0.0, lastX, -v, v);
        graph.DrawColorHorizontal(0.0, red);
        graph.DrawD2A();
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("BezDrawCurve")));
    }
}
