// The curve of areas' station panel shows the station the design holds once
// every rule has run: after a quit answered Cancel (the window opened again
// while the rules of leaving it run), and after a menu opens on an edit of
// the curve (the station moved inside the hull by the consistency rule). Its
// station controls keep one range, 10 mm inside the hull, also after a
// length typed in the window. Driven from the menus with real events; no
// failure box may come.

#include "EventLoopRun.h"
#include "TutorShell.h"

#include "app/widgets/WindowList.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/WindowManager.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winCurveArea.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

using W = WriteReadCore;

class CurveAreaHeldStation : public ::testing::Test, protected TutorShell {
protected:
    int stored(int row) { return k.kayakCore->coreNow_Int.get2(row); }

    // The design windows' items are offered from a design window, and none
    // for the window the design is in: with none open, the design counts as
    // left in the profile.
    void comeToDesignWindows()
    {
        const int now = app.WM->getCurrentWindow();
        if (now != WindowManager::CurveArea && now != WindowManager::CrossX)
            app.WM->NewWindowIs(WindowManager::Sideview);
    }

    winCurveArea* openCurve()
    {
        comeToDesignWindows();
        if (app.WM->getCurrentWindow() == WindowManager::CurveArea)
            app.WM->NewWindowIs(WindowManager::Sideview);
        return static_cast<winCurveArea*>(drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea));
    }

    // The text typed into the field and the field left with Tab.
    static void typeAndTab(QWidget* window, QLineEdit* field, const QString& text)
    {
        WindowDrive::typeAndTab(window, field, text);
        WindowDrive::settle(window);
    }

    // The cross section from the menu, the station typed there.
    void stationInCrossSection(const QString& centimetres)
    {
        comeToDesignWindows();
        QWidget* xs = drive.openFromMenu(app, "DesignCrossX", WindowManager::CrossX);
        ASSERT_NE(xs, nullptr);
        log.run(QStringLiteral("cross section station ") + centimetres + QStringLiteral(", Tab"),
                [&] { typeAndTab(xs, static_cast<winCrossX*>(xs)->tfLocation, centimetres); });
    }

    void midBowFactor(winCurveArea& w, const QString& factor)
    {
        log.run(QStringLiteral("mid-bow factor ") + factor + QStringLiteral(", Tab"),
                [&] { typeAndTab(&w, w.efAmb, factor); });
    }

    // The menu of the window's bar opened with a click, as a user opens it;
    // nullptr when there is none of that name.
    static QMenu* openMenu(QWidget* window, const char* name)
    {
        auto* bar = window->findChild<QMenuBar*>();
        auto* menu = window->findChild<QMenu*>(QLatin1String(name));
        if (!bar || !menu)
            return nullptr;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000))
            return nullptr;
        return menu;
    }

    // File > Quit chosen in the window's menu, the question answered Cancel;
    // the window in front afterwards, settled.
    QWidget* quitAndCancel(QWidget* window)
    {
        const qsizetype asked = dialogs.questions.size();
        dialogs.answerNextConfirmation(0);
        bool chosen = false;
        const auto chooseQuit = [&] {
            QMenu* file = openMenu(window, "UntitledMenu0");
            if (!file)
                return;
            QAction* quit = app.menuItem(QStringLiteral("FileQuit"));
            QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, file->actionGeometry(quit).center());
            chosen = true;
        };
        // The loop ends once the question was answered and a window is in
        // front again.
        EventLoopRun run;
        log.run(QStringLiteral("File > Quit, Cancel"), [&] {
            EXPECT_EQ(run.until(chooseQuit,
                                [&] { return !chosen || (dialogs.questions.size() > asked && run.quitRefused()); }),
                      3);
        });
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(chosen) << "File > Quit was not offered";
        EXPECT_EQ(dialogs.questions.size(), asked + 1) << "quitting asks about the unsaved change";
        QWidget* front = WindowList::front();
        if (front)
            WindowDrive::settle(front);
        return front;
    }

    static double shown(const QLabel* label)
    {
        bool number = false;
        const double value = label->text().toDouble(&number);
        EXPECT_TRUE(number) << label->text().toStdString();
        return value;
    }

    // The station controls hold the station the design holds, and each
    // read-out of the panel shows the hull there, worked out from the
    // design's own curves (the rocker, the plan's half-widths, the seam
    // height and the curve of areas) rather than from the section the panel
    // reads: 0.1 cm (0.1 cm² for the area), the read-outs' last place, over
    // their rounding and the section solver's match to the area curve.
    void expectPanelShowsHeldStation(winCurveArea& w, const std::string& after)
    {
        SCOPED_TRACE(after);
        const int s = k.iLocation;
        const int length = stored(W::iLength);
        EXPECT_GE(s, 10);
        EXPECT_LE(s, length - 10);
        EXPECT_EQ(w.tfLocation->text(), QString::number(s / 10));
        EXPECT_EQ(w.laLocation->value(), s);
        EXPECT_EQ(w.slLocation->value(), s);
        EXPECT_NEAR(shown(w.stDraft_), k.SV->rDraftAtPoint(s) / 10, 0.1) << "draft";
        EXPECT_NEAR(shown(w.stWatWth_), 2 * k.BV->rWatWthHalfAtPoint(s) / 10, 0.1) << "waterline width";
        EXPECT_NEAR(shown(w.stSeamWth_), 2 * k.BV->rSeamWidthHalfAtPoint(s) / 10, 0.1) << "seam width";
        EXPECT_NEAR(shown(w.stSeamHt_), k.SV->rSeamHeightAtPoint(s) / 10, 0.1) << "seam height";
        EXPECT_NEAR(shown(w.stUnderwaterArea_), k.CA->rAreaAtPoint(s) / 100, 0.1) << "underwater area";
    }
};

