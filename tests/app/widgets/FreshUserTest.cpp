// Every test of a program meets the program as a user who has not run it
// yet, whatever an earlier test of the same program chose. The first test
// here chooses the maximum underwater area as what the curve of areas is
// entered by, which the preferences window keeps for the next run as it
// closes; the test after it finds the defaults, the displacement's field
// shown to be typed. Run alone, each passes either way: run in one program,
// the second fails when one test's choices reach the next.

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

struct FreshUser : ::testing::Test, TutorShell {
    winCurveArea* curveOfAreas()
    {
        openPlanView();
        app.WM->NewWindowIs(WindowManager::Birdview);
        return qobject_cast<winCurveArea*>(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea));
    }
};

TEST_F(FreshUser, APreferenceChosenIsKeptForTheNextRun)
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

TEST_F(FreshUser, TheNextTestFindsTheDefaults)
{
    EXPECT_EQ(app.Prefer->Imperial, 1);
    EXPECT_EQ(app.Prefer->Disp_MaxArea, 0);
    EXPECT_EQ(app.Prefer->BowSternLeftRight, 0);
    winCurveArea* w = curveOfAreas();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tfDisplacement->isVisible()) << "no displacement to type";
}

}  // namespace
