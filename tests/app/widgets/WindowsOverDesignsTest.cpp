// Every design, analysis and output window, opened from its menu on each
// design of the shared set and on a few more, with its main commands run; no
// command may show a failure box, whatever its words. The section solver's
// notes (such as the flat bottom's corner beyond the seam) are reports, not
// failures.

#include "WindowDrive.h"
#include "support/DesignWriteFixture.h"

#include "analysis/widgets/CurveComparison.h"
#include "analysis/widgets/KaperComparison.h"
#include "analysis/widgets/winCB_Vel.h"
#include "analysis/widgets/winDragSpreadsheet.h"
#include "analysis/widgets/winFriction.h"
#include "analysis/widgets/winKaper.h"
#include "analysis/widgets/winParticular.h"
#include "analysis/widgets/winStable.h"
#include "analysis/widgets/winStableCompare.h"
#include "analysis/widgets/winWettedSurface.h"
#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "app/widgets/WindowList.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/UpToDateManager.h"
#include "output/widgets/winOutput.h"
#include "persistence/DesignFileChooser.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "visual/widgets/win3D.h"
#include "windows/StartDesign.h"
#include "visual/widgets/winSlice.h"
#include "windows/widgets/winBirdview.h"
#include "windows/widgets/winConstraint.h"
#include "windows/widgets/winCrossX.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winTweakRocker.h"
#include "windows/widgets/winTweakSmWth.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

using W = WriteReadCore;

namespace {

// The save dialog: a new file in a temporary folder for every question.
class NewFileAnswers final : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString&, const QString&) override { return {}; }
    QString chooseAnyFile() override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&, const QString&) override
    {
        last = QDir(folder.path()).filePath(QStringLiteral("file%1").arg(++count));
        return last;
    }
    void closeFrontWindow() override {}

    QTemporaryDir folder;
    QString last;
    int count = 0;
};

enum class LengthEdit { None, Longer, Shorter };

// The open window and what the commands work with.
struct Session {
    WindowDrive& drive;
    Kayak& design;
    NewFileAnswers& files;
    LengthEdit lengthEdit;

    int stored(int index) const { return design.kayakCore->coreNow_Int.get2(index); }
    int length() const { return stored(W::iLength); }