// The station typed at the stern in the cross section, the curve of areas
// opened on it, then File > Quit answered Cancel: the curve of areas opens
// again while the rules of leaving it move the station to mid-hull, and its
// panel shows mid-hull.
TEST_F(CurveAreaHeldStation, AfterAQuitAnsweredCancelThePanelShowsTheStationTheDesignHolds)
{
    winCurveArea* w = openCurve();
    ASSERT_NE(w, nullptr);
    midBowFactor(*w, QStringLiteral("90"));
    ASSERT_EQ(stored(W::iCA_mB), 90);
    stationInCrossSection(QStringLiteral("500"));
    ASSERT_EQ(k.iLocation, 5000);
    w = openCurve();
    ASSERT_NE(w, nullptr);
    QWidget* front = quitAndCancel(w);
    w = qobject_cast<winCurveArea*>(front);
    ASSERT_NE(w, nullptr) << "the curve of areas is not in front after Cancel";
    EXPECT_EQ(k.iLocation, 2500) << "the station moves to mid-hull";
    EXPECT_EQ(w->tfLocation->text(), QStringLiteral("250"));
    expectPanelShowsHeldStation(*w, "File > Quit, Cancel");
    expectNoFailure();
}

// The curve of areas opened on the station typed at the stern, its curve
// edited, then a menu opened: the consistency rule the menu runs moves the
// station to mid-hull, and the panel shows mid-hull.
TEST_F(CurveAreaHeldStation, AMenuOpenedAfterAnEditShowsTheStationTheRuleMovedTo)
{
    stationInCrossSection(QStringLiteral("500"));
    winCurveArea* w = openCurve();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(k.iLocation, 5000);
    midBowFactor(*w, QStringLiteral("90"));
    log.run(QStringLiteral("the File menu opened and closed"), [&] {
        QMenu* file = openMenu(w, "UntitledMenu0");
        ASSERT_NE(file, nullptr);
        QTest::keyClick(file, Qt::Key_Escape);
        WindowDrive::settle(w);
    });
    EXPECT_EQ(k.iLocation, 2500) << "the station moves to mid-hull";
    expectPanelShowsHeldStation(*w, "the File menu");
    expectNoFailure();
}

// A length typed in the curve of areas, shorter and longer: the station
// field, arrows and slider offer 10 mm inside the new hull, as they do when
// the window opens. The field is given a station beyond each end, the arrows
// are pressed to each end and the slider is dragged to each end.
TEST_F(CurveAreaHeldStation, AfterALengthTypedTheStationControlsKeepInsideTheHull)
{
    for (const int lengthCm : {430, 560}) {
        SCOPED_TRACE(lengthCm);
        DesignRoundTrip::closeAllWindows();
        DesignRoundTrip::makeTutorStart(k);
        winCurveArea* w = openCurve();
        ASSERT_NE(w, nullptr);
        log.run(QStringLiteral("length %1 cm, Tab").arg(lengthCm),
                [&] { typeAndTab(w, w->tfLength, QString::number(lengthCm)); });
        const int length = lengthCm * 10;
        ASSERT_EQ(stored(W::iLength), length);

        log.run(QStringLiteral("station beyond the stern"),
                [&] { typeAndTab(w, w->tfLocation, QString::number(lengthCm + 50)); });
        EXPECT_EQ(k.iLocation, length - 10) << "typed beyond the stern";
        EXPECT_EQ(w->tfLocation->text(), QString::number((length - 10) / 10));
        log.run(QStringLiteral("station before the bow"), [&] { typeAndTab(w, w->tfLocation, QStringLiteral("0")); });
        EXPECT_EQ(k.iLocation, 10) << "typed before the bow";

        log.run(QStringLiteral("arrows to the stern"), [&] { WindowDrive::toLimit(w->laLocation, true); });
        EXPECT_EQ(k.iLocation, length - 10) << "arrows to the stern";
        log.run(QStringLiteral("arrows to the bow"), [&] { WindowDrive::toLimit(w->laLocation, false); });
        EXPECT_EQ(k.iLocation, 10) << "arrows to the bow";

        EXPECT_EQ(w->slLocation->minimum(), 10);
        EXPECT_EQ(w->slLocation->maximum(), length - 10);
        log.run(QStringLiteral("slider to the stern"), [&] {
            WindowDrive::activate(w);
            w->slLocation->setFocus();
            QTest::keyClick(w->slLocation, Qt::Key_End);
            WindowDrive::settle(w);
        });
        EXPECT_EQ(k.iLocation, length - 10) << "slider to the stern";
        expectPanelShowsHeldStation(*w, "the station controls at the stern");
        expectNoFailure();
    }
}

}  // namespace
