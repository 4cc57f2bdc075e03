#include "analysis/widgets/winWettedSurface.h"
#include "app/widgets/WindowDrive.h"
#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/squColor.h"
#include "core/Location.h"
#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"
#include "windows/StartDesign.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The tutor, reached from the start as a user does, with the rocker tweak
// switched on in its window; each window that shows the section at a station
// is then opened from its menu and stepped through every inner station with
// its own arrows.
struct RockerTweakOn : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    AppShell shell{app};
    int sections = 0;

    RockerTweakOn()
    {
        StartDesign::loadTutor(k);
        shell._DesignCurveOfAreas_Action();
        shell._TweakRocker_Action();
        winTweakRocker::instance()->cbTwkRockerOn->setChecked(true);
        sections = static_cast<int>(k.XG->axXS.size());
    }

    // Whether each inner station's section is too big for its draft and
    // waterline, as the window shows it; the draft it was solved with is
    // checked against the tweaked rocker at that station.
    template <class Window>
    std::vector<bool> verdicts(bool (AppShell::*command)(), const std::function<bool(Window&)>& tooBig)
    {
        k.iLocation = 10;
        (shell.*command)();
        QPointer<Window> w = Window::instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        WindowDrive::passTime(600);
        std::vector<bool> marked;
        TwkRckBez& tweak = *k.SV->rockerTwk;
        for (int i = 1; i < sections - 1; ++i) {
            EXPECT_EQ(k.iLocation, 10 * i);
            const double tweaked = -tweak.rY_AtPointX(10 * i);
            if (!tweak.isLastLookupFailed()) {
                EXPECT_NEAR(k.XG->axXS[static_cast<std::size_t>(i)].rDraft, tweaked, 1e-9) << i;
            }
            marked.push_back(tooBig(*w));
            QTest::mouseClick(w->laLocation->upButton(), Qt::LeftButton);
        }
        return marked;
    }

    bool shownSectionTooBig() const { return k.XG->axXS[static_cast<std::size_t>(k.iLocation / 10)].iTypeBottom == 13; }
};

}  // namespace

TEST_F(RockerTweakOn, TheSectionWindowsAgreeWhichSectionsAreTooBig)
{
    ASSERT_TRUE(k.SV->isTweakActive());
    // The cross-section window marks an oversized section with red corners;
    // the others draw whatever section they hold.
    const std::vector<bool> crossX = verdicts<winCrossX>(&AppShell::_DesignCrossX_Action, [](winCrossX& w) {
        return w.cnMainXS->pixel(2, 2) == w.cnAreaTooBig->myColor;
    });
    const std::vector<bool> seamTweak = verdicts<winTweakSmWth>(&AppShell::_TweakBirdSeamline_Action,
                                                                [this](winTweakSmWth&) { return shownSectionTooBig(); });
    const std::vector<bool> wetted = verdicts<winWettedSurface>(&AppShell::_ToolWettedSurface_Action,
                                                                [this](winWettedSurface&) { return shownSectionTooBig(); });
    ASSERT_EQ(crossX.size(), seamTweak.size());
    ASSERT_EQ(crossX.size(), wetted.size());
    int marked = 0;
    for (std::size_t i = 0; i < crossX.size(); ++i) {
        EXPECT_EQ(crossX[i], seamTweak[i]) << "station " << 10 * (i + 1);
        EXPECT_EQ(crossX[i], wetted[i]) << "station " << 10 * (i + 1);
        marked += crossX[i];
    }
    // The tweaked rocker leaves some sections too big for their draft.
    EXPECT_GT(marked, 0);
    winWettedSurface::instance()->close();
}

TEST_F(RockerTweakOn, TheCrossSectionWindowShowsTheGirthOfTheSectionSolvedWithTheTweak)
{
    // Each time the sections were last solved with the tweak off; switching
    // it on leaves them to be solved again by the next window that needs
    // them. Both windows then show the girth at the station.
    for (int station : {260, 1000, 2100}) {
        shell._TweakRocker_Action();
        winTweakRocker::instance()->cbTwkRockerOn->setChecked(false);
        k.UM->UpdateIfNecessary(QStringLiteral("allXS"));
        winTweakRocker::instance()->cbTwkRockerOn->setChecked(true);
        k.iLocation = station;
        shell._DesignCrossX_Action();
        QPointer<winCrossX> crossX = winCrossX::instance();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !crossX->tiRefresh->isActive(); }, 2000));
        const QString shown = crossX->stWetSur_->text();
        shell._ToolWettedSurface_Action();
        EXPECT_EQ(shown, winWettedSurface::instance()->stWetSur_->text()) << station;
        EXPECT_EQ(shown, Location::rsCentimetres(k.XG->axXS[static_cast<std::size_t>(station / 10)].rWetSurOneSec))
            << station;
    }
    winWettedSurface::instance()->close();
}
