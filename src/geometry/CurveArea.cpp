#include "geometry/CurveArea.h"

#include "controls/CanvasSurface.h"
#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/GeneralMethods.h"
#include "core/NowCopy.h"
#include "core/PerThread.h"
#include "core/Pref.h"
#include "core/RealToInt.h"
#include "core/StationPool.h"
#include "core/math/Angles.h"
#include "geometry/DesignParts.h"
#include "geometry/QuarterArc.h"
#include "geometry/UpToDateManager.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace {

using enum DesignStore::Index;

// Steps of the arc parameter per half when the curve is walked.
constexpr int kWalkSteps = 100;
constexpr int kAreaEvaluations = 20;
// A curve of this many stations or more is summed with its areas read side
// by side on the station pool's threads; every curve a block of stations at
// a time.
constexpr long long kSpreadFrom = 1000;
constexpr long long kSpreadBlock = 1 << 15;


// The quarters of the curve, from each end to the largest area.
QuarterArc bowQuarter(const CurveArea::Inputs& in)
{
    return QuarterArc(in.enter, 0.0, in.locMaxArea, in.maxArea, in.mB, in.B);
}

QuarterArc sternQuarter(const CurveArea::Inputs& in)
{
    return QuarterArc(in.leave, 0.0, in.locMaxArea, in.maxArea, in.mS, in.S);
}

// At most 20 evaluations of the station before the area is taken as found,
// within this of the station sought.
double areaTolerance(const CurveArea::Inputs& in)
{
    return in.length * 0.0001;
}

int nearest(double value, const char* what)
{
    return RealToInt::round(value, QString::fromLatin1(what));
}

}  // namespace

// The sums of one walk along the curve: lengths in cm times area fractions.
struct CurveArea::Integral {
    double bow = 0.0;
    double stern = 0.0;
    double moment = 0.0;
    // The whole-centimetre stations the walk used.
    double enterCM = 0.0;
    double locMaxCM = 0.0;
    double leaveCM = 0.0;

    double total() const { return bow + stern; }
};

CurveArea::CurveArea(DesignParts& owner)
    : owner(owner)
{
    if (const Pref* prefs = Pref::current())
        iDispOrMaxArea = prefs->Disp_MaxArea;
}

CurveArea::Inputs CurveArea::readInputs() const
{
    Inputs in;
    in.length = owner.storedNow(iLength);
    in.enter = owner.storedNow(iEnter);
    in.leave = owner.storedNow(iLeave);
    in.locMaxArea = owner.storedNow(iCA_LocMaxArea);
    in.maxArea = owner.storedNow(iCA_MaxArea);
    in.B = owner.storedNow(iCA_B);
    in.mB = owner.storedNow(iCA_mB);
    in.mS = owner.storedNow(iCA_mS);
    in.S = owner.storedNow(iCA_S);
    return in;
}


double CurveArea::areaAt(const Inputs& in, int station, Readings& readings)
{
    if (station <= in.enter || station >= in.leave)
        return 0.0;
    if (station == in.locMaxArea)
        return in.maxArea;
    if (station < in.locMaxArea)
        return readings.bow.valueAtStation(bowQuarter(in), station, areaTolerance(in), kAreaEvaluations);
    return readings.stern.valueAtStation(sternQuarter(in), station, areaTolerance(in), kAreaEvaluations);
}

double CurveArea::rAreaAtPoint(int station)
{
    const Inputs in = readInputs();
    return areaAt(in, station, readings);
}

