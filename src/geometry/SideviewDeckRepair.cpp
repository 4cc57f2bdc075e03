#include "geometry/Sideview.h"

#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/NowCopy.h"
#include "core/RealToInt.h"
#include "geometry/DesignParts.h"
#include "geometry/UpToDateManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <new>
#include <vector>

namespace {

// A phase that has not finished after this many moves gives up.
constexpr int kMoveLimit = 1000;
// The deck stands more than this above the seam, mm.
constexpr double kSeamClearance = 10.0;
constexpr int kCoarseScanStep = 50;
constexpr int kFineScanStep = 1;
// Far more than the rounding of a curve's height inside the points that
// shape it, far less than a millimetre of the seam mark, mm.
constexpr double kRoundingMargin = 1e-6;
// Stations of the fine scan that one bound of the seam covers.
constexpr int kStretch = 32;

// Rounds of the phases before the repair gives up settling the deck.
constexpr int kRoundLimit = 20;

// One point's move in a repair step: its height changes by `lift`, and its
// station by `shift` while the station stays strictly inside the bound.
struct PointMove {
    int index = -1;
    int lift = 0;
    int shift = 0;
    int bound = 0;
};

}  // namespace

// The repair of one deck line, with the values it reads once.
class Sideview::DeckRepair {
public:
    DeckRepair(Sideview& profile, BezierStartEndY0& line)
        : sv(profile),
          deck(line),
          N(line.GetIndexLastBezPoint()),
          gap(2 * line.GetNoCrowd()),
          length(profile.owner.storedNow(DesignStore::iLength)),
          minFromLt(line.min_xFromLt),
          maxFromLt(line.max_xFromLt),
          minFromRt(line.min_xFromRt),
          maxFromRt(line.max_xFromRt),
          seamLow(profile.owner.storedNow(DesignStore::iSeamLocHtLow)),
          seamLowHeight(profile.owner.storedNow(DesignStore::iSeamHtLow)),
          bowSeamTop(seamTop(profile, DesignStore::iSeamHtBow, DesignStore::iSeamHt_B)),
          sternSeamTop(seamTop(profile, DesignStore::iSeamHtStern, DesignStore::iSeamHt_S))
    {
    }

    // True when a round moved nothing; false when a phase gave up or the
    // rounds ran out first, the line left as it stopped.
    bool run()
    {
        // A raise that clears the seam can steepen a segment into a fold
        // again, and the flattening of a fold can bring the deck down to the
        // seam: the phases run again until a round moves nothing, so the
        // deck a repair leaves needs no more repair.
        bool settled = false;
        for (int round = 1; round <= kRoundLimit && !stopped && !settled; ++round) {
            const TwoIntArray before = deck.BezXY;
            // The fold test reads the control points: they must belong to
            // the points as they stand.
            deck.CalcAllControlPointsSmooth();
            unfoldSteepSegments();
            clearSeam(kCoarseScanStep);
            clearSeam(kFineScanStep);
            settled = !stopped && before.samePoints(deck.BezXY);
        }
        sv.HighestDeckDetermine();
        return settled;
    }

private:
    void unfoldSteepSegments()
    {
        for (int pass = 1;; ++pass) {
            if (pass > kMoveLimit) {
                stop();
                return;
            }
            const int right = firstSteepLoop();
            if (right < 0)
                return;
            if (!unfold(right)) {
                stop();
                return;
            }
            deck.CalcAllControlPointsSmooth();
            announce();
        }
    }

    // The right point of the first steep segment, from the bow, whose curve
    // folds back in station; -1 when there is none.
    int firstSteepLoop() const
    {
        for (int i = 1; i <= N; ++i) {
            if (isSteepFold(deck, i))
                return i;
        }
        return -1;
    }

