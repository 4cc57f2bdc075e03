#include "geometry/TwkSmWthBez.h"

#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GuardedCall.h"
#include "core/MathMethods.h"
#include "core/MeasureText.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"
#include "geometry/Birdview.h"
#include "geometry/DesignParts.h"
#include "geometry/TweakFixedPoints.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using enum DesignStore::Index;


// The refinement of the initial points stops once the curve keeps within
// this of the untweaked seam line, mm.
constexpr double refinementLimit = 3.0;
// The station whose visit by the initial-point refinement sounds the beep.
constexpr int beepStation = 30300;

int rounded(double v)
{
    return RealToInt::round(v, QStringLiteral("seam half-width"));
}

}  // namespace

TwkSmWthBez::TwkSmWthBez(DesignParts* owner)
    : TweakBezierCurve(owner, QStringLiteral("TwkSmWthBez"), QStringLiteral("twkSmWth"))
{
}

double TwkSmWthBez::untweakedHalfWidth(int station) const
{
    DesignParts& k = design();
    if (!k.BV)
        throw CheckedFailure("There is no plan view for the seam-width tweak");
    // The parametric seam line whatever the tweak's state: the initial points
    // follow it, never this curve.
    return k.BV->rSeamWidthHalfAtPointOrig(station);
}

// ---------------------------------------------------------------------------
// Points and editing

void TwkSmWthBez::constructor(const DesignWrite& write)
{
    write.mustWrite(pointsOf());
    GuardedCall::run(className, "constructor", [&] {
        clearAnchors();
        fixWideIndex = 0;
        npBowMaxX = npBowMinX = npSternMaxX = npSternMinX = 0;
    });
}

int TwkSmWthBez::getSmWthX(int i)
{
    return anchorValue(i, 1, "getSmWthX");
}

int TwkSmWthBez::getSmWthY(int i)
{
    return anchorValue(i, 2, "getSmWthY");
}

int TwkSmWthBez::getChosenSmWthIndex()
{
    return chosenIndex;
}

int TwkSmWthBez::getChosenSmWthX()
{
    return chosenValue(1, "getChosenSmWthX");
}

int TwkSmWthBez::getChosenSmWthY()
{
    return chosenValue(2, "getChosenSmWthY");
}

void TwkSmWthBez::setChosenSmWthIndex(int i)
{
    chosenIndex = i;
}

bool TwkSmWthBez::isIndexFixed(int i)
{
    return GuardedCall::value<bool>(
        className, "isIndexFixed", false, [&] { return i == 0 || i == numTwkSmWthBez - 1 || i == fixWideIndex; });
}

bool TwkSmWthBez::isProposedXY_ConceivableTSW(int x, int y)
{
    return GuardedCall::value<bool>(className, "isProposedXY_ConceivableTSW", false, [&] {
        const int last = bezXY_SmWth.uBound();
        return x > getSmWthX(0) && x < getSmWthX(last) && y <= getSmWthY(fixWideIndex) && x != getSmWthX(fixWideIndex);
    });
}

bool TwkSmWthBez::isProposedLocationCrowdedTSW(int x)
{
    return GuardedCall::value<bool>(className, "isProposedLocationCrowdedTSW", false, [&] {
        if (x <= 0 || x == design().storedNow(iSeamLocMaxWth) || x >= design().storedNow(iLength))
            return true;
        for (int i = 0; i < numTwkSmWthBez; ++i) {
            if (std::abs(static_cast<double>(getSmWthX(i)) - x) < crowdingDistance)
                return true;
        }
        return false;
    });
}

int TwkSmWthBez::addSmWthPoint(const DesignWrite& write, int x, int y)
{
    write.mustWrite(pointsOf());
    // A failure counts as a refusal: the caller must not take it for a row.
    return GuardedCall::value<int>(className, "addSmWthPoint", -1, [&] {
        if (!isProposedXY_ConceivableTSW(x, y))
            return -1;
        const int k = insertAnchor(x, y);
        if (k < 0)
            return -1;
        if (k <= fixWideIndex)
            ++fixWideIndex;
        // At once, so nothing evaluates the new anchors with the old controls.
        calcAllControlPointsSmoothKnife();
        announceChange();
        return k;
    });
}

