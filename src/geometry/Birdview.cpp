/*
 * Works out the plan view of a hull from the design store: half widths along the seam line and
 * waterline, waterplane area, half angles, drawings, and the rules that narrow a waterline or
 * repair a seam tweak. A curve is read into a Line and split into two QuarterArc halves, which are
 * either searched for one station through halfWidth or walked in 100 steps each for drawing. The
 * seam has a second source, the curve in smWthTwk, and the store's in-use value decides which one
 * counts. Finished results are flagged in owner.UM. Many seam and tweak methods report an
 * exception and carry on with a default, while the waterline, area, angle and overlap methods let
 * it through.
 */
#include "geometry/Birdview.h"

#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "core/CheckedFailure.h"
#include "core/DesignLimits.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/MathMethods.h"
#include "core/NowCopy.h"
#include "core/MeasureText.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"
#include "core/general/ExponentTrig.h"
#include "core/math/PowerCubic.h"
#include "geometry/DesignParts.h"
#include "geometry/QuarterArc.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

namespace {

using enum DesignStore::Index;

// Both plan curves find a station to within 0.01 mm, in at most 21 evaluations.
constexpr double kTolerance = 0.01;
constexpr int kMaxEvaluations = 21;
constexpr double kRadianToDegree = 57.29577951;

// The drawing helpers set this colour when they finish, so later strokes on the same canvas do not
// inherit a curve's colour. bezDrawSmTwk is the exception and leaves the curve colour set.
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);

// Steps per segment of the tweak curve's drawing, its repair and its check.
constexpr int kTweakSamples = 30;
// The repair lowers points while a sample rises more than this above half the
// greatest seam width, mm; the check refuses more than kWideAllowance.
constexpr double kRepairAllowance = 0.1;
// Looser than kRepairAllowance on purpose of order: with a half width of 300 the repair works
// until no sample exceeds 300.1, and the check refuses only above 300.5. A curve the repair has
// finished with therefore cannot fail the width rule at the same samples.
constexpr double kWideAllowance = 0.5;
// Bounds the repair when it cannot succeed, for instance where both points of the offending
// segment are fixed and a pass changes nothing.
constexpr int kMostRepairPasses = 71;
// Samples this close to either end are not held to the midline rule, mm.
constexpr int kMidlineEndZone = 20;
QString failureText(const char* method)
{
    return FailureReporter::classMethodText(QStringLiteral("Birdview"), QString::fromLatin1(method));
}

}  // namespace

const QString Birdview::sAngleUnavailable = QStringLiteral("n/a");

// One plan curve as read from the design store: its two ends, the station and
// the full width of its greatest width, its four shape factors and its half
// width at both ends.
struct Birdview::Line {
    int bowEnd = 0;
    int sternEnd = 0;
    int extreme = 0;
    int width = 0;
    int B = 0;
    int mB = 0;
    int mS = 0;
    int S = 0;
    int endHalf = 0;

    // The stored width is a full width and is halved in floating point, so an odd 601 gives 300.5.
    // Both arcs get the same extreme station and the same half width, which is what makes them
    // meet without a step.
    QuarterArc bow() const { return QuarterArc(bowEnd, endHalf, extreme, width / 2.0, mB, B); }
    QuarterArc stern() const { return QuarterArc(sternEnd, endHalf, extreme, width / 2.0, mS, S); }
};

// Inside the initialiser list owner means the parameter, not the member. That matters because
// smWthTwk is declared before the reference member and so is initialised first, when the member is
// not yet bound.
Birdview::Birdview(DesignParts& owner)
    : smWthTwk(std::make_unique<TwkSmWthBez>(&owner))
    , owner(owner)
{
}

// Takes all nine values from the store in one go, so a reading or a drawing works on one set of
// inputs from start to end.
Birdview::Line Birdview::waterline() const
{
    const Str1Int1Array& store = owner.nowCopy()->coreNow_Int;
    Line line;
    line.bowEnd = store.get2(iEnter);
    line.sternEnd = store.get2(iLeave);
    line.extreme = store.get2(iWtrLnLocMaxWth);
    line.width = store.get2(iWtrLnMaxWth);
    line.B = store.get2(iWtrLnWth_B);
    line.mB = store.get2(iWtrLnWth_mB);
    line.mS = store.get2(iWtrLnWth_mS);
    line.S = store.get2(iWtrLnWth_S);
    line.endHalf = store.get2(iMinKeelHalf);
    return line;
}

Birdview::Line Birdview::seamLine() const
{
    const Str1Int1Array& store = owner.nowCopy()->coreNow_Int;
    Line line;
    // The seam spans the whole hull, from station 0 to iLength, whereas the waterline has stored
    // ends of its own.
    line.bowEnd = 0;
    line.sternEnd = store.get2(iLength);
    line.extreme = store.get2(iSeamLocMaxWth);
    line.width = store.get2(iSeamMaxWth);
    line.B = store.get2(iSeamWth_B);
    line.mB = store.get2(iSeamWth_mB);
    line.mS = store.get2(iSeamWth_mS);
    line.S = store.get2(iSeamWth_S);
    line.endHalf = store.get2(iMinSeamHalf);
    return line;
}

