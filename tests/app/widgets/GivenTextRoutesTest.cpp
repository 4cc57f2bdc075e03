// Text reaching a number field of any window, by every route the platform
// has for it: pasted with Ctrl+V or Shift+Insert sent to the window, with
// the field's context menu, the Edit menu or the middle button, dragged and
// dropped, sent by the input method with and without a replacement, given
// by the accessibility interface (its whole value, inserted at an offset,
// put in place of the characters chosen, or those characters deleted), and
// inserted by code; over the whole text selected, at a caret in the middle
// of a field not typed in, and after a digit typed. One rule judges every
// route: text with a character the keys refuse is refused whole, in one box
// that quotes it, and the field and the design stay as they were; the box
// comes at once for a paste, and for a drop or an accessibility call once
// the call has returned, so the program that sent the text does not wait
// on it; blanks and line ends round a text pasted, dropped or given by the
// accessibility interface are dropped first; a text given whole that would
// leave the field no one number ("6.5.4", a lone point) is refused whole the
// same way, while code inserts as the keys type. An empty text given by the
// accessibility interface in place of some characters deletes them, as the
// delete keys do. A text given whole with no room for it whole in the field
// is refused whole in the same way; the keys, the input method and code stop
// at the field's room.
// The input method takes the keys' route, each refused character with the
// keys' beep. A text taken is typed: the field is the one being typed in.

#include "MenuWindows.h"

#include "app/App.h"
#include "app/widgets/Menu.h"
#include "controls/widgets/DecimalCmField.h"
#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/EntryLineEdit.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/WholeNumberField.h"
#include "controls/widgets/WholeUnitField.h"
#include "windows/widgets/winBirdview.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace MenuWindows;

const QString longRun(200, QLatin1Char('7'));

// The texts given: each with a character no number field's keys type, a
// negative zero, a lone accented letter (what a postfix accent sends to
// replace the letter before the caret), text of a point field's characters
// that is no one number, numbers as a spreadsheet cell or a document gives
// them (a line end, blanks round), and a run of digits longer than any
// field reads. "%v" stands for the value the field shows, so a number
// copied as it stands commits nothing new.
const QStringList givenTexts = {QStringLiteral("1e3"),   QStringLiteral("60,5"),  QStringLiteral("6\u00e95"),
                                QStringLiteral("12abc"), QStringLiteral("-0"),    QStringLiteral("\u00e9"),
                                QStringLiteral("6.5.4"), QStringLiteral("."),     QStringLiteral("65\n"),
                                QStringLiteral(" 65 "),  QStringLiteral(" 65"),   QStringLiteral("%v\n"),
                                QStringLiteral(" %v "),  QStringLiteral("%v\r\n"), longRun};

// What the accessibility interface gives besides: an empty value (what an
// assistive program sends to empty the field) and blanks alone.
const QStringList sentTexts = givenTexts + QStringList{QString(), QStringLiteral("  "), QStringLiteral("\n")};

enum class Route {
    CtrlV,
    ShiftInsert,
    ContextMenu,
    EditMenu,
    MiddleButton,
    Drop,
    InputMethod,
    InputMethodReplacing,
    AccessibleValue,
    AccessibleInsert,
    AccessibleReplace,
    AccessibleDelete,
    CodeInsert
};

const struct {
    Route route;
    const char* name;
} routes[] = {{Route::CtrlV, "Ctrl+V"},
              {Route::ShiftInsert, "Shift+Insert"},
              {Route::ContextMenu, "the context menu's Paste"},
              {Route::EditMenu, "Edit > Paste"},
              {Route::MiddleButton, "the middle button"},
              {Route::Drop, "a drop"},
              {Route::InputMethod, "the input method"},
              {Route::InputMethodReplacing, "the input method replacing the character before the caret"},
              {Route::AccessibleValue, "the accessibility interface's value"},
              {Route::AccessibleInsert, "the accessibility interface's insert"},
              {Route::AccessibleReplace, "the accessibility interface's replace"},
              {Route::AccessibleDelete, "the accessibility interface's delete"},
              {Route::CodeInsert, "an insert by code"}};

