/*
 * Opens the drag spreadsheet window on a known design and compares what it shows with figures
 * worked out again from the design's stored millimetres. One fixture holds the scripted dialogs,
 * the app and the tutor design. The first tests use that design for exact texts, pixel places,
 * typing and a failed opening, and a derived suite repeats the number checks for each design of
 * the set. A test must finish changing the design before it calls open(), because the texts are
 * expected as the opening fills them. The tab-separated copy line is checked column by column
 * against the fields, since its order is what the spreadsheet receives.
 */
#include "DesignTexts.h"
#include "support/DesignWriteFixture.h"
#include "analysis/widgets/winDragSpreadsheet.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/widgets/Ef_OnlyCopy.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/PlacedControls.h"
#include "support/ScriptedDialogService.h"
#include "support/TextFit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The tutor design opened from the plan view, as a user reaches the window.
struct DragSpreadsheetWindow : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the dialog service is there
    // before the app and outlives it.
    ScriptedDialogService dialogs;
    App app;
    // Turns null by itself when the window is deleted, which is how the failed-opening test learns
    // that the window has gone.
    QPointer<winDragSpreadsheet> w;

    DragSpreadsheetWindow()
    {
        app.Vorn->defaultKayak(fixtureWrite());
        app.Vorn->SV->BezDeckUpdate(fixtureWrite());
        app.Vorn->kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        // Whatever loading the design reported is dropped, so a later check for no messages speaks
        // of the test's own steps alone.
        dialogs.messages.clear();
    }

    // The shell is passed in because each test builds its own after the design is ready. The
    // ASSERT returns from this helper only, not from the calling test.
    void open(AppShell& shell)
    {
        // The plan view is made the current window first, as the menu command is given from there.
        app.WM->NewWindowIs(WindowManager::Birdview);
        shell._ToolDragSpreadsheet_Action();
        w = winDragSpreadsheet::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    // Measured from the body rather than from the window's outer corner, so the expected places
    // are layout coordinates whatever surrounds the body.
    QPoint inWindow(const QWidget* control) const
    {
        return control->mapTo(w->body, QPoint(0, 0));
    }
};

// The lengths are the tutor's millimetres in feet: a waterline of 4750 mm times 0.00328084 is
// 15.584, a beam of 530 mm gives 1.739, and a draft of 140 mm gives 0.459.
TEST_F(DragSpreadsheetWindow, TheMenuCommandShowsTheTutorsValuesAndTheCopyLine)
{
    AppShell shell(app);
    open(shell);
    EXPECT_EQ(w->windowTitle(), "Halbeck/Tamsk Drag Spreadsheet");
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::DragSpreadsheet));
    EXPECT_EQ(w->efName->text(), "RazivEvoza");
    EXPECT_EQ(w->efWaterlineLen->text(), "15.584");
    EXPECT_EQ(w->efBeamAtWL->text(), "1.739");
    EXPECT_EQ(w->efDft->text(), "0.459");
    EXPECT_EQ(w->efLen->text(), "16.404");
    EXPECT_EQ(w->efMSC->text(), "0.687");
    EXPECT_EQ(w->efFlare->text(), "2");
    EXPECT_TRUE(app.Vorn->UM->allXS_Up2D);
    // Tabs part the cells of a pasted row. The count is asserted before any index is used, since
    // the checks below reach up to index 22.
    const QStringList fields = w->efCopyMe->text().split('\t');
    ASSERT_EQ(fields.size(), 23);
    // The copy line's first eleven columns in order. The waterline length stands twice on purpose,
    // at index 1 and again at index 2.
    const QList<Ef_OnlyCopy*> shown{w->efName, w->efWaterlineLen, w->efWaterlineLen, w->efBeamAtWL, w->efDft,
                                    w->efTotWetSur, w->efPrisC, w->efDisp, w->efHalfAngEnt, w->efHalfAngExit,
                                    w->efCOB_WL_Len};
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(fields[i], shown[i]->text()) << i;
    EXPECT_EQ(fields[13], w->efWth->text());
    EXPECT_EQ(fields[22], w->efSternFine->text());
    // The metric twins hold bare figures, their units standing in the captions. A result of "nan"
    // or "inf" would also fail here, as it has letters.
    for (QLabel* twin : {w->stWaterlineLen_, w->stBeamAtWL_, w->stDft_, w->stTotWetSur_, w->stPrisC_, w->stDisp_,
                         w->stDispMetric_, w->stLen_, w->stWth_})
        EXPECT_FALSE(twin->text().contains(QRegularExpression("[A-Za-z]"))) << twin->text().toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
}

