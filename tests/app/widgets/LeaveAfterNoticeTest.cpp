// A close or a quit asked for while the box of a kept edit is up goes on once
// the box is acknowledged. The user often asks before the box is even seen:
// the field just left with Tab is judged while the quit key or the click on
// the title bar is on its way, or the quit key itself commits the field
// still typed in. The program's own box is shown in its nested loop, and the
// user's keys and title-bar close reach the plan window as the platform
// hands them over: Qt drops them for a window that a modal window blocks.

#include "EventLoopRun.h"
#include "ProgramBoxes.h"
#include "TutorShell.h"

#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/WindowManager.h"
#include "design/DesignFileReader.h"
#include "persistence/DesignFolders.h"
#include "windows/widgets/winBirdview.h"

#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace {

using W = WriteReadCore;
using Question = DialogService::Question;

// The tutor's greatest waterline width, which a stern seam factor of 36
// narrows with a notice.
constexpr int tutorWaterlineWidth = 530;
constexpr int noticedSternFactor = 36;

// What the platform hands a window: its keys go to its focused control,
// its title bar's close comes as a spontaneous close event; neither comes
// while a modal window blocks it.
class PlatformHand final : public QObject {
public:
    explicit PlatformHand(QWidget& window)
        : window(&window)
    {
        window.windowHandle()->installEventFilter(this);
    }

    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (!window || blocked)
            return;
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window.data(), key, modifiers);
    }

    void titleBarClose()
    {
        if (!window || blocked)
            return;
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::sendEvent(window->windowHandle(), &close);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        return false;
    }

private:
    QPointer<QWidget> window;
    bool blocked = false;
};

class LeaveAfterNotice : public ::testing::Test, protected TutorShell {
protected:
    winBirdview& plan() { return openPlanView(); }
    const Str1Int1Array& held() { return k.kayakCore->coreNow_Int; }
};