bool TwkSmWthBez::removeChosenSmWthPoint(const DesignWrite& write)
{
    write.mustWrite(pointsOf());
    return GuardedCall::value(className, "removeChosenSmWthPoint", false, [&] {
        const int k = chosenIndex;
        const int n = numTwkSmWthBez;
        if (k == -1 || k < 2 || k > n - 3 || k == fixWideIndex)
            return false;
        DesignParts& kayak = design();
        if (!kayak.BV)
            throw CheckedFailure("There is no plan view for the seam-width tweak");
        Birdview& plan = *kayak.BV;

        const auto removeFrom = [&](TwkSmWthBez& c) {
            if (k < c.fixWideIndex)
                --c.fixWideIndex;
            c.bezXY_SmWth.remove(k);
            c.numTwkSmWthBez = n - 1;
            c.chosenIndex = -1;
            // The commit checks the curve as drawn, so its controls must be
            // those of the remaining points.
            c.reDoControlPoints();
        };

        // The commit drops a curve that breaks a rule as a whole; one removal
        // must not cost the designer every point, so it is tried first.
        TwkSmWthBez trial(*this);
        removeFrom(trial);
        plan.lowerSeamTweakUnderMaxWidth(write, trial);
        double station = 0.0;
        const int code = plan.smWthRuleBroken(trial, station);
        if (code != Birdview::noSmWthRuleBroken) {
            QString text = QStringLiteral("Point not removed: ") + Birdview::rsSmWthRuleReason(code);
            if (code != Birdview::smWthCheckFailed)
                text += QStringLiteral(" -- Location: ") + NumberFormat::format(station, QStringLiteral("-#####.00"));
            DialogService::instance().showMessage(text);
            return false;
        }

        removeFrom(*this);
        announceChange();
        plan.fRuleViolation = false;
        const Int2Array unrepaired = bezXY_SmWth;
        if (plan.smWthTwk.get() == this)
            plan.seamProfileTransferToNowCore(write);
        if (!plan.fRuleViolation) {
            reDoControlPoints();
            // Points the commit's repair moved are the designer's: told with
            // the removal.
            if (const QString moved = pointsMovedFrom(unrepaired, QStringLiteral("wide on each side"));
                !moved.isEmpty())
                DialogService::instance().showMessage(
                    QStringLiteral("The point is removed, and the seam's rules move the seam-width tweak's other "
                                   "points: %1.")
                        .arg(moved));
        }
        return true;
    });
}

void TwkSmWthBez::chosenSmWth_WidthChange(const DesignWrite& write, int step, int minimum, int maximum)
{
    write.mustWrite(pointsOf());
    stepChosenWhole(write, 2, step, minimum, maximum, "chosenSmWth_WidthChange");
}

void TwkSmWthBez::chosenSmWth_LocationChange(const DesignWrite& write, int step, int minimum, int maximum)
{
    write.mustWrite(pointsOf());
    stepChosenWhole(write, 1, step, minimum, maximum, "chosenSmWth_LocationChange");
}

int TwkSmWthBez::wholeStep(const DesignWrite& write, int column, int step, int minimum, int maximum)
{
    DesignParts& kayak = design();
    const int k = chosenIndex;
    if (!kayak.BV || k < 0 || k > bezXY_SmWth.uBound() || step == 0 || maximum < minimum)
        return step;
    Birdview& plan = *kayak.BV;
    // The curve as the commit checks it: held under the greatest width first.
    const auto broken = [&](int s) {
        TwkSmWthBez trial(*this);
        const int was = column == 1 ? trial.bezXY_SmWth.get1(k) : trial.bezXY_SmWth.get2(k);
        const int now = steppedValue(was, s, minimum, maximum);
        if (column == 1)
            trial.bezXY_SmWth.set1(k, now);
        else
            trial.bezXY_SmWth.set2(k, now);
        trial.reDoControlPoints();
        plan.lowerSeamTweakUnderMaxWidth(write, trial);
        double station = 0.0;
        return plan.smWthRuleBroken(trial, station) != Birdview::noSmWthRuleBroken;
    };
    // A curve that breaks a rule already is the commit's to drop; the step
    // cannot make it whole.
    if (broken(0))
        return step;
    const int unit = step > 0 ? 1 : -1;
    for (int s = step; s != 0; s -= unit) {
        if (!broken(s))
            return s;
    }
    return 0;
}

