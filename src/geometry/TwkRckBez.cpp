/*
 * Keeps the rocker tweak's curve: anchors in bezXY_Rock, heights positive above the waterline and
 * negative below, joined by cubic pieces. Three shared indices tell which rows hold the entry, the
 * low point and the leave, so code that inserts or removes a row must shift them too. An edit
 * changes the anchors, then remakes the controls, and only then may the curve be evaluated, judged
 * by whichRuleViolated or announced. The curvature comb is built in the shared array curveHair by
 * steps that depend on order: sample, measure from the bow, select, then compute circles.
 */
#include "geometry/TwkRckBez.h"

#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GuardedCall.h"
#include "core/MathMethods.h"
#include "core/MeasureText.h"
#include "core/NowCopy.h"
#include "core/RealToInt.h"
#include "core/math/PowerCubic.h"
#include "geometry/DesignParts.h"
#include "geometry/Sideview.h"
#include "geometry/TweakFixedPoints.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace {

using enum DesignStore::Index;


// Samples per segment of the rule check and of the comb.
constexpr int ruleSamples = 60;
// The loops divide by a written 60.0, so these two counts and that divisor must change together;
// otherwise the last sample of a piece no longer falls on its end anchor.
constexpr int hairSamples = 60;
// A hair is this number divided by the radius long, mm.
constexpr double hairScale = 200000.0;

// The comb's and the rule check's failure form: the log line "Exception -
// TwkRckBez.METHOD" and the four-line box.
bool blockGuarded(const char* method, const char* methodText, const std::function<void()>& body)
{
    // A false result tells the caller that the body stopped part way, so that it can drop a
    // half-made result. Only exceptions derived from std::exception are caught.
    try {
        body();
        return true;
    } catch (const std::exception&) {
        const QString m = QString::fromLatin1(method);
        FailureReporter::log(QStringLiteral("Exception - TwkRckBez.") + m);
        FailureReporter::show(
            FailureReporter::moduleBlock(QStringLiteral("TwkRckBez"), m, QString::fromLatin1(methodText)));
        return false;
    }
}

int roundToInt(double v)
{
    return RealToInt::round(v, QStringLiteral("rocker value"));
}

}  // namespace

TwkRckBez::TwkRckBez(DesignParts* owner)
    : TweakBezierCurve(owner, QStringLiteral("TwkRckBez"), QStringLiteral("twkRock"))
{
}

// Appended one by one: a list made from braces takes an allocation that
// failed for room and writes through it, where an append tells the failure
// (std::bad_alloc).
QList<int> TwkRckBez::fixedIndices() const
{
    QList<int> indices;
    indices.append(fixEntryIndex);
    indices.append(fixLowIndex);
    indices.append(fixLeaveIndex);
    return indices;
}

// Takes the order that fixedIndices gives: entry, low point, leave. QList::value answers 0 for a
// place the list does not have, so a short list leaves the missing indices at 0.
void TwkRckBez::setFixedIndices(const QList<int>& indices)
{
    fixEntryIndex = indices.value(0);
    fixLowIndex = indices.value(1);
    fixLeaveIndex = indices.value(2);
}

int TwkRckBez::untweakedHeight(int station) const
{
    DesignParts& k = design();
    if (!k.SV)
        throw CheckedFailure("There is no profile for the rocker tweak");
    // The profile gives draft as a positive depth and the curve holds heights, so the sign is
    // turned: a draft of 120.3 becomes a height of -120.
    return roundToInt(-k.SV->rDraftAtPoint(station));
}

// ---------------------------------------------------------------------------
// Smooth control points

void TwkRckBez::calcAllControlPointsSmooth()
{
    const int n = numTwkRockBez;
    if (n == 0 || !needToRecalcCP)
        return;
    // Cleared before the work, so repeated calls cost nothing until something asks for a
    // recalculation again. A failure below does not set it back. The handles at the low point are
    // levelled after the smoothing, which would otherwise overwrite them, so fixLowIndex must be
    // right before this runs.
    needToRecalcCP = false;
    GuardedCall::run(className, "calcAllControlPointsSmooth", [&] {
        if (smoothControls(Ends::Upright))
            levelHandles(fixLowIndex);
    });
}

// ---------------------------------------------------------------------------
// Points and editing

int TwkRckBez::getRockX(int index)
{
    return anchorValue(index, 1, "getRockX");
}

