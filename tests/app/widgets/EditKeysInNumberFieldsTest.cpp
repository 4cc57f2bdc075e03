// The Edit keys in every number field of every window the menus open: cut,
// copy, paste (Ctrl+X, Ctrl+C, Ctrl+V and the platform's Shift+Delete,
// Ctrl+Insert and Shift+Insert), select all and undo act on the text being typed, as in any
// line edit, and the field goes on being typed in; a key held with Meta
// types nothing. None of them is a command on the design: nothing is
// committed, the design is as it was and no box comes, but for a paste with
// no room for the clipboard's text whole, refused whole in one box.

#include "MenuWindows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace MenuWindows;

// What the clipboard holds before each case.
const QString onTheClipboard = QStringLiteral("44");

// The keys go to the field's window, as the platform sends them: the
// shortcut map and the application's filters see them first.
void ctrl(QLineEdit* field, Qt::Key key)
{
    WindowDrive::key(field, key, Qt::ControlModifier);
}

// The field's text once `typed` is inserted where its cursor stands at the
// end, as far as the field's length allows.
QString appended(const QString& shown, const QString& typed, int maxLength)
{
    return (shown + typed).left(maxLength);
}

// The field's text once the clipboard's is pasted at the end: whole, or not
// at all where the field has no room for it whole.
QString pastedWhole(const QString& shown, int maxLength)
{
    return shown.size() + onTheClipboard.size() <= maxLength ? shown + onTheClipboard : shown;
}

// The digit typed, then the clipboard pasted after it.
QString typedThenPasted(const QString& shown, int maxLength)
{
    return pastedWhole(appended(shown, QStringLiteral("1"), maxLength), maxLength);
}

// A paste after the digit typed with no room for the clipboard's text whole
// is refused, in one box.
int boxOfAPastePastTheRoom(const QString& shown, int maxLength)
{
    return appended(shown, QStringLiteral("1"), maxLength).size() + onTheClipboard.size() > maxLength ? 1 : 0;
}

int noBox(const QString&, int)
{
    return 0;
}

struct EditKeys {
    const char* name;
    // The keys, pressed in the field with its cursor at the end of the text.
    void (*press)(QLineEdit* field);
    // The text the field then shows, from the text it showed.
    QString (*text)(const QString& shown, int maxLength);
    // What the clipboard then holds, from the text the field showed.
    QString (*clipboard)(const QString& shown);
    // The boxes that come: none, but for a paste refused.
    int (*boxes)(const QString& shown, int maxLength) = noBox;
};

QString clipboardKept(const QString&)
{
    return onTheClipboard;
}

// Nothing selected is nothing copied.
QString clipboardCopied(const QString& shown)
{
    return shown.isEmpty() ? onTheClipboard : shown;
}

const EditKeys editKeys[] = {
    {"all selected, 4 typed", [](QLineEdit* f) { ctrl(f, Qt::Key_A); WindowDrive::keys(f, QStringLiteral("4")); },
     [](const QString&, int) { return QStringLiteral("4"); }, clipboardKept},
    {"all selected, pasted", [](QLineEdit* f) { ctrl(f, Qt::Key_A); ctrl(f, Qt::Key_V); },
     [](const QString&, int) { return onTheClipboard; }, clipboardKept},
    {"1 typed, pasted", [](QLineEdit* f) { WindowDrive::keys(f, QStringLiteral("1")); ctrl(f, Qt::Key_V); },
     typedThenPasted, clipboardKept, boxOfAPastePastTheRoom},
    {"emptied, pasted", [](QLineEdit* f) { ctrl(f, Qt::Key_A); WindowDrive::key(f, Qt::Key_Backspace); ctrl(f, Qt::Key_V); },
     [](const QString&, int) { return onTheClipboard; }, clipboardKept},
    {"all selected, copied", [](QLineEdit* f) { ctrl(f, Qt::Key_A); ctrl(f, Qt::Key_C); },
     [](const QString& shown, int) { return shown; }, clipboardCopied},
    {"all selected, cut", [](QLineEdit* f) { ctrl(f, Qt::Key_A); ctrl(f, Qt::Key_X); },
     [](const QString&, int) { return QString(); }, clipboardCopied},
    // The platform's other paste, cut and copy keys act as Ctrl+V, Ctrl+X
    // and Ctrl+C do.
    {"all selected, Shift+Insert", [](QLineEdit* f) { ctrl(f, Qt::Key_A); WindowDrive::key(f, Qt::Key_Insert, Qt::ShiftModifier); },
     [](const QString&, int) { return onTheClipboard; }, clipboardKept},
    {"1 typed, Shift+Insert", [](QLineEdit* f) { WindowDrive::keys(f, QStringLiteral("1")); WindowDrive::key(f, Qt::Key_Insert, Qt::ShiftModifier); },
     typedThenPasted, clipboardKept, boxOfAPastePastTheRoom},
    {"all selected, Shift+Delete", [](QLineEdit* f) { ctrl(f, Qt::Key_A); WindowDrive::key(f, Qt::Key_Delete, Qt::ShiftModifier); },
     [](const QString&, int) { return QString(); }, clipboardCopied},
    {"all selected, Ctrl+Insert", [](QLineEdit* f) { ctrl(f, Qt::Key_A); WindowDrive::key(f, Qt::Key_Insert, Qt::ControlModifier); },
     [](const QString& shown, int) { return shown; }, clipboardCopied},
    {"1 typed, undone", [](QLineEdit* f) { WindowDrive::keys(f, QStringLiteral("1")); ctrl(f, Qt::Key_Z); },
     [](const QString& shown, int) { return shown; }, clipboardKept},
    // A key held with Meta is no typing: it types nothing, a digit neither.
    {"Meta+S", [](QLineEdit* f) { WindowDrive::key(f, Qt::Key_S, Qt::MetaModifier); },
     [](const QString& shown, int) { return shown; }, clipboardKept},
    {"Meta+4", [](QLineEdit* f) { WindowDrive::key(f, Qt::Key_4, Qt::MetaModifier); },
     [](const QString& shown, int) { return shown; }, clipboardKept},
};