// Where the text goes in.
enum class Place { OverAll, CaretInTheMiddle, AfterADigitTyped };

const struct {
    Place place;
    const char* name;
} places[] = {{Place::OverAll, "over the whole text selected"},
              {Place::CaretInTheMiddle, "at a caret in the middle of the field not typed in"},
              {Place::AfterADigitTyped, "after a digit typed at the end"}};

bool byAccessibility(Route route)
{
    return route == Route::AccessibleValue || route == Route::AccessibleInsert || route == Route::AccessibleReplace
           || route == Route::AccessibleDelete;
}

// Routes by which a text copied or sent by another program comes in:
// blanks round it are dropped.
bool copied(Route route)
{
    return route == Route::CtrlV || route == Route::ShiftInsert || route == Route::ContextMenu
           || route == Route::EditMenu || route == Route::MiddleButton || route == Route::Drop
           || byAccessibility(route);
}

// The texts a route gives: a delete gives none, so it runs once.
const QStringList& textsOf(Route route)
{
    static const QStringList none{QString()};
    if (route == Route::AccessibleDelete)
        return none;
    return byAccessibility(route) ? sentTexts : givenTexts;
}

bool byInputMethod(Route route)
{
    return route == Route::InputMethod || route == Route::InputMethodReplacing;
}

// Whether the field's keys type the character: digits, and the point in the
// fields that take one.
bool keyTakes(QChar c, bool point)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (point && c == QLatin1Char('.'));
}

// The fields whose keys type a point besides the digits.
bool takesPoint(const QLineEdit* field)
{
    return qobject_cast<const DecimalCmField*>(field) || qobject_cast<const EditField_PosReal*>(field)
           || qobject_cast<const EditField_PosIntDotHalf*>(field);
}

// One number: digits with at most one point among them.
bool oneNumber(const QString& text)
{
    int digits = 0;
    int points = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('.'))
            ++points;
        else
            ++digits;
    }
    return text.isEmpty() || (digits > 0 && points <= 1);
}

// The blanks and line ends round a text.
QString unwrapped(const QString& text)
{
    qsizetype head = 0;
    while (head < text.size() && text[head].isSpace())
        ++head;
    qsizetype end = text.size();
    while (end > head && text[end - 1].isSpace())
        --end;
    return text.mid(head, end - head);
}

// What the keys make of the text typed where the caret stands, over the
// selection [selStart, selStart + selLength): each refused character a beep,
// the first one taken typing over the selection, none past the field's room.
struct Typed {
    QString text;
    int beeps = 0;
};

Typed keysOver(QString text, int selStart, int selLength, int caret, const QString& keys, bool point, int room)
{
    Typed out;
    bool selected = selLength > 0;
    for (const QChar c : keys) {
        if (!keyTakes(c, point)) {
            ++out.beeps;
            continue;
        }
        if (selected) {
            text.remove(selStart, selLength);
            caret = selStart;
            selected = false;
        }
        if (text.size() < room)
            text.insert(caret++, c);
    }
    out.text = text;
    return out;
}

// The text put in place of [from, to) whole, as far as the field has room.
QString putOver(const QString& text, int from, int to, const QString& given, int room)
{
    const qsizetype left = qMax<qsizetype>(0, room - (text.size() - (to - from)));
    return text.left(from) + given.left(left) + text.mid(to);
}

// The field shows its value again, as its window last wrote it, so the next
// case starts from a field not typed in.
void showValue(QLineEdit* field)
{
    if (auto* f = qobject_cast<WholeUnitField*>(field))
        f->value2Text();
    else if (auto* f = qobject_cast<WholeNumberField*>(field))
        f->value2Text();
    else if (auto* f = qobject_cast<DecimalCmField*>(field))
        f->value2Text();
    else if (auto* f = qobject_cast<EditField_PosReal*>(field))
        f->Value2Text();
}

