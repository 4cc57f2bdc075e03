// What a designer waits for in the plan and profile windows of the tutor
// design, offscreen, each up to the repaint of the window: the release of a
// deck point dragged on the profile (deck repair and redraw), a press on the
// plan canvas (new station, its section and read-outs), and a typed Length
// committed with the plan window open, on the tutor and on Create's longest
// hull. Goal for each: under 4 ms, by the clock on the wall (the stations'
// work runs on the pool's threads too).

#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/PixelFont.h"
#include "core/StationPool.h"
#include "core/Pref.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/BenchHome.h"
#include "support/ProgramHeaps.h"
#include "support/DoorSteps.h"
#include "support/ProcessMeasures.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winSideview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <csignal>

#include <pthread.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

App* running = nullptr;

// The application, its design made the tutor with the deck line built as a
// loaded design's is, and every result current.
App& application()
{
    return *running;
}

void readyTutor(App& app)
{
    Kayak& k = *app.Vorn;
    k.defaultKayak(fixtureWrite());
    k.SV->BezDeckUpdate(fixtureWrite());
    k.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
    k.UM->UpdateEverything();
    app.Prefer->Imperial = 0;
}

// Where the processor time of the whole process over the timed part of
// each iteration is summed, when a benchmark asks for it.
double* timedProcessor = nullptr;

// Adds the processor time spent while it lives to the sum asked for.
struct TimedProcessor {
    double from = timedProcessor ? ProcessMeasures::processSeconds() : 0.0;
    ~TimedProcessor()
    {
        if (timedProcessor)
            *timedProcessor += ProcessMeasures::processSeconds() - from;
    }
};

template <class Window>
Window* opened(bool active)
{
    App& app = application();
    app.WM->NewWindowIs(WindowManager::CurveArea);
    Window* w = Window::instance();
    w->show();
    if (active) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
    }
    if (!(active ? QTest::qWaitForWindowActive(w) : QTest::qWaitForWindowExposed(w)))
        return nullptr;
    // Whatever the opening arms (refresh, clean-up) runs before the timing.
    QTest::qWait(700);
    return w;
}

// Releases of a deck point dragged on the profile, the point put back
// outside the timing before each.
void dragReleases(benchmark::State& state)
{
    winSideview* w = opened<winSideview>(false);
    if (!w) {
        state.SkipWithError("the profile window did not show");
        return;
    }
    BezierStartEndY0& line = *application().Vorn->SV->deckBL;
    const int i = line.GetNumBez() / 2;
    const int x0 = line.GetBezX(i);
    const int y0 = line.GetBezY(i);
    QWidget* canvas = w->cnMainSideIsoHost;
    for (auto _ : state) {
        state.PauseTiming();
        line.SetBez(i, x0, y0);
        line.CalcAllControlPointsSmooth();
        const QPoint at(w->cnMainSideIso->xPixelFromX(x0), w->cnMainSideIso->yPixelFromY(y0));
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
        const QPoint to = at + QPoint(6, -2);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QApplication::processEvents();
        state.ResumeTiming();
        const TimedProcessor spent;
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
        QApplication::processEvents();
    }
    w->close();
}

void profileDragRelease(benchmark::State& state)
{
    dragReleases(state);
}
BENCHMARK(profileDragRelease)->Unit(benchmark::kMillisecond)->UseRealTime();

void planCanvasPress(benchmark::State& state)
{
    winBirdview* w = opened<winBirdview>(true);
    if (!w) {
        state.SkipWithError("the plan window did not become active");
        return;
    }
    QWidget* canvas = w->cnMainBirdIsoHost;
    const int columns[] = {canvas->width() / 3, canvas->width() / 2};
    int n = 0;
    for (auto _ : state) {
        const QPoint at(columns[n++ % 2], canvas->height() / 2);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        state.PauseTiming();
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    w->close();
}
BENCHMARK(planCanvasPress)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two lengths typed in turn, in cm, into the plan window's field.
void typeLengths(benchmark::State& state, const char* first, const char* second)
{
    winBirdview* w = opened<winBirdview>(true);
    if (!w) {
        state.SkipWithError("the plan window did not become active");
        return;
    }
    const char* lengths[] = {first, second};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->tfLength->setFocus();
        QApplication::processEvents();
        w->tfLength->selectAll();
        w->tfLength->setText(QString::fromLatin1(lengths[n++ % 2]));
        state.ResumeTiming();
        const TimedProcessor spent;
        // Taking the focus back commits the field.
        w->setFocus();
        QApplication::processEvents();
    }
    w->close();
}

