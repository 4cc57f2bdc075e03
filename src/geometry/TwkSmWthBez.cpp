#include "geometry/TwkSmWthBez.h"

#include "app/App.h"
#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GuardedCall.h"
#include "core/GeneralMethods.h"
#include "core/Kayak.h"
#include "core/MathMethods.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"
#include "core/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/TweakPointEdit.h"

#include <cmath>
#include <exception>

namespace {

const QString className = QStringLiteral("TwkSmWthBez");

enum StoreIndex { iLength = 1, iSeamLocMaxWth = 10, iSeamMaxWth = 11, iMinSeamHalf = 38 };

// Every handle is this share of the chord to its neighbour, the knife
// handles at the ends included.
constexpr double handleFactor = 0.33;
// The refinement of the initial points stops once the curve keeps within
// this of the untweaked seam line, mm.
constexpr double refinementLimit = 3.0;
// The station whose visit by the initial-point refinement sounds the beep.
constexpr int beepStation = 30300;

void logicalError(const QString& text)
{
    FailureReporter::show(QStringLiteral("Logical Error - CLASS: TwkSmWthBez * METHOD: ") + text);
}

int rounded(double v)
{
    return RealToInt::round(v, QStringLiteral("seam half-width"));
}

}  // namespace

TwkSmWthBez::TwkSmWthBez(Kayak* owner)
    : owner(owner)
{
}

Kayak& TwkSmWthBez::design() const
{
    return Kayak::ownerOrOpen(owner);
}

int TwkSmWthBez::stored(int index) const
{
    return design().storedNow(index);
}

double TwkSmWthBez::untweakedHalfWidth(int station) const
{
    Kayak& k = design();
    if (!k.BV)
        throw CheckedFailure("There is no plan view for the seam-width tweak");
    // The parametric seam line whatever the tweak's state: the initial points
    // follow it, never this curve.
    return k.BV->rSeamWidthHalfAtPointOrig(station);
}

// ---------------------------------------------------------------------------
// Points and editing

void TwkSmWthBez::constructor()
{
    GuardedCall::run(className, "constructor", [&] {
        bezXY_SmWth = Int2Array();
        CP_LXY_RXY = Dou4Array();
        chosenSmWthIndex = -1;
        needToRecalcCP_TSW = true;
        fixWideIndex = 0;
        numTwkSmWthBez = 0;
        npBowMaxX = npBowMinX = npSternMaxX = npSternMinX = 0;
    });
}

int TwkSmWthBez::getSmWthX(int i)
{
    return GuardedCall::value<int>(className, "getSmWthX", 0, [&] { return bezXY_SmWth.get1(i); });
}

int TwkSmWthBez::getSmWthY(int i)
{
    return GuardedCall::value<int>(className, "getSmWthY", 0, [&] { return bezXY_SmWth.get2(i); });
}

double TwkSmWthBez::getCP_LtX(int i)
{
    return GuardedCall::value<double>(className, "getCP_LtX", 0.0, [&] { return CP_LXY_RXY.get1(i); });
}

double TwkSmWthBez::getCP_LtY(int i)
{
    return GuardedCall::value<double>(className, "getCP_LtY", 0.0, [&] { return CP_LXY_RXY.get2(i); });
}

double TwkSmWthBez::getCP_RtX(int i)
{
    return GuardedCall::value<double>(className, "getCP_RtX", 0.0, [&] { return CP_LXY_RXY.get3(i); });
}

double TwkSmWthBez::getCP_RtY(int i)
{
    return GuardedCall::value<double>(className, "getCP_RtY", 0.0, [&] { return CP_LXY_RXY.get4(i); });
}

int TwkSmWthBez::getChosenSmWthIndex()
{
    return chosenSmWthIndex;
}

int TwkSmWthBez::getChosenSmWthX()
{
    return TweakPointEdit::chosenValue(bezXY_SmWth, chosenSmWthIndex, 1, className, "getChosenSmWthX");
}

int TwkSmWthBez::getChosenSmWthY()
{
    return TweakPointEdit::chosenValue(bezXY_SmWth, chosenSmWthIndex, 2, className, "getChosenSmWthY");
}

void TwkSmWthBez::setChosenSmWthIndex(int i)
{
    chosenSmWthIndex = i;
}

