/*
 * Draws the rocker tweak held in rockerTwk, repairs its points and decides whether it may stay in
 * force. A transfer to the design runs the bulge repairs at bow and stern, then the lifting of
 * sagging segments, then the rule check, and finally stores the point count. The repairs and the
 * check sample the cubic between neighbouring points, so the control points must be recomputed
 * after a point moves and before the next sampling. Inner steps throw when the point and control
 * lists disagree; the outer methods catch and report.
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

void Sideview::drawRockerCanvasTweak(CanvasSurface& canvas, const QColor& colour, int waterlinePercent)
{
    try {
        rockerTwk->calcAllControlPointsSmooth();
        canvas.setForeColor(colour);
        const int W = waterlineRow(canvas, waterlinePercent);
        const double s = plainScale(canvas, owner.storedNow(DesignStore::iLength), owner.storedNow(DesignStore::iRockMaxDrft));
        // Heights are positive upwards while pixel rows grow downwards, hence the minus signs. On
        // a canvas 200 high with the waterline at 40 percent, W is 120; a point 100 below the
        // waterline at scale 0.1 lands on row 130.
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

// Hands the curve to the canvas in design units; unlike the plain canvas drawing, no scale or
// waterline row is worked out here.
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
        // The two end points get no mark: of seven points, 1 to 5 are drawn, and with two or fewer
        // none. Fixed points show as dots, free ones as squares.
        for (int i = 1; i <= c.rockPointCount() - 2; ++i) {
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

void Sideview::rockerProfileTransferToNowCore(const DesignWrite& write)
{
    try {
        TwkRckBez& c = *rockerTwk;
        // Without rows nothing is written, not even the point count.
        if (c.rockPoints().uBound() == -1)
            return;
        // Kept from before the repairs, to tell afterwards whether they moved anything.
        const Int2Array before = c.rockPoints();
        // Asked before the repairs, which may move points. The repaired points are then kept as
        // the proposal, so a proposal still counts as one in the rule branch below.
        const bool proposal = c.holdsItsProposal();
        enforceReasonableTweakRock(write);
        if (proposal)
            c.keepAsProposal();
        // Points the repairs moved change the rocker in force.
        if (!c.rockPoints().rfSameAsAnother(before) && owner.UM)
            owner.UM->ItemChanged(QStringLiteral("twkRock"));
        if (c.rockPointCount() == 0) {
            // Rows without a count cannot be trusted: the tweak goes out of
            // force (the sections with it) and the rows are dropped.
            setTweakActive(write, false);
            c.clearPoints(write);
        } else if (isRuleViolationTweakRock() && (isTweakActive() || !proposal)) {
            // The points stay for the designer to mend; only the tweak is
            // taken out of force, and the reason is shown. The window's own
            // proposal, untouched and not in use, is the program's, not the
            // designer's: the rule it breaks is not told as the designer's.
            if (isTweakActive())
                setTweakActive(write, false);
            DialogService::instance().showMessage(c.notInUseText());
        }
        owner.nowCopy()->nowInts(write).set2(DesignStore::iTotRockPoint, c.rockPointCount());
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(className, QStringLiteral("rockerProfileTransferToNowCore")));
    }
}

void Sideview::syncTwkRockWithKayakCore()
{
}

// Stores the flag as 1 or 0 and announces it under the same key as moved points, also when the
// flag already had that value.
void Sideview::setTweakActive(const DesignWrite& write, bool on)
{
    try {
        owner.nowCopy()->nowInts(write).set2(DesignStore::iTwkRockInUse, on ? 1 : 0);
        if (owner.UM)
            owner.UM->ItemChanged(QStringLiteral("twkRock"));
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("setTweakActive")));
    }
}

// Tells whether the indices the repairs use fit the lists. With seven points both lists must end
// at 6, and entry, low and leave must lie in that order within 0 to 6; equal indices are allowed.
// A false answer means no segment should be taken from the curve.
bool Sideview::isTweakCurveWhole() const
{
    const TwkRckBez& c = *rockerTwk;
    const int n = c.rockPointCount();
    return n >= 2 && c.rockPoints().uBound() == n - 1 && c.CP_LXY_RXY.uBound() == n - 1 && 0 <= c.fixEntryIndex &&
           c.fixEntryIndex <= c.fixLowIndex && c.fixLowIndex <= c.fixLeaveIndex && c.fixLeaveIndex <= n - 1;
}

void Sideview::enforceReasonableTweakRock(const DesignWrite& write)
{
    try {
        TwkRckBez& c = *rockerTwk;
        if (c.rockPointCount() < 2)
            return;  // no segment to repair
        // The repairs judge the curve as it is drawn, so stale control
        // points are brought up to date first.
        c.calcAllControlPointsSmooth();
        if (!isTweakCurveWhole())
            throw CheckedFailure("The rocker tweak's points, control points and fixed indices disagree");
        // Each of these three catches and reports its own failure, so one that fails does not keep
        // the next from running.
        enforceBowBulge(write);
        enforceSternBulge(write);
        enforceAboveWaterlineAndLowPoint(write);
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(className, QStringLiteral("enforceReasonableTweakRock")));
    }
}

void Sideview::enforceBowBulge(const DesignWrite& write)
{
    try {
        enforceEndBulge(write, false);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("enforceBowBulge")));
    }
}

void Sideview::enforceSternBulge(const DesignWrite& write)
{
    try {
        enforceEndBulge(write, true);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("enforceSternBulge")));
    }
}

// Removes a backward loop from the end segment by small moves. Each pass samples the segment; if
// its station ever decreases, the near point goes one step away from the end and one up, the
// second near point goes one down where it is free, and the curve is recomputed. It ends when the
// loop is gone, when no move is left, or when the passes run out, so a bulge can remain for the
// rule check to find.
void Sideview::enforceEndBulge(const DesignWrite& write, bool stern)
{
    TwkRckBez& c = *rockerTwk;
    if (!isTweakCurveWhole())
        throw CheckedFailure("The rocker tweak's points, control points and fixed indices disagree");
    const int last = c.rockPoints().uBound();
    // The end point, the near point next to it and the second near point.
    const int endPoint = stern ? last : 0;
    const int nearPoint = stern ? last - 1 : 1;
    const int secondNear = stern ? last - 2 : 2;
    // Free points between the end and its fixed waterline point.
    const int freePoints = stern ? last - 1 - c.fixLeaveIndex : c.fixEntryIndex - 1;
    // With no free point the near point would be the fixed waterline point itself, or lie beyond
    // it, so there is nothing to move.
    if (freePoints < 1)
        return;
    const int seamLow = owner.storedNow(DesignStore::iSeamHtLow);
    // Read once, since the loop changes the second near point's height but not its station.
    const int inner = c.getRockX(secondNear);
    const int step = stern ? -1 : 1;

    bool stationMove = true;
    bool heightMove = true;
    // With a single free point the second near point is the fixed waterline point, which must not
    // be lowered.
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
        // The bow starts from station 0, so a curve running ahead of the bow end counts as a bulge
        // as well. Equal stations do not.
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
            // At the bow, with the second near point at 300, the near point moves while it is
            // below 277. At the stern, with it at 4700, it moves while above 4723.
            const bool roomLeft = stern ? x > inner + kNearPointGap : x < inner - kNearPointGap;
            if (roomLeft) {
                c.rockX_Change(write, nearPoint, step);
                stationMove = moved(nearPoint, x, true);
            } else {
                stationMove = false;
            }
        }
        if (heightMove) {
            const int y = c.getRockY(nearPoint);
            // With a lowest seam of 250 the near point rises until it reaches 247.
            if (y < seamLow - kSeamClearance) {
                c.rockY_Change(write, nearPoint, 1);
                heightMove = moved(nearPoint, y, false);
            } else {
                heightMove = false;
            }
        }
        if (threeMoves && lowMove) {
            const int y = c.getRockY(secondNear);
            if (y > kSecondNearFloor) {
                c.rockY_Change(write, secondNear, -1);
                lowMove = moved(secondNear, y, false);
            } else {
                lowMove = false;
            }
        }
        // The next pass samples the segment again, which must reflect the points just moved.
        c.reDoControlPoints();
        if (!stationMove && !heightMove && !lowMove)
            return;
    }
}

void Sideview::enforceAboveWaterlineAndLowPoint(const DesignWrite& write)
{
    try {
        TwkRckBez& c = *rockerTwk;
        if (!isTweakCurveWhole())
            throw CheckedFailure("The rocker tweak's points, control points and fixed indices disagree");
        const double lowFloor = -owner.storedNow(DesignStore::iRockMaxDrft);
        const int entry = c.fixEntryIndex, leave = c.fixLeaveIndex;
        // Segment i runs from point i - 1 to point i. With seven points, entry 2 and leave 4,
        // segments 1 to 2 and 5 to 6 are held above the waterline, and 3 to 4 above the greatest
        // draft, which is stored positive and so negated for the floor.
        liftSegmentsAbove(write, 1, entry, 0.0);
        liftSegmentsAbove(write, leave + 1, c.rockPointCount() - 1, 0.0);
        liftSegmentsAbove(write, entry + 1, leave, lowFloor);
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(className, QStringLiteral("enforceAboveWaterlineAndLowPoint")));
    }
}

// Raises the ends of one sagging segment by a step in each pass, the first in the range that dips
// below the floor. An empty range, such as the bow's when the entry point is 0, returns at once.
void Sideview::liftSegmentsAbove(const DesignWrite& write, int first, int last, double floor)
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
    // Tells whether the point really moved: a fixed point is left alone, and a refused change
    // leaves the height as it was.
    const auto lift = [&](int index) {
        if (c.isIndexFixed(index))
            return false;
        const int before = c.getRockY(index);
        c.rockY_Change(write, index, 1);
        return c.getRockY(index) != before;
    };

    for (int pass = 0; pass <= kLiftPassLimit; ++pass) {
        int offending = -1;
        // The search restarts at the first segment in each pass, since neighbours share a point
        // and a lift also changes the curve next to it.
        for (int i = first; i <= last; ++i) {
            if (sags(i)) {
                offending = i;
                break;
            }
        }
        if (offending < 0)
            return;
        // Both lifts run before their results are combined; joining the calls with || would skip
        // the second whenever the first succeeded.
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

// Adds a beep to the silent check of tweakRockBreaksARule.
bool Sideview::isRuleViolationTweakRock()
{
    const bool broken = tweakRockBreaksARule();
    if (broken)
        DialogService::instance().beep();
    return broken;
}

// Samples every segment at 31 parameters and stops at the first breach. The curve may not run
// backwards, go deeper than the greatest draft away from the low point, leave the band between
// waterline and seam in the overhangs, or rise above the waterline between enter and leave.
// Heights get half a millimetre of slack. With fewer than two points there is no segment and no
// rule is broken.
bool Sideview::tweakRockBreaksARule()
{
    bool broken = false;
    try {
        TwkRckBez& c = *rockerTwk;
        const int L = owner.storedNow(DesignStore::iLength), enter = owner.storedNow(DesignStore::iEnter), leave = owner.storedNow(DesignStore::iLeave);
        // A draft of 120 gives -120.5; a sample at exactly that height already breaks the rule.
        const double lowLimit = -owner.storedNow(DesignStore::iRockMaxDrft) - 0.5;
        const int n = c.rockPointCount();
        if (n >= 2 && (c.rockPoints().uBound() != n - 1 || c.CP_LXY_RXY.uBound() != n - 1))
            throw CheckedFailure("The rocker tweak's points and control points disagree");
        double previous = n > 0 ? c.getRockX(0) : 0.0;
        for (int i = 1; i <= n - 1 && !broken; ++i) {
            const PowerCubic segment = c.segment(i);
            for (int k = 0; k <= kTweakRuleSamples; ++k) {
                const double t = k / static_cast<double>(kTweakRuleSamples);
                const double x = segment.x(t);
                const double y = segment.y(t);
                // Comparisons with a NaN are false, so without this test such a sample would pass
                // every rule below.
                if (!std::isfinite(x) || !std::isfinite(y))
                    throw CheckedFailure("A rocker tweak sample is not a number");
                // The low point is sampled twice, as the end of one segment and the start of the
                // next. Both samples are excused from the depth limit only; the other rules still
                // apply to them.
                const bool isLow = (k == 0 && i - 1 == c.fixLowIndex) || (k == kTweakRuleSamples && i == c.fixLowIndex);
                // With enter 400, leave 4600 and length 5000, station 400 belongs to the
                // underwater part and 4600 to the stern overhang. Station 5000 belongs to neither,
                // so the stern end is free of the waterline and seam rules.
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
                // Keeps the furthest station reached, so that many small backward steps, each
                // within the tolerance, cannot add up to an unnoticed loop.
                previous = std::max(previous, x);
            }
        }
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("isRuleViolationTweakRock")));
        // A check that fails counts as a broken rule, so a curve that could not be judged is not
        // taken as good.
        broken = true;
    }
    return broken;
}

// Repeats the repairs until a run leaves the points as they were, and returns whether they differ
// from those at the start. It neither checks the rules nor announces the change; the caller learns
// of it from the result alone.
bool Sideview::settleReasonableTweakRock(const DesignWrite& write)
{
    // Each run moves a point a step a pass; a curve not settled within this
    // many runs is left as the last run made it.
    constexpr int settleRuns = 64;
    TwkRckBez& c = *rockerTwk;
    const Int2Array first = c.rockPoints();
    for (int run = 0; run < settleRuns; ++run) {
        // Compared after this run only; the answer returned at the end is measured against the
        // points from before the first run.
        const Int2Array before = c.rockPoints();
        enforceReasonableTweakRock(write);
        if (c.rockPoints().rfSameAsAnother(before))
            break;
    }
    return !c.rockPoints().rfSameAsAnother(first);
}
