#pragma once

#include "WindowDrive.h"

#include "app/widgets/WidgetDialogService.h"
#include "core/DialogService.h"
#include "support/HeldTimers.h"
#include "support/ScriptedDialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The running program's message box for every message: a box in its own
// event loop that blocks until it is answered, as the program's boxes do.
// The texts are filed in the scripted service too, which answers the
// questions. With a time to answer, a user at the box clicks its OK that
// long after it came up. A user's click, meanwhile, lets go of the mouse
// button when the hand does, whatever box came up.
class ProgramBoxes final : public DialogService {
public:
    explicit ProgramBoxes(ScriptedDialogService& scripted, int answerAfterMs = 0)
        : scripted(scripted)
        , answerAfterMs(answerAfterMs)
    {
        DialogService::install(this);
    }
    ~ProgramBoxes() override { DialogService::install(&scripted); }
    ProgramBoxes(const ProgramBoxes&) = delete;
    ProgramBoxes& operator=(const ProgramBoxes&) = delete;

    void showMessage(const QString& text, MessageKind kind) override
    {
        scripted.showMessage(text, kind);
        ++up;
        ++shown;
        if (answerAfterMs > 0) {
            QTimer::singleShot(answerAfterMs, qApp, [] {
                if (QMessageBox* box = shownBox())
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        }
        boxes.showMessage(text, kind);
        --up;
    }
    void runQuestion(Question kind) override { scripted.runQuestion(kind); }
    void beep() override {}

    // True while a box is up, its loop running.
    bool anyUp() const { return up > 0; }

    // Lets the time pass until no box has come up for longer than a held
    // arrow's repeat would wait (or until a runaway has had a minute): the
    // windows' timers fire as they fall due, at once, rather than being
    // waited for; a box one of them brings is up in its own loop for as long
    // as a user takes to answer it. A button held down by a press that
    // releases on its own (an accessibility press) is waited for, and the
    // time passes again after it.
    void settle() const
    {
        // Only a guard: a loaded machine may take long to bring a release.
        constexpr qint64 runawayMs = 60000;
        QElapsedTimer all;
        all.start();
        int seen = shown;
        const auto cameUp = [this, &seen] {
            const bool came = shown != seen;
            seen = shown;
            return came;
        };
        do {
            WindowDrive::passTime(800, cameUp, 5000);
            if (!anyButtonDown())
                return;
            while (anyButtonDown() && all.elapsed() < runawayMs)
                QTest::qWait(10);
        } while (all.elapsed() < runawayMs);
    }

    static bool anyButtonDown()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (button->isDown())
                    return true;
            }
        }
        return false;
    }

    // A press of the button and, `holdMs` later, its release, through the
    // platform's mouse events as a user's hand makes them: the release comes
    // on time also while a box is up (whose loop then takes it).
    static void click(QAbstractButton* button, int holdMs = 120)
    {
        // A click is shorter than an arrow's repeat delay, also when the
        // machine is slow to bring its release: the button's repeat is held.
        const HeldTimers repeat(button);
        const QPointer<QAbstractButton> held(button);
        const QPoint at = button->rect().center();
        bool released = false;
        QTimer::singleShot(holdMs, qApp, [&released, held, at] {
            if (held)
                QTest::mouseRelease(held, Qt::LeftButton, Qt::NoModifier, at);
            released = true;
        });
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(QTest::qWaitFor([&released] { return released; }, 10000)) << "the release never came";
    }

    static QMessageBox* shownBox()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

private:
    ScriptedDialogService& scripted;
    WidgetDialogService boxes;
    int answerAfterMs;
    int up = 0;
    // How many boxes came up so far.
    int shown = 0;
};