bool TwkSmWthBez::isIndexFixed(int i)
{
    return GuardedCall::value<bool>(className, "isIndexFixed", false,
                         [&] { return i == 0 || i == numTwkSmWthBez - 1 || i == fixWideIndex; });
}

bool TwkSmWthBez::isProposedXY_ConceivableTSW(int x, int y)
{
    return GuardedCall::value<bool>(className, "isProposedXY_ConceivableTSW", false, [&] {
        const int last = bezXY_SmWth.uBound();
        return x > getSmWthX(0) && x < getSmWthX(last) && y <= getSmWthY(fixWideIndex) &&
               x != getSmWthX(fixWideIndex);
    });
}

bool TwkSmWthBez::isProposedLocationCrowdedTSW(int x)
{
    return GuardedCall::value<bool>(className, "isProposedLocationCrowdedTSW", false, [&] {
        if (x <= 0 || x == stored(iSeamLocMaxWth) || x >= stored(iLength))
            return true;
        for (int i = 0; i < numTwkSmWthBez; ++i) {
            if (std::abs(static_cast<double>(getSmWthX(i)) - x) < crowdingDistance)
                return true;
        }
        return false;
    });
}

int TwkSmWthBez::addSmWthPoint(int x, int y)
{
    // A failure counts as a refusal: the caller must not take it for a row.
    return GuardedCall::value<int>(className, "addSmWthPoint", -1, [&] {
        if (!isProposedXY_ConceivableTSW(x, y))
            return -1;
        if (bezXY_SmWth.findValue(1, x) >= 0)
            return -1;
        const int k = bezXY_SmWth.insertInRightPlace(x, y);
        needToRecalcCP_TSW = true;
        ++numTwkSmWthBez;
        if (k <= fixWideIndex)
            ++fixWideIndex;
        // At once, so nothing evaluates the new anchors with the old controls.
        calcAllControlPointsSmoothKnife();
        return k;
    });
}

void TwkSmWthBez::removeChosenSmWthPoint()
{
    GuardedCall::run(className, "removeChosenSmWthPoint", [&] {
        const int k = chosenSmWthIndex;
        const int n = numTwkSmWthBez;
        if (k == -1 || k < 2 || k > n - 3 || k == fixWideIndex)
            return;
        Kayak& kayak = design();
        if (!kayak.BV)
            throw CheckedFailure("There is no plan view for the seam-width tweak");
        Birdview& plan = *kayak.BV;

        const auto removeFrom = [&](TwkSmWthBez& c) {
            if (k < c.fixWideIndex)
                --c.fixWideIndex;
            c.bezXY_SmWth.remove(k);
            c.numTwkSmWthBez = n - 1;
            c.chosenSmWthIndex = -1;
            // The commit checks the curve as drawn, so its controls must be
            // those of the remaining points.
            c.reDoControlPoints();
        };

        // The commit drops a curve that breaks a rule as a whole; one removal
        // must not cost the designer every point, so it is tried first.
        TwkSmWthBez trial(*this);
        removeFrom(trial);
        plan.lowerSeamTweakUnderMaxWidth(trial);
        double station = 0.0;
        const int code = plan.smWthRuleBroken(trial, station);
        if (code != Birdview::noSmWthRuleBroken) {
            QString text = QStringLiteral("Point not removed: ") + Birdview::rsSmWthRuleReason(code);
            if (code != Birdview::smWthCheckFailed)
                text += QStringLiteral(" -- Location: ") + NumberFormat::format(station, QStringLiteral("-#####.00"));
            FailureReporter::show(text);
            return;
        }

        removeFrom(*this);
        plan.fRuleViolation = false;
        if (plan.smWthTwk.get() == this)
            plan.seamProfileTransferToNowCore();
        if (!plan.fRuleViolation)
            reDoControlPoints();
    });
}

void TwkSmWthBez::chosenSmWth_WidthChange(int step, int minimum, int maximum)
{
    GuardedCall::run(className, "chosenSmWth_WidthChange", [&] {
        if (TweakPointEdit::stepChosen(bezXY_SmWth, chosenSmWthIndex, 2, step, minimum, maximum, className,
                                       "chosenSmWth_WidthChange") == TweakPointEdit::Step::Refused)
            return;
        needToRecalcCP_TSW = true;
        calcAllControlPointsSmoothKnife();
    });
}

