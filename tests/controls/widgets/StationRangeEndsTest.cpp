/*
 * Checks that the start and stop of a range do not end up crossed when one of them moves. Each end
 * is held twice, in a number field and in arrows; a case loads both, calls the StationRangeEnds
 * method for the move, and compares all four values, so the two holders of an end must also agree.
 */
#include "controls/widgets/StationRangeEnds.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosInteger.h"

#include <gtest/gtest.h>

namespace {

enum class Move { StartTyped, StopTyped, StopStepped };

// start and stop are the values after the move but before the call. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct EndsCase {
    const char* name;
    Move move;
    int start;
    int stop;
    int wantStart;
    int wantStop;
};

class StationRangeEndsTest : public ::testing::TestWithParam<EndsCase> {};

TEST_P(StationRangeEndsTest, AnEndMovedPastTheOtherCarriesItAlong)
{
    const EndsCase& c = GetParam();
    EditField_PosInteger efStart, efStop;
    ArrowLimited laStart, laStop;
    laStart.initialValue(c.start);
    laStop.initialValue(c.stop);
    efStart.value = c.start;
    efStop.value = c.stop;
    const StationRangeEnds ends(efStart, laStart, efStop, laStop);
    switch (c.move) {
    case Move::StartTyped:
        ends.startTyped();
        break;
    case Move::StopTyped:
        ends.stopTyped();
        break;
    case Move::StopStepped:
        // The arrows have moved; the field still shows the stop before.
        efStop.value = 480;
        // The arrows decide here: read from the field, a stop of 480 would lie above either start,
        // and a start of 150 would not be lowered to 100.
        ends.stopStepped();
        break;
    }
    EXPECT_EQ(efStart.value, c.wantStart);
    EXPECT_EQ(laStart.value(), c.wantStart);
    EXPECT_EQ(efStop.value, c.wantStop);
    EXPECT_EQ(laStop.value(), c.wantStop);
}

// A typed stop of 100 under a start of 150 lowers the start to 99, but a stepped stop lowers it to
// 100 itself.
INSTANTIATE_TEST_SUITE_P(Moves, StationRangeEndsTest,
                         ::testing::Values(EndsCase{"StartTypedPastStopRaisesIt", Move::StartTyped, 150, 100, 150, 150},
                                           EndsCase{"StartTypedBelowStopLeavesIt", Move::StartTyped, 50, 100, 50, 100},
                                           EndsCase{"StopTypedBelowStartLowersItToOneBelow", Move::StopTyped, 150, 100,
                                                    99, 100},
                                           EndsCase{"StopTypedAboveStartLeavesIt", Move::StopTyped, 50, 100, 50, 100},
                                           EndsCase{"StopSteppedBelowStartLowersItToTheStop", Move::StopStepped, 150,
                                                    100, 100, 100},
                                           EndsCase{"StopSteppedAboveStartLeavesIt", Move::StopStepped, 50, 100, 50,
                                                    100}),
                         [](const ::testing::TestParamInfo<EndsCase>& info) { return std::string(info.param.name); });

}  // namespace
