// A command of a window on a machine out of memory, driven with real events:
// whichever allocation of the program's own code fails as the command runs
// (its change, the classes it computes through, whose own catches met the
// failure, its judgement, its window's redraw), the design is the one
// before, one box tells it in the machine's words and no box a program's
// fault, and the next command and a save come out as in a process where
// nothing failed; or the command runs whole as without the failure. Each
// failed command runs in a process of its own, the station passes on the
// calling thread; a child forked from a process whose earlier tests left
// threads behind may inherit a lock one of them held, so the test runs in a
// process of its own (the entry command_out_of_memory).

#include "TutorShell.h"

#include "analysis/widgets/winStable.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/OutOfMemory.h"
#include "core/StationPool.h"
#include "support/SavedDesignBytes.h"
#include "support/ChildProcess.h"
#include "support/FailingAllocations.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using W = WriteReadCore;

// How a child's command ended.
enum Ended {
    AsWithout = 20,
    ToldInWords = 21,
    KeptOtherwise = 30,
    NotPutBack = 31,
    ToldOtherwise = 32,
    NextOtherwise = 33,
    SavedOtherwise = 34,
};

// A window's command: the window from its menu, what the user does before
// the command (with memory to spare), and the command, one click.
struct Command {
    const char* name;
    const char* menu;
    int code;
    std::function<void(QWidget*)> prepare;
    std::function<void(QWidget*)> run;
    // Whether the command changes the design.
    bool keeps;
    // Whether it runs under no handler of the program's own (the analysis
    // windows' buttons pass their failures to the application's guard): a
    // want of memory that comes out through the toolkit's delivery of the
    // click ends the program in its closing words.
    bool mayEnd = false;
};

void click(QAbstractButton* button)
{
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

const Command commands[] = {
    {"plan view: bow waterline factor up", "DesignBirdview", WindowManager::Birdview, nullptr,
     [](QWidget* w) { click(static_cast<winBirdview*>(w)->laWb->upButton()); }, true},
    {"profile: bow seam factor up", "DesignSideview", WindowManager::Sideview, nullptr,
     [](QWidget* w) { click(static_cast<winSideview*>(w)->laSb->upButton()); }, true},
    {"curve of areas: mid-bow factor up", "DesignCurveOfAreas", WindowManager::CurveArea, nullptr,
     [](QWidget* w) { click(static_cast<winCurveArea*>(w)->laAmb->upButton()); }, true},
    {"cross section: its range of sections drawn", "DesignCrossX", WindowManager::CrossX, nullptr,
     [](QWidget* w) { click(static_cast<winCrossX*>(w)->pbDrawRange); }, false},
    {"rocker tweak: a point's height down", "TweakRocker", WindowManager::TweakRocker,
     [](QWidget* w) {
         // A point chosen by a click on the strip below the curve.
         QWidget* strip = static_cast<winTweakRocker*>(w)->cnWhereSelectedBezHost;
         QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip->width() * 2 / 5, strip->height() / 2));
         QApplication::processEvents();
     },
     [](QWidget* w) { click(static_cast<winTweakRocker*>(w)->udaRockHeight->downButton()); }, true},
    {"rocker tweak: its curve analysis drawn", "TweakRocker", WindowManager::TweakRocker, nullptr,
     [](QWidget* w) { click(static_cast<winTweakRocker*>(w)->pbHair); }, false},
    {"stability: the level polygons drawn", "AnalysisStable", WindowManager::Stable, nullptr,
     [](QWidget* w) { click(static_cast<winStable*>(w)->pbDrawRange); }, false, true},
};

class CommandsOutOfMemory : public ::testing::Test, protected TutorShell {};

}  // namespace

