// The guard of the event loop: a failure no handler caught is shown in a box
// that names the window whose handler failed, whatever object received the
// event. Every user action that fails shows its box; the same failure again
// without a user action is only logged until that window is opened again,
// or, for an object of no window, until the user's next action. An event
// that ran on the memory reserve is told once it is delivered.
#include "app/widgets/GuardedApplication.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/MemoryReserve.h"
#include "core/OutOfMemory.h"

#include "WindowDrive.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

// A window of its own class, as the program's windows are.
class ProbeWindow : public QWidget {
    Q_OBJECT
};

// Records every failure box. When `whileOpen` is set, it runs while a box
// is open, the way the event loop runs on while a user takes a moment to
// answer it.
class SlowlyAnswered final : public DialogService {
public:
    SlowlyAnswered() { DialogService::install(this); }
    ~SlowlyAnswered() override { DialogService::install(nullptr); }

    void showMessage(const QString& text, MessageKind kind) override
    {
        if (kind == MessageKind::Failure)
            failures.append(text);
        if (whileOpen && !open) {
            open = true;
            whileOpen();
            open = false;
        }
    }
    void runQuestion(Question) override {}
    void beep() override {}

    QStringList failures;
    std::function<void()> whileOpen;

private:
    bool open = false;
};

// A timer of the window that fails at every tick with the text the test sets.
// Its ticks come from the test, not the clock: each one a timer event
// delivered through the application as the clock delivers it, so a slow
// machine makes neither more nor fewer of them.
struct FailingTimer {
    explicit FailingTimer(QWidget* window) : timer(new QTimer(window))
    {
        // Armed, but the clock never brings a tick within a test.
        timer->setInterval(std::chrono::hours(1));
        QObject::connect(timer, &QTimer::timeout, timer, [this] { throw std::runtime_error(text.toStdString()); });
    }
    // The timer's next ticks, as many as `count` (a one-shot timer has one).
    void tick(int count = 5)
    {
        for (int i = 0; i < count && timer->isActive(); ++i) {
            QTimerEvent event(timer->timerId());
            QCoreApplication::sendEvent(timer, &event);
        }
        QApplication::processEvents();
    }
    QTimer* timer;
    QString text = QStringLiteral("the same failure");
};

// The failure boxes, one a line.
std::string boxes(const SlowlyAnswered& dialogs)
{
    return dialogs.failures.join('\n').toStdString();
}

}  // namespace

TEST(GuardedApplication, ARepeatedFailureIsShownOnceUntilItsWindowOpensAgain)
{
    ASSERT_NE(dynamic_cast<GuardedApplication*>(qApp), nullptr);
    for (const bool ticksWhileOpen : {false, true}) {
        SCOPED_TRACE(ticksWhileOpen ? "the timer ticks on while each box is open" : "each box answered at once");
        SlowlyAnswered dialogs;
        ProbeWindow window;
        window.show();
        FailingTimer failing(&window);
        if (ticksWhileOpen)
            dialogs.whileOpen = [&] { failing.tick(); };
        failing.timer->start();
        failing.tick();
        EXPECT_EQ(boxes(dialogs), "Exception: ProbeWindow Timer");

        // Another text from the same timer is another failure.
        failing.text = QStringLiteral("another failure");
        failing.tick();
        EXPECT_EQ(dialogs.failures.size(), 2) << boxes(dialogs);

        // Opened again, the window shows its failure anew, once.
        window.hide();
        window.show();
        failing.tick();
        EXPECT_EQ(dialogs.failures.size(), 3) << boxes(dialogs);
        failing.timer->stop();
        ASSERT_FALSE(dialogs.failures.isEmpty());
        EXPECT_EQ(dialogs.failures.last(), QStringLiteral("Exception: ProbeWindow Timer"));
    }
}

