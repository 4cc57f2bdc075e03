// The arrows of a tweak window step the chosen point within the limits the
// window gives, never against the arrow's own direction: a point already
// below the least the arrows allow stays where it is on Down (and one above
// the most on Up), as a point at a limit does; a step that reaches past a
// limit stops at it.

#include "RockerTweakFixture.h"
#include "support/DesignWriteFixture.h"

#include <gtest/gtest.h>

namespace {

class TweakArrowStep : public RockerTweakFixture {};

}  // namespace

TEST_F(TweakArrowStep, AStepNeverMovesThePointAgainstItsArrow)
{
    const struct {
        const char* what;
        bool height;
        int step;
        int lowest;
        int highest;
        // The chosen point (1000, -100) afterwards, in the column stepped.
        int after;
    } cases[] = {
        {"Down, the point below the least", true, -1, -50, 0, -100},
        {"Down by ten, the point below the least", true, -10, -50, 0, -100},
        {"Up, the point above the most", true, 1, -200, -150, -100},
        {"Down, stopping at the least", true, -10, -105, 0, -105},
        {"Up, stopping at the most", true, 10, -200, -95, -95},
        {"Down, inside the limits", true, -1, -200, 0, -101},
        {"Up, the point below the least, rises to it", true, 1, -50, 0, -50},
        {"aft, the point ahead of the least station", false, -1, 1100, 2000, 1000},
        {"forward, the point beyond the most station", false, 1, 200, 900, 1000},
        {"forward, stopping at the most station", false, 20, 200, 1010, 1010},
        // Limits that leave one value: the step goes to it, no error.
        {"Down, the least and the most the point's own height", true, -1, -100, -100, -100},
        {"Up, the least and the most one height above the point", true, 1, -90, -90, -90},
        {"forward, the least and the most one station beyond", false, 20, 1010, 1010, 1010},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nineTutorPoints();
        twk().setChosenRockIndex(3);
        if (c.height)
            twk().chosenRockHeightChange(fixtureWrite(), c.step, c.lowest, c.highest);
        else
            twk().chosenRockLocationChange(fixtureWrite(), c.step, c.lowest, c.highest);
        EXPECT_EQ(c.height ? twk().getRockY(3) : twk().getRockX(3), c.after);
        EXPECT_EQ(c.height ? twk().getRockX(3) : twk().getRockY(3), c.height ? 1000 : -100);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    }
}
