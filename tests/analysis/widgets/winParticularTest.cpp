/*
 * Opens the particulars window on real designs and checks what it shows, where its controls stand,
 * and what it writes back to the design or to a saved report. The fixture builds the app with the
 * default design, open() brings the window up through the shell's own action, and each test then
 * reads the window's labels and table directly. The window fills in two stages: the hydrostatic
 * figures are there on opening, while the polygon figures, the table and the save button follow
 * from a timer step, so tests that need those call waitForVolume() first. Expected figures are
 * taken from the design itself, so they test the display and its units, not the hydrostatics
 * behind them.
 */
#include "DesignTexts.h"
#include "app/widgets/WindowDrive.h"
#include "support/DesignWriteFixture.h"
#include "analysis/widgets/winParticular.h"
#include "analysis/Particulars.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "core/Pref.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ImperialReadBack.h"
#include "support/PlacedControls.h"
#include "support/ScriptedDialogService.h"
#include "support/ScriptedSaveChooser.h"
#include "support/TextFit.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The tutor design opened from the plan view, as a user reaches the window.
struct ParticularWindow : ::testing::Test {
    // Declared before the app, so it is constructed first and destroyed last and is there for the
    // app's whole life.
    ScriptedDialogService dialogs;
    App app;
    // Turns null by itself once the window object is destroyed. Each open() sets it anew, so a
    // label pointer taken from one opening must not be used in the next.
    QPointer<winParticular> w;

    // Each test gets a fresh design, since googletest constructs the fixture once per test.
    // Changes a test makes to the design before open() are what the window then sees.
    ParticularWindow()
    {
        app.Vorn->defaultKayak(fixtureWrite());
        app.Vorn->SV->BezDeckUpdate(fixtureWrite());
        app.Vorn->kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        // As loading a design leaves it: every result current, the
        // displacement from the curve of areas.
        app.Vorn->UM->UpdateEverything();
        app.Vorn->CA->DisplacementFromMaxArea();
        // Cleared last, so a test that counts messages or expects none sees just those raised
        // after the set-up.
        dialogs.messages.clear();
    }

    // The shell belongs to the caller because it has to outlive this call. The plan view is made
    // current first, then the menu action opens the window. A failed ASSERT here leaves this
    // helper alone and not the calling test, which goes on with whatever w holds.
    void open(AppShell& shell)
    {
        app.WM->NewWindowIs(WindowManager::Birdview);
        shell._ToolParticular_Action();
        w = winParticular::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    // Takes the enabled save button as the sign that the volume step has finished. The wait keeps
    // the event loop turning, without which the window's timer could not fire, and gives up after
    // 60 seconds.
    void waitForVolume()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return w->pbSaveToFile->isEnabled(); }, 60000));
    }

    // Row and column must already be filled: QTableWidget::item() gives null for an empty or
    // missing cell, and the text is read from it unchecked.
    QString cell(int row, int column) const { return w->lbDispDiffWaterline->item(row, column)->text(); }

    // The eleven labels whose figures need the hull's polygons. They stay hidden until the volume
    // step is done, which the first test checks on both sides of the wait.
    QList<QLabel*> polygonRows() const
    {
        return {w->stTotalVolume,   w->stTotalVolumeCubeM, w->stTotalVolumeCubeFt, w->stTotalVolume_,
                w->stTotalVolumeLbs, w->stEntireSurface,   w->stEntireSurfaceMet,  w->stEntireSurfaceImp,
                w->lzCenterGravity, w->lzCenterGravityMet, w->lzCenterGravityImp};
    }
};

