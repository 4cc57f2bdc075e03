// The design windows opened, and a value typed in the profile and in the
// plan view, and the tweak windows opened with a point moved and added and
// the switch clicked in each, on a machine out of memory, Qt's own allocations among those
// that fail, with the memory reserve the program keeps: where today the
// toolkit writes through the null pointer it was given (a field's
// connections as it is made, its text's accessibility record), the failing
// allocation is given the reserve's room and the work runs whole. Then one
// box tells the want of memory in the machine's words and the reserve is
// kept again; or, where no memory is left for it, the program closes in its
// closing words with the design's unsaved changes kept aside as a snapshot.
// Never a crash, a hang or a box naming the program's code. Each failure
// runs in a child process, the station passes on the calling thread; a child
// forked from a process whose earlier tests left threads behind may inherit
// a lock one of them held, so each test runs in a process of its own (the
// entries windows_on_the_memory_reserve, windows_under_an_address_bound and
// tweak_windows_on_the_memory_reserve).

#include "TutorShell.h"

#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/DesignStoreIndex.h"
#include "core/MemoryReserve.h"
#include "core/OutOfMemory.h"
#include "core/StationPool.h"
#include "design/WriteReadCore.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFolders.h"
#include "support/ChildProcess.h"
#include "support/FailingAllocations.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/UpDownArrows.h"
#include "windows/widgets/TweakWindow.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// How a child ended; EXIT_FAILURE is the program's own closing.
enum Ended {
    Whole = 0,
    WholeUntold = 10,
    NotWhole = 11,
    ToldOtherwise = 12,
    ReserveNotKept = 13,
    NoBound = 14,
    NotPrepared = 15,
};

struct Action {
    const char* name;
    // The window the action starts from (by its menu item), with memory to
    // spare; none for the start window.
    const char* from;
    int fromCode;
    // The action, by real events; whether it took, once run.
    std::function<void(TutorShell&)> run;
    std::function<bool(TutorShell&)> took;
    // What the user does in that window first, with memory to spare (a
    // point chosen), and what the action is judged against noted.
    std::function<void(TutorShell&)> ready = nullptr;
};

int stored(TutorShell& s, int row)
{
    return s.k.kayakCore->coreNow_Int.get2(row);
}