int TwkRckBez::getRockY(int index)
{
    return anchorValue(index, 2, "getRockY");
}

void TwkRckBez::constructor(const DesignWrite& write)
{
    // Stands outside the guard, so that anything it throws reaches the caller and is not turned
    // into a reported failure of this method. The other writing methods do the same.
    write.mustWrite(pointsOf());
    GuardedCall::run(className, "constructor", [&] {
        clearAnchors();
        curveHair = Dou8Array();
        fixEntryIndex = fixLowIndex = fixLeaveIndex = 0;
        // A zero npBowMaxX is read by initialValuesProposed as boundaries that have not been
        // assigned.
        npBowMinX = npBowMaxX = npBowMinY = npBowMaxY = 0;
        npSternMaxX = npSternMinX = npSternMaxY = npSternMinY = 0;
        maxNumBowAreaPoints = maxNumSternAreaPoints = 0;
    });
}

// Accepts a point only in the band its stretch allows, limits excluded. Take a bow height of 300,
// entry 400, low point (2500, -120) and leave 4600: (200, 100) and (1000, -50) are accepted,
// (1000, 10) and (200, -5) are refused. Height 0 is refused everywhere, since the curve meets the
// waterline at the entry and the leave. A failed check counts as not conceivable.
bool TwkRckBez::isProposedXY_Conceivable(int x, int y)
{
    return GuardedCall::value<bool>(className, "isProposedXY_Conceivable", false, [&] {
        const int last = numTwkRockBez - 1;
        const int bx = getRockX(0), by = getRockY(0);
        const int sx = getRockX(last), sy = getRockY(last);
        const int ex = getRockX(fixEntryIndex);
        const int lx = getRockX(fixLowIndex), ly = getRockY(fixLowIndex);
        const int vx = getRockX(fixLeaveIndex);
        if (x <= bx || x >= sx || y <= ly)
            return false;
        // The stations of the three inner fixed points are taken, and a second anchor there would
        // give one station two heights.
        if (x == ex || x == lx || x == vx)
            return false;
        if (x < ex)
            return 0 < y && y < by;
        if (x < vx)
            return ly < y && y < 0;
        return 0 < y && y < sy;
    });
}

void TwkRckBez::initialValues(const DesignWrite& write)
{
    write.mustWrite(pointsOf());
    GuardedCall::run(className, "initialValues", [&] {
        FailureReporter::show(QStringLiteral("Code Not Supposed to be in use - CLASS: TwkRckBez * "
                                             "METHOD: initialValues"));
        if (numTwkRockBez >= 5)
            return;
        bezXY_Rock.myRedim(4);
        bezXY_Rock.set(0, 0, design().storedNow(iSeamHtBow));
        bezXY_Rock.set(1, design().storedNow(iEnter), 0);
        bezXY_Rock.set(2, design().storedNow(iRockLocMaxDrft), -design().storedNow(iRockMaxDrft));
        bezXY_Rock.set(3, design().storedNow(iLeave), 0);
        bezXY_Rock.set(4, design().storedNow(iLength), design().storedNow(iSeamHtStern));
        fixEntryIndex = 1;
        fixLowIndex = 2;
        fixLeaveIndex = 3;
        numTwkRockBez = 5;
        chosenIndex = -1;
    });
}

int TwkRckBez::addRockerPoint(const DesignWrite& write, int x, int y)
{
    write.mustWrite(pointsOf());
    // A failure counts as a refusal: the caller must not take it for a row.
    return GuardedCall::value<int>(className, "addRockerPoint", -1, [&] {
        // Judged before anything is inserted, so a refused point leaves the anchors and the fixed
        // indices as they were.
        if (!isProposedXY_Conceivable(x, y))
            return -1;
        const int k = insertAnchor(x, y);
        if (k < 0)
            return -1;
        // The anchor that stood in row k has itself moved up, hence >= and not >. With fixed rows
        // 2, 4, 6 and a new anchor in row 3 they become 2, 5, 7.
        if (fixEntryIndex >= k)
            ++fixEntryIndex;
        if (fixLowIndex >= k)
            ++fixLowIndex;
        if (fixLeaveIndex >= k)
            ++fixLeaveIndex;
        // At once, so nothing evaluates the new anchors with the old controls.
        calcAllControlPointsSmooth();
        announceChange();
        return k;
    });
}