double CurveArea::displacementOf(const Inputs& in, Readings& readings)
{
    const long long enter = in.enter;
    const long long leave = in.leave;
    const long long top = in.locMaxArea;
    const double tolerance = areaTolerance(in);
    const QuarterArc bow = bowQuarter(in);
    const QuarterArc stern = sternQuarter(in);
    // The areas of a block of stations are read in runs of neighbours, each
    // run's bisections found together, the runs side by side on the pool's
    // threads; the slices are then summed here in station order, as a walk
    // from the bow sums them, at one thread as at many. A short curve is
    // read in one run.
    const int runsOfABlock = leave - enter >= kSpreadFrom ? StationPool::threads() * 8 : 1;
    std::vector<double> areas;
    double displacement = 0.0;
    double previous = 0.0;
    // Wide counters: a station near the largest integer cannot overflow them.
    for (long long first = enter + 1; first <= leave; first += kSpreadBlock) {
        const long long last = std::min(leave, first + kSpreadBlock - 1);
        areas.resize(static_cast<std::size_t>(last - first + 1));
        const long long count = last - first + 1;
        const int runs = static_cast<int>(std::min<long long>(count, runsOfABlock));
        const long long run = (count + runs - 1) / runs;
        StationPool::forEach(runs, [&](int r) {
            const long long from = first + r * run;
            const long long to = std::min(last, from + run - 1);
            if (from > to)
                return;
            readings.bow.readStations(bow, std::max(from, enter + 1), std::min({to, top - 1, leave - 1}), tolerance,
                                      kAreaEvaluations);
            readings.stern.readStations(stern, std::max({from, top + 1, enter + 1}), std::min(to, leave - 1),
                                        tolerance, kAreaEvaluations);
            for (long long station = from; station <= to; ++station)
                areas[static_cast<std::size_t>(station - first)] = areaAt(in, static_cast<int>(station), readings) * 0.01;
        });
        for (const double area : areas) {
            // Mean area of the 1 mm slice in cm² times its thickness in cm.
            displacement += (previous + area) * 0.05;
            previous = area;
        }
    }
    return displacement;
}

void CurveArea::DisplacementFromMaxArea()
{
    const Inputs in = readInputs();
    rDisplacement = displacementOf(in, readings);
    summed = in;
}

int CurveArea::largestAreaHolding(double displacement, double referenceVolume)
{
    return nearest(displacement / referenceVolume * referenceArea, "largest area");
}

double CurveArea::referenceVolumeOf(Inputs in, Readings& readings)
{
    in.maxArea = referenceArea;
    const double volume = displacementOf(in, readings);
    if (!(volume > 0.0))
        throw CheckedFailure("The curve of areas encloses no area, so no largest area holds the displacement");
    return volume;
}

int CurveArea::leastAreaHoldingAtLeast(double displacement)
{
    const Inputs in = readInputs();
    return leastAreaHoldingAtLeast(in, displacement, referenceVolumeOf(in, readings), readings);
}

int CurveArea::leastAreaHoldingAtLeast(const Inputs& curve, double displacement, double referenceVolume)
{
    // What the arcs gave is kept only while a reading holds it: the last
    // curve asked about stays held, for the next displacement asked of it.
    return leastAreaHoldingAtLeast(curve, displacement, referenceVolume, PerThread<Readings>::mine());
}

int CurveArea::leastAreaHoldingAtLeast(Inputs in, double displacement, double referenceVolume, Readings& readings)
{
    if (!(referenceVolume > 0.0))
        throw CheckedFailure("The curve of areas encloses no area, so no largest area holds the displacement");
    int area = nearest(std::ceil(displacement / referenceVolume * referenceArea), "largest area");
    // The sums are proportional to the area only up to their rounding. Each
    // area summed is the largest area times a share of it that does not
    // depend on it, so a sum lies within the rounding of its products and
    // additions, a few parts in 2^52 per slice, of its proportion of the
    // reference volume: where the proportion lies further than that from
    // the displacement it tells; nearer, the sum itself decides, as a
    // reader sums it.
    const double rounding =
        8 * (std::max(0.0, static_cast<double>(in.leave) - in.enter) + 8) * std::numeric_limits<double>::epsilon();
    const auto holds = [&](int candidate) {
        const double proportion = candidate * referenceVolume / referenceArea;
        if (proportion >= displacement * (1 + rounding))
            return true;
        if (proportion < displacement * (1 - rounding))
            return false;
        in.maxArea = candidate;
        return displacementOf(in, readings) >= displacement;
    };
    while (!holds(area))
        ++area;
    while (area > 1 && holds(area - 1))
        --area;
    return area;
}

void CurveArea::KeepDisplacementWithStore()
{
    if (!(readInputs() == summed))
        DisplacementFromMaxArea();
}

