#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/HeldFailures.h"
#include "core/StationPool.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogService.h"

#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The pool at a count of threads for one case, the default again after it.
class StationPoolTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { StationPool::setThreads(GetParam()); }
    void TearDown() override { StationPool::setThreads(0); }
    ScriptedDialogService dialogs;
};

// Long enough that a worker started with the pass takes some of the
// stations before the calling thread is through them.
void aWhile()
{
    std::this_thread::sleep_for(std::chrono::microseconds(300));
}

// What a pass of 40 stations tells where stations 7, 19 and 33 each tell
// a failure, a notice and a log line, and 19 beeps: the boxes and the log
// in station order, whatever thread ran each.
TEST_P(StationPoolTest, WhatTheStationsTellIsToldInTheirOrder)
{
    const LogCapture log;
    std::vector<int> ran(40, 0);
    StationPool::forEach(40, [&](int i) {
        aWhile();
        ++ran[static_cast<std::size_t>(i)];
        if (i == 7 || i == 19 || i == 33) {
            FailureReporter::show(QStringLiteral("failure at %1").arg(i));
            FailureReporter::log(QStringLiteral("log at %1").arg(i));
            DialogService::instance().showMessage(QStringLiteral("notice at %1").arg(i),
                                                  DialogService::MessageKind::Notice);
        }
        if (i == 19)
            DialogService::instance().beep();
    });
    EXPECT_EQ(ran, std::vector<int>(40, 1));
    EXPECT_EQ(dialogs.messages, (QStringList{"failure at 7", "notice at 7", "failure at 19", "notice at 19",
                                             "failure at 33", "notice at 33"}));
    EXPECT_EQ(dialogs.failures(), (QStringList{"failure at 7", "failure at 19", "failure at 33"}));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(LogCapture::lines(), (QStringList{"log at 7", "log at 19", "log at 33"}));
}

// A failure thrown out of stations 12 and 25 is thrown again once what the
// stations before 12 told is told; what 12 told before it threw is told,
// and nothing of the stations after it.
TEST_P(StationPoolTest, TheFirstFailureInStationOrderIsThrownAfterWhatCameBefore)
{
    std::atomic<int> ran{0};
    try {
        StationPool::forEach(40, [&](int i) {
            aWhile();
            ++ran;
            if (i == 3 || i == 12 || i == 30)
                FailureReporter::show(QStringLiteral("told at %1").arg(i));
            if (i == 12 || i == 25)
                throw CheckedFailure(QStringLiteral("thrown at %1").arg(i).toStdString());
        });
        FAIL() << "no failure came out of the pass";
    } catch (const CheckedFailure& failure) {
        EXPECT_STREQ(failure.what(), "thrown at 12");
    }
    EXPECT_EQ(dialogs.messages, (QStringList{"told at 3", "told at 12"}));
    // A loop on one thread stops at the failure.
    if (GetParam() == 1)
        EXPECT_EQ(ran.load(), 13);
}