void TwkSmWthBez::stepChosenWhole(const DesignWrite& write, int column, int step, int minimum, int maximum, const char* method)
{
    // The commit drops a seam that loops back, strays wider than its widest
    // point or comes too close to the midline, and every point with it: the
    // point moves only as far as the curve stays whole, and a point with no
    // such room stays where it is.
    const int whole = GuardedCall::value<int>(className, method, 0,
                                              [&] { return wholeStep(write, column, step, minimum, maximum); });
    if (whole != 0)
        stepChosen(column, whole, minimum, maximum, method);
}

void TwkSmWthBez::smWthX_Change(const DesignWrite& write, int i, int delta)
{
    write.mustWrite(pointsOf());
    shiftAnchor(i, 1, delta, "smWthX_Change");
}

void TwkSmWthBez::smWthY_Change(const DesignWrite& write, int i, int delta)
{
    write.mustWrite(pointsOf());
    shiftAnchor(i, 2, delta, "smWthY_Change");
}

void TwkSmWthBez::setNearPointBoundaries()
{
    GuardedCall::run(className, "setNearPointBoundaries", [&] {
        const int length = design().storedNow(iLength);
        npBowMinX = 5;
        npBowMaxX = 50;
        npSternMinX = length - 50;
        npSternMaxX = length - 5;
    });
}

bool TwkSmWthBez::isFixedPointsMatchFundamentals()
{
    return GuardedCall::value<bool>(className, "isFixedPointsMatchFundamentals", false,
                                    [&] { return misfit().isEmpty(); });
}

QString TwkSmWthBez::fixedPointsMisfit()
{
    return GuardedCall::value<QString>(className, "fixedPointsMisfit", QStringLiteral("it could not be checked"),
                                       [&] { return misfit(); });
}

QString TwkSmWthBez::misfit()
{
    const int n = numTwkSmWthBez;
    if (n == 0 || fixWideIndex < 0 || fixWideIndex > bezXY_SmWth.uBound() || n - 1 > bezXY_SmWth.uBound())
        return QStringLiteral("it has no widest point");
    const DesignParts& k = design();
    return TweakFixedPoints::misfit(
        TweakFixedPoints::Tweak::SeamWidth, fixedIndices(), n,
        [this](int i) { return QPoint(getSmWthX(i), getSmWthY(i)); }, [&k](int row) { return k.storedNow(row); });
}

QString TwkSmWthBez::rsPointsFault()
{
    return pointsFault(3, [&] {
        const DesignParts& k = design();
        return TweakFixedPoints::innerPointMissing(TweakFixedPoints::Tweak::SeamWidth, bezXY_SmWth, numTwkSmWthBez,
                                                   [&k](int row) { return k.storedNow(row); });
    });
}

// ---------------------------------------------------------------------------
// Knife control points

void TwkSmWthBez::calcAllControlPointsSmoothKnife()
{
    const int n = numTwkSmWthBez;
    if (n == 0 || !needToRecalcCP_TSW)
        return;
    needToRecalcCP_TSW = false;
    // The text has always doubled the last word.
    GuardedCall::run(className, "calcAllControlPointsSmoothKnifeKnife", [&] {
        // The widest point keeps level handles. An index outside the list has
        // no point to level.
        if (smoothControls(Ends::Knife) && fixWideIndex >= 0 && fixWideIndex <= n - 1)
            levelHandles(fixWideIndex);
    });
}

// ---------------------------------------------------------------------------
// Evaluation

