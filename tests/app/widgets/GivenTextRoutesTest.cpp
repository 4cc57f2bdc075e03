// Text reaching a number field of any window, by every route the platform
// has for it: pasted with Ctrl+V sent to the window or with the field's
// context menu, dragged and dropped, or sent by the input method, with and
// without a replacement. A paste or a drop is judged whole: text with a
// character the keys refuse is refused in a box that quotes it, and the
// field and the design stay as they were; none of it is read in part.
// Digits beyond the field's room go as typed keys go there. The input method
// takes the keys' route, each refused character with the keys' beep, and a
// replacement the keys refuse deletes nothing. A text taken is typed: the
// field is the one being typed in.

#include "MenuWindows.h"

#include "controls/widgets/DecimalCmField.h"
#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/WholeNumberField.h"
#include "controls/widgets/WholeUnitField.h"
#include "windows/widgets/winBirdview.h"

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

#include <string>

namespace {

using namespace MenuWindows;

const QString longRun(200, QLatin1Char('7'));

// The texts given: each with a character no number field's keys type, a
// negative zero, a lone accented letter (what a postfix accent sends to
// replace the letter before the caret), and a run of digits longer than any
// field reads.
const QStringList givenTexts = {QStringLiteral("1e3"),  QStringLiteral("60,5"), QStringLiteral("6\u00e95"),
                                QStringLiteral("12abc"), QStringLiteral(" 65"), QStringLiteral("-0"),
                                QStringLiteral("\u00e9"), longRun};

enum class Route { CtrlV, ContextMenu, Drop, InputMethod, InputMethodReplacing };

const struct {
    Route route;
    const char* name;
} routes[] = {{Route::CtrlV, "Ctrl+V"},
              {Route::ContextMenu, "the context menu's Paste"},
              {Route::Drop, "a drop"},
              {Route::InputMethod, "the input method"},
              {Route::InputMethodReplacing, "the input method replacing the last character"}};

bool pastes(Route route)
{
    return route == Route::CtrlV || route == Route::ContextMenu || route == Route::Drop;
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

// The text dragged from another program and dropped at `at`, as the
// platform sends the drag: it enters, moves and drops. `taken` tells
// whether the drop was accepted, which lets the program it came from take
// it away for a move.
void drop(QLineEdit* field, const QString& text, QPoint at, bool& taken)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the field takes no drag of text";
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &dropped);
    taken = dropped.isAccepted() && dropped.dropAction() != Qt::IgnoreAction;
    QApplication::processEvents();
}

QString where(const QWidget* control)
{
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return QStringLiteral("%1 at (%2, %3)").arg(QLatin1String(control->metaObject()->className())).arg(at.x()).arg(at.y());
}

QString quotedStart(const QString& given)
{
    return QLatin1Char('"') + (given.size() > 24 ? given.left(20) : given);
}

