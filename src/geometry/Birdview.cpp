#include "geometry/Birdview.h"

#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/Kayak.h"
#include "core/MathMethods.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"
#include "core/general/ExponentTrig.h"
#include "geometry/QuarterArc.h"
#include "geometry/XsecGroup.h"

#include <cmath>
#include <exception>

namespace {

// Design store indices read here.
enum Param {
    Length = 1,
    Enter = 2,
    Leave = 3,
    SeamLocMaxWth = 10,
    SeamMaxWth = 11,
    SeamWth_B = 12,
    SeamWth_mB = 13,
    SeamWth_mS = 14,
    SeamWth_S = 15,
    WtrLnLocMaxWth = 16,
    WtrLnMaxWth = 17,
    WtrLnWth_B = 18,
    WtrLnWth_mB = 19,
    WtrLnWth_mS = 20,
    WtrLnWth_S = 21,
    MinSeamHalf = 38,
    MinKeelHalf = 45,
    twkSmWthInUse = 58
};

// Both plan curves find a station to within 0.01 mm, in at most 21 evaluations.
constexpr double kTolerance = 0.01;
constexpr int kMaxEvaluations = 21;
constexpr double kRadianToDegree = 57.29577951;

const QColor black(0, 0, 0);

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

    QuarterArc bow() const { return QuarterArc(bowEnd, endHalf, extreme, width / 2.0, mB, B); }
    QuarterArc stern() const { return QuarterArc(sternEnd, endHalf, extreme, width / 2.0, mS, S); }
};

Birdview::Birdview(Kayak& owner)
    : smWthTwk(std::make_unique<TwkSmWthBez>())
    , owner(owner)
{
}

Birdview::Line Birdview::waterline() const
{
    const Str1Int1Array& store = owner.kayakCore->coreNow_Int;
    Line line;
    line.bowEnd = store.get2(Enter);
    line.sternEnd = store.get2(Leave);
    line.extreme = store.get2(WtrLnLocMaxWth);
    line.width = store.get2(WtrLnMaxWth);
    line.B = store.get2(WtrLnWth_B);
    line.mB = store.get2(WtrLnWth_mB);
    line.mS = store.get2(WtrLnWth_mS);
    line.S = store.get2(WtrLnWth_S);
    line.endHalf = store.get2(MinKeelHalf);
    return line;
}

Birdview::Line Birdview::seamLine() const
{
    const Str1Int1Array& store = owner.kayakCore->coreNow_Int;
    Line line;
    line.bowEnd = 0;
    line.sternEnd = store.get2(Length);
    line.extreme = store.get2(SeamLocMaxWth);
    line.width = store.get2(SeamMaxWth);
    line.B = store.get2(SeamWth_B);
    line.mB = store.get2(SeamWth_mB);
    line.mS = store.get2(SeamWth_mS);
    line.S = store.get2(SeamWth_S);
    line.endHalf = store.get2(MinSeamHalf);
    return line;
}

double Birdview::halfWidth(const Line& line, int station) const
{
    // The ends come first: where the extreme lies on an end, the end still
    // gives the end half width.
    if (station == line.bowEnd || station == line.sternEnd)
        return line.endHalf;
    if (station < line.extreme)
        return line.bow().valueAtStation(station, kTolerance, kMaxEvaluations);
    if (station == line.extreme)
        return line.width / 2.0;
    return line.stern().valueAtStation(station, kTolerance, kMaxEvaluations);
}

double Birdview::rWatWthHalfAtPoint(int station)
{
    const Line line = waterline();
    if (station < line.bowEnd || station > line.sternEnd)
        return 0.0;
    return halfWidth(line, station);
}

double Birdview::rSeamWidthHalfAtPointOrig(int station)
{
    try {
        // No range test: a station beyond either end runs the full search
        // towards that end and gives exactly MinSeamHalf.
        return halfWidth(seamLine(), station);
    } catch (const std::exception&) {
        // The text has always named the method so.
        FailureReporter::report(failureText("name"));
        return 0.0;
    }
}

