// One box per action, telling what the design kept: a file opened tells the
// section solver's report of the hull it keeps once, however often its
// opening solved it, with the rules it took; an edit tells its refusal alone,
// or what its steps and its rules told with the report of the hull it kept,
// in one box; File > New with "Don't Save" tells nothing of the design it
// drops, neither as the front window's edits are handed over nor as the
// window closes. Driven through the windows with real events; any failure
// box fails.

#include "TutorShell.h"

#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/WindowManager.h"
#include "design/DesignFixtures.h"
#include "geometry/CrossSection.h"
#include "geometry/SectionSolveReport.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFileChooser.h"
#include "support/ScriptedOpenChooser.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using W = WriteReadCore;

// The words of the section solver's note these hulls meet near the stern.
const QString flatBottom = QStringLiteral("the bottom runs flat out beyond the seam");
const QString narrowed = QStringLiteral("The waterline was wider than the seam line, so its greatest width was "
                                        "narrowed from ");
const QString undone = QStringLiteral("The change was undone.");

// The report the sections of the hull held give, as the solver left them.
QString reportOfTheHullHeld(Kayak& k)
{
    SectionSolveReport report;
    for (const CrossSection& section : k.XG->axXS)
        report.add(section);
    return report.text();
}

class OneBoxPerAction : public ::testing::Test, protected TutorShell {
protected:
    OneBoxPerAction() { DesignFileChooser::install(&files); }
    ~OneBoxPerAction() override { DesignFileChooser::install(nullptr); }

