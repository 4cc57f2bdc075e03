// No path around the edit judgement: closing a design window judges its last
// edit before the timed snapshot, a held arrow is judged once after its
// release, a hull the volume table cannot carry is refused in a designer's
// words, and a refused file says it was not opened. Driven through the
// windows with real events; any failure box fails.

#include "TutorShell.h"
#include "support/DesignWriteFixture.h"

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
#include "design/DesignFileWriter.h"
#include "design/Snapshots.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFolders.h"
#include "geometry/CurveArea.h"
#include "support/DesignSet.h"
#include "support/HeldTimers.h"
#include "support/LogCapture.h"
#include "windows/StartDesign.h"
#include "support/RefusalWording.h"
#include "support/ScriptedDialogService.h"
#include "design/widgets/DesignCommand.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using W = WriteReadCore;

namespace {

// The tutor's stern seam factor is 55; from 33 down the waterline stands
// outside the seam line near the stern, which no narrowing mends.
constexpr int keptSternFactor = 34;

class JudgedPaths : public ::testing::Test, protected TutorShell {
protected:
    // The plan view, with the stern seam factor typed to the least it keeps
    // and judged after its pause; nullptr (a failure) when it was not kept.
    QWidget* planWithKeptSternFactor()
    {
        app.WM->NewWindowIs(WindowManager::Sideview);
        QWidget* w = drive.openFromMenu(app, "DesignBirdview", WindowManager::Birdview);
        if (!w)
            return nullptr;
        auto& plan = *static_cast<winBirdview*>(w);
        log.run(QStringLiteral("stern seam factor %1").arg(keptSternFactor), [&] {
            WindowDrive::type(w, plan.tfPs, QString::number(keptSternFactor));
        });
        EXPECT_EQ(k.kayakCore->coreNow_Int.get2(W::iSeamWth_S), keptSternFactor);
        return w;
    }
};

using DesignRoundTrip::snapshotFiles;

TEST_F(JudgedPaths, ClosingAWindowJudgesTheEditBeforeTheTimedSnapshot)
{
    W& core = *k.kayakCore;
    QWidget* w = planWithKeptSternFactor();
    ASSERT_NE(w, nullptr);
    auto& plan = *static_cast<winBirdview*>(w);
    const QStringList earlier = snapshotFiles();
    // The last snapshot ten minutes old, and the window closed by its title
    // bar at once after an edit the judgement refuses.
    core.secondKayakSnap = DesignClock::seconds() - Snapshots::timedInterval - 60;
    log.run(QStringLiteral("stern seam factor 1, then close"), [&] {
        WindowDrive::type(w, plan.tfPs, QStringLiteral("1"));
        w->close();
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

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
            [&] { opened = core.openSP(fixtureWrite(), files.first()) && core.GetNewKayakReady(fixtureWrite()); });
    ASSERT_TRUE(opened) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), keptSternFactor);
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
}

