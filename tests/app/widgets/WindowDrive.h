#pragma once

#include "CommandLog.h"

#include "app/App.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "core/WindowManager.h"
#include "support/HeldTimers.h"

#include "controls/widgets/LimitedArrowStepper.h"
#include "controls/widgets/NoChangeSlider.h"

#include <QAbstractButton>
#include <QMenu>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

// A user's hand on a window's controls: typing into a field and leaving it,
// pressing arrows, dragging sliders; and the station controls of a design
// window moved over the whole hull. Each action runs as a command of the log.
class WindowDrive {
public:
    explicit WindowDrive(CommandLog& log)
        : log(log)
    {
    }

    CommandLog& log;

    // The menu item chosen as a user chooses it, as a command of the log;
    // its window in front and settled, or nullptr (a test failure) when it
    // did not open.
    QWidget* openFromMenu(App& app, const char* name, int code)
    {
        Menu::EnableMenuItems();
        QAction* item = app.menuItem(QLatin1String(name));
        EXPECT_TRUE(item->isEnabled()) << name;
        log.run(QStringLiteral("menu ") + QLatin1String(name), [item] { item->trigger(); });
        QWidget* window = WindowList::front();
        if (!window || app.WM->getCurrentWindow() != code) {
            ADD_FAILURE() << name << " did not open";
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        activate(window);
        settle(window);
        return window;
    }

    // Brings the window in front and gives it the keyboard.
    static bool activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        window->activateWindow();
        return QTest::qWaitForWindowActive(window, 2000);
    }

