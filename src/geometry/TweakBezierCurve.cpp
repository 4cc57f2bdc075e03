/*
 * Keeps a chain of cubic Bezier segments whose anchors, count and stale mark live in the derived
 * curve and are reached through virtual accessors. The table, the count and the stale mark have to
 * move together, so the methods that replace or insert anchors set all three. smoothControls and
 * levelHandles write the control rows; valueInSegment reads them as they stand, so they must be
 * computed before a value is asked. stepChosen alone changes an anchor, recomputes and announces
 * in one go; the other changers leave the recomputing and announcing to their caller.
 */
#include "geometry/TweakBezierCurve.h"

#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/GuardedCall.h"
#include "core/MeasureText.h"
#include "core/general/TweakPointsFault.h"
#include "core/math/BezierMath.h"
#include "core/math/SmoothHandles.h"
#include "geometry/DesignParts.h"
#include "geometry/OpenDesign.h"
#include "geometry/UpToDateManager.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

TweakBezierCurve::TweakBezierCurve(DesignParts* owner, const QString& className, const QString& changeItem)
    : owner(owner)
    , className(className)
    , changeItem(changeItem)
{
}

DesignParts& TweakBezierCurve::design() const
{
    return DesignParts::ownerOrOpen(owner);
}

const WritableDesign* TweakBezierCurve::pointsOf() const
{
    return owner;
}

// A curve without an owner tells the design that is open now; with no design, or one without a
// tracker, the change goes unannounced.
void TweakBezierCurve::announceChange()
{
    DesignParts* k = owner ? owner : OpenDesign::current();
    if (k && k->UM)
        k->UM->ItemChanged(changeItem);
}

void TweakBezierCurve::logicalError(const QString& text) const
{
    FailureReporter::show(QStringLiteral("Logical Error - CLASS: ") + className + QStringLiteral(" * METHOD: ") + text);
}

// ---------------------------------------------------------------------------
// Anchors and controls

double TweakBezierCurve::getCP_LtX(int i)
{
    return GuardedCall::value<double>(className, "getCP_LtX", 0.0, [&] { return CP_LXY_RXY.get1(i); });
}

double TweakBezierCurve::getCP_LtY(int i)
{
    return GuardedCall::value<double>(className, "getCP_LtY", 0.0, [&] { return CP_LXY_RXY.get2(i); });
}

double TweakBezierCurve::getCP_RtX(int i)
{
    return GuardedCall::value<double>(className, "getCP_RtX", 0.0, [&] { return CP_LXY_RXY.get3(i); });
}

double TweakBezierCurve::getCP_RtY(int i)
{
    return GuardedCall::value<double>(className, "getCP_RtY", 0.0, [&] { return CP_LXY_RXY.get4(i); });
}

// Row j-1 gives its right control and row j its left one, so j runs from 1 to the anchor count
// less one. The virtual getters are used, so a curve that overrides them is heard here too.
PowerCubic TweakBezierCurve::segment(int j)
{
    return PowerCubic(anchorX(j - 1), anchorY(j - 1), getCP_RtX(j - 1), getCP_RtY(j - 1), getCP_LtX(j), getCP_LtY(j),
        anchorX(j), anchorY(j));
}

void TweakBezierCurve::setNeedToRecalcCP(bool flag)
{
    controlsStale() = flag;
}

void TweakBezierCurve::reDoControlPoints()
{
    GuardedCall::run(className, "reDoControlPoints", [&] {
        // computeControls does its work only on stale controls, so the mark must come first.
        controlsStale() = true;
        computeControls();
    });
}

int TweakBezierCurve::anchorValue(int i, int column, const char* method)
{
    return GuardedCall::value<int>(
        className, method, 0, [&] { return column == 1 ? anchors().get1(i) : anchors().get2(i); });
}

// Moves the number in the table and nothing else: the stale mark and the announcement are left to
// the caller.
void TweakBezierCurve::shiftAnchor(int i, int column, int amount, const char* method)
{
    GuardedCall::run(className, method, [&] {
        Int2Array& points = anchors();
        if (column == 1)
            points.set1(i, points.get1(i) + amount);
        else
            points.set2(i, points.get2(i) + amount);
    });
}

int TweakBezierCurve::insertAnchor(int x, int y)
{
    // Two anchors at one station would make a segment of no length and break the strict ascent, so
    // a taken station changes nothing.
    if (anchors().findValue(1, x) >= 0)
        return -1;
    const int k = anchors().insertInRightPlace(x, y);
    controlsStale() = true;
    ++anchorCount();
    return k;
}

