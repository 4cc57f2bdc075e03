// Every number field of the seven design windows, a value typed into it and
// not yet committed, then an Edit command given as a user gives it: its key
// pressed as the platform sends it (to the window first, so that the
// shortcut map and the application's filters see it before the field), its
// item chosen in the Edit menu by mouse, or in the field's own context menu.
// Each acts on the text being typed, as in any line edit, and is no command
// on the design: the field keeps the focus, the design is as it was and no
// box comes. Save, by its key or chosen in the File menu, counts the typed
// value as a change when it would change the design: it is offered then,
// and chosen it commits the value and saves the design (or the commit is
// refused by its box and nothing is written), leaving the focus where it
// was. A value retyped as it stands, or one the window keeps for itself (the
// station shown, the sections drawn), is no change: Save is not offered for
// it and writes nothing.
//
// One session holds the cases of every field: each case leaves its field
// showing its value again and the window in front.

#include "WindowEditCases.h"

#include "app/widgets/Menu.h"
#include "analysis/widgets/winKaper.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EntryLineEdit.h"
#include "controls/widgets/Ef_KayakName.h"
#include "core/WindowManager.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace WindowEdit;

// What the clipboard holds before each case.
const QString onTheClipboard = QStringLiteral("44");

enum class Route { Key, EditMenu, ContextMenu };

// What the field shows once the command acted on the typed text.
enum class Shows { Typed, ShownBefore, Clipboard, TypedThenClipboard, Nothing };

struct EditWay {
    const char* name;
    // The whole text selected first, with Ctrl+A sent to the window.
    bool selectAllFirst;
    Route route;
    // The key pressed with Control, the Edit menu's item (none: the menu is
    // only opened and closed), or the caption of the context menu's action.
    Qt::Key key;
    const char* item;
    Shows shows;
    // The clipboard then holds the typed text (else what it held).
    bool copies;
    // The whole text is then selected.
    bool allSelected;
};

const EditWay editWays[] = {
    {"key_select_all_paste", true, Route::Key, Qt::Key_V, nullptr, Shows::Clipboard, false, false},
    {"key_paste_at_end", false, Route::Key, Qt::Key_V, nullptr, Shows::TypedThenClipboard, false, false},
    {"key_select_all_copy", true, Route::Key, Qt::Key_C, nullptr, Shows::Typed, true, true},
    {"key_select_all_cut", true, Route::Key, Qt::Key_X, nullptr, Shows::Nothing, true, false},
    {"key_undo", false, Route::Key, Qt::Key_Z, nullptr, Shows::ShownBefore, false, false},
    {"key_select_all", false, Route::Key, Qt::Key_A, nullptr, Shows::Typed, false, true},
    // The Edit menu opened by a click on its title and closed by another.
    {"menu_opened_and_closed", false, Route::EditMenu, Qt::Key_unknown, nullptr, Shows::Typed, false, false},
    {"menu_undo", false, Route::EditMenu, Qt::Key_unknown, "EditUndo", Shows::ShownBefore, false, false},
    {"menu_paste_at_end", false, Route::EditMenu, Qt::Key_unknown, "EditPaste", Shows::TypedThenClipboard, false,
     false},
    {"menu_select_all_paste", true, Route::EditMenu, Qt::Key_unknown, "EditPaste", Shows::Clipboard, false, false},
    {"menu_select_all_copy", true, Route::EditMenu, Qt::Key_unknown, "EditCopy", Shows::Typed, true, true},
    {"menu_select_all_cut", true, Route::EditMenu, Qt::Key_unknown, "EditCut", Shows::Nothing, true, false},
    {"menu_select_all_clear", true, Route::EditMenu, Qt::Key_unknown, "EditClear", Shows::Nothing, false, false},
    {"context_undo", false, Route::ContextMenu, Qt::Key_unknown, "Undo", Shows::ShownBefore, false, false},
    {"context_paste_at_end", false, Route::ContextMenu, Qt::Key_unknown, "Paste", Shows::TypedThenClipboard,
     false, false},
    {"context_select_all_copy", true, Route::ContextMenu, Qt::Key_unknown, "Copy", Shows::Typed, true, true},
    {"context_select_all_cut", true, Route::ContextMenu, Qt::Key_unknown, "Cut", Shows::Nothing, true, false},
    {"context_select_all_delete", true, Route::ContextMenu, Qt::Key_unknown, "Delete", Shows::Nothing, false,
     false},
    {"context_select_all", false, Route::ContextMenu, Qt::Key_unknown, "Select All", Shows::Typed, false, true},
};

