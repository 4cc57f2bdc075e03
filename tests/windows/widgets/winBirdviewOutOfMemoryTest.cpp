#include "BirdviewFixture.h"
#include "support/ChildProcess.h"
#include "support/FailingAllocations.h"

#include "app/widgets/AppShell.h"
#include "core/OutOfMemory.h"
#include "core/StationPool.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// How a child's opening ended.
enum Ended { Opened = 0, ToldInWords = 2, HalfMade = 3, ToldOtherwise = 4, NotAgain = 5 };

}  // namespace

// Design > Birdview on a machine out of memory: whichever allocation of the
// program's own code as the window is made fails, the window opens whole,
// or none is left half made and one box tells it in the machine's words
// and the next opening makes the window whole; or, where the failure came
// out through the toolkit's own code, the program says so and ends. Never a
// crash or a hang. Each opening runs in a process of its own, the station
// passes on the calling thread. A child forked from a process whose earlier
// tests left threads behind may inherit a lock one of them held: the test
// runs in a process of its own (the entry window_opening_out_of_memory),
// not among the program's others.
TEST_F(BirdviewWindow, DISABLED_AWindowThatCannotBeMadeLeavesNothingOfItself)
{
    const int threads = StationPool::threads();
    StationPool::setThreads(1);
    AppShell shell(app);
    app.WM->NewWindowIs(WindowManager::CurveArea);
    FailingAllocations::onlyTheProgramsOwn(true);
    FailingAllocations::count();
    shell._DesignBirdview_Action();
    const long allocations = FailingAllocations::stop();
    w = winBirdview::instance();
    closeWindow();
    QApplication::processEvents();
    ASSERT_GT(allocations, 100);
    std::set<long> steps;
    for (long n = 1; n <= std::min(allocations, 20L); ++n)
        steps.insert(n);
    for (long n = 21; n < allocations; n += std::max(1L, allocations / 50))
        steps.insert(n);
    for (long n = std::max(1L, allocations - 10); n <= allocations; ++n)
        steps.insert(n);
    int told = 0;
    int ended = 0;
    for (const long n : steps) {
        const std::string where = "allocation " + std::to_string(n) + " of " + std::to_string(allocations);
        // A child that hangs is ended by its alarm, as one that crashes.
        const int result = ChildProcess::run([] { return alarm(60), true; }, [&] {
            dialogs.boxes.clear();
            app.WM->NewWindowIs(WindowManager::CurveArea);
            FailingAllocations::count(n);
            shell._DesignBirdview_Action();
            FailingAllocations::stop();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            const auto birdviews = [] {
                std::vector<winBirdview*> found;
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (auto* birdview = qobject_cast<winBirdview*>(window))
                        found.push_back(birdview);
                }
                return found;
            };
            const std::vector<winBirdview*> made = birdviews();
            if (made.size() == 1 && made.front()->isVisible() && dialogs.failures().isEmpty())
                return int(Opened);
            // A window made whole whose own work as it opened ran out of
            // memory tells it in the machine's words too.
            if (made.size() == 1 && made.front()->isVisible()
                && dialogs.failures() == QStringList{OutOfMemory::commandTold()})
                return int(ToldInWords);
            if (dialogs.failures() != QStringList{OutOfMemory::windowTold()}) {
                std::fprintf(stderr, "told: %s\n", qPrintable(dialogs.failures().join(QStringLiteral(" | "))));
                return int(ToldOtherwise);
            }
            if (!made.empty())
                return int(HalfMade);
            shell._DesignBirdview_Action();
            const std::vector<winBirdview*> again = birdviews();
            return again.size() == 1 && again.front()->isVisible() && again.front()->body->size() == QSize(1020, 722)
                ? int(ToldInWords)
                : int(NotAgain);
        });
        EXPECT_TRUE(result == Opened || result == ToldInWords || result == EXIT_FAILURE)
            << where << ": the child ended " << result << " (-1: by a signal or a hang)";
        told += result == ToldInWords;
        ended += result == EXIT_FAILURE;
    }
    FailingAllocations::onlyTheProgramsOwn(false);
    StationPool::setThreads(threads);
    std::cout << steps.size() << " openings: " << told << " told in words, " << ended << " ended\n";
    EXPECT_GT(told, 0);
}
