// Text the platform's input method sends (a dead key or compose, an accent
// picker) into a number field or the note area takes the keys' route: the
// field takes only what its keys would let in, each refused character with
// the keys' beep, and what is still being composed shows without becoming
// the field's text. A value is never read in part.

#include "MenuWindows.h"

#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winBirdview.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace MenuWindows;

// The input method's text as the platform sends it: to the object that has
// the focus, what is composed first, then the text sent.
void composeAndSend(const QString& composing, const QString& sent)
{
    QObject* target = QGuiApplication::focusObject();
    ASSERT_NE(target, nullptr);
    if (!composing.isEmpty()) {
        QInputMethodEvent composed(composing, {});
        QCoreApplication::sendEvent(target, &composed);
    }
    QInputMethodEvent done;
    done.setCommitString(sent);
    QCoreApplication::sendEvent(target, &done);
    QApplication::processEvents();
}

TEST(InputMethodText, ANumberFieldTakesOnlyTheDigitsAndTheTabCommitsThemWhole)
{
    TutorShell shell;
    auto* window = static_cast<winBirdview*>(front(shell, {"DesignBirdview", WindowManager::Birdview}));
    ASSERT_NE(window, nullptr);
    const struct {
        const char* name;
        EditField_PosIntegerMemory* field;
        const char* composing;
        const char* sent;
        const char* taken;
        int beeps;
    } cases[] = {
        {"the Mid-Stern waterline factor", window->tfWms, "e", "6\u00e95", "65", 1},
        {"the Mid-Stern waterline factor", window->tfWms, "", "12\u00e90", "120", 1},
        {"the seam's bow factor", window->tfPb, "~", "6\u00e95", "65", 1},
        {"the seam's bow factor", window->tfPb, "", "\u00e9", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " given " + QString::fromUtf8(c.sent).toStdString());
        QPointer<EditField_PosIntegerMemory> field = c.field;
        ASSERT_TRUE(field && shown(field));
        WindowDrive::activate(window);
        shell.log.run(QStringLiteral("clicked into the field"), [&] {
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              field->mapTo(window, QPoint(field->width() - 3, field->height() / 2)));
        });
        ASSERT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, 1000));
        const QString shownBefore = field->text();
        field->selectAll();
        WindowDrive::key(field, Qt::Key_Backspace);
        ASSERT_EQ(field->text(), QString());
        const int beepsBefore = shell.dialogs.beeps;
        shell.log.run(QStringLiteral("the input method's text"),
                      [&] { composeAndSend(QString::fromUtf8(c.composing), QString::fromUtf8(c.sent)); });
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text().toStdString(), std::string(c.taken)) << "the field took what its keys refuse";
        EXPECT_EQ(shell.dialogs.beeps - beepsBefore, c.beeps);
        EXPECT_TRUE(field->hasFocus());
        // Nothing taken: the value shown before typed back by the keys.
        if (QByteArray(c.taken).isEmpty())
            WindowDrive::keys(field, shownBefore);
        const int expected = std::clamp(QByteArray(c.taken).isEmpty() ? shownBefore.toInt() : QByteArray(c.taken).toInt(),
                                        field->minAllow, field->maxAllow);
        shell.log.run(QStringLiteral("Tab"), [&] { WindowDrive::key(field, Qt::Key_Tab); });
        WindowDrive::settle(window);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->value, expected) << "the value committed is not the one the field shows whole";
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST(InputMethodText, TheNoteAreaTakesOnlyWhatItsKeysLetIn)
{
    TutorShell shell;
    auto* start = static_cast<winBegin*>(front(shell, {"FileNew", WindowManager::Begin}));
    ASSERT_NE(start, nullptr);
    TaNoHighAsciiNoTilde* note = start->taNote;
    ASSERT_TRUE(note && shown(note));
    WindowDrive::activate(start);
    note->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([note] { return note->hasFocus(); }, 1000));
    note->setText(QString());
    composeAndSend(QStringLiteral("e"), QStringLiteral("ab\u00e9~c"));
    EXPECT_EQ(note->text(), QStringLiteral("abc")) << "the note took a character its keys refuse";
    EXPECT_TRUE(note->hasFocus());
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
