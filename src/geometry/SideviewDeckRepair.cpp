#include "geometry/Sideview.h"

#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/RealToInt.h"
#include "geometry/DesignParts.h"
#include "geometry/UpToDateManager.h"

#include <cmath>
#include <exception>

namespace {

// A phase that has not finished after this many moves gives up.
constexpr int kMoveLimit = 1000;
// The deck stands more than this above the seam, mm.
constexpr double kSeamClearance = 10.0;
constexpr int kCoarseScanStep = 50;
constexpr int kFineScanStep = 1;

const QString loopStopped = QStringLiteral("Infinite Loop in EnforceReasonableDeckLine");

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
          maxFromRt(line.max_xFromRt)
    {
    }

    void run()
    {
        // The fold test reads the control points: they must belong to the
        // points as they stand.
        deck.CalcAllControlPointsSmooth();
        unfoldSteepSegments();
        clearSeam(kCoarseScanStep);
        clearSeam(kFineScanStep);
        sv.HighestDeckDetermine();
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

    int firstLowStation(int step)
    {
        for (int x = deckEndZone; x <= length - deckEndZone; x += step) {
            const int mark = RealToInt::truncate(sv.rSeamHeightAtPoint(x) + kSeamClearance,
                                                 QStringLiteral("seam mark"));
            if (!(mark < sv.rBezDeckHeightAtPoint(x)))
                return x;
        }
        return -1;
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

    // A phase gave up: said once a call.
    void stop()
    {
        if (!stopShown)
            FailureReporter::show(loopStopped);
        stopShown = true;
    }

    Sideview& sv;
    BezierStartEndY0& deck;
    const int N;
    const int gap;
    const int length;
    const int minFromLt;
    const int maxFromLt;
    const int minFromRt;
    const int maxFromRt;
    bool stopShown = false;
};

void Sideview::EnforceReasonableDeckLine()
{
    try {
        DeckRepair(*this, *deckBL).run();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview EnforceReasonableDeckLine"));
    }
}