// The proposal and the fixed indices stay as they were; clearPoints drops the proposal as well.
void TweakBezierCurve::clearAnchors()
{
    anchors() = Int2Array();
    CP_LXY_RXY = Dou4Array();
    controlsStale() = true;
    anchorCount() = 0;
    chosenIndex = -1;
}

QList<int> TweakBezierCurve::takeProposal(const QList<ProposedPoint>& points)
{
    clearAnchors();
    Int2Array& rows = anchors();
    QList<int> fixed;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ProposedPoint& p = points[i];
        if (!p.fixed) {
            // With nothing kept yet uBound is below zero and any station passes. Otherwise the
            // free point must lie beyond the last kept one, fixed or free.
            const bool afterKept = rows.uBound() < 0 || p.x > rows.get1(rows.uBound());
            bool beforeFixed = true;
            // Only the nearest fixed point ahead matters. Between fixed points at 0 and 40, a free
            // one at 50 is dropped and one at 39 is kept; fixed points themselves are never
            // dropped.
            for (qsizetype j = i + 1; j < points.size(); ++j) {
                if (points[j].fixed) {
                    beforeFixed = p.x < points[j].x;
                    break;
                }
            }
            if (!afterKept || !beforeFixed)
                continue;
        }
        // The index is taken before the append, when uBound + 1 is still the row the point is
        // about to fill.
        if (p.fixed)
            fixed.append(rows.uBound() + 1);
        rows.append(p.x, p.value());
    }
    anchorCount() = rows.uBound() + 1;
    controlsStale() = true;
    return fixed;
}

void TweakBezierCurve::walkSteps(int steps, bool joins, const LineSink& line)
{
    const int n = anchorCount();
    double px = 0.0, py = 0.0;
    for (int i = 1; i < n; ++i) {
        const PowerCubic piece = segment(i);
        // With joins the end of the last segment is carried over, so only the first segment sets
        // its own start. For 3 anchors and 10 steps that makes 22 calls of line with joins and 20
        // without.
        if (i == 1 || !joins) {
            px = piece.x(0);
            py = piece.y(0);
        }
        for (int k = joins ? 0 : 1; k <= steps; ++k) {
            const double t = k / static_cast<double>(steps);
            const double x = piece.x(t);
            const double y = piece.y(t);
            line(px, py, x, y);
            px = x;
            py = y;
        }
    }
}

TweakBezierCurve::Copy TweakBezierCurve::copy()
{
    return Copy { anchors(), CP_LXY_RXY, fixedIndices(), controlsStale(), proposal };
}

// The fixed indices are not touched here; findFixedPoints derives them from the new points.
void TweakBezierCurve::takePoints(const DesignWrite& write, const Int2Array& points)
{
    // The write is checked before anything is altered, so a refusal that throws leaves the curve
    // as it was.
    write.mustWrite(pointsOf());
    anchors() = points;
    anchorCount() = points.uBound() + 1;
    controlsStale() = true;
    chosenIndex = -1;
    forgetProposal();
}

void TweakBezierCurve::clearPoints(const DesignWrite& write)
{
    write.mustWrite(pointsOf());
    clearAnchors();
    forgetProposal();
}

void TweakBezierCurve::restore(const DesignWrite& write, const Copy& from)
{
    write.mustWrite(pointsOf());
    anchors() = from.points;
    anchorCount() = from.points.uBound() + 1;
    CP_LXY_RXY = from.controls;
    controlsStale() = from.controlsStale;
    setFixedIndices(from.fixedIndices);
    // A command put back leaves the points whose they were: the program's
    // proposal stays its own.
    proposal = from.proposal;
    chosenIndex = -1;
}

void TweakBezierCurve::restore(const DesignWrite& write, Copy&& from)
{
    write.mustWrite(pointsOf());
    anchors() = std::move(from.points);
    // Counted from the curve's own table, since the copy's has just been moved out.
    anchorCount() = anchors().uBound() + 1;
    CP_LXY_RXY = std::move(from.controls);
    controlsStale() = from.controlsStale;
    setFixedIndices(from.fixedIndices);
    chosenIndex = -1;
}

// ---------------------------------------------------------------------------
// The chosen point

int TweakBezierCurve::chosenValue(int column, const char* method)
{
    if (chosenIndex == -1) {
        logicalError(QString::fromLatin1(method));
        return noChosenPoint;
    }
    return anchorValue(chosenIndex, column, method);
}

