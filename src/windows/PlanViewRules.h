#pragma once

#include "core/DesignRanges.h"
#include "core/WorldBox.h"

#include <optional>

// The plan view's rules that need no window: the world boxes of its two
// canvases, where a press and the ruler put their lines, the half-angle marks
// and the order rules of the waterline's ends and of the two maximum widths.
class PlanViewRules {
public:
    using Box = WorldBox;
    // The plan canvas: 10 mm beyond each end and 5 mm beyond the seam.
    static Box mainBox(int length, int seamMaxWth);
    // The section canvas: the seam's full width, the draft and the deck, each
    // with a millimetre to spare.
    static Box sectionBox(int seamMaxWth, int rockMaxDrft, int highestDeck);

    // The station a press at the world x chooses: the nearest multiple of
    // 10 mm, kept inside 10 .. length - 10.
    static int stationFromPress(double worldX, int length);
    // Where the ruler line stands for station s and distance d: s + d, else
    // s - d, else nowhere when both lie outside 0 .. length.
    static std::optional<int> rulerStation(int s, int d, int length);

    // A half-angle mark: the horizontal reference line from (x1, k) to
    // (x2, k) and, when the half angle was measured, the sloped line from
    // (x1, k) to (x2, y2).
    struct HalfAngleMark {
        double x1 = 0.0;
        double x2 = 0.0;
        double k = 0.0;
        std::optional<double> y2;
    };
    // At the bow: from Enter to 0.8 of the station of the widest waterline;
    // w is the half width at Enter + d.
    static HalfAngleMark bowMark(int enter, int locMaxWL, int d, double w, int k);
    // At the stern: from Leave to 1.2 of that station; w is the half width
    // at Leave - d.
    static HalfAngleMark sternMark(int leave, int locMaxWL, int d, double w, int k);

    // The ranges of the two maximum widths as typed: both stay even and the
    // seam at least 10 mm wider, so each rule's moved width stays inside its
    // range.
    static constexpr int SeamMinWidth = DesignRanges::typed(DesignStore::iSeamMaxWth).least;
    static constexpr int SeamMaxWidth = DesignRanges::typed(DesignStore::iSeamMaxWth).greatest;
    static constexpr int WaterMinWidth = DesignRanges::typed(DesignStore::iWtrLnMaxWth).least;
    static constexpr int WaterMaxWidth = DesignRanges::typed(DesignStore::iWtrLnMaxWth).greatest;
    static constexpr int WidthGap = 10;
};