void typedLengthWithPlanOpen(benchmark::State& state)
{
    typeLengths(state, "499", "500");
}
BENCHMARK(typedLengthWithPlanOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on Create's longest hull, 799 and 800 cm; the tutor comes back
// after it.
void typedLengthOfCreate8000WithPlanOpen(benchmark::State& state)
{
    App& app = application();
    if (createLongest(state, *app.Vorn))
        typeLengths(state, "799", "800");
    readyTutor(app);
}
BENCHMARK(typedLengthOfCreate8000WithPlanOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// A busy machine: one thread spinning on each core the program may run on
// (those the pool's threads run on), for as long as it lives.
class BusyCores {
public:
    BusyCores()
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
            return;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (!CPU_ISSET(cpu, &allowed))
                continue;
            spinners.emplace_back([this, cpu] {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                pthread_setaffinity_np(pthread_self(), sizeof(one), &one);
                unsigned long n = 0;
                while (!stop.load(std::memory_order_relaxed))
                    benchmark::DoNotOptimize(++n);
            });
        }
    }
    ~BusyCores()
    {
        stop = true;
        for (std::thread& t : spinners)
            t.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
};

// A typed length on Create's longest hull while every core the program may
// run on is kept busy by another thread: at the pool's default threads (0)
// and at one, side by side in one run. Run it pinned to a few cores
// (taskset -c 0-3): the pool takes as many threads as the cores it may use.
void typedLengthOfCreate8000OnBusyCores(benchmark::State& state)
{
    App& app = application();
    StationPool::setThreads(static_cast<int>(state.range(0)));
    if (createLongest(state, *app.Vorn)) {
        const BusyCores busy;
        typeLengths(state, "799", "800");
    }
    StationPool::setThreads(0);
    readyTutor(app);
}
BENCHMARK(typedLengthOfCreate8000OnBusyCores)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Clicks of the profile's deck height arrows on the middle inner deck point,
// up and down in turn: each a command with the deck's repair.
void deckArrowClicks(benchmark::State& state)
{
    winSideview* w = opened<winSideview>(false);
    if (!w) {
        state.SkipWithError("the profile window did not show");
        return;
    }
    BezierStartEndY0& line = *application().Vorn->SV->deckBL;
    line.SetChosenBezIndex(line.GetNumBez() / 2);
    w->ChosenChangeRedrawControls();
    QApplication::processEvents();
    QToolButton* arrows[] = {w->udaDeckHeight->upButton(), w->udaDeckHeight->downButton()};
    int n = 0;
    for (auto _ : state) {
        const TimedProcessor spent;
        QTest::mouseClick(arrows[n++ % 2], Qt::LeftButton);
        QApplication::processEvents();
    }
    line.SetChosenBezIndex(-1);
    w->close();
}

// Busy loops in processes of their own, `perCore` pinned to each core the
// program may run on, for as long as this lives: the processor time this
// process spends is then the program's own.
class BusyLoops {
public:
    explicit BusyLoops(int perCore)
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
            return;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (!CPU_ISSET(cpu, &allowed))
                continue;
            for (int k = 0; k < perCore; ++k) {
                const pid_t child = fork();
                if (child == 0) {
                    cpu_set_t one;
                    CPU_ZERO(&one);
                    CPU_SET(cpu, &one);
                    sched_setaffinity(0, sizeof(one), &one);
                    volatile unsigned long spin = 0;
                    for (;;)
                        spin = spin + 1;
                }
                if (child > 0)
                    children.push_back(child);
            }
        }
    }
    ~BusyLoops()
    {
        for (const pid_t child : children)
            kill(child, SIGKILL);
        for (const pid_t child : children)
            waitpid(child, nullptr, 0);
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

private:
    std::vector<pid_t> children;
};

// Create's longest hull on cores each kept busy by loops of other
// processes (two or four on each; none, for the free cores beside them), at the pool's default threads (0) and at
// one: a typed length with the plan window open (0), a click of the
// profile's deck height arrow (1), a deck point's drag released (2). Besides
// the time by the wall, the processor time of the whole process for each.
// Run it pinned to a few cores (taskset -c 0-3), the two counts of threads
// in turn (bench/busy-cores.sh).
void create8000OnBusyCores(benchmark::State& state)
{
    App& app = application();
    StationPool::setThreads(static_cast<int>(state.range(0)));
    if (createLongest(state, *app.Vorn)) {
        const BusyLoops busy(static_cast<int>(state.range(2)));
        double spent = 0.0;
        timedProcessor = &spent;
        switch (state.range(1)) {
        case 0: typeLengths(state, "799", "800"); break;
        case 1: deckArrowClicks(state); break;
        default: dragReleases(state); break;
        }
        timedProcessor = nullptr;
        state.counters["cpu_ms"] = benchmark::Counter(spent * 1e3, benchmark::Counter::kAvgIterations);
    }
    StationPool::setThreads(0);
    readyTutor(app);
}
BENCHMARK(create8000OnBusyCores)
    ->ArgNames({"threads", "command", "loops"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {0, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    useTheProgramsHeaps();
    const BenchHome home;
    if (!home.isValid())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication qapp(argc, argv);
        PixelFont::applyToApplication();
        App app;
        readyTutor(app);
        running = &app;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return 0;
}