// The menu item chosen as the menu's click delivers it: queued, so that the
// application's guard delivers the window's making.
void choose(TutorShell& s, const char* item)
{
    Menu::EnableMenuItems();
    QAction* action = s.app.menuItem(QLatin1String(item));
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    for (int round = 0; round < 5; ++round) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Action opening(const char* name, const char* item, int code)
{
    return {name, code == WindowManager::Birdview ? "DesignSideview" : "DesignBirdview",
            code == WindowManager::Birdview ? WindowManager::Sideview : WindowManager::Birdview,
            [item](TutorShell& s) { choose(s, item); },
            [code](TutorShell& s) {
                QWidget* front = WindowList::front();
                return front && front->isVisible() && s.app.WM->getCurrentWindow() == code;
            }};
}

const Action actions[] = {
    opening("Design > Birdview", "DesignBirdview", WindowManager::Birdview),
    opening("Design > Sideview", "DesignSideview", WindowManager::Sideview),
    opening("Design > Curve of Areas", "DesignCurveOfAreas", WindowManager::CurveArea),
    opening("Design > Cross Section", "DesignCrossX", WindowManager::CrossX),
    {"profile: the rocker's bow factor typed", "DesignSideview", WindowManager::Sideview,
     [](TutorShell&) {
         auto* w = qobject_cast<winSideview*>(WindowList::front());
         WindowDrive::type(w, w->tfRb, QStringLiteral("60"));
         WindowDrive::settle(w);
     },
     [](TutorShell& s) { return stored(s, DesignStore::iRock_B) == 60; }},
    {"plan view: the length typed", "DesignBirdview", WindowManager::Birdview,
     [](TutorShell&) {
         auto* w = qobject_cast<winBirdview*>(WindowList::front());
         WindowDrive::type(w, w->tfLength, QStringLiteral("510"));
         WindowDrive::settle(w);
     },
     [](TutorShell& s) { return stored(s, DesignStore::iLength) == 5100; }},
};

// A tweak window's curve, its points read one by one: a list made here would
// ask for memory where the test judges a child out of it.
struct TweakCurve {
    int code;
    int count(TutorShell& s) const
    {
        return code == WindowManager::TweakRocker ? s.k.kayakCore->rockerCurve()->rockPointCount()
                                                  : s.k.kayakCore->seamWidthCurve()->seamWidthPointCount();
    }
    // The points folded into one number, each by its place.
    long long fold(TutorShell& s) const
    {
        TwkRckBez& rocker = *s.k.kayakCore->rockerCurve();
        TwkSmWthBez& seam = *s.k.kayakCore->seamWidthCurve();
        const bool isRocker = code == WindowManager::TweakRocker;
        long long folded = count(s);
        for (int i = 0; i < count(s); ++i) {
            const int x = isRocker ? rocker.getRockX(i) : seam.getSmWthX(i);
            const int y = isRocker ? rocker.getRockY(i) : seam.getSmWthY(i);
            folded = folded * 1000003 + (i + 1) * (x * 7919LL + y);
        }
        return folded;
    }
    int inUseRow() const
    {
        return code == WindowManager::TweakRocker ? DesignStore::iTwkRockInUse : DesignStore::iTwkSmWthInUse;
    }
};

// What the tweak window's command is judged against, noted as it is made
// ready.
long long pointsBefore = 0;
int countBefore = 0;
int inUseBefore = 0;

TweakWindow* tweakInFront()
{
    return qobject_cast<TweakWindow*>(WindowList::front());
}

// The station pixel of the strip below the curve, two fifths along the hull.
QPoint onTheStrip(TutorShell& s)
{
    TweakWindow* w = tweakInFront();
    return {w->cnWhereSelectedBez->xPixelFromX(stored(s, DesignStore::iLength) * 2 / 5), 7};
}

void noteBefore(TutorShell& s, TweakCurve curve)
{
    pointsBefore = curve.fold(s);
    countBefore = curve.count(s);
    inUseBefore = stored(s, curve.inUseRow());
}

UpDownArrows* valueArrows(int code)
{
    QWidget* w = WindowList::front();
    return code == WindowManager::TweakRocker ? qobject_cast<winTweakRocker*>(w)->udaRockHeight
                                              : qobject_cast<winTweakSmWth*>(w)->udaSeamWidth;
}

QCheckBox* tweakSwitch(int code)
{
    QWidget* w = WindowList::front();
    return code == WindowManager::TweakRocker ? qobject_cast<winTweakRocker*>(w)->cbTwkRockerOn
                                              : qobject_cast<winTweakSmWth*>(w)->cbTwkSmWthOn;
}

// A tweak window opened, and its commands: a point moved by its value's
// arrow (the point chosen first by a click on the strip), a point added by a
// Shift-click on the strip, the switch clicked.
struct TweakNames {
    const char* window;
    const char* moved;
    const char* added;
    const char* switched;
};

std::vector<Action> tweakActions(const TweakNames& names, const char* item, int code)
{
    const TweakCurve curve{code};
    std::vector<Action> made;
    made.push_back(opening(names.window, item, code));
    made.push_back({names.moved, item, code,
                    [code](TutorShell&) {
                        TweakWindow* w = tweakInFront();
                        QTest::mouseClick(valueArrows(code)->downButton(), Qt::LeftButton);
                        WindowDrive::settle(w);
                    },
                    [curve](TutorShell& s) { return curve.count(s) == countBefore && curve.fold(s) != pointsBefore; },
                    [curve](TutorShell& s) {
                        TweakWindow* w = tweakInFront();
                        QTest::mouseClick(w->cnWhereSelectedBezHost, Qt::LeftButton, Qt::NoModifier, onTheStrip(s));
                        WindowDrive::settle(w);
                        noteBefore(s, curve);
                    }});
    made.push_back({names.added, item, code,
                    [](TutorShell& s) {
                        TweakWindow* w = tweakInFront();
                        QTest::mouseClick(w->cnWhereSelectedBezHost, Qt::LeftButton, Qt::ShiftModifier, onTheStrip(s));
                        WindowDrive::settle(w);
                    },
                    [curve](TutorShell& s) { return curve.count(s) == countBefore + 1; },
                    [curve](TutorShell& s) { noteBefore(s, curve); }});
    made.push_back({names.switched, item, code,
                    [code](TutorShell&) {
                        TweakWindow* w = tweakInFront();
                        QTest::mouseClick(tweakSwitch(code), Qt::LeftButton);
                        WindowDrive::settle(w);
                    },
                    [curve](TutorShell& s) { return stored(s, curve.inUseRow()) != inUseBefore; },
                    [curve](TutorShell& s) { noteBefore(s, curve); }});
    return made;
}

std::vector<Action> inTheTweakWindows()
{
    std::vector<Action> made = tweakActions({"Tweak > Rocker", "rocker tweak: a point moved",
                                             "rocker tweak: a point added", "rocker tweak: the switch clicked"},
                                            "TweakRocker", WindowManager::TweakRocker);
    for (Action& a : tweakActions({"Tweak > Seam Width", "seam-width tweak: a point moved",
                                   "seam-width tweak: a point added", "seam-width tweak: the switch clicked"},
                                  "TweakBirdSeamline", WindowManager::TweakSmWth))
        made.push_back(std::move(a));
    return made;
}

// The snapshots of changes not saved in the snapshot folder.
QStringList notSavedSnapshots()
{
    QStringList found;
    QDirIterator files(DesignFolders::rfolderHalvorenSnapshot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (file.contains(QStringLiteral("_X")))
            found << file;
    }
    return found;
}

}  // namespace

