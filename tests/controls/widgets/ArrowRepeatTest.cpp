// A click on an arrow is one step however long the step takes, also when
// the step shows a box that takes the release; a held arrow goes on
// stepping, each repeat waiting its delay from the end of the step before
// it, and a held arrow stopped by its step steps no more until it is let
// go. Driven by real presses and releases with the time a user holds the
// button.

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/UpDownArrows.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

// When a step began and ended, in ms since the press.
struct Step {
    qint64 began;
    qint64 ended;
};

}  // namespace

TEST(ArrowRepeat, AClickIsOneStepAndAHeldArrowStepsAfterEachStepEnds)
{
    const struct {
        const char* name;
        int cost;    // ms each step takes
        int hold;    // ms between press and release
        int stopAt;  // the step that stops the held arrow, 0 for none
        int boxAt;   // the step whose box the release lands on, 0 for none
        int least;   // steps at least
        int most;    // steps at most; 0: as many as the waits between leave room for
    } cases[] = {
        {"a click", 0, 120, 0, 0, 1, 1},
        {"a click whose step outlasts the repeat's delay", 400, 120, 0, 0, 1, 1},
        {"a click whose step shows a box", 0, 120, 0, 1, 1, 1},
        // Repeats at 300 ms and then every 100 ms: 8 by 1000 ms.
        {"held", 0, 1000, 0, 0, 3, 0},
        // Steps at 0, 700, 1200 and 1700 ms, each 400 ms long.
        {"held, each step slow", 400, 2000, 0, 0, 3, 0},
        {"held, each step slow, the second stops it", 400, 2000, 2, 0, 2, 2},
        {"held until the box of the third step", 0, 2000, 0, 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowLimited stepper;
        stepper.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stepper));
        // Where a box shown by a step stands: the user lets go over it.
        QWidget box;
        box.show();
        stepper.initialValue(250);
        QToolButton* down = stepper.downButton();
        const int delay = down->autoRepeatDelay();
        const int interval = down->autoRepeatInterval();
        if (c.cost > 0) {
            ASSERT_GT(c.cost, delay) << "a slow step outlasts the repeat's delay";
        }

        QElapsedTimer clock;
        std::vector<Step> steps;
        int letGo = 0;
        QObject::connect(&stepper, &ArrowLimited::click, &stepper, [&] {
            const qint64 began = clock.elapsed();
            QThread::msleep(c.cost);
            const int step = int(steps.size()) + 1;
            if (step == c.stopAt)
                UpDownArrows::stopHeldArrow([&] { ++letGo; });
            if (step == c.boxAt) {
                // As a step whose notice waits for the release does.
                UpDownArrows::whenLetGo([&] { ++letGo; });
                QTest::mouseRelease(&box, Qt::LeftButton);
            }
            steps.push_back({began, clock.elapsed()});
        });
        // What listens to the button's clicks hears one at each repeat and
        // one at the release.
        QSignalSpy clicks(down, &QToolButton::clicked);

        clock.start();
        QTest::mousePress(down, Qt::LeftButton);
        QTest::qWait(c.hold);
        if (c.boxAt == 0)
            QTest::mouseRelease(down, Qt::LeftButton);
        EXPECT_FALSE(down->isDown());
        const qsizetype atRelease = qsizetype(steps.size());
        // Long past another repeat: nothing steps once let go.
        QTest::qWait(delay + 2 * interval);

        const int n = int(steps.size());
        EXPECT_EQ(n, atRelease) << "a step after the release";
        EXPECT_GE(n, c.least);
        if (c.most > 0) {
            EXPECT_LE(n, c.most);
        }
        EXPECT_EQ(stepper.value(), 250 - n);
        if (c.stopAt == 0) {
            EXPECT_EQ(clicks.size(), n);
        }
        EXPECT_EQ(letGo, c.stopAt > 0 || c.boxAt > 0 ? 1 : 0) << "what waited for the release ran once";
        // A repeat waits its delay from the end of the step before; a timer
        // may come a little early, so a tenth is allowed.
        for (int i = 1; i < n; ++i) {
            const int wait = i == 1 ? delay : interval;
            EXPECT_GE(steps[i].began - steps[i - 1].ended, wait * 9 / 10) << "before step " << i + 1;
        }
        // Let go, the arrow steps again, once.
        QTest::mouseClick(down, Qt::LeftButton);
        QTest::qWait(delay + interval);
        EXPECT_EQ(stepper.value(), 250 - n - 1);
    }
}