double Birdview::rSeamWidthHalfAtPointTweak(int station)
{
    try {
        return smWthTwk->rY_AtPointX(station);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("rSeamWidthHalfAtPointTweak"));
        return 0.0;
    }
}

double Birdview::rSeamWidthHalfAtPoint(int station)
{
    try {
        if (isTweakSmWthActive())
            return rSeamWidthHalfAtPointTweak(station);
        return rSeamWidthHalfAtPointOrig(station);
    } catch (const std::exception&) {
        FailureReporter::report(failureText("rSeamWidthHalfAtPoint"));
        return 0.0;
    }
}

bool Birdview::isTweakSmWthActive()
{
    try {
        return owner.kayakCore->coreNow_Int.get2(twkSmWthInUse) == 1;
    } catch (const std::exception&) {
        FailureReporter::report(failureText("isTweakSmWthActive"));
        return false;
    }
}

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
    const Str1Int1Array& store = owner.kayakCore->coreNow_Int;
    const int e0 = store.get2(Enter);
    const int e1 = store.get2(Leave);
    const int m = store.get2(WtrLnLocMaxWth);
    const int w = store.get2(WtrLnMaxWth);
    const int B = store.get2(WtrLnWth_B);
    const int mB = store.get2(WtrLnWth_mB);
    const int mS = store.get2(WtrLnWth_mS);
    const int S = store.get2(WtrLnWth_S);

    // Trapezoids in equal steps of the arc parameter over the full width of
    // each quarter (end width 0: the keel's end half width is no waterplane).
    double area = 0.0;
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
    owner.UM->CF_Up2D = true;
    rWaterPlaneArea = area;
}