    // One step of the rows for the segment ending at point R: the higher end
    // comes down and the lower goes up, each moving outwards within its
    // bound. False when no point moved.
    bool unfold(int R)
    {
        const int L = R - 1;
        const bool rising = deck.GetBezY(R) > deck.GetBezY(L);
        const auto before = [&](int k) { return deck.GetBezX(k - 1) + gap; };
        const auto after = [&](int k) { return deck.GetBezX(k + 1) - gap; };
        PointMove left{L, rising ? 1 : -1, -1, 0};
        PointMove right{R, rising ? -1 : 1, 1, 0};
        if (rising) {
            if (R == N) {
                // The stern end stays; the near-stern point comes up and
                // forward within its range.
                left.bound = length - maxFromRt;
                right.index = -1;
            } else if (R == 1) {
                left.index = -1;
                right.bound = maxFromLt;
            } else if (R == N - 1) {
                left.bound = before(L);
                right.bound = length - minFromRt;
            } else if (R == N - 2) {
                left.bound = before(L);
                right.bound = length - minFromRt - gap;
            } else if (R == 2) {
                left.bound = minFromLt;
                right.bound = after(R);
            } else if (R == 3) {
                left.bound = maxFromLt + gap;
                right.bound = after(R);
            } else {
                left.bound = before(L);
                right.bound = after(R);
            }
            return applyBoth(left, right);
        }
        if (R == N) {
            right.index = -1;
            left.bound = length - maxFromRt;
        } else if (R == 1) {
            // The bow end stays; the near-bow point comes up and aft within
            // its range.
            left.index = -1;
            right.bound = maxFromLt;
        } else if (R == N - 1) {
            right.bound = length - minFromRt;
            left.bound = before(L);
        } else if (R == N - 2) {
            right.bound = length - maxFromRt - gap;
            left.bound = before(L);
        } else if (R == 2) {
            right.bound = after(R);
            left.bound = maxFromLt + gap;
        } else {
            right.bound = after(R);
            left.bound = before(L);
        }
        return applyBoth(right, left);
    }

    // The first move, then the second; false when neither moved a point.
    bool applyBoth(const PointMove& first, const PointMove& second)
    {
        const bool firstMoved = apply(first);
        const bool secondMoved = apply(second);
        return firstMoved || secondMoved;
    }

    // Moves the point when its station is strictly inside the bound, then
    // raises or lowers it; never below the floor reading keeps it at, where
    // it stands. False when it is an end point or did not move.
    bool apply(const PointMove& m)
    {
        if (m.index <= 0 || m.index >= N)
            return false;
        const int x = deck.GetBezX(m.index);
        const bool inside = m.shift < 0 ? m.bound < x : x < m.bound;
        if (inside)
            deck.SetBezX(m.index, x + m.shift);
        const int y = deck.GetBezY(m.index);
        const bool lifted = m.lift > 0 || y + m.lift >= sv.rDeckPointFloor(m.index);
        if (lifted)
            deck.SetBezY(m.index, y + m.lift);
        return inside || lifted;
    }

    // Scans the stations between the end zones at the step and raises
    // the deck by 1 mm where it does not clear the seam, scanning again from
    // the bow after each raise until a scan raises nothing.
    void clearSeam(int step)
    {
        for (int raises = 0;; ++raises) {
            const int x = firstLowStation(step);
            if (x < 0)
                return;
            if (raises == kMoveLimit || !raiseAt(x)) {
                stop();
                return;
            }
            deck.CalcAllControlPointsSmooth();
            announce();
        }
    }

