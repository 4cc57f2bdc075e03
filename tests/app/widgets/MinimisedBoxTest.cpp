// While a box is up the program's other windows take no input. A box the
// window manager minimised anyway (by a key of its own, or a title-bar
// button it offers whatever the box asks for) must not leave the program
// eating every key and click with nothing on the screen to answer. Every
// kind of modal box is shown as the program shows it, in its own blocking
// loop, and the input goes to the plan window the way the platform hands it
// over, where the box's block takes it.

#include "TutorShell.h"

#include "analysis/widgets/winStabilityNote.h"
#include "app/widgets/WidgetDialogService.h"
#include "core/ModalDialogChannel.h"
#include "core/TwoSingleArray.h"
#include "core/widgets/WidgetRecordListWindows.h"
#include "design/widgets/winSave.h"
#include "persistence/widgets/WidgetDesignFileChooser.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Question = DialogService::Question;

// The modal box on the screen, if one is up.
QDialog* shownBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QDialog*>(window); box && box->isVisible() && box->isModal())
            return box;
    }
    return nullptr;
}

// What the user found at a box: whether it really went out of sight, and
// how it stood after the next key or click to another window: as before it
// went, visible, in front. (Some boxes' frames offer a minimise button, as
// their windows ask for one; others a window manager offers all the same.)
struct Seen {
    bool shown = false;
    bool wentMinimised = false;
    bool backAsBefore = false;
    bool backVisible = false;
    bool backInFront = false;
};

class MinimisedBox : public ::testing::Test, protected TutorShell {
protected:
    // Shows the box by `show` (which blocks until the box is answered) and,
    // while it is up, minimises it from the state `from` and gives the plan
    // window `input`; then leaves the box by its escape.
    Seen minimiseThenGive(const std::function<void()>& show, const std::function<void(QWindow&)>& input,
                          Qt::WindowStates from = Qt::WindowNoState)
    {
        QWindow& other = *plan->windowHandle();
        Seen seen;
        // Gone with the call, so it cannot act after a box that never came.
        QTimer user;
        user.setSingleShot(true);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (!QTest::qWaitFor([] { return shownBox() != nullptr; }, 60000))
                return;
            const QPointer<QDialog> box = shownBox();
            seen.shown = true;
            box->setWindowState(from);
            box->setWindowState(from | Qt::WindowMinimized);
            seen.wentMinimised = box->isMinimized();
            input(other);
            // Back by the input, however slowly a loaded machine brings it.
            const bool back =
                QTest::qWaitFor([&] { return !box || (!box->isMinimized() && box->isActiveWindow()); }, 60000);
            if (!box)
                return;
            seen.backAsBefore = back && box->windowState() == from;
            seen.backVisible = back && box->isVisible();
            seen.backInFront = back && QApplication::activeWindow() == box;
            box->reject();
        });
        user.start(0);
        show();
        return seen;
    }

    winBirdview* plan = &openPlanView();
    WidgetDialogService boxes;
    WidgetDesignFileChooser choosers;
    QTemporaryDir folder;
};

TEST_F(MinimisedBox, IsBackInFrontByTheNextKeyOrClick)
{
    const struct {
        const char* name;
        std::function<void()> show;
    } kinds[] = {
        {"notice",
         [this] { boxes.showMessage(QStringLiteral("The seam was narrowed."), DialogService::MessageKind::Notice); }},
        {"yes or no", [this] { boxes.runQuestion(Question::YesNo); }},
        {"OK or cancel", [this] { boxes.runQuestion(Question::OKCancel); }},
        {"confirm quit", [this] { boxes.runQuestion(Question::ConfirmQuit); }},
        {"confirm open", [this] { boxes.runQuestion(Question::ConfirmOpen); }},
        {"save or don't save", [this] { boxes.runQuestion(Question::SaveOrDontSave); }},
        {"save options", [] { winSave().exec(); }},
        {"stability note",
         [this] {
             QString note;
             winStabilityNote(note, 1, k.kayakCore->rsqlDB).exec();
         }},
        {"array list", [] { WidgetRecordListWindows().showTwoSingle(TwoSingleArray(2)); }},
        {"open chooser", [this] { choosers.chooseDesignFile(folder.path(), QStringLiteral("Open Design")); }},
        {"save chooser",
         [this] {
             choosers.chooseSaveFile(folder.path(), QStringLiteral("Save where?"), QStringLiteral("Tern"),
                                       QStringLiteral("Save Copy"));
         }},
    };
    const struct {
        const char* name;
        std::function<void(QWindow&)> give;
    } inputs[] = {
        {"a key", [](QWindow& w) { QTest::keyClick(&w, Qt::Key_A); }},
        {"a click", [](QWindow& w) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(40, 120)); }},
    };
    ModalDialogChannel::instance().sGlobalMessage = QStringLiteral("Changes have been made to the design - Tern");
    for (const auto& kind : kinds) {
        for (const auto& input : inputs) {
            SCOPED_TRACE(std::string(kind.name) + ", then " + input.name);
            const Seen seen = minimiseThenGive(kind.show, input.give);
            ASSERT_TRUE(seen.shown) << "no box came up";
            EXPECT_TRUE(seen.wentMinimised);
            EXPECT_TRUE(seen.backAsBefore);
            EXPECT_TRUE(seen.backVisible);
            EXPECT_TRUE(seen.backInFront);
            EXPECT_EQ(shownBox(), nullptr) << "the box stayed up after its escape";
        }
    }
}

// The resizable question keeps its size: maximised before, maximised again.
TEST_F(MinimisedBox, AMaximisedQuestionComesBackMaximised)
{
    const Seen seen = minimiseThenGive([this] { boxes.runQuestion(Question::YesNo); },
                                       [](QWindow& w) { QTest::keyClick(&w, Qt::Key_A); }, Qt::WindowMaximized);
    ASSERT_TRUE(seen.shown) << "no box came up";
    EXPECT_TRUE(seen.wentMinimised);
    EXPECT_TRUE(seen.backAsBefore) << "not maximised again";
    EXPECT_TRUE(seen.backInFront);
}

// Only a modal box is brought back: a window the user minimises with no box
// up, a design window or a box that blocks nothing, stays out of sight.
TEST_F(MinimisedBox, AWindowThatIsNoModalBoxStaysMinimised)
{
    QDialog modeless;
    modeless.setWindowTitle(QStringLiteral("Modeless"));
    const struct {
        const char* name;
        QWidget* window;
    } windows[] = {
        {"the plan window", plan},
        {"a box that blocks nothing", &modeless},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        w.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
        ASSERT_FALSE(w.window->isModal());
        w.window->setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(w.window->isMinimized());
        // Long enough for a restore posted by the state change to run.
        QTest::qWait(100);
        EXPECT_TRUE(w.window->isMinimized()) << "brought back in front";
        w.window->setWindowState(Qt::WindowNoState);
    }
}

}  // namespace