    // Types the text into the field, replacing its own, and hands the focus
    // to the window, which commits the field.
    static void type(QWidget* window, QLineEdit* field, const QString& text)
    {
        ASSERT_TRUE(field->isVisible() && field->isEnabled()) << "no field to type " << text.toStdString() << " into";
        activate(window);
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000)) << text.toStdString();
        field->selectAll();
        QTest::keyClicks(field, text);
        window->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000)) << text.toStdString();
    }

    // Types the text into the field, replacing its own, and leaves the focus
    // in it: no Tab, no click elsewhere.
    static void typeAndStay(QWidget* window, QLineEdit* field, const QString& text)
    {
        activate(window);
        field->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000)) << text.toStdString();
        field->selectAll();
        QTest::keyClicks(field, text);
        ASSERT_EQ(field->text(), text);
        ASSERT_TRUE(field->hasFocus());
    }

    // Types the text into the field, replacing its own, and leaves the field
    // with Tab.
    static void typeAndTab(QWidget* window, QLineEdit* field, const QString& text)
    {
        activate(window);
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000)) << text.toStdString();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000)) << text.toStdString();
    }

    // The press a screen reader makes, as the platform's accessibility bus
    // delivers it: the button's accessible "press" action.
    static void accessibilityPress(QAbstractButton* button)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    static void press(LimitedArrowStepper* arrows, bool up, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton, keys);
    }

    // Large steps up to the arrows' limit (or down to it), then one plain
    // press against it; the window settles after each press.
    static void toLimit(LimitedArrowStepper* arrows, bool up)
    {
        for (int i = 0; i < 200; ++i) {
            const int before = arrows->value();
            press(arrows, up, Qt::ShiftModifier | Qt::ControlModifier);
            settle(arrows->window());
            if (arrows->value() == before)
                break;
        }
        press(arrows, up);
        settle(arrows->window());
    }

    // `count` values from first to last, both included.
    static QList<int> spread(int first, int last, int count)
    {
        QList<int> values;
        for (int i = 0; i < count; ++i)
            values.append(first + static_cast<int>((static_cast<long long>(last - first) * i) / (count - 1)));
        return values;
    }

    // Lets the time pass until none of the window's one-shot timers is armed:
    // the armed timer due first fires at once, again and again, so the
    // redraws and refreshes a command deferred run in their order without
    // waiting for them. Timers that keep arming one another fail the test.
    static void settle(QWidget* window)
    {
        for (int round = 0; round < 200; ++round) {
            QApplication::processEvents();
            QTimer* due = nullptr;
            for (QTimer* timer : window->findChildren<QTimer*>()) {
                if (timer->isSingleShot() && timer->isActive()
                    && (!due || timer->remainingTime() < due->remainingTime()))
                    due = timer;
            }
            if (!due)
                return;
            due->stop();
            QMetaObject::invokeMethod(due, "timeout");
        }
        ADD_FAILURE() << window->metaObject()->className() << " keeps arming its timers";
    }

    // When each arming of a timer (the timer and its id) falls due, in ms
    // from a start the caller counts from.
    using Armings = std::map<std::pair<QTimer*, int>, qint64>;

    // The timers armed now in the open windows: `due` comes to hold when
    // each of their armings falls due (as it held it for an arming seen
    // before, else `now` plus the time the timer has left) and nothing else.
    // The timer due first, when in `at`; nullptr when none is armed.
    static QTimer* firstDue(Armings& due, qint64 now, qint64& at)
    {
        // Only the timers armed now: a gone timer's place may be a new one's.
        Armings armed;
        QTimer* next = nullptr;
        qint64 nextDue = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QTimer* timer : window->findChildren<QTimer*>()) {
                if (!timer->isActive())
                    continue;
                const std::pair<QTimer*, int> key{timer, timer->timerId()};
                const auto known = due.find(key);
                const qint64 when = known != due.end() ? known->second : now + timer->remainingTime();
                armed[key] = when;
                if (!next || when < nextDue) {
                    next = timer;
                    nextDue = when;
                }
            }
        }
        due = std::move(armed);
        at = nextDue;
        return next;
    }

    // Lets `ms` of a user's time pass without waiting for it: the timers
    // armed in the open windows fire in the order they fall due within that
    // time, each at once, as the clock would bring them; a timer falling due
    // later stays armed. Events are handled between them as a pause handles
    // them. When `again` is given, the time counts anew from each moment it
    // answers true (something came up that a user waits out), up to
    // `longest` ms in all.
    static void passTime(int ms, const std::function<bool()>& again = {}, int longest = 0)
    {
        // When each arming of a timer falls due, counted from the start.
        Armings due;
        qint64 now = 0;
        qint64 end = ms;
        // A held timer already due falls due now, not a whole interval after
        // the events handled next drop its tick.
        if (HeldTimers::holding()) {
            qint64 first = 0;
            firstDue(due, now, first);
        }
        for (int round = 0; round < 1000; ++round) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (again && again())
                end = std::min<qint64>(now + ms, std::max(longest, ms));
            qint64 nextDue = 0;
            QTimer* const next = firstDue(due, now, nextDue);
            if (!next || nextDue > end)
                return;
            now = nextDue;
            // A timer's id may be handed out again as it is armed anew.
            const std::pair<QTimer*, int> fired{next, next->timerId()};
            if (next->isSingleShot()) {
                due.erase(fired);
                next->stop();
            } else {
                due[fired] = now + next->interval();
            }
            QMetaObject::invokeMethod(next, "timeout");
        }
        ADD_FAILURE() << "the windows' timers keep arming one another within " << ms << " ms";
    }

    // The station controls the window has, each moved over the whole hull
    // of `length` mm: the slider dragged from end to end, the arrows stepped
    // to the bow, past it, to the stern and past it, the field given
    // stations from before the bow to beyond the stern. The window settles
    // after each move, so every station's deferred drawing runs.
    template <class Window>
    void moveStations(Window& w, int length)
    {
        if constexpr (requires { w.slLocation; })
            slide(w.slLocation, QStringLiteral("slLocation"), stationSteps);
        if constexpr (requires { w.laLocation; }) {
            log.run(QStringLiteral("laLocation to the bow and the stern"), [&] {
                toLimit(w.laLocation, false);
                toLimit(w.laLocation, true);
                press(w.laLocation, false);
                settle(&w);
            });
        }
        if constexpr (requires { w.tfLocation; }) {
            for (int cm : spread(0, length / 10 + 10, 21)) {
                log.run(QStringLiteral("tfLocation %1 cm").arg(cm), [&] {
                    type(&w, w.tfLocation, QString::number(cm));
                    settle(&w);
                });
            }
        }
    }

    static constexpr int everyValue = 0;
    // About every 5 cm of a 5 m hull, both ends included.
    static constexpr int stationSteps = 101;

    // The slider dragged in steps from its least value to its greatest
    // (through every value for everyValue), its window settling after each.
    void slide(QSlider* slider, const QString& name, int steps)
    {
        // A slider that stays quiet while its window sets it listens again
        // once its window's timer has fired.
        settle(slider->window());
        if (auto* quiet = qobject_cast<NoChangeSlider*>(slider)) {
            EXPECT_TRUE(quiet->respondToChange) << name.toStdString() << " stays deaf";
        }
        log.run(name + QStringLiteral(" over its range"), [&] {
            const int count = steps == everyValue ? slider->maximum() - slider->minimum() + 1 : steps;
            for (int value : spread(slider->minimum(), slider->maximum(), count)) {
                slider->setValue(value);
                settle(slider->window());
            }
        });
    }

    // Alt pressed and released with no other key, as the platform tells it
    // to the window: the modifiers held before each, Alt only at the
    // release (a key event tells a modifier key's own modifier as it stands
    // after the key).
    static void loneAlt(QWidget* window)
    {
        QWindow* handle = window->windowHandle();
        ASSERT_NE(handle, nullptr);
        qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        qt_handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QApplication::processEvents();
    }

    // Right, from the menu open, menu by menu until `menu` shows: true when
    // it did.
    static bool arrowRightTo(QMenu* menu)
    {
        for (int i = 0; i < 8 && !menu->isVisible(); ++i) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return false;
            QTest::keyClick(popup->windowHandle(), Qt::Key_Right);
            QApplication::processEvents();
        }
        return menu->isVisible();
    }

    // ---- keys as the platform sends them ----
    // A key pressed while the control's window is active reaches that
    // window's QWindow first, as a real key does: the shortcut map and the
    // application's filters see it before the focused control. Tests of keys
    // send them this way rather than to the control itself.
    static void key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow* window = control->window()->windowHandle();
        ASSERT_NE(window, nullptr) << "the window is not shown";
        QTest::keyClick(window, key, modifiers);
    }

    // The text typed key by key into whatever has the focus in the control's
    // window, each key sent as key() sends it.
    static void keys(QWidget* control, const QString& text)
    {
        QWindow* window = control->window()->windowHandle();
        ASSERT_NE(window, nullptr) << "the window is not shown";
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    // A menu shown over the window has gone, and the window is active again
    // (as it stays on a real display).
    static bool menuGone(QWidget* window)
    {
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000))
            return false;
        return window->isActiveWindow();
    }

    // The right button clicked on the control as the platform sends the
    // click: to its window, which makes the context-menu event of it.
    static void rightClick(QWidget* control, QPoint at)
    {
        QWindow* window = control->window()->windowHandle();
        ASSERT_NE(window, nullptr) << "the window is not shown";
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, control->mapTo(control->window(), at));
    }
};