void TwkSmWthBez::chosenSmWth_LocationChange(int step, int minimum, int maximum)
{
    GuardedCall::run(className, "chosenSmWth_LocationChange", [&] {
        if (TweakPointEdit::stepChosen(bezXY_SmWth, chosenSmWthIndex, 1, step, minimum, maximum, className,
                                       "chosenSmWth_LocationChange") == TweakPointEdit::Step::Refused)
            return;
        needToRecalcCP_TSW = true;
        calcAllControlPointsSmoothKnife();
    });
}

void TwkSmWthBez::setNeedToRecalcCP(bool flag)
{
    needToRecalcCP_TSW = flag;
}

void TwkSmWthBez::smWthX_Change(int i, int delta)
{
    GuardedCall::run(className, "smWthX_Change", [&] { bezXY_SmWth.set1(i, bezXY_SmWth.get1(i) + delta); });
}

void TwkSmWthBez::smWthY_Change(int i, int delta)
{
    GuardedCall::run(className, "smWthY_Change", [&] { bezXY_SmWth.set2(i, bezXY_SmWth.get2(i) + delta); });
}

void TwkSmWthBez::reDoControlPoints()
{
    GuardedCall::run(className, "reDoControlPoints", [&] {
        needToRecalcCP_TSW = true;
        calcAllControlPointsSmoothKnife();
    });
}

void TwkSmWthBez::setNearPointBoundaries()
{
    GuardedCall::run(className, "setNearPointBoundaries", [&] {
        const int length = stored(iLength);
        npBowMinX = 5;
        npBowMaxX = 50;
        npSternMinX = length - 50;
        npSternMaxX = length - 5;
    });
}

bool TwkSmWthBez::isFixedPointsMatchFundamentals()
{
    return GuardedCall::value<bool>(className, "isFixedPointsMatchFundamentals", false, [&] {
        const int n = numTwkSmWthBez;
        if (n == 0 || fixWideIndex < 0 || fixWideIndex > bezXY_SmWth.uBound() || n - 1 > bezXY_SmWth.uBound())
            return false;
        const int minHalf = stored(iMinSeamHalf);
        return getSmWthX(0) == 0 && getSmWthY(0) == minHalf && getSmWthX(fixWideIndex) == stored(iSeamLocMaxWth) &&
               2 * getSmWthY(fixWideIndex) == stored(iSeamMaxWth) && getSmWthX(n - 1) == stored(iLength) &&
               getSmWthY(n - 1) == minHalf;
    });
}

QString TwkSmWthBez::rsPointsFault()
{
    try {
        const int n = numTwkSmWthBez;
        const QString common = GeneralMethods::rsTweakPointsFault(bezXY_SmWth, n, 3, stored(iLength));
        if (!common.isEmpty())
            return common;
        const int wide = bezXY_SmWth.findValue(1, stored(iSeamLocMaxWth));
        if (wide <= 0 || wide >= n - 1)
            return QStringLiteral("the widest point is missing");
        return QString();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rsPointsFault")));
        return QStringLiteral("the points could not be checked");
    }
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
        CP_LXY_RXY.myRedim(n - 1);
        if (n == 1) {
            // A lone point has no chord to lie on: both controls on it.
            const double x0 = getSmWthX(0), y0 = getSmWthY(0);
            CP_LXY_RXY.set(0, x0, y0, x0, y0);
            return;
        }
        const int last = n - 1;
        {
            // Knife ends: each handle lies on the chord to the one neighbour.
            const double x0 = getSmWthX(0), y0 = getSmWthY(0), x1 = getSmWthX(1), y1 = getSmWthY(1);
            CP_LXY_RXY.set(0, x0, y0, x0 + (x1 - x0) * handleFactor, y0 + (y1 - y0) * handleFactor);
            const double xL = getSmWthX(last), yL = getSmWthY(last);
            const double xP = getSmWthX(last - 1), yP = getSmWthY(last - 1);
            CP_LXY_RXY.set(last, xL + (xP - xL) * handleFactor, yL + (yP - yL) * handleFactor, xL, yL);
        }
        MathMethods::smoothInnerHandles(bezXY_SmWth, n, CP_LXY_RXY, handleFactor);

        // The widest point keeps level handles. An index outside the list has
        // no point to level.
        if (fixWideIndex >= 0 && fixWideIndex <= last) {
            const double w = getSmWthY(fixWideIndex);
            CP_LXY_RXY.set2(fixWideIndex, w);
            CP_LXY_RXY.set4(fixWideIndex, w);
        }
    });
}