    void click(QAbstractButton* button, const QString& name)
    {
        if (!button->isVisible() || !button->isEnabled()) {
            ADD_FAILURE() << name.toStdString() << " is not offered";
            return;
        }
        drive.log.run(name, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }

    // A file command: it writes the file where the save dialog was
    // answered, or a box shown during the command says why not (a notice or
    // a failure; the solver's report of the sections is no reason).
    void createFile(QAbstractButton* button, const QString& name)
    {
        const int asked = files.count;
        const qsizetype shown = drive.log.all().size();
        click(button, name);
        const bool written = files.count > asked && QFileInfo(files.last).size() > 0;
        EXPECT_TRUE(written || !drive.log.reasonsSince(shown).isEmpty())
            << name.toStdString() << ": no file and no box saying why";
    }

    // The hull 100 cm longer, or as short as its leave station allows,
    // typed into the window's length field.
    void editLength(QWidget* window, QLineEdit* field)
    {
        if (lengthEdit == LengthEdit::None)
            return;
        const int before = length();
        const int cm = lengthEdit == LengthEdit::Longer ? before / 10 + 100 : (stored(W::iLeave) + 10) / 10;
        const qsizetype shown = drive.log.all().size();
        drive.log.run(QStringLiteral("length %1 cm").arg(cm),
                      [&] { WindowDrive::type(window, field, QString::number(cm)); });
        WindowDrive::settle(window);
        // A length whose hull would not open again as held is refused by
        // name and leaves the hull as it was.
        if (drive.log.all().mid(shown).filter(QStringLiteral("The change was undone.")).isEmpty())
            EXPECT_EQ(length(), cm * 10) << "the length field did not reach the typed length (it was " << before
                                         << " mm)";
        else
            EXPECT_EQ(length(), before) << "a refused length stayed";
    }
};

// ---- the windows' commands ---------------------------------------------------

void curveAreaCommands(Session& s)
{
    winCurveArea& w = *winCurveArea::instance();
    s.editLength(&w, w.tfLength);
    s.drive.moveStations(w, s.length());
    s.click(w.pbRefresh, QStringLiteral("Refresh"));
    s.click(w.pbOldCurve, QStringLiteral("Original Curve"));
    s.click(w.pbStraightLine, QStringLiteral("Straight Lines"));
    s.click(w.pbDrawBird, QStringLiteral("superimposed Birdview"));
    s.click(w.pbSideview, QStringLiteral("superimposed Sideview"));
}

void birdviewCommands(Session& s)
{
    winBirdview& w = *winBirdview::instance();
    s.editLength(&w, w.tfLength);
    s.drive.moveStations(w, s.length());
    s.click(w.pbRefresh, QStringLiteral("Refresh"));
    s.click(w.pbSideview, QStringLiteral("superimposed Sideview"));
}

void sideviewCommands(Session& s)
{
    winSideview& w = *winSideview::instance();
    s.editLength(&w, w.tfLength);
    s.drive.moveStations(w, s.length());
    s.click(w.pbRefresh, QStringLiteral("Refresh"));
    s.click(w.pbDrawBird, QStringLiteral("superimposed Birdview"));
}

void crossXCommands(Session& s)
{
    winCrossX& w = *winCrossX::instance();
    s.drive.moveStations(w, s.length());
    for (QPushButton* range : {w.pbBowOnly, w.pbSternOnly, w.pbEntire}) {
        s.click(range, range->text());
        s.click(w.pbDrawRange, range->text() + QStringLiteral(" Draw"));
    }
    s.click(w.pbClearDraw, QStringLiteral("Clear/Draw"));
    s.click(w.ArbSideLoc, QStringLiteral("locator Sideview"));
    s.click(w.pbRefresh, QStringLiteral("Refresh"));
}

void constraintCommands(Session& s)
{
    winConstraint& w = *winConstraint::instance();
    s.drive.slide(w.slLocation, QStringLiteral("slLocation"), WindowDrive::stationSteps);
    s.click(w.rbSideLoc, QStringLiteral("locator Sideview"));
    s.drive.log.run(QStringLiteral("water angle down"), [&] { WindowDrive::press(w.laWatAng, false); });
    WindowDrive::settle(&w);
    s.click(w.pbApply, QStringLiteral("Apply"));
}

void particularCommands(Session& s)
{
    winParticular& w = *winParticular::instance();
    WindowDrive::settle(&w);
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.pbSaveToFile->isEnabled(); }, 60000)) << "the volume was not found";
    s.createFile(w.pbSaveToFile, QStringLiteral("Save To Text File"));
}

void sliceCommands(Session& s)
{
    winSlice& w = *winSlice::instance();
    for (std::size_t i = 0; i < w.planes.size(); ++i) {
        s.drive.slide(w.planes[i].slider, QStringLiteral("plane %1 slider").arg(i), 6);
        WindowDrive::settle(&w);
    }
}

void wettedSurfaceCommands(Session& s)
{
    winWettedSurface& w = *winWettedSurface::instance();
    s.drive.moveStations(w, s.length());
    s.click(w.ArbSideLoc, QStringLiteral("locator Sideview"));
}

void outputCommands(Session& s)
{
    winOutput& w = *winOutput::instance();
    s.click(w.pbEntire, QStringLiteral("Entire"));
    s.drive.slide(w.slLocXS, QStringLiteral("slLocXS"), WindowDrive::everyValue);
    WindowDrive::settle(&w);
    for (QRadioButton* grid : {w.rbXY_Pair, w.rbY_XColumn, w.rbXYZ}) {
        s.click(grid, grid->text());
        s.createFile(w.pbGridFile, grid->text() + QStringLiteral(" Create File"));
    }
    s.createFile(w.pbPrintFile, QStringLiteral("Print File"));
    s.click(w.cbBow, QStringLiteral("Bow"));
    s.createFile(w.pbPrintProfile, QStringLiteral("Print Profile"));
    s.createFile(w.pbDXF_File, QStringLiteral("Create DXF"));
}

void threeDCommands(Session& s)
{
    win3D& w = *win3D::instance();
    for (QPushButton* range : {w.pbBowOnly, w.pbSternOnly, w.pbEntire}) {
        s.click(range, range->text());
        WindowDrive::settle(&w);
    }
    s.drive.log.run(QStringLiteral("tilt up"), [&] { WindowDrive::press(w.laTilt, true, Qt::ShiftModifier); });
    WindowDrive::settle(&w);
}