double CurveArea::rPrismaticCoefficient()
{
    const Inputs in = readInputs();
    const double prism = static_cast<double>(in.maxArea) * static_cast<double>(in.leave - in.enter);
    if (prism == 0.0)
        return 0.0;
    return rDisplacement * 1000 / prism;
}

CurveArea::Integral CurveArea::integrate(const Inputs& in, CanvasSurface* canvas) const
{
    Integral sums;
    const int lengthCM = nearest(in.length * 0.1, "length in centimetres");
    const int m = nearest(in.locMaxArea * 0.1, "station of the largest area in centimetres");
    const double e = in.enter * 0.1;
    const double v = in.leave * 0.1;
    const int bowSpan = nearest(m - e, "bow span in centimetres");
    const int sternSpan = nearest(v - m, "stern span in centimetres");
    sums.enterCM = e;
    sums.locMaxCM = m;
    sums.leaveCM = v;

    double scale = 0.0;
    int bottomRow = 0;
    if (canvas) {
        if (lengthCM <= 0)
            throw CheckedFailure("The curve of areas cannot be drawn for a length under one centimetre");
        scale = (canvas->width() - 1) / static_cast<double>(lengthCM);
        bottomRow = canvas->height() - 1;
    }
    const auto column = [&](double x) { return nearest(x * scale, "column of the curve of areas"); };
    const auto row = [&](double f) { return nearest(bottomRow * (1 - f), "row of the curve of areas"); };

    const double dt = Angles::kHalfPi / kWalkSteps;

    // One half of the curve, from its end of the waterline (where the area is
    // 0) to the largest section: drawn, and summed by trapezoids into its own
    // area and the common moment. xAt places the walk's parameter along the
    // hull; fullness shapes the area.
    const auto walkHalf = [&](double endX, double startX, const auto& xAt, double fullness, bool forward,
                              double& area) {
        int penX = canvas ? column(endX) : 0;
        int penY = bottomRow;
        double previousX = startX;
        double previousF = 0.0;
        for (int i = 0; i <= kWalkSteps; ++i) {
            const double t = i * dt;
            const double x = xAt(t);
            const double f = GeneralMethods::rSinRadianExp(t, fullness);
            if (canvas) {
                const int toX = column(x);
                const int toY = row(f);
                canvas->pixLine(penX, penY, toX, toY);
                penX = toX;
                penY = toY;
            }
            const double slice = (forward ? x - previousX : previousX - x) * (f + previousF) / 2;
            area += slice;
            sums.moment += (x + previousX) / 2 * slice;
            previousX = x;
            previousF = f;
        }
    };

    // Bow half: from the waterline's bow end up to the largest section.
    walkHalf(
        e, e, [&](double t) { return e + (bowSpan - bowSpan * GeneralMethods::rCosRadianExp(t, in.mB)); }, in.B,
        true, sums.bow);
    // Stern half: from the waterline's stern end forward to the largest section.
    walkHalf(
        v, m + sternSpan, [&](double t) { return m + sternSpan * GeneralMethods::rCosRadianExp(t, in.mS); }, in.S,
        false, sums.stern);
    return sums;
}

void CurveArea::storeCentreAndPrismatics(const Inputs& in, const Integral& sums)
{
    const double total = sums.total();
    // A curve that encloses nothing has no centroid: its centre is taken
    // midway along the waterline rather than divided by zero.
    const int centre = total != 0.0 ? nearest(sums.moment / total * 10, "centre of buoyancy")
                                    : nearest((in.enter + in.leave) / 2.0, "centre of buoyancy");
    const double bowLength = sums.locMaxCM - sums.enterCM;
    const double sternLength = sums.leaveCM - sums.locMaxCM;
    const double bow = bowLength != 0.0 ? sums.bow / bowLength : 0.0;
    const double stern = sternLength != 0.0 ? sums.stern / sternLength : 0.0;

    iCenterBuoy = centre;
    owner.UM->CB_Up2D = true;
    owner.UM->computed(&UpToDateManager::CB_Up2D);
    rBowPrismatic = bow;
    rSternPrismatic = stern;
}