// Sets the ranges for the points close to each end: from 5 to 50 mm off the end, but at least 5 mm
// clear of the entry or the leave. An entry at 400 gives 5 to 50 at the bow, an entry at 50 gives
// 5 to 45; with length 5000 and leave 4600 the stern gets 4950 to 4995. The values follow the
// design, so they must be set again when it changes.
void TwkRckBez::setNearPointBoundaries()
{
    GuardedCall::run(className, "setNearPointBoundaries", [&] {
        const int length = design().storedNow(iLength);
        npBowMinX = 5;
        npBowMaxX = MathMethods::iMin(50, design().storedNow(iEnter) - 5);
        npBowMinY = 1;
        npBowMaxY = design().storedNow(iSeamHtBow) - 10;
        npSternMaxX = length - 5;
        npSternMinX = MathMethods::iMax(length - 50, design().storedNow(iLeave) + 5);
        npSternMaxY = design().storedNow(iSeamHtStern) - 10;
        npSternMinY = 1;
    });
}

void TwkRckBez::setMaxPointsBowStern()
{
    GuardedCall::run(className, "setMaxPointsBowStern", [&] {
        FailureReporter::show(QStringLiteral("This code is not supposed to be in use CLASS: "
                                             "TwkRckBez * METHOD: setMaxPointsBowStern"));
        const auto count = [](int run) { return run < 30 ? 1 : (run < 60 ? 2 : 3); };
        maxNumBowAreaPoints = count(design().storedNow(iEnter));
        maxNumSternAreaPoints = count(design().storedNow(iLength) - design().storedNow(iLeave));
    });
}

void TwkRckBez::initialValuesProposed(const DesignWrite& write)
{
    write.mustWrite(pointsOf());
    GuardedCall::run(className, "initialValuesProposed", [&] {
        // Refreshed even for a curve that already has points; the proposal below is made only for
        // one that has none.
        setNearPointBoundaries();
        if (numTwkRockBez > 0)
            return;
        if (npBowMaxX == 0) {
            logicalError(QStringLiteral("initialValuesProposed expects near point "
                                        "boundaries have been assigned"));
            return;
        }
        const int enter = design().storedNow(iEnter), leave = design().storedNow(iLeave);
        // The near points go in the middle of their ranges: with an entry at 50 the range is 5 to
        // 45 and the point stands at 25.
        const int xB = roundToInt((npBowMinX + npBowMaxX) / 2.0);
        const int xS = roundToInt((npSternMinX + npSternMaxX) / 2.0);
        // The height is handed over as a function, to be worked out when it is asked for. It
        // captures x by value because it outlives the call that made it.
        const auto onRocker = [this](int x) { return ProposedPoint{x, [this, x] { return untweakedHeight(x); }, false}; };
        // The fixed points where the design's rocker puts them, and one point
        // on the untweaked rocker between each two: the near points, and
        // those beside the entry and the leave 40 mm inside the waterline; on
        // a design whose entry, low point and leave lie closer than that,
        // those that would not fit are left out.
        const QList<ProposedPoint> proposed = fixedPointsAnd({xB, enter + 40, leave - 40, xS}, onRocker);
        // The list holds the two ends as well, which innerOf drops. The indices must be set before
        // the controls are made, because the smoothing levels the handles at fixLowIndex.
        const QList<int> fixed = takeProposal(proposed);
        setFixedIndices(TweakFixedPoints::innerOf(fixed));
        calcAllControlPointsSmooth();
        chosenIndex = -1;
        announceChange();

        // Add the station of the largest deviation from the untweaked rocker
        // until the curve keeps within 5 mm of it. A refused addition would
        // only find the same station again, so it ends the refinement; the
        // passes are capped besides.
        MathMethods::refineAtWorstStations(
            enter + 10, 10, (leave - enter) / 10, 5.0, maxRefinementPasses,
            [&](int s) { return isProposedLocationCrowded(s); },
            [&](int s) { return std::abs(design().SV->rDraftAtPoint(s) + rY_AtPointX(s)); },
            [&](int s) {
                // The new anchor takes the untweaked height, which pulls the curve back onto the
                // rocker at this station. The deviation is draft plus height because the two have
                // opposite signs: a draft of 100 and a height of -93 differ by 7 mm, more than the
                // 5 mm allowed.
                const int added = addRockerPoint(write, s, untweakedHeight(s));
                calcAllControlPointsSmooth();
                return added >= 0;
            });
        // Only points proposed here are the program's: a curve that had
        // points keeps them as whoever placed them.
        keepAsProposal();
    });
}

