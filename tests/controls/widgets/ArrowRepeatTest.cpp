// A click on an arrow is one step however long the step takes, also when
// the step shows a box that takes the release; a held arrow goes on
// stepping, each repeat waiting its delay from the end of the step before
// it, and a held arrow stopped by its step steps no more until it is let
// go. Driven by real presses and releases, the time a user holds the button
// passing on the test's clock.

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/UpDownArrows.h"
#include "support/HeldTimers.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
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

        // The arrow's repeat is held from the wall clock and fires as the
        // test lets the user's time pass; `now` is that time, in ms since the
        // press, and a step moves it on by what the step costs. The step's
        // cost is also spent for real, so a repeat armed before the step ran
        // is found run down when the step ends.
        const HeldTimers held;
        QTimer* repeat = down->findChild<QTimer*>();
        ASSERT_NE(repeat, nullptr) << "the arrow keeps no repeat of its own";
        qint64 now = 0;
        QElapsedTimer sinceStepEnded;
        std::vector<Step> steps;
        int letGo = 0;
        QObject::connect(&stepper, &ArrowLimited::click, &stepper, [&] {
            const qint64 began = now;
            QThread::msleep(c.cost);
            now += c.cost;
            const int step = int(steps.size()) + 1;
            if (step == c.stopAt)
                UpDownArrows::stopHeldArrow([&] { ++letGo; });
            if (step == c.boxAt) {
                // As a step whose notice waits for the release does.
                UpDownArrows::whenLetGo([&] { ++letGo; });
                QTest::mouseRelease(&box, Qt::LeftButton);
            }
            steps.push_back({began, now});
            sinceStepEnded.start();
        });
        // The user's time passes up to `until`: each repeat fires when it
        // falls due, its wait counted from when it was armed, which the
        // wall clock tells against the end of the step before it (so the
        // time the machine takes to come back here counts for neither). It
        // is read before the waiting events are handled: a tick they drop
        // arms the repeat for a whole interval more.
        int seenId = 0;
        qint64 seenDue = 0;
        const auto dueNow = [&] {
            if (repeat->timerId() != seenId) {
                // The time since the step ended is read second: a pause a
                // loaded machine makes between the two readings counts
                // against the step's end, never makes the repeat look armed
                // sooner.
                const qint64 sinceArmed = qint64(repeat->interval() - repeat->remainingTime());
                const qint64 armedBeforeStepEnded = sinceArmed - sinceStepEnded.elapsed();
                seenId = repeat->timerId();
                seenDue = now + repeat->interval() - std::max<qint64>(0, armedBeforeStepEnded);
            }
            return seenDue;
        };
        const auto passTime = [&](qint64 until) {
            for (int round = 0; round < 1000; ++round) {
                if (repeat->isActive())
                    dueNow();
                QCoreApplication::processEvents();
                if (!repeat->isActive())
                    break;
                const qint64 due = dueNow();
                if (due > until)
                    break;
                now = std::max(now, due);
                repeat->stop();
                seenId = 0;
                QMetaObject::invokeMethod(repeat, "timeout");
            }
            now = std::max(now, until);
        };
        // What listens to the button's clicks hears one at each repeat and
        // one at the release.
        QSignalSpy clicks(down, &QToolButton::clicked);

        QTest::mousePress(down, Qt::LeftButton);
        passTime(now + c.hold);
        if (c.boxAt == 0)
            QTest::mouseRelease(down, Qt::LeftButton);
        EXPECT_FALSE(down->isDown());
        const qsizetype atRelease = qsizetype(steps.size());
        // Long past another repeat: nothing steps once let go.
        passTime(now + delay + 2 * interval);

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
        // A repeat waits its delay from the end of the step before; a
        // coarse timer may be set a little early, so a tenth is allowed.
        for (int i = 1; i < n; ++i) {
            const int wait = i == 1 ? delay : interval;
            EXPECT_GE(steps[i].began - steps[i - 1].ended, wait * 9 / 10) << "before step " << i + 1;
        }
        // Let go, the arrow steps again, once.
        QTest::mouseClick(down, Qt::LeftButton);
        passTime(now + delay + interval);
        EXPECT_EQ(stepper.value(), 250 - n - 1);
    }
}

