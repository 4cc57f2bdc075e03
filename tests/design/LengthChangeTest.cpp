#include "design/LengthChange.h"

#include "controls/HeldEntry.h"

#include <gtest/gtest.h>

#include <QString>

// A length typed short of what the hull must keep is held at the limit, and
// the command that commits it tells the value typed, the length held and
// where the limit stands, in the centimetres the field shows: 1 cm past the
// waterline's leave, or 4 cm past the station of the largest section area.
// Stations off the 10 mm grid are named to the millimetre.
TEST(LengthChange, ALengthHeldAtItsLimitIsToldWithTheValueTypedTheLengthHeldAndTheLimit)
{
    const QString pastLargest = QStringLiteral(
        " If you want the kayak to be that short, you have to first make the location of the maximum area a "
        "smaller value.");
    const struct {
        const char* name;
        int (*hold)(int typed, int limit);
        int typed;
        int limit;
        int held;
        QString words;
    } cases[] = {
        {"past the tutor's leave", LengthChange::heldPastLeave, 3460, 4950, 4960,
         QStringLiteral("The field held the 346 cm typed to 496 cm, the least it takes here. The length has to be "
                        "more than the waterline's leave, at 495 cm.")},
        {"past a leave off the grid", LengthChange::heldPastLeave, 100, 3995, 4005,
         QStringLiteral("The field held the 10 cm typed to 400.5 cm, the least it takes here. The length has to be "
                        "more than the waterline's leave, at 399.5 cm.")},
        {"past the tutor's largest area", LengthChange::heldPastLargestArea, 400, 3200, 3240,
         QStringLiteral("The field held the 40 cm typed to 324 cm, the least it takes here. The length has to "
                        "reach 4 cm past the location of the maximum area, at 320 cm.")
             + pastLargest},
        {"1 cm short of the largest area's limit", LengthChange::heldPastLargestArea, 3230, 3200, 3240,
         QStringLiteral("The field held the 323 cm typed to 324 cm, the least it takes here. The length has to "
                        "reach 4 cm past the location of the maximum area, at 320 cm.")
             + pastLargest},
        {"past a largest area off the grid", LengthChange::heldPastLargestArea, 2000, 2347, 2387,
         QStringLiteral("The field held the 200 cm typed to 238.7 cm, the least it takes here. The length has to "
                        "reach 4 cm past the location of the maximum area, at 234.7 cm.")
             + pastLargest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.hold(c.typed, c.limit), c.held) << c.name;
        EXPECT_EQ(HeldEntry::heldByTheWindow(), c.words) << c.name;
        HeldEntry::forget();
        EXPECT_TRUE(HeldEntry::heldByTheWindow().isEmpty()) << c.name;
    }
}
