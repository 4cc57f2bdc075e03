#include "BirdviewFixture.h"
#include "support/ChildProcess.h"
#include "support/FailingAllocations.h"

#include "app/widgets/AppShell.h"
#include "design/widgets/ShellWindow.h"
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
enum Ended { Opened = 0, ToldInWords = 2, HalfMade = 3, ToldOtherwise = 4, NotAgain = 5, OpenedToldInWords = 6 };

}  // namespace

// Each design window's opening from the Design menu on a machine out of
// memory (the plan view, the profile, the curve of areas, the cross
// section), and each tweak window's from the Tweak menu, whose opening
// proposes the tweak's points: whichever allocation of the program's own code as the window is
// made fails, the window opens whole, or none is left half made and one box
// tells it in the machine's words and the next opening makes the window
// whole; or, where the failure came out through the toolkit's own code, the
// program says so and ends. Never a crash or a hang. Each opening runs in a
// process of its own, the station passes on the calling thread. A child
// forked from a process whose earlier tests left threads behind may inherit
// a lock one of them held: the test runs in a process of its own (the entry
// window_opening_out_of_memory), not among the program's others.
TEST_F(BirdviewWindow, DISABLED_AWindowThatCannotBeMadeLeavesNothingOfItself)
{
    const struct {
        const char* name;
        bool (AppShell::*open)();
        int code;
    } windows[] = {
        {"Design > Birdview", &AppShell::_DesignBirdview_Action, WindowManager::Birdview},
        {"Design > Sideview", &AppShell::_DesignSideview_Action, WindowManager::Sideview},
        {"Design > Curve of Areas", &AppShell::_DesignCurveOfAreas_Action, WindowManager::CurveArea},
        {"Design > Cross Section", &AppShell::_DesignCrossX_Action, WindowManager::CrossX},
        {"Tweak > Rocker", &AppShell::_TweakRocker_Action, WindowManager::TweakRocker},
        {"Tweak > Seam Width", &AppShell::_TweakBirdSeamline_Action, WindowManager::TweakSmWth},
    };
    const int threads = StationPool::threads();
    StationPool::setThreads(1);
    AppShell shell(app);
    // The design windows of the code standing, the one opening among them.
    const auto windowsOf = [](int code) {
        std::vector<ShellWindow*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* shell = qobject_cast<ShellWindow*>(window); shell && shell->windowCode() == code)
                found.push_back(shell);
        }
        return found;
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        app.WM->NewWindowIs(WindowManager::Begin);
        FailingAllocations::onlyTheProgramsOwn(true);
        FailingAllocations::count();
        (shell.*window.open)();
        const long allocations = FailingAllocations::stop();
        FailingAllocations::onlyTheProgramsOwn(false);
        ASSERT_EQ(windowsOf(window.code).size(), 1u);
        windowsOf(window.code).front()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_GT(allocations, 100);
        std::set<long> steps;
        for (long n = 1; n <= std::min(allocations, 12L); ++n)
            steps.insert(n);
        for (long n = 13; n < allocations; n += std::max(1L, allocations / 30))
            steps.insert(n);
        for (long n = std::max(1L, allocations - 6); n <= allocations; ++n)
            steps.insert(n);
        int told = 0;
        int openedTold = 0;
        int ended = 0;
        for (const long n : steps) {
            const std::string where = "allocation " + std::to_string(n) + " of " + std::to_string(allocations);
            // A child that hangs is ended by its alarm, as one that crashes.
            const int result = ChildProcess::run([] { return alarm(60), true; }, [&] {
                dialogs.boxes.clear();
                app.WM->NewWindowIs(WindowManager::Begin);
                FailingAllocations::onlyTheProgramsOwn(true);
                FailingAllocations::count(n);
                (shell.*window.open)();
                FailingAllocations::stop();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QApplication::processEvents();
                const std::vector<ShellWindow*> made = windowsOf(window.code);
                if (made.size() == 1 && made.front()->isVisible() && dialogs.failures().isEmpty())
                    return int(Opened);
                // A window made whole whose own work as it opened ran out of
                // memory tells it in the machine's words too.
                if (made.size() == 1 && made.front()->isVisible()
                    && dialogs.failures() == QStringList{OutOfMemory::commandTold()})
                    return int(OpenedToldInWords);
                if (dialogs.failures() != QStringList{OutOfMemory::windowTold()}) {
                    std::fprintf(stderr, "told: %s\n", qPrintable(dialogs.failures().join(QStringLiteral(" | "))));
                    return int(ToldOtherwise);
                }
                if (!made.empty())
                    return int(HalfMade);
                (shell.*window.open)();
                const std::vector<ShellWindow*> again = windowsOf(window.code);
                return again.size() == 1 && again.front()->isVisible() ? int(ToldInWords) : int(NotAgain);
            });
            EXPECT_TRUE(result == Opened || result == ToldInWords || result == OpenedToldInWords
                        || result == EXIT_FAILURE)
                << where << ": the child ended " << result << " (-1: by a signal or a hang)";
            told += result == ToldInWords;
            openedTold += result == OpenedToldInWords;
            ended += result == EXIT_FAILURE;
            if (result == EXIT_FAILURE)
                std::cout << where << ": ended in the closing words\n";
        }
        std::cout << window.name << ", " << steps.size() << " openings: " << told << " refused in words, "
                  << openedTold << " opened and told in words, " << ended << " ended\n";
        EXPECT_GT(told + openedTold, 0);
    }
    StationPool::setThreads(threads);
}
