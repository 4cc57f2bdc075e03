/*
 * Builds a menu bar and compares it, menu by menu and item by item, with a table of expected
 * names, captions and shortcuts, then drives single items to see when they are enabled and what
 * they act on. Table and bar are paired by position, so the order of the rows is part of what is
 * checked. The later tests share the fixture's items: they put a window and the keyboard focus in
 * place, let the enabling pass run, by a key press or by a direct call, and only then read or
 * trigger an item.
 */
#include "ShellFixture.h"

#include "app/widgets/Menu.h"
#include "windows/widgets/winCurveArea.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

namespace {

struct ItemRow {
    const char* name;
    const char* caption;  // "-" for a separator
    const char* shortcut;
};

struct MenuRow {
    const char* name;
    const char* title;
    std::vector<ItemRow> items;
};

// The menu bar, left to right and top to bottom, with the command key as Ctrl.
const std::vector<MenuRow> Bar = {
    {"UntitledMenu0",
     "File",
     {{"FileAboutHalvorenLT", "About HalvorenLT", ""},
      {"FileOpen", "Open", "Ctrl+O"},
      {"FileNew", "New…", ""},
      {"FileRecent", "Recent…", ""},
      {"UntitledMenu2", "-", ""},
      {"FileSave", "Save", "Ctrl+S"},
      {"FileSaveAs", "Save As…", ""},
      {"UntitledMenu1", "-", ""},
      {"FileOutput", "Output…", ""},
      {"FilePref", "Preferences…", ""},
      {"UntitledSeparator1", "-", ""},
      {"FileQuit", "Quit Halvoren", "Ctrl+Q"}}},
    {"UntitledMenu3",
     "Edit",
     {{"EditUndo", "Undo", "Ctrl+Z"},
      {"UntitledMenu4", "-", ""},
      {"EditCut", "Cut", "Ctrl+X"},
      {"EditCopy", "Copy", "Ctrl+C"},
      {"EditPaste", "Paste", "Ctrl+V"},
      {"EditClear", "Clear", ""}}},
    {"mbTool",
     "Tool",
     {{"ToolDefaultColor", "Restore Default Colors", ""},
      {"ToolDragSpreadsheet", "Drag Spreadsheet", ""},
      {"ToolParticular", "Particulars", ""},
      {"ToolConstrainCrossSection", "Constrain Cross-Section", ""},
      {"ToolRestoreTutor", "Restore Tutor Kayak…", ""},
      {"ToolWettedSurface", "Wetted Surface", ""}}},
    {"mbDesign",
     "Design",
     {{"DesignCurveOfAreas", "Curve of Areas", "Ctrl+1"},
      {"LineSeparator", "-", ""},
      {"DesignBirdview", "Birdview", "Ctrl+2"},
      {"DesignSideview", "Sideview", "Ctrl+3"},
      {"DesignCrossX", "Cross-Section", "Ctrl+4"}}},
    {"mbVisualize", "Visualize", {{"VisualizeSlice", "Slice", ""}, {"VisualizeThreeD", "3D", ""}}},
    {"mbAnalysis",
     "Analysis",
     {{"AnalysisStable", "Stability", ""},
      {"UntitledSeparator4", "-", ""},
      {"AnalysisStableCompare", "Classic Stability Compare", ""},
      {"AnalysisCB_VeloCompare", "CB Velocity Stability Compare", ""},
      {"AnalysisFrictionCompare", "Friction Stability Compare", ""},
      {"UntitledSeparator5", "-", ""},
      {"AnalysisKAPER", "KAPER", ""}}},
    {"mbTweak",
     "Tweak",
     {{"TweakRocker", "Rocker", ""},
      {"TweakBirdSeamline", "Seam Width", ""},
      {"TweakSideSeamline", "Seam Height", ""},
      {"TweakBirdWaterline", "Waterline", ""},
      {"TweakCurveArea", "Curve of Areas", ""}}},
};

using MenuBar = ShellFixture;

// Every separator is a line without text: one with a text is drawn as a
// heading showing it, a stray "-" item.
TEST_F(MenuBar, EveryWindowBarHasEveryMenuItemCaptionAndShortcut)
{
    Menu bar;
    const QList<QAction*> menus = bar.actions();
    // Stops the test here, since the loop below indexes the bar by the table's positions and a
    // shorter bar would be read past its end. The cast matches Qt's signed sizes.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(Bar.size()));
    for (size_t m = 0; m < Bar.size(); ++m) {
        const MenuRow& row = Bar[m];
        QMenu* menu = menus[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr) << row.title;
        EXPECT_EQ(menu->objectName(), QLatin1String(row.name));
        EXPECT_EQ(menu->title(), QString::fromUtf8(row.title));
        const QList<QAction*> items = menu->actions();
        // A missing or extra item would shift each later pair: without the separator after Undo,
        // EditCut would be held against the UntitledMenu4 row.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(row.items.size())) << row.title;
        for (size_t i = 0; i < row.items.size(); ++i) {
            const ItemRow& expected = row.items[i];
            QAction* action = items[static_cast<qsizetype>(i)];
            SCOPED_TRACE(expected.name);
            // Names are plain ASCII, so Latin-1 serves. Captions hold "…", several bytes in UTF-8,
            // and would come out as wrong characters if read the same way.
            EXPECT_EQ(action->objectName(), QLatin1String(expected.name));
            EXPECT_NE(action->text(), QStringLiteral("-")) << "a separator shown as a \"-\" item";
            // The "-" is only the table's mark for a separator and is never expected as text: the
            // LineSeparator row asks for a separator whose text is empty.
            if (QString::fromUtf8(expected.caption) == QLatin1String("-")) {
                EXPECT_TRUE(action->isSeparator());
                EXPECT_TRUE(action->text().isEmpty()) << qPrintable(action->text());
            } else {
                // Compares pointers, not contents: a lookalike action made for this bar alone
                // would fail, as enabling the shared item would not reach it.
                EXPECT_EQ(action, app.menuItem(QLatin1String(expected.name)))
                    << "one action per item, shared by every bar";
                EXPECT_FALSE(action->isSeparator());
                EXPECT_EQ(action->text(), QString::fromUtf8(expected.caption));
            }
            EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(expected.shortcut)));
        }
    }
    // On macOS Qt moves items with these roles into the application menu. Without an explicit role
    // it would guess from the caption.
    EXPECT_EQ(item("FileAboutHalvorenLT")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(item("FilePref")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(item("FileQuit")->menuRole(), QAction::QuitRole);
}

// The enabling pass runs when a shortcut key is pressed, so the key finds the
// item in the state of the moment: Save is off until the design changes.
TEST_F(MenuBar, AShortcutFollowsTheItemsCurrentState)
{
    loadDesign();
    winCurveArea* window = winCurveArea::instance();
    open(window);
    window->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so it is made active
    // before the key is sent.
    QApplication::setActiveWindow(window);

    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(core->calls.isEmpty()) << "Save ran while the design had no changes";
    EXPECT_FALSE(item("FileSave")->isEnabled());

    // No enabling pass is called between the edit and the second key press, so the press itself
    // has to find Save switched on.
    edit();
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(core->calls, QStringList({QStringLiteral("saveDesign"), QStringLiteral("saveSnapshot 2")}));
    EXPECT_FALSE(unsaved());
}

// Follows one word through the items: Cut empties the field and leaves "stern" on the clipboard,
// Paste brings it back, Clear empties it again and Undo takes the Clear back.
TEST_F(MenuBar, TheEditItemsWorkOnTheFocusedTextField)
{
    QWidget window;
    auto* field = new QLineEdit(QStringLiteral("stern"), &window);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    // A line edit cuts only selected text, so the selection has to stand before Cut is triggered.
    field->selectAll();
    QApplication::processEvents();

    Menu::EnableMenuItems();
    // Triggering a disabled action does nothing, so a disabled Cut would otherwise show up only as
    // a puzzling text mismatch.
    ASSERT_TRUE(item("EditCut")->isEnabled());
    item("EditCut")->trigger();
    EXPECT_TRUE(field->text().isEmpty());
    item("EditPaste")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("stern"));
    field->selectAll();
    item("EditClear")->trigger();
    EXPECT_TRUE(field->text().isEmpty());
    item("EditUndo")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("stern"));

    field->clearFocus();
    // The pass is run again because the focus has changed since the last one.
    Menu::EnableMenuItems();
    EXPECT_FALSE(item("EditCopy")->isEnabled());
}