TEST_F(DragSpreadsheetWindow, ThePrismaticTwinShowsTheDesignsOwnCoefficientBesideTheSpreadsheetsFloor)
{
    // A displacement of 0.45 times the prism of maximum area (mm^2) over the
    // waterline (mm), in cm^3.
    Kayak& k = *app.Vorn;
    // The cast makes the whole product floating point, so multiplying an area by a length cannot
    // overflow an integer.
    const double prism = double(k.storedNow(WriteReadCore::iCA_MaxArea))
                         * (k.storedNow(WriteReadCore::iLeave) - k.storedNow(WriteReadCore::iEnter));
    // Dividing by 1000 turns mm^3 into cm^3. Displacement over prism is then 0.45, below the
    // spreadsheet's floor of 0.48, so field and twin must differ: 0.480 against 0.450.
    k.CA->rDisplacement = 0.45 * prism / 1000.0;
    AppShell shell(app);
    open(shell);
    EXPECT_EQ(w->efPrisC->text(), "0.480");
    EXPECT_EQ(w->stPrisC_->text(), "0.450");
}

TEST_F(DragSpreadsheetWindow, ControlsStandAtTheirPixelsAndEveryTextFits)
{
    AppShell shell(app);
    open(shell);
    struct Placed {
        QWidget* control;
        QRect place;
    };
    // A few controls from different corners of the layout, each compared by place and size at
    // once. The next test goes through the layout in full.
    for (const Placed& p : {Placed{w->gbPaste, {51, 43, 919, 84}}, Placed{w->efCopyMe, {60, 80, 900, 22}},
                            Placed{w->efName, {259, 234, 150, 22}}, Placed{w->stCOB_WL_Len, {366, 405, 167, 36}},
                            Placed{w->efSternFine, {911, 543, 50, 22}}, Placed{w->stMarinerWeb, {400, 10, 198, 20}}})
        EXPECT_EQ(QRect(inWindow(p.control), p.control->size()), p.place);
    EXPECT_EQ(w->stFlare->toolTip().split('\n').size(), 3);
    EXPECT_TRUE(w->efName->toolTip().isEmpty());
    // Compared with an empty list rather than counted, so a failure prints the offending texts.
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
    EXPECT_EQ(labelsRunningTogether(w), QStringList());
}