// The two-part form: every first part on the calling thread in station
// order, each second part after its first, a first part that throws ending
// the pass there, and what each station told in the order of a loop running
// both parts station by station.
TEST_P(StationPoolTest, TwoPartsTellAsALoopOfBoth)
{
    const QThread* caller = QThread::currentThread();
    std::vector<int> firstOrder;
    std::vector<int> secondRan(30, 0);
    bool firstOnCaller = true;
    try {
        StationPool::forEach(
            30,
            [&](int i) {
                firstOnCaller = firstOnCaller && QThread::currentThread() == caller;
                firstOrder.push_back(i);
                if (i % 10 == 4)
                    FailureReporter::show(QStringLiteral("first %1").arg(i));
                if (i == 24)
                    throw CheckedFailure("first part of 24");
            },
            [&](int i) {
                aWhile();
                ++secondRan[static_cast<std::size_t>(i)];
                if (i % 10 == 4 || i % 10 == 5)
                    FailureReporter::show(QStringLiteral("second %1").arg(i));
            });
        FAIL() << "no failure came out of the pass";
    } catch (const CheckedFailure& failure) {
        EXPECT_STREQ(failure.what(), "first part of 24");
    }
    EXPECT_TRUE(firstOnCaller);
    std::vector<int> upTo24(25);
    for (int i = 0; i < 25; ++i)
        upTo24[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(firstOrder, upTo24);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(secondRan[static_cast<std::size_t>(i)], i < 24 ? 1 : 0) << "station " << i;
    EXPECT_EQ(dialogs.messages, (QStringList{"first 4", "second 4", "second 5", "first 14", "second 14", "second 15",
                                             "first 24"}));
}

// A holder around the pass holds what the stations told, each distinct
// text once, as it holds a loop's.
TEST_P(StationPoolTest, AHolderAroundThePassHoldsWhatItTells)
{
    QList<DialogService::Message> held;
    {
        const HeldFailures holder;
        StationPool::forEach(24, [&](int i) {
            aWhile();
            FailureReporter::show(i % 2 ? QStringLiteral("odd") : QStringLiteral("even %1").arg(i / 8));
        });
        held = holder.messages();
    }
    QStringList texts;
    for (const DialogService::Message& m : held)
        texts.append(m.text);
    EXPECT_EQ(texts, (QStringList{"even 0", "odd", "even 1", "even 2"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Threads, StationPoolTest, ::testing::Values(1, 2, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "threads" + std::to_string(info.param);
                         });

TEST(StationPool, AtSeveralThreadsTheStationsRunOnMoreThanOne)
{
    StationPool::setThreads(4);
    QSet<const QThread*> threads;
    std::mutex mutex;
    std::atomic<bool> nestedOnItsThread{true};
    StationPool::forEach(32, [&](int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const QThread* self = QThread::currentThread();
        // A pass inside a station's work runs on that station's thread.
        StationPool::forEach(3, [&](int) {
            if (QThread::currentThread() != self)
                nestedOnItsThread = false;
        });
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(self);
    });
    StationPool::setThreads(0);
    EXPECT_GT(threads.size(), 1);
    EXPECT_TRUE(nestedOnItsThread.load());
}

// However many stations and threads, and however the runs of each stretch
// fall to the threads, every station runs once: passes of light stations,
// whose runs the threads take from one another as fast as they can, and of
// stations of unequal weight.
TEST(StationPool, EveryStationRunsOnceWhateverTheCountAndThreads)
{
    for (const int threads : {2, 3, 4, 7}) {
        StationPool::setThreads(threads);
        for (const int count : {1, 2, 3, 7, 8, 9, 15, 16, 17, 63, 64, 65, 255, 256, 257, 801}) {
            for (const bool uneven : {false, true}) {
                std::vector<std::atomic<int>> ran(static_cast<std::size_t>(count));
                StationPool::forEach(count, [&](int i) {
                    if (uneven && i % 5 == 0)
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                    ran[static_cast<std::size_t>(i)].fetch_add(1);
                });
                int once = 0;
                for (const std::atomic<int>& r : ran)
                    once += r.load() == 1 ? 1 : 0;
                EXPECT_EQ(once, count) << threads << " threads, " << count << " stations, uneven " << uneven;
            }
        }
    }
    StationPool::setThreads(0);
}

// A process forked from one whose pool has threads has none of them, though
// its copy of the pool counts them (and may hold a lock one of them held as
// the process forked): its passes run whole on its own thread, and the
// process it came from goes on spreading its own.
TEST(StationPool, AForkedProcessRunsItsPassesOnItsOwnThread)
{
    StationPool::setThreads(4);
    const auto spreadOver = [] {
        QSet<const QThread*> threads;
        std::mutex mutex;
        int ran = 0;
        StationPool::forEach(64, [&](int) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            const std::lock_guard<std::mutex> lock(mutex);
            threads.insert(QThread::currentThread());
            ++ran;
        });
        return std::make_pair(threads, ran);
    };
    ASSERT_GT(spreadOver().first.size(), 1);
    const int child = ChildProcess::runWithTimeLimit(30, [&] {
        if (StationPool::threads() != 1)
            return 1;
        const auto [threads, ran] = spreadOver();
        return threads == QSet<const QThread*>{QThread::currentThread()} && ran == 64 ? 0 : 2;
    });
    EXPECT_EQ(child, 0);
    EXPECT_GT(spreadOver().first.size(), 1);
    StationPool::setThreads(0);
}

TEST(StationPool, TheCountSetIsTheCountUsedAndNoneGivesTheDefaultBack)
{
    const int byDefault = StationPool::threads();
    EXPECT_GE(byDefault, 1);
    StationPool::setThreads(3);
    EXPECT_EQ(StationPool::threads(), 3);
    StationPool::setThreads(0);
    EXPECT_EQ(StationPool::threads(), byDefault);
}

}  // namespace