// Picks the arc by the side of the extreme on which the station lies, and searches only when no
// exact value is at hand. With ends 100 and 5000, extreme 2600 and width 600, station 2600 gives
// 300 directly, 2599 searches the bow arc and 2601 the stern arc. The readings passed in must
// belong to the same curve as the line, since they are kept between calls. No range test is made
// here; callers that need one do it first.
double Birdview::halfWidth(const Line& line, LineReadings& readings, int station)
{
    // The ends come first: where the extreme lies on an end, the end still
    // gives the end half width.
    if (station == line.bowEnd || station == line.sternEnd)
        return line.endHalf;
    if (station < line.extreme)
        return readings.bow.valueAtStation(line.bow(), station, kTolerance, kMaxEvaluations);
    if (station == line.extreme)
        return line.width / 2.0;
    return readings.stern.valueAtStation(line.stern(), station, kTolerance, kMaxEvaluations);
}

double Birdview::rWatWthHalfAtPoint(int station)
{
    const Line line = waterline();
    // Both ends are inclusive: a station equal to Enter or Leave goes on to halfWidth and gives
    // the keel's half width, not 0.
    if (station < line.bowEnd || station > line.sternEnd)
        return 0.0;
    return halfWidth(line, waterlineReadings, station);
}

double Birdview::rSeamWidthHalfAtPointOrig(int station)
{
    try {
        // No range test: a station beyond either end runs the full search
        // towards that end and gives exactly MinSeamHalf.
        return halfWidth(seamLine(), seamReadings, station);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this handler has to stand before the general
        // one. Otherwise running out of memory would be turned into a seam half width of 0.
        throw;
    } catch (const std::exception&) {
        // The text has always named the method so.
        FailureReporter::report(failureText("name"));
        return 0.0;
    }
}

double Birdview::rSeamWidthHalfAtPointTweak(int station)
{
    try {
        // Asks the tweak curve without testing whether its points reach the station;
        // rSeamWidthHalfAtPoint makes that test before it comes here.
        return smWthTwk->rY_AtPointX(station);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("rSeamWidthHalfAtPointTweak"));
        return 0.0;
    }
}

double Birdview::rSeamWidthHalfAtPoint(int station)
{
    try {
        // Where the tweak's points do not reach, the untweaked seam stands in.
        if (isTweakSmWthActive() && !smWthTwk->fallsShortOf(station))
            return rSeamWidthHalfAtPointTweak(station);
        // Reached in two cases: the tweak is off, or it is on but its points fall short of this
        // station. A seam reading can therefore come from the quarter arcs even while the tweak is
        // in use.
        return rSeamWidthHalfAtPointOrig(station);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        FailureReporter::report(failureText("rSeamWidthHalfAtPoint"));
        return 0.0;
    }
}

bool Birdview::isTweakSmWthActive()
{
    try {
        // Exactly 1 means in use; any other stored number counts as off. setTweakSmWthActive
        // writes only 1 or 0.
        return owner.nowCopy()->coreNow_Int.get2(iTwkSmWthInUse) == 1;
    } catch (const std::exception&) {
        FailureReporter::report(failureText("isTweakSmWthActive"));
        return false;
    }
}

bool Birdview::readsStationsSideBySide() const
{
    try {
        return owner.storedNow(iTwkSmWthInUse) != 1;
    } catch (const std::exception&) {
        // Failure gives the cautious answer, reading one station after another, and nothing is
        // reported, unlike in isTweakSmWthActive.
        return false;
    }
}

// Rounds upwards only: 600 stays 600 and 601 becomes 602, so half of the result is a whole number
// of mm.
int Birdview::iMustHaveEvenMaxSeamWidth(int width)
{
    try {
        if (MathMethods::fOddNumber(width))
            return width + 1;
        return width;
    } catch (const std::exception&) {
        FailureReporter::report(failureText("iMustHaveEvenMaxSeamWidth"));
        return 0;
    }
}

// ---- Waterplane and half angles ----

void Birdview::CalcWaterplane()
{
    const Str1Int1Array& store = owner.nowCopy()->coreNow_Int;
    // The ends, the extreme and the four exponents are read directly here rather than through
    // waterline(), because the arcs below start from width 0 and rise to the full width, which
    // Line's arcs do not.
    const int e0 = store.get2(iEnter);
    const int e1 = store.get2(iLeave);
    const int m = store.get2(iWtrLnLocMaxWth);
    const int w = store.get2(iWtrLnMaxWth);
    const int B = store.get2(iWtrLnWth_B);
    const int mB = store.get2(iWtrLnWth_mB);
    const int mS = store.get2(iWtrLnWth_mS);
    const int S = store.get2(iWtrLnWth_S);

    // Trapezoids in equal steps of the arc parameter over the full width of
    // each quarter (end width 0: the keel's end half width is no waterplane).
    double area = 0.0;
    // First moment of area about station 0. Each trapezoid counts at the middle of its two
    // stations: from 1000 to 1010 with widths 400 and 404 the area is 4020 and the moment 4020 *
    // 1005. Dividing the sums gives the centre in mm from the bow.
    double moment = 0.0;
    double xp = e0;
    double yp = 0.0;
    for (int i = 0; i <= 100; ++i) {
        const double t = i * QuarterArc::kStep;
        const double x = (m - e0) - (m - e0) * GeneralMethods::rCosRadianExp(t, mB) + e0;
        const double y = GeneralMethods::rSinRadianExp(t, B) * w;
        const double a = (x - xp) * (y + yp) / 2;
        area += a;
        moment += a * (x + xp) / 2;
        xp = x;
        yp = y;
    }
    // The stern quarter is walked from its own end forwards to the extreme, so the previous point
    // must be moved there first. Left at the extreme, it would add a false trapezoid across the
    // whole stern. Since x now falls, the step is taken as xp - x to keep the area positive.
    xp = e1;
    yp = 0.0;
    for (int j = 0; j <= 100; ++j) {
        const double t = j * QuarterArc::kStep;
        const double x = m + (e1 - m) * GeneralMethods::rCosRadianExp(t, mS);
        const double y = GeneralMethods::rSinRadianExp(t, S) * w;
        const double a = (xp - x) * (y + yp) / 2;
        area += a;
        moment += a * (x + xp) / 2;
        xp = x;
        yp = y;
    }

    // A waterline without width has no centre of flotation of its own; the
    // middle of the waterline stands in for it rather than a division by zero.
    const double centre = moment / area;
    if (area != 0.0 && RealToInt::convertible(std::round(centre)))
        iLongCenterFloat = RealToInt::round(centre, QStringLiteral("centre of flotation"));
    else
        iLongCenterFloat = RealToInt::round((double(e0) + e1) / 2, QStringLiteral("centre of flotation"));
    // The centre is stored before its flag is raised and announced, so whoever reacts to the flag
    // finds the new value in place.
    owner.UM->CF_Up2D = true;
    owner.UM->computed(&UpToDateManager::CF_Up2D);
    rWaterPlaneArea = area;
}