// The number alone cannot tell a failure, since 0 and -1 are also possible heights. lookupFailed
// belongs to the latest call, so read it before asking for another station.
double TwkRckBez::rY_AtPointX(int x)
{
    bool ok = false;
    const double y = heightAt(x, ok);
    lookupFailed = !ok;
    return y;
}

double TwkRckBez::heightAt(int x, bool& ok)
{
    // Stays false on every early way out, and becomes true only where a height has really been
    // found.
    ok = false;
    try {
        const int n = numTwkRockBez;
        if (n == 0) {
            logicalError(QStringLiteral("rY_AtPointX asked for a rocker value when "
                                        "BezXY_Rock not initialized"));
            return -1.0;
        }
        const int length = design().storedNow(iLength);
        // The two ends are answered from the design's stored seam heights, not from the end
        // anchors or a piece of the curve.
        if (x == 0) {
            ok = true;
            return design().storedNow(iSeamHtBow);
        }
        if (x == length) {
            ok = true;
            return design().storedNow(iSeamHtStern);
        }
        if (stationOutsideHull(x, length))
            return -1.0;
        double y = 0.0;
        // A station that holds an anchor gives that anchor's own height, without solving a piece
        // for it.
        if (anchorValueAt(x, y)) {
            ok = true;
            return y;
        }
        bool found = false;
        y = valueInSegment(x, found);
        if (!found)
            return 0.0;
        const int enter = design().storedNow(iEnter), leave = design().storedNow(iLeave),
                  maxDraft = design().storedNow(iRockMaxDrft);
        // A curve that strays less than 1 mm over a limit is put back just inside it, so that
        // callers who test the sign are not misled. Ahead of the entry -0.4 becomes 0.01; between
        // entry and leave 0.4 becomes -0.01, and with a deepest draft of 120 a height of -120.6
        // becomes -119.99. Larger breaches, such as -1.5 ahead of the entry, are returned
        // unchanged.
        if (x < enter) {
            if (y < 0 && std::abs(y) < 1)
                y = 0.01;
        } else if (x < leave) {
            if (y > 0 && std::abs(y) < 1)
                y = -0.01;
            if (y < -maxDraft && std::abs(y + maxDraft) < 1)
                y = -maxDraft + 0.01;
        } else if (x < length) {
            if (y < 0 && std::abs(y) < 1)
                y = 0.01;
        }
        ok = true;
        return y;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rY_AtPointX")));
        ok = false;
        return 0.0;
    }
}

int TwkRckBez::getChosenRockIndex()
{
    return chosenIndex;
}

int TwkRckBez::getChosenRockX()
{
    return chosenValue(1, "getChosenRockX");
}

int TwkRckBez::getChosenRockY()
{
    return chosenValue(2, "getChosenRockY");
}

bool TwkRckBez::isProposedLocationCrowded(int x)
{
    return GuardedCall::value<bool>(className, "isProposedLocationCrowded", false, [&] {
        const int length = design().storedNow(iLength), enter = design().storedNow(iEnter),
                  low = design().storedNow(iRockLocMaxDrft), leave = design().storedNow(iLeave);
        // Stations on a fixed point, at an end or outside the hull count as crowded, so the
        // refinement puts no anchor there.
        if (x <= 0 || x == enter || x == low || x == leave || x >= length)
            return true;
        // Both rows are included, so the fixed points that bound a stretch keep their distance
        // too. The comparison is strict: between entry and leave, an anchor at 1029 crowds station
        // 1000 and one at 1030 does not.
        const auto near = [&](int from, int to, int distance) {
            for (int i = from; i <= to; ++i) {
                if (std::abs(getRockX(i) - x) < distance)
                    return true;
            }
            return false;
        };
        if (x < enter)
            return near(0, fixEntryIndex, 20);
        if (x < leave)
            return near(fixEntryIndex, fixLeaveIndex, 30);
        return near(fixLeaveIndex, numTwkRockBez - 1, 20);
    });
}

// The index is taken without a range check; -1 stands for no chosen point.
void TwkRckBez::setChosenRockIndex(int index)
{
    chosenIndex = index;
}