enum class SaveWay { Key, FileMenu };

// What a save case types: one step from the value shown, or the text shown,
// typed again as it stands.
enum class SaveTyped { OneStep, AsItStands };

struct KeyCase {
    std::string name;
    Control control;
    // An index into editWays, or -1 for a save.
    int edit = -1;
    SaveWay save = SaveWay::Key;
    SaveTyped saveTyped = SaveTyped::OneStep;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<KeyCase> keyCases()
{
    std::vector<KeyCase> out;
    for (const Control& control : controls()) {
        if (control.kind != Kind::Field)
            continue;
        const std::string at = std::string(designWindows()[static_cast<size_t>(control.window)].key) + "_"
                               + control.name + "_";
        for (int way = 0; way < static_cast<int>(std::size(editWays)); ++way)
            out.push_back({at + editWays[way].name, control, way});
        out.push_back({at + "key_save", control, -1, SaveWay::Key});
        out.push_back({at + "menu_save", control, -1, SaveWay::FileMenu});
        out.push_back({at + "key_save_retyped", control, -1, SaveWay::Key, SaveTyped::AsItStands});
        out.push_back({at + "menu_save_retyped", control, -1, SaveWay::FileMenu, SaveTyped::AsItStands});
    }
    return out;
}

// Whether a paste finds no room for the clipboard's text whole: it is
// refused whole, in one box, the field as it was.
bool pasteRefused(Shows shows, const QString& typed, int maxLength)
{
    return (shows == Shows::Clipboard && onTheClipboard.size() > maxLength)
        || (shows == Shows::TypedThenClipboard && typed.size() + onTheClipboard.size() > maxLength);
}

QString expectedText(Shows shows, const QString& typed, const QString& shownBefore, int maxLength)
{
    if (pasteRefused(shows, typed, maxLength))
        return typed;
    switch (shows) {
    case Shows::Typed:
        return typed;
    case Shows::ShownBefore:
        return shownBefore;
    case Shows::Clipboard:
        return onTheClipboard;
    case Shows::TypedThenClipboard:
        return typed + onTheClipboard;
    case Shows::Nothing:
        return QString();
    }
    return QString();
}

// The menu of the window's bar opened by a click on its title; nullptr when
// it did not open.
QMenu* openMenu(QWidget* window, const char* name)
{
    auto* bar = window->findChild<QMenuBar*>();
    auto* menu = bar ? bar->findChild<QMenu*>(QLatin1String(name)) : nullptr;
    if (!menu)
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000))
        return nullptr;
    // What showing the menu brought is handled while it is up, as in the
    // moment a user takes to reach the item.
    QApplication::processEvents();
    return menu;
}

// The menu of the window's bar closed by a click on its title again.
void closeMenu(QWidget* window, QMenu* menu)
{
    auto* bar = window->findChild<QMenuBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
}

// The field's own context menu, opened by a click of the right button.
QMenu* openContextMenu(QLineEdit* field)
{
    WindowDrive::rightClick(field, QPoint(field->width() / 2, field->height() / 2));
    QMenu* menu = nullptr;
    const bool open = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }, 1000);
    if (!open)
        return nullptr;
    QApplication::processEvents();
    return menu;
}

// The context menu's action of the caption, read without its mnemonic and
// the shortcut shown beside it.
QAction* actionNamed(QMenu* menu, const char* caption)
{
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String(caption))
            return action;
    }
    return nullptr;
}