TEST_F(JudgedPaths, AnArrowHeldDownIsJudgedOnceAfterItsRelease)
{
    W& core = *k.kayakCore;
    QWidget* w = planWithKeptSternFactor();
    ASSERT_NE(w, nullptr);
    auto& plan = *static_cast<winBirdview*>(w);
    const W::CopyParts kept = core.keepNow();

    // Held past the judgement's pause and the arrow's repeat delay: the first
    // step reaches 33, the repeats go on down. The windows' timers, the
    // arrow's repeat among them, held from the clock: the time held passes
    // at once.
    const HeldTimers held;
    QToolButton* down = plan.laPs->downButton();
    QStringList whileHeld;
    log.run(QStringLiteral("stern seam factor arrow held down"), [&] {
        QTest::mousePress(down, Qt::LeftButton);
        WindowDrive::passTime(650);
        whileHeld = log.all().filter(QStringLiteral("The change was undone."));
        QTest::mouseRelease(down, Qt::LeftButton);
        // The box of the stopped arrow comes once its release is handled.
        WindowDrive::passTime(50);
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

// A refused edit of a design whose computation carries a solver's report
// (the tutor's waterline narrowed to 100 mm) tells the refusal alone: the
// design put back told its report when it became the design.
TEST_F(JudgedPaths, ARefusedEditOfADesignWithASolversReportTellsTheRefusalOnly)
{
    log.run(QStringLiteral("waterline 100 mm"),
            [&] { DesignSet::apply(k, {QStringLiteral("tutor, waterline 100 mm"), {{W::iWtrLnMaxWth, 100}}, {}}); });
    ASSERT_FALSE(log.all().filter(QStringLiteral("waterline 100 mm: ")).isEmpty())
        << "the narrowed tutor carries no solver's report to tell again";
    W& core = *k.kayakCore;
    const W::CopyParts kept = core.keepNow();
    app.WM->NewWindowIs(WindowManager::Sideview);
    QWidget* w = drive.openFromMenu(app, "DesignBirdview", WindowManager::Birdview);
    ASSERT_NE(w, nullptr);
    auto& plan = *static_cast<winBirdview*>(w);
    const qsizetype from = log.all().size();
    log.run(QStringLiteral("stern seam factor 1"), [&] {
        WindowDrive::type(w, plan.tfPs, QStringLiteral("1"));
    });
    const QStringList told = log.all().mid(from);
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.first().endsWith(QStringLiteral("The change was undone."))) << told.first().toStdString();
    EXPECT_TRUE(core.nowEquals(kept));
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
}

// A refusal a designer can act on: the value typed and the limit that holds,
// in sentences, with no name of the program's own and no negative height.
struct HullLimitCase {
    const char* name;
    // The 400 mm hull Create makes (5 kg), else the tutor.
    bool shortHull;
    const char* item;
    int code;
    // 0 the displacement is typed in the curve of areas, 1 the largest area.
    int dispOrMaxArea;
    std::function<QLineEdit*(QWidget*)> field;
    const char* typed;
    // Words the box must hold: the value as the design holds it, the limit.
    QStringList holds;
};

void PrintTo(const HullLimitCase& c, std::ostream* out)
{
    *out << c.name;
}

class HullLimits : public JudgedPaths, public ::testing::WithParamInterface<HullLimitCase> {
};

TEST_P(HullLimits, AreRefusedInADesignersWords)
{
    const HullLimitCase& c = GetParam();
    W& core = *k.kayakCore;
    if (c.shortHull) {
        ASSERT_EQ(StartDesign::createNew(k, QStringLiteral("Tiny"), QString(), 400, StartDesign::Average, 5000),
                  QString());
        ASSERT_TRUE(core.GetNewKayakReady(fixtureWrite()));
        core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
        core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    }
    app.Prefer->Disp_MaxArea = c.dispOrMaxArea;
    app.WM->NewWindowIs(WindowManager::CrossX);
    QWidget* w = drive.openFromMenu(app, c.item, c.code);
    ASSERT_NE(w, nullptr);
    const W::CopyParts before = core.keepNow();
    QStringList logged;
    log.run(QLatin1String(c.name), [&] {
        const LogCapture capture;
        WindowDrive::type(w, c.field(w), QLatin1String(c.typed));
        logged = LogCapture::lines();
    });
    // The box tells the whole of it: the terminal is told nothing again.
    EXPECT_TRUE(logged.isEmpty()) << logged.join(QLatin1Char('\n')).toStdString();
    const QStringList refused = log.all().filter(QStringLiteral("The change was undone."));
    ASSERT_EQ(refused.size(), 1) << log.all().join(QLatin1Char('\n')).toStdString();
    const QString box = refused.first().section(QStringLiteral(": "), 1);
    for (const QString& words : c.holds)
        EXPECT_TRUE(box.contains(words)) << words.toStdString() << " not in: " << box.toStdString();
    // No function names, no table, no negative height, and sentences.
    for (const char* internal : {"Error", "CalcDisplacement", "rPolyWaterline", "table"})
        EXPECT_FALSE(box.contains(QLatin1String(internal))) << box.toStdString();
    EXPECT_FALSE(box.contains(QRegularExpression(QStringLiteral("-[0-9]")))) << box.toStdString();
    // A sentence that runs into the next without its full stop.
    EXPECT_FALSE(box.contains(QRegularExpression(QStringLiteral("[a-z0-9)] [A-Z]")))) << box.toStdString();
    EXPECT_TRUE(box.endsWith(QStringLiteral("."))) << box.toStdString();
    EXPECT_EQ(RefusalWording::faults(box, RefusalWording::Of::Edit).join(QStringLiteral("; ")).toStdString(), "")
        << box.toStdString();
    EXPECT_TRUE(core.nowEquals(before));
    EXPECT_TRUE(log.failures().isEmpty()) << log.all().join(QLatin1Char('\n')).toStdString();
}

// 2,147 kg: the most water the volumes, whole mm³ in 32-bit integers, count
// (2,147,483,647 mm³). The 400 mm hull holds far less than 853 kg up to its
// deck: 400 mm long, it would need a box over 2 m wide and 1 m deep.
INSTANTIATE_TEST_SUITE_P(
    Cases, HullLimits,
    ::testing::Values(
        HullLimitCase{"seam_width_990_cm", false, "DesignBirdview", WindowManager::Birdview, 0,
                      [](QWidget* w) -> QLineEdit* { return static_cast<winBirdview*>(w)->tfMaxSeamWth; }, "990",
                      {QStringLiteral("more than 2,147 kg of water"), QStringLiteral("seam's greatest width at 990 cm")}},
        HullLimitCase{"largest_area_99999_cm2", false, "DesignCurveOfAreas", WindowManager::CurveArea, 1,
                      [](QWidget* w) -> QLineEdit* { return static_cast<winCurveArea*>(w)->efMaxArea; }, "99999",
                      {QStringLiteral("more than 2,147 kg of water"),
                       // in the field's unit: the field keeps it to 999,999 mm²
                       QStringLiteral("greatest section area at 9,999.99 cm²")}},
        HullLimitCase{"displacement_853_kg_on_400_mm", true, "DesignCurveOfAreas", WindowManager::CurveArea, 0,
                      [](QWidget* w) -> QLineEdit* { return static_cast<winCurveArea*>(w)->tfDisplacement; }, "853",
                      {QStringLiteral("A displacement of 853 kg is more than the hull holds up to its deck")}}),
    [](const ::testing::TestParamInfo<HullLimitCase>& info) { return std::string(info.param.name); });

TEST_F(JudgedPaths, ARefusedFileSaysItWasNotOpened)
{
    W& core = *k.kayakCore;
    DesignFileContent content = DesignFileWriter::contentToSave(core);
    content.values[W::iSeamWth_S] = 1;
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Tern"));
    ASSERT_EQ(DesignFileWriter::write(content, file), QString());
    const W::CopyParts before = core.keepNow();
    bool opened = true;
    log.run(QStringLiteral("open the file"), [&] {
        bool read = false;
        opened = DesignCommand::open([&](const DesignWrite& write) {
                     read = core.openSP(write, file) && core.GetNewKayakReady(write);
                 }) && read;
    });
    EXPECT_FALSE(opened);
    const QStringList boxes = log.all();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.first().endsWith(QStringLiteral("at the draft (14 cm). Widen the seam line there, or make the "
                                                      "greatest section area smaller or the draft deeper. The file "
                                                      "was not opened.")))
        << boxes.first().toStdString();
    EXPECT_TRUE(core.nowEquals(before));
}

}  // namespace