void TwkRckBez::removeChosenRockerPoint(const DesignWrite& write)
{
    write.mustWrite(pointsOf());
    GuardedCall::run(className, "removeChosenRockerPoint", [&] {
        const int i = chosenIndex;
        const int n = numTwkRockBez;
        // Besides the fixed points, the anchors next to the two ends stay as well: of 9 anchors
        // only rows 2 to 6 can go, and of those only the ones that are not fixed.
        if (i == -1 || i < 2 || i > n - 3 || i == fixEntryIndex || i == fixLowIndex || i == fixLeaveIndex)
            return;
        // Must be read while the point is still there and still chosen, since the shift of the
        // fixed indices below depends on it.
        const int x = getChosenRockX();
        const int enter = design().storedNow(iEnter), low = design().storedNow(iRockLocMaxDrft),
                  leave = design().storedNow(iLeave);
        DesignParts& k = design();
        // Stays null when this curve is not the one the profile holds; the repairs and the
        // transfer at the end are then left out.
        Sideview* profile = k.SV && k.SV->rockerTwk.get() == this ? k.SV.get() : nullptr;

        // The removal is judged as the commit leaves it: the points that
        // remain, made reasonable by the profile's repairs. A removal that
        // breaks a rule even so is taken back whole.
        const Copy whole = copy();
        bezXY_Rock.remove(i);
        numTwkRockBez = n - 1;
        chosenIndex = -1;
        // Only the fixed rows behind the removed one move down. With fixed rows 2, 4, 6, removing
        // row 3 gives 2, 3, 5. The test goes by the design's stations, so it relies on the fixed
        // anchors standing at them.
        if (x < enter) {
            --fixEntryIndex;
            --fixLowIndex;
            --fixLeaveIndex;
        } else if (x < low) {
            --fixLowIndex;
            --fixLeaveIndex;
        } else if (x < leave) {
            --fixLeaveIndex;
        }
        // The old controls belong to the old rows, so they are remade before the repairs and the
        // rule check evaluate the curve. The anchors are copied after the removal and before the
        // repairs, so that the comparison below finds only what the repairs moved.
        reDoControlPoints();
        const Int2Array unrepaired = bezXY_Rock;
        if (profile)
            profile->settleReasonableTweakRock(write);
        int location = 0;
        // A check that could not be carried out returns failedCheck, and the removal is then taken
        // back as for a broken rule.
        const int code = whichRuleViolated(location);
        if (code != noRuleBroken) {
            restore(write, whole);
            // Cleared at the removal, and put back so that the refused point stays the chosen one.
            chosenIndex = i;
            DialogService::instance().showMessage(QStringLiteral("Point not removed: ") + rsRuleText(code)
                                                  + QStringLiteral(" -- Location: ") + QString::number(location));
            return;
        }
        // Points the repairs moved are the designer's: told with the removal.
        const QString moved = pointsMovedFrom(unrepaired, QStringLiteral("high"));
        if (!moved.isEmpty())
            DialogService::instance().showMessage(
                QStringLiteral("The point is removed, and the profile's rules move the rocker tweak's other points: "
                               "%1.")
                    .arg(moved));
        // The stored count is changed only once the removal stands; a refused one has returned
        // before this and leaves it alone.
        design().nowCopy()->nowInts(write).set2(iTotRockPoint, numTwkRockBez);
        announceChange();
        if (profile)
            profile->rockerProfileTransferToNowCore(write);
    });
}

bool TwkRckBez::isIndexFixed(int index)
{
    return GuardedCall::value<bool>(className, "isIndexFixed", false, [&] {
        return index == 0 || index == numTwkRockBez - 1 || index == fixEntryIndex || index == fixLowIndex ||
            index == fixLeaveIndex;
    });
}

void TwkRckBez::chosenRockHeightChange(const DesignWrite& write, int step, int lowest, int highest)
{
    write.mustWrite(pointsOf());
    stepChosen(2, step, lowest, highest, "chosenRockHeightChange");
}

void TwkRckBez::chosenRockLocationChange(const DesignWrite& write, int step, int lowest, int highest)
{
    write.mustWrite(pointsOf());
    stepChosen(1, step, lowest, highest, "chosenRockLocationChange");
}

void TwkRckBez::rockX_Change(const DesignWrite& write, int index, int amount)
{
    write.mustWrite(pointsOf());
    shiftAnchor(index, 1, amount, "rockX_Change");
}

void TwkRckBez::rockY_Change(const DesignWrite& write, int index, int amount)
{
    write.mustWrite(pointsOf());
    shiftAnchor(index, 2, amount, "rockY_Change");
}

