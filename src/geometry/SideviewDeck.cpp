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
#include "geometry/BezierHeightReadings.h"
#include "geometry/DesignParts.h"
#include "geometry/QuarterArc.h"
#include "geometry/UpToDateManager.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <string>
#include <vector>
#include "geometry/SideviewParts.h"

using namespace SideviewParts;

namespace {

// Each end zone of the deck points is this long; its kept point lies at
// least kNearMinX from the end and kNearMinY above the seam there.
constexpr int kEndZone = Sideview::deckEndZone;
// The deck line's limits: near-point distances and heights, spacing, handle
// factors, and the most points it holds. A near-end point stands inside its
// end zone, so the farthest it may stand is one short of the zone's length.
constexpr int kNearMinX = 5;
constexpr int kNearMaxX = kEndZone - 1;
constexpr int kNearMinY = 10;
constexpr int kDeckSpacing = 20;
constexpr int kDeckEndSharp = 20;
constexpr int kDeckPowerTangent = 33;
constexpr int kDeckMaxBez = 30;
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
    const int L = owner.storedNow(DesignStore::iLength);
    if (station == 0)
        return owner.storedNow(DesignStore::iSeamHtBow) + 10;
    if (station == L)
        return owner.storedNow(DesignStore::iSeamHtStern) + 10;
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
        BezierHeightReadings::heightAt(s.E1.x, s.E1.y, s.E2.x, s.E2.y, s.C1.x, s.C1.y, s.C2.x, s.C2.y, station, ok);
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
    } catch (const std::bad_alloc&) {
        // A machine out of memory is no fault of the deck.
        throw;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("rBezDeckHeightAtPoint")));
        return 0.0;
    }
}

void Sideview::BezDeckUpdate(const DesignWrite& write)
{
    try {
        const int L = owner.storedNow(DesignStore::iLength);
        const int B = owner.storedNow(DesignStore::iSeamHtBow);
        const int S = owner.storedNow(DesignStore::iSeamHtStern);

        auto deck = owner.nowCopy()->nowDeck(write);

        // Heights capped, points off the hull dropped.
        for (int i = deck.UBound(); i >= 0; --i) {
            if (deck.get2(i) > deckHeightCap * B)
                deck.set2(i, deckHeightCap * B);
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

        // The deck points stand clear of the seam line, as a committed seam
        // height leaves them. Points kept from a lower seam (a design file's
        // raised end seam, say) would bend the deck line down through the
        // seam and, near the bow, below the keel, turning the sections there
        // inside out.
        MakeSureAllDeckAboveSeam(write);
        DeckLineFromDesign();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("BezDeckUpdate")));
    }
}

bool Sideview::rfDeckSpacingKept()
{
    // The points the spacing rule of BezDeckUpdate looks at, as the line
    // holds them: the store's point k is the line's k + 1.
    const BezierStartEndY0& line = *deckBL;
    for (int j = line.GetNumBez() - 3; j >= 3; --j) {
        if (line.GetBezX(j + 1) < line.GetBezX(j) + kDeckSpacing || line.GetBezX(j) - kDeckSpacing < line.GetBezX(j - 1))
            return false;
    }
    return true;
}

void Sideview::DeckLineFromDesign()
{
    BezierStartEndY0& line = *deckBL;
    line.BezXY.myRedim(-1);
    line.CP_LXY_RXY.myRedim(-1);
    line.SetChosenBezIndex(-1);

    const int L = owner.storedNow(DesignStore::iLength);
    const int B = owner.storedNow(DesignStore::iSeamHtBow);
    const int S = owner.storedNow(DesignStore::iSeamHtStern);

    line.SetMinMaxLtRt(kNearMinX, kNearMaxX, kNearMinY, kNearMinX, kNearMaxX, kNearMinY);
    line.SetNoCrowd(kDeckSpacing);
    line.SetBowSharp(kDeckEndSharp);
    line.SetSternSharp(kDeckEndSharp);
    line.SetPowerTangent(kDeckPowerTangent);
    line.SetMaxAllowedY(static_cast<double>(deckHeightCap) * B);
    line.SetMaxBez(kDeckMaxBez);

    const TwoIntArray& deck = owner.nowCopy()->coreNowDeck;
    line.BezXY.Append(0, B);
    for (int i = 0; i <= deck.UBound(); ++i)
        line.BezXY.Append(deck.get1(i), deck.get2(i));
    line.BezXY.Append(L, S);
    line.SetNumBez(deck.UBound() + 1 + 2);

    line.CalcAllControlPointsSmooth();
}

void Sideview::HighestDeckDetermine()
{
    bool made = false;
    try {
        const int L = owner.storedNow(DesignStore::iLength);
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
        if (owner.UM) {
            owner.UM->highestDeckUp2D = true;
            made = true;
        }
    } catch (...) {
        // A deck line that cannot be evaluated gives no highest deck: one
        // report, and the result stays stale until the deck line is sound.
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("HighestDeckDetermine")));
        if (owner.UM)
            owner.UM->highestDeckUp2D = false;
    }
    if (made)
        owner.UM->computed(&UpToDateManager::highestDeckUp2D);
}

void Sideview::DeckProfileDealWithLengthChange(const DesignWrite& write)
{
    try {
        BezierStartEndY0& line = *deckBL;
        const int oldLength = line.GetLastBezX();
        const int newLength = owner.storedNow(DesignStore::iLength);
        if (oldLength == newLength)
            return;

        const int S = owner.storedNow(DesignStore::iSeamHtStern);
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
        // The height above the stern seam is held to the end zone's length.
        int e = yp - S;
        if (e < line.min_yFromRt)
            e = line.min_yFromRt;
        if (e > kEndZone)
            e = kEndZone;
        const int g = line.GetNoCrowd();

        int last = n;
        if (newLength < oldLength) {
            const int limit = newLength - (g + kEndZone + 1);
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
        owner.storeProfileDeck(write);
        if (owner.UM)
            owner.UM->ItemChanged(QStringLiteral("deck"));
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
        const int L = owner.storedNow(DesignStore::iLength);
        const double s = plainScale(canvas, L, owner.storedNow(DesignStore::iRockMaxDrft));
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