// Looks for the steepest line from the waterline's end to a grid station 100 mm apart from its
// neighbours, walking towards the extreme. It returns 0 when no slope is positive or when the grid
// leaves no station to try, which callers must treat as not found. As only a strictly greater
// slope replaces the best, a tie keeps the station nearer the end.
int Birdview::searchDistance(int end, int grid, int gridExtreme, int keel, bool bow)
{
    // Each grid station is judged by its slope from the waterline end itself;
    // the distance kept is counted from the grid station at or before the end.
    double best = 0.0;
    int distance = 0;
    int s = grid;
    while (bow ? s < gridExtreme : s > gridExtreme) {
        // The step comes before the reading, so the starting grid station is never judged, while
        // gridExtreme itself still is.
        s += bow ? 100 : -100;
        const int run = bow ? s - end : end - s;
        // A very short run would make the slope depend on tiny differences in width. With the
        // entry at 195 the grid starts at 100, station 200 has a run of 5 and is skipped, and 300
        // with a run of 105 is the first one judged.
        if (run > 10) {
            const double slope = (rWatWthHalfAtPoint(s) - keel) / run;
            if (slope > best) {
                best = slope;
                distance = bow ? s - grid : grid - s;
            }
        }
    }
    return distance;
}

QString Birdview::halfAngleText(int station, int distance, int keel)
{
    // Zero is both the search's sign for not found and a divisor that must not reach the next
    // step.
    if (distance == 0)
        return sAngleUnavailable;
    // The rise is the half width less the keel's half width. At a distance of 1000 with a half
    // width of 150 and a keel half of 50 the slope is 0.1, which gives 5.71 degrees and the text
    // "5.7". The reading is a double, so the division does not lose its fraction.
    const double angle = std::atan((rWatWthHalfAtPoint(station) - keel) / distance) * kRadianToDegree;
    if (!std::isfinite(angle))
        return sAngleUnavailable;
    return NumberFormat::format(angle, QStringLiteral("0.0"));
}

void Birdview::HalfAngleAutoCalc()
{
    const Str1Int1Array& store = owner.nowCopy()->coreNow_Int;
    const int e0 = store.get2(iEnter);
    const int e1 = store.get2(iLeave);
    const int m = store.get2(iWtrLnLocMaxWth);
    const int keel = store.get2(iMinKeelHalf);

    // Both start as found, so that with the automatic search switched off the distances already
    // held in the two members are used as they stand.
    bool bowFound = true;
    bool sternFound = true;
    if (fAutoBowSternAngle) {
        // Integer division drops to the hundred below: an entry at 1234 starts from 1200. All
        // three stations are brought onto the same grid, so the walk lands exactly on the
        // extreme's grid station.
        const int gE = 100 * (e0 / 100);
        const int gM = 100 * (m / 100);
        const int gL = 100 * (e1 / 100);
        // Where no station gives a slope, the distance keeps its last value
        // and the angle shows as unavailable.
        const int bowDistance = searchDistance(e0, gE, gM, keel, true);
        bowFound = bowDistance != 0;
        if (bowFound)
            iBowDistHalfAng = bowDistance;
        const int sternDistance = searchDistance(e1, gL, gM, keel, false);
        sternFound = sternDistance != 0;
        if (sternFound)
            iSternDistHalfAng = sternDistance;
    }

    sHalfAngleEntry = bowFound ? halfAngleText(e0 + iBowDistHalfAng, iBowDistHalfAng, keel) : sAngleUnavailable;
    sHalfAngleExit =
        sternFound ? halfAngleText(e1 - iSternDistHalfAng, iSternDistHalfAng, keel) : sAngleUnavailable;
    // Both texts are complete before either flag is raised, and both flags are raised before the
    // first notice goes out.
    owner.UM->halfAngEntryUp2D = true;
    owner.UM->halfAngExitUp2D = true;
    owner.UM->computed(&UpToDateManager::halfAngEntryUp2D);
    owner.UM->computed(&UpToDateManager::halfAngExitUp2D);
}

// ---- Drawing ----