// A check that fails answers false, and fixedPointsMisfit then gives a text, so neither takes a
// failure for a fit.
bool TwkRckBez::isFixedPointsMatchFundamentals()
{
    return GuardedCall::value<bool>(className, "isFixedPointsMatchFundamentals", false,
                                    [&] { return misfit().isEmpty(); });
}

QString TwkRckBez::fixedPointsMisfit()
{
    return GuardedCall::value<QString>(className, "fixedPointsMisfit", QStringLiteral("it could not be checked"),
                                       [&] { return misfit(); });
}

QString TwkRckBez::misfit()
{
    const int n = numTwkRockBez;
    // An empty text means that the points fit, so a curve without points needs a text of its own.
    if (n == 0)
        return QStringLiteral("it has no points");
    const DesignParts& k = design();
    return TweakFixedPoints::misfit(
        TweakFixedPoints::Tweak::Rocker, fixedIndices(), n, [this](int i) { return QPoint(getRockX(i), getRockY(i)); },
        [&k](int row) { return k.storedNow(row); });
}

// ---------------------------------------------------------------------------
// Curvature comb

void TwkRckBez::createCurveHair()
{
    blockGuarded("createCurveHair", "createCurveHair", [&] {
        const int n = numTwkRockBez;
        // myRedim takes the highest row, not a count, so -1 empties the array. A curve without
        // points leaves it so, and the later steps find uBound() below 0 and do nothing.
        curveHair.myRedim(-1);
        if (n < 1)
            return;
        // One row for the first anchor and 60 for each piece: 5 anchors make 4 pieces and rows 0
        // to 240. Each piece starts at u = 1, because its starting point is already the last row
        // of the piece before.
        curveHair.myRedim((n - 1) * hairSamples);
        curveHair.set1(0, getRockX(0));
        curveHair.set2(0, getRockY(0));
        int row = 1;
        for (int t = 1; t <= n - 1; ++t) {
            const PowerCubic piece = segment(t);
            for (int u = 1; u <= hairSamples; ++u) {
                curveHair.set1(row, piece.x(u / 60.0));
                curveHair.set2(row, piece.y(u / 60.0));
                ++row;
            }
        }
    });
}

// Puts in column 8 the distance from each sample to the next, with -1 in the last row, which has
// no next. calcDistanceHairToBow uses the same column for another measure, so the one that ran
// last decides what it means.
void TwkRckBez::calcDistanceBetweenHair_()
{
    blockGuarded("calcDistanceBetweenHair_", "calcDistanceBetweenHair_", [&] {
        const int e = curveHair.uBound();
        for (int i = 0; i < e; ++i)
            curveHair.set8(i,
                MathMethods::rHypo(
                    curveHair.get1(i + 1) - curveHair.get1(i), curveHair.get2(i + 1) - curveHair.get2(i)));
        if (e >= 0)
            curveHair.set8(e, -1.0);
    });
}

// Needs column 8 as calcDistanceBetweenHair_ leaves it; after calcDistanceHairToBow it would add
// up running totals. The loop stops before the last row, whose -1 is a mark and not a length.
double TwkRckBez::approxTotalLengthLine_()
{
    double total = 0.0;
    if (!blockGuarded("approxTotalLengthLine_", "approxTotalLengthLine_", [&] {
            const int e = curveHair.uBound();
            for (int i = 0; i < e; ++i)
                total += curveHair.get8(i);
        }))
        return 0.0;
    return total;
}

// Turns column 8 into the length along the curve from the bow: samples at (0, 0), (3, 4) and (6,
// 8) get 0, 5 and 10. selectActualHair and calcCircumcircleData read it in this form.
void TwkRckBez::calcDistanceHairToBow()
{
    blockGuarded("calcDistanceHairToBow", "CalcDistanceHairToBow", [&] {
        const int e = curveHair.uBound();
        if (e < 0)
            return;
        curveHair.set8(0, 0.0);
        for (int i = 1; i <= e; ++i)
            curveHair.set8(i,
                curveHair.get8(i - 1) +
                    std::sqrt(std::pow(curveHair.get1(i) - curveHair.get1(i - 1), 2) +
                        std::pow(curveHair.get2(i) - curveHair.get2(i - 1), 2)));
    });
}

