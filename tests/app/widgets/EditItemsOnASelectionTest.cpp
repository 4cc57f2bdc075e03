// The Edit menu's Cut, Copy, Paste and Clear on part of a value being
// typed, the menu reached from the keyboard (Alt, the arrows, Return) and by
// mouse: each acts on the text selected, as it does by mouse, whatever way
// the menu was reached. The field keeps the keyboard and its text stays
// uncommitted: none of them is a command on the design.

#include "MenuWindows.h"

#include "analysis/widgets/winDragSpreadsheet.h"
#include "app/widgets/Menu.h"
#include "controls/widgets/Ef_OnlyCopy.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "windows/widgets/winBirdview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace MenuWindows;

const QString onTheClipboard = QStringLiteral("44");
// Typed into the field, its last three digits then selected from the end.
const QString typed = QStringLiteral("21537");

struct EditItem {
    const char* item;
    // What the field and the clipboard then hold.
    const char* text;
    const char* clipboard;
};

const EditItem editItems[] = {
    {"EditCut", "21", "537"},
    {"EditCopy", "21537", "537"},
    {"EditPaste", "2144", "44"},
    {"EditClear", "21", "44"},
};

QMenu* editMenu(QWidget* window)
{
    auto* bar = window->findChild<Menu*>();
    return bar ? bar->findChild<QMenu*>(QStringLiteral("UntitledMenu3")) : nullptr;
}


// Alt, Down to open the File menu, Right to the Edit menu, Down to the item,
// Return: every key as the platform sends it.
void byKeyboard(QWidget* window, QAction* item)
{
    WindowDrive::loneAlt(window);
    WindowDrive::key(window, Qt::Key_Down);
    QMenu* edit = editMenu(window);
    ASSERT_NE(edit, nullptr);
    // Right from the File menu to the Edit menu.
    ASSERT_TRUE(WindowDrive::arrowRightTo(edit)) << "the Edit menu was not reached by the arrows";
    for (int i = 0; i < 12 && edit->activeAction() != item; ++i)
        QTest::keyClick(edit->windowHandle(), Qt::Key_Down);
    ASSERT_EQ(edit->activeAction(), item) << "the arrows did not reach the item";
    QTest::keyClick(edit->windowHandle(), Qt::Key_Return);
}

// A click on the Edit menu's title in the window's bar, then on the item.
void byMouse(QWidget* window, QAction* item)
{
    auto* bar = window->findChild<Menu*>();
    QMenu* edit = editMenu(window);
    ASSERT_TRUE(bar && edit);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(window, bar->actionGeometry(edit->menuAction()).center()));
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }, 1000)) << "the Edit menu did not open";
    QTest::mouseClick(edit->windowHandle(), Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(item).center());
}

struct Route {
    const char* name;
    void (*choose)(QWidget* window, QAction* item);
};

const Route routes[] = {{"by keyboard", byKeyboard}, {"by mouse", byMouse}};

TEST(EditItemsOnASelection, ActOnTheSelectedTextFromTheKeyboardAsByMouse)
{
    TutorShell shell;
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const Route& route : routes) {
        for (const EditItem& e : editItems) {
            SCOPED_TRACE(std::string(e.item) + " " + route.name);
            auto* window = static_cast<winBirdview*>(front(shell, {"DesignBirdview", WindowManager::Birdview}));
            ASSERT_NE(window, nullptr);
            // The plan view's seam factor at the stern.
            QPointer<QLineEdit> field(static_cast<QLineEdit*>(window->tfWs));
            const QString shownFirst = field->text();
            WindowDrive::activate(window);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              field->mapTo(window, QPoint(field->width() - 3, field->height() / 2)));
            ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
            for (qsizetype i = field->text().size(); i > 0; --i)
                WindowDrive::key(field, Qt::Key_Backspace);
            WindowDrive::keys(field, typed);
            for (int i = 0; i < 3; ++i)
                WindowDrive::key(field, Qt::Key_Left, Qt::ShiftModifier);
            ASSERT_EQ(field->selectedText(), QStringLiteral("537"));
            clipboard->setText(onTheClipboard);
            const WriteReadCore::CopyParts before = shell.k.kayakCore->keepNow();
            const qsizetype boxes = shell.dialogs.boxes.size();

            QAction* item = shell.app.menuItem(QLatin1String(e.item));
            shell.log.run(QLatin1String(e.item), [&] { route.choose(window, item); });
            ASSERT_TRUE(WindowDrive::menuGone(window));
            QApplication::processEvents();
            ASSERT_TRUE(field);
            EXPECT_EQ(field->text().toStdString(), e.text);
            EXPECT_EQ(clipboard->text().toStdString(), e.clipboard);
            EXPECT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000)) << "the field lost the keyboard";
            EXPECT_TRUE(field->isModified()) << "the text was committed";
            EXPECT_TRUE(DesignRoundTrip::same(shell.k.kayakCore->keepNow(), before)) << "the design changed";
            EXPECT_EQ(shell.dialogs.boxes.size(), boxes) << "a box came";

            // The field left as it was shown.
            field->setText(shownFirst);
            shell.log.run(QStringLiteral("Tab"), [&] { WindowDrive::key(field, Qt::Key_Tab); });
            WindowDrive::settle(window);
        }
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The drag spreadsheet's copy line, a field that only copies: its text
// selected and Edit > Copy chosen from the keyboard copies it.
TEST(EditItemsOnASelection, CopyFromTheKeyboardCopiesTheCopyLine)
{
    TutorShell shell;
    auto* window = static_cast<winDragSpreadsheet*>(front(shell, {"ToolDragSpreadsheet", WindowManager::DragSpreadsheet}));
    ASSERT_NE(window, nullptr);
    Ef_OnlyCopy* line = window->efCopyMe;
    WindowDrive::activate(window);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      line->mapTo(window, QPoint(line->width() / 2, line->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([line] { return line->hasFocus(); }, 1000));
    WindowDrive::key(line, Qt::Key_A, Qt::ControlModifier);
    ASSERT_FALSE(line->text().isEmpty());
    ASSERT_EQ(line->selectedText(), line->text());
    QGuiApplication::clipboard()->setText(onTheClipboard);

    shell.log.run(QStringLiteral("EditCopy"), [&] { byKeyboard(window, shell.app.menuItem(QStringLiteral("EditCopy"))); });
    ASSERT_TRUE(WindowDrive::menuGone(window));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), line->text().toStdString());
    EXPECT_EQ(line->selectedText(), line->text()) << "the selection was dropped";
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