    // The first station of the scan, from the bow, where the deck does not
    // stand above the seam mark; -1 when there is none. A station is read
    // only where the deck could stand that low: the deck's least height on
    // the station's segment is set against the highest the seam can stand on
    // that side of its lowest station, then against the higher end of a
    // stretch of the fine scan, then against the seam mark there. The scan
    // finds what reading every station would find.
    int firstLowStation(int step)
    {
        const SegmentFloors floors = segmentFloors();
        const int last = length - deckEndZone;
        size_t segment = 0;
        // Stations up to here are read one by one: a bound did not clear them.
        int readTo = std::numeric_limits<int>::min();
        for (int x = deckEndZone; x <= last; x += step) {
            double least = -std::numeric_limits<double>::infinity();
            int segmentEnd = x;
            if (floors.ordered) {
                while (segment + 2 < floors.stations.size() && floors.stations[segment + 1] <= x)
                    ++segment;
                if (floors.stations[segment] <= x && x < floors.stations[segment + 1]) {
                    least = floors.least[segment];
                    segmentEnd = std::min(floors.stations[segment + 1] - 1, last);
                }
            }
            const double top = x < seamLow ? bowSeamTop : (x > seamLow ? sternSeamTop : seamLowHeight);
            if (clears(top, least))
                continue;
            if (step == kFineScanStep && x > readTo && x != seamLow) {
                const int to = stretchEnd(x, segmentEnd);
                if (to > x) {
                    const double highest = std::max(sv.rSeamHeightAtPoint(x), sv.rSeamHeightAtPoint(to));
                    if (clears(highest + kRoundingMargin, least)) {
                        x = to;
                        continue;
                    }
                    readTo = to;
                }
            }
            const int mark = RealToInt::truncate(sv.rSeamHeightAtPoint(x) + kSeamClearance,
                                                 QStringLiteral("seam mark"));
            if (mark < least - kRoundingMargin)
                continue;
            if (!(mark < sv.rBezDeckHeightAtPoint(x)))
                return x;
        }
        return -1;
    }

    // Whether a seam no higher than the top leaves its mark (a whole
    // millimetre no higher than the seam height and the clearance, or 0 when
    // that is below 0) below the deck's least height.
    static bool clears(double top, double least)
    {
        return std::max(top + kSeamClearance, 0.0) < least - 2 * kRoundingMargin;
    }

    // The last station of the stretch from x that one bound may cover: at
    // most kStretch stations, within the segment, on one side of the seam's
    // lowest station. Along one quarter arc the seam, as read, rises or
    // falls steadily with the station: the bisection for a station further
    // on never ends on a parameter before the one for a station nearer, and
    // the height follows the parameter. So the higher of the stretch's two
    // ends is the highest of it.
    int stretchEnd(int x, int segmentEnd) const
    {
        int to = std::min(x + kStretch - 1, segmentEnd);
        if (x < seamLow)
            to = std::min(to, seamLow - 1);
        return to;
    }

    // The highest the seam stands between an end and its lowest station:
    // each quarter arc of it runs between the end's height and the lowest
    // height, a share of the way from one to the other that never leaves
    // 0..1 while its value factor is above 0. No bound (infinity) otherwise.
    static double seamTop(Sideview& profile, int endHeight, int valueFactor)
    {
        if (profile.owner.storedNow(valueFactor) <= 0)
            return std::numeric_limits<double>::infinity();
        return std::max(profile.owner.storedNow(endHeight), profile.owner.storedNow(DesignStore::iSeamHtLow))
            + kRoundingMargin;
    }

    // The least height each segment of the deck line can take, by the
    // stations of its points: a segment whose control points lie between
    // its ends in station stays within the four points that shape it. A
    // segment of another shape has none (minus infinity), and a line whose
    // stations do not rise point by point is not ordered: its deck is read
    // at every station.
    struct SegmentFloors {
        bool ordered = false;
        std::vector<int> stations;
        std::vector<double> least;
    };