TEST_F(ParticularWindow, OpensWithTheParticularsThenAddsTheVolume)
{
    AppShell shell(app);
    open(shell);
    // The title ends in the single ellipsis character U+2026, not in three full stops.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Calculating the Total Volume") + QChar(0x2026));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Particular));
    EXPECT_FALSE(w->pbSaveToFile->isEnabled());
    for (QLabel* l : polygonRows())
        EXPECT_FALSE(l->isVisible()) << l->text().toStdString();
    EXPECT_EQ(w->lbDispDiffWaterline->rowCount(), 0);
    // The tutor's largest area of 51000 mm^2 over its 530 x 140 mm midship rectangle.
    EXPECT_EQ(w->stMSC_->text(), "0.687");
    // 16 feet 5 inches is 197 inches, a boat of about five metres.
    EXPECT_EQ(w->stLenImp->text(), "16' 5\"");
    EXPECT_NE(w->stDispMet->text(), "0.0");
    EXPECT_FALSE(w->stPrisC_->text().isEmpty());

    waitForVolume();
    EXPECT_EQ(w->windowTitle(), "RazivEvoza: Particulars");
    for (QLabel* l : polygonRows())
        EXPECT_TRUE(l->isVisible()) << l->text().toStdString();
    EXPECT_TRUE(w->stTotalVolume_->text().endsWith(" kg"));
    EXPECT_TRUE(w->stTotalVolumeCubeFt->text().endsWith(" ft^3"));
    const QHeaderView* heading = w->lbDispDiffWaterline->horizontalHeader();
    EXPECT_EQ(w->lbDispDiffWaterline->model()->headerData(0, Qt::Horizontal).toString(), "WtrLn (cm)");
    EXPECT_EQ(w->lbDispDiffWaterline->model()->headerData(1, Qt::Horizontal).toString(), "Disp (kg)");
    EXPECT_TRUE(heading->isVisible());
    // Stops the test when there are too few rows, because the next check reads cells in rows 0 to
    // 2 and would otherwise follow a null item.
    ASSERT_GE(w->lbDispDiffWaterline->rowCount(), 3);
    // The waterlines go up in steps of half a centimetre, the first at 0.5 and not at zero.
    EXPECT_EQ(QStringList({cell(0, 0), cell(1, 0), cell(2, 0)}), QStringList({"0.5", "1.0", "1.5"}));
    // Fit and spacing are judged after the wait, when the polygon rows carry their texts as well.
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
    EXPECT_EQ(labelsRunningTogether(w), QStringList());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

// Every length, area and weight the window shows, in metric and in each
// imperial form the preference offers, for every design of the set: each
// read-out read back is its own particular of the design (centimetres,
// square centimetres and kilograms for the metric ones; the twins by the
// test's own conversion), so a read-out showing its neighbour's figure or a
// unit turned over shows. The first design also waits for its volume, whose
// read-outs come from the hull's polygons.
TEST_F(ParticularWindow, EveryReadOutShowsItsOwnParticularInEveryUnitForEveryDesign)
{
    AppShell shell(app);
    // Stays false through forms 1 and 2 of the first design, so the slow polygon wait happens
    // twice in the whole test and not for every design.
    bool volumeRead = false;
    for (const DesignVariant& design : DesignSet::designs()) {
        SCOPED_TRACE(design.name.toStdString());
        DesignSet::apply(*app.Vorn, design);
        app.Vorn->CA->DisplacementFromMaxArea();
        for (const int mode : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "form " << mode);
            // Set before the window opens, so that the read-outs are made in this form from the
            // start.
            app.Prefer->Imperial = mode;
            open(shell);
            const Particulars p = Particulars::compute(*app.Vorn);
            // Each row pairs a label with the design's figure brought to the shown unit. Lengths
            // come in millimetres and are divided by 10, so 5000 gives 500.0 cm; areas in square
            // millimetres are divided by 100; grams are divided by 1000. The wetted surface is
            // already in square centimetres and is taken as it is.
            const struct {
                const char* name;
                QLabel* metric;
                double cm;  // or cm², kg
                // Half of the last digit shown, the most that rounding may move a figure: 0.05 for
                // one decimal, 0.5 for whole numbers.
                double half;
            } metric[] = {
                {"length", w->stLenMet, p.length / 10.0, 0.05},
                {"width", w->stWthMet, p.width / 10.0, 0.05},
                {"waterline length", w->stWaterlineLenMet, p.waterlineLength() / 10.0, 0.05},
                {"waterline beam", w->stBeamAtWL_Met, p.waterlineBeam / 10.0, 0.05},
                {"draft", w->stDftMet, p.draft / 10.0, 0.05},
                {"centre of buoyancy", w->stCenterBuoyMet, p.centerBuoy / 10.0, 0.05},
                {"centre of flotation", w->stLongCenterFloatMet, p.centerFloat / 10.0, 0.05},
                {"centre of lateral area", w->stCenterLateralMet, p.centerLateral / 10.0, 0.05},
                {"waterplane", w->stWaterplaneMet, p.waterplaneArea / 100, 0.5},
                {"lateral plane", w->stLateralPlaneMet, p.lateralPlaneArea / 100, 0.5},
                {"wetted surface", w->stTotWetSurMet, p.wettedSurface, 0.5},
                {"displacement", w->stDispMet, p.displacement / 1000, 0.05},
            };
            for (const auto& m : metric)
                EXPECT_NEAR(m.metric->text().remove(',').toDouble(), m.cm, m.half + 1e-9)
                    << m.name << ", shown " << m.metric->text().toStdString();
            // The twins start from millimetres, square millimetres and grams, hence the wetted
            // surface times 100. Areas and weights carry the trailing true; lengths leave it out.
            expectTwins({{"length", w->stLenImp, double(p.length)},
                         {"width", w->stWthImp, double(p.width)},
                         {"waterline length", w->stWaterlineLenImp, double(p.waterlineLength())},
                         {"waterline beam", w->stBeamAtWL_Imp, double(p.waterlineBeam)},
                         {"draft", w->stDftImp, double(p.draft)},
                         {"centre of buoyancy", w->stCenterBuoyImp, double(p.centerBuoy)},
                         {"centre of flotation", w->stLongCenterFloatImp, double(p.centerFloat)},
                         {"centre of lateral area", w->stCenterLateralImp, double(p.centerLateral)},
                         {"waterplane", w->stWaterplaneImp, p.waterplaneArea, true},
                         {"lateral plane", w->stLateralPlaneImp, p.lateralPlaneArea, true},
                         {"wetted surface", w->stTotWetSurImp, 100 * p.wettedSurface, true},
                         // Cubic centimetres of water, as many grams.
                         {"displacement", w->stDispImp, p.displacement, true}},
                        mode);
            // Form 0 is passed over here, so the polygon figures are compared in forms 1 and 2.
            if (!volumeRead && mode != 0) {
                waitForVolume();
                const PolyKayak& hull = *app.Vorn->PolyVorn;
                // Brings the hull's own units to those used for the twins above: kilograms times
                // 1000 are grams, and square centimetres times 100 are square millimetres.
                expectTwins({{"volume", w->stTotalVolumeLbs, 1000 * hull.totalDisplacementKG, true},
                             {"entire surface", w->stEntireSurfaceImp, 100 * hull.totalSurfaceCM2, true}},
                            mode);
                // The centre of gravity above the hull's lowest point.
                const double aboveLowest = 10 * hull.totalCenterGravity + app.Vorn->storedNow(WriteReadCore::iRockMaxDrft);
                // Form 1 is passed whatever the preference says, so this read-out is expected to
                // look the same in both passes. The hull's centre is in centimetres, hence the
                // factor 10 before the stored draft is added.
                expectTwins({{"centre of gravity", w->lzCenterGravityImp, aboveLowest}}, 1);
                const QString cubicFeet = w->stTotalVolumeCubeFt->text();
                // The suffix is five characters long with its space, exactly what the next step
                // cuts off, so the test stops if it is not there.
                ASSERT_TRUE(cubicFeet.endsWith(QStringLiteral(" ft^3"))) << cubicFeet.toStdString();
                // At one kilogram to the litre, kilograms over 1000 are cubic metres, and three
                // divisions by 0.3048 make them cubic feet: 100 kg is 0.1 m^3, or 3.53 ft^3. Two
                // decimals are shown, so the rounding allowance is 0.005.
                EXPECT_NEAR(QString(cubicFeet).chopped(5).remove(',').toDouble(),
                            hull.totalDisplacementKG / 1000 / 0.3048 / 0.3048 / 0.3048, 0.005 + 1e-9);
                // Set in form 2, the last one, so that form 1 does not end the volume checks
                // early.
                volumeRead = mode == 2;
            }
            w->close();
            // Carries out deletions the close has deferred, which would otherwise wait for an
            // event loop to take over. The next pass then opens a new window rather than meeting
            // the old one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Covers a user closing the window in its first moments, between the opening and the volume step.
TEST_F(ParticularWindow, ClosingBeforeTheTimerReleasesThePolygonsAndBuildsNone)
{
    AppShell shell(app);
    open(shell);
    ASSERT_TRUE(w->tiVolume->isActive());
    // Kept apart from w so that it can be read after the close. That relies on the timer outliving
    // close(), so it is read at once, before any events are processed.
    QTimer* timer = w->tiVolume;
    w->close();
    EXPECT_FALSE(timer->isActive());
    // A count of -1 means that no polygons are held; it is checked right after the close and again
    // after the wait.
    EXPECT_EQ(app.Vorn->PolyVorn->polyNum, -1);
    // Lets time go by with the window closed, so that a volume step still pending would have the
    // chance to run and rebuild the polygons.
    WindowDrive::passTime(700);
    EXPECT_EQ(app.Vorn->PolyVorn->polyNum, -1) << "the volume step never ran";
    EXPECT_TRUE(app.Vorn->PolyVorn->axPoly.empty());
}

TEST_F(ParticularWindow, TheNoteEditedInTheWindowReachesTheDesignOnClose)
{
    // Text 1 of the design holds the note, and it is read back below through the same index. It
    // has to be in place before open(), since the window takes the note over while opening.
    app.Vorn->kayakCore->nowTexts(fixtureWrite()).set(1, "DesignNote", "old note");
    AppShell shell(app);
    open(shell);
    EXPECT_EQ(w->taNote->text(), "old note");
    EXPECT_TRUE(w->taNote->isVisible());
    // The carriage return is the line break inside the note. It has to come back from the control
    // unchanged, not turned into a line feed.
    w->taNote->setText("new\rnote");
    EXPECT_EQ(app.Vorn->kayakCore->coreNow_Str.get2(1), "old note") << "only closing writes the note";
    w->close();
    EXPECT_EQ(app.Vorn->kayakCore->coreNow_Str.get2(1), "new\rnote");
}

// The caption is checked for being disabled, the text area for being hidden. The close at the end
// shows that the hidden area leaves the note empty in the design.
TEST_F(ParticularWindow, AnEmptyNoteHidesTheNoteArea)
{
    app.Vorn->kayakCore->nowTexts(fixtureWrite()).set(1, "DesignNote", "");
    AppShell shell(app);
    open(shell);
    EXPECT_FALSE(w->taNote->isVisible());
    EXPECT_FALSE(w->stNote->isEnabled());
    w->close();
    EXPECT_EQ(app.Vorn->kayakCore->coreNow_Str.get2(1), "");
}

TEST_F(ParticularWindow, AFailedOpeningIsReportedAndTheWindowStillOpens)
{
    // The store cut short fails every reading of it.
    const ExpectedFailureBoxes failures;
    // Cut after the fixture has set up the design and before the window opens, so that the opening
    // is the step that meets the short store.
    app.Vorn->kayakCore->nowInts(fixtureWrite()).myRedim(WriteReadCore::iRockMaxDrft - 1);
    AppShell shell(app);

    open(shell);
    // Has to hold before last() is called, which needs a list with something in it. Other messages
    // may come before the one compared.
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), "Exception: winParticular Open");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->tiVolume->isActive()) << "no volume step after a failed opening";
    EXPECT_FALSE(w->pbSaveToFile->isEnabled());
}