void TweakBezierCurve::stepChosen(int column, int step, int lowest, int highest, const char* method)
{
    GuardedCall::run(className, method, [&] {
        if (chosenIndex == -1)
            return;
        // This must precede steppedValue: std::clamp is undefined when its lower bound exceeds its
        // upper one.
        if (highest < lowest) {
            FailureReporter::show(QStringLiteral("LogicalError - CLASS: ") + className + QStringLiteral(" * METHOD: ") +
                QString::fromLatin1(method));
            return;
        }
        Int2Array& points = anchors();
        const int before = column == 1 ? points.get1(chosenIndex) : points.get2(chosenIndex);
        const int after = steppedValue(before, step, lowest, highest);
        if (column == 1)
            points.set1(chosenIndex, after);
        else
            points.set2(chosenIndex, after);
        // The controls are recomputed before the announcement, so whoever reacts to it finds a
        // curve that matches its anchors. A step stopped at a limit recomputes too but announces
        // nothing.
        controlsStale() = true;
        computeControls();
        if (after != before)
            announceChange();
    });
}

int TweakBezierCurve::steppedValue(int value, int step, int lowest, int highest)
{
    // With limits 10 to 50, a step of -1 from 5 clamps 4 up to 10; that is against the step, so 5
    // stays. From 60 the same step gives 50, which goes the right way and is taken.
    const int stepped = std::clamp(value + step, lowest, highest);
    if ((step < 0 && stepped > value) || (step > 0 && stepped < value))
        return value;
    return stepped;
}

QString TweakBezierCurve::pointsMovedFrom(const Int2Array& before, const QString& measure)
{
    const Int2Array& now = anchors();
    QStringList moved;
    // Points are compared index by index and only as far as both tables reach. One that changed
    // both station and value gives two entries, the second naming its new station.
    for (int p = 0; p <= now.uBound() && p <= before.uBound(); ++p) {
        const int x = now.get1(p), y = now.get2(p);
        const int wasX = before.get1(p), wasY = before.get2(p);
        if (x != wasX)
            moved << QStringLiteral("point %1 to station %2 (it was at station %3)")
                         .arg(p + 1)
                         .arg(MeasureText::centimetres(x), MeasureText::centimetres(wasX));
        if (y != wasY)
            moved << QStringLiteral("point %1, at station %2, to %3 %5 (it was %4 %5)")
                         .arg(p + 1)
                         .arg(MeasureText::centimetres(x), MeasureText::centimetres(y),
                              MeasureText::centimetres(wasY), measure);
    }
    return moved.join(QStringLiteral(" and "));
}

// ---------------------------------------------------------------------------
// Smooth control points

bool TweakBezierCurve::smoothControls(Ends ends)
{
    const int n = anchorCount();
    CP_LXY_RXY.myRedim(n - 1);
    if (n == 1) {
        // A lone point has nothing to lean towards: both controls on it.
        const double x0 = anchorX(0), y0 = anchorY(0);
        CP_LXY_RXY.set(0, x0, y0, x0, y0);
        return false;
    }
    // Upright handles move along the stations by nothing.
    const double stationShare = ends == Ends::Knife ? handleFactor : 0.0;
    const int last = n - 1;
    const double x0 = anchorX(0), y0 = anchorY(0), x1 = anchorX(1), y1 = anchorY(1);
    // No segment lies outside an end anchor, so the outer control of each end row simply rests on
    // the anchor.
    CP_LXY_RXY.set(0, x0, y0, x0 + (x1 - x0) * stationShare, y0 + (y1 - y0) * handleFactor);
    const double xL = anchorX(last), yL = anchorY(last), xP = anchorX(last - 1), yP = anchorY(last - 1);
    CP_LXY_RXY.set(last, xL + (xP - xL) * stationShare, yL + (yP - yL) * handleFactor, xL, yL);
    MathMethods::smoothInnerHandles(anchors(), n, CP_LXY_RXY, handleFactor);
    return true;
}

// Only the heights change, so the handles keep their stations and the curve passes the anchor with
// a level tangent. Call it after smoothControls, which sets the handles anew.
void TweakBezierCurve::levelHandles(int i)
{
    const double value = anchorY(i);
    CP_LXY_RXY.set2(i, value);
    CP_LXY_RXY.set4(i, value);
}

// ---------------------------------------------------------------------------
// Value at a station

bool TweakBezierCurve::stationOutsideHull(int x, int length) const
{
    // Station 0 and the station equal to the length both count as on the hull.
    if (x < 0) {
        logicalError(QStringLiteral("rY_AtPointX passed an invalid parameter (cannot be less than zero)"));
        return true;
    }
    if (x > length) {
        logicalError(QStringLiteral("rY_AtPointX passed an invalid parameter (cannot be "
                                    "greater than the length of the kayak.)"));
        return true;
    }
    return false;
}