void Birdview::drawIso(cnIsotropic& canvas, const Line& line, const QColor& curve, const QColor& ends)
{
    // Its 400 segments change the canvas once.
    const CanvasSurface::Batch batch(canvas);
    // An end half width of 0 has no end line to draw, and the canvas colour is then left alone
    // until the curve is set.
    if (line.endHalf != 0) {
        canvas.setForeColor(ends);
        canvas.DrawRealLineXM(line.bowEnd, line.endHalf, line.bowEnd, 0);
        canvas.DrawRealLineXM(line.sternEnd, line.endHalf, line.sternEnd, 0);
    }
    canvas.setForeColor(curve);
    // Both arcs are walked from their hull end towards the extreme, so the bow is drawn aft and
    // the stern forwards. The first point is the arc's stored end, which is why the steps begin at
    // 1. Only positive half widths are handed to the canvas here, whereas drawFitted draws the two
    // sides itself.
    for (const QuarterArc& arc : {line.bow(), line.stern()}) {
        double x1 = arc.endStation;
        double y1 = arc.endValue;
        for (int i = 1; i <= 100; ++i) {
            const double t = i * QuarterArc::kStep;
            const double x2 = arc.stationAt(t);
            const double y2 = arc.valueAt(t);
            canvas.DrawRealLineXM(x1, y1, x2, y2);
            x1 = x2;
            y1 = y2;
        }
    }
    canvas.setForeColor(black);
}

// Compares by cross products instead of two quotients, in 64 bits because a width in mm times
// pixels may exceed an int. For length 5000 and seam width 600 on a canvas 501 wide and 101 high,
// 300000 is below 500000, so the length decides and the scale is 0.1. At a height of 41 the right
// side falls to 200000 and the height decides, with 40 / 600.
double Birdview::plainScale(const CanvasSurface& canvas) const
{
    const Str1Int1Array& store = owner.nowCopy()->coreNow_Int;
    const int length = store.get2(iLength);
    const int seamWidth = store.get2(iSeamMaxWth);
    const int h = canvas.height();
    const int wc = canvas.width();

    // The whole length fills the width unless the full seam width would then
    // overflow the height; both curves take the seam's scale.
    return qint64(seamWidth) * (wc - 1) < qint64(length) * (h - 1) ? double(wc - 1) / length
                                                                     : double(h - 1) / seamWidth;
}

void Birdview::drawFitted(CanvasSurface& canvas, const Line& line, const QColor& curve, const QColor& ends)
{
    const double scale = plainScale(canvas);
    // The centreline lies on this pixel row. Half widths are rounded on their own and then added
    // and subtracted, so the two sides stay exact mirror images.
    const int middle = canvas.height() / 2;
    const auto px = [scale](double v) { return RealToInt::round(scale * v, QStringLiteral("pixel")); };

    if (line.endHalf != 0) {
        canvas.setForeColor(ends);
        const int k = px(line.endHalf);
        for (int end : {line.bowEnd, line.sternEnd})
            canvas.pixLine(px(end), middle + k, px(end), middle - k);
    }
    canvas.setForeColor(curve);
    for (const QuarterArc& arc : {line.bow(), line.stern()}) {
        int c1 = px(arc.endStation);
        int h1 = px(arc.endValue);
        for (int i = 1; i <= 100; ++i) {
            const double t = i * QuarterArc::kStep;
            const int c2 = px(arc.stationAt(t));
            const int h2 = px(arc.valueAt(t));
            canvas.pixLine(c1, middle + h1, c2, middle + h2);
            canvas.pixLine(c1, middle - h1, c2, middle - h2);
            // The rounded end of one segment is the start of the next, so rounding cannot open
            // gaps in the curve.
            c1 = c2;
            h1 = h2;
        }
    }
    canvas.setForeColor(black);
}

// The seam goes first, so the waterline is painted over it wherever they share pixels. Both
// helpers work out the scale from the seam's width and the length, which keeps the two curves
// comparable.
void Birdview::DrawBirdview(CanvasSurface& canvas, const QColor& seam, const QColor& waterline,
                            const QColor& seamEnds, const QColor& waterlineEnds)
{
    drawBirdSeamCanvas(canvas, seam, seamEnds);
    DrawBirdWaterline(canvas, waterline, waterlineEnds);
}

void Birdview::drawBirdSeamCanvas(CanvasSurface& canvas, const QColor& curve, const QColor& ends)
{
    try {
        if (isTweakSmWthActive())
            drawBirdSeamCanvasTweak(canvas, curve, ends);
        else
            drawBirdSeamCanvasOrig(canvas, curve, ends);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("drawBirdSeamCanvas"));
    }
}

void Birdview::drawBirdSeamCanvasOrig(CanvasSurface& canvas, const QColor& curve, const QColor& ends)
{
    try {
        drawFitted(canvas, seamLine(), curve, ends);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("drawBirdSeamCanvasOrig"));
    }
}

void Birdview::DrawBirdWaterline(CanvasSurface& canvas, const QColor& curve, const QColor& ends)
{
    // No exception is caught here: a failure in the waterline's drawing reaches the caller, while
    // the seam's drawing methods report theirs.
    drawFitted(canvas, waterline(), curve, ends);
}

void Birdview::DrawBirdSeamIso(cnIsotropic& canvas, const QColor& curve, const QColor& ends)
{
    try {
        if (isTweakSmWthActive())
            drawBirdSeamIsoTweak(canvas, curve, ends);
        else
            drawBirdSeamIsoOrig(canvas, curve, ends);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("DrawBirdSeamIso"));
    }
}

