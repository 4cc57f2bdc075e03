// A field typed slowly after the pointer crossed the window's drawings and
// the window was made larger, in every design window and tweak window: the
// timers the pointer, the resize and the window armed (the clean-up after
// the pointer leaves a drawing, the redraw at leisure, the deferred
// drawings, the refresh after a resize) fire while the user types, and each
// only redraws. Every field of every window, clicked into and left untyped
// for 15 s while they fire, keeps the focus and takes the next key. The field keeps the focus and the text typed, every key
// lands, no box comes and the design is as it was until the user's Tab
// commits the field.

#include "MenuWindows.h"

#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "windows/widgets/TweakWindow.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winConstraint.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

using namespace MenuWindows;

// A user's time let pass without waiting for it: the timers armed in the
// open windows fire in the order they fall due, each delivered its tick as
// the clock delivers it (a timer event through the application), events
// handled between them. The clock runs on from one pass to the next.
class Clock {
public:
    void pass(int ms)
    {
        const qint64 end = now + ms;
        for (int round = 0; round < 1000; ++round) {
            QApplication::processEvents();
            qint64 nextDue = 0;
            QTimer* const next = WindowDrive::firstDue(due, now, nextDue);
            if (!next || nextDue > end) {
                now = end;
                return;
            }
            now = nextDue;
            const std::pair<QTimer*, int> fired{next, next->timerId()};
            if (next->isSingleShot())
                due.erase(fired);
            else
                due[fired] = now + next->interval();
            QTimerEvent tick(next->timerId());
            QCoreApplication::sendEvent(next, &tick);
        }
        ADD_FAILURE() << "the windows' timers keep arming one another within " << ms << " ms";
    }

private:
    // When each arming of a timer falls due.
    WindowDrive::Armings due;
    qint64 now = 0;
};

// The pointer moved as a user moves it, to the window's QWindow: from the
// field across each drawing of the window and back to the field, where it
// stays.
void crossTheDrawings(QWidget* window, QLineEdit* field)
{
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPoint atField = field->mapTo(window, QPoint(field->width() - 3, field->height() / 2));
    QTest::mouseMove(handle, atField);
    for (CanvasHost* drawing : window->findChildren<CanvasHost*>()) {
        if (!drawing->isVisible())
            continue;
        QTest::mouseMove(handle, drawing->mapTo(window, drawing->rect().center()));
        QTest::mouseMove(handle, atField);
    }
}

// The window made larger by a user's drag of its corner, as far as it
// grows.
void enlarge(QWidget* window)
{
    window->resize(window->size() + QSize(40, 30));
    QApplication::processEvents();
}

// A digit other than the text's last, one less where it can be (a field at
// its greatest value takes no more).
QChar anotherDigit(const QString& text)
{
    const QChar last = text.isEmpty() ? QLatin1Char('0') : text.back();
    return last == QLatin1Char('0') ? QLatin1Char('1') : QChar(last.unicode() - 1);
}

QString where(const QWidget* control)
{
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return QStringLiteral("%1 at (%2, %3)").arg(QLatin1String(control->metaObject()->className())).arg(at.x()).arg(at.y());
}

struct TimedWindow {
    WindowItem window;
    // The field typed into: the one a user met the fault in, or the
    // window's first number field.
    QLineEdit* (*field)(QWidget* window);
};

QLineEdit* firstNumberField(QWidget* window)
{
    const QList<QLineEdit*> fields = numberFields(window);
    return fields.isEmpty() ? nullptr : fields.front();
}

void PrintTo(const TimedWindow& w, std::ostream* out)
{
    *out << w.window.item;
}

const TimedWindow timedWindows[] = {
    // The seam's Mid-Bow; and the rocker's bow factor, which the clean-up
    // shows from the store again as it redraws.
    {{"DesignSideview", WindowManager::Sideview}, [](QWidget* w) -> QLineEdit* { return static_cast<winSideview*>(w)->tfSmb; }},
    {{"DesignSideview", WindowManager::Sideview}, [](QWidget* w) -> QLineEdit* { return static_cast<winSideview*>(w)->tfRb; }},
    {{"DesignBirdview", WindowManager::Birdview}, [](QWidget* w) -> QLineEdit* { return static_cast<winBirdview*>(w)->tfWs; }},
    {{"DesignCurveOfAreas", WindowManager::CurveArea}, [](QWidget* w) -> QLineEdit* { return static_cast<winCurveArea*>(w)->efAs; }},
    {{"DesignCrossX", WindowManager::CrossX}, firstNumberField},
    {{"ToolConstrainCrossSection", WindowManager::Constraint},
     [](QWidget* w) -> QLineEdit* { return static_cast<winConstraint*>(w)->efAreaTooSmall; }},
    // The tweak windows' station, which the redraw at leisure shows from
    // the design again.
    {{"TweakRocker", WindowManager::TweakRocker}, firstNumberField},
    {{"TweakBirdSeamline", WindowManager::TweakSmWth}, firstNumberField},
    {{"VisualizeThreeD", WindowManager::ThreeD}, firstNumberField},
    {{"FileOutput", WindowManager::Output}, firstNumberField},
    {{"AnalysisStable", WindowManager::Stable}, firstNumberField},
};