TEST_F(DragSpreadsheetWindow, EveryControlStandsAtItsPixelsWithItsTextAndSize)
{
    AppShell shell(app);
    open(shell);
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    // Each row gives a control, its rectangle in the body and its text, with nullptr where the row
    // states none. A one-line caption starts 2 pixels below its field and is 2 pixels shorter, so
    // their lower edges meet: 333 + 22 and 335 + 20 are both 355. Move a field and its caption
    // together to keep this.
    expectPlaced(w->body, {
        {w->efWaterlineLen, {259, 333, 50, 22}, nullptr, 12},
        {w->efBeamAtWL, {259, 368, 50, 22}, nullptr, 12},
        {w->gbPaste, {51, 43, 919, 84}, "Copy and Paste into Drag Spreadsheet (Cell A9)", 13},
        {w->efCopyMe, {60, 80, 900, 22}, nullptr, 12},
        {w->stWaterlineLen, {20, 335, 167, 20}, "Waterline Length (LWL)", 12},
        {w->stWaterlineLen_, {197, 335, 50, 20}, nullptr, 13},
        {w->stInstructions, {104, 146, 716, 30}, nullptr, 11},
        {w->stBeamAtWL, {20, 370, 167, 20}, "Beam at Waterline (BWL)", 12},
        {w->stBeamAtWL_, {197, 370, 50, 20}, nullptr, 13},
        {w->efName, {259, 234, 150, 22}, nullptr, 12},
        {w->lzName, {20, 236, 167, 20}, "Name", 12},
        {w->stFreshSalt, {104, 180, 733, 44}, nullptr, 11},
        {w->efDft, {259, 403, 50, 22}, nullptr, 12},
        {w->stDft, {20, 405, 167, 20}, "Draft", 12},
        {w->stDft_, {197, 405, 50, 20}, nullptr, 13},
        {w->efTotWetSur, {259, 438, 50, 22}, nullptr, 12},
        {w->stTotWetSur, {20, 440, 167, 20}, "Total Wetted Surface (cm^2)", 12},
        {w->stTotWetSur_, {197, 440, 50, 20}, nullptr, 13},
        {w->efPrisC, {259, 523, 50, 22}, nullptr, 12},
        {w->stPrisC, {20, 525, 167, 20}, "Prismatic Coefficient", 12},
        {w->stPrisC_, {197, 525, 50, 20}, nullptr, 13},
        {w->efDisp, {259, 601, 50, 22}, nullptr, 12},
        {w->stDisp, {20, 603, 167, 20}, "Displacement (lbs)", 12},
        {w->stDisp_, {197, 603, 50, 20}, nullptr, 13},
        {w->stFresh, {193, 576, 58, 20}, "FRESH", 13},
        {w->stSalt, {259, 576, 58, 20}, "SALT", 13},
        {w->stMetric, {193, 308, 58, 20}, "METRIC", 13},
        {w->efHalfAngEnt, {605, 333, 50, 22}, nullptr, 12},
        {w->stHalfAngEnt, {366, 335, 167, 20}, "Half Angle of Entry (Ie)", 12},
        {w->efHalfAngExit, {605, 368, 50, 22}, nullptr, 12},
        {w->stHalfAngExit, {366, 370, 167, 20}, "Half Angle of Exit (Ix)", 12},
        {w->efCOB_WL_Len, {605, 403, 50, 22}, nullptr, 12},
        {w->stCOB_WL_Len, {366, 405, 167, 36}, "Center of Buoyancy / Waterline Length (LCB)", 12},
        {w->efLen, {605, 524, 50, 22}, nullptr, 12},
        {w->stLen, {366, 526, 167, 20}, "Length (LOA)", 12},
        {w->stLen_, {543, 526, 50, 20}, nullptr, 13},
        {w->efWth, {605, 559, 50, 22}, nullptr, 12},
        {w->stWth, {366, 561, 167, 20}, "Width (BOA)", 12},
        {w->stWth_, {543, 561, 50, 20}, nullptr, 13},
        {w->labMetric, {540, 494, 58, 20}, "METRIC", 13},
        {w->efMSC, {911, 333, 50, 22}, nullptr, 12},
        {w->stMSC, {739, 335, 167, 20}, "Midship Section Coefficient", 12},
        {w->efBC, {911, 368, 50, 22}, nullptr, 12},
        {w->stBC, {739, 370, 167, 20}, "Block Coefficient", 12},
        {w->efFlare, {911, 403, 50, 22}, nullptr, 12},
        {w->stFlare, {739, 405, 167, 20}, "Flare", 12},
        {w->efBowOver, {911, 438, 50, 22}, nullptr, 12},
        {w->stBowOver, {739, 440, 167, 20}, "Bow Overhang (inches)", 12},
        {w->efSternOver, {911, 473, 50, 22}, nullptr, 12},
        {w->stSternOver, {739, 475, 167, 20}, "Stern Overhang (inches)", 12},
        {w->efBowFine, {911, 508, 50, 22}, nullptr, 12},
        {w->stBowFine, {739, 510, 167, 20}, "Bow Fineness", 12},
        {w->efSternFine, {911, 543, 50, 22}, nullptr, 12},
        {w->stSternFine, {739, 545, 167, 20}, "Stern Fineness", 12},
        {w->stDispMetric, {20, 636, 167, 20}, "Displacement (kg)", 12},
        {w->stDispMetric_, {197, 636, 50, 20}, nullptr, 13},
        {w->stMarinerWeb, {400, 10, 198, 20}, nullptr, 13},
    });
    // The imperial headers are a pixel wider on each side than drawn, their
    // centres where the layout puts them.
    EXPECT_EQ(inContent(w->body, w->stImperial).center(), QRect(259, 308, 87, 20).center());
    // Centres are compared because the widening leaves them unchanged: columns 606 to 692 become
    // 605 to 693, and the middle is 649 both times. Comparing whole rectangles would fail.
    EXPECT_EQ(inContent(w->body, w->labImperial).center(), QRect(606, 494, 87, 20).center());
    for (const QLabel* l : {w->stImperial, w->labImperial}) {
        EXPECT_EQ(l->text(), QStringLiteral("IMPERIAL (FT)"));
        EXPECT_EQ(l->font().pixelSize(), 13);
    }
}

