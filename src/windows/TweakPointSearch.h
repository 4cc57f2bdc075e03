#pragma once

#include <functional>

// Where a new tweak point may go near a clicked station: the nearest station
// that the curve's spacing test accepts, looked for from the click upward and
// downward inside a search range. The two tweak windows share the search and
// differ only in the range, which keeps their own margins.
class TweakPointSearch {
public:
    // The open search range: the stations strictly between lo and hi.
    struct Range {
        int lo = 0;
        int hi = 0;
    };
    // The stations that split the rocker into its stretches, mm.
    struct RockerStations {
        int length = 0;
        int enter = 0;
        int lowStation = 0;
        int leave = 0;
        // The inner edges of the near-end boxes (npBowMaxX, npSternMinX).
        int bowBoxMaxX = 0;
        int sternBoxMinX = 0;
    };

    // The station for a new point, or -1. Both scans start at x itself: the
    // upward one runs to hi - 1, the downward one to lo + 1, each stopping at
    // the first station that crowded refuses; the nearer find wins, the one
    // toward the bow on a tie. A range with hi - 1 <= lo + 1 gives -1 at once.
    static int bestX_ForNewBez(int x, Range range, const std::function<bool(int)>& crowded);

    // The rocker's range: within 30 mm of x, inside x's stretch, 20 mm clear
    // of the box edges and of Enter and Leave in the end stretches and 30 mm
    // clear of the fixed stations in the middle ones. Beyond the hull, an
    // empty range.
    static Range rockerRange(int x, const RockerStations& stations);
    // The seam width's range: within 40 mm of x and 40 mm clear of both ends.
    static Range seamRange(int x, int length);
};
