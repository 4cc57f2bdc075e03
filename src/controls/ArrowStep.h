#pragma once

#include <Qt>

// The arithmetic of the arrow steppers: which of the three steps a press
// takes, and where the value lands. A step that overshoots the limit it moves
// towards stops on that limit. A value outside the limits (a stored figure
// above the arrows' range) is stepped from where it stands: a press towards
// the range moves it by one step, a press away from it leaves it.
class ArrowStep {
public:
    enum class Kind { Plain, Shift, ShiftControl };

    struct Numbers {
        int minAllow = 0;
        int maxAllow = 0;
        int jump = 0;
        int shiftJump = 0;
        int shiftControlJump = 0;
    };

    // Shift with Control makes a Shift+Control press, Shift alone a Shift
    // press; anything else, Control alone included, is a plain press.
    static Kind kindFor(Qt::KeyboardModifiers modifiers);

    // The common stepping: a large step is taken only when the value after it
    // stays strictly inside the limit, else the next smaller one.
    static int roomUp(int value, const Numbers& n, Kind kind);
    static int roomDown(int value, const Numbers& n, Kind kind);

    // The snapping stepping: the value moves to the next multiple of the step
    // above (Up) or below (Down). A step of 0 or below leaves the value.
    static int snapUp(int value, const Numbers& n, Kind kind);
    static int snapDown(int value, const Numbers& n, Kind kind);

    // The value inside [minAllow, maxAllow]; the maximum is applied first, so
    // the minimum wins when the limits cross.
    static int clamp(long long value, int minAllow, int maxAllow);

    // An odd number goes up to the next even one (7 gives 8, -3 gives -2);
    // the largest integer, which has no even number above it, goes down by one.
    static int riOddChangeToHigherEven(int i);
};