void Birdview::drawBirdSeamIsoOrig(cnIsotropic& canvas, const QColor& curve, const QColor& ends)
{
    try {
        drawIso(canvas, seamLine(), curve, ends);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("drawBirdSeamIsoOrig"));
    }
}

void Birdview::DrawBirdWaterIso(cnIsotropic& canvas, const QColor& curve, const QColor& ends)
{
    drawIso(canvas, waterline(), curve, ends);
}

void Birdview::drawBirdSeamIsoTweak(cnIsotropic& canvas, const QColor& curve, const QColor& ends)
{
    try {
        bezDrawSmTwk(canvas, curve, ends);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("drawBirdSeamIsoTweak"));
    }
}

void Birdview::drawBirdSeamCanvasTweak(CanvasSurface& canvas, const QColor& curve, const QColor& ends)
{
    try {
        TwkSmWthBez& c = *smWthTwk;
        // The control points are worked out anew before the curve is walked, so the drawing
        // follows the points as they stand now. This changes the tweak curve object, so drawing it
        // is not a read-only act.
        c.calcAllControlPointsSmoothKnife();
        const double scale = plainScale(canvas);
        const int middle = canvas.height() / 2;
        const auto px = [scale](double v) { return RealToInt::round(scale * v, QStringLiteral("pixel")); };
        const int n = c.seamWidthPointCount();
        // Without points there are no end lines, and index n - 1 would be -1. With a single point
        // both rounds draw the same line.
        if (n > 0) {
            // The end lines of the seam, as the untweaked drawing has them.
            canvas.setForeColor(ends);
            for (int i : {0, n - 1}) {
                const int k = px(c.getSmWthY(i));
                if (c.getSmWthY(i) != 0)
                    canvas.pixLine(px(c.getSmWthX(i)), middle + k, px(c.getSmWthX(i)), middle - k);
            }
        }
        canvas.setForeColor(curve);
        smWthTwk->walkSteps(kTweakSamples, true, [&](double x1, double y1, double x2, double y2) {
            canvas.pixLine(px(x1), middle + px(y1), px(x2), middle + px(y2));
            canvas.pixLine(px(x1), middle - px(y1), px(x2), middle - px(y2));
        });
        canvas.setForeColor(black);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("drawBirdSeamCanvasTweak"));
    }
}

void Birdview::bezDrawSmTwk(cnIsotropic& canvas, const QColor& curve, const QColor& /*second*/)
{
    try {
        canvas.setForeColor(curve);
        smWthTwk->calcAllControlPointsSmoothKnife();
        smWthTwk->walkSteps(kTweakSamples, true, [&](double x1, double y1, double x2, double y2) {
            canvas.DrawRealLineXM(x1, -y1, x2, -y2);
        });
    } catch (const std::exception&) {
        FailureReporter::report(failureText("bezDrawSmTwk"));
    }
}

void Birdview::bezSmTwkSquaresAtPoints(cnIsotropic& canvas, const QColor& mark)
{
    try {
        TwkSmWthBez& c = *smWthTwk;
        const int n = c.seamWidthPointCount();
        // An index of -1 means no point is chosen, and then no star is drawn. The star comes
        // before the squares, so a marker at the same place is painted over it.
        if (c.getChosenSmWthIndex() != -1)
            canvas.DrawID_Star(c.getChosenSmWthX(), c.getChosenSmWthY(), red);
        // The first and last points get no marker, so a curve with fewer than three points shows
        // none.
        for (int i = 1; i <= n - 2; ++i) {
            if (i == c.fixWideIndex)
                canvas.drawDotSmallSize(c.getSmWthX(i), c.getSmWthY(i), 7, mark);
            else
                canvas.DrawID_SquareNine(c.getSmWthX(i), c.getSmWthY(i), mark);
        }
    } catch (const std::exception&) {
        FailureReporter::report(failureText("bezSmTwkSquaresAtPoints"));
    }
}

void Birdview::bezSmTwkCircleAtControlPoints(cnIsotropic& canvas, const QColor& mark)
{
    try {
        TwkSmWthBez& c = *smWthTwk;
        // uBound is the last valid index, not a count, hence the inclusive loop. The control
        // points are not recalculated here, so the dots show those of the latest calculation.
        const int last = c.CP_LXY_RXY.uBound();
        for (int i = 0; i <= last; ++i) {
            canvas.drawDotSmallSize(c.getCP_LtX(i), c.getCP_LtY(i), 5, mark);
            canvas.drawDotSmallSize(c.getCP_RtX(i), c.getCP_RtY(i), 5, mark);
        }
    } catch (const std::exception&) {
        FailureReporter::report(failureText("bezSmTwkCircleAtControlPoints"));
    }
}

// ---- Seam and waterline overlap ----

void Birdview::PreventSeamWaterOverlap(const DesignWrite& write)
{
    // Shows the message only when there is one; the refusal text and the inside flag are left to
    // callers of KeepWaterlineInsideSeam.
    const QString message = KeepWaterlineInsideSeam(write).message;
    if (!message.isEmpty())
        DialogService::instance().showMessage(message);
}