void stableCommands(Session& s)
{
    winStable& w = *winStable::instance();
    WindowDrive::settle(&w);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.laTestWt->isVisible(); }, 20000)) << "the polygons were not built";
    WindowDrive::settle(&w);
    s.click(w.pbDrawRange, QStringLiteral("Draw"));
    // A range whose last section is the last one it may name.
    const int stop = w.laStop->value();
    const int interval = w.laInterval->value();
    const int start = stop - interval * ((stop - w.laStart->minAllow()) / interval);
    s.drive.log.run(QStringLiteral("range start %1").arg(start),
                    [&] { WindowDrive::type(&w, w.efStart, QString::number(start)); });
    s.click(w.pbDrawRange, QStringLiteral("Draw %1 to %2 every %3").arg(start).arg(stop).arg(interval));
    s.drive.log.run(QStringLiteral("sweep"), [&] {
        QTest::mouseClick(w.pbGraph, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isSweeping(); }, 30000)) << "the sweep did not end";
    });
    s.drive.log.run(QStringLiteral("heel up"), [&] { WindowDrive::press(w.laHeel, true, Qt::ShiftModifier); });
    s.drive.slide(w.slAngleChoose, QStringLiteral("heel slider"), 6);
    s.drive.log.run(QStringLiteral("resize"), [&] { w.resize(w.width() + 30, w.height() + 20); });
    WindowDrive::settle(&w);
    s.drive.log.run(QStringLiteral("test weight up"), [&] { WindowDrive::press(w.laTestWt, true); });
    WindowDrive::settle(&w);
    s.click(w.pbDrawRange, QStringLiteral("Draw after the weight change"));
}

// The newest stored row (this design's) ticked into the graph, as the
// user's click on its tick box does, and unticked again.
void tickNewest(CurveComparison& c, Session& s)
{
    ASSERT_GT(c.lbReserve->topLevelItemCount(), 0) << "nothing stored to compare";
    QTreeWidgetItem* newest = c.lbReserve->topLevelItem(0);
    for (Qt::CheckState state : {Qt::Checked, Qt::Unchecked}) {
        s.drive.log.run(state == Qt::Checked ? QStringLiteral("tick the newest row") : QStringLiteral("untick it"),
                        [&] { newest->setCheckState(0, state); });
        WindowDrive::settle(c.lbReserve->window());
    }
}

void sweepComparisonCommands(SweepComparisonWindow& w, Session& s)
{
    tickNewest(*w.comparison, s);
    s.click(w.rbMostRelevant, w.rbMostRelevant->text());
    s.click(w.rbFull, w.rbFull->text());
}

void stableCompareCommands(Session& s)
{
    winStableCompare& w = *winStableCompare::instance();
    tickNewest(*w.comparison, s);
    s.drive.log.run(QStringLiteral("GZ limits"), [&] {
        WindowDrive::press(w.laHighGZ, true);
        WindowDrive::press(w.laLowGZ, false);
    });
}

void kaperCommands(Session& s)
{
    winKaper& w = *winKaper::instance();
    s.click(w.cbCurrent, QStringLiteral("current design off"));
    s.click(w.cbCurrent, QStringLiteral("current design on"));
    if (!w.pbSaveCurrent->isVisible()) {
        // A hull too short for the resistance tables has no curve to save,
        // and the window says why.
        EXPECT_FALSE(s.drive.log.all().filter(QStringLiteral("too short for the resistance tables")).isEmpty())
            << "Save current design is not offered and no box says why";
        return;
    }
    s.click(w.pbSaveCurrent, QStringLiteral("Save current design"));
    WindowDrive::settle(&w);
    tickNewest(*w.comparison, s);
}

template <class Tweak>
void tweakCommands(Session& s, QCheckBox* onSwitch)
{
    Tweak& w = *Tweak::instance();
    s.click(onSwitch, QStringLiteral("tweak on"));
    WindowDrive::settle(&w);
    s.drive.moveStations(w, s.length());
    s.click(w.pbRefresh, QStringLiteral("Refresh"));
}

// ---- the table -----------------------------------------------------------------