TEST_F(LeaveAfterNotice, ACloseOrQuitAskedWhileTheBoxIsUpGoesOnOnceItIsAcknowledged)
{
    const struct {
        const char* name;
        bool tab;
        bool quit;
        int answer;  // 1 Save, 2 Don't Save
        // The leave asked once more while the box is up: still one question.
        bool again = false;
    } cases[] = {
        {"Tab, Ctrl+Q while the box is up, Don't Save", true, true, 2},
        {"Tab, Ctrl+Q while the box is up, Save", true, true, 1},
        {"Tab, title-bar close while the box is up, Don't Save", true, false, 2},
        {"Tab, title-bar close while the box is up, Save", true, false, 1},
        {"still typed, Ctrl+Q brings the box, Don't Save", false, true, 2},
        {"still typed, title-bar close brings the box, Don't Save", false, false, 2},
        {"Tab, Ctrl+Q twice while the box is up, Don't Save", true, true, 2, true},
        {"still typed, Ctrl+Q brings the box and again while it is up, Don't Save", false, true, 2, true},
        {"Tab, title-bar close twice while the box is up, Don't Save", true, false, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRoundTrip::makeTutorStart(k);
        QDir(DesignFolders::rfolderHalvorenDesigns()).removeRecursively();
        winBirdview& w = plan();
        ProgramBoxes boxes(dialogs);
        PlatformHand hand(w);
        dialogs.messages.clear();
        dialogs.questions.clear();
        dialogs.answerNextConfirmation(c.answer);

        const auto leave = [&] {
            if (c.quit)
                hand.keyClick(Qt::Key_Q, Qt::ControlModifier);
            else
                hand.titleBarClose();
        };
        QObject thisRun;
        // The user at the box: a key typed into the plan window and the
        // leave (when not what brought the box), then after a moment OK.
        QPointer<QMessageBox> answered;
        int boxesSeen = 0;
        QString focusedText;
        QPointer<QLineEdit> focused;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, &thisRun, [&] {
            QMessageBox* box = ProgramBoxes::shownBox();
            if (!box || box == answered)
                return;
            answered = box;
            // A save tells of itself in a box of its own.
            if (++boxesSeen == 1) {
                focused = qobject_cast<QLineEdit*>(w.focusWidget());
                if (focused)
                    focusedText = focused->text();
                hand.keyClick(Qt::Key_9);
                if (c.tab)
                    leave();
                if (c.again)
                    leave();
            }
            QTimer::singleShot(120, box, [box] { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
        });
        watch.start();
        const auto typeAndLeave = [&] {
            WindowDrive::activate(&w);
            w.tfPs->setFocus();
            w.tfPs->selectAll();
            QTest::keyClicks(w.tfPs, QString::number(noticedSternFactor));
            if (c.tab)
                hand.keyClick(Qt::Key_Tab);
            else
                leave();
        };
        // The loop is to end by itself, the close or quit gone on after the
        // box; the run's ceiling ends it otherwise.
        EventLoopRun run;
        const int result = run.until(typeAndLeave, {});
        const bool stillRunning = result == EventLoopRun::ceilingReached;
        watch.stop();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_GE(boxesSeen, 1) << "the box of the kept edit";
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(stillRunning) << "the close or quit did not go on after the box";
        EXPECT_EQ(result, 0);
        EXPECT_EQ(dialogs.questions.size(), 1);
        if (!dialogs.questions.isEmpty()) {
            EXPECT_EQ(dialogs.questions[0].kind, Question::ConfirmQuit);
        }
        EXPECT_TRUE(WindowList::windows().isEmpty()) << "quitting closes every window";
        // What the question was asked about: the kept edit, narrowed.
        const int width = held().get2(W::iWtrLnMaxWth);
        EXPECT_EQ(held().get2(W::iSeamWth_S), noticedSternFactor);
        EXPECT_LT(width, tutorWaterlineWidth);
        // The key typed while the box was up went nowhere.
        if (focused) {
            EXPECT_EQ(focused->text(), focusedText);
        }
        const QString saved = QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(app.designName());
        if (c.answer == 1) {
            const DesignFileReader::Outcome read = DesignFileReader::read(saved);
            EXPECT_TRUE(read.content) << read.failure.toStdString();
            if (read.content) {
                EXPECT_EQ(read.content->values[W::iSeamWth_S], noticedSternFactor);
                EXPECT_EQ(read.content->values[W::iWtrLnMaxWth], width);
            }
        } else {
            EXPECT_FALSE(QFileInfo::exists(saved)) << saved.toStdString();
        }
        DesignRoundTrip::closeAllWindows();
        log.forget();
    }
}

// Only the quit key is held as a quit: any other key typed while the box is
// up, a plain Q among them, asks nothing once the box is acknowledged, and
// the program goes on with the edit kept.
TEST_F(LeaveAfterNotice, AnotherKeyTypedWhileTheBoxIsUpAsksNoLeave)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"a digit", Qt::Key_9, Qt::NoModifier},
        {"Q without Control", Qt::Key_Q, Qt::NoModifier},
        {"Control with another letter", Qt::Key_J, Qt::ControlModifier},
    };
    for (const auto& c : keys) {
        SCOPED_TRACE(c.name);
        DesignRoundTrip::makeTutorStart(k);
        QDir(DesignFolders::rfolderHalvorenDesigns()).removeRecursively();
        winBirdview& w = plan();
        ProgramBoxes boxes(dialogs);
        PlatformHand hand(w);
        dialogs.messages.clear();
        dialogs.questions.clear();
        QObject thisRun;
        QPointer<QMessageBox> answered;
        bool seen = false;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, &thisRun, [&] {
            QMessageBox* box = ProgramBoxes::shownBox();
            if (!box || box == answered)
                return;
            answered = box;
            if (!seen)
                hand.keyClick(c.key, c.modifiers);
            seen = true;
            QTimer::singleShot(120, box, [box] { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
        });
        watch.start();
        const auto typeAndTab = [&] {
            WindowDrive::activate(&w);
            w.tfPs->setFocus();
            w.tfPs->selectAll();
            QTest::keyClicks(w.tfPs, QString::number(noticedSternFactor));
            hand.keyClick(Qt::Key_Tab);
        };
        EventLoopRun run;
        const int result = run.until(typeAndTab, [&] { return seen && !boxes.anyUp(); });
        watch.stop();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);

        EXPECT_EQ(result, 3) << "the box was not acknowledged, or the program ended";
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(run.quitsAsked(), 0);
        EXPECT_TRUE(dialogs.questions.isEmpty());
        EXPECT_TRUE(w.isVisible()) << "the plan window was closed";
        EXPECT_EQ(held().get2(W::iSeamWth_S), noticedSternFactor);
        DesignRoundTrip::closeAllWindows();
        log.forget();
    }
}

}  // namespace