void inputMethod(const QString& sent, int replacementStart, int replacementLength)
{
    QObject* target = QGuiApplication::focusObject();
    ASSERT_NE(target, nullptr);
    QInputMethodEvent commit;
    commit.setCommitString(sent, replacementStart, replacementLength);
    QCoreApplication::sendEvent(target, &commit);
    QApplication::processEvents();
}

void pasteFromContextMenu(QLineEdit* field)
{
    WindowDrive::rightClick(field, QPoint(field->width() / 2, field->height() / 2));
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }, 1000)) << "no context menu";
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String("Paste"))
            paste = action;
    }
    ASSERT_NE(paste, nullptr) << "the context menu has no Paste";
    ASSERT_TRUE(paste->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    ASSERT_TRUE(WindowDrive::menuGone(field->window()));
}

// Edit > Paste chosen by mouse: a click on the Edit menu's title in the
// window's bar, then on the item.
void pasteFromEditMenu(QWidget* window, QAction* item)
{
    auto* bar = window->findChild<Menu*>();
    QMenu* edit = bar ? bar->findChild<QMenu*>(QStringLiteral("UntitledMenu3")) : nullptr;
    ASSERT_TRUE(bar && edit);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(window, bar->actionGeometry(edit->menuAction()).center()));
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }, 1000)) << "the Edit menu did not open";
    ASSERT_TRUE(item->isEnabled()) << "Paste is not offered";
    QTest::mouseClick(edit->windowHandle(), Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(item).center());
    ASSERT_TRUE(WindowDrive::menuGone(window));
    QApplication::processEvents();
}

// The text dragged from another program and dropped at `at`, as the
// platform sends the drag: it enters, moves and drops. `taken` tells
// whether the drop was accepted, which lets the program it came from take
// it away for a move; `boxesInside` counts the boxes shown while the drop
// was under way.
void drop(QLineEdit* field, const QString& text, QPoint at, bool& taken, const ScriptedDialogService& dialogs,
          qsizetype& boxesInside)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the field takes no drag of text";
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    const qsizetype before = dialogs.boxes.size();
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &dropped);
    boxesInside = dialogs.boxes.size() - before;
    taken = dropped.isAccepted() && dropped.dropAction() != Qt::IgnoreAction;
    QApplication::processEvents();
}

// A point in the field whose caret position is `caret`.
QPoint pointAt(QLineEdit* field, int caret)
{
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, field->height() / 2)) == caret)
            return QPoint(x, field->height() / 2);
    }
    return QPoint(field->width() - 3, field->height() / 2);
}

QString where(const QWidget* control)
{
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return QStringLiteral("%1 at (%2, %3)").arg(QLatin1String(control->metaObject()->className())).arg(at.x()).arg(at.y());
}

QString quotedStart(const QString& given)
{
    QString shown = given.size() > 24 ? given.left(20) : given;
    for (QChar& c : shown) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return QLatin1Char('"') + shown;
}

// The start window first, opened over the tutor as the session starts
// (File > New chosen after the preferences window did not open it).
std::vector<WindowItem> windowsInTurn()
{
    std::vector<WindowItem> items;
    for (const WindowItem& item : windowItems()) {
        if (item.code == WindowManager::Begin)
            items.insert(items.begin(), item);
        else
            items.push_back(item);
    }
    return items;
}

class GivenTextRoutesEveryWindow : public ::testing::TestWithParam<WindowItem> {
protected:
    TutorShell shell;
};

