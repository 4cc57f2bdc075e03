#pragma once

// The heights one deck segment gave at whole stations, kept between reads.
// The deck line is read at every station by every pass (the sections, the
// highest deck, the repair), the open design's and a judged scratch design's
// alike, while most edits leave its points as they were, and each fresh read
// is a search along the segment.
//
// A height is kept with the very segment it came from, compared bit for bit
// at every read, so that no edit, undo, opened design or copy can leave a
// stale one behind; only a read that succeeded (told nothing) is kept, so a
// refused one is tried, and tells, again. Every read equals
// MathMethods::rBezierY_FromKnownX to the last bit. What is kept is shared by
// every reading of the thread, at most kMostHeld heights in all (1 MB): past
// that everything kept is let go and gathered anew.
class BezierHeightReadings {
public:
    static constexpr long long kMostHeld = 1LL << 17;

    // MathMethods::rBezierY_FromKnownX(E1x, E1y, E2x, E2y, C1x, C1y, C2x,
    // C2y, station, &ok).
    static double heightAt(double E1x, double E1y, double E2x, double E2y, double C1x, double C1y, double C2x,
                           double C2y, int station, bool& ok);
};
