#include "CommandLog.h"
#include "WindowDrive.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "core/DesignClock.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/Snapshots.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFolders.h"
#include "geometry/CurveArea.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/DesignEditWatch.h"
#include "windows/widgets/winCurveArea.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using W = WriteReadCore;

namespace {

class JudgedPaths : public ::testing::Test {
protected:
    JudgedPaths()
    {
        k.kayakCore->rsqlDB.createMemory();
        DesignSet::apply(k, {QStringLiteral("tutor"), {}, {}});
        k.CA->DisplacementFromMaxArea();
        W& core = *k.kayakCore;
        core.keepRepairedDeckAsLoaded();
        core.coreNow_Str.set2(0, QStringLiteral("Tern"));
        core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
        core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
        log.forget();
    }
    ~JudgedPaths() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    Kayak& k = *app.Vorn;
    CommandLog log{dialogs};
    WindowDrive drive{log};
};

// The snapshot files written so far.
QStringList snapshotFiles()
{
    QStringList files;
    QDirIterator it(DesignFolders::rfolderHalvorenSnapshot(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// The tutor's stern seam factor is 55; from 33 down the waterline stands
// outside the seam line near the stern, which no narrowing mends.
constexpr int keptSternFactor = 34;
constexpr int refusedSternFactor = 33;

TEST_F(JudgedPaths, ClosingAWindowJudgesTheEditBeforeTheTimedSnapshot)
{
    W& core = *k.kayakCore;
    app.WM->NewWindowIs(WindowManager::Sideview);
    QWidget* w = drive.openFromMenu(app, "DesignBirdview", WindowManager::Birdview);
    ASSERT_NE(w, nullptr);
    auto& plan = *static_cast<winBirdview*>(w);
    // A kept edit, judged after its pause: the snapshot has something to keep.
    log.run(QStringLiteral("stern seam factor %1").arg(keptSternFactor), [&] {
        WindowDrive::type(w, plan.tfPs, QString::number(keptSternFactor));
        QTest::qWait(DesignEditWatch::judgeDelay + 100);
    });
    ASSERT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), keptSternFactor);
    const QStringList earlier = snapshotFiles();
    // The last snapshot ten minutes old, and the window closed by its title
    // bar at once after an edit the judgement refuses.
    core.secondKayakSnap = DesignClock::seconds() - Snapshots::timedInterval - 60;
    log.run(QStringLiteral("stern seam factor 1, then close"), [&] {
        WindowDrive::type(w, plan.tfPs, QStringLiteral("1"));
        w->close();
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(DesignEditWatch::judgeDelay + 100);

    const QStringList refused = log.all().filter(QStringLiteral("The change was undone."));
    EXPECT_EQ(refused.size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), keptSternFactor);
    // The snapshot holds the design kept, and opens again as it.
    QStringList files = snapshotFiles();
    for (const QString& file : earlier)
        files.removeAll(file);
    ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    bool opened = false;
    log.run(QStringLiteral("open the snapshot"),
            [&] { opened = core.openSP(files.first()) && core.GetNewKayakReady(); });
    ASSERT_TRUE(opened) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), keptSternFactor);
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
}

TEST_F(JudgedPaths, AnArrowHeldDownIsJudgedOnceAfterItsRelease)
{
    W& core = *k.kayakCore;
    app.WM->NewWindowIs(WindowManager::Sideview);
    QWidget* w = drive.openFromMenu(app, "DesignBirdview", WindowManager::Birdview);
    ASSERT_NE(w, nullptr);
    auto& plan = *static_cast<winBirdview*>(w);
    log.run(QStringLiteral("stern seam factor %1").arg(keptSternFactor), [&] {
        WindowDrive::type(w, plan.tfPs, QString::number(keptSternFactor));
        QTest::qWait(DesignEditWatch::judgeDelay + 100);
    });
    ASSERT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), keptSternFactor);
    const W::CopyParts kept = core.keepNow();

    // Held past the judgement's pause and the arrow's repeat delay: the first
    // step reaches 33, the repeats go on down.
    QToolButton* down = plan.laPs->downButton();
    QStringList whileHeld;
    log.run(QStringLiteral("stern seam factor arrow held down"), [&] {
        QTest::mousePress(down, Qt::LeftButton);
        QTest::qWait(650);
        whileHeld = log.all().filter(QStringLiteral("The change was undone."));
        QTest::mouseRelease(down, Qt::LeftButton);
        QTest::qWait(DesignEditWatch::judgeDelay + 150);
    });
    EXPECT_TRUE(whileHeld.isEmpty()) << "a box while the arrow is held:\n"
                                     << whileHeld.join(QLatin1Char('\n')).toStdString();
    const QStringList refused = log.all().filter(QStringLiteral("The change was undone."));
    EXPECT_EQ(refused.size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), keptSternFactor);
    EXPECT_EQ(plan.tfPs->text(), QString::number(keptSternFactor));
    EXPECT_TRUE(core.nowEquals(kept));
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