TEST_P(GivenTextRoutesEveryWindow, EveryNumberFieldTakesOnlyWhatItsKeysTakeAndRefusesTheRestWhole)
{
    const WindowItem item = GetParam();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The start window is first opened over the tutor as the session starts.
    if (item.code != WindowManager::Begin)
        ASSERT_NE(front(shell, {"FileNew", WindowManager::Begin}), nullptr);
    QWidget* window = front(shell, item);
    ASSERT_NE(window, nullptr) << item.item;
    const qsizetype fieldCount = numberFields(window).size();
    if (fieldCount == 0)
        GTEST_SKIP() << "the window has no number field";
    for (qsizetype i = 0; i < fieldCount; ++i) {
        for (const auto& route : routes) {
            if (route.route == Route::MiddleButton && !clipboard->supportsSelection())
                continue;  // no selection to paste on this platform
            if (route.route == Route::EditMenu && !window->findChild<Menu*>())
                continue;  // a window without the menu bar (the preferences)
            for (const auto& place : places) {
                for (const QString& text : textsOf(route.route)) {
                    window = front(shell, item);
                    ASSERT_NE(window, nullptr) << item.item;
                    const QList<QLineEdit*> fields = numberFields(window);
                    ASSERT_EQ(fields.size(), fieldCount) << item.item;
                    QPointer<QLineEdit> field = fields[i];
                    const QString valueShown = field->text();
                    QString given = text;
                    given.replace(QLatin1String("%v"), valueShown);
                    SCOPED_TRACE(QStringLiteral("%1, %2 \"%3\": %4 %5 gives \"%6\"")
                                     .arg(QLatin1String(item.item), where(field), valueShown, QLatin1String(route.name),
                                          QLatin1String(place.name), given.left(24))
                                     .toStdString());
                    shell.log.run(QStringLiteral("clicked into the field"), [&] {
                        WindowDrive::activate(window);
                        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier,
                                          QPoint(field->width() - 3, field->height() / 2));
                    });
                    ASSERT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, 1000));
                    const bool point = takesPoint(field);
                    const int room = field->maxLength();
                    if (place.place == Place::AfterADigitTyped) {
                        field->deselect();
                        field->end(false);
                        shell.log.run(QStringLiteral("1 typed"), [&] { WindowDrive::keys(field, QStringLiteral("1")); });
                    }
                    const QString shown = field->text();
                    const int n = int(shown.size());
                    // The characters the text goes in place of.
                    int from = n;
                    int to = n;
                    if (place.place == Place::OverAll) {
                        from = 0;
                        field->selectAll();
                    } else {
                        if (place.place == Place::CaretInTheMiddle)
                            from = to = n / 2;
                        field->deselect();
                        field->setCursorPosition(from);
                    }
                    const WriteReadCore::CopyParts before = shell.k.kayakCore->keepNow();
                    const qsizetype boxes = shell.dialogs.boxes.size();
                    const int beeps = shell.dialogs.beeps;
                    clipboard->setText(given);
                    if (clipboard->supportsSelection())
                        clipboard->setText(given, QClipboard::Selection);
                    // What the field should show after the route, and whether
                    // a refusal box quotes the text given.
                    QString judged = copied(route.route) ? unwrapped(given) : given;
                    // Code inserts through the line edit itself, which keeps
                    // to the field's room before the rule sees the text.
                    if (route.route == Route::CodeInsert)
                        judged = judged.left(qMax(0, room - (n - (to - from))));
                    bool keysTakeIt = true;
                    for (const QChar c : judged)
                        keysTakeIt = keysTakeIt && keyTakes(c, point);
                    // A text given whole that would leave no one number is
                    // refused whole as well; the keys, and code, which types
                    // as they do, may leave one.
                    const bool whole = !byInputMethod(route.route) && route.route != Route::CodeInsert;
                    // A deletion leaves what the delete keys leave. A text
                    // given whole with no room for it whole is refused whole.
                    const auto refusedAt = [&](int a, int b) {
                        return !byInputMethod(route.route)
                               && (!keysTakeIt
                                   || (whole && !judged.isEmpty()
                                       && (!oneNumber(putOver(shown, a, b, judged, room))
                                           || judged.size() > room - (n - (b - a)))));
                    };
                    bool refused = refusedAt(from, to);
                    QString expected = refused ? shown : putOver(shown, from, to, judged, room);
                    int expectedBeeps = 0;
                    bool dropTaken = false;
                    qsizetype boxesInsideDrop = 0;
                    // The boxes shown while an accessibility call was under
                    // way: none, so the assistive program has its answer.
                    qsizetype boxesInsideCall = 0;
                    const auto call = [&](const char* what, const std::function<void()>& act) {
                        const qsizetype ahead = shell.dialogs.boxes.size();
                        shell.log.run(QLatin1String(what), act);
                        boxesInsideCall = shell.dialogs.boxes.size() - ahead;
                        QApplication::processEvents();
                    };
                    switch (route.route) {
                    case Route::CtrlV:
                        WindowDrive::key(field, Qt::Key_V, Qt::ControlModifier);
                        break;
                    case Route::ShiftInsert:
                        WindowDrive::key(field, Qt::Key_Insert, Qt::ShiftModifier);
                        break;
                    case Route::ContextMenu: {
                        // The right click leaves the selection and the caret.
                        pasteFromContextMenu(field);
                        break;
                    }
                    case Route::EditMenu:
                        shell.log.run(QStringLiteral("Edit > Paste"),
                                      [&] { pasteFromEditMenu(window, shell.app.menuItem(QStringLiteral("EditPaste"))); });
                        break;
                    case Route::MiddleButton: {
                        const QPoint at = pointAt(field, from);
                        from = to = field->cursorPositionAt(at);
                        refused = refusedAt(from, to);
                        expected = refused ? shown : putOver(shown, from, to, judged, room);
                        QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, at);
                        break;
                    }
                    case Route::Drop: {
                        // Dropped into a field the keyboard is not in, unless
                        // a digit was typed there.
                        if (place.place != Place::AfterADigitTyped) {
                            field->clearFocus();
                            WindowDrive::settle(window);
                        }
                        const QPoint at = pointAt(field, place.place == Place::CaretInTheMiddle ? n / 2 : n);
                        const int caret = field->cursorPositionAt(at);
                        shell.log.run(QStringLiteral("dropped"), [&] {
                            drop(field, given, at, dropTaken, shell.dialogs, boxesInsideDrop);
                        });
                        // A drop adds to the text where it falls.
                        refused = refusedAt(caret, caret);
                        expected = refused ? shown : putOver(shown, caret, caret, judged, room);
                        break;
                    }
                    case Route::InputMethod: {
                        const Typed typed = keysOver(shown, from, to - from, to, given, point, room);
                        expected = typed.text;
                        expectedBeeps = typed.beeps;
                        inputMethod(given, 0, 0);
                        break;
                    }
                    case Route::InputMethodReplacing: {
                        field->deselect();
                        field->setCursorPosition(to);
                        const Typed typed =
                            to > 0 ? keysOver(shown, to - 1, 1, to, given, point, room) : Typed{shown, 0};
                        expected = typed.text;
                        expectedBeeps = typed.beeps;
                        if (to > 0)
                            inputMethod(given, -1, 1);
                        else
                            expectedBeeps = 0;
                        break;
                    }
                    case Route::AccessibleValue: {
                        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
                        ASSERT_NE(face, nullptr);
                        refused = refusedAt(0, n);
                        expected = refused ? shown : putOver(shown, 0, n, judged, room);
                        call("value given", [&] { face->setText(QAccessible::Value, given); });
                        break;
                    }
                    case Route::AccessibleInsert: {
                        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
                        ASSERT_NE(face, nullptr);
                        ASSERT_NE(face->editableTextInterface(), nullptr);
                        refused = refusedAt(from, from);
                        expected = refused ? shown : putOver(shown, from, from, judged, room);
                        call("text inserted", [&] { face->editableTextInterface()->insertText(from, given); });
                        break;
                    }
                    case Route::AccessibleReplace: {
                        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
                        ASSERT_NE(face, nullptr);
                        ASSERT_NE(face->editableTextInterface(), nullptr);
                        call("text replaced", [&] { face->editableTextInterface()->replaceText(from, to, given); });
                        break;
                    }
                    case Route::AccessibleDelete: {
                        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
                        ASSERT_NE(face, nullptr);
                        ASSERT_NE(face->editableTextInterface(), nullptr);
                        call("text deleted", [&] { face->editableTextInterface()->deleteText(from, to); });
                        break;
                    }
                    case Route::CodeInsert:
                        shell.log.run(QStringLiteral("inserted"), [&] { field->insert(given); });
                        break;
                    }
                    ASSERT_TRUE(field);
                    EXPECT_EQ(field->text().toStdString(), expected.toStdString()) << "what the field shows";
                    EXPECT_EQ(shell.dialogs.beeps - beeps, expectedBeeps) << "the keys' beeps";
                    if (route.route == Route::Drop) {
                        // What the field took is all the drop takes from
                        // where it came; its box comes once it has ended.
                        EXPECT_EQ(dropTaken, expected != shown) << "the drop's outcome tells another";
                        EXPECT_EQ(boxesInsideDrop, 0) << "a box came while the drop was under way";
                    }
                    EXPECT_EQ(boxesInsideCall, 0) << "a box came while the accessibility call was under way";
                    const QStringList told = shell.dialogs.texts(boxes);
                    if (refused) {
                        EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
                        if (!told.isEmpty()) {
                            EXPECT_TRUE(told.front().contains(quotedStart(judged) + (judged.size() > 24 ? QStringLiteral("...") : QStringLiteral("\""))))
                                << told.front().toStdString();
                            EXPECT_TRUE(told.front().contains(QStringLiteral("was not taken")))
                                << told.front().toStdString();
                        }
                    } else {
                        EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('\n')).toStdString();
                    }
                    if (field->text() != shown || field->isModified()) {
                        // A text taken is typed: the field is the one being
                        // typed in, with the keyboard.
                        EXPECT_EQ(FieldCommit::typedField(), field.data()) << "the field is not the one typed in";
                        EXPECT_TRUE(field->hasFocus());
                    }
                    // A number as the field showed it commits nothing new
                    // (unless the field shows its value rounded, as when
                    // typed); any other text is put back before the field is
                    // left.
                    auto* entry = qobject_cast<EntryLineEdit*>(field.data());
                    ASSERT_NE(entry, nullptr);
                    if (field->text() != valueShown || entry->typedValueDiffers())
                        showValue(field);
                    const qsizetype boxesBeforeTab = shell.dialogs.boxes.size();
                    shell.log.run(QStringLiteral("Tab"), [&] {
                        if (!field->hasFocus()) {
                            WindowDrive::activate(window);
                            field->setFocus(Qt::MouseFocusReason);
                        }
                        WindowDrive::key(field, Qt::Key_Tab);
                    });
                    WindowDrive::settle(window);
                    ASSERT_TRUE(field);
                    EXPECT_TRUE(DesignRoundTrip::same(shell.k.kayakCore->keepNow(), before)) << "the design changed";
                    const QStringList toldAtTab = shell.dialogs.texts(boxesBeforeTab);
                    EXPECT_TRUE(toldAtTab.isEmpty()) << toldAtTab.join(QLatin1Char('\n')).toStdString();
                    if (::testing::Test::HasFatalFailure())
                        return;
                }
            }
        }
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