// A sample from each block, together with the note, the table and the button. Rectangles are x, y,
// width and height within the window's body, and nullptr stands where the text depends on the
// design.
TEST_F(ParticularWindow, ControlsStandAtTheirPixels)
{
    AppShell shell(app);
    open(shell);
    expectPlaced(w->body, {{w->stMetric, {242, 42, 80, 20}, "METRIC (cm)", 13},
                           {w->stLen, {85, 80, 167, 20}, "Length (LOA)", 13},
                           {w->stWthMet, {264, 110, 50, 20}, nullptr, 13},
                           {w->stWaterplaneImp, {344, 380, 70, 20}, nullptr, 13},
                           {w->lzCenterGravity, {20, 501, 232, 20}, "Center Gravity", 13},
                           {w->stTotalVolume, {124, 562, 128, 20}, "Total Volume (m^3)", 13},
                           {w->stTotalVolumeCubeM, {265, 561, 75, 20}, nullptr, 13},
                           {w->stTotalVolumeLbs, {344, 590, 92, 20}, nullptr, 13},
                           {w->stCOB_WL_Len, {543, 152, 270, 20}, "Center of Buoyancy % Waterline Length", 13},
                           {w->stMSC, {568, 242, 240, 20}, "Midship Section Coefficient (Cm, Cx)", 13},
                           {w->stWaterPlaneCo_, {826, 305, 50, 20}, nullptr, 13},
                           {w->stFatnessRatio, {641, 602, 167, 20}, "Fatness Ratio", 13},
                           {w->stNote, {491, 13, 100, 20}, "Design Note", 13},
                           {w->taNote, {611, 13, 334, 117}, nullptr, 12},
                           {w->lbDispDiffWaterline, {441, 373, 140, 249}, nullptr, 10},
                           {w->pbSaveToFile, {838, 641, 161, 20}, "Save To Text File", 0}});
    // The menu control exists but stays out of sight while the window is open.
    EXPECT_FALSE(w->seMenu->isVisible());
    EXPECT_EQ(w->stDft->toolTip(), "Maximum depth of the boat in the water");
}