// Works in rounds: bring the sections up to date, find the worst overshoot, narrow the stored
// greatest width, and look again. It ends when no section overshoots, when a narrowing brought no
// gain, or when the floor is reached. Because each further round needs a smaller overshoot than
// the last, the loop cannot go on for ever. An exception leaves the method before the flag is
// raised, so the next call tries again.
Birdview::SeamWaterOutcome Birdview::KeepWaterlineInsideSeam(const DesignWrite& write)
{
    UpToDateManager& flags = *owner.UM;
    SeamWaterOutcome outcome;
    if (flags.seamWaterOverlapUp2D)
        return outcome;

    auto store = owner.nowCopy()->nowInts(write);
    const int firstWidth = store.get2(iWtrLnMaxWth);
    const WaterlineFloor floor = waterlineFloor(store.rows());
    bool narrowed = false;
    bool havePrevious = false;
    double previousDeficit = 0.0;
    int previousWidth = firstWidth;

    for (;;) {
        // Must be inside the loop: the half widths compared below come from the sections, and
        // after a narrowing they would still be those of the old width.
        flags.UpdateIfNecessary(QStringLiteral("allXS"));
        const XsecGroup& sections = *owner.XG;
        const int n = sections.iLenCM;
        // The scan runs from 0 to n inclusive and so needs n + 1 sections; this test keeps the
        // index within the vector.
        if (n >= static_cast<int>(sections.axXS.size()))
            throw CheckedFailure("The sections do not reach the end of the hull");
        // The worst (most negative) seam less waterline half width, 0 when the
        // waterline lies inside the seam everywhere.
        double deficit = 0.0;
        int worstStation = 0;
        for (int i = 0; i <= n; ++i) {
            const CrossSection& section = sections.axXS[static_cast<size_t>(i)];
            const double d = section.rSeamHalfWth - section.rWatHalfWth;
            if (d < deficit) {
                deficit = d;
                worstStation = section.iPoint;
            }
        }
        if (!(deficit < 0)) {
            if (narrowed) {
                outcome.message = QStringLiteral("The waterline was wider than the seam line, so its greatest width "
                                                 "was narrowed from %1 to %2.")
                                      .arg(MeasureText::centimetres(firstWidth),
                                           MeasureText::centimetres(store.get2(iWtrLnMaxWth)));
            }
            break;
        }

        // The narrowing must help: a deficit that did not shrink, or a
        // waterline already at its least width, cannot be mended here.
        const int width = store.get2(iWtrLnMaxWth);
        // Deficits are negative, so greater means better: from -8 to -3 is progress, from -8 to -8
        // or -9 is a stall. The first round has nothing to compare with and cannot stall.
        const bool stalled = havePrevious && !(deficit > previousDeficit);
        if (stalled || width <= floor.width) {
            if (stalled) {
                // The last narrowing did nothing for the worst section: undo it,
                // and leave the sections solved for the width kept.
                store.set2(iWtrLnMaxWth, previousWidth);
                // Each write of the width is followed by ItemChanged, so that the update of the
                // sections takes the new width into account. Here the update is asked for at once,
                // since the loop is about to end.
                flags.ItemChanged(QStringLiteral("iMaxWL_Wth"));
                flags.UpdateIfNecessary(QStringLiteral("allXS"));
                // The text below speaks of the width that is kept, so it needs the overshoot
                // measured at that width.
                deficit = previousDeficit;
            }
            outcome.inside = false;
            const QString where = QStringLiteral(" by %1 at station %2, and narrowing the waterline cannot mend this")
                                      .arg(MeasureText::gapCentimetres(-deficit), MeasureText::centimetres(worstStation));
            outcome.refusal = QStringLiteral("The design's waterline lies outside its seam line") + where;
            const bool heldByArea = floor.byArea && width <= floor.width;
            if (heldByArea) {
                outcome.refusal += QStringLiteral(": a waterline narrower than %1 would not hold the greatest "
                                                  "section area (%2) at the draft (%3)")
                                       .arg(MeasureText::centimetres(floor.width),
                                            MeasureText::squareCentimetres(store.get2(iCA_MaxArea)),
                                            MeasureText::centimetres(store.get2(iRockMaxDrft)));
            }
            outcome.refusal += heldByArea ? QStringLiteral(". Widen the seam line there, or make the greatest section "
                                                           "area smaller or the draft deeper.")
                                          : QStringLiteral(". Widen the seam line there.");
            outcome.message = QStringLiteral("The waterline lies outside the seam line") + where + QStringLiteral(".");
            // Read from the store again, since an undo may have just changed it. The undo takes
            // back only the last narrowing, so earlier ones that did help remain and are told to
            // the designer.
            const int kept = store.get2(iWtrLnMaxWth);
            if (kept != firstWidth) {
                outcome.message += QStringLiteral(" Its greatest width was narrowed from %1 to %2.")
                                       .arg(MeasureText::centimetres(firstWidth), MeasureText::centimetres(kept));
            }
            outcome.message += QStringLiteral(" Please widen the seam line there or lower the minimum keel "
                                              "half-width.");
            break;
        }

        // Takes the overshoot, rounded up, and 10 mm more off the full width. At width 600 a
        // deficit of -3.4 gives 600 - 4 - 10 = 586, and -4.2 gives 585, raised to 586. The half
        // width falls by only half of that, so a large overshoot takes several rounds: one of 50
        // lowers the half width by 30 at first.
        const double candidate = width - std::ceil(std::abs(deficit)) - 10;
        int next = candidate <= floor.width ? floor.width
                                            : RealToInt::round(candidate, QStringLiteral("greatest waterline width"));
        next = MathMethods::riOddChangedToHigherEven(next);
        store.set2(iWtrLnMaxWth, next);
        flags.ItemChanged(QStringLiteral("iMaxWL_Wth"));
        narrowed = true;
        havePrevious = true;
        previousDeficit = deficit;
        previousWidth = width;
    }
    // Raised however the loop ended, so a waterline that cannot be mended is not worked through
    // again until something clears the flag.
    flags.seamWaterOverlapUp2D = true;
    flags.computed(&UpToDateManager::seamWaterOverlapUp2D);
    return outcome;
}