// The C library's own allocation, which no stand-in (and no reserve) is
// asked for.
extern "C" void* __libc_malloc(std::size_t size);

namespace {

// The test's own snapshot folder emptied: each child writes its snapshots
// (the timed ones of its window changes among them) afresh.
void clearSnapshots()
{
    QDir(DesignFolders::rfolderHalvorenSnapshot()).removeRecursively();
}

// The address space the process maps, bytes.
long long mappedNow()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long long pages = -1;
    if (std::fscanf(statm, "%lld", &pages) != 1)
        pages = -1;
    std::fclose(statm);
    return pages < 0 ? -1 : pages * sysconf(_SC_PAGESIZE);
}

class MemoryReserveWindows : public ::testing::Test, protected TutorShell {
protected:
    // In the child, with memory to spare: the action's window to start
    // from, the design changed and not saved (the bow seam factor typed in
    // the profile). Qt's painting hands work to threads of its own, which a
    // child forked after the parent painted would wait on for ever: the
    // windows are made only in the child. False when it could not be made.
    bool prepare(const Action& action)
    {
        dialogs.messages.clear();
        app.WM->NewWindowIs(WindowManager::Birdview);
        auto* profile = qobject_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
        if (!profile)
            return false;
        WindowDrive::type(profile, profile->tfSb, QStringLiteral("70"));
        if (stored(*this, DesignStore::iSeamHt_B) != 70)
            return false;
        if (action.fromCode != WindowManager::Sideview && !drive.openFromMenu(app, action.from, action.fromCode))
            return false;
        if (action.ready)
            action.ready(*this);
        if (!dialogs.messages.isEmpty())
            std::fprintf(stderr, "not prepared: %s\n", qPrintable(dialogs.messages.join(QStringLiteral(" | "))));
        return dialogs.messages.isEmpty();
    }