TEST_F(DragSpreadsheetWindow, TypingBeepsAndChangesNothingButCopyingWorks)
{
    AppShell shell(app);
    open(shell);
    const QString before = w->efCopyMe->text();
    w->efCopyMe->setFocus();
    QTest::keyClicks(w->efCopyMe, "x");
    QTest::keyClick(w->efCopyMe, Qt::Key_Tab);
    EXPECT_EQ(w->efCopyMe->text(), before);
    // One beep for the letter and one for Tab, so Tab too is refused. The count is taken before
    // Ctrl+A is pressed.
    EXPECT_EQ(dialogs.beeps, 2);
    QTest::keyClick(w->efCopyMe, Qt::Key_A, Qt::ControlModifier);
    // The selection must take in the whole line, tabs included, or the pasted columns would be
    // incomplete.
    EXPECT_EQ(w->efCopyMe->selectedText(), before);
}

TEST_F(DragSpreadsheetWindow, AFailedOpeningIsReportedAndTheWindowCloses)
{
    AppShell shell(app);
    // The store cut short fails every reading of it until the window closes.
    const ExpectedFailureBoxes failures;
    // The new bound lies below the index of the draft, a value the window has to show, so filling
    // the fields cannot succeed.
    app.Vorn->kayakCore->nowInts(fixtureWrite()).myRedim(WriteReadCore::iRockMaxDrft - 1);

    // The steps of open() are repeated here without its wait for an exposed window, as this window
    // is expected to close itself.
    app.WM->NewWindowIs(WindowManager::Birdview);
    shell._ToolDragSpreadsheet_Action();
    w = winDragSpreadsheet::instance();
    ASSERT_FALSE(dialogs.messages.isEmpty());
    // Only the last message is compared, since single readings may report their own failures
    // before the opening as a whole does.
    EXPECT_EQ(dialogs.messages.last(), "Exception: winDragSpreadsheet Open");
    // Waits for the window object to be destroyed, not merely hidden. The wait runs the event
    // loop, which a deferred deletion needs.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.isNull(); }, 60000));
    EXPECT_NE(app.WM->getCurrentWindow(), int(WindowManager::DragSpreadsheet));
}

}  // namespace

