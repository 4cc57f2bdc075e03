// Where the keyboard is as each window a menu opens comes up: on the window
// itself, no control holding it. The space bar, the arrows and Tab sent to
// the window as the platform sends them then change nothing the user did not
// choose: the design stays as it was and no box comes; in the design windows
// with a Refresh button the space bar presses it. A click into a field
// still gives that field the keyboard.

#include "MenuWindows.h"

#include "controls/widgets/ArrowLimited.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace MenuWindows;

// The Refresh button the space bar presses, in the windows that have one.
QPushButton* refreshButton(QWidget* window)
{
    if (auto* w = qobject_cast<winCurveArea*>(window))
        return w->pbRefresh;
    if (auto* w = qobject_cast<winBirdview*>(window))
        return w->pbRefresh;
    if (auto* w = qobject_cast<winSideview*>(window))
        return w->pbRefresh;
    if (auto* w = qobject_cast<winCrossX*>(window))
        return w->pbRefresh;
    return nullptr;
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("nothing");
    return QLatin1String(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName();
}

// The window opened from the menu of another window, as a user comes to it,
// and done with what it works out as it opens; nothing of it clicked.
QWidget* opened(TutorShell& shell, const WindowItem& item)
{
    shell.app.WM->NewWindowIs(item.code == WindowManager::CurveArea ? WindowManager::Birdview
                                                                     : WindowManager::CurveArea);
    if (!shell.drive.openFromMenu(shell.app, item.item, item.code))
        return nullptr;
    QWidget* window = AppShell::windowOfCode(item.code);
    ready(window);
    return window;
}

class KeyboardAsAWindowOpens : public ::testing::TestWithParam<WindowItem> {
protected:
    TutorShell shell;
};

TEST_P(KeyboardAsAWindowOpens, IsOnTheWindowAndItsKeysChangeNothingUnasked)
{
    QWidget* window = opened(shell, GetParam());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), window) << "the keyboard is on " << focusName().toStdString();

    QPushButton* refresh = refreshButton(window);
    int refreshes = 0;
    if (refresh)
        QObject::connect(refresh, &QPushButton::clicked, window, [&refreshes] { ++refreshes; });
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space,
                            Qt::Key_Tab};
    for (const Qt::Key key : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const WriteReadCore::CopyParts before = shell.k.kayakCore->keepNow();
        const qsizetype boxes = shell.dialogs.boxes.size();
        const int beeps = shell.dialogs.beeps;
        const int refreshed = refreshes;
        shell.log.run(QKeySequence(key).toString(), [&] { WindowDrive::key(window, key); });
        WindowDrive::settle(window);
        EXPECT_TRUE(DesignRoundTrip::same(shell.k.kayakCore->keepNow(), before)) << "the design changed";
        EXPECT_EQ(shell.dialogs.boxes.size(), boxes) << "a box came";
        EXPECT_EQ(shell.dialogs.beeps, beeps) << "the key was refused by " << focusName().toStdString();
        if (key == Qt::Key_Tab)
            break;
        EXPECT_EQ(QApplication::focusWidget(), window) << "the keyboard went to " << focusName().toStdString();
        if (refresh)
            EXPECT_EQ(refreshes, refreshed + (key == Qt::Key_Space ? 1 : 0)) << "the space bar did not refresh";
    }
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The window's first number field clicked into keeps the keyboard; the
// window's own taking of it at the opening is over.
TEST_P(KeyboardAsAWindowOpens, AClickIntoAFieldKeepsTheKeyboardThere)
{
    QWidget* window = opened(shell, GetParam());
    ASSERT_NE(window, nullptr);
    prepare(shell, window);
    const QList<QLineEdit*> fields = numberFields(window);
    if (fields.isEmpty())
        GTEST_SKIP() << "the window has no number field";
    QPointer<QLineEdit> field = fields.first();
    shell.log.run(QStringLiteral("clicked into the field"), [&] {
        WindowDrive::activate(window);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          field->mapTo(window, QPoint(field->width() - 3, field->height() / 2)));
    });
    ASSERT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, 1000)) << focusName().toStdString();
    WindowDrive::settle(window);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasFocus()) << "the keyboard went to " << focusName().toStdString();
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The plan view's waterline edited by three presses of its bow arrow, which
// never takes the keyboard: the space bar then refreshes the plan view.
TEST(KeyboardAfterAnArrow, TheSpaceBarRefreshesThePlanViewAfterThreeArrowPresses)
{
    TutorShell shell;
    winBirdview& w = shell.openPlanView();
    int refreshes = 0;
    QObject::connect(w.pbRefresh, &QPushButton::clicked, &w, [&refreshes] { ++refreshes; });
    for (int i = 0; i < 3; ++i) {
        shell.log.run(QStringLiteral("waterline bow arrow"), [&] { WindowDrive::press(w.laWb, true); });
        WindowDrive::settle(&w);
    }
    EXPECT_EQ(QApplication::focusWidget(), &w) << "the keyboard is on " << focusName().toStdString();
    const int beeps = shell.dialogs.beeps;
    shell.log.run(QStringLiteral("Space"), [&] { WindowDrive::key(&w, Qt::Key_Space); });
    WindowDrive::settle(&w);
    EXPECT_EQ(refreshes, 1) << "the space bar did not refresh";
    EXPECT_EQ(shell.dialogs.beeps, beeps) << "the space bar was refused";
    shell.expectNoFailure();
}

std::string windowName(const ::testing::TestParamInfo<WindowItem>& info)
{
    return info.param.item;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, KeyboardAsAWindowOpens, ::testing::ValuesIn(windowItems()), windowName);

}  // namespace