    // In the child: the action run, then how it ended. Whole: it took, one
    // box told the want of memory in the machine's words (or none where
    // nothing failed, when that may be) and the reserve is kept again.
    int runAndJudge(const Action& action, const std::string& where, bool mayBeUntold, long failing = 0)
    {
        action.run(*this);
        // The action asks for a few allocations more or fewer from run to
        // run: one sampled near its end may never come.
        if (FailingAllocations::stop() < failing)
            mayBeUntold = true;
        // An allocation of the test's own between the events it sends spends
        // the reserve outside any delivery; the program's next event sees to
        // it, as this one does.
        QEvent next(QEvent::User);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &next);
        const auto say = [&](const char* what) {
            std::fprintf(stderr, "%s: %s; told: %s\n", where.c_str(), what,
                         qPrintable(dialogs.messages.join(QStringLiteral(" | "))));
        };
        if (!action.took(*this)) {
            say("not whole");
            return int(NotWhole);
        }
        if (dialogs.messages.isEmpty() && mayBeUntold)
            return int(Whole);
        if (dialogs.messages.size() != 1 || !OutOfMemory::isTold(dialogs.messages.front())) {
            say(dialogs.messages.isEmpty() ? "untold" : "told otherwise");
            return int(dialogs.messages.isEmpty() ? WholeUntold : ToldOtherwise);
        }
        if (MemoryReserve::spent()) {
            say("the reserve not kept again");
            return int(ReserveNotKept);
        }
        return int(Whole);
    }

    // Every allocation counted, the C library's among them; each sampled one
    // failing in turn finds the reserve.
    void sampleEachAllocation(const std::vector<Action>& sweep)
    {
        const int threads = StationPool::threads();
        StationPool::setThreads(1);
        for (const Action& action : sweep) {
            SCOPED_TRACE(action.name);
            // The action with memory to spare, in a child as every other: how
            // many allocations it asks for.
            const QString counted = folder.filePath(QStringLiteral("counted"));
            clearSnapshots();
            const int unfailed = ChildProcess::run([] { return alarm(120), true; }, [&] {
                if (!prepare(action))
                    return int(NotPrepared);
                FailingAllocations::count(0, true);
                action.run(*this);
                const long asked = FailingAllocations::stop();
                if (!action.took(*this) || !dialogs.messages.isEmpty())
                    return 1;
                QFile out(counted);
                return out.open(QIODevice::WriteOnly) && out.write(QByteArray::number(qlonglong(asked))) > 0 ? 0 : 2;
            });
            ASSERT_EQ(unfailed, 0) << "the action without a failure (-1: by a signal or a hang)";
            QFile in(counted);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const long allocations = in.readAll().toLong();
            ASSERT_GT(allocations, 100);
            std::set<long> steps;
            for (long n = 1; n <= 12; ++n)
                steps.insert(n);
            for (long n = 13; n < allocations; n += std::max(1L, allocations / 40))
                steps.insert(n);
            for (const long n : steps) {
                const std::string where = "allocation " + std::to_string(n);
                clearSnapshots();
                const int result = ChildProcess::run([] { return alarm(120), true; }, [&] {
                    if (!prepare(action))
                        return int(NotPrepared);
                    if (!MemoryReserve::keep())
                        return int(NoBound);
                    FailingAllocations::count(n, true);
                    return runAndJudge(action, where, false, n);
                });
                EXPECT_EQ(result, Whole) << where << ": the child ended " << result << " (-1: by a signal or a hang)";
            }
        }
        StationPool::setThreads(threads);
    }

    // The address space bounded at what the process maps with its reserve, the
    // allocator's free memory filled but for a spread of rooms: the action runs
    // whole and tells it, or runs whole untold where it fitted; or the program
    // closes in its words with the changes kept aside. Below the reserve's own
    // room the work finds no memory again after the reserve is given back, where
    // the toolkit would write through the null pointer it was handed: the program
    // closes in its words there too.
    void underAddressBounds(const std::vector<Action>& sweep)
    {
        const int threads = StationPool::threads();
        StationPool::setThreads(1);
        for (const Action& action : sweep) {
            SCOPED_TRACE(action.name);
            int closed = 0;
            int told = 0;
            // Room in kB beside the reserve; below 0, the bound stands below
            // what the process maps, so that the reserve given back leaves less
            // than its own room (16 MB less 16,320 kB: 64 kB) and the work
            // meets a second failure.
            for (const int kilobytes : {-16320, -15360, -12288, 0, 64, 256, 1024, 4096, 16384, 65536}) {
                const std::string where = std::to_string(kilobytes) + " kB of room";
                clearSnapshots();
                const int result = ChildProcess::run([] { return alarm(120), true; }, [&] {
                    if (!prepare(action))
                        return int(NotPrepared);
                    if (!MemoryReserve::keep())
                        return int(NoBound);
                    std::vector<void*> filler;
                    filler.reserve(std::size_t(1) << 20);
                    std::vector<void*> scraps;
                    scraps.reserve(std::size_t(1) << 20);
                    const long long mapped = mappedNow();
                    const long long bound = mapped + std::min(kilobytes, 0) * 1024LL;
                    const rlimit limit{rlim_t(bound), rlim_t(bound)};
                    if (mapped < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
                        return int(NoBound);
                    constexpr std::size_t block = 16 * 1024;
                    while (filler.size() < filler.capacity()) {
                        void* p = __libc_malloc(block);
                        if (!p)
                            break;
                        filler.push_back(p);
                    }
                    // The smaller free blocks the allocator keeps too, down to
                    // its least: otherwise an action that asks for little
                    // finds room there at every bound and meets no failure.
                    for (std::size_t scrap = block / 4; scrap >= 16 && scraps.size() < scraps.capacity(); scrap /= 4) {
                        while (scraps.size() < scraps.capacity()) {
                            void* p = __libc_malloc(scrap);
                            if (!p)
                                break;
                            scraps.push_back(p);
                        }
                    }
                    for (std::size_t freed = 0; freed < std::size_t(std::max(kilobytes, 0)) * 1024 && !filler.empty();
                         freed += block) {
                        std::free(filler.back());
                        filler.pop_back();
                    }
                    const int judged = runAndJudge(action, where, true);
                    return judged == Whole && !dialogs.messages.isEmpty() ? 100 : judged;
                });
                EXPECT_TRUE(result == Whole || result == 100 || result == EXIT_FAILURE)
                    << where << ": the child ended " << result << " (-1: by a signal or a hang)";
                told += result == 100;
                if (result == EXIT_FAILURE) {
                    ++closed;
                    EXPECT_EQ(notSavedSnapshots().size(), 1) << where << ": the design not kept aside";
                }
            }
            std::cout << action.name << ": " << told << " told in words, " << closed << " closed in words\n";
            EXPECT_GT(told + closed, 0);
        }
        StationPool::setThreads(threads);
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(MemoryReserveWindows, DISABLED_AnAllocationOfQtsOwnThatFailsFindsTheReserveAndTheWorkRunsWhole)
{
    sampleEachAllocation({std::begin(actions), std::end(actions)});
}

TEST_F(MemoryReserveWindows, DISABLED_UnderAnAddressBoundTheWorkRunsWholeOrTheProgramClosesWithTheDesignKept)
{
    underAddressBounds({std::begin(actions), std::end(actions)});
}

// The tweak windows opened, a point moved and added and the switch clicked in
// each, as the design windows' work above.
TEST_F(MemoryReserveWindows, DISABLED_InATweakWindowAnAllocationOfQtsOwnThatFailsFindsTheReserveAndTheWorkRunsWhole)
{
    sampleEachAllocation(inTheTweakWindows());
}

TEST_F(MemoryReserveWindows, DISABLED_InATweakWindowUnderAnAddressBoundTheWorkRunsWholeOrTheProgramClosesWithTheDesignKept)
{
    underAddressBounds(inTheTweakWindows());
}