struct WindowUnderTest {
    const char* item;
    int code;
    // Whether the window has a length field.
    bool lengthField;
    std::function<void(Session&)> commands;
    // Whether the window compares stored sweeps, so that one of the design
    // is made first.
    bool needsSweep = false;
};

const std::vector<WindowUnderTest>& windows()
{
    static const std::vector<WindowUnderTest> all = {
        {"DesignCurveOfAreas", WindowManager::CurveArea, true, curveAreaCommands},
        {"DesignBirdview", WindowManager::Birdview, true, birdviewCommands},
        {"DesignSideview", WindowManager::Sideview, true, sideviewCommands},
        {"DesignCrossX", WindowManager::CrossX, false, crossXCommands},
        {"ToolConstrainCrossSection", WindowManager::Constraint, false, constraintCommands},
        {"ToolDragSpreadsheet", WindowManager::DragSpreadsheet, false, [](Session&) {}},
        {"ToolParticular", WindowManager::Particular, false, particularCommands},
        {"VisualizeSlice", WindowManager::Slice, false, sliceCommands},
        {"ToolWettedSurface", WindowManager::WettedSurface, false, wettedSurfaceCommands},
        {"FileOutput", WindowManager::Output, false, outputCommands},
        {"VisualizeThreeD", WindowManager::ThreeD, false, threeDCommands},
        {"AnalysisStable", WindowManager::Stable, false, stableCommands},
        {"AnalysisStableCompare", WindowManager::StableCompare, false, stableCompareCommands, true},
        {"AnalysisKAPER", WindowManager::Kaper, false, kaperCommands},
        {"AnalysisCB_VeloCompare", WindowManager::CB_Vel, false,
         [](Session& s) { sweepComparisonCommands(*winCB_Vel::instance(), s); }, true},
        {"AnalysisFrictionCompare", WindowManager::Friction, false,
         [](Session& s) { sweepComparisonCommands(*winFriction::instance(), s); }, true},
        {"TweakRocker", WindowManager::TweakRocker, false,
         [](Session& s) { tweakCommands<winTweakRocker>(s, winTweakRocker::instance()->cbTwkRockerOn); }},
        {"TweakBirdSeamline", WindowManager::TweakSmWth, false,
         [](Session& s) { tweakCommands<winTweakSmWth>(s, winTweakSmWth::instance()->cbTwkSmWthOn); }},
    };
    return all;
}

// A design made otherwise than by stored values: the short hull the start
// window's Create makes of 20 cm and 5 kg.
const QString createdShortHull = QStringLiteral("made by Create 40 cm 5 kg");
// The tutor with its mid-bow waterline factor at 500, its waterline narrowed
// by the rule that keeps it inside the seam line, as the design opens.
const QString narrowedWaterline = QStringLiteral("tutor, waterline mid-bow factor 500, narrowed");

// The shared design set, the tutor itself, two lengths off the centimetre
// grid, a design whose every shape factor stands at 600, and two designs a
// user makes in the windows: a waterline narrowed by the rule and a short
// hull from Create.
const std::vector<DesignVariant>& designs()
{
    static const std::vector<DesignVariant> all = [] {
        std::vector<DesignVariant> list{{QStringLiteral("tutor"), {}, {}}};
        list.insert(list.end(), DesignSet::designs().begin(), DesignSet::designs().end());
        list.push_back(DesignSet::scaledTutor(QStringLiteral("tutor 5004 mm long"), 5004, {}));
        list.push_back(DesignSet::scaledTutor(QStringLiteral("tutor 5105 mm long"), 5105, {}));
        DesignVariant factors{QStringLiteral("every shape factor 600"), {}, {}};
        for (int first : {W::iCA_B, W::iSeamWth_B, W::iWtrLnWth_B, W::iSeamHt_B, W::iRock_B})
            for (int row = first; row < first + 4; ++row)
                factors.values.emplace_back(row, 600);
        list.push_back(factors);
        list.push_back({narrowedWaterline, {{W::iWtrLnWth_mB, 500}}, {}});
        list.push_back({createdShortHull, {}, {}});
        return list;
    }();
    return all;
}

