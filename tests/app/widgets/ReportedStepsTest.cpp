// The curve of areas solves every section again 4 s after its last edit.
// On a hull whose sections the solver reports on (the tutor with its seam's
// stern factor at 34: the bottom runs flat out beyond the seam aft), the
// report of a step comes with the step, told in its one box, and the later
// pass over the same sections names nothing new. So no box of that pass
// comes up under the designer's hand: a press made as it comes due is a
// step like any other. The program's own boxes block in their own loop
// until the designer answers them.

#include "ProgramBoxes.h"
#include "TutorShell.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "core/WindowManager.h"
#include "windows/widgets/winCurveArea.h"

#include <QMetaObject>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using W = WriteReadCore;

// The time a designer takes to answer a box.
constexpr int answerMs = 150;

class ReportedSteps : public ::testing::Test, protected TutorShell {
protected:
    winCurveArea& curveOfAreasAtSternFactor34()
    {
        winBirdview& plan = openPlanView();
        WindowDrive::typeAndTab(&plan, plan.tfPs, QStringLiteral("34"));
        EXPECT_EQ(k.kayakCore->coreNow_Int.get2(W::iSeamWth_S), 34);
        app.WM->NewWindowIs(WindowManager::Birdview);
        QWidget* w = drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea);
        EXPECT_NE(w, nullptr);
        return *static_cast<winCurveArea*>(w);
    }

    // Every figure of the window and the design shows the kilograms, and
    // the design holds the least area that holds them, as a save writes it.
    void expectKilograms(winCurveArea& w, int kilograms)
    {
        SCOPED_TRACE(std::to_string(kilograms) + " kg");
        EXPECT_EQ(w.tfDisplacement->text(), QString::number(kilograms));
        EXPECT_EQ(w.laDisplacement->value(), kilograms);
        EXPECT_EQ(static_cast<int>(std::floor(k.CA->rDisplacement / 1000)), kilograms);
        EXPECT_EQ(k.kayakCore->coreNow_Int.get2(W::iCA_MaxArea), k.CA->leastAreaHoldingAtLeast(kilograms * 1000.0));
    }

    // The window's pass over the sections comes due now: a designer's
    // click on the arrow lands 20 ms after it, its release 120 ms later.
    void passComesDueUnderAClick(winCurveArea& w, bool up)
    {
        QAbstractButton* arrow = up ? w.laDisplacement->upButton() : w.laDisplacement->downButton();
        const QPoint at = arrow->rect().center();
        // The click is shorter than the arrow's repeat delay however slowly
        // the machine brings its release: the arrow's repeat is held.
        const HeldTimers repeat(arrow);
        bool released = false;
        QTimer::singleShot(20, qApp, [arrow, at] { QTest::mousePress(arrow, Qt::LeftButton, Qt::NoModifier, at); });
        QTimer::singleShot(140, qApp, [&released, arrow, at] {
            QTest::mouseRelease(arrow, Qt::LeftButton, Qt::NoModifier, at);
            released = true;
        });
        ASSERT_TRUE(w.tiXS->isActive()) << "no pass over the sections waits";
        w.tiXS->stop();
        QMetaObject::invokeMethod(w.tiXS, "timeout");
        ASSERT_TRUE(QTest::qWaitFor([&released] { return released; }, 10000)) << "the release never came";
    }
};

TEST_F(ReportedSteps, AStepTellsItsReportAndThePassThatFollowsTakesNoPress)
{
    winCurveArea& w = curveOfAreasAtSternFactor34();
    ASSERT_FALSE(HasFatalFailure());
    ProgramBoxes boxes(dialogs, answerMs);
    WindowDrive::typeAndTab(&w, w.tfDisplacement, QStringLiteral("127"));
    boxes.settle();
    expectKilograms(w, 127);

    struct Step {
        const char* name;
        bool up;
        // Typed and Tab rather than pressed, when not 0.
        int typed;
    };
    const Step steps[] = {
        {"128 typed", true, 128}, {"Up", true, 0}, {"Down", false, 0}, {"131 typed", true, 131}, {"Up", true, 0},
    };
    int kilograms = 127;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const qsizetype before = dialogs.boxes.size();
        if (step.typed != 0) {
            WindowDrive::typeAndTab(&w, w.tfDisplacement, QString::number(step.typed));
            kilograms = step.typed;
        } else {
            ProgramBoxes::click(step.up ? w.laDisplacement->upButton() : w.laDisplacement->downButton());
            kilograms += step.up ? 1 : -1;
        }
        boxes.settle();
        expectKilograms(w, kilograms);
        EXPECT_EQ(dialogs.boxes.size() - before, 1) << "the step's report, with the step";
        ASSERT_GT(dialogs.boxes.size(), before);
        EXPECT_EQ(dialogs.boxes.back().kind, DialogService::MessageKind::SolverReport);
        EXPECT_TRUE(dialogs.boxes.back().text.contains(QStringLiteral("runs flat out beyond the seam")))
            << dialogs.boxes.back().text.toStdString();

        // The pass comes due as the designer clicks the same way again: no
        // box of its own, and the click steps, its report with it.
        const qsizetype atThePass = dialogs.boxes.size();
        passComesDueUnderAClick(w, step.up);
        boxes.settle();
        kilograms += step.up ? 1 : -1;
        expectKilograms(w, kilograms);
        EXPECT_EQ(dialogs.boxes.size() - atThePass, 1) << "the click's report alone";
        EXPECT_FALSE(boxes.anyUp());
    }
    expectNoFailure();
}

}  // namespace