double TwkSmWthBez::rY_AtPointX(int x)
{
    try {
        const int n = numTwkSmWthBez;
        if (n == 0) {
            logicalError(QStringLiteral("rY_AtPointX asked for a seam width value "
                                        "when bezXY_SmWth not initialized"));
            return -1.0;
        }
        const int length = design().storedNow(iLength);
        if (x == 0 || x == length)
            return design().storedNow(iMinSeamHalf);
        if (stationOutsideHull(x, length))
            return -1.0;
        const int seamMaxWth = design().storedNow(iSeamMaxWth);
        if (x == design().storedNow(iSeamLocMaxWth))
            return seamMaxWth / 2.0;
        double y = 0.0;
        if (anchorValueAt(x, y))
            return y;

        // Control points that are stale, or that no longer have one row per
        // point, would pair with the wrong anchors.
        if (CP_LXY_RXY.uBound() != n - 1)
            needToRecalcCP_TSW = true;
        calcAllControlPointsSmoothKnife();

        bool found = false;
        y = valueInSegment(x, found);
        if (!found)
            return 0.0;
        const int R = rounded(seamMaxWth / 2.0);
        if (y > R && y - R < 1)
            return R - 0.01;
        return y;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rY_AtPointX")));
        return 0.0;
    }
}

// ---------------------------------------------------------------------------
// Initial points

void TwkSmWthBez::initialValuesProposed(const DesignWrite& write)
{
    write.mustWrite(pointsOf());
    GuardedCall::run(className, "initialValuesProposed", [&] {
        setNearPointBoundaries();
        if (numTwkSmWthBez > 0)
            return;
        const int length = design().storedNow(iLength);
        const int xB = rounded((npBowMinX + npBowMaxX) / 2.0);
        const int xS = rounded((npSternMinX + npSternMaxX) / 2.0);
        const auto onSeam = [this](int x) {
            return ProposedPoint{x, [this, x] { return rounded(untweakedHalfWidth(x)); }, false};
        };
        // The fixed points where the design's seam puts them, and a near
        // point on the untweaked seam between each two. A widest point close
        // to an end leaves no room for that end's near point: it is left out.
        const QList<ProposedPoint> proposed = fixedPointsAnd({xB, xS}, onSeam);
        const QList<int> fixed = takeProposal(proposed);
        setFixedIndices(TweakFixedPoints::innerOf(fixed));
        calcAllControlPointsSmoothKnife();
        chosenIndex = -1;
        announceChange();

        // Add the station of the largest departure from the untweaked seam
        // until the curve keeps within 3 mm of it. A refused addition would
        // only find the same station again, so it ends the refinement; the
        // passes are capped besides.
        MathMethods::refineAtWorstStations(
            10, 10, length / 10, refinementLimit, maxRefinementPasses,
            [&](int s) { return isProposedLocationCrowdedTSW(s); },
            [&](int s) {
                if (s == beepStation)
                    DialogService::instance().beep();
                return std::abs(untweakedHalfWidth(s) - rY_AtPointX(s));
            },
            [&](int s) {
                const int added = addSmWthPoint(write, s, rounded(untweakedHalfWidth(s)));
                calcAllControlPointsSmoothKnife();
                return added >= 0;
            });
        // Points on the seam line can bend the curve past the greatest width
        // between them (on a shortened hull, say); the commit lowers such a
        // curve, so the proposal is lowered as the commit would lower it and
        // the window shows the curve the design keeps.
        if (!design().BV)
            throw CheckedFailure("There is no plan view for the seam-width tweak");
        design().BV->lowerSeamTweakUnderMaxWidth(write, *this);
        // Only points proposed here are the program's: a curve that had
        // points keeps them as whoever placed them.
        keepAsProposal();
    });
}

// Appended: a list made from braces takes an allocation that failed for room
// and writes through it, where an append tells the failure (std::bad_alloc).
QList<int> TwkSmWthBez::fixedIndices() const
{
    QList<int> indices;
    indices.append(fixWideIndex);
    return indices;
}