// The edit items are on for every kind of text field holding the keyboard,
// the one-line field, the rich text area and the plain one, and off for
// anything else.
TEST_F(MenuBar, TheEditItemsAreOnForEveryKindOfTextField)
{
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain pointer only if their return type is
        // exactly QWidget*, which is why each row spells it out.
        QWidget* (*make)(QWidget*);
        bool on;
    };
    const Case cases[] = {
        {"a line field", [](QWidget* w) -> QWidget* { return new QLineEdit(QStringLiteral("stern"), w); }, true},
        {"a text area", [](QWidget* w) -> QWidget* { return new QTextEdit(QStringLiteral("stern"), w); }, true},
        {"a plain text area", [](QWidget* w) -> QWidget* { return new QPlainTextEdit(QStringLiteral("stern"), w); },
         true},
        {"a button", [](QWidget* w) -> QWidget* { return new QPushButton(QStringLiteral("stern"), w); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, which deletes its field as the parent, so no focus is
        // carried over from the case before.
        QWidget window;
        QWidget* field = c.make(&window);
        field->setFocusPolicy(Qt::StrongFocus);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        QApplication::processEvents();
        // Without this the button case could pass merely because nothing held the focus.
        ASSERT_EQ(QApplication::focusWidget(), field);

        Menu::EnableMenuItems();
        // The fields are fresh, with nothing selected or typed, and Cut and Undo are still
        // expected on: the kind of widget decides, not its contents. The button carries the same
        // "stern" and expects all five off.
        for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
            EXPECT_EQ(item(name)->isEnabled(), c.on) << name;
    }
}

}  // namespace
