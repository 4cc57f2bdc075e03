/*
 * Checks the arithmetic that moves an integer by a small, middle or large step and keeps it within
 * a minimum and a maximum. A table of worked examples feeds one parameterized test: each row names
 * a rule, and step() turns that name into the matching ArrowStep call, whose result is compared
 * with the row's number. The plain tests at the end cover the choice of step from the modifier
 * keys, the order of clamping and the rounding of odd numbers. The calls keep no state, so the
 * cases can run in any order.
 */
#include "controls/ArrowStep.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace {

using Kind = ArrowStep::Kind;

// The Room rules add or subtract a step, and take a larger one only if it ends short of the limit.
// From 11 with minimum 1, a step of 10 would land on 1, so 5 is taken and gives 6; from 12 the 10
// fits and gives 2. The Snap rules go to the next multiple of the step: 7 with step 5 gives 10 or
// 5.
enum class Rule { RoomUp, RoomDown, SnapUp, SnapDown };

struct StepCase {
    const char* what;
    Rule rule;
    // Minimum, maximum, then the steps for Plain, Shift and ShiftControl, in this order.
    ArrowStep::Numbers numbers;
    int value;
    Kind kind;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StepCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.what;
}

int step(const StepCase& c)
{
    switch (c.rule) {
    case Rule::RoomUp:
        return ArrowStep::roomUp(c.value, c.numbers, c.kind);
    case Rule::RoomDown:
        return ArrowStep::roomDown(c.value, c.numbers, c.kind);
    case Rule::SnapUp:
        return ArrowStep::snapUp(c.value, c.numbers, c.kind);
    case Rule::SnapDown:
        return ArrowStep::snapDown(c.value, c.numbers, c.kind);
    }
    // Reached only by a value that is no enumerator. With no default label, compilers can warn
    // about a Rule that has no case.
    return 0;
}

// Limits 1 and 500, steps 1, 5 and 10: what initialValue gives ArrowLimited.
constexpr ArrowStep::Numbers common{1, 500, 1, 5, 10};
// Limits 1 and 100, steps 1, 5 and 10: what InitialValue gives ArrowLimitedMod.
constexpr ArrowStep::Numbers snapping{1, 100, 1, 5, 10};

class ArrowStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ArrowStepTest, LandsWhereTheRuleSays)
{
    EXPECT_EQ(step(GetParam()), GetParam().expected);
}