class TypedWhileTimersRun : public ::testing::TestWithParam<TimedWindow> {
protected:
    TutorShell shell;
};

TEST_P(TypedWhileTimersRun, TheFieldKeepsTheFocusAndTheTextTypedUntilTab)
{
    QWidget* window = front(shell, GetParam().window);
    ASSERT_NE(window, nullptr);
    QPointer<QLineEdit> field = GetParam().field(window);
    ASSERT_TRUE(field && shown(field)) << "no field to type into";
    SCOPED_TRACE(where(field).toStdString());
    WindowDrive::activate(window);
    const WriteReadCore::CopyParts before = shell.k.kayakCore->keepNow();
    const qsizetype boxes = shell.dialogs.boxes.size();

    shell.log.run(QStringLiteral("the pointer across the drawings"), [&] { crossTheDrawings(window, field); });
    // A click at the end of the text, BackSpace, and the text typed on, a
    // key every five seconds.
    shell.log.run(QStringLiteral("clicked at the end of the field"), [&] {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          field->mapTo(window, QPoint(field->width() - 3, field->height() / 2)));
    });
    ASSERT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, 1000));
    const QString shownFirst = field->text();
    const QString typed = shownFirst.left(shownFirst.size() - 1) + anotherDigit(shownFirst);
    // The window made larger as the typing begins: its refresh after a
    // resize falls due while the user types.
    shell.log.run(QStringLiteral("the window made larger"), [&] { enlarge(window); });
    const struct {
        Qt::Key key;
        QString text;
    } slowly[] = {{Qt::Key_Backspace, shownFirst.left(shownFirst.size() - 1)},
                  {Qt::Key(anotherDigit(shownFirst).unicode()), typed},
                  {Qt::Key_Backspace, shownFirst.left(shownFirst.size() - 1)},
                  {Qt::Key(anotherDigit(shownFirst).unicode()), typed}};
    Clock clock;
    int second = 0;
    for (const auto& k : slowly) {
        shell.log.run(QStringLiteral("a key at %1 s").arg(second), [&] { WindowDrive::key(field, k.key); });
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text().toStdString(), k.text.toStdString()) << "the key at " << second << " s did not land";
        shell.log.run(QStringLiteral("5 s"), [&clock] { clock.pass(5000); });
        second += 5;
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->hasFocus()) << "the field lost the focus by " << second << " s";
        EXPECT_EQ(field->text().toStdString(), k.text.toStdString()) << "the text typed changed by " << second << " s";
        EXPECT_TRUE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), before).empty())
            << "the design changed by " << second << " s";
    }
    EXPECT_EQ(shell.dialogs.boxes.size(), boxes) << "a box came";

    // The user's Tab commits the field: the value typed is the design's.
    shell.log.run(QStringLiteral("Tab"), [&] { WindowDrive::key(field, Qt::Key_Tab); });
    WindowDrive::settle(window);
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text().toStdString(), typed.toStdString());
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

std::string timedWindowName(const ::testing::TestParamInfo<TimedWindow>& info)
{
    return std::string(info.param.window.item) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryTimedWindow, TypedWhileTimersRun, ::testing::ValuesIn(timedWindows), timedWindowName);

// The same with the clock's own timers: the profile's clean-up, armed as the
// pointer leaves the drawing, and the tweak window's redraw at leisure, each
// brought forward to fire within a moment of real time.
struct RealTimer {
    WindowItem window;
    QTimer* (*timer)(QWidget* window);
    int armedMs;  // the period the pointer's leave armed
};

void PrintTo(const RealTimer& r, std::ostream* out)
{
    *out << r.window.item;
}

const RealTimer realTimers[] = {
    {{"DesignSideview", WindowManager::Sideview}, [](QWidget* w) { return static_cast<winSideview*>(w)->tiCleanUp; }, 6000},
    {{"TweakRocker", WindowManager::TweakRocker}, [](QWidget* w) { return static_cast<TweakWindow*>(w)->tiRefresh; }, 10000},
};

class TypedWhileARealTimerFires : public ::testing::TestWithParam<RealTimer> {
protected:
    TutorShell shell;
};

