// A value half typed, then a menu reached and closed with no choice: each
// menu's title clicked and closed by Escape or by a click on the panel, the
// bar's keyboard taken by Alt and given back by Escape, a menu opened from
// the keyboard (Alt, then Down or Return) and closed by Escape. The field
// keeps the focus and the text typed, the next key lands in it, no box
// comes and the design is as it was. Only the user's own Tab commits it; a
// menu item chosen from the keyboard commits it as the item runs.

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


// The bar's menus, as the menu table names them.
const char* const menuNames[] = {"UntitledMenu0", "UntitledMenu3", "mbTool", "mbDesign", "mbVisualize", "mbAnalysis", "mbTweak"};

QMenu* barMenu(QWidget* window, const char* name)
{
    auto* bar = window->findChild<Menu*>();
    return bar ? bar->findChild<QMenu*>(QLatin1String(name)) : nullptr;
}

// The menu opened by a click on its title in the window's bar; what showing
// it brought is handled while it is up, as in the moment a user takes to
// read it.
void openByClick(QWidget* window, QMenu* menu, QLineEdit* field, const QString& typed)
{
    auto* bar = window->findChild<Menu*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(window, bar->actionGeometry(menu->menuAction()).center()));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000))
        << menu->objectName().toStdString() << " did not open";
    QApplication::processEvents();
    EXPECT_EQ(field->text(), typed) << menu->objectName().toStdString() << "'s opening changed the field";
}

// Each menu opened by a click on its title, and closed without a choice by
// `close`.
void everyMenuClosed(QWidget* window, QLineEdit* field, const QString& typed, void (*close)(QWidget*, QMenu*))
{
    for (const char* name : menuNames) {
        SCOPED_TRACE(name);
        QMenu* menu = barMenu(window, name);
        ASSERT_NE(menu, nullptr);
        openByClick(window, menu, field, typed);
        ASSERT_NE(menu->windowHandle(), nullptr);
        close(window, menu);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 1000)) << "the menu stayed open";
        EXPECT_TRUE(WindowDrive::menuGone(window));
        // The bar lets the keyboard go: the next key is the field's.
        EXPECT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000))
            << "the bar kept the keyboard after the menu closed";
    }
}

void escape(QWidget*, QMenu* menu)
{
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
}

// A click on the window's panel beside the field: the press goes to the
// menu, which closes, as a popup takes every press while it is up.
void clickOnPanel(QWidget* window, QMenu* menu)
{
    const QPoint onPanel = menu->mapFromGlobal(window->mapToGlobal(QPoint(window->width() - 4, window->height() - 4)));
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, onPanel);
}

// The bar's keyboard taken by a lone Alt: the menus are a key away, and
// Escape gives the keyboard back to the field.
void altThenEscape(QWidget* window, QLineEdit* field, const QString& typed)
{
    WindowDrive::loneAlt(window);
    EXPECT_EQ(field->text(), typed);
    WindowDrive::key(window, Qt::Key_Escape);
    QApplication::processEvents();
}