// The box names the window the receiver belongs to: the window itself, a
// control in it, a timer or a worker thread object it owns, an object owned
// by one of its controls; an object that belongs to no window names itself.
TEST(GuardedApplication, AFailureNamesTheWindowWhoseHandlerFailed)
{
    SlowlyAnswered dialogs;
    ProbeWindow window;
    auto* button = new QPushButton(&window);
    auto* helper = new QObject(button);
    auto* worker = new QThread(&window);
    QObject loose;
    window.show();

    const struct {
        const char* what;
        QObject* receiver;
        const char* expected;
    } cases[] = {
        {"the window", &window, "Exception: ProbeWindow MetaCall"},
        {"a control", button, "Exception: ProbeWindow MetaCall"},
        {"an object of a control", helper, "Exception: ProbeWindow MetaCall"},
        {"a thread object of the window", worker, "Exception: ProbeWindow MetaCall"},
        {"an object of no window", &loose, "Exception: QObject MetaCall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.failures.clear();
        QMetaObject::invokeMethod(
            c.receiver, [] { throw std::runtime_error("one-shot slot failed"); }, Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(boxes(dialogs), c.expected);
    }

    dialogs.failures.clear();
    FailingTimer failing(&window);
    failing.timer->setSingleShot(true);
    failing.timer->start();
    failing.tick();
    EXPECT_EQ(boxes(dialogs), "Exception: ProbeWindow Timer");
}

// A user who presses a failing button again, types into a failing field again
// or chooses a failing menu item again sees the box each time.
TEST(GuardedApplication, EveryFailingUserActionShowsItsBox)
{
    SlowlyAnswered dialogs;
    ProbeWindow window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    auto* field = new QLineEdit(&window);
    field->move(0, 40);
    auto* item = new QAction(QStringLiteral("Item"), &window);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    window.addAction(item);
    const auto fail = [] { throw std::runtime_error("the handler failed"); };
    QObject::connect(button, &QPushButton::clicked, button, fail);
    QObject::connect(field, &QLineEdit::textEdited, field, fail);
    QObject::connect(item, &QAction::triggered, item, fail);
    window.show();
    ASSERT_TRUE(WindowDrive::activate(&window));

    const struct {
        const char* what;
        std::function<void()> act;
        const char* box;
    } cases[] = {
        {"a press of a button", [&] { QTest::mouseClick(button, Qt::LeftButton); },
         "Exception: ProbeWindow MouseButtonRelease"},
        {"a key typed into a field", [&] { QTest::keyClick(field, Qt::Key_A); }, "Exception: ProbeWindow KeyPress"},
        {"a menu item's shortcut", [&] { QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier); },
         "Exception: ProbeWindow Shortcut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.failures.clear();
        for (int press = 0; press < 3; ++press) {
            c.act();
            QApplication::processEvents();
        }
        EXPECT_EQ(boxes(dialogs), std::string(c.box) + '\n' + c.box + '\n' + c.box);
    }
}

// A timer failing at every tick shows one box. The user's next action brings
// it back when the timer belongs to no window, which can never be opened
// again; a window's timer waits for its window to open again.
TEST(GuardedApplication, ATimerFailingAgainIsShownAgainOnlyWhenItsWindowCanNoLongerTell)
{
    SlowlyAnswered dialogs;
    ProbeWindow window;
    auto* button = new QPushButton(QStringLiteral("Harmless"), &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        const char* what;
        QWidget* owner;
        const char* box;
        qsizetype afterAPress;
    } cases[] = {
        {"a timer of the window", &window, "Exception: ProbeWindow Timer", 1},
        {"a timer of no window", nullptr, "Exception: QTimer Timer", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.failures.clear();
        FailingTimer failing(c.owner);
        std::unique_ptr<QTimer> loose(c.owner ? nullptr : failing.timer);
        failing.timer->start();
        failing.tick();
        EXPECT_EQ(boxes(dialogs), c.box);

        QTest::mouseClick(button, Qt::LeftButton);
        failing.tick();
        EXPECT_EQ(dialogs.failures.size(), c.afterAPress) << boxes(dialogs);
        failing.timer->stop();
    }
}

// A failure of an event that is not itself the user's, delivered while a
// user action is being handled (a timer ticked from a press's handler), is
// shown once for each action that meets it, as the action's own failure is.
TEST(GuardedApplication, AFailureInsideEachUserActionShowsItsBox)
{
    SlowlyAnswered dialogs;
    ProbeWindow window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    FailingTimer failing(&window);
    failing.timer->start();
    QObject::connect(button, &QPushButton::clicked, button, [&] {
        QTimerEvent event(failing.timer->timerId());
        QCoreApplication::sendEvent(failing.timer, &event);
    });
    window.show();
    ASSERT_TRUE(WindowDrive::activate(&window));
    for (int press = 1; press <= 3; ++press) {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialogs.failures.size(), press) << boxes(dialogs);
    }
    ASSERT_FALSE(dialogs.failures.isEmpty());
    EXPECT_EQ(dialogs.failures.last(), QStringLiteral("Exception: ProbeWindow Timer"));
    // Without a user action the same failure is not shown again.
    failing.tick(3);
    EXPECT_EQ(dialogs.failures.size(), 3) << boxes(dialogs);
    failing.timer->stop();
}

#include "GuardedApplicationTest.moc"

// A machine out of memory that no handler of the program caught came
// through the toolkit's own delivery of the event, which it may have left
// half made: the program says so in the machine's words on its error output
// and ends, rather than run on over it (a failure box and the next event).
TEST(GuardedApplication, OutOfMemoryPastEveryHandlerEndsTheProgramInTheMachinesWords)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto outOfMemory = [](bool byUser) {
        SlowlyAnswered dialogs;
        ProbeWindow window;
        auto* button = new QPushButton(&window);
        QObject::connect(button, &QPushButton::clicked, button, [] { throw std::bad_alloc(); });
        auto* timer = new QTimer(&window);
        timer->setInterval(std::chrono::hours(1));
        QObject::connect(timer, &QTimer::timeout, timer, [] { throw std::bad_alloc(); });
        window.show();
        if (byUser) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            timer->start();
            QTimerEvent event(timer->timerId());
            QCoreApplication::sendEvent(timer, &event);
        }
        // Run on: a box, and the next event.
        std::fprintf(stderr, "ran on past the failure; boxes: %s\n", boxes(dialogs).c_str());
        std::exit(0);
    };
    EXPECT_EXIT(outOfMemory(true), testing::ExitedWithCode(1), "HalvorenLT ran out of memory and has to close");
    EXPECT_EXIT(outOfMemory(false), testing::ExitedWithCode(1), "HalvorenLT ran out of memory and has to close");
}