TEST_F(CommandsOutOfMemory, DISABLED_ACommandThatRunsOutOfMemoryKeepsNothingAndTellsItInTheMachinesWords)
{
    const int threads = StationPool::threads();
    StationPool::setThreads(1);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Saved"));
    const QString without = folder.filePath(QStringLiteral("Without"));
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        DesignRoundTrip::closeAllWindows();
        DesignRoundTrip::makeTutorStart(k);
        // As a user comes to it from another design window.
        app.WM->NewWindowIs(command.code == WindowManager::Birdview ? WindowManager::Sideview
                                                                    : WindowManager::Birdview);
        QWidget* w = drive.openFromMenu(app, command.menu, command.code);
        ASSERT_NE(w, nullptr);
        if (command.prepare)
            command.prepare(w);
        WindowDrive::settle(w);
        ASSERT_FALSE(HasFatalFailure());
        const W::CopyParts before = k.kayakCore->keepNow();
        // The command with memory to spare, in a child as every other: what
        // it tells and saves, and how many allocations of the program's own
        // it asks for.
        const int unfailed = ChildProcess::run([] { return alarm(120), true; }, [&] {
            dialogs.messages.clear();
            dialogs.boxes.clear();
            FailingAllocations::onlyTheProgramsOwn(true);
            FailingAllocations::count();
            command.run(w);
            const long asked = FailingAllocations::stop();
            FailingAllocations::onlyTheProgramsOwn(false);
            WindowDrive::settle(w);
            if (!dialogs.failures().isEmpty() || DesignRoundTrip::same(k.kayakCore->keepNow(), before) == command.keeps)
                return 1;
            QFile out(without);
            if (!out.open(QIODevice::WriteOnly))
                return 2;
            out.write(QByteArray::number(qlonglong(asked)) + '\x1f' + dialogs.messages.join(QChar(0x1e)).toUtf8()
                      + '\x1f' + SavedDesignBytes::of(k, file));
            return 0;
        });
        ASSERT_EQ(unfailed, 0) << "the command without a failure";
        QFile in(without);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QList<QByteArray> parts = in.readAll().split('\x1f');
        ASSERT_EQ(parts.size(), 3);
        const long allocations = parts[0].toLong();
        const QStringList toldWithout =
            parts[1].isEmpty() ? QStringList() : QString::fromUtf8(parts[1]).split(QChar(0x1e));
        const QByteArray savedWithout = parts[2];
        ASSERT_GT(allocations, 10);
        std::set<long> steps;
        for (long n = 1; n <= std::min(allocations, 20L); ++n)
            steps.insert(n);
        for (long n = 21; n < allocations; n += std::max(1L, allocations / 45))
            steps.insert(n);
        for (long n = std::max(1L, allocations - 10); n <= allocations; ++n)
            steps.insert(n);
        int told = 0;
        int ended = 0;
        for (const long n : steps) {
            const std::string where = "allocation " + std::to_string(n) + " of " + std::to_string(allocations);
            const int result = ChildProcess::run([] { return alarm(120), true; }, [&] {
                dialogs.messages.clear();
                dialogs.boxes.clear();
                FailingAllocations::onlyTheProgramsOwn(true);
                FailingAllocations::count(n);
                command.run(w);
                FailingAllocations::stop();
                FailingAllocations::onlyTheProgramsOwn(false);
                WindowDrive::settle(w);
                const auto say = [&](const char* what) {
                    std::fprintf(stderr, "%s: %s; told: %s\n", where.c_str(), what,
                                 qPrintable(dialogs.messages.join(QStringLiteral(" | "))));
                };
                const bool asBefore = DesignRoundTrip::same(k.kayakCore->keepNow(), before);
                const bool asKept = asBefore != command.keeps && SavedDesignBytes::of(k, file) == savedWithout;
                if (asKept && dialogs.messages == toldWithout)
                    return int(AsWithout);
                if (!asBefore) {
                    say(asKept ? "kept, told otherwise" : "kept another design");
                    return int(asKept ? KeptOtherwise : NotPutBack);
                }
                if (dialogs.messages != QStringList{OutOfMemory::commandTold()}) {
                    say("put back, told otherwise");
                    return int(ToldOtherwise);
                }
                // The next command, with memory to spare, as without the
                // failure; and its save.
                dialogs.messages.clear();
                dialogs.boxes.clear();
                command.run(w);
                WindowDrive::settle(w);
                if (dialogs.messages != toldWithout) {
                    say("the next command told otherwise");
                    return int(NextOtherwise);
                }
                if (SavedDesignBytes::of(k, file) != savedWithout) {
                    say("the next command saved otherwise");
                    return int(SavedOtherwise);
                }
                return int(ToldInWords);
            });
            EXPECT_TRUE(result == AsWithout || result == ToldInWords || (command.mayEnd && result == EXIT_FAILURE))
                << where << ": the child ended " << result << " (-1: by a signal or a hang)";
            told += result == ToldInWords;
            ended += result == EXIT_FAILURE;
            if (result == EXIT_FAILURE)
                std::cout << where << ": ended in the closing words\n";
        }
        std::cout << command.name << ", " << steps.size() << " commands: " << told << " told in words, " << ended
                  << " ended\n";
        EXPECT_GT(told, 0);
    }
    StationPool::setThreads(threads);
}
