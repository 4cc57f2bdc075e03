// A window of the one-window-at-a-time flow: as it opens it names itself
// the window in front, and as it comes to the front again (activated) it
// is that window again; any other event it gets leaves the window in front
// as it is. A window that has accepted its closing is handed out no more
// and takes the front no more. A press of the mouse beside the field being
// typed in commits the field first; a press on the menu bar does not.

#include "app/App.h"
#include "controls/widgets/EntryLineEdit.h"
#include "core/WindowManager.h"
#include "design/widgets/ShellWindow.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class PlainWindow : public ShellWindow {
public:
    explicit PlainWindow(int code)
        : ShellWindow(code, QStringLiteral("Plain window"), Title::Fixed, false)
    {
    }
};

// A field that counts its commits.
class CountingField : public EntryLineEdit {
public:
    using EntryLineEdit::EntryLineEdit;
    int commits = 0;

protected:
    bool Event_KeyDown(const QKeyEvent&) override { return false; }
    void Event_LostFocus() override { ++commits; }
    void reportLostFocusFailure() override {}
};

// The program's windows stand on its application object.
class ShellWindowFront : public ::testing::Test {
protected:
    int front() const { return app.WM->getCurrentWindow(); }

    ScriptedDialogService dialogs;
    App app;
};
using PressBesideTypedField = ShellWindowFront;

void send(QWidget* window, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(window, &event);
}

TEST_F(ShellWindowFront, ActivationAloneBringsAWindowBackToTheFront)
{
    QPointer<PlainWindow> first = new PlainWindow(WindowManager::Particular);
    first->show();
    EXPECT_EQ(front(), WindowManager::Particular);
    send(first, QEvent::WindowActivate);
    EXPECT_EQ(front(), WindowManager::Particular);

    QPointer<PlainWindow> second = new PlainWindow(WindowManager::Slice);
    second->show();
    send(second, QEvent::WindowActivate);
    ASSERT_EQ(front(), WindowManager::Slice);

    // Events that are no activation reach the window left behind: the
    // window in front stays in front.
    for (const QEvent::Type type : {QEvent::StyleChange, QEvent::FontChange, QEvent::WindowTitleChange,
                                    QEvent::WindowDeactivate, QEvent::UpdateRequest})
        send(first, type);
    EXPECT_EQ(front(), WindowManager::Slice);

    send(first, QEvent::WindowActivate);
    EXPECT_EQ(front(), WindowManager::Particular);
    send(second, QEvent::WindowActivate);
    EXPECT_EQ(front(), WindowManager::Slice);

    EXPECT_TRUE(ShellWindow::isLive(first));
    first->close();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isClosing());
    EXPECT_FALSE(ShellWindow::isLive(first));
    EXPECT_TRUE(ShellWindow::isLive(second));
    EXPECT_FALSE(ShellWindow::isLive(nullptr));
    // A window closing takes the front no more.
    send(first, QEvent::WindowActivate);
    EXPECT_EQ(front(), WindowManager::Slice);

    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(dialogs.failures().isEmpty());
}

TEST_F(PressBesideTypedField, CommitsTheFieldFirstButNotOnTheMenuBar)
{
    QPointer<PlainWindow> window = new PlainWindow(WindowManager::Particular);
    auto* layout = new QVBoxLayout(window);
    auto* bar = new QMenuBar(window);
    bar->addMenu(QStringLiteral("File"));
    layout->setMenuBar(bar);
    auto* field = new CountingField(window);
    layout->addWidget(field);
    // A drawing inside a frame of its own, deeper than the field.
    auto* frame = new QWidget(window);
    auto* inner = new QVBoxLayout(frame);
    auto* drawing = new QWidget(frame);
    drawing->setMinimumSize(120, 80);
    inner->addWidget(drawing);
    layout->addWidget(frame);
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral("42"));
    ASSERT_TRUE(field->holdsTypedText());

    // Beside its one menu, so that no menu opens.
    const QPoint onBar(bar->width() - 3, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, onBar);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, onBar);
    EXPECT_EQ(field->commits, 0) << "a press on the menu bar commits nothing";

    QTest::mouseClick(drawing, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(field->commits, 1) << "a press on a drawing of the window commits the field";
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(field->commits, 2) << "a press on the frame round it too";
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(field->commits, 2) << "a press on the field itself commits nothing";

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(dialogs.failures().isEmpty());
}

}  // namespace