// The labels' text colours, by column: captions black, metric read-outs dark
// red, imperial read-outs grey, the column headings blue, and the weight and
// volume rows in their own reds and greys.
TEST_F(ParticularWindow, EveryColumnShowsItsOwnColour)
{
    AppShell shell(app);
    open(shell);
    const struct {
        QLabel* label;
        // Red, green and blue without alpha. Neighbouring shades are told apart on purpose:
        // 0x7F0000 for the dimensions against 0x800000 for the weight and volumes, and 0x3F3F3F
        // against 0x333333 on the imperial side.
        QRgb colour;
    } cases[] = {
        {w->stMetric, 0x0000FF},           {w->stImperial, 0x0000FF},     {w->stLen, 0x000000},
        {w->stLenMet, 0x7F0000},           {w->stLenImp, 0x3F3F3F},       {w->stDispMet, 0x800000},
        {w->stTotalVolumeCubeM, 0x800000}, {w->stTotalVolume_, 0x800000}, {w->stTotalVolumeCubeFt, 0x333333},
        {w->stTotalVolumeLbs, 0x333333},   {w->stCOB_WL_Len, 0x000000},   {w->stCOB_WL_Len_, 0x7F0000},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.label, nullptr);
        // QRgb keeps alpha in its top byte, so an opaque dark red reads 0xFF7F0000. The mask
        // leaves 0x7F0000 to compare.
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, c.colour)
            << c.label->objectName().toStdString() << " " << c.label->text().toStdString();
    }
}