// The item chosen by a click, if the menu offers it; false (a test failure
// naming it) when it does not.
bool choose(QMenu* menu, QAction* item, const char* name)
{
    if (!item || !menu->actions().contains(item) || !item->isEnabled()) {
        ADD_FAILURE() << name << " is not offered";
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    return true;
}

void closePopups()
{
    for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

class WindowEditKeys : public ::testing::TestWithParam<KeyCase> {
protected:
    static void SetUpTestSuite()
    {
        session = std::make_unique<Session>();
        session->start(0);
    }
    static void TearDownTestSuite() { session.reset(); }

    // The case's window in front and its field, a value typed into it with
    // the cursor at its end; nullptr (and the reason) when the window does
    // not offer the field.
    QLineEdit* typedField(const KeyCase& c, QString& notOffered)
    {
        Session& s = *session;
        const DesignWindow& dw = designWindows()[static_cast<size_t>(c.control.window)];
        window = WindowList::front();
        if (!window || s.app.WM->getCurrentWindow() != dw.code)
            window = s.open(dw);
        if (!window) {
            ADD_FAILURE() << "the window did not open";
            return nullptr;
        }
        WindowDrive::activate(window);
        const std::vector<QWidget*> fields = controlsOfKind(window, Kind::Field);
        if (c.control.ordinal >= static_cast<int>(fields.size())) {
            ADD_FAILURE() << "the window has no such field";
            return nullptr;
        }
        auto* field = static_cast<QLineEdit*>(fields[static_cast<size_t>(c.control.ordinal)]);
        if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) {
            notOffered = QStringLiteral("hidden or disabled");
            return nullptr;
        }
        shownBefore = field->text();
        typed = c.edit < 0 && c.saveTyped == SaveTyped::AsItStands ? shownBefore : oneStepFrom(field);
        if (typed.isEmpty()) {
            notOffered = QStringLiteral("no value shown to type again");
            return nullptr;
        }
        if (c.edit < 0) {
            // Nothing unsaved as the field is typed into: only the typed
            // value is left to save.
            s.core().copyCore(QStringLiteral("now"), QStringLiteral("start"));
            s.core().copyCore(QStringLiteral("now"), QStringLiteral("snap"));
            Menu::EnableMenuItems();
        }
        const auto clickAtEnd = [field] {
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 3, field->height() / 2));
        };
        if (c.edit < 0) {
            // Whether the menus' pass, which runs as a menu opens and as a
            // shortcut is pressed, leaves the field its focus: asked with
            // nothing typed, so that it commits nothing.
            s.log.run(QStringLiteral("menus' pass, nothing typed"), [&] {
                clickAtEnd();
                Menu::EnableMenuItems();
            });
            passKeepsFocus = field->hasFocus();
        }
        s.log.forget();
        // A click at the end of the text puts the cursor there; the text is
        // then selected and typed over.
        s.log.run(QStringLiteral("typed ") + typed, [&] {
            clickAtEnd();
            WindowDrive::key(field, Qt::Key_A, Qt::ControlModifier);
            WindowDrive::keys(field, typed);
        });
        EXPECT_TRUE(field->hasFocus()) << "the field took no focus";
        EXPECT_EQ(field->text().toStdString(), typed.toStdString()) << "the field does not show what was typed";
        if (!field->hasFocus() || field->text() != typed)
            return nullptr;
        return field;
    }

    // The field shows the value it showed before, and the focus leaves it.
    void putBack(QLineEdit* field)
    {
        closePopups();
        if (window)
            WindowDrive::menuGone(window);
        if (!field)
            return;
        if (field->hasFocus()) {
            field->setText(shownBefore);
            session->log.run(QStringLiteral("Tab"), [field] { WindowDrive::key(field, Qt::Key_Tab); });
        }
        WindowDrive::settle(window);
    }

    void expectNoFailure()
    {
        const QStringList failures = session->log.failures();
        EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    }

    static std::unique_ptr<Session> session;
    QPointer<QWidget> window;
    QString shownBefore;
    QString typed;
    // Save cases: the menus' pass leaves the field being typed its focus.
    bool passKeepsFocus = true;
};

