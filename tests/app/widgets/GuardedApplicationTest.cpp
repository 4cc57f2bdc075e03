// The guard of the event loop: a failure no handler caught is shown in a box
// that names the window whose handler failed, whatever object received the
// event. Every user action that fails shows its box; the same failure again
// without a user action is only logged until that window is opened again,
// or, for an object of no window, until the user's next action.
#include "app/widgets/GuardedApplication.h"
#include "core/DialogService.h"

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

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// A window of its own class, as the program's windows are.
class ProbeWindow : public QWidget {
    Q_OBJECT
};

// Records every failure box and keeps it open a while, the way a user takes
// a moment to answer it: the event loop runs on meanwhile.
class SlowlyAnswered final : public DialogService {
public:
    explicit SlowlyAnswered(int openMs) : openMs(openMs) { DialogService::install(this); }
    ~SlowlyAnswered() override { DialogService::install(nullptr); }

    void showMessage(const QString& text, MessageKind kind) override
    {
        if (kind == MessageKind::Failure)
            failures.append(text);
        if (openMs > 0)
            QTest::qWait(openMs);
    }
    void runQuestion(Question) override {}
    void beep() override {}

    QStringList failures;

private:
    int openMs;
};

// A timer of the window that fails at every tick with the text the test sets.
struct FailingTimer {
    explicit FailingTimer(QWidget* window) : timer(new QTimer(window))
    {
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [this] { throw std::runtime_error(text.toStdString()); });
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
    for (const int openMs : {0, 600}) {
        SCOPED_TRACE(testing::Message() << "each box answered after " << openMs << " ms");
        SlowlyAnswered dialogs(openMs);
        ProbeWindow window;
        window.show();
        FailingTimer failing(&window);
        failing.timer->start();
        QTest::qWait(300);
        EXPECT_EQ(boxes(dialogs), "Exception: ProbeWindow Timer");

        // Another text from the same timer is another failure.
        failing.text = QStringLiteral("another failure");
        QTest::qWait(300);
        EXPECT_EQ(dialogs.failures.size(), 2) << boxes(dialogs);

        // Opened again, the window shows its failure anew, once.
        window.hide();
        window.show();
        QTest::qWait(300);
        EXPECT_EQ(dialogs.failures.size(), 3) << boxes(dialogs);
        failing.timer->stop();
        EXPECT_EQ(dialogs.failures.last(), QStringLiteral("Exception: ProbeWindow Timer"));
    }
}

// The box names the window the receiver belongs to: the window itself, a
// control in it, a timer or a worker thread object it owns, an object owned
// by one of its controls; an object that belongs to no window names itself.
TEST(GuardedApplication, AFailureNamesTheWindowWhoseHandlerFailed)
{
    SlowlyAnswered dialogs(0);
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
        QTest::qWait(20);
        EXPECT_EQ(boxes(dialogs), c.expected);
    }

    dialogs.failures.clear();
    FailingTimer failing(&window);
    failing.timer->setSingleShot(true);
    failing.timer->start();
    QTest::qWait(50);
    EXPECT_EQ(boxes(dialogs), "Exception: ProbeWindow Timer");
}

// A user who presses a failing button again, types into a failing field again
// or chooses a failing menu item again sees the box each time.
TEST(GuardedApplication, EveryFailingUserActionShowsItsBox)
{
    SlowlyAnswered dialogs(0);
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
    SlowlyAnswered dialogs(0);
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
        QTest::qWait(200);
        EXPECT_EQ(boxes(dialogs), c.box);

        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(200);
        EXPECT_EQ(dialogs.failures.size(), c.afterAPress) << boxes(dialogs);
        failing.timer->stop();
    }
}

#include "GuardedApplicationTest.moc"