// A value outside the limits is not pulled back at once: with limits 1 and 500, 600 goes down to
// 599 and -5 goes up to -4. INT_MAX - 3 plus 10 must end on INT_MAX, so the sum may not be formed
// in int before it is compared. The cases are named by position, so a row inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ArrowStepTest,
    ::testing::Values(
        StepCase{"Shift Down from 6 takes jump, not a step that lands on the limit", Rule::RoomDown, common, 6,
                 Kind::Shift, 5},
        StepCase{"Shift+Control Down from 11 gives way to shiftJump", Rule::RoomDown, common, 11, Kind::ShiftControl, 6},
        StepCase{"Shift+Control Down from 12", Rule::RoomDown, common, 12, Kind::ShiftControl, 2},
        StepCase{"Shift Up from 495", Rule::RoomUp, common, 495, Kind::Shift, 496},
        StepCase{"Shift+Control Up from 489", Rule::RoomUp, common, 489, Kind::ShiftControl, 499},
        StepCase{"Shift+Control Up from 490 gives way to shiftJump", Rule::RoomUp, common, 490, Kind::ShiftControl,
                 495},
        StepCase{"Up at the maximum", Rule::RoomUp, common, 500, Kind::Plain, 500},
        StepCase{"Down at the minimum", Rule::RoomDown, common, 1, Kind::ShiftControl, 1},
        StepCase{"A jump past the minimum stops on it", Rule::RoomDown, {10, 100, 10, 20, 30}, 15, Kind::Plain, 10},
        StepCase{"A jump past the maximum stops on it", Rule::RoomUp, {0, 95, 10, 20, 30}, 90, Kind::Plain, 95},
        StepCase{"Snap Shift Up from 7", Rule::SnapUp, snapping, 7, Kind::Shift, 10},
        StepCase{"Snap Shift Down from 7", Rule::SnapDown, snapping, 7, Kind::Shift, 5},
        StepCase{"Snap Shift Up from a multiple", Rule::SnapUp, snapping, 10, Kind::Shift, 15},
        StepCase{"Snap Shift Down from a multiple", Rule::SnapDown, snapping, 10, Kind::Shift, 5},
        StepCase{"Snap Shift+Control Up from 93 has room for 5 only", Rule::SnapUp, snapping, 93, Kind::ShiftControl,
                 95},
        StepCase{"Snap Down to 0 is raised to the minimum", Rule::SnapDown, {1, 100, 5, 5, 5}, 3, Kind::Plain, 1},
        StepCase{"Snap Up past the maximum is lowered to it", Rule::SnapUp, {0, 98, 5, 5, 5}, 97, Kind::Plain, 98},
        StepCase{"Snap with a step of 0 leaves the value", Rule::SnapUp, {0, 100, 0, 0, 0}, 7, Kind::Plain, 7},
        StepCase{"Snap Up with a step of 1 moves by one", Rule::SnapUp, snapping, 7, Kind::Plain, 8},
        StepCase{"Snap Down with a step of 1 moves by one", Rule::SnapDown, snapping, 7, Kind::Plain, 6},
        StepCase{"Down from above the maximum takes one step", Rule::RoomDown, common, 600, Kind::Plain, 599},
        StepCase{"Up from above the maximum keeps the value", Rule::RoomUp, common, 600, Kind::Plain, 600},
        StepCase{"Up from below the minimum takes one step", Rule::RoomUp, common, -5, Kind::Plain, -4},
        StepCase{"Snap Down from above the maximum", Rule::SnapDown, snapping, 600, Kind::Shift, 595},
        StepCase{"Snap Up from above the maximum keeps the value", Rule::SnapUp, snapping, 600, Kind::Shift, 600},
        StepCase{"No overflow next to the integer limit", Rule::RoomUp, {0, INT_MAX, 10, 10, 10}, INT_MAX - 3,
                 Kind::Plain, INT_MAX}));

TEST(ArrowStep, ModifiersChooseTheStep)
{
    EXPECT_EQ(ArrowStep::kindFor(Qt::NoModifier), Kind::Plain);
    // Control counts only together with Shift, and Alt changes nothing.
    EXPECT_EQ(ArrowStep::kindFor(Qt::ControlModifier), Kind::Plain);
    EXPECT_EQ(ArrowStep::kindFor(Qt::ShiftModifier), Kind::Shift);
    EXPECT_EQ(ArrowStep::kindFor(Qt::ShiftModifier | Qt::AltModifier), Kind::Shift);
    EXPECT_EQ(ArrowStep::kindFor(Qt::ShiftModifier | Qt::ControlModifier), Kind::ShiftControl);
}

TEST(ArrowStep, ClampAppliesTheMaximumFirst)
{
    EXPECT_EQ(ArrowStep::clamp(600, 1, 500), 500);
    EXPECT_EQ(ArrowStep::clamp(-5, 1, 500), 1);
    // With crossed limits the minimum wins: 35 is lowered to 30, then raised to 40.
    EXPECT_EQ(ArrowStep::clamp(35, 40, 30), 40);
}

TEST(ArrowStep, OddNumbersGoUpToEven)
{
    EXPECT_EQ(ArrowStep::riOddChangeToHigherEven(7), 8);
    EXPECT_EQ(ArrowStep::riOddChangeToHigherEven(8), 8);
    EXPECT_EQ(ArrowStep::riOddChangeToHigherEven(-1), 0);
    EXPECT_EQ(ArrowStep::riOddChangeToHigherEven(-3), -2);
    // INT_MAX is odd and has no higher even int, so this one value goes down.
    EXPECT_EQ(ArrowStep::riOddChangeToHigherEven(INT_MAX), INT_MAX - 1);
}

}  // namespace
