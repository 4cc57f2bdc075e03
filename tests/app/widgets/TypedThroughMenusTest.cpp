// A value half typed, then a menu opened by a click on its title and closed
// by Escape with no choice, or Alt pressed alone: the field keeps the focus
// and the text typed, the next key lands in it, no box comes and the design
// is as it was. Only the user's own Tab commits it.

#include "MenuWindows.h"

#include "app/widgets/Menu.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace MenuWindows;

struct TypedField {
    WindowItem window;
    QLineEdit* (*field)(QWidget* window);
    const char* typed;
};

void PrintTo(const TypedField& f, std::ostream* out)
{
    *out << f.window.item << " " << f.typed;
}

// The plan view's seam at the stern, the profile's seam at mid-bow and the
// curve of areas' stern factor; 837 is more than the curve's solver takes,
// which a commit would tell in its box.
const TypedField typedFields[] = {
    {{"DesignBirdview", WindowManager::Birdview}, [](QWidget* w) -> QLineEdit* { return static_cast<winBirdview*>(w)->tfWs; }, "537"},
    {{"DesignSideview", WindowManager::Sideview}, [](QWidget* w) -> QLineEdit* { return static_cast<winSideview*>(w)->tfSmb; }, "537"},
    {{"DesignCurveOfAreas", WindowManager::CurveArea}, [](QWidget* w) -> QLineEdit* { return static_cast<winCurveArea*>(w)->efAs; }, "837"},
};

// Alt pressed and released with no other key, as the platform tells it: the
// modifiers held before each, Alt only at the release (a key event tells a
// modifier key's own modifier as it stands after the key).
void loneAlt(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QApplication::processEvents();
}

// The Edit menu opened by a click on its title, and closed by Escape.
void editMenuEscaped(QWidget* window, QLineEdit* field, const QString& typed)
{
    auto* bar = window->findChild<Menu*>();
    ASSERT_NE(bar, nullptr);
    auto* edit = bar->findChild<QMenu*>(QStringLiteral("UntitledMenu3"));
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(window, bar->actionGeometry(edit->menuAction()).center()));
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }, 1000)) << "the Edit menu did not open";
    // What showing the menu brought is handled while it is up, as in the
    // moment a user takes to read it.
    QApplication::processEvents();
    EXPECT_EQ(field->text(), typed) << "the Edit menu's opening changed the field";
    ASSERT_NE(edit->windowHandle(), nullptr);
    QTest::keyClick(edit->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([edit] { return !edit->isVisible(); }, 1000)) << "the Edit menu stayed open";
    EXPECT_TRUE(WindowDrive::menuGone(window));
}

// A click at the end of the field's text, its text taken back key by key
// and the value typed, every key sent to the window.
void typeOver(QWidget* window, QLineEdit* field, const QString& typed)
{
    WindowDrive::activate(window);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      field->mapTo(window, QPoint(field->width() - 3, field->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000)) << "the click gave the field no focus";
    for (qsizetype i = field->text().size(); i > 0; --i)
        WindowDrive::key(field, Qt::Key_Backspace);
    WindowDrive::keys(field, typed);
}

struct Leaving {
    const char* name;
    void (*act)(QWidget* window, QLineEdit* field, const QString& typed);
};

const Leaving leavings[] = {
    {"the Edit menu opened by a click and closed by Escape", editMenuEscaped},
    {"Alt alone", [](QWidget* window, QLineEdit*, const QString&) { loneAlt(window); }},
    {"Alt alone twice", [](QWidget* window, QLineEdit*, const QString&) {
         loneAlt(window);
         loneAlt(window);
     }},
};

class TypedThroughMenus : public ::testing::TestWithParam<TypedField> {
protected:
    TutorShell shell;
};

TEST_P(TypedThroughMenus, AMenuClosedWithoutAChoiceOrALoneAltLeavesTheFieldAsTyped)
{
    const QString typed = QLatin1String(GetParam().typed);
    for (const Leaving& leaving : leavings) {
        SCOPED_TRACE(leaving.name);
        QWidget* window = front(shell, GetParam().window);
        ASSERT_NE(window, nullptr);
        QPointer<QLineEdit> field = GetParam().field(window);
        ASSERT_TRUE(field && shown(field));
        const QString shownFirst = field->text();
        const WriteReadCore::CopyParts before = shell.k.kayakCore->keepNow();
        shell.log.run(QStringLiteral("typed ") + typed, [&] { typeOver(window, field, typed); });
        ASSERT_TRUE(field);
        ASSERT_EQ(field->text().toStdString(), typed.toStdString());
        const qsizetype boxes = shell.dialogs.boxes.size();
        shell.log.run(QLatin1String(leaving.name), [&] { leaving.act(window, field, typed); });
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->hasFocus()) << "the field lost the focus";
        EXPECT_EQ(field->text().toStdString(), typed.toStdString());
        EXPECT_EQ(shell.dialogs.boxes.size(), boxes) << "a box came";
        EXPECT_TRUE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), before).empty()) << "the design changed";
        // The next keys land in the field: the value shown before typed
        // again, which the Tab commits.
        shell.log.run(QStringLiteral("typed on"), [&] {
            for (int i = 0; i < typed.size(); ++i)
                WindowDrive::key(field, Qt::Key_Backspace);
            WindowDrive::keys(field, shownFirst);
        });
        EXPECT_EQ(field->text().toStdString(), shownFirst.toStdString()) << "a key was lost";
        shell.log.run(QStringLiteral("Tab"), [&] { WindowDrive::key(field, Qt::Key_Tab); });
        WindowDrive::settle(window);
        ASSERT_TRUE(field);
        EXPECT_FALSE(field->hasFocus());
        EXPECT_TRUE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), before).empty()) << "the design changed";
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

std::string typedFieldName(const ::testing::TestParamInfo<TypedField>& info)
{
    return info.param.window.item;
}

INSTANTIATE_TEST_SUITE_P(PlanProfileAndCurve, TypedThroughMenus, ::testing::ValuesIn(typedFields), typedFieldName);

}  // namespace