// An event whose delivery was given the memory reserve (its handler gives the
// reserve back, as the allocation that found no memory does) is told once it
// is delivered, in one box in the machine's words, and the reserve is kept
// again; a handler that told the want of memory itself is that one box.
TEST(GuardedApplication, AnEventThatRanOnTheMemoryReserveIsToldInOneBoxAndTheReserveIsKeptAgain)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto ranOnTheReserve = [](bool handlerTells) {
        SlowlyAnswered dialogs;
        ProbeWindow window;
        auto* timer = new QTimer(&window);
        timer->setInterval(std::chrono::hours(1));
        QObject::connect(timer, &QTimer::timeout, timer, [handlerTells] {
            MemoryReserve::giveBack();
            if (handlerTells)
                FailureReporter::show(OutOfMemory::commandTold());
        });
        if (!MemoryReserve::keep())
            std::exit(3);
        timer->start();
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
        QApplication::processEvents();
        std::fprintf(stderr, "boxes: %s; kept again: %d\n", boxes(dialogs).c_str(), int(!MemoryReserve::spent()));
        std::exit(0);
    };
    EXPECT_EXIT(ranOnTheReserve(false), testing::ExitedWithCode(0),
                "boxes: This was done with the memory the program keeps in reserve: the computer has no memory left "
                "for it. Close other programs and try again.; kept again: 1");
    EXPECT_EXIT(ranOnTheReserve(true), testing::ExitedWithCode(0),
                "boxes: This cannot be done: the computer has no memory left for it. Close other programs and try "
                "again.; kept again: 1");
}