int Birdview::searchDistance(int end, int grid, int gridExtreme, int keel, bool bow)
{
    // Each grid station is judged by its slope from the waterline end itself;
    // the distance kept is counted from the grid station at or before the end.
    double best = 0.0;
    int distance = 0;
    int s = grid;
    while (bow ? s < gridExtreme : s > gridExtreme) {
        s += bow ? 100 : -100;
        const int run = bow ? s - end : end - s;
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
    if (distance == 0)
        return sAngleUnavailable;
    const double angle = std::atan((rWatWthHalfAtPoint(station) - keel) / distance) * kRadianToDegree;
    if (!std::isfinite(angle))
        return sAngleUnavailable;
    return NumberFormat::format(angle, QStringLiteral("0.0"));
}

void Birdview::HalfAngleAutoCalc()
{
    const Str1Int1Array& store = owner.kayakCore->coreNow_Int;
    const int e0 = store.get2(Enter);
    const int e1 = store.get2(Leave);
    const int m = store.get2(WtrLnLocMaxWth);
    const int keel = store.get2(MinKeelHalf);

    bool bowFound = true;
    bool sternFound = true;
    if (fAutoBowSternAngle) {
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
    owner.UM->halfAngEntryUp2D = true;
    owner.UM->halfAngExitUp2D = true;
}

// ---- Drawing ----

void Birdview::drawIso(cnIsotropic& canvas, const Line& line, const QColor& curve, const QColor& ends)
{
    if (line.endHalf != 0) {
        canvas.setForeColor(ends);
        canvas.DrawRealLineXM(line.bowEnd, line.endHalf, line.bowEnd, 0);
        canvas.DrawRealLineXM(line.sternEnd, line.endHalf, line.sternEnd, 0);
    }
    canvas.setForeColor(curve);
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

void Birdview::drawFitted(CanvasSurface& canvas, const Line& line, const QColor& curve, const QColor& ends)
{
    const Str1Int1Array& store = owner.kayakCore->coreNow_Int;
    const int length = store.get2(Length);
    const int seamWidth = store.get2(SeamMaxWth);
    const int h = canvas.height();
    const int wc = canvas.width();

    // The whole length fills the width unless the full seam width would then
    // overflow the height; both curves take the seam's scale.
    const double scale = qint64(seamWidth) * (wc - 1) < qint64(length) * (h - 1) ? double(wc - 1) / length
                                                                                   : double(h - 1) / seamWidth;
    const int middle = h / 2;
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
            c1 = c2;
            h1 = h2;
        }
    }
    canvas.setForeColor(black);
}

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

void Birdview::drawBirdSeamIsoTweak(cnIsotropic& /*canvas*/, const QColor& /*curve*/, const QColor& /*ends*/)
{
    // The tweak curve's drawing comes with the seam-width tweak work.
}

void Birdview::drawBirdSeamCanvasTweak(CanvasSurface& /*canvas*/, const QColor& /*curve*/, const QColor& /*ends*/)
{
    // The tweak curve's drawing comes with the seam-width tweak work.
}

// ---- Seam and waterline overlap ----

void Birdview::PreventSeamWaterOverlap()
{
    UpToDateManager& flags = *owner.UM;
    if (flags.seamWaterOverlapUp2D)
        return;

    Str1Int1Array& store = owner.kayakCore->coreNow_Int;
    const int firstWidth = store.get2(WtrLnMaxWth);
    const int floorWidth = 2 * store.get2(MinKeelHalf);
    bool narrowed = false;
    bool havePrevious = false;
    double previousDeficit = 0.0;
    int previousWidth = firstWidth;

    for (;;) {
        flags.UpdateIfNecessary(QStringLiteral("allXS"));
        const XsecGroup& sections = *owner.XG;
        const int n = sections.iLenCM;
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
                DialogService::instance().showMessage(
                    QStringLiteral("The waterline was wider than the seam line, so its greatest width was "
                                   "narrowed from %1 mm to %2 mm.")
                        .arg(firstWidth)
                        .arg(store.get2(WtrLnMaxWth)));
            }
            break;
        }

        // The narrowing must help: a deficit that did not shrink, or a
        // waterline already flat at its end half width, cannot be mended here.
        const int width = store.get2(WtrLnMaxWth);
        const bool stalled = havePrevious && !(deficit > previousDeficit);
        if (stalled || width <= floorWidth) {
            if (stalled) {
                // The last narrowing did nothing for the worst section: undo it.
                store.set2(WtrLnMaxWth, previousWidth);
                flags.ItemChanged(QStringLiteral("iMaxWL_Wth"));
            }
            const int kept = store.get2(WtrLnMaxWth);
            QString text = QStringLiteral("The waterline lies outside the seam line by %1 mm at station %2 mm, "
                                          "and narrowing the waterline cannot mend this.")
                               .arg(NumberFormat::format(-deficit, QStringLiteral("0.0")))
                               .arg(worstStation);
            if (kept != firstWidth) {
                text += QStringLiteral(" Its greatest width was narrowed from %1 mm to %2 mm.")
                            .arg(firstWidth)
                            .arg(kept);
            }
            text += QStringLiteral(" Please widen the seam line there or lower the minimum keel half-width.");
            DialogService::instance().showMessage(text);
            break;
        }

        const double candidate = width - std::ceil(std::abs(deficit)) - 10;
        int next = candidate <= floorWidth ? floorWidth
                                           : RealToInt::round(candidate, QStringLiteral("greatest waterline width"));
        next = MathMethods::riOddChangedToHigherEven(next);
        store.set2(WtrLnMaxWth, next);
        flags.ItemChanged(QStringLiteral("iMaxWL_Wth"));
        narrowed = true;
        havePrevious = true;
        previousDeficit = deficit;
        previousWidth = width;
    }
    flags.seamWaterOverlapUp2D = true;
}

void Birdview::seamProfileTransferToNowCore()
{
    // The tweak rules come with the tweak-curve work; until then the points
    // are committed as they are.
    try {
        const int count = smWthTwk->bezXY_SmWth.uBound() + 1;
        if (count <= 0)
            return;
        owner.kayakCore->coreNow_Int.set2(53, count);
    } catch (const std::exception&) {
        FailureReporter::log(
            FailureReporter::classMethodText(QStringLiteral("Birdview"), QStringLiteral("seamProfileTransferToNowCore")));
    }
}