    SegmentFloors segmentFloors() const
    {
        SegmentFloors floors;
        const TwoIntArray& points = deck.BezXY;
        const int last = points.UBound();
        if (last < 1)
            return floors;
        for (int i = 0; i <= last; ++i) {
            floors.stations.push_back(points.get1(i));
            if (i > 0 && floors.stations[i] <= floors.stations[i - 1])
                return floors;
        }
        for (int i = 0; i < last; ++i) {
            const double e1x = points.get1(i);
            const double e2x = points.get1(i + 1);
            const double c1x = deck.GetCP_RtX(i);
            const double c2x = deck.GetCP_LtX(i + 1);
            const double heights[] = {static_cast<double>(points.get2(i)), deck.GetCP_RtY(i), deck.GetCP_LtY(i + 1),
                                      static_cast<double>(points.get2(i + 1))};
            const bool controlsWithin = c1x >= e1x && c1x <= e2x && c2x >= e1x && c2x <= e2x;
            double least = -std::numeric_limits<double>::infinity();
            if (controlsWithin && std::all_of(std::begin(heights), std::end(heights),
                                              [](double h) { return std::isfinite(h); }))
                least = *std::min_element(std::begin(heights), std::end(heights));
            floors.least.push_back(least);
        }
        floors.ordered = true;
        return floors;
    }

    // Raises the point at or before the station and the next one, never an
    // end point. False when neither could be raised.
    bool raiseAt(int x)
    {
        const int b = deck.GetBezIndexToLeft(x);
        if (b < 0)
            return false;
        bool raised = false;
        for (int k : {b, b + 1}) {
            if (k >= 1 && k <= N - 1) {
                deck.SetBezY(k, deck.GetBezY(k) + 1);
                raised = true;
            }
        }
        return raised;
    }

    void announce()
    {
        if (sv.owner.UM)
            sv.owner.UM->ItemChanged(QStringLiteral("deck"));
    }

    // A phase gave up: the repair ends.
    void stop() { stopped = true; }

    Sideview& sv;
    BezierStartEndY0& deck;
    const int N;
    const int gap;
    const int length;
    const int minFromLt;
    const int maxFromLt;
    const int minFromRt;
    const int maxFromRt;
    const int seamLow;
    const int seamLowHeight;
    const double bowSeamTop;
    const double sternSeamTop;
    bool stopped = false;
};

bool Sideview::EnforceReasonableDeckLine()
{
    try {
        return DeckRepair(*this, *deckBL).run();
    } catch (const std::bad_alloc&) {
        // The machine, not the deck, is at fault: the command that asked for
        // the repair puts the design back and tells it in its words.
        throw;
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview EnforceReasonableDeckLine"));
        return false;
    }
}

Sideview::DeckKept Sideview::KeepDeckRepaired(const DesignWrite& write)
{
    const NowCopy* design = owner.nowCopy();
    if (!deckBL || !design)
        return DeckKept::AsItWas;
    BezierStartEndY0& line = *deckBL;
    const int chosen = line.GetChosenBezIndex();
    const auto fromDesign = [&] {
        DeckLineFromDesign();
        if (chosen < line.GetNumBez() - 1)
            line.SetChosenBezIndex(chosen);
    };
    fromDesign();
    if (!RepairDeckLine()) {
        // Half a repair is no deck: the line shows the deck the design holds.
        fromDesign();
        HighestDeckDetermine();
        return DeckKept::Unsettled;
    }
    // A repair that finds nothing to do writes nothing.
    const TwoIntArray& held = design->coreNowDeck;
    bool same = line.GetNumBez() == held.UBound() + 3;
    for (int i = 0; same && i <= held.UBound(); ++i)
        same = line.GetBezX(i + 1) == held.get1(i) && line.GetBezY(i + 1) == held.get2(i);
    if (same)
        return DeckKept::AsItWas;
    // A point raised past the bow seam's cap on deck points is one the
    // reading takes back: the design could not keep that deck.
    const int cap = deckHeightCap * owner.storedNow(DesignStore::iSeamHtBow);
    for (int i = 1; i < line.GetNumBez() - 1; ++i) {
        if (line.GetBezY(i) > cap) {
            fromDesign();
            HighestDeckDetermine();
            return DeckKept::BeyondTheCap;
        }
    }
    owner.storeProfileDeck(write);
    return DeckKept::Repaired;
}