// Every row of the dimensional and the coefficient block: the caption with
// its text, the read-outs beside it, each at its pixels.
TEST_F(ParticularWindow, EveryRowOfBothBlocksStandsAtItsPixels)
{
    AppShell shell(app);
    open(shell);
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    // Rows mostly stand 30 pixels apart, but the exceptions count too: the metric width starts at
    // 264 where its neighbours start at 265, the cubic metres stand at 561 beside a caption at
    // 562, and the waterplane coefficient at 305 beside one at 302. Evening these out in the
    // window makes this test fail. The percentage captions end at 543 + 270 = 813 and 545 + 270 =
    // 815, short of their read-outs at 826.
    expectPlaced(w->body, {
        {w->stLen, {85, 80, 167, 20}, "Length (LOA)", 13},
        {w->stLenMet, {265, 80, 50, 20}, nullptr, 13},
        {w->stLenImp, {344, 80, 50, 20}, nullptr, 13},
        {w->stWth, {85, 110, 167, 20}, "Width (BOA)", 13},
        {w->stWthMet, {264, 110, 50, 20}, nullptr, 13},
        {w->stWthImp, {344, 110, 50, 20}, nullptr, 13},
        {w->stWaterlineLen, {85, 140, 167, 20}, "Waterline Length (LWL)", 13},
        {w->stWaterlineLenMet, {265, 140, 50, 20}, nullptr, 13},
        {w->stWaterlineLenImp, {344, 140, 50, 20}, nullptr, 13},
        {w->stBeamAtWL, {85, 170, 167, 20}, "Beam at Waterline (BWL)", 13},
        {w->stBeamAtWL_Met, {265, 170, 50, 20}, nullptr, 13},
        {w->stBeamAtWL_Imp, {344, 170, 50, 20}, nullptr, 13},
        {w->stDft, {85, 200, 167, 20}, "Draft", 13},
        {w->stDftMet, {265, 200, 50, 20}, nullptr, 13},
        {w->stDftImp, {344, 200, 50, 20}, nullptr, 13},
        {w->stCenterBuoy, {85, 260, 167, 20}, "Center of Buoyancy (LCB)", 13},
        {w->stCenterBuoyMet, {265, 260, 50, 20}, nullptr, 13},
        {w->stCenterBuoyImp, {344, 260, 50, 20}, nullptr, 13},
        {w->stLongCenterFloat, {85, 290, 167, 20}, "Center of Flotation (LCF)", 13},
        {w->stLongCenterFloatMet, {265, 290, 50, 20}, nullptr, 13},
        {w->stLongCenterFloatImp, {344, 290, 50, 20}, nullptr, 13},
        {w->stCenterLateral, {85, 320, 167, 20}, "Center of Lateral Area", 13},
        {w->stCenterLateralMet, {265, 320, 50, 20}, nullptr, 13},
        {w->stCenterLateralImp, {344, 320, 50, 20}, nullptr, 13},
        {w->stWaterplane, {85, 380, 167, 20}, "Waterplane Area", 13},
        {w->stWaterplaneMet, {265, 380, 50, 20}, nullptr, 13},
        {w->stWaterplaneImp, {344, 380, 70, 20}, nullptr, 13},
        {w->stLateralPlane, {85, 410, 167, 20}, "Lateral Plane Area", 13},
        {w->stLateralPlaneMet, {265, 410, 50, 20}, nullptr, 13},
        {w->stLateralPlaneImp, {344, 410, 70, 20}, nullptr, 13},
        {w->stTotWetSur, {85, 441, 167, 20}, "Total Wetted Surface", 13},
        {w->stTotWetSurMet, {265, 441, 50, 20}, nullptr, 13},
        {w->stTotWetSurImp, {344, 441, 70, 20}, nullptr, 13},
        {w->stEntireSurface, {85, 471, 167, 20}, "Entire Surface", 13},
        {w->stEntireSurfaceMet, {265, 471, 50, 20}, nullptr, 13},
        {w->stEntireSurfaceImp, {344, 471, 70, 20}, nullptr, 13},
        {w->lzCenterGravity, {20, 501, 232, 20}, "Center Gravity", 13},
        {w->lzCenterGravityMet, {265, 501, 50, 20}, nullptr, 13},
        {w->lzCenterGravityImp, {344, 501, 70, 20}, nullptr, 13},
        {w->stDispMetric, {85, 531, 167, 20}, "Displacement (kg)", 13},
        {w->stDispMet, {265, 531, 50, 20}, nullptr, 13},
        {w->stDispImp, {344, 531, 50, 20}, nullptr, 13},
        {w->stTotalVolume, {124, 562, 128, 20}, "Total Volume (m^3)", 13},
        {w->stTotalVolumeCubeM, {265, 561, 75, 20}, nullptr, 13},
        {w->stTotalVolumeCubeFt, {344, 562, 92, 20}, nullptr, 13},
        {w->stTotalVolume_, {265, 590, 75, 20}, nullptr, 13},
        {w->stTotalVolumeLbs, {344, 590, 92, 20}, nullptr, 13},
        // The two percentage captions stand on one line, wider to the left,
        // their right edges kept.
        {w->stCOB_WL_Len, {543, 152, 270, 20}, "Center of Buoyancy % Waterline Length", 13},
        {w->stCOB_WL_Len_, {826, 152, 50, 20}, nullptr, 13},
        {w->stLCF_WL_Len, {545, 182, 270, 20}, "Center of Flotation % Waterline Length", 13},
        {w->stLCF_WL_Len_, {826, 182, 50, 20}, nullptr, 13},
        {w->stMSC, {568, 242, 240, 20}, "Midship Section Coefficient (Cm, Cx)", 13},
        {w->stMSC_, {826, 242, 50, 20}, nullptr, 13},
        {w->stBC, {618, 272, 190, 20}, "Block Coefficient (Cb)", 13},
        {w->stBC_, {826, 272, 50, 20}, nullptr, 13},
        {w->stWaterPlaneCo, {618, 302, 190, 20}, "Waterplane Coefficent (Cwp)", 13},
        {w->stWaterPlaneCo_, {826, 305, 50, 20}, nullptr, 13},
        {w->stLateralPlaneCo, {618, 332, 190, 20}, "Lateral Plane Coefficent", 13},
        {w->stLateralPlaneCo_, {826, 332, 50, 20}, nullptr, 13},
        {w->stPrisC, {618, 392, 190, 20}, "Prismatic Coefficient (Cp)", 13},
        {w->stPrisC_, {826, 392, 50, 20}, nullptr, 13},
        {w->stBowPrisC, {618, 422, 190, 20}, "Bow Prismatic Coefficient", 13},
        {w->stBowPrisC_, {826, 422, 50, 20}, nullptr, 13},
        {w->stSternPrisC, {618, 452, 190, 20}, "Stern Prismatic Coefficient", 13},
        {w->stSternPrisC_, {826, 452, 50, 20}, nullptr, 13},
        {w->stHalfAngEnt, {641, 512, 167, 20}, "Half Angle of Entry (le)", 13},
        {w->stHalfAngEnt_, {826, 512, 50, 20}, nullptr, 13},
        {w->stHalfAngExit, {641, 542, 167, 20}, "Half Angle of Exit (lx)", 13},
        {w->stHalfAngExit_, {826, 542, 50, 20}, nullptr, 13},
        {w->stDispLenRatio, {633, 572, 175, 20}, "Displacement Length Ratio", 13},
        {w->stDispLenRatio_, {826, 572, 50, 20}, nullptr, 13},
        {w->stFatnessRatio, {641, 602, 167, 20}, "Fatness Ratio", 13},
        {w->stFatnessRatio_, {826, 602, 50, 20}, nullptr, 13},
        {w->stImperial, {328, 42, 87, 20}, "IMPERIAL", 13},
    });
}