// ---------------------------------------------------------------------------
// Evaluation

PowerCubic TwkSmWthBez::segment(int j)
{
    return PowerCubic(getSmWthX(j - 1), getSmWthY(j - 1), getCP_RtX(j - 1), getCP_RtY(j - 1), getCP_LtX(j),
                      getCP_LtY(j), getSmWthX(j), getSmWthY(j));
}

double TwkSmWthBez::rY_AtPointX(int x)
{
    try {
        const int n = numTwkSmWthBez;
        if (n == 0) {
            logicalError(QStringLiteral("rY_AtPointX asked for a seam width value when bezXY_SmWth not initialized"));
            return -1.0;
        }
        const int length = stored(iLength);
        if (x == 0 || x == length)
            return stored(iMinSeamHalf);
        if (x < 0) {
            logicalError(QStringLiteral("rY_AtPointX passed an invalid parameter (cannot be less than zero)"));
            return -1.0;
        }
        if (x > length) {
            logicalError(QStringLiteral(
                "rY_AtPointX passed an invalid parameter (cannot be greater than the length of the kayak.)"));
            return -1.0;
        }
        const int seamMaxWth = stored(iSeamMaxWth);
        if (x == stored(iSeamLocMaxWth))
            return seamMaxWth / 2.0;
        for (int i = 0; i < n; ++i) {
            if (bezXY_SmWth.get1(i) == x)
                return bezXY_SmWth.get2(i);
        }

        // Control points that are stale, or that no longer have one row per
        // point, would pair with the wrong anchors.
        if (CP_LXY_RXY.uBound() != n - 1)
            needToRecalcCP_TSW = true;
        calcAllControlPointsSmoothKnife();

        int left = 0, right = 0;
        for (int r = 0; r < n; ++r) {
            if (bezXY_SmWth.get1(r) > x) {
                left = r > 0 ? r - 1 : 0;
                right = r;
                break;
            }
        }
        const double lx = bezXY_SmWth.get1(left), rx = bezXY_SmWth.get1(right);
        if (std::abs(rx - lx) < 1e-10)
            logicalError(QStringLiteral("rY_AtPointX is passing equal valued X endpoints which is not right"));
        // The bisection inside is bounded: it ends even where rounding keeps
        // its tolerance out of reach.
        bool found = false;
        const double y = MathMethods::rBezierY_FromKnownX(lx, bezXY_SmWth.get2(left), rx, bezXY_SmWth.get2(right),
                                                          CP_LXY_RXY.get3(left), CP_LXY_RXY.get4(left),
                                                          CP_LXY_RXY.get1(right), CP_LXY_RXY.get2(right), x, &found);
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

void TwkSmWthBez::initialValuesProposed()
{
    GuardedCall::run(className, "initialValuesProposed", [&] {
        setNearPointBoundaries();
        if (numTwkSmWthBez > 0)
            return;
        const int length = stored(iLength), minHalf = stored(iMinSeamHalf);
        const int xB = rounded((npBowMinX + npBowMaxX) / 2.0);
        const int xS = rounded((npSternMinX + npSternMaxX) / 2.0);
        bezXY_SmWth.myRedim(4);
        bezXY_SmWth.set(0, 0, minHalf);
        bezXY_SmWth.set(1, xB, rounded(untweakedHalfWidth(xB)));
        bezXY_SmWth.set(2, stored(iSeamLocMaxWth), stored(iSeamMaxWth) / 2);
        bezXY_SmWth.set(3, xS, rounded(untweakedHalfWidth(xS)));
        bezXY_SmWth.set(4, length, minHalf);
        fixWideIndex = 2;
        numTwkSmWthBez = 5;
        needToRecalcCP_TSW = true;
        calcAllControlPointsSmoothKnife();
        chosenSmWthIndex = -1;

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
                const int added = addSmWthPoint(s, rounded(untweakedHalfWidth(s)));
                calcAllControlPointsSmoothKnife();
                return added >= 0;
            });
    });
}
