// Every edit a user makes is one command, judged as it is made: an edit
// refused right after another takes nothing of that one with it, whatever
// the pause; an arrow held into a value the design cannot keep stops at the
// last one it can, with one box at the release; a close or a quit right
// after typing judges the typed value first and writes only what the design
// holds; no write hands over or repairs anything beside a command. Driven
// through the windows with real events; any failure box fails.

#include "EventLoopRun.h"
#include "TutorShell.h"

#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/DesignClock.h"
#include "core/WindowManager.h"
#include "design/DesignFileReader.h"
#include "design/Snapshots.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "persistence/DesignFolders.h"
#include "support/HeldTimers.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winSideview.h"

#include <QAction>
#include <QDirIterator>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using W = WriteReadCore;

// The tutor's stern seam factor is 55; from 33 down the waterline stands
// outside the seam line near the stern, which no narrowing mends.
constexpr int tutorSternFactor = 55;
constexpr int leastSternFactorKept = 34;

class OneCommand : public ::testing::Test, protected TutorShell {
protected:
    winBirdview& plan() { return openPlanView(); }
    int sternFactor() { return k.kayakCore->coreNow_Int.get2(W::iSeamWth_S); }
    QStringList refusals() { return DesignRoundTrip::refusals(log); }
};

// A kept edit, then within the pause the old edit watch waited before
// judging (and after it) one the design cannot keep: the second is refused
// alone and the first stays.
TEST_F(OneCommand, AnEditRefusedRightAfterAnotherTakesNothingOfIt)
{
    for (const int pause : {0, 100, 300, 600}) {
        SCOPED_TRACE(pause);
        winBirdview& w = plan();
        log.run(QStringLiteral("stern factor 40, then 1 after %1 ms").arg(pause), [&] {
            WindowDrive::type(&w, w.tfPs, QStringLiteral("40"));
            WindowDrive::passTime(pause);
            WindowDrive::type(&w, w.tfPs, QStringLiteral("1"));
        });
        EXPECT_EQ(refusals().size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(sternFactor(), 40);
        EXPECT_EQ(w.tfPs->text(), QStringLiteral("40"));
        expectNoFailure();
        // The next pause from the tutor again.
        log.run(QStringLiteral("stern factor back"), [&] { WindowDrive::type(&w, w.tfPs, QString::number(tutorSternFactor)); });
        log.forget();
    }
}

// A deck point dragged on the profile is one command, judged at its
// release: a rocker factor refused a moment later leaves the drag in place.
TEST_F(OneCommand, ADragIsJudgedAtItsReleaseAndStaysWhenTheNextEditIsRefused)
{
    app.WM->NewWindowIs(WindowManager::CurveArea);
    auto* w = static_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
    ASSERT_NE(w, nullptr);
    WindowDrive::settle(w);
    BezierStartEndY0& line = *k.SV->deckBL;
    const int point = 3;
    const QPoint at(w->cnMainSideIso->xPixelFromX(line.GetBezX(point)),
                    w->cnMainSideIso->yPixelFromY(line.GetBezY(point)));
    const int heightBefore = line.GetBezY(point);
    const int rockerBow = k.kayakCore->coreNow_Int.get2(W::iRock_B);
    QWidget* canvas = w->cnMainSideIsoHost;
    log.run(QStringLiteral("drag deck point up, then rocker bow factor 1"), [&] {
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
        const QPoint to = at + QPoint(0, -12);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
        WindowDrive::passTime(300);
        WindowDrive::type(w, w->tfRb, QStringLiteral("1"));
    });
    const TwoIntArray& deck = k.kayakCore->coreNowDeck;
    ASSERT_GE(deck.UBound(), point - 1);
    EXPECT_GT(deck.get2(point - 1), heightBefore) << "the store holds the dragged point";
    EXPECT_EQ(line.GetBezY(point), deck.get2(point - 1)) << "the profile shows the deck the store holds";
    EXPECT_EQ(refusals().size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(k.kayakCore->coreNow_Int.get2(W::iRock_B), rockerBow) << "the refused factor is undone";
    expectNoFailure();
}

// Presses 400 ms apart: each step is one command; the refused third takes
// the design back to the second, not to the first.
TEST_F(OneCommand, ArrowPressesApartKeepEachStepTheDesignCanKeep)
{
    winBirdview& w = plan();
    log.run(QStringLiteral("stern factor 36"), [&] { WindowDrive::type(&w, w.tfPs, QStringLiteral("36")); });
    log.run(QStringLiteral("three presses down"), [&] {
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(w.laPs->downButton(), Qt::LeftButton);
            WindowDrive::passTime(400);
        }
    });
    EXPECT_EQ(sternFactor(), leastSternFactorKept);
    EXPECT_EQ(w.tfPs->text(), QString::number(leastSternFactorKept));
    EXPECT_EQ(w.laPs->value(), leastSternFactorKept);
    EXPECT_EQ(refusals().size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    expectNoFailure();
}

// Held from the tutor's 55 down past what the design keeps: the steps stop
// at 34, and one box comes once the arrow is let go, none while it is held.
// The windows' timers, the arrow's repeat among them, are held from the
// clock: the time the arrow is held passes at once.
TEST_F(OneCommand, AnArrowHeldIntoARefusedValueStopsAtTheLastValueKept)
{
    const HeldTimers held;
    winBirdview& w = plan();
    QToolButton* down = w.laPs->downButton();
    QStringList whileHeld;
    log.run(QStringLiteral("stern factor arrow held down"), [&] {
        QTest::mousePress(down, Qt::LeftButton);
        // Long enough for every repeat down to 34 and more.
        const int repeats = tutorSternFactor - leastSternFactorKept + 10;
        WindowDrive::passTime(down->autoRepeatDelay() + repeats * down->autoRepeatInterval());
        EXPECT_EQ(sternFactor(), leastSternFactorKept);
        // Longer than a few more repeats: they step no further.
        WindowDrive::passTime(600);
        whileHeld = DesignRoundTrip::refusals(log);
        QTest::mouseRelease(down, Qt::LeftButton);
        WindowDrive::passTime(50);
    });
    EXPECT_TRUE(whileHeld.isEmpty()) << "a box while the arrow is held";
    EXPECT_EQ(sternFactor(), leastSternFactorKept);
    EXPECT_EQ(w.tfPs->text(), QString::number(leastSternFactorKept));
    EXPECT_EQ(refusals().size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    // Let go, the arrow steps again.
    log.run(QStringLiteral("stern factor up once"), [&] { QTest::mouseClick(w.laPs->upButton(), Qt::LeftButton); });
    EXPECT_EQ(sternFactor(), leastSternFactorKept + 1);
    expectNoFailure();
}

// From 36, one click on the stern factor's down arrow (pressed, held
// 120 ms, let go) whose step brings the section solver's report: one step
// to 35, and once let go one box, the report of the hull kept with the
// narrowed waterline's notice. Whether the step outlasts the arrow's repeat
// delay, as a judgement on a slow machine does, or a box shown while the
// arrow is held would take the release, as a modal box does from the window
// it blocks.
TEST_F(OneCommand, OneClickOnAnArrowIsOneStepHoweverLongTheStepTakes)
{
    const struct {
        const char* name;
        bool slow;
        bool boxTakesRelease;
    } cases[] = {{"a step slower than the repeat's delay", true, false},
                 {"a box shown while it is held takes the release", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From the tutor each time: the waterline the notice narrows stays
        // narrowed.
        DesignRoundTrip::closeAllWindows();
        DesignRoundTrip::makeTutorStart(k);
        winBirdview& w = plan();
        log.run(QStringLiteral("stern factor 36"), [&] { WindowDrive::type(&w, w.tfPs, QStringLiteral("36")); });
        log.forget();
        QToolButton* down = w.laPs->downButton();
        if (c.slow) {
            const int slowStep = down->autoRepeatDelay() + 100;
            QObject::connect(w.laPs, &ArrowLimited::click, &w, [slowStep] { QThread::msleep(slowStep); });
        }
        // Where a box shown while the arrow is held stands: the user lets go
        // over it.
        QWidget box;
        box.show();
        if (c.boxTakesRelease)
            dialogs.onMessage = [&](const QString&) {
                if (down->isDown())
                    QTest::mouseRelease(&box, Qt::LeftButton);
            };
        const qsizetype from = dialogs.boxes.size();
        qsizetype whilePressed = 0;
        // The arrow's repeat held from the clock: the 120 ms of the click
        // pass as the user's time, however long the machine takes.
        const HeldTimers held;
        log.run(QStringLiteral("stern factor down once"), [&] {
            QTest::mousePress(down, Qt::LeftButton);
            WindowDrive::passTime(120);
            whilePressed = dialogs.boxes.size();
            if (down->isDown())
                QTest::mouseRelease(down, Qt::LeftButton);
            // Long past the next repeat: nothing steps once let go.
            WindowDrive::passTime(down->autoRepeatDelay() + 2 * down->autoRepeatInterval());
        });
        dialogs.onMessage = nullptr;
        EXPECT_EQ(sternFactor(), 35);
        EXPECT_EQ(w.tfPs->text(), QStringLiteral("35"));
        EXPECT_EQ(w.laPs->value(), 35);
        const QString boxes = log.all().join(QLatin1Char('\n'));
        ASSERT_EQ(dialogs.boxes.size(), from + 1) << boxes.toStdString();
        const DialogService::Message& told = dialogs.boxes.back();
        EXPECT_EQ(told.kind, DialogService::MessageKind::Notice);
        EXPECT_EQ(told.text.count(QStringLiteral("the bottom runs flat out beyond the seam")), 1) << boxes.toStdString();
        EXPECT_TRUE(told.text.contains(QStringLiteral("The waterline was wider than the seam line")))
            << boxes.toStdString();
        EXPECT_EQ(whilePressed, from) << "the box waits for the release\n" << boxes.toStdString();
        expectNoFailure();
    }
}

using DesignRoundTrip::snapshotFiles;

// A value the design cannot keep typed, and at once the window closed by its
// title bar or the program quit by its shortcut, the field left with Tab or
// still holding the text: the typed value is judged first, refused with its
// box, and what is written (the timed snapshot) is the design as it stands.
TEST_F(OneCommand, ACloseOrQuitRightAfterTypingJudgesTheTypedValueFirst)
{
    const struct {
        const char* name;
        bool tab;
        bool quit;
    } cases[] = {{"Tab, then close", true, false},
                 {"still typed, close", false, false},
                 {"Tab, then Ctrl+Q", true, true},
                 {"still typed, Ctrl+Q", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        winBirdview& w = plan();
        // A kept change first, so quitting asks about it (and is cancelled).
        log.run(QStringLiteral("stern factor 50"), [&] { WindowDrive::type(&w, w.tfPs, QStringLiteral("50")); });
        k.kayakCore->secondKayakSnap = DesignClock::seconds() - Snapshots::timedInterval - 60;
        const QStringList earlier = snapshotFiles();
        const qsizetype asked = dialogs.questions.size();
        dialogs.answerNextConfirmation(0);
        int sternAtQuestion = -1;
        const auto typeThenLeave = [&] {
            WindowDrive::activate(&w);
            w.tfPs->setFocus();
            w.tfPs->selectAll();
            QTest::keyClicks(w.tfPs, QStringLiteral("1"));
            if (c.tab)
                QTest::keyClick(w.tfPs, Qt::Key_Tab);
            if (c.quit)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Q,
                                Qt::ControlModifier);
            else
                w.close();
        };
        log.run(QLatin1String(c.name), [&] {
            if (c.quit) {
                // Quitting runs through the event loop; the question is
                // cancelled and the loop ended from here once the refused
                // quit has shown its window again.
                dialogs.onMessage = nullptr;
                EventLoopRun run;
                run.until(typeThenLeave, [&] { return dialogs.questions.size() > asked && run.quitRefused(); });
                QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
            } else {
                typeThenLeave();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        if (c.quit && dialogs.questions.size() > asked)
            sternAtQuestion = sternFactor();
        EXPECT_EQ(refusals().size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(sternFactor(), 50);
        if (c.quit) {
            EXPECT_EQ(dialogs.questions.size(), asked + 1) << "quitting asks about the kept change";
            EXPECT_EQ(sternAtQuestion, 50);
        }
        // The snapshot the close wrote holds the design as it stands.
        QStringList written = snapshotFiles();
        for (const QString& file : earlier)
            written.removeAll(file);
        for (const QString& file : written) {
            const DesignFileReader::Outcome read = DesignFileReader::read(file);
            ASSERT_TRUE(read.content) << read.failure.toStdString();
            EXPECT_EQ(read.content->values[W::iSeamWth_S], 50) << file.toStdString();
        }
        expectNoFailure();
        DesignRoundTrip::closeAllWindows();
        log.forget();
    }
}

// Every write writes the design as the store holds it: after a length
// edit, a copy, the drop before New and the quit show no box of a count out
// of step, and no write hands the profile's deck over.
TEST_F(OneCommand, WritesWriteTheDesignHeldAndHandNothingOver)
{
    winBirdview& w = plan();
    log.run(QStringLiteral("length 346"), [&] { WindowDrive::type(&w, w.tfLength, QStringLiteral("346")); });
    const W::CopyParts held = k.kayakCore->keepNow();
    log.run(QStringLiteral("a copy on the desktop"), [&] {
        const DesignDoor::Outcome copied = DesignDoor::run(k, [&](const DesignWrite& write) {
            EXPECT_FALSE(k.kayakCore->saveDesignToDesktop(write).isEmpty());
        });
        EXPECT_FALSE(copied.refused());
    });
    dialogs.answerNextConfirmation(2);
    Menu::EnableMenuItems();
    log.run(QStringLiteral("File > New, Don't Save"), [&] { app.menuItem(QStringLiteral("FileNew"))->trigger(); });
    EXPECT_TRUE(log.all().filter(QStringLiteral("disconnect")).isEmpty()) << log.all().join('\n').toStdString();
    EXPECT_TRUE(log.all().filter(QStringLiteral("Logical error")).isEmpty()) << log.all().join('\n').toStdString();
    EXPECT_NE(held.values.value(W::iLength), 0);
    expectNoFailure();
}

// Opening the profile and letting its timers run repairs nothing beside a
// command: what the window shows is what the store holds, and the design
// counts as unchanged.
TEST_F(OneCommand, TheProfilesTimersAfterOpeningChangeNothingBesideACommand)
{
    app.WM->NewWindowIs(WindowManager::CurveArea);
    auto* w = static_cast<winSideview*>(drive.openFromMenu(app, "DesignSideview", WindowManager::Sideview));
    ASSERT_NE(w, nullptr);
    WindowDrive::passTime(1500);
    WindowDrive::settle(w);
    const BezierStartEndY0& line = *k.SV->deckBL;
    const TwoIntArray& deck = k.kayakCore->coreNowDeck;
    ASSERT_EQ(line.GetNumBez(), deck.UBound() + 3);
    for (int i = 0; i <= deck.UBound(); ++i) {
        EXPECT_EQ(line.GetBezX(i + 1), deck.get1(i)) << i;
        EXPECT_EQ(line.GetBezY(i + 1), deck.get2(i)) << i;
    }
    EXPECT_TRUE(k.kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    expectNoFailure();
}

}  // namespace