void TwkRckBez::selectActualHair(int width)
{
    blockGuarded("selectActualHair", "selectActualHair", [&] {
        const int e = curveHair.uBound();
        if (e < 0)
            return;
        const double L = curveHair.get8(e);
        // The number of intervals is limited by the width and by the samples: a width of 500
        // allows 100, but 241 samples allow 30, so 29 hairs are sought, L / 30 apart.
        const int k = MathMethods::iMin(width / 5, (e + 1) / 8);
        if (k < 2)
            return;
        const double g = L / k;
        // Made by appending: a list made at its size takes its memory
        // unchecked.
        QList<int> chosen;
        for (int i = 0; i < k - 1; ++i)
            chosen.append(0);
        double target = g;
        int start = 1;
        int filled = 0;
        while (filled < k - 1) {
            double best = L;
            bool stopped = false;
            // Lengths only grow along the curve, so the distance to the target shrinks and then
            // grows; the first sample that is no nearer ends the search, and the one before it is
            // taken. With samples 5 apart and target 11 the distances are 6, 1 and 4, so the
            // sample at 10 is chosen. The next search goes on from here, which keeps the whole
            // pass linear.
            for (int j = start; j <= e; ++j) {
                const double d = std::abs(target - curveHair.get8(j));
                if (d < best) {
                    best = d;
                    continue;
                }
                chosen[filled] = j - 1;
                start = j;
                stopped = true;
                break;
            }
            if (!stopped)
                break;  // every later target would find nothing either
            ++filled;
            target += g;
        }
        // Places that were not filled still hold 0 and mark row 0. calcCircumcircleData starts at
        // row 1, so that mark makes no hair.
        for (int row : chosen)
            curveHair.set7(row, 1.0);
    });
}

// Replaces the samples in curveHair by the finished hairs, so it must come last and needs a fresh
// createCurveHair before it can run again. Afterwards a row holds the point, the circle's centre,
// the hair's tip, the radius and the length from the bow; the radius takes the place of the
// selection mark in column 7.
void TwkRckBez::calcCircumcircleData()
{
    blockGuarded("calcCircumcircleData", "calcCircumcircleData", [&] {
        const int e = curveHair.uBound();
        int out = 0;
        for (int b = 1; b <= e; ++b) {
            // The circle needs a sample on each side, so the last row cannot carry a hair.
            if (std::lround(curveHair.get7(b)) != 1 || b + 1 > e)
                continue;
            const double x0 = curveHair.get1(b - 1), y0 = curveHair.get2(b - 1);
            const double x1 = curveHair.get1(b), y1 = curveHair.get2(b);
            const double x2 = curveHair.get1(b + 1), y2 = curveHair.get2(b + 1);
            const double along = curveHair.get8(b);
            double cx = 0, cy = 0, r = 0;
            MathMethods::circleCircumscribeTriangle(cx, cy, r, x0, y0, x1, y1, x2, y2);
            double tipX = x1, tipY = y1;
            if (std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r) && r > 0) {
                // The vector from the centre to the point is r long, so dividing by r twice leaves
                // a length of hairScale / r, pointing away from the centre. A radius of 4000 mm
                // gives a hair of 50 mm, one of 1000 mm gives 200 mm.
                tipX = x1 + (x1 - cx) * hairScale / (r * r);
                tipY = y1 + (y1 - cy) * hairScale / (r * r);
            } else {
                // Collinear samples: no curvature, so a hair of no length.
                // The centre is kept on the point and the radius 0 marks it.
                cx = x1;
                cy = y1;
                r = 0.0;
            }
            // Writing into the array being read works because out is always below b, while the
            // next marked row reads from row b onwards.
            curveHair.set(out, x1, y1, cx, cy, tipX, tipY, r, along);
            ++out;
        }
        // Cuts off the samples left behind the hairs; when no hair was made, this empties the
        // array.
        curveHair.myRedim(out - 1);
        curveHair.diskAllDebug();
    });
}

// ---------------------------------------------------------------------------
// Rule check