Birdview::WaterlineFloor Birdview::waterlineFloor(const Str1Int1Array& store)
{
    // The keel flat, and the width whose box at the draft still holds the
    // greatest section area: a narrower waterline would give the hull a
    // midship section coefficient above 1, figures no hull has.
    const int keelFlat = 2 * store.get2(iMinKeelHalf);
    // A draft of 0 or less gives no area bound, which also avoids the division. Otherwise the
    // width is area / draft, rounded up and then made even: 60100 mm² at a draft of 120 gives
    // 500.8, then 501, then 502. Rounding down would let the box fall short of the area.
    const int draft = store.get2(iRockMaxDrft);
    const int byArea = draft > 0 ? MathMethods::riOddChangedToHigherEven(static_cast<int>(
                                       std::ceil(static_cast<double>(store.get2(iCA_MaxArea)) / draft)))
                                 : 0;
    const int least = std::max(byArea, DesignLimits::leastWaterline);
    // On a tie the keel flat counts as the reason, so the refusal then does not blame the section
    // area.
    return keelFlat >= least ? WaterlineFloor{keelFlat, false} : WaterlineFloor{least, true};
}

// ---- Seam-width tweak rules and commit ----

void Birdview::enforceReasonableSmWthTwk(const DesignWrite& write)
{
    try {
        enforceLessThanMaxSeamWidth(write);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("enforceReasonableSmWthTwk"));
    }
}

void Birdview::enforceLessThanMaxSeamWidth(const DesignWrite& write)
{
    try {
        lowerSeamTweakUnderMaxWidth(write, *smWthTwk);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("enforceLessThanMaxSeamWidth"));
    }
}

// Each pass finds the first segment from the bow with a sample above the limit, lowers its two end
// points by one step, and starts again from the bow. Segment j lies between points j - 1 and j.
// Fixed points are left alone. If the passes run out, the method returns without a sign, so a
// caller has to check the curve afterwards, as seamProfileTransferToNowCore does.
void Birdview::lowerSeamTweakUnderMaxWidth(const DesignWrite& write, TwkSmWthBez& c)
{
    // The fraction is dropped: a greatest width of 601 gives 300 and so a limit of 300.1.
    const int h = RealToInt::truncate(owner.nowCopy()->coreNow_Int.get2(iSeamMaxWth) / 2.0,
                                      QStringLiteral("half the greatest seam width"));
    const double limit = h + kRepairAllowance;
    for (int pass = 0; pass < kMostRepairPasses; ++pass) {
        // Stations play no part: only the half widths are held to the limit.
        int offending = 0;
        const int n = c.seamWidthPointCount();
        for (int j = 1; j <= n - 1 && offending == 0; ++j) {
            const PowerCubic segment = c.segment(j);
            for (int k = 0; k <= kTweakSamples; ++k) {
                const double y = segment.y(k / double(kTweakSamples));
                if (y > limit) {
                    offending = j;
                    break;
                }
            }
        }
        if (offending == 0)
            return;
        for (int i : {offending - 1, offending}) {
            if (!c.isIndexFixed(i))
                c.smWthY_Change(write, i, -1);
        }
        // The segments depend on the control points, so without this the next pass would measure
        // the shape from before the lowering.
        c.reDoControlPoints();
    }
}

// Samples the curve from the bow and stops at the first broken rule; within one sample the order
// is loop, width, midline. The station is written before the tests, so it names the offending
// sample. It has meaning only with one of those three codes, since a clean pass leaves the last
// sample's station in it.
int Birdview::smWthRuleBroken(TwkSmWthBez& c, double& station)
{
    try {
        const Str1Int1Array& store = owner.nowCopy()->coreNow_Int;
        const int L = store.get2(iLength);
        const int H = RealToInt::truncate(std::floor(store.get2(iSeamMaxWth) / 2.0),
                                          QStringLiteral("half the greatest seam width"));
        const int n = c.seamWidthPointCount();
        const int w = c.fixWideIndex;
        if (n < 1)
            return noSmWthRuleBroken;
        double previous = c.getSmWthX(0);
        for (int j = 1; j <= n - 1; ++j) {
            const PowerCubic segment = c.segment(j);
            for (int k = 0; k <= kTweakSamples; ++k) {
                const double t = k / static_cast<double>(kTweakSamples);
                const double x = segment.x(t);
                const double y = segment.y(t);
                // Comparisons with a NaN are false, so such a sample would slip past all three
                // rules. The throw turns it into smWthCheckFailed instead.
                if (!std::isfinite(x) || !std::isfinite(y))
                    throw CheckedFailure("A seam-width tweak sample is not a number");
                station = x;
                if (x < previous - TweakBezierCurve::loopTolerance)
                    return smWthLoop;
                // The designated widest point ends segment w and starts segment w + 1, so it turns
                // up as two samples. Both are exempt from the width rule, which is there to hold
                // the rest of the curve below that point.
                const bool atWidest = (j - 1 == w && k == 0) || (j == w && k == kTweakSamples);
                if (!atWidest && y > H + kWideAllowance)
                    return smWthWide;
                if (kMidlineEndZone < x && x < L - kMidlineEndZone) {
                    const int s = RealToInt::truncate(x, QStringLiteral("tweak seam station"));
                    // The untweaked seam at the same station sets the measure, with its fraction
                    // dropped: 251.7 counts as 251, and the tweak must then reach at least 125.5.
                    const int o = RealToInt::truncate(rSeamWidthHalfAtPointOrig(s),
                                                      QStringLiteral("untweaked seam half width"));
                    if (y < o * 0.5)
                        return smWthMidline;
                }
                // Keeps the furthest station so far, not just the last one. A curve that creeps
                // back in small steps is thus measured against its furthest reach, and the steps
                // add up until they pass the tolerance.
                previous = std::max(previous, x);
            }
        }
        return noSmWthRuleBroken;
    } catch (const std::exception&) {
        FailureReporter::report(failureText("isRuleViolationSmWthTwk"));
        return smWthCheckFailed;
    }
}