void CurveArea::CalcDispPrisCOB()
{
    const Inputs in = readInputs();
    storeCentreAndPrismatics(in, integrate(in, nullptr));
}

void CurveArea::DrawCurveOfAreas(CanvasSurface& canvas)
{
    const Inputs in = readInputs();
    if (in.length <= 0)
        throw CheckedFailure("The curve of areas cannot be drawn for a length of 0");
    canvas.setForeColor(QColor(0, 0, 0));
    const double scale = (canvas.width() - 1) / static_cast<double>(in.length);
    const int bottomRow = canvas.height() - 1;
    const auto column = [&](double x) { return nearest(x * scale, "column of the curve of areas"); };
    const auto row = [&](double f) { return nearest(bottomRow * (1 - f), "row of the curve of areas"); };
    const double dt = Angles::kHalfPi / kWalkSteps;
    const int bowSpan = in.locMaxArea - in.enter;
    const int sternSpan = in.leave - in.locMaxArea;

    int penX = column(in.enter);
    int penY = bottomRow;
    for (int i = 0; i <= kWalkSteps; ++i) {
        const double t = i * dt;
        const double x = bowSpan - bowSpan * GeneralMethods::rCosRadianExp(t, in.mB) + in.enter;
        const int toX = column(x);
        const int toY = row(GeneralMethods::rSinRadianExp(t, in.B));
        canvas.pixLine(penX, penY, toX, toY);
        penX = toX;
        penY = toY;
    }

    penX = column(in.leave);
    penY = bottomRow;
    for (int j = 0; j <= kWalkSteps; ++j) {
        const double t = j * dt;
        const double x = in.locMaxArea + sternSpan * GeneralMethods::rCosRadianExp(t, in.mS);
        const int toX = column(x);
        const int toY = row(GeneralMethods::rSinRadianExp(t, in.S));
        canvas.pixLine(penX, penY, toX, toY);
        penX = toX;
        penY = toY;
    }
}

void CurveArea::DrawCurveOfAreas_CalcAlso(CanvasSurface& canvas)
{
    const Inputs in = readInputs();

    // The new curve replaces the old one instead of being drawn over it.
    const QColor pen = canvas.foreColor();
    canvas.setForeColor(QColor(255, 255, 255));
    canvas.pixFillRect(0, 0, canvas.width(), canvas.height());
    canvas.setForeColor(pen);

    const Integral sums = integrate(in, &canvas);
    storeCentreAndPrismatics(in, sums);
    // The displacement a design file's largest area gives when it is read:
    // the window shows what the design will open as.
    if (iDispOrMaxArea != 0)
        DisplacementFromMaxArea();
}

void CurveArea::MaxAreaFollowsDisplacement(const DesignWrite& write)
{
    if (iDispOrMaxArea != 0)
        return;
    const Inputs in = readInputs();
    const int old = in.maxArea;
    const int computed = largestAreaHolding(rDisplacement, referenceVolumeOf(in, readings));
    // The whole kilograms held before the edit, which it must not take away.
    const double wholeKilograms = std::floor(rDisplacement / 1000) * 1000;
    // A change below one part in ten thousand is rounding, not an edit.
    const bool rounding =
        old != 0 && std::abs(static_cast<double>(old) - computed) / std::abs(static_cast<double>(old)) < 0.0001;
    if (!rounding) {
        owner.nowCopy()->nowInts(write).set2(iCA_MaxArea, computed);
        owner.UM->ItemChanged(QStringLiteral("iMaxArea"));
    }
    // The design holds the displacement its stored largest area gives, as
    // when it is read again.
    DisplacementFromMaxArea();
    if (rDisplacement < wholeKilograms) {
        owner.nowCopy()->nowInts(write).set2(iCA_MaxArea, leastAreaHoldingAtLeast(wholeKilograms));
        owner.UM->ItemChanged(QStringLiteral("iMaxArea"));
        DisplacementFromMaxArea();
    }
}

void CurveArea::lendReadingRecordsTo(ReadingRecords& records) const
{
    readings.bow.lendRecordsTo(records);
    readings.stern.lendRecordsTo(records);
}