std::string windowName(const ::testing::TestParamInfo<WindowItem>& info)
{
    return info.param.item;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, GivenTextRoutesEveryWindow, ::testing::ValuesIn(windowsInTurn()), windowName);

// The design a plan-view field commits once `give` has put text into it
// and Tab has left it, from the tutor as a session starts.
WriteReadCore::CopyParts committedThrough(const std::function<void(TutorShell&, QLineEdit*)>& give, QString& shown)
{
    TutorShell shell;
    auto* window = static_cast<winBirdview*>(front(shell, {"DesignBirdview", WindowManager::Birdview}));
    EXPECT_NE(window, nullptr);
    if (!window)
        return shell.k.kayakCore->keepNow();
    QLineEdit* field = window->tfMaxSeamWth;
    shell.log.run(QStringLiteral("clicked into the field"), [&] {
        WindowDrive::activate(window);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 3, field->height() / 2));
    });
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
    field->selectAll();
    const qsizetype boxes = shell.dialogs.boxes.size();
    give(shell, field);
    shown = field->text();
    EXPECT_TRUE(shell.dialogs.texts(boxes).isEmpty()) << shell.dialogs.texts(boxes).join(QLatin1Char('\n')).toStdString();
    shell.log.run(QStringLiteral("Tab"), [&] {
        if (!field->hasFocus())
            field->setFocus(Qt::MouseFocusReason);
        WindowDrive::key(field, Qt::Key_Tab);
    });
    WindowDrive::settle(window);
    shell.expectNoFailure();
    return shell.k.kayakCore->keepNow();
}