// A failed check gets an empty text here, because it has no offending station to show;
// rsSmWthRuleReason does have words for it.
QString Birdview::rsSmWthRuleText(int code)
{
    switch (code) {
    case smWthLoop:
        return QStringLiteral("A loop was present, reverted to initial points -- Location: ");
    case smWthWide:
        return QStringLiteral("A location was wider than the designated wide point, reverted to initial points -- "
                              "Location: ");
    case smWthMidline:
        return QStringLiteral("A location was too close to the midline, reverted to initial points -- Location: ");
    default:
        return QString();
    }
}

QString Birdview::rsSmWthRuleReason(int code)
{
    switch (code) {
    case smWthLoop:
        return QStringLiteral("the seam would loop back");
    case smWthWide:
        return QStringLiteral("the seam would be wider than the designated wide point");
    case smWthMidline:
        return QStringLiteral("the seam would come too close to the midline");
    case smWthCheckFailed:
        return QStringLiteral("the seam could not be checked");
    default:
        return QString();
    }
}

// Turns the code into a yes or no and keeps it in fRuleViolation, which is rewritten on both paths
// so that an old violation does not linger.
bool Birdview::isRuleViolationSmWthTwk()
{
    double station = 0.0;
    const int code = smWthRuleBroken(*smWthTwk, station);
    if (code == noSmWthRuleBroken) {
        fRuleViolation = false;
        return false;
    }
    // A check that could not be completed has been reported; it is no pass.
    if (code != smWthCheckFailed) {
        DialogService::instance().beep();
        DialogService::instance().showMessage(rsSmWthRuleText(code)
                                              + NumberFormat::format(station, QStringLiteral("-#####.00")));
    }
    fRuleViolation = true;
    return true;
}

void Birdview::setTweakSmWthActive(const DesignWrite& write, bool on)
{
    try {
        owner.nowCopy()->nowInts(write).set2(iTwkSmWthInUse, on ? 1 : 0);
        // The store is written first, so the notice finds the new value. Without an update manager
        // the switch is still stored.
        if (owner.UM)
            owner.UM->ItemChanged(QStringLiteral("twkSmWth"));
    } catch (const std::exception&) {
        FailureReporter::report(failureText("setTweakSmWthActive"));
    }
}

// The order is repair, check, then commit: the check must judge the lowered points, not those
// first drawn. A curve that breaks a rule is dropped altogether, and the design goes back to the
// untweaked seam. With no points to begin with, nothing is touched, not even the stored count.
void Birdview::seamProfileTransferToNowCore(const DesignWrite& write)
{
    try {
        TwkSmWthBez& c = *smWthTwk;
        if (c.seamWidthPoints().uBound() == -1)
            return;
        // Kept from before the repair, as the only way to tell below whether it moved a point. If
        // nothing moved, the sections need no new calculation.
        const Int2Array before = c.seamWidthPoints();
        enforceReasonableSmWthTwk(write);
        const bool broken = isRuleViolationSmWthTwk();
        auto store = owner.nowCopy()->nowInts(write);
        if (broken || c.seamWidthPointCount() == 0) {
            // Switching a tweak in force off changes the seam of every section.
            setTweakSmWthActive(write, false);
            c.clearPoints(write);
        } else if (isTweakSmWthActive() && !before.rfSameAsAnother(c.seamWidthPoints()) && owner.UM) {
            // The repair moved points of the seam in force.
            owner.UM->ItemChanged(QStringLiteral("twkSmWth"));
        }
        // Comes last because clearPoints may have emptied the curve; the count is read again so
        // that it matches the points that remain.
        store.set2(iTotSmWthPoint, c.seamWidthPointCount());
    } catch (const std::exception&) {
        FailureReporter::report(failureText("seamProfileTransferToNowCore"));
    }
}

// Covers both arcs of both quarter-arc curves; the tweak curve takes no part. A further
// QuarterArcReadings member would have to be added here as well.
void Birdview::lendReadingRecordsTo(ReadingRecords& records) const
{
    seamReadings.bow.lendRecordsTo(records);
    seamReadings.stern.lendRecordsTo(records);
    waterlineReadings.bow.lendRecordsTo(records);
    waterlineReadings.stern.lendRecordsTo(records);
}