TEST_F(ParticularWindow, TheSaveButtonWritesTheReadOutsIntoTheReport)
{
    // Removes itself and the report in it when the test ends.
    QTemporaryDir place;
    ScriptedSaveChooser chooser;
    // Set before the click, as the save takes its path from here. The file is read back under this
    // very name, so no extension may be added to it.
    chooser.answer = QDir(place.path()).filePath("report");
    AppShell shell(app);
    open(shell);
    // A click on a disabled button does nothing, so the volume step must be over first.
    waitForVolume();
    QTest::mouseClick(w->pbSaveToFile, Qt::LeftButton);
    QFile file(chooser.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    EXPECT_EQ(lines[0], "RazivEvoza: PARTICULARS");
    // Lines are found by fixed position counted from 0, so a line added near the top of the report
    // shifts every index used here. section() keeps the first two tab-separated fields, the
    // caption and the metric figure, and leaves out whatever follows.
    EXPECT_EQ(lines[12].section('\t', 0, 1), "Length (LOA)\t" + w->stLenMet->text());
    EXPECT_EQ(lines[26].section('\t', 0, 1), "Entire Surface\t" + w->stEntireSurfaceMet->text());
    // The first row of the displacement table, its two cells joined by a tab.
    EXPECT_EQ(lines[51], cell(0, 0) + '\t' + cell(0, 1));
    // Exactly one message is expected, the one confirming the save, and the list must not be empty
    // when it is indexed next.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Particulars on this design saved as a text file, report"));
}

}  // namespace

namespace {

// Every design of the set, its particulars in feet and inches and in decimal
// feet: each read-out shows its value whole and apart from its neighbours.
struct ParticularTexts : ParticularWindow, ::testing::WithParamInterface<DesignVariant> {};

// The polygon figures and the table are part of what has to fit, hence the wait in each form; the
// table has no rows before it.
TEST_P(ParticularTexts, EveryValueFitsAndStandsApart)
{
    DesignTexts::inEachImperialForm(app, GetParam(), [&] {
        // Built anew for each form inside the callback, so that no shell or window carries over
        // from the form before.
        AppShell shell(app);
        open(shell);
        waitForVolume();
        EXPECT_EQ(cellsWiderThanColumns(w->lbDispDiffWaterline), QStringList());
        DesignTexts::expectWholeAndApart(w, dialogs);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

// Makes one test per design, so a failure names the design it belongs to. Googletest requires the
// generated names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Designs, ParticularTexts, ::testing::ValuesIn(DesignSet::designs()),
                         DesignTexts::testName);

}  // namespace