std::unique_ptr<Session> WindowEditKeys::session;

TEST_P(WindowEditKeys, EditCommandsActOnTheTypedTextAndSaveCommitsIt)
{
    const KeyCase& c = GetParam();
    Session& s = *session;
    QString notOffered;
    QPointer<QLineEdit> field = typedField(c, notOffered);
    if (!field) {
        ASSERT_FALSE(HasFailure());
        GTEST_SKIP() << "not offered: " << notOffered.toStdString();
    }
    SCOPED_TRACE(QStringLiteral("\"%1\" shown, \"%2\" typed").arg(shownBefore, typed).toStdString());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(onTheClipboard);
    const W::CopyParts before = s.core().keepNow();
    const qsizetype boxes = s.dialogs.boxes.size();

    if (c.edit >= 0) {
        const EditWay& way = editWays[c.edit];
        s.log.run(QLatin1String(way.name), [&] {
            if (way.selectAllFirst)
                WindowDrive::key(field, Qt::Key_A, Qt::ControlModifier);
            switch (way.route) {
            case Route::Key:
                WindowDrive::key(field, way.key, Qt::ControlModifier);
                break;
            case Route::EditMenu:
                if (QMenu* edit = openMenu(window, "UntitledMenu3"); edit && way.item)
                    choose(edit, s.app.menuItem(QLatin1String(way.item)), way.item);
                else if (edit)
                    closeMenu(window, edit);
                else
                    ADD_FAILURE() << "the Edit menu did not open";
                break;
            case Route::ContextMenu:
                if (!field || !field->hasFocus())
                    break;
                if (QMenu* menu = openContextMenu(field))
                    choose(menu, actionNamed(menu, way.item), way.item);
                else
                    ADD_FAILURE() << "the field's context menu did not open";
                break;
            }
            QApplication::processEvents();
        });
        ASSERT_TRUE(field);
        EXPECT_TRUE(WindowDrive::menuGone(window)) << "the menu stayed up";
        EXPECT_TRUE(field->hasFocus()) << "the field was left";
        EXPECT_EQ(field->text().toStdString(),
                  expectedText(way.shows, typed, shownBefore, field->maxLength()).toStdString());
        EXPECT_EQ(clipboard->text().toStdString(), (way.copies ? typed : onTheClipboard).toStdString());
        if (way.allSelected) {
            EXPECT_EQ(field->selectedText().toStdString(), field->text().toStdString()) << "not all selected";
        }
        EXPECT_TRUE(DesignRoundTrip::same(s.core().keepNow(), before)) << "the design changed";
        // A refused paste tells why in its own box.
        if (!pasteRefused(way.shows, typed, field->maxLength()))
            EXPECT_EQ(s.dialogs.boxes.size(), boxes) << "a box came: " << s.log.all().join(QLatin1Char('\n')).toStdString();
    } else {
        const QString file = s.savedFile();
        QFile::remove(file);
        const auto unsaved = [&s] {
            return !s.core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start"));
        };
        ASSERT_FALSE(unsaved());
        QAction* save = s.app.menuItem(QStringLiteral("FileSave"));
        // Whether the field held the focus as Save came to act, and whether
        // Save was offered then (the File menu shows it).
        bool heldAsSaveActs = passKeepsFocus;
        std::optional<bool> offered;
        s.log.run(QStringLiteral("Save"), [&] {
            if (c.save == SaveWay::Key) {
                WindowDrive::key(field, Qt::Key_S, Qt::ControlModifier);
            } else if (QMenu* fileMenu = openMenu(window, "UntitledMenu0")) {
                // The menu's opening may have committed the field (the
                // window's pass): Save is then offered for what is unsaved.
                heldAsSaveActs = field && field->hasFocus();
                offered = save->isEnabled();
                if (*offered)
                    choose(fileMenu, save, "File > Save");
                else
                    closeMenu(window, fileMenu);
            } else {
                ADD_FAILURE() << "the File menu did not open";
            }
            QApplication::processEvents();
        });
        closePopups();
        WindowDrive::menuGone(window);
        ASSERT_TRUE(field);
        // Where the focus stands as Save has acted, before the redraws the
        // commit armed.
        const bool heldAfterSave = field->hasFocus();
        WindowDrive::settle(window);
        ASSERT_TRUE(field);
        const bool written = QFile::exists(file);
        if (written) {
            EXPECT_EQ(heldAfterSave, heldAsSaveActs) << "Save moved the keyboard focus";
            const auto* entry = qobject_cast<const EntryLineEdit*>(field.data());
            EXPECT_TRUE(entry && !entry->holdsTypedText()) << "the typed value was not committed";
            EXPECT_FALSE(unsaved()) << "the design does not count as saved";
        }
        // What was typed and not saved is committed now, by Tab: the design
        // tells whether the typed value changes it.
        if (field->hasFocus())
            s.log.run(QStringLiteral("Tab"), [&] { WindowDrive::key(field, Qt::Key_Tab); });
        WindowDrive::settle(window);
        const bool changed = !DesignRoundTrip::same(s.core().keepNow(), before);
        if (!DesignRoundTrip::refusals(s.log).isEmpty()) {
            EXPECT_FALSE(changed) << "a refused value was kept";
            EXPECT_FALSE(written) << "the refused value was saved";
        } else {
            EXPECT_EQ(written, changed) << (written ? "an unchanged design was written" : "no file was written");
            if (offered) {
                EXPECT_EQ(*offered, changed) << (*offered ? "Save is offered with nothing to save"
                                                          : "Save is not offered for a change");
            }
        }
    }
    expectNoFailure();
    putBack(field);
}