QString where(const QWidget* control)
{
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return QStringLiteral("%1 at (%2, %3)").arg(QLatin1String(control->metaObject()->className())).arg(at.x()).arg(at.y());
}

class EditKeysInNumberFields : public ::testing::TestWithParam<WindowItem> {
protected:
    TutorShell shell;
};

TEST_P(EditKeysInNumberFields, ActOnTheTextAndCommitNothing)
{
    QWidget* window = front(shell, GetParam());
    ASSERT_NE(window, nullptr);
    const qsizetype fieldCount = numberFields(window).size();
    if (fieldCount == 0)
        GTEST_SKIP() << "the window has no number field";
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (qsizetype i = 0; i < fieldCount; ++i) {
        window = front(shell, GetParam());
        ASSERT_NE(window, nullptr);
        const QList<QLineEdit*> fields = numberFields(window);
        ASSERT_EQ(fields.size(), fieldCount);
        QPointer<QLineEdit> field = fields[i];
        // A click at the end of the text puts the cursor there (the number
        // fields take neither Home nor End).
        shell.log.run(QStringLiteral("clicked into the field"), [&] {
            WindowDrive::activate(window);
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 3, field->height() / 2));
        });
        ASSERT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, 1000)) << where(field).toStdString();
        const QString shownFirst = field->text();
        for (const EditKeys& keys : editKeys) {
            SCOPED_TRACE(QStringLiteral("%1 \"%2\": %3").arg(where(field), shownFirst, QLatin1String(keys.name)).toStdString());
            field->setText(shownFirst);
            field->end(false);
            clipboard->setText(onTheClipboard);
            const WriteReadCore::CopyParts before = shell.k.kayakCore->keepNow();
            const qsizetype boxes = shell.dialogs.boxes.size();
            shell.log.run(QLatin1String(keys.name), [&] { keys.press(field); });
            ASSERT_TRUE(field);
            EXPECT_TRUE(field->hasFocus()) << "the field was left";
            EXPECT_EQ(field->text().toStdString(), keys.text(shownFirst, field->maxLength()).toStdString());
            EXPECT_EQ(clipboard->text().toStdString(), keys.clipboard(shownFirst).toStdString());
            EXPECT_TRUE(DesignRoundTrip::same(shell.k.kayakCore->keepNow(), before)) << "the design changed";
            EXPECT_EQ(shell.dialogs.boxes.size() - boxes, keys.boxes(shownFirst, field->maxLength()))
                << "the boxes that came";
        }
        // The field is left as it was shown before the next is typed in.
        field->setText(shownFirst);
        shell.log.run(QStringLiteral("Tab"), [&] { QTest::keyClick(field, Qt::Key_Tab); });
        WindowDrive::settle(window);
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

std::string windowName(const ::testing::TestParamInfo<WindowItem>& info)
{
    return info.param.item;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EditKeysInNumberFields, ::testing::ValuesIn(windowItems()), windowName);

}  // namespace