// A number copied from a spreadsheet cell or a document, with a line end or
// blanks round it, pasted or dropped into the plan view's greatest seam
// width: the field shows the number, and its commit keeps the design the
// same number typed keeps.
TEST(GivenTextRoutes, ACopiedNumberIsTakenAsTheNumberTyped)
{
    QString typedShown;
    const WriteReadCore::CopyParts typed = committedThrough(
        [](TutorShell&, QLineEdit* field) { WindowDrive::keys(field, QStringLiteral("65")); }, typedShown);
    ASSERT_EQ(typedShown, QStringLiteral("65"));
    const struct {
        const char* name;
        const char* text;
        std::function<void(TutorShell&, QLineEdit*)> give;
    } routes[] = {
        {"Ctrl+V", "65\n", [](TutorShell&, QLineEdit* f) { WindowDrive::key(f, Qt::Key_V, Qt::ControlModifier); }},
        {"Ctrl+V", " 65 ", [](TutorShell&, QLineEdit* f) { WindowDrive::key(f, Qt::Key_V, Qt::ControlModifier); }},
        {"Ctrl+V", "65\r\n", [](TutorShell&, QLineEdit* f) { WindowDrive::key(f, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", "\t65\n", [](TutorShell&, QLineEdit* f) { WindowDrive::key(f, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"a drop", " 65\n",
         [](TutorShell& shell, QLineEdit* f) {
             f->clear();
             bool taken = false;
             qsizetype inside = 0;
             drop(f, QStringLiteral(" 65\n"), QPoint(3, f->height() / 2), taken, shell.dialogs, inside);
             EXPECT_TRUE(taken);
         }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(std::string(route.name) + " \"" + route.text + "\"");
        QGuiApplication::clipboard()->setText(QString::fromLatin1(route.text));
        QString shown;
        const WriteReadCore::CopyParts given = committedThrough(route.give, shown);
        EXPECT_EQ(shown.toStdString(), "65") << "what the field shows";
        EXPECT_TRUE(DesignRoundTrip::same(given, typed)) << "the design differs from the number typed";
    }
}

// A run of digits longer than any value, pasted into the plan view's
// greatest seam width and committed: the field holds its most, and what is
// told names the number as it was typed, by its digits, not a figure of
// the field's own.
TEST(GivenTextRoutes, ALongRunOfDigitsIsToldAsTyped)
{
    TutorShell shell;
    auto* window = static_cast<winBirdview*>(front(shell, {"DesignBirdview", WindowManager::Birdview}));
    ASSERT_NE(window, nullptr);
    QLineEdit* field = window->tfMaxSeamWth;
    ASSERT_TRUE(field && shown(field));
    shell.log.run(QStringLiteral("clicked into the field"), [&] {
        WindowDrive::activate(window);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 3, field->height() / 2));
    });
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
    QGuiApplication::clipboard()->setText(longRun);
    field->selectAll();
    WindowDrive::key(field, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(field->text(), longRun);
    const qsizetype boxes = shell.dialogs.boxes.size();
    shell.log.run(QStringLiteral("Tab"), [&] { WindowDrive::key(field, Qt::Key_Tab); });
    WindowDrive::settle(window);
    const QString told = shell.dialogs.texts(boxes).join(QLatin1Char('\n'));
    // The design refuses the widest seam the field holds it to: the hold is
    // told as a limit the design does not take either.
    EXPECT_TRUE(told.contains(QStringLiteral("The 200-digit number typed is above "))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("214,748,364"))) << told.toStdString();
    EXPECT_NE(field->text(), longRun) << "the field does not show what it holds";
    shell.expectNoFailure();
}

}  // namespace
