// A design read from its file with no tweak points, its tweak windows
// visited through the menus by mouse. Each window opening proposes points
// for its curve and shows them; a window only looked at leaves nothing
// changed, so File > New asks nothing. Once a proposed point is moved, the
// design counts as changed: File > New asks, and Cancel keeps the moved point
// with the rest of the proposal. Driven with real events; any failure box
// fails.

#include "StartWindowOpening.h"
#include "WindowDrive.h"

#include "design/DesignFixtures.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "persistence/DesignFileChooser.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace DesignFixtures;

class TweakWindowVisit : public StartWindowOpening {
protected:
    WriteReadCore& core() { return *app.Vorn->kayakCore; }

    // The tutor's values under a name of its own, with no tweak points,
    // written as a file and opened from the start window as a user opens it.
    void openWithoutTweakPoints()
    {
        Design d = tutor();
        d.name = QStringLiteral("Tern");
        ASSERT_TRUE(d.rocker.isEmpty() && d.seamWidth.isEmpty());
        openFromStart(d);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    }

    // The item chosen in the front window's menu bar by mouse: its menu's
    // title clicked, then the item. False when it is not offered.
    bool chooseByMouse(const char* item)
    {
        QWidget* window = WindowList::front();
        auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
        QAction* action = app.menuItem(QLatin1String(item));
        QMenu* menu = nullptr;
        for (QMenu* candidate : bar ? bar->findChildren<QMenu*>() : QList<QMenu*>()) {
            if (candidate->actions().contains(action))
                menu = candidate;
        }
        if (!menu) {
            ADD_FAILURE() << item << " is in no menu of the front window";
            return false;
        }
        WindowDrive::activate(window);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) {
            ADD_FAILURE() << "the menu of " << item << " did not open";
            return false;
        }
        QApplication::processEvents();
        if (!action->isEnabled()) {
            menu->close();
            ADD_FAILURE() << item << " is not offered";
            return false;
        }
        log.run(QStringLiteral("menu ") + QLatin1String(item), [&] {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            QApplication::processEvents();
        });
        return true;
    }

    // The tweak window from its menu, in front and settled.
    TweakWindow* visit(const char* item, int code)
    {
        if (!chooseByMouse(item))
            return nullptr;
        auto* window = qobject_cast<TweakWindow*>(WindowList::front());
        if (!window || app.WM->getCurrentWindow() != code) {
            ADD_FAILURE() << item << " did not open";
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        WindowDrive::activate(window);
        WindowDrive::settle(window);
        return window;
    }
};

struct Tweak {
    const char* item;
    int code;
};
const Tweak rocker{"TweakRocker", WindowManager::TweakRocker};
const Tweak seamWidth{"TweakBirdSeamline", WindowManager::TweakSmWth};

int proposedPoints(WriteReadCore& core, int code)
{
    return code == WindowManager::TweakRocker ? core.rockerCurve()->rockPointCount()
                                              : core.seamWidthCurve()->seamWidthPointCount();
}

TEST_F(TweakWindowVisit, AWindowOnlyLookedAtLeavesNothingToAskAbout)
{
    const struct {
        const char* name;
        std::vector<Tweak> visits;
    } cases[] = {
        {"the rocker tweak", {rocker}},
        {"the seam-width tweak", {seamWidth}},
        {"the rocker tweak, then the seam-width tweak", {rocker, seamWidth}},
        {"the seam-width tweak, then the rocker tweak", {seamWidth, rocker}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRoundTrip::closeAllWindows();
        openWithoutTweakPoints();
        ASSERT_FALSE(HasFatalFailure());
        for (const Tweak& t : c.visits) {
            ASSERT_NE(visit(t.item, t.code), nullptr);
            // The window shows the points it proposes, for the user to edit.
            EXPECT_GT(proposedPoints(core(), t.code), 1) << t.item << " proposes no points";
            EXPECT_TRUE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
                << t.item << ": the design counts as changed";
        }
        const qsizetype asked = dialogs.questions.size();
        // Were it asked, Cancel keeps everything as it is.
        dialogs.answerNextConfirmation(0);
        ASSERT_TRUE(chooseByMouse("FileNew"));
        EXPECT_EQ(dialogs.questions.size(), asked) << "File > New asked about a design only looked at";
        EXPECT_EQ(WindowList::front(), winBegin::instance());
        EXPECT_EQ(log.failures(), QStringList());
    }
}

TEST_F(TweakWindowVisit, AProposedPointMovedIsAChangeKeptOnCancel)
{
    for (const Tweak& t : {rocker, seamWidth}) {
        SCOPED_TRACE(t.item);
        DesignRoundTrip::closeAllWindows();
        openWithoutTweakPoints();
        ASSERT_FALSE(HasFatalFailure());
        TweakWindow* window = visit(t.item, t.code);
        ASSERT_NE(window, nullptr);
        const TweakBezierCurve::Copy proposed = t.code == WindowManager::TweakRocker
            ? core().rockerCurve()->copy()
            : core().seamWidthCurve()->copy();
        // A point chosen by a click on the strip below the curve, two fifths
        // along, its value's arrow pressed down once.
        auto* valueArrows = t.code == WindowManager::TweakRocker
            ? static_cast<winTweakRocker*>(window)->udaRockHeight
            : static_cast<winTweakSmWth*>(window)->udaSeamWidth;
        QWidget* strip = window->cnWhereSelectedBezHost;
        ASSERT_TRUE(strip->isVisible());
        log.run(QStringLiteral("a point chosen"), [&] {
            QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier,
                              QPoint(strip->width() * 2 / 5, strip->height() / 2));
        });
        WindowDrive::settle(window);
        ASSERT_TRUE(valueArrows->isVisible() && valueArrows->isEnabled());
        log.run(QStringLiteral("its value down"),
                [&] { QTest::mouseClick(valueArrows->downButton(), Qt::LeftButton); });
        WindowDrive::settle(window);
        const TweakBezierCurve::Copy moved = t.code == WindowManager::TweakRocker ? core().rockerCurve()->copy()
                                                                                  : core().seamWidthCurve()->copy();
        ASSERT_FALSE(moved.points.rfSameAsAnother(proposed.points)) << "the arrow moved no point";
        EXPECT_FALSE(core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")))
            << "a point moved does not count as a change";

        const qsizetype asked = dialogs.questions.size();
        dialogs.answerNextConfirmation(0);
        ASSERT_TRUE(chooseByMouse("FileNew"));
        EXPECT_EQ(dialogs.questions.size(), asked + 1) << "File > New asked nothing about a point moved";
        EXPECT_EQ(WindowList::front(), window) << "Cancel left the window";
        const TweakBezierCurve::Copy kept = t.code == WindowManager::TweakRocker ? core().rockerCurve()->copy()
                                                                                 : core().seamWidthCurve()->copy();
        EXPECT_TRUE(kept.points.rfSameAsAnother(moved.points)) << "the moved point was not kept";
        EXPECT_EQ(log.failures(), QStringList());
    }
}

}  // namespace