TEST_P(TypedWhileARealTimerFires, TheFieldKeepsTheFocusAndTheTextTyped)
{
    QWidget* window = front(shell, GetParam().window);
    ASSERT_NE(window, nullptr);
    QPointer<QLineEdit> field = firstNumberField(window);
    ASSERT_TRUE(field);
    SCOPED_TRACE(where(field).toStdString());
    WindowDrive::activate(window);
    QTimer* timer = GetParam().timer(window);
    const WriteReadCore::CopyParts before = shell.k.kayakCore->keepNow();
    const qsizetype boxes = shell.dialogs.boxes.size();

    crossTheDrawings(window, field);
    ASSERT_TRUE(timer->isActive()) << "the pointer's leave armed nothing";
    EXPECT_EQ(timer->interval(), GetParam().armedMs);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      field->mapTo(window, QPoint(field->width() - 3, field->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, 1000));
    const QString shownFirst = field->text();
    const QString typed = shownFirst.left(shownFirst.size() - 1) + anotherDigit(shownFirst);
    WindowDrive::key(field, Qt::Key_Backspace);
    WindowDrive::key(field, Qt::Key(anotherDigit(shownFirst).unicode()));
    ASSERT_EQ(field->text(), typed);

    QSignalSpy fired(timer, &QTimer::timeout);
    timer->setInterval(100);
    timer->start();
    ASSERT_TRUE(QTest::qWaitFor([&fired] { return fired.count() > 0; }, 60000)) << "the timer did not fire";
    // What the tick deferred, its time let pass at once.
    WindowDrive::passTime(50);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasFocus()) << "the timer took the focus";
    EXPECT_EQ(field->text().toStdString(), typed.toStdString());
    EXPECT_TRUE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), before).empty()) << "the design changed";
    EXPECT_EQ(shell.dialogs.boxes.size(), boxes) << "a box came";
    // A key typed next lands.
    WindowDrive::key(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), typed.left(typed.size() - 1));
    WindowDrive::key(field, Qt::Key(anotherDigit(shownFirst).unicode()));
    WindowDrive::key(field, Qt::Key_Tab);
    WindowDrive::settle(window);
    EXPECT_FALSE(field->hasFocus());
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

std::string realTimerName(const ::testing::TestParamInfo<RealTimer>& info)
{
    return info.param.window.item;
}

INSTANTIATE_TEST_SUITE_P(ClockTimers, TypedWhileARealTimerFires, ::testing::ValuesIn(realTimers), realTimerName);

// Every number field of every window a menu opens, clicked into at the end
// of its text and left untyped while 15 s pass (the window made larger
// first, so its refresh after a resize falls due too, and the timers its
// opening armed): the field keeps the focus, its next keys land, no box
// comes and the time changes nothing of the design.
class ClickedIntoAndLeftUntyped : public ::testing::TestWithParam<WindowItem> {
protected:
    TutorShell shell;
};

TEST_P(ClickedIntoAndLeftUntyped, EveryFieldKeepsTheFocusAndTakesTheNextKey)
{
    QWidget* window = front(shell, GetParam());
    ASSERT_NE(window, nullptr);
    WindowDrive::activate(window);
    const qsizetype boxes = shell.dialogs.boxes.size();
    const QList<QLineEdit*> fields = numberFields(window);
    Clock clock;
    for (const QPointer<QLineEdit> field : fields) {
        if (!field || !shown(field))
            continue;
        SCOPED_TRACE(where(field).toStdString());
        shell.log.run(QStringLiteral("clicked into ") + where(field), [&] {
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              field->mapTo(window, QPoint(field->width() - 3, field->height() / 2)));
        });
        ASSERT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, 1000)) << "the click gave no focus";
        const QString shownFirst = field->text();
        // The click itself ended the edit of the field clicked before.
        const WriteReadCore::CopyParts clicked = shell.k.kayakCore->keepNow();
        shell.log.run(QStringLiteral("the window made larger"), [&] { enlarge(window); });
        shell.log.run(QStringLiteral("15 s"), [&clock] { clock.pass(15000); });
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->hasFocus()) << "the field lost the focus while nothing was typed";
        EXPECT_EQ(field->text().toStdString(), shownFirst.toStdString()) << "the redraw changed the field";
        EXPECT_TRUE(DesignRoundTrip::differences(shell.k.kayakCore->keepNow(), clicked).empty())
            << "the design changed while the time passed";
        // A key taken back and typed again: each lands, and the text is the
        // value shown, so leaving it changes nothing.
        const QString last = shownFirst.isEmpty() ? QStringLiteral("1") : shownFirst.right(1);
        const Qt::Key first = shownFirst.isEmpty() ? Qt::Key_1 : Qt::Key_Backspace;
        const Qt::Key second = shownFirst.isEmpty() ? Qt::Key_Backspace : Qt::Key(last[0].unicode());
        shell.log.run(QStringLiteral("a key"), [&] { WindowDrive::key(field, first); });
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text().toStdString(),
                  (shownFirst.isEmpty() ? last : shownFirst.left(shownFirst.size() - 1)).toStdString())
            << "the first key typed after 15 s was lost";
        shell.log.run(QStringLiteral("another key"), [&] { WindowDrive::key(field, second); });
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text().toStdString(), shownFirst.toStdString()) << "the second key was lost";
    }
    EXPECT_EQ(shell.dialogs.boxes.size(), boxes) << "a box came";
    const QStringList failures = shell.log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

std::string windowItemName(const ::testing::TestParamInfo<WindowItem>& info)
{
    return info.param.item;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ClickedIntoAndLeftUntyped, ::testing::ValuesIn(windowItems()), windowItemName);

}  // namespace