int TwkRckBez::whichRuleViolated(int& location)
{
    // The result is gathered in local variables, so location is written only when a rule is really
    // broken. The samples run from bow to stern and the first breach ends the check, so the code
    // names the foremost one found. A curve without points breaks no rule.
    int code = noRuleBroken;
    int where = 0;
    const bool done = blockGuarded("whichRuleViolated", "whichRuleViolated", [&] {
        DesignParts& k = design();
        if (!k.SV)
            throw CheckedFailure("There is no profile for the rocker tweak");
        const int length = design().storedNow(iLength), enter = design().storedNow(iEnter),
                  leave = design().storedNow(iLeave), maxDraft = design().storedNow(iRockMaxDrft);
        const int n = numTwkRockBez;
        if (n < 1)
            return;
        double previous = getRockX(0);
        for (int i = 1; i <= n - 1; ++i) {
            const PowerCubic piece = segment(i);
            for (int j = 0; j <= ruleSamples; ++j) {
                const double x = piece.x(j / 60.0), y = piece.y(j / 60.0);
                int broken = noRuleBroken;
                // The low point is meant to lie at the deepest draft, so it is exempt from rule 7.
                // It is sampled twice, as the last sample of its piece and the first of the next:
                // with fixLowIndex 3, at the end of piece 3 and the start of piece 4.
                const bool isLowPoint = (j == 0 && i - 1 == fixLowIndex) || (j == ruleSamples && i == fixLowIndex);
                if (x < 0)
                    broken = 1;
                else if (x > length)
                    broken = 2;
                // Rounding at a segment join is not a loop.
                else if (x < previous - loopTolerance)
                    broken = 9;
                else if (!isLowPoint && y <= -maxDraft - 0.5)
                    broken = 7;
                else if (x < enter) {
                    // The seam is read at the nearest whole station, and half a mm is allowed:
                    // with a seam height of 300, a rocker at 300.5 passes and one at 300.6 breaks
                    // rule 3.
                    const double s = k.SV->rSeamHeightAtPoint(roundToInt(x));
                    if (y > s + 0.5)
                        broken = 3;
                    else if (y < -0.5)
                        broken = 5;
                } else if (x < leave) {
                    if (y > 0.5)
                        broken = 8;
                } else if (x < length) {
                    const double s = k.SV->rSeamHeightAtPoint(roundToInt(x));
                    if (y > s + 0.5)
                        broken = 4;
                    else if (y < -0.5)
                        broken = 6;
                }
                if (broken != noRuleBroken) {
                    // The place is given in whole cm: station 2437 mm is told as 244.
                    code = broken;
                    where = roundToInt(x / 10.0);
                    return;
                }
                // Keeps the furthest station reached. Several small steps back, each within the
                // tolerance, therefore still add up to a loop.
                previous = std::max(previous, x);
            }
        }
    });
    if (!done)
        return failedCheck;
    if (code != noRuleBroken)
        location = where;
    return code;
}

QString TwkRckBez::notInUseText()
{
    int location = 0;
    // The check is run afresh, so the text tells the curve's present state. Without a positive
    // code there is no rule and place to name, and the general words are used.
    const int code = whichRuleViolated(location);
    return QStringLiteral("Rocker tweak not in use: ")
        + (code > 0 ? rsRuleText(code) + QStringLiteral(" -- Location: ") + QString::number(location)
                    : QStringLiteral("the rocker breaks a rule of the profile"));
}

// The numbers must stay in step with those whichRuleViolated gives; a code not listed here gives
// an empty text.
QString TwkRckBez::rsRuleText(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("the rocker extends ahead of the bow seam");
    case 2:
        return QStringLiteral("the rocker extends aft of the stern seam");
    case 3:
        return QStringLiteral("the rocker rises above the seam ahead of the waterline");
    case 4:
        return QStringLiteral("the rocker rises above the seam aft of the waterline");
    case 5:
        return QStringLiteral("the rocker dips below the waterline at the bow");
    case 6:
        return QStringLiteral("the rocker dips below the waterline at the stern");
    case 7:
        return QStringLiteral("the rocker reaches below the deepest draft");
    case 8:
        return QStringLiteral("the rocker rises above the waterline between entry and leave");
    case 9:
        return QStringLiteral("a loop was present");
    case failedCheck:
        return QStringLiteral("the rocker could not be checked");
    default:
        return QString();
    }
}

QString TwkRckBez::rsPointsFault()
{
    return pointsFault(5, [&] {
        const DesignParts& k = design();
        // The inner points are looked for by the design's present stations and not by the fixed
        // indices, so the answer does not depend on those being set.
        return TweakFixedPoints::innerPointMissing(TweakFixedPoints::Tweak::Rocker, bezXY_Rock, numTwkRockBez,
                                                   [&k](int row) { return k.storedNow(row); });
    });
}