// Held, the arrow stops repeating while the pointer is off it; brought back
// over it with the button still held it steps again and repeats again.
TEST(ArrowRepeat, BackOverTheArrowItStepsAndRepeatsAgain)
{
    ArrowLimited stepper;
    stepper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stepper));
    stepper.initialValue(250);
    QToolButton* up = stepper.upButton();
    const HeldTimers held;
    QTimer* repeat = up->findChild<QTimer*>();
    ASSERT_NE(repeat, nullptr);
    const QPoint centre = up->rect().center();

    QTest::mousePress(up, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(stepper.value(), 251);
    EXPECT_TRUE(repeat->isActive()) << "held on the arrow";

    QTest::mouseMove(up, QPoint(centre.x(), -40));
    ASSERT_FALSE(up->isDown());
    HeldTimers::fire(repeat);
    EXPECT_EQ(stepper.value(), 251) << "off the arrow: no repeat";
    EXPECT_FALSE(repeat->isActive());

    QTest::mouseMove(up, centre);
    ASSERT_TRUE(up->isDown());
    EXPECT_EQ(stepper.value(), 252) << "back over the arrow: a step";
    EXPECT_TRUE(repeat->isActive()) << "back over the arrow: repeating again";
    HeldTimers::fire(repeat);
    EXPECT_EQ(stepper.value(), 253);
    QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_FALSE(repeat->isActive());
}

// The pointer moving about over a held arrow keeps the arrow's pace: once
// repeating, the next step is an interval away, not the first repeat's
// longer delay, however the pointer wanders on the arrow.
TEST(ArrowRepeat, APointerMovingOverTheHeldArrowKeepsItsPace)
{
    ArrowLimited stepper;
    stepper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stepper));
    stepper.initialValue(250);
    QToolButton* up = stepper.upButton();
    const int delay = up->autoRepeatDelay();
    const int interval = up->autoRepeatInterval();
    ASSERT_GT(delay, interval) << "the first repeat waits longer than the next";
    const HeldTimers held;
    QTimer* repeat = up->findChild<QTimer*>();
    ASSERT_NE(repeat, nullptr);
    const QPoint centre = up->rect().center();

    QTest::mousePress(up, Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(repeat->isActive());
    EXPECT_EQ(repeat->interval(), delay) << "pressed: the first repeat";
    HeldTimers::fire(repeat);
    ASSERT_EQ(stepper.value(), 252);
    ASSERT_TRUE(repeat->isActive());
    EXPECT_EQ(repeat->interval(), interval) << "repeating";
    for (const QPoint& at : {centre + QPoint(1, 0), centre + QPoint(0, 1), centre}) {
        QTest::mouseMove(up, at);
        ASSERT_TRUE(up->isDown());
        ASSERT_TRUE(repeat->isActive());
        EXPECT_EQ(repeat->interval(), interval) << "moved to " << at.x() << ", " << at.y();
    }
    EXPECT_EQ(stepper.value(), 252) << "a move over the held arrow is no step";
    QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_FALSE(repeat->isActive());
}

// The two arrows share the control's height between them with no row
// left over: a press on any row of the control lands on one of them, the
// up arrow above the down one.
TEST(ArrowRepeat, EveryRowOfTheArrowsIsOneArrowOrTheOther)
{
    UpDownArrows arrows;
    arrows.resize(13, 23);  // as the windows place them
    arrows.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arrows));
    const QToolButton* up = arrows.upButton();
    const QToolButton* down = arrows.downButton();
    bool belowUp = false;
    for (int y = 0; y < arrows.height(); ++y) {
        const QWidget* hit = arrows.childAt(6, y);
        ASSERT_TRUE(hit == up || hit == down) << "row " << y << " is neither arrow";
        if (hit == down)
            belowUp = true;
        else
            EXPECT_FALSE(belowUp) << "row " << y << " of the up arrow under the down one";
    }
    EXPECT_TRUE(belowUp);
}
