// The fields that are not number fields, by every route that gives them
// text or takes it away. The drag spreadsheet's copy-only fields (a value
// and the copy line) refuse every route that would change them, the Edit
// items and the accessibility interface as their keys do, with a beep, and
// still copy. The start window's name field takes a text pasted, dropped or
// given by the accessibility interface as its keys would type it, in one
// pass: what it shows is the name the design gets.

#include "MenuWindows.h"

#include "analysis/widgets/winDragSpreadsheet.h"
#include "app/App.h"
#include "app/widgets/Menu.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_OnlyCopy.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "windows/widgets/winBegin.h"

#include <QAccessible>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace MenuWindows;

// Put on the clipboard before a route runs and also given as the text to insert or drop. It has to
// differ from what the copy-only fields show: a cut that copied, or a copy that did nothing, is
// told by whether the clipboard still holds it.
const QString onTheClipboard = QStringLiteral("abc");

// An Edit item chosen by mouse: the Edit menu's title in the window's bar,
// then the item.
void chooseFromEditMenu(QWidget* window, const char* name)
{
    // The item comes from the application by its name, while the menu is looked for inside this
    // window's own bar. The clicks below need both, because the item's place is asked of that
    // menu.
    QAction* item = App::instance().menuItem(QLatin1String(name));
    auto* bar = window->findChild<Menu*>();
    QMenu* edit = bar ? bar->findChild<QMenu*>(QStringLiteral("UntitledMenu3")) : nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it. The caller runs on,
    // and its own checks then see a route that did nothing.
    ASSERT_TRUE(item && bar && edit);
    // The click goes to the native window, so Qt finds the widget under the point as it does for a
    // real mouse. The title's rectangle is in the bar's coordinates and has to be mapped to the
    // window's first.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(window, bar->actionGeometry(edit->menuAction()).center()));
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }, 1000)) << "the Edit menu did not open";
    // An open menu is a window of its own, so the item's rectangle is already in the right
    // coordinates and needs no mapping. The menu must be visible by now, as its window handle is
    // used here.
    QTest::mouseClick(edit->windowHandle(), Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(item).center());
    ASSERT_TRUE(WindowDrive::menuGone(window));
    QApplication::processEvents();
}

// A text dragged from another program and dropped on the field's middle;
// true when the field took it. `boxesInside` counts the boxes shown while
// the drop was under way.
bool dropOn(QLineEdit* field, const QString& text, const ScriptedDialogService& dialogs, qsizetype& boxesInside)
{
    // It may live on the stack because sendEvent returns only after the field has handled the
    // event, so the events' pointers to it stay good until the end of this function.
    QMimeData data;
    data.setText(text);
    const QPoint at(field->width() / 2, field->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    // Set before the first early return, so that a caller whose drop is refused reads 0 and not a
    // leftover.
    boxesInside = 0;
    if (!enter.isAccepted())
        return false;
    // A field may accept the drag as it enters and still refuse it at a position. The drop is
    // therefore sent only after both the enter and the move were accepted.
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    if (!move.isAccepted())
        return false;
    const qsizetype before = dialogs.boxes.size();
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &dropped);
    // Counted before the event loop runs again. A box opened inside the drop's handler is counted,
    // one that the handler queued for later comes in processEvents below and is not.
    boxesInside = dialogs.boxes.size() - before;
    QApplication::processEvents();
    // Acceptance alone is not enough: a drop whose action was set to IgnoreAction counts as
    // refused too.
    return dropped.isAccepted() && dropped.dropAction() != Qt::IgnoreAction;
}

// The action gets both the window and the field, since the menu routes click in the window's bar
// while the keys and the accessibility calls go to the field itself.
struct ChangingRoute {
    const char* name;
    std::function<void(QWidget* window, QLineEdit* field)> act;
};