namespace {

// Every design of the set: each value and twin shows whole and apart from
// its neighbours.
struct DragSpreadsheetTexts : DragSpreadsheetWindow, ::testing::WithParamInterface<DesignVariant> {};

// The design replaces the tutor loaded by the fixture, and its displacement is then derived from
// its own curve of areas. Both steps come before the opening.
TEST_P(DragSpreadsheetTexts, EveryValueFitsAndStandsApart)
{
    DesignSet::apply(*app.Vorn, GetParam());
    app.Vorn->CA->DisplacementFromMaxArea();
    AppShell shell(app);
    open(shell);
    DesignTexts::expectWholeAndApart(w, dialogs);
}

// Every design of the set: the coefficients, the indices and the overhangs
// each show their own quantity of the design (the widths, areas, stations
// and prismatic coefficients it holds, within the last figure shown), and
// the copy line carries each in its own column.
TEST_P(DragSpreadsheetTexts, EachCoefficientIndexAndOverhangShowsItsOwnQuantity)
{
    DesignSet::apply(*app.Vorn, GetParam());
    app.Vorn->CA->DisplacementFromMaxArea();
    AppShell shell(app);
    open(shell);
    Kayak& k = *app.Vorn;
    // Giving doubles keeps the quotients below from being cut to whole numbers.
    const auto at = [&k](int index) { return double(k.storedNow(index)); };
    // Fineness index of a prismatic coefficient. Each lower bound belongs to the higher index, so
    // 0.53 gives "0" and 0.55 gives "1", but 0.565 itself still counts as "1" and only a larger
    // value gives "2".
    const auto fineness = [](double p) {
        return p < 0.515 ? "-2" : p < 0.53 ? "-1" : p < 0.55 ? "0" : p <= 0.565 ? "1" : "2";
    };
    const double seam = at(WriteReadCore::iSeamMaxWth), waterline = at(WriteReadCore::iWtrLnMaxWth);
    // The share of the rectangle of waterline beam by draft that the largest section fills. For
    // the tutor, 530 mm by 140 mm and a coefficient of 0.687 mean an area of about 51,000 mm^2.
    const double midship = at(WriteReadCore::iCA_MaxArea) / (waterline * at(WriteReadCore::iRockMaxDrft));
    const double flare = seam / waterline;
    EXPECT_EQ(w->efBowFine->text(), QLatin1String(fineness(k.CA->rBowPrismatic))) << k.CA->rBowPrismatic;
    EXPECT_EQ(w->efSternFine->text(), QLatin1String(fineness(k.CA->rSternPrismatic))) << k.CA->rSternPrismatic;
    // Seam width over waterline width, in three steps: with a waterline of 530 mm, a seam of 545
    // mm gives 1.028 and index "1", and one of 552 mm gives 1.042 and index "2".
    EXPECT_EQ(w->efFlare->text(), flare < 1.015 ? "0" : flare < 1.04 ? "1" : "2") << flare;
    // Widths are expected in feet and overhangs in inches, so 127 mm of overhang reads 5.000. The
    // block coefficient uses the design's own prismatic, not the one raised to 0.48: 0.45 times
    // 0.687 is 0.309, where the raised one would give 0.330.
    const struct {
        const char* name;
        Ef_OnlyCopy* field;
        double value;
    } numbers[] = {
        {"width", w->efWth, seam * 0.00328084},
        {"midship section coefficient", w->efMSC, midship},
        {"block coefficient", w->efBC, k.CA->rPrismaticCoefficient() * midship},
        {"bow overhang", w->efBowOver, at(WriteReadCore::iEnter) * 0.03937008},
        {"stern overhang", w->efSternOver, (at(WriteReadCore::iLength) - at(WriteReadCore::iLeave)) * 0.03937008},
    };
    for (const auto& n : numbers) {
        bool read = false;
        const double shown = QString(n.field->text()).remove(QLatin1Char(',')).toDouble(&read);
        ASSERT_TRUE(read) << n.name << " " << n.field->text().toStdString();
        // Half of the third decimal, plus a little for binary rounding when a value lies exactly
        // between two figures.
        EXPECT_NEAR(shown, n.value, 0.0005 + 1e-9) << n.name;
    }
    const QStringList fields = w->efCopyMe->text().split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 23);
    // Columns 13 to 22. Index 14 is a fixed "0" and index 18 is empty, and both must stay: split()
    // keeps empty parts, and dropping one would shift every later figure a column to the left.
    EXPECT_EQ(fields.mid(13), QStringList({w->efWth->text(), "0", w->efMSC->text(), w->efBC->text(),
                                          w->efFlare->text(), "", w->efBowOver->text(), w->efSternOver->text(),
                                          w->efBowFine->text(), w->efSternFine->text()}));
}