// A field outside the design windows: the name of a result in the KAPER
// window, typed and not left, is no change of the design. Save is not
// offered for it, by the File menu or its key, and writes nothing.
TEST(SaveOffered, NotForANameTypedInTheKaperWindow)
{
    Session s;
    s.start(0);
    QWidget* window = s.drive.openFromMenu(s.app, "AnalysisKAPER", WindowManager::Kaper);
    ASSERT_NE(window, nullptr);
    auto* name = static_cast<winKaper*>(window)->efName;
    ASSERT_TRUE(name && name->isVisible() && name->isEnabled());
    // Nothing unsaved as the name is typed.
    s.core().copyCore(QStringLiteral("now"), QStringLiteral("start"));
    const QString file = s.savedFile();
    QFile::remove(file);
    s.log.run(QStringLiteral("a name typed"), [&] {
        QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(name->width() - 3, name->height() / 2));
        WindowDrive::keys(name, QStringLiteral("Calm"));
    });
    ASSERT_TRUE(name->hasFocus());
    QAction* save = s.app.menuItem(QStringLiteral("FileSave"));
    QMenu* fileMenu = openMenu(window, "UntitledMenu0");
    ASSERT_NE(fileMenu, nullptr) << "the File menu did not open";
    EXPECT_FALSE(save->isEnabled()) << "Save is offered with nothing to save";
    closeMenu(window, fileMenu);
    ASSERT_TRUE(WindowDrive::menuGone(window));
    s.log.run(QStringLiteral("Save by its key"), [&] { WindowDrive::key(name, Qt::Key_S, Qt::ControlModifier); });
    WindowDrive::settle(window);
    EXPECT_FALSE(QFile::exists(file)) << "an unchanged design was written";
    EXPECT_TRUE(name->hasFocus()) << "the name was left";
    EXPECT_TRUE(s.log.failures().isEmpty()) << s.log.failures().join(QLatin1Char('\n')).toStdString();
    DesignRoundTrip::closeAllWindows();
}

std::string caseName(const ::testing::TestParamInfo<KeyCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowEditKeys, ::testing::ValuesIn(keyCases()), caseName);

}  // namespace