// The routes rely on the state the test sets up before each: the field focused, its whole text
// selected and the clipboard filled. Without a selection Cut and Clear would have nothing to take,
// and leaving the text alone would prove nothing.
const ChangingRoute changingRoutes[] = {
    {"Ctrl+X", [](QWidget*, QLineEdit* f) { WindowDrive::key(f, Qt::Key_X, Qt::ControlModifier); }},
    {"Shift+Delete", [](QWidget*, QLineEdit* f) { WindowDrive::key(f, Qt::Key_Delete, Qt::ShiftModifier); }},
    {"Ctrl+V", [](QWidget*, QLineEdit* f) { WindowDrive::key(f, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", [](QWidget*, QLineEdit* f) { WindowDrive::key(f, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"Edit > Cut", [](QWidget* w, QLineEdit*) { chooseFromEditMenu(w, "EditCut"); }},
    {"Edit > Paste", [](QWidget* w, QLineEdit*) { chooseFromEditMenu(w, "EditPaste"); }},
    {"Edit > Clear", [](QWidget* w, QLineEdit*) { chooseFromEditMenu(w, "EditClear"); }},
    {"Edit > Undo", [](QWidget* w, QLineEdit*) { chooseFromEditMenu(w, "EditUndo"); }},
    {"the accessibility interface's value",
     [](QWidget*, QLineEdit* f) { QAccessible::queryAccessibleInterface(f)->setText(QAccessible::Value, onTheClipboard); }},
    {"the accessibility interface's insert",
     [](QWidget*, QLineEdit* f) {
         QAccessibleEditableTextInterface* text = QAccessible::queryAccessibleInterface(f)->editableTextInterface();
         ASSERT_NE(text, nullptr);
         text->insertText(0, onTheClipboard);
     }},
    {"the accessibility interface's delete",
     [](QWidget*, QLineEdit* f) {
         QAccessibleEditableTextInterface* text = QAccessible::queryAccessibleInterface(f)->editableTextInterface();
         ASSERT_NE(text, nullptr);
         // The end offset is exclusive, so 0 to the text's size covers the whole text: for four
         // characters, 0 to 4.
         text->deleteText(0, int(f->text().size()));
     }},
    {"the accessibility interface's replace",
     [](QWidget*, QLineEdit* f) {
         QAccessibleEditableTextInterface* text = QAccessible::queryAccessibleInterface(f)->editableTextInterface();
         ASSERT_NE(text, nullptr);
         text->replaceText(0, int(f->text().size()), onTheClipboard);
     }},
};

TEST(CopyOnlyFields, RefuseEveryRouteThatWouldChangeThemAndStillCopy)
{
    TutorShell shell;
    auto* window =
        static_cast<winDragSpreadsheet*>(front(shell, {"ToolDragSpreadsheet", WindowManager::DragSpreadsheet}));
    ASSERT_NE(window, nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (Ef_OnlyCopy* field : {window->efWaterlineLen, window->efCopyMe}) {
        // Read once, before the routes. As they must leave the text alone, it serves as the
        // expected text for all of them, for the drop and for the copies.
        const QString shown = field->text();
        // An empty field would pass the checks below without having refused anything.
        ASSERT_FALSE(shown.isEmpty());
        for (const ChangingRoute& route : changingRoutes) {
            SCOPED_TRACE(std::string(field->objectName().isEmpty() ? "a value field" : qPrintable(field->objectName()))
                         + ": " + route.name);
            // Done again for each route, because the one before may have opened a menu and moved
            // the focus or the selection.
            WindowDrive::activate(window);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              field->mapTo(window, QPoint(field->width() / 2, field->height() / 2)));
            ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
            WindowDrive::key(field, Qt::Key_A, Qt::ControlModifier);
            ASSERT_EQ(field->selectedText(), shown);
            clipboard->setText(onTheClipboard);
            // Both counts are taken after the click and Ctrl+A, so that only what the route itself
            // causes is measured.
            const int beeps = shell.dialogs.beeps;
            const qsizetype boxes = shell.dialogs.boxes.size();
            shell.log.run(QLatin1String(route.name), [&] { route.act(window, field); });
            EXPECT_EQ(field->text().toStdString(), shown.toStdString()) << "the field changed";
            EXPECT_EQ(clipboard->text().toStdString(), onTheClipboard.toStdString()) << "the clipboard changed";
            // Exactly one: 0 would be a silent refusal, 2 a route refused twice on its way.
            EXPECT_EQ(shell.dialogs.beeps - beeps, 1) << "the keys' beep";
            EXPECT_EQ(shell.dialogs.boxes.size(), boxes) << shell.dialogs.texts(boxes).join(QLatin1Char('\n')).toStdString();
        }
        // A drop is refused, as the field's keys refuse typing.
        qsizetype boxesInside = 0;
        EXPECT_FALSE(dropOn(field, onTheClipboard, shell.dialogs, boxesInside)) << "a drop was taken";
        EXPECT_EQ(field->text().toStdString(), shown.toStdString()) << "a drop changed the field";
        // Its context menu offers no item that changes it.
        QMenu* menu = field->createStandardContextMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            // The text holds the shortcut after a tab and an ampersand before the access key.
            // "Cu&t\tCtrl+X" is cut at the tab to "Cu&t" and, with the ampersand removed, becomes
            // "Cut".
            const QString item = action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            if (item == QLatin1String("Cut") || item == QLatin1String("Paste") || item == QLatin1String("Delete")
                || item == QLatin1String("Undo") || item == QLatin1String("Redo"))
                EXPECT_FALSE(action->isEnabled() && action->isVisible()) << item.toStdString();
        }
        // The menu from createStandardContextMenu is the caller's to delete.
        delete menu;
        // Copying stays: by its key and by the Edit menu.
        WindowDrive::activate(window);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          field->mapTo(window, QPoint(field->width() / 2, field->height() / 2)));
        WindowDrive::key(field, Qt::Key_A, Qt::ControlModifier);
        clipboard->setText(onTheClipboard);
        WindowDrive::key(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdString(), shown.toStdString()) << "Ctrl+C did not copy";
        // Ctrl+C has just left the field's text on the clipboard. Unless it is overwritten, an
        // Edit > Copy that did nothing would pass.
        clipboard->setText(onTheClipboard);
        shell.log.run(QStringLiteral("Edit > Copy"), [&] { chooseFromEditMenu(window, "EditCopy"); });
        EXPECT_EQ(clipboard->text().toStdString(), shown.toStdString()) << "Edit > Copy did not copy";
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The start window's name field, empty, given "é 9Kay" by each route: the
// keys would refuse the é, then refuse the blank and the digit as a name's
// first character (the first of those told once), and type "Kay". The
// field shows what it keeps once left, and the design is made under it.
struct NameRoute {
    const char* name;
    // Gives the text to the field, whose keyboard it holds.
    std::function<void(QWidget* window, QLineEdit* field, const QString& text)> give;
};

void dropIntoName(QLineEdit* field, const QString& text, const ScriptedDialogService& dialogs)
{
    qsizetype boxesInside = 0;
    EXPECT_TRUE(dropOn(field, text, dialogs, boxesInside)) << "the drop was refused";
    // The box about the refused characters is still expected, but only once the drop's handler has
    // returned. The test below looks for it after the events have been processed.
    EXPECT_EQ(boxesInside, 0) << "a box came while the drop was under way";
}

TEST(NameFieldRoutes, APastedNameIsTypedByTheKeysRulesInOnePass)
{
    const QString given = QStringLiteral("\u00e9 9Kay");
    const QString kept = QStringLiteral("Kay");
    // Compared whole with the box's text, so a change of the program's wording has to be made here
    // too.
    const QString told = QStringLiteral("The name has to start with an letter not a space.");
    TutorShell shell;
    // Local to the test because the drop's entry captures the shell to count its boxes. The shell
    // is declared first and so outlives the table.
    const NameRoute routes[] = {
        {"Ctrl+V", [](QWidget*, QLineEdit* f, const QString&) { WindowDrive::key(f, Qt::Key_V, Qt::ControlModifier); } },
        {"Shift+Insert", [](QWidget*, QLineEdit* f, const QString&) { WindowDrive::key(f, Qt::Key_Insert, Qt::ShiftModifier); } },
        {"Edit > Paste", [](QWidget* w, QLineEdit*, const QString&) { chooseFromEditMenu(w, "EditPaste"); } },
        {"a drop", [&shell](QWidget*, QLineEdit* f, const QString& t) { dropIntoName(f, t, shell.dialogs); } },
        {"the accessibility interface's value",
         [](QWidget*, QLineEdit* f, const QString& t) { QAccessible::queryAccessibleInterface(f)->setText(QAccessible::Value, t); } },
        {"the accessibility interface's insert",
         [](QWidget*, QLineEdit* f, const QString& t) {
             QAccessible::queryAccessibleInterface(f)->editableTextInterface()->insertText(0, t);
         } },
    };
    for (const NameRoute& route : routes) {
        SCOPED_TRACE(route.name);
        QWidget* window = front(shell, {"FileNew", WindowManager::Begin});
        ASSERT_NE(window, nullptr);
        Ef_KayakName* name = nullptr;
        // Fields of this type that are not shown are passed over. Were several shown, the last one
        // found would be used.
        for (Ef_KayakName* field : window->findChildren<Ef_KayakName*>()) {
            if (shown(field))
                name = field;
        }
        ASSERT_NE(name, nullptr) << "the start window shows no name field";
        // The rule for a first character applies only while the field is empty. With a name left
        // in it, the blank and the digit would be judged as later characters.
        name->clear();
        WindowDrive::activate(window);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          name->mapTo(window, QPoint(name->width() / 2, name->height() / 2)));
        ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }, 1000));
        QGuiApplication::clipboard()->setText(given);
        const qsizetype boxes = shell.dialogs.boxes.size();
        shell.log.run(QLatin1String(route.name), [&] { route.give(window, name, given); });
        QApplication::processEvents();
        EXPECT_EQ(name->text().toStdString(), kept.toStdString()) << "what the field shows";
        const QStringList said = shell.dialogs.texts(boxes);
        // One box for the whole text: the é adds none, and the 9 does not repeat what the blank
        // has told.
        EXPECT_EQ(said, QStringList{told}) << said.join(QLatin1Char('\n')).toStdString();
        // Left, and left again, it keeps the name it shows.
        const qsizetype boxesBeforeLeaving = shell.dialogs.boxes.size();
        name->setFocus();
        shell.log.run(QStringLiteral("Tab"), [&] { WindowDrive::key(name, Qt::Key_Tab); });
        EXPECT_EQ(name->text().toStdString(), kept.toStdString()) << "what the field keeps";
        // Called directly as a second leaving: cleaning a name that is already clean must change
        // nothing and show no box.
        name->cleanUp();
        EXPECT_EQ(name->text().toStdString(), kept.toStdString()) << "left again";
        EXPECT_EQ(shell.dialogs.boxes.size(), boxesBeforeLeaving)
            << shell.dialogs.texts(boxesBeforeLeaving).join(QLatin1Char('\n')).toStdString();
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The name pasted, then Create: the design is made under the name the
// field shows, and its window is titled by it.
TEST(NameFieldRoutes, APastedNameIsTheNameTheDesignIsMadeUnder)
{
    TutorShell shell;
    auto* start = static_cast<winBegin*>(front(shell, {"FileNew", WindowManager::Begin}));
    ASSERT_NE(start, nullptr);
    WindowDrive::activate(start);
    start->efName->clear();
    start->efName->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([start] { return start->efName->hasFocus(); }, 1000));
    QGuiApplication::clipboard()->setText(QStringLiteral("\u00e9 9Kay"));
    shell.log.run(QStringLiteral("Ctrl+V"), [&] { WindowDrive::key(start->efName, Qt::Key_V, Qt::ControlModifier); });
    shell.log.run(QStringLiteral("Tab"), [&] { QTest::keyClick(start->efName, Qt::Key_Tab); });
    // Stops here if the paste went wrong, since the design's name and title below would then say
    // nothing about Create.
    ASSERT_EQ(start->efName->text(), QStringLiteral("Kay"));
    QTest::mouseClick(start->rbAve, Qt::LeftButton);
    shell.log.run(QStringLiteral("length"), [&] { WindowDrive::type(start, start->tfLength, QStringLiteral("50")); });
    shell.log.run(QStringLiteral("weight"), [&] { WindowDrive::type(start, start->tfDisplacement, QStringLiteral("15")); });
    const qsizetype boxes = shell.dialogs.boxes.size();
    shell.log.run(QStringLiteral("Create"), [&] { QTest::mouseClick(start->pbNew, Qt::LeftButton); });
    QApplication::processEvents();
    EXPECT_EQ(shell.app.designName().toStdString(), "Kay") << shell.dialogs.texts(boxes).join('|').toStdString();
    // The window manager holds the current window as a code, which is turned into the widget to
    // read its title.
    QWidget* made = AppShell::windowOfCode(shell.app.WM->getCurrentWindow());
    ASSERT_NE(made, nullptr);
    // The colon and blank mark the name's end: a design named "Kayak" would give "Kayak: " and
    // fail.
    EXPECT_TRUE(made->windowTitle().startsWith(QStringLiteral("Kay: "))) << made->windowTitle().toStdString();
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