// Every design of the set: each hydrostatic figure the spreadsheet takes, in
// its field in feet, square feet, pounds or as a ratio, and its metric twin in
// centimetres, square centimetres or kilograms, shows its own quantity of the
// design within half the last figure shown; the copy line's first thirteen
// columns carry the fields in the spreadsheet's order.
TEST_P(DragSpreadsheetTexts, EachHydrostaticFigureAndItsMetricTwinShowItsOwnQuantity)
{
    DesignSet::apply(*app.Vorn, GetParam());
    app.Vorn->CA->DisplacementFromMaxArea();
    AppShell shell(app);
    open(shell);
    Kayak& k = *app.Vorn;
    const auto at = [&k](int index) { return double(k.storedNow(index)); };
    // The stored displacement is in cm^3, and a thousandth of it is taken as kilograms. So 100,000
    // cm^3 is 100 kg, 220.462 pounds in the fresh water twin and 225.753 in the salt water field.
    constexpr double feetPerMm = 0.00328084, kilograms = 0.001, pounds = 2.204623, seaWater = 1.024;
    const double waterline = at(WriteReadCore::iLeave) - at(WriteReadCore::iEnter);
    const double wetted = k.XG->rTotalWettedSurface();
    const double prismatic = k.CA->rPrismaticCoefficient();
    const double kg = k.CA->rDisplacement * kilograms;
    // Held as plain widgets because the table mixes line edits and labels. A row of any other kind
    // would not work with the casts in the loop. The centre of buoyancy is a fraction of the
    // waterline counted from its bow end: 2375 mm along 4750 mm is 0.5.
    const struct {
        const char* name;
        QWidget* shown;
        double value;
    } figures[] = {
        {"waterline length", w->efWaterlineLen, waterline * feetPerMm},
        {"waterline length, cm", w->stWaterlineLen_, waterline / 10},
        {"waterline beam", w->efBeamAtWL, at(WriteReadCore::iWtrLnMaxWth) * feetPerMm},
        {"waterline beam, cm", w->stBeamAtWL_, at(WriteReadCore::iWtrLnMaxWth) / 10},
        {"draft", w->efDft, at(WriteReadCore::iRockMaxDrft) * feetPerMm},
        {"draft, cm", w->stDft_, at(WriteReadCore::iRockMaxDrft) / 10},
        {"wetted surface", w->efTotWetSur, wetted * 0.001076391041670972},
        {"wetted surface, cm2", w->stTotWetSur_, wetted},
        // The spreadsheet takes no prismatic below 0.48; the twin keeps the
        // design's own.
        {"prismatic", w->efPrisC, std::max(prismatic, 0.48)},
        {"prismatic, own", w->stPrisC_, prismatic},
        {"displacement, salt", w->efDisp, kg * pounds * seaWater},
        {"displacement, fresh", w->stDisp_, kg * pounds},
        {"displacement, kg", w->stDispMetric_, kg},
        {"half angle of entry", w->efHalfAngEnt, k.BV->sHalfAngleEntry.toDouble()},
        {"half angle of exit", w->efHalfAngExit, k.BV->sHalfAngleExit.toDouble()},
        {"centre of buoyancy", w->efCOB_WL_Len, (k.CA->iCenterBuoy - at(WriteReadCore::iEnter)) / waterline},
        {"length", w->efLen, at(WriteReadCore::iLength) * feetPerMm},
        {"length, cm", w->stLen_, at(WriteReadCore::iLength) / 10},
        {"width, cm", w->stWth_, at(WriteReadCore::iSeamMaxWth) / 10},
    };
    for (const auto& f : figures) {
        // The cast gives null for a label, which selects the branch that reads the twin's text.
        const QLineEdit* field = qobject_cast<const QLineEdit*>(f.shown);
        const QString text = (field ? field->text() : qobject_cast<const QLabel*>(f.shown)->text()).remove(QLatin1Char(','));
        bool read = false;
        const double shown = text.toDouble(&read);
        ASSERT_TRUE(read) << f.name << " " << text.toStdString();
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        // The tolerance follows the decimals shown: "15.584" has three and allows 0.0005, "475.0"
        // has one and allows 0.05, and a text without a point allows 0.5.
        const double half = 0.5 * std::pow(10.0, point < 0 ? 0 : -double(text.size() - point - 1));
        EXPECT_NEAR(shown, f.value, half + 1e-9) << f.name << " " << text.toStdString();
    }
    const QStringList fields = w->efCopyMe->text().split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 23);
    // Columns 0 to 12, with the waterline length twice and a fixed "0" at index 11. Together with
    // the ten columns of the previous test this covers the whole line.
    EXPECT_EQ(fields.mid(0, 13),
              QStringList({w->efName->text(), w->efWaterlineLen->text(), w->efWaterlineLen->text(), w->efBeamAtWL->text(),
                           w->efDft->text(), w->efTotWetSur->text(), w->efPrisC->text(), w->efDisp->text(),
                           w->efHalfAngEnt->text(), w->efHalfAngExit->text(), w->efCOB_WL_Len->text(), "0",
                           w->efLen->text()}));
}

// Runs each test of the suite once per design. The names must be unique and of a form GoogleTest
// accepts, since they become part of the test names.
INSTANTIATE_TEST_SUITE_P(Designs, DragSpreadsheetTexts, ::testing::ValuesIn(DesignSet::designs()),
                         DesignTexts::testName);

}  // namespace
