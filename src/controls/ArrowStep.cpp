/*
 * Computes where a stepper's value lands after one press, with no state of its own. The modifiers
 * choose a kind of press, and the kind with the room left before the limit chooses the step. The
 * room pair adds or subtracts that step, while the snap pair moves to multiples of it.
 */
#include "controls/ArrowStep.h"

#include <algorithm>
#include <climits>

ArrowStep::Kind ArrowStep::kindFor(Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ShiftModifier))
        return modifiers.testFlag(Qt::ControlModifier) ? Kind::ShiftControl : Kind::Shift;
    return Kind::Plain;
}

// Takes a long long so that a caller can pass a sum that would overflow an int.
int ArrowStep::clamp(long long value, int minAllow, int maxAllow)
{
    if (maxAllow < value)
        value = maxAllow;
    if (value < minAllow)
        value = minAllow;
    return static_cast<int>(value);
}

// With a maximum of 100 and steps 1, 10 and 25, a Shift+Control press at 80 finds 80 < 75 false
// and 80 < 90 true, so it lands on 90. The next one finds 90 < 90 false and lands on 91.
int ArrowStep::roomUp(int value, const Numbers& n, Kind kind)
{
    long long v = value;
    if (v < n.maxAllow) {
        // Widened so that subtracting a jump from the limit cannot overflow.
        const long long top = n.maxAllow;
        long long step = n.jump;
        if (kind == Kind::ShiftControl && v < top - n.shiftControlJump)
            step = n.shiftControlJump;
        else if (kind != Kind::Plain && v < top - n.shiftJump)
            step = n.shiftJump;
        v += step;
        v = std::min<long long>(v, n.maxAllow);
    }
    return static_cast<int>(v);
}

int ArrowStep::roomDown(int value, const Numbers& n, Kind kind)
{
    long long v = value;
    if (v > n.minAllow) {
        const long long bottom = n.minAllow;
        long long step = n.jump;
        if (kind == Kind::ShiftControl && bottom + n.shiftControlJump < v)
            step = n.shiftControlJump;
        else if (kind != Kind::Plain && bottom + n.shiftJump < v)
            step = n.shiftJump;
        v -= step;
        v = std::max<long long>(v, n.minAllow);
    }
    return static_cast<int>(v);
}

int ArrowStep::snapUp(int value, const Numbers& n, Kind kind)
{
    long long v = value;
    if (v < n.maxAllow) {
        const long long top = n.maxAllow;
        long long s = n.jump;
        if (kind == Kind::ShiftControl && v < top - n.shiftControlJump)
            s = n.shiftControlJump;
        else if (kind != Kind::Plain && v < top - n.shiftJump)
            s = n.shiftJump;
        // With a step of 10, 23 goes to 30, and 30, already a multiple, goes on to 40.
        if (s > 0)
            v = (v % s == 0) ? v + s : (v / s) * s + s;
        // The limit need not be a multiple: with a maximum of 95 and a step of 10, 93 reaches 100
        // and is brought back to 95.
        v = std::min<long long>(v, n.maxAllow);
    }
    return static_cast<int>(v);
}

int ArrowStep::snapDown(int value, const Numbers& n, Kind kind)
{
    long long v = value;
    if (v > n.minAllow) {
        const long long bottom = n.minAllow;
        long long s = n.jump;
        if (kind == Kind::ShiftControl && bottom + n.shiftControlJump < v)
            s = n.shiftControlJump;
        else if (kind != Kind::Plain && bottom + n.shiftJump < v)
            s = n.shiftJump;
        // With a step of 10, 23 goes down to 20, and 20 goes on to 10.
        if (s > 0)
            v = (v % s == 0) ? v - s : (v / s) * s;
        v = std::max<long long>(v, n.minAllow);
    }
    return static_cast<int>(v);
}

int ArrowStep::riOddChangeToHigherEven(int i)
{
    if (i % 2 == 0)
        return i;
    return i == INT_MAX ? i - 1 : i + 1;
}
