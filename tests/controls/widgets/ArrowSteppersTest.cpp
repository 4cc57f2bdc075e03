/*
 * Clicks the arrows of four kinds of integer stepper and compares the value after each press with
 * worked numbers. No modifier, or Control alone, uses jump, Shift uses shiftJump, and Shift with
 * Control uses shiftControlJump. A larger step is taken only if its result stays strictly inside
 * the limit ahead; otherwise the next smaller step is tried, and the plain jump is held at the
 * limit. Two kinds add or subtract the step, while the other two move to its next multiple. A new
 * stepper has zero limits and steps, so the tests set these before they press.
 */
#include "controls/widgets/ArrowCustomLimited.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedEven.h"
#include "controls/widgets/ArrowLimitedMod.h"

#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <iterator>

namespace {

// Presses an arrow with the modifiers held, as the user does.
template <class Stepper>
void press(Stepper& stepper, bool up, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // No position is passed, so Qt clicks the centre of the button.
    QTest::mouseClick(up ? stepper.upButton() : stepper.downButton(), Qt::LeftButton, modifiers);
}

}  // namespace

TEST(ArrowLimited, StepsByTheModifiersHeldAndRaisesBothEvents)
{
    ArrowLimited stepper;
    stepper.show();
    stepper.initialValue(6);
    QStringList events;
    // Both handlers read the value while the signal is being raised, so the list records the order
    // of the events and the value each one exposes.
    QObject::connect(&stepper, &ArrowLimited::preClick, &stepper,
                     [&](ArrowLimited* s) { events << QStringLiteral("preClick %1").arg(s->value()); });
    QObject::connect(&stepper, &ArrowLimited::click, &stepper,
                     [&](ArrowLimited* s) { events << QStringLiteral("click %1").arg(s->value()); });

    // The limits are 1 to 500 and the steps 1, 5 and 10. Shift would give 6 - 5 = 1, which is the
    // limit itself, so the step falls back to 1 and the result is 5.
    press(stepper, false, Qt::ShiftModifier);
    EXPECT_EQ(stepper.value(), 5);
    EXPECT_EQ(events, (QStringList{QStringLiteral("preClick 6"), QStringLiteral("click 5")}));

    stepper.setValue(11);
    // 11 - 10 = 1 touches the limit and is refused, but 11 - 5 = 6 is inside it.
    press(stepper, false, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(stepper.value(), 6);
    stepper.setValue(12);
    // One higher, 12 - 10 = 2 is still above the minimum, so the full step is taken.
    press(stepper, false, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(stepper.value(), 2);
    stepper.setValue(495);
    // The same rule holds upwards: 495 + 5 = 500 is refused and 1 is added instead.
    press(stepper, true, Qt::ShiftModifier);
    EXPECT_EQ(stepper.value(), 496);
    stepper.setValue(489);
    press(stepper, true, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(stepper.value(), 499);
    // Control without Shift is a plain press.
    press(stepper, false, Qt::ControlModifier);
    EXPECT_EQ(stepper.value(), 498);
}

// A listener cannot take click as proof that the value moved: of the four presses here, two are at
// a limit and two are locked, and all four raise both events.
TEST(ArrowLimited, AtALimitOrLockedNothingChangesButBothEventsCome)
{
    ArrowLimited stepper;
    stepper.show();
    stepper.initialValue(500);
    int pre = 0;
    int clicks = 0;
    QObject::connect(&stepper, &ArrowLimited::preClick, &stepper, [&] { ++pre; });
    QObject::connect(&stepper, &ArrowLimited::click, &stepper, [&] { ++clicks; });

    press(stepper, true);
    EXPECT_EQ(stepper.value(), 500);
    stepper.setValue(1);
    press(stepper, false, Qt::ShiftModifier);
    EXPECT_EQ(stepper.value(), 1);
    stepper.setValue(250);
    stepper.isLockedDown = true;
    press(stepper, true);
    press(stepper, false);
    EXPECT_EQ(stepper.value(), 250);
    EXPECT_EQ(pre, 4);
    EXPECT_EQ(clicks, 4);
}

// Limits act on presses and when a maximum is set, not on values passed to setValue or
// initialValue.
TEST(ArrowLimited, KeepsTheValueItIsGivenAndStopsOnTheLimitItStepsTowards)
{
    ArrowLimited stepper;
    stepper.show();
    stepper.initialValue(600);
    EXPECT_EQ(stepper.value(), 600);
    // A value already past the maximum is neither raised further nor pulled back by an upward
    // press; a downward press takes one ordinary step from it, to 599 and not to 500.
    press(stepper, true);
    EXPECT_EQ(stepper.value(), 600);
    press(stepper, false);
    EXPECT_EQ(stepper.value(), 599);

    stepper.setMinAllow(10);
    stepper.setMaxAllow(95);
    stepper.jump = 10;
    stepper.setValue(15);
    // The plain jump has no smaller step to fall back on, so 15 - 10 = 5 is held at the minimum,
    // 10. Likewise 90 + 10 becomes 95 below.
    press(stepper, false);
    EXPECT_EQ(stepper.value(), 10);
    stepper.setValue(90);
    press(stepper, true);
    EXPECT_EQ(stepper.value(), 95);
    stepper.setValue(-20);
    EXPECT_EQ(stepper.value(), -20);
    stepper.setMaxAllow(50);
    stepper.setValue(80);
    EXPECT_EQ(stepper.value(), 80);
    // Setting a maximum below the current value lowers that value, here from 80 to 30, although
    // setValue(80) was accepted above a maximum of 50.
    stepper.setMaxAllow(30);
    EXPECT_EQ(stepper.value(), 30);
}

TEST(ArrowLimitedEven, KeepsItsNumbersEven)
{
    ArrowLimitedEven stepper;
    stepper.show();
    stepper.initialValue(501);
    EXPECT_EQ(stepper.getValue(), 502);  // made even, and kept above the limit 500
    stepper.setMinAllow(101);
    // 7 is rounded up to 8 and stored, even though it lies far below the minimum just set.
    stepper.setValue(7);
    EXPECT_EQ(stepper.getValue(), 8);
    stepper.setValue(201);
    EXPECT_EQ(stepper.getValue(), 202);
    // Steps are made even as well: 3 becomes 4, so 202 goes to 206. The Shift step is 6, which
    // then leads down to 200.
    stepper.setJump(3);
    press(stepper, true);
    EXPECT_EQ(stepper.getValue(), 206);
    press(stepper, false, Qt::ShiftModifier);
    EXPECT_EQ(stepper.getValue(), 200);
    // Rounding goes towards the higher number for negatives too, so -3 gives -2 and not -4.
    EXPECT_EQ(stepper.riOddChangeToHigherEven(-3), -2);
}

TEST(ArrowLimitedMod, SnapsToMultiplesOfTheStep)
{
    ArrowLimitedMod stepper;
    stepper.show();
    int clicks = 0;
    QObject::connect(&stepper, &ArrowLimitedMod::click, &stepper, [&] { ++clicks; });
    // With steps 1, 5 and 10 and limits 1 to 100, 7 snaps to a neighbouring multiple of 5, while
    // 10, already a multiple, moves a whole step. From 93 the next ten is 100, the limit itself,
    // so the step of 5 is used and gives 95.
    const struct {
        int from;
        bool up;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } cases[] = {{7, true, Qt::ShiftModifier, 10},
                 {7, false, Qt::ShiftModifier, 5},
                 {10, true, Qt::ShiftModifier, 15},
                 {10, false, Qt::ShiftModifier, 5},
                 {93, true, Qt::ShiftModifier | Qt::ControlModifier, 95},
                 {100, true, Qt::ShiftModifier, 100},
                 {1, false, Qt::NoModifier, 1}};
    for (const auto& c : cases) {
        stepper.InitialValue(c.from);
        press(stepper, c.up, c.modifiers);
        EXPECT_EQ(stepper.Value(), c.expected) << c.from << (c.up ? " up" : " down");
    }
    // The presses that leave 100 and 1 unchanged are counted too.
    EXPECT_EQ(clicks, int(std::size(cases)));
}

TEST(ArrowCustomLimited, StepsLikeTheSnappingStepper)
{
    ArrowCustomLimited stepper;
    stepper.show();
    stepper.setMaxAllow(300);
    stepper.setMinAllow(1);
    // The plain jump is 5 here, so even a press without modifiers snaps to multiples.
    stepper.jump = 5;
    stepper.shiftJump = 10;
    stepper.shiftControlJump = 50;
    stepper.setValue(3);
    press(stepper, false);
    EXPECT_EQ(stepper.value(), 1);  // snapped to 0, raised to the minimum
    // The next multiple of 50 above 73 is 100; from there each press moves a full 50.
    stepper.setValue(73);
    press(stepper, true, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(stepper.value(), 100);
    press(stepper, true, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(stepper.value(), 150);
    stepper.setValue(280);
    // 300 is the maximum, so the step of 50 is refused and the next multiple of 10 is taken.
    press(stepper, true, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(stepper.value(), 290);
}

namespace {

// The six numbers of a stepper: minAllow, maxAllow, jump, shiftJump,
// shiftControlJump, value.
struct Numbers {
    // numbersOf fills these by position, so their order must match its braces and the expected
    // lists in the tests.
    int minAllow, maxAllow, jump, shiftJump, shiftControlJump, value;
    bool operator==(const Numbers&) const = default;
};

// GoogleTest prints a Numbers through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Numbers& n)
{
    return os << n.minAllow << ", " << n.maxAllow << ", " << n.jump << ", " << n.shiftJump << ", "
              << n.shiftControlJump << ", " << n.value;
}

// Serves the three steppers that share this base; the even stepper has differently named getters
// and needs the overload below.
Numbers numbersOf(const LimitedArrowStepper& s)
{
    return {s.minAllow(), s.maxAllow(), s.jump, s.shiftJump, s.shiftControlJump, s.value()};
}

Numbers numbersOf(const ArrowLimitedEven& s)
{
    return {s.getMinAllow(), s.getMaxAllow(), s.getJump(), s.getShiftJump(), s.getShiftControlJump(), s.getValue()};
}

}  // namespace

// A new stepper of every member has its six numbers at 0; the initial-value
// method writes the member's own five and then the value (made even by the
// even member), unclamped.
TEST(ArrowSteppers, EachMemberStartsAtZeroAndTheInitialValueSetsItsOwnNumbers)
{
    {
        ArrowLimited s;
        EXPECT_EQ(numbersOf(s), (Numbers{0, 0, 0, 0, 0, 0}));
        EXPECT_FALSE(s.isLockedDown);
        s.initialValue(7);
        EXPECT_EQ(numbersOf(s), (Numbers{1, 500, 1, 5, 10, 7}));
        // 900 is kept above the maximum of 500, and the repeated call writes the same limits and
        // steps again.
        s.initialValue(900);
        EXPECT_EQ(numbersOf(s), (Numbers{1, 500, 1, 5, 10, 900}));
    }
    {
        ArrowLimitedEven s;
        EXPECT_EQ(numbersOf(s), (Numbers{0, 0, 0, 0, 0, 0}));
        EXPECT_FALSE(s.isLockedDown);
        s.initialValue(7);
        EXPECT_EQ(numbersOf(s), (Numbers{2, 500, 2, 6, 10, 8}));
        // The negative start also shows that the minimum of 2 does not raise the value.
        s.initialValue(-3);
        EXPECT_EQ(numbersOf(s), (Numbers{2, 500, 2, 6, 10, -2}));
    }
    {
        ArrowLimitedMod s;
        EXPECT_EQ(numbersOf(s), (Numbers{0, 0, 0, 0, 0, 0}));
        s.InitialValue(7);
        EXPECT_EQ(numbersOf(s), (Numbers{1, 100, 1, 5, 10, 7}));
        s.InitialValue(0);
        EXPECT_EQ(numbersOf(s), (Numbers{1, 100, 1, 5, 10, 0}));
    }
    {
        ArrowCustomLimited s;
        EXPECT_EQ(numbersOf(s), (Numbers{0, 0, 0, 0, 0, 0}));
    }
}

// After the initial-value method, Shift+Control presses walk each member to
// its limits by the steps of the member table, and stop there.
TEST(ArrowSteppers, AfterTheInitialValueEachMemberStopsAtItsOwnLimits)
{
    const Qt::KeyboardModifiers big = Qt::ShiftModifier | Qt::ControlModifier;
    // The getter is passed in because its name differs between steppers. The value is read after
    // every press, so a repeated last number shows that the stepper has stopped.
    const auto walk = [&](auto& s, auto value, bool up, int presses) {
        QList<int> seen;
        for (int i = 0; i < presses; ++i) {
            press(s, up, big);
            seen.append(value());
        }
        return seen;
    };
    {
        ArrowLimited s;
        s.show();
        s.initialValue(478);
        // From 498 both 508 and 503 overshoot, so single steps lead to 500.
        EXPECT_EQ(walk(s, [&] { return s.value(); }, true, 5), (QList<int>{488, 498, 499, 500, 500}));
        s.initialValue(490);
        EXPECT_EQ(walk(s, [&] { return s.value(); }, true, 3), (QList<int>{495, 496, 497}));
        s.initialValue(22);
        EXPECT_EQ(walk(s, [&] { return s.value(); }, false, 5), (QList<int>{12, 2, 1, 1, 1}));
        s.initialValue(10);
        EXPECT_EQ(walk(s, [&] { return s.value(); }, false, 3), (QList<int>{5, 4, 3}));
        s.initialValue(2);
        EXPECT_EQ(walk(s, [&] { return s.value(); }, false, 2), (QList<int>{1, 1}));
        s.initialValue(499);
        EXPECT_EQ(walk(s, [&] { return s.value(); }, true, 2), (QList<int>{500, 500}));
    }
    {
        ArrowLimitedEven s;
        s.show();
        s.initialValue(478);
        EXPECT_EQ(walk(s, [&] { return s.getValue(); }, true, 4), (QList<int>{488, 498, 500, 500}));
        s.initialValue(492);
        // 502 is refused but 498 is inside the limit; after that only the plain step of 2 can
        // reach 500.
        EXPECT_EQ(walk(s, [&] { return s.getValue(); }, true, 3), (QList<int>{498, 500, 500}));
        s.initialValue(24);
        EXPECT_EQ(walk(s, [&] { return s.getValue(); }, false, 4), (QList<int>{14, 4, 2, 2}));
        s.initialValue(10);
        EXPECT_EQ(walk(s, [&] { return s.getValue(); }, false, 3), (QList<int>{4, 2, 2}));
    }
    {
        ArrowLimitedMod s;
        s.show();
        s.InitialValue(83);
        // From 90 the next ten is 100 and is refused, giving 95. There both larger steps would
        // land on 100, so the stepper goes on by ones.
        EXPECT_EQ(walk(s, [&] { return s.Value(); }, true, 4), (QList<int>{90, 95, 96, 97}));
        s.InitialValue(99);
        EXPECT_EQ(walk(s, [&] { return s.Value(); }, true, 2), (QList<int>{100, 100}));
        s.InitialValue(2);
        EXPECT_EQ(walk(s, [&] { return s.Value(); }, false, 2), (QList<int>{1, 1}));
    }
}
