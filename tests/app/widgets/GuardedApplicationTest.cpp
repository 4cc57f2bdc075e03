// The guard of the event loop: a failure no handler caught is shown once in a
// box that names the window whose handler failed, whatever object received
// the event; the same failure again is only logged until that window is
// opened again.
#include "app/widgets/GuardedApplication.h"
#include "core/DialogService.h"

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

#include "GuardedApplicationTest.moc"
