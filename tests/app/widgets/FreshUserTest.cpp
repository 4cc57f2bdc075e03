// Every suite of tests of a program meets the program as a user who has not
// run it yet, whatever an earlier suite of the same program chose. The first
// suite here chooses the maximum underwater area as what the curve of areas is
// entered by, which the preferences window keeps for the next run as it
// closes; the suite after it finds the defaults, the displacement's field
// shown to be typed. Run alone, each passes either way: run in one program,
// the second fails when one suite's choices reach the next.

#include "TutorShell.h"

#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "core/Pref.h"
#include "core/WindowManager.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winPref.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FreshUserChoosing : ::testing::Test, TutorShell {
    winCurveArea* curveOfAreas()
    {
        openPlanView();
        app.WM->NewWindowIs(WindowManager::Birdview);
        return qobject_cast<winCurveArea*>(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea));
    }
};

using FreshUserAfter = FreshUserChoosing;

TEST_F(FreshUserChoosing, APreferenceChosenIsKeptForTheNextRun)
{
    ASSERT_NE(curveOfAreas(), nullptr);
    auto* pref = qobject_cast<winPref*>(drive.openFromMenu(app, "FilePref", WindowManager::Preferences));
    ASSERT_NE(pref, nullptr);
    QTest::mouseClick(pref->rbMaxArea(), Qt::LeftButton);
    QTest::mouseClick(pref->pbOK(), Qt::LeftButton);
    QApplication::processEvents();
    const Pref nextRun;
    EXPECT_EQ(nextRun.Disp_MaxArea, 1) << "the choice was not kept";
    expectNoFailure();
}

TEST_F(FreshUserAfter, TheNextSuiteFindsTheDefaults)
{
    EXPECT_EQ(app.Prefer->Imperial, 1);
    EXPECT_EQ(app.Prefer->Disp_MaxArea, 0);
    EXPECT_EQ(app.Prefer->BowSternLeftRight, 0);
    winCurveArea* w = curveOfAreas();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tfDisplacement->isVisible()) << "no displacement to type";
}

}  // namespace