// Answers exactly from the table, with no search along the curve; value is left untouched when no
// anchor stands at x.
bool TweakBezierCurve::anchorValueAt(int x, double& value)
{
    const Int2Array& points = anchors();
    const int n = anchorCount();
    for (int i = 0; i < n; ++i) {
        if (points.get1(i) == x) {
            value = points.get2(i);
            return true;
        }
    }
    return false;
}

bool TweakBezierCurve::fallsShortOf(int x)
{
    const Int2Array& points = anchors();
    // The smaller of count and table size is used, so a count that runs ahead of the table cannot
    // read past its end.
    const int n = std::min(anchorCount(), points.uBound() + 1);
    return n >= 1 && (x < points.get1(0) || x > points.get1(n - 1));
}

double TweakBezierCurve::valueInSegment(int x, bool& found)
{
    const Int2Array& points = anchors();
    const int n = anchorCount();
    if (fallsShortOf(x)) {
        found = false;
        return 0.0;
    }
    int left = 0, right = 0;
    for (int r = 0; r < n; ++r) {
        // The search wants the first anchor strictly beyond x: with anchors at 0, 100 and 250,
        // station 120 gives left 1 and right 2. The last anchor's own station has none beyond it,
        // so anchorValueAt has to answer that one.
        if (points.get1(r) > x) {
            // A first point after station 0 leaves no left point: the
            // segment search then has nothing to evaluate.
            left = r > 0 ? r - 1 : 0;
            right = r;
            break;
        }
    }
    const double lx = points.get1(left), rx = points.get1(right);
    if (std::abs(rx - lx) < 1e-10)
        logicalError(QStringLiteral("rY_AtPointX is passing equal valued X endpoints which is not right"));
    // The bisection inside is bounded: it ends even where rounding keeps its
    // tolerance out of reach.
    found = false;
    return MathMethods::rBezierY_FromKnownX(lx, points.get2(left), rx, points.get2(right), CP_LXY_RXY.get3(left),
        CP_LXY_RXY.get4(left), CP_LXY_RXY.get1(right), CP_LXY_RXY.get2(right), x, &found);
}

void TweakBezierCurve::findFixedPoints()
{
    const DesignParts& k = design();
    // A fixed point whose station holds no anchor gets a negative index, so the list keeps one
    // entry for each inner fixed point.
    setFixedIndices(TweakFixedPoints::innerIndicesAt(fixedPointsOf(), anchors(), [&k](int row) { return k.storedNow(row); }));
}

QList<TweakBezierCurve::ProposedPoint> TweakBezierCurve::fixedPointsAnd(
    std::initializer_list<int> between, const std::function<ProposedPoint(int)>& free)
{
    const DesignParts& k = design();
    const TweakFixedPoints::Values stored = [&k](int row) { return k.storedNow(row); };
    const QList<TweakFixedPoints::Point>& fixed = TweakFixedPoints::points(fixedPointsOf());
    QList<ProposedPoint> proposed;
    for (qsizetype f = 0; f < fixed.size(); ++f) {
        const int y = TweakFixedPoints::height(fixed[f], stored);
        // The height is captured by value, because the closure is called after this loop's y is
        // gone.
        proposed.append(ProposedPoint{TweakFixedPoints::station(fixed[f], stored), [y] { return y; }, true});
        // Three fixed points with two stations between them give fixed, free, fixed, free, fixed.
        if (static_cast<std::size_t>(f) < between.size())
            proposed.append(free(between.begin()[f]));
    }
    return proposed;
}

QList<int> TweakBezierCurve::fixedPointIndices()
{
    // The stored indices are the inner ones; the ends are added from the count. Inner 2, 4, 6
    // among 9 anchors gives 0, 2, 4, 6, 8.
    return TweakFixedPoints::indices(fixedIndices(), anchorCount());
}

QString TweakBezierCurve::pointsFault(int fewest, const std::function<QString()>& fixedFault)
{
    try {
        const QString common = GeneralMethods::rsTweakPointsFault(
            anchors(), anchorCount(), fewest, design().storedNow(DesignStore::iLength));
        // The curve's own check runs only once the shared one has found nothing, so it may build
        // on what that one has established.
        if (!common.isEmpty())
            return common;
        return fixedFault();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("rsPointsFault")));
        // A check that throws counts as a fault: an empty answer would pass the points as good.
        return QStringLiteral("the points could not be checked");
    }
}
