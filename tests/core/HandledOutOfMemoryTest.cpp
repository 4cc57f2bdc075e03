// A want of memory a class's own catch meets goes on to the handler above
// that puts the work back and tells it (a window's handler, a command, the
// design door or gate), so nothing of the work it stopped is kept; with no
// such handler above, or past the toolkit's delivery of an event, the catch
// tells it in the machine's words and goes on as before. Any other failure
// is the class's, told in its own words, wherever it comes.

#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"
#include "core/StationPool.h"
#include "support/ScriptedDialogService.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Each way a class's catch tells the failure it met, and the box it gives
// for a failure of its own.
struct Telling {
    const char* name;
    std::function<void()> tell;
    QString ownBox;
};

const Telling tellings[] = {
    {"show", [] { FailureReporter::show(QStringLiteral("Exception: Hull shown")); },
     QStringLiteral("Exception: Hull shown")},
    {"report", [] { FailureReporter::report(QStringLiteral("Exception: Hull reported")); },
     QStringLiteral("Exception: Hull reported")},
    {"reportModule", [] { FailureReporter::reportModule(QStringLiteral("Hull"), QStringLiteral("Module")); },
     FailureReporter::moduleBlock(QStringLiteral("Hull"), QStringLiteral("Module"))},
    {"reportControl",
     [] {
         FailureReporter::reportControl(QStringLiteral("winHull"), QStringLiteral("tfLength"), QStringLiteral("Lost"),
                                        QStringLiteral("winHull.tfLength.Lost"));
     },
     FailureReporter::controlBlock(QStringLiteral("winHull"), QStringLiteral("tfLength"), QStringLiteral("Lost"),
                                   QStringLiteral("winHull.tfLength.Lost"))},
};

// Where the catch stands: under how many handlers that take a want of
// memory, and whether the toolkit's delivery of an event lies between.
struct Standing {
    const char* name;
    std::function<void(const std::function<void()>&)> within;
    bool passesOn;
};

const Standing standings[] = {
    {"no handler above", [](const std::function<void()>& work) { work(); }, false},
    {"a handler above",
     [](const std::function<void()>& work) {
         const OutOfMemory::Handled handler;
         work();
     },
     true},
    {"a handler above a handler",
     [](const std::function<void()>& work) {
         const OutOfMemory::Handled outer;
         const OutOfMemory::Handled inner;
         work();
     },
     true},
    {"an event delivered under a handler",
     [](const std::function<void()>& work) {
         const OutOfMemory::Handled handler;
         const OutOfMemory::Handled delivered(false);
         work();
     },
     false},
    {"a handler ended before",
     [](const std::function<void()>& work) {
         { const OutOfMemory::Handled ended; }
         work();
     },
     false},
    {"a handler within a delivered event",
     [](const std::function<void()>& work) {
         const OutOfMemory::Handled delivered(false);
         const OutOfMemory::Handled handler;
         work();
     },
     true},
};

// The work of a class whose catch meets the failure and tells it, then goes
// on: true when it went on past its catch.
bool classWork(const std::function<void()>& fail, const std::function<void()>& tell)
{
    try {
        fail();
    } catch (const std::exception&) {
        tell();
    }
    return true;
}

}  // namespace

TEST(HandledOutOfMemory, ACatchPassesTheMachinesWantOnToTheHandlerAboveAndTellsAnyOtherItself)
{
    for (const Standing& standing : standings) {
        for (const Telling& telling : tellings) {
            SCOPED_TRACE(std::string(standing.name) + ", " + telling.name);
            ScriptedDialogService dialogs;
            bool wentOn = false;
            bool passed = false;
            try {
                standing.within([&] { wentOn = classWork([] { throw std::bad_alloc(); }, telling.tell); });
            } catch (const std::bad_alloc&) {
                passed = true;
            }
            EXPECT_EQ(passed, standing.passesOn);
            EXPECT_EQ(wentOn, !standing.passesOn);
            if (standing.passesOn)
                EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
            else
                EXPECT_EQ(dialogs.failures(), QStringList{OutOfMemory::commandTold()});
            // A failure of the class's own is told in its words, and the
            // class goes on, whatever handler stands above.
            dialogs.messages.clear();
            dialogs.boxes.clear();
            wentOn = false;
            EXPECT_NO_THROW(standing.within(
                [&] { wentOn = classWork([] { throw std::runtime_error("the class's own"); }, telling.tell); }));
            EXPECT_TRUE(wentOn);
            EXPECT_EQ(dialogs.failures(), QStringList{telling.ownBox});
            EXPECT_FALSE(OutOfMemory::handledAbove());
        }
    }
}

// The words a handler tells the want of memory in are told, not passed on
// again to a handler above it.
TEST(HandledOutOfMemory, TheMachinesWordsAreToldUnderAnyHandler)
{
    ScriptedDialogService dialogs;
    const OutOfMemory::Handled outer;
    try {
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        EXPECT_NO_THROW(FailureReporter::show(OutOfMemory::commandTold()));
        EXPECT_NO_THROW(FailureReporter::report(OutOfMemory::windowTold()));
    }
    EXPECT_EQ(dialogs.failures(), (QStringList{OutOfMemory::commandTold(), OutOfMemory::windowTold()}));
}

// A station's work spread over the pool stands where its caller stands: a
// want of memory its catch meets under a handler fails the pass, on
// whichever thread the station ran, and tells nothing; with no handler
// above, the pass ends and the catch's box comes once, in the machine's
// words.
TEST(HandledOutOfMemory, AStationsCatchStandsWhereThePassesCallerStands)
{
    const int threads = StationPool::threads();
    for (const int spread : {1, 2, 4, 7}) {
        StationPool::setThreads(spread);
        for (const bool handled : {false, true}) {
            for (const int failing : {0, 19, 38}) {
                SCOPED_TRACE("threads " + std::to_string(spread) + (handled ? ", handled" : ", unhandled")
                             + ", station " + std::to_string(failing));
                ScriptedDialogService dialogs;
                std::optional<OutOfMemory::Handled> handler;
                if (handled)
                    handler.emplace();
                bool passed = false;
                try {
                    StationPool::forEach(39, [&](int k) {
                        if (k != failing)
                            return;
                        try {
                            throw std::bad_alloc();
                        } catch (const std::exception&) {
                            FailureReporter::show(QStringLiteral("Exception: Station %1").arg(k));
                        }
                    });
                } catch (const std::bad_alloc&) {
                    passed = true;
                }
                handler.reset();
                EXPECT_EQ(passed, handled);
                if (handled)
                    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
                else
                    EXPECT_EQ(dialogs.failures(), QStringList{OutOfMemory::commandTold()});
            }
        }
    }
    StationPool::setThreads(threads);
}