    // The design written as a file, then File > Open of it from the plan
    // view.
    void openFile(const DesignFixtures::Design& d)
    {
        files.file = folder.filePath(d.name);
        QFile file(files.file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(DesignFixtures::document(d, DesignFixtures::Form::Version1));
        file.close();
        openPlanView();
        log.forget();
        Menu::EnableMenuItems();
        log.run(QStringLiteral("File > Open"), [this] { app.menuItem(QStringLiteral("FileOpen"))->trigger(); });
        ASSERT_EQ(app.designName(), d.name) << boxes().toStdString();
    }

    // The texts of the boxes shown since the log last forgot.
    QStringList texts()
    {
        QStringList out;
        for (const CommandLog::Filed& box : log.boxes())
            out.append(box.text);
        return out;
    }
    QString boxes() { return log.all().join(QStringLiteral("\n")); }
    void expectNoFailure() { EXPECT_EQ(log.failures(), QStringList()) << boxes().toStdString(); }

    ScriptedOpenChooser files;
    QTemporaryDir folder;
};

// The tutor with a greatest section of 540 cm² and a stern seam factor of
// 34, without tweak points and with the points the tweak windows propose for
// the tutor, switched off: its waterline stands outside the seam line near
// the stern, and the narrowed one leaves too little beam there for the area.
// Read, the hull's report names the stern's last station; readied with the
// waterline narrowed, the stations from 455 cm. One box: the report of the
// hull held, then the narrowing.
TEST_F(OneBoxPerAction, AFileOpenedTellsTheReportOfTheHullItKeptOnce)
{
    const QList<QPoint> rocker = {{0, 330},     {28, 226},    {200, 0},    {240, -6}, {480, -40},
                                  {1090, -99},  {2700, -140}, {3820, -132}, {4280, -117}, {4910, -44},
                                  {4950, 0},    {4975, 63},   {5000, 180}};
    const QList<QPoint> seamWidth = {{0, 0},      {28, 9},      {330, 90},  {1040, 214}, {1700, 268}, {3200, 290},
                                     {3840, 249}, {4100, 213}, {4470, 145}, {4810, 62}, {4973, 11},  {5000, 0}};
    for (const bool tweakPoints : {false, true}) {
        SCOPED_TRACE(tweakPoints ? "with both tweak curves' points" : "without tweak points");
        DesignRoundTrip::closeAllWindows();
        DesignRoundTrip::makeTutorStart(k);
        DesignFixtures::Design d = DesignFixtures::tutor();
        d.values[W::iCA_MaxArea] = 54000;
        d.values[W::iSeamWth_S] = 34;
        if (tweakPoints) {
            d.rocker = rocker;
            d.seamWidth = seamWidth;
            d.values[W::iTotRockPoint] = static_cast<int>(rocker.size());
            d.values[W::iTotSmWthPoint] = static_cast<int>(seamWidth.size());
        }
        d.name = tweakPoints ? QStringLiteral("Gannet") : QStringLiteral("Skua");
        openFile(d);
        const QStringList shown = texts();
        EXPECT_EQ(shown.size(), 1) << boxes().toStdString();
        if (shown.size() != 1)
            continue;
        const QString& box = shown.front();
        EXPECT_EQ(box.count(flatBottom), 1) << box.toStdString();
        const QString report = reportOfTheHullHeld(k);
        EXPECT_TRUE(report.contains(flatBottom)) << report.toStdString();
        EXPECT_TRUE(box.startsWith(report + QStringLiteral("\n\n"))) << box.toStdString();
        EXPECT_TRUE(box.contains(narrowed)) << box.toStdString();
        expectNoFailure();
    }
}

// Edits of the tutor, each one action with one box: a refused one tells
// its refusal alone, not the report of the hull it undid, with a length the
// field held on the way named in that box once; a kept one that narrowed the
// waterline tells the report of the hull it kept and the narrowing together.
TEST_F(OneBoxPerAction, AnEditTellsItsRefusalAloneOrWhatItKeptInOneBox)
{
    const struct {
        const char* name;
        // The stern seam factor typed in the plan view first, as a case of
        // its own; 0 for none.
        int sternFactor;
        bool curveOfAreas;
        const char* length;
        bool kept;
    } cases[] = {
        // From 36 the waterline stands 2 mm outside the seam near the
        // stern at 496 cm, which no narrowing mends.
        {"plan view, stern factor 36, length 496 cm", 36, false, "496", false},
        // At 498 cm the narrowed waterline mends it, too narrow for the area
        // at the stern's stations.
        {"plan view, stern factor 36, length 498 cm", 36, false, "498", true},
        // 40 cm, shorter than the curve's greatest area allows, is taken up
        // to 40 mm past that station by the field's rule: a hull whose
        // greatest section would outgrow its box.
        {"curve of areas, length 40 cm", 0, true, "40", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRoundTrip::closeAllWindows();
        DesignRoundTrip::makeTutorStart(k);
        winBirdview& plan = openPlanView();
        if (c.sternFactor > 0) {
            log.run(QStringLiteral("stern factor"),
                    [&] { WindowDrive::type(&plan, plan.tfPs, QString::number(c.sternFactor)); });
            ASSERT_EQ(k.kayakCore->coreNow_Int.get2(W::iSeamWth_S), c.sternFactor) << boxes().toStdString();
        }
        QWidget* window = &plan;
        QLineEdit* field = plan.tfLength;
        if (c.curveOfAreas) {
            window = drive.openFromMenu(app, "DesignCurveOfAreas", WindowManager::CurveArea);
            ASSERT_NE(window, nullptr);
            field = static_cast<winCurveArea*>(window)->tfLength;
        }
        const W::CopyParts before = k.kayakCore->keepNow();
        log.forget();
        log.run(QStringLiteral("length"), [&] { WindowDrive::type(window, field, QString::fromLatin1(c.length)); });
        const QStringList shown = texts();
        EXPECT_EQ(shown.size(), 1) << boxes().toStdString();
        if (shown.size() != 1)
            continue;
        const QString& box = shown.front();
        EXPECT_EQ(box.endsWith(undone), !c.kept) << box.toStdString();
        EXPECT_EQ(DesignRoundTrip::same(*k.kayakCore, before), !c.kept);
        if (c.kept) {
            const QString report = reportOfTheHullHeld(k);
            ASSERT_TRUE(report.contains(flatBottom)) << report.toStdString();
            EXPECT_EQ(box.count(flatBottom), 1) << box.toStdString();
            EXPECT_TRUE(box.startsWith(report + QStringLiteral("\n\n"))) << box.toStdString();
            EXPECT_TRUE(box.contains(narrowed)) << box.toStdString();
        } else {
            EXPECT_FALSE(box.contains(flatBottom)) << box.toStdString();
            EXPECT_EQ(box.count(QStringLiteral("The length has to reach 4 cm past the location of the maximum area")),
                      c.curveOfAreas ? 1 : 0)
                << box.toStdString();
        }
        expectNoFailure();
    }
}

// The tutor with rocker tweak points switched off whose curve loops just
// behind the bow (a point at station 19 cm, 10 cm up, ahead of the entry's
// at 20 cm), opened, its rocker bow factor edited, and the rocker tweak
// window open: File > New hands the window's curve over, which finds the
// loop again, and "Don't Save" takes the design back and closes the window,
// whose closing rules find the same loop: the design dropped tells nothing.
TEST_F(OneBoxPerAction, AWindowClosedAfterDontSaveTellsNothingAgain)
{
    DesignFixtures::Design d = DesignFixtures::tutor();
    d.rocker = {{0, 330},     {190, 100},   {200, 0},     {240, -6},  {480, -40}, {1090, -99}, {2700, -140},
                {3820, -132}, {4280, -117}, {4910, -44}, {4950, 0}, {4975, 63}, {5000, 180}};
    d.values[W::iTotRockPoint] = static_cast<int>(d.rocker.size());
    d.values[W::iTwkRockInUse] = 0;
    d.name = QStringLiteral("Gannet");
    openFile(d);
    // A design read opens in the profile.
    ASSERT_EQ(app.WM->getCurrentWindow(), WindowManager::Sideview);
    auto* profile = static_cast<winSideview*>(WindowList::front());
    ASSERT_TRUE(WindowDrive::activate(profile));
    WindowDrive::settle(profile);
    log.run(QStringLiteral("rocker bow factor 60"),
            [&] { WindowDrive::type(profile, profile->tfRb, QStringLiteral("60")); });
    ASSERT_EQ(k.kayakCore->coreNow_Int.get2(W::iRock_B), 60) << boxes().toStdString();
    app.WM->NewWindowIs(WindowManager::Sideview);
    ASSERT_NE(drive.openFromMenu(app, "TweakRocker", WindowManager::TweakRocker), nullptr);
    log.forget();
    const qsizetype asked = dialogs.questions.size();
    dialogs.answerNextConfirmation(2);
    Menu::EnableMenuItems();
    log.run(QStringLiteral("File > New, Don't Save"), [this] { app.menuItem(QStringLiteral("FileNew"))->trigger(); });
    ASSERT_EQ(dialogs.questions.size(), asked + 1) << "no unsaved-changes window";
    EXPECT_EQ(WindowList::front(), winBegin::instance());
    EXPECT_EQ(k.kayakCore->coreNow_Int.get2(W::iRock_B), d.values[W::iRock_B]) << "the design as it opened";
    EXPECT_EQ(texts(), QStringList()) << boxes().toStdString();
    expectNoFailure();
}

}  // namespace