TEST(GivenTextRoutes, EveryNumberFieldTakesOnlyWhatItsKeysTakeAndRefusesTheRestWhole)
{
    TutorShell shell;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The start window first, opened over the tutor as the session starts
    // (File > New chosen after the preferences window did not open it).
    std::vector<WindowItem> items;
    for (const WindowItem& item : windowItems()) {
        if (item.code == WindowManager::Begin)
            items.insert(items.begin(), item);
        else
            items.push_back(item);
    }
    for (const WindowItem& item : items) {
        QWidget* window = front(shell, item);
        ASSERT_NE(window, nullptr) << item.item;
        const qsizetype fieldCount = numberFields(window).size();
        for (qsizetype i = 0; i < fieldCount; ++i) {
            for (const auto& route : routes) {
                for (const QString& given : givenTexts) {
                    window = front(shell, item);
                    ASSERT_NE(window, nullptr) << item.item;
                    const QList<QLineEdit*> fields = numberFields(window);
                    ASSERT_EQ(fields.size(), fieldCount) << item.item;
                    QPointer<QLineEdit> field = fields[i];
                    SCOPED_TRACE(QStringLiteral("%1, %2 \"%3\": %4 gives \"%5\"")
                                     .arg(QLatin1String(item.item), where(field), field->text(),
                                          QLatin1String(route.name), given.left(24))
                                     .toStdString());
                    shell.log.run(QStringLiteral("clicked into the field"), [&] {
                        WindowDrive::activate(window);
                        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier,
                                          QPoint(field->width() - 3, field->height() / 2));
                    });
                    ASSERT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, 1000));
                    const QString shown = field->text();
                    const bool point = takesPoint(field);
                    const WriteReadCore::CopyParts before = shell.k.kayakCore->keepNow();
                    const qsizetype boxes = shell.dialogs.boxes.size();
                    const int beeps = shell.dialogs.beeps;
                    clipboard->setText(given);
                    // What the field should show after the route, and whether
                    // a refusal box quotes the text given.
                    QString expected = shown;
                    int expectedBeeps = 0;
                    bool refused = false;
                    bool dropTaken = false;
                    switch (route.route) {
                    case Route::CtrlV:
                        field->selectAll();
                        WindowDrive::key(field, Qt::Key_V, Qt::ControlModifier);
                        break;
                    case Route::ContextMenu:
                        field->selectAll();
                        pasteFromContextMenu(field);
                        break;
                    case Route::Drop: {
                        // Dropped into a field the keyboard is not in.
                        field->clearFocus();
                        WindowDrive::settle(window);
                        const QPoint at(field->width() - 3, field->height() / 2);
                        const int caret = field->cursorPositionAt(at);
                        shell.log.run(QStringLiteral("dropped"), [&] { drop(field, given, at, dropTaken); });
                        const qsizetype room = field->maxLength() - shown.size();
                        expected = shown.left(caret) + given.left(room) + shown.mid(caret);
                        break;
                    }
                    case Route::InputMethod: {
                        field->selectAll();
                        const Typed typed = keysOver(shown, 0, int(shown.size()), int(shown.size()), given, point,
                                                     field->maxLength());
                        expected = typed.text;
                        expectedBeeps = typed.beeps;
                        inputMethod(given, 0, 0);
                        break;
                    }
                    case Route::InputMethodReplacing: {
                        field->deselect();
                        field->end(false);
                        const int n = int(shown.size());
                        const Typed typed =
                            n > 0 ? keysOver(shown, n - 1, 1, n, given, point, field->maxLength()) : Typed{shown, 0};
                        expected = typed.text;
                        expectedBeeps = typed.beeps;
                        if (n > 0)
                            inputMethod(given, -1, 1);
                        else
                            expectedBeeps = 0;
                        break;
                    }
                    }
                    ASSERT_TRUE(field);
                    if (pastes(route.route)) {
                        bool keysTakeIt = true;
                        for (const QChar c : given)
                            keysTakeIt = keysTakeIt && keyTakes(c, point);
                        refused = !keysTakeIt;
                        // A paste replaces the text selected, a drop adds to
                        // the text where it falls; digits beyond the field's
                        // room go as typed keys go there.
                        if (refused)
                            expected = shown;
                        else if (route.route != Route::Drop)
                            expected = given.left(field->maxLength());
                        // What the field took is all the drop takes from
                        // where it came.
                        if (route.route == Route::Drop)
                            EXPECT_EQ(dropTaken, expected != shown) << "the drop's outcome tells another";
                    }
                    EXPECT_EQ(field->text().toStdString(), expected.toStdString()) << "what the field shows";
                    EXPECT_EQ(shell.dialogs.beeps - beeps, expectedBeeps) << "the keys' beeps";
                    const QStringList told = shell.dialogs.texts(boxes);
                    if (refused) {
                        EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
                        if (!told.isEmpty()) {
                            EXPECT_TRUE(told.front().contains(quotedStart(given))) << told.front().toStdString();
                            EXPECT_TRUE(told.front().endsWith(QLatin1Char('.'))) << told.front().toStdString();
                        }
                    } else {
                        EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('\n')).toStdString();
                    }
                    if (field->text() != shown || field->isModified()) {
                        // A text taken is typed: the field is the one being
                        // typed in, with the keyboard.
                        EXPECT_EQ(FieldCommit::typedField(), field.data()) << "the field is not the one typed in";
                        EXPECT_TRUE(field->hasFocus());
                        showValue(field);
                    }
                    // Leaving the field commits nothing new: the design holds
                    // what it held, and nothing more is told.
                    const qsizetype boxesBeforeTab = shell.dialogs.boxes.size();
                    shell.log.run(QStringLiteral("Tab"), [&] {
                        if (!field->hasFocus()) {
                            WindowDrive::activate(window);
                            field->setFocus(Qt::MouseFocusReason);
                        }
                        WindowDrive::key(field, Qt::Key_Tab);
                    });
                    WindowDrive::settle(window);
                    EXPECT_TRUE(DesignRoundTrip::same(shell.k.kayakCore->keepNow(), before)) << "the design changed";
                    EXPECT_EQ(shell.dialogs.boxes.size(), boxesBeforeTab)
                        << shell.dialogs.texts(boxesBeforeTab).join(QLatin1Char('\n')).toStdString();
                    if (::testing::Test::HasFatalFailure())
                        return;
                }
            }
        }
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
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
    EXPECT_TRUE(told.contains(QStringLiteral("The field held the 200-digit number typed to "))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("214,748,364"))) << told.toStdString();
    EXPECT_NE(field->text(), longRun) << "the field does not show what it holds";
    shell.expectNoFailure();
}

}  // namespace