struct Case {
    const DesignVariant* design;
    const WindowUnderTest* window;
    LengthEdit lengthEdit;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.design->name.toStdString() << " / " << c.window->item;
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const DesignVariant& design : designs()) {
        for (const WindowUnderTest& window : windows()) {
            all.push_back({&design, &window, LengthEdit::None});
            if (window.lengthField) {
                all.push_back({&design, &window, LengthEdit::Longer});
                // The created short hull is as short as a design window
                // leaves it already.
                if (design.name != createdShortHull)
                    all.push_back({&design, &window, LengthEdit::Shorter});
            }
        }
    }
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    static const char* const edits[] = {"", "_lengthened", "_shortened"};
    return DesignSet::testName(*info.param.design).toStdString() + "__" + info.param.window->item
           + edits[static_cast<int>(info.param.lengthEdit)];
}

class WindowsOverDesigns : public ::testing::TestWithParam<Case> {
protected:
    WindowsOverDesigns()
    {
        DesignFileChooser::install(&files);
        // A memory database in the test's folder, so sweeps and saved runs
        // have their tables.
        k.kayakCore->rsqlDB.createMemory();
        const DesignVariant& design = *GetParam().design;
        if (design.name == createdShortHull) {
            EXPECT_EQ(StartDesign::createNew(k, QStringLiteral("Tiny"), QString(), 400, StartDesign::Average, 5000),
                      QString());
        } else {
            DesignSet::apply(k, design);
            k.CA->DisplacementFromMaxArea();
        }
        if (design.name == narrowedWaterline)
            narrowAsItOpens();
        dialogs.messages.clear();
        log.forget();
    }

    ~WindowsOverDesigns() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DesignFileChooser::install(nullptr);
    }

    QWidget* openFromMenu(const char* name, int code);
    void sweepOnce();

    // The waterline rule narrows the waterline, every result is computed for
    // the width it keeps and the design counts as opened so.
    void narrowAsItOpens()
    {
        const int before = k.kayakCore->coreNow_Int.get2(W::iWtrLnMaxWth);
        const Birdview::SeamWaterOutcome outcome = k.BV->KeepWaterlineInsideSeam(fixtureWrite());
        EXPECT_TRUE(outcome.inside) << outcome.refusal.toStdString();
        EXPECT_LT(k.kayakCore->coreNow_Int.get2(W::iWtrLnMaxWth), before) << "the rule did not narrow the waterline";
        k.UM->UpdateEverything();
        // The store counts the deck points the deck build kept, as a read
        // design does.
        k.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        k.kayakCore->copyCore(QStringLiteral("now"), QStringLiteral("start"));
        k.kayakCore->copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    }

    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    Kayak& k = *app.Vorn;
    NewFileAnswers files;
    CommandLog log{dialogs};
    WindowDrive drive{log};
};

// Chooses the window's item from the menu of another design window; the
// window shows and settles.
QWidget* WindowsOverDesigns::openFromMenu(const char* name, int code)
{
    app.WM->NewWindowIs(code == WindowManager::CurveArea ? WindowManager::Sideview : WindowManager::CurveArea);
    return drive.openFromMenu(app, name, code);
}

// A finished sweep of the design in the stability window, stored in the
// memory database. What the stability window shows is its own case's.
void WindowsOverDesigns::sweepOnce()
{
    openFromMenu("AnalysisStable", WindowManager::Stable);
    winStable& w = *winStable::instance();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.laTestWt->isVisible(); }, 20000));
    QTest::mouseClick(w.pbGraph, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.isSweeping(); }, 30000));
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    log.forget();
}

TEST_P(WindowsOverDesigns, MainCommandsEndInNoCaughtFailure)
{
    const Case& c = GetParam();
    if (c.window->needsSweep) {
        ASSERT_NO_FATAL_FAILURE(sweepOnce());
    }
    QWidget* window = openFromMenu(c.window->item, c.window->code);
    ASSERT_NE(window, nullptr);

    Session session{drive, k, files, c.lengthEdit};
    c.window->commands(session);
    WindowDrive::settle(window);
    log.run(QStringLiteral("closing"), [window] { window->close(); });
    QApplication::processEvents();

    const QStringList failures = log.failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failure boxes; every box shown:\n"
                                    << log.all().join(QLatin1Char('\n')).toStdString();
    const QStringList others = log.all();
    if (!others.isEmpty())
        RecordProperty("messages", others.join(QStringLiteral(" || ")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowsOverDesigns, ::testing::ValuesIn(cases()), caseName);

}  // namespace