// The first menu opened from the keyboard (Alt, then `opens`), closed by
// Escape, and the bar left by Escape again.
void keyboardMenuEscaped(QWidget* window, QLineEdit* field, const QString& typed, Qt::Key opens)
{
    WindowDrive::loneAlt(window);
    WindowDrive::key(window, opens);
    QMenu* file = barMenu(window, "UntitledMenu0");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 1000)) << "the File menu did not open from the keyboard";
    QApplication::processEvents();
    EXPECT_EQ(field->text(), typed) << "the File menu's opening changed the field";
    QTest::keyClick(file->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([file] { return !file->isVisible(); }, 1000)) << "the File menu stayed open";
    // The bar still holds the keyboard, its title chosen; Escape again lets
    // it go.
    QApplication::processEvents();
    EXPECT_FALSE(field->hasFocus());
    WindowDrive::key(window, Qt::Key_Escape);
    QApplication::processEvents();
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
    {"every menu opened by a click and closed by Escape",
     [](QWidget* window, QLineEdit* field, const QString& typed) { everyMenuClosed(window, field, typed, escape); }},
    {"every menu opened by a click and closed by a click on the panel",
     [](QWidget* window, QLineEdit* field, const QString& typed) { everyMenuClosed(window, field, typed, clickOnPanel); }},
    {"Alt alone, then Escape", altThenEscape},
    {"Alt alone twice", [](QWidget* window, QLineEdit*, const QString&) {
         WindowDrive::loneAlt(window);
         WindowDrive::loneAlt(window);
     }},
    {"Alt and Down, then Escape", [](QWidget* window, QLineEdit* field, const QString& typed) {
         keyboardMenuEscaped(window, field, typed, Qt::Key_Down);
     }},
    {"Alt and Return, then Escape", [](QWidget* window, QLineEdit* field, const QString& typed) {
         keyboardMenuEscaped(window, field, typed, Qt::Key_Return);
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

// The plan view's seam factor at the stern given a value one less than
// shown, which the design takes, and left typed.
struct TypedInPlanView {
    QWidget* window = nullptr;
    QPointer<QLineEdit> field;
    WriteReadCore::CopyParts before;
    QString typed;
};

TypedInPlanView typeIntoPlanView(TutorShell& shell)
{
    TypedInPlanView t;
    t.window = front(shell, {"DesignBirdview", WindowManager::Birdview});
    if (!t.window)
        return t;
    t.field = static_cast<winBirdview*>(t.window)->tfWs;
    t.before = shell.k.kayakCore->keepNow();
    t.typed = QString::number(t.field->text().toInt() - 1);
    shell.log.run(QStringLiteral("typed ") + t.typed, [&] { typeOver(t.window, t.field, t.typed); });
    EXPECT_EQ(t.field->text(), t.typed);
    return t;
}

// Every menu item reached from the keyboard alone: Alt, the arrows to its
// menu and down to the item, Return. From the plan view with a value still
// typed, Design > Sideview by the keyboard: the value typed commits as the
// item runs, and the profile comes in front.
TEST(TypedThroughMenusByKeyboard, AnItemChosenFromTheKeyboardCommitsTheFieldAndRuns)
{
    TutorShell shell;
    const TypedInPlanView t = typeIntoPlanView(shell);
    ASSERT_TRUE(t.window && t.field);

    WindowDrive::loneAlt(t.window);
    WindowDrive::key(t.window, Qt::Key_Down);
    QMenu* design = barMenu(t.window, "mbDesign");
    ASSERT_NE(design, nullptr);
    // Right from the File menu to the Design menu.
    ASSERT_TRUE(WindowDrive::arrowRightTo(design)) << "the Design menu was not reached by the arrows";
    EXPECT_EQ(t.field->text(), t.typed) << "reaching the menu changed the field";
    EXPECT_TRUE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), t.before).empty())
        << "reaching the menu committed the field";
    QAction* sideview = shell.app.menuItem(QStringLiteral("DesignSideview"));
    for (int i = 0; i < 30 && design->activeAction() != sideview; ++i)
        QTest::keyClick(design->windowHandle(), Qt::Key_Down);
    ASSERT_EQ(design->activeAction(), sideview) << "the arrows did not reach Design > Sideview";
    shell.log.run(QStringLiteral("Return"), [&] { QTest::keyClick(design->windowHandle(), Qt::Key_Return); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.app.WM->getCurrentWindow() == WindowManager::Sideview; }, 2000))
        << "Design > Sideview did not run";
    EXPECT_FALSE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), t.before).empty())
        << "the value typed was not committed";
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The window left for another window of the program with a value still
// typed: the value commits as the other window comes to the front, and the
// field shows it committed; a box coming up over the window, or another
// window's events before it comes to the front, commit nothing.
TEST(TypedAndLeft, AnotherWindowComingToTheFrontCommitsTheFieldABoxDoesNot)
{
    TutorShell shell;
    const TypedInPlanView t = typeIntoPlanView(shell);
    ASSERT_TRUE(t.window && t.field);

    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    WindowDrive::activate(&box);
    EXPECT_TRUE(t.field->isModified()) << "a box over the window committed the field";
    EXPECT_TRUE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), t.before).empty());
    box.close();
    WindowDrive::activate(t.window);

    QWidget other;
    other.resize(200, 100);
    // Another window's own events before it comes to the front commit
    // nothing: it is retitled and asked to redraw.
    other.setWindowTitle(QStringLiteral("another window"));
    QEvent redraw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&other, &redraw);
    ASSERT_TRUE(t.field);
    EXPECT_TRUE(t.field->isModified()) << "another window's events committed the field";
    EXPECT_TRUE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), t.before).empty());
    other.show();
    shell.log.run(QStringLiteral("another window"), [&] { WindowDrive::activate(&other); });
    ASSERT_TRUE(t.field);
    EXPECT_FALSE(t.field->isModified()) << "the field was left uncommitted";
    EXPECT_FALSE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), t.before).empty())
        << "the value typed was not committed";
    other.close();
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
