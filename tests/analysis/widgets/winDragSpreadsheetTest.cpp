#include "DesignTexts.h"
#include "support/DesignWriteFixture.h"
#include "analysis/widgets/winDragSpreadsheet.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/widgets/Ef_OnlyCopy.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"
#include "support/TextFit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The tutor design opened from the plan view, as a user reaches the window.
struct DragSpreadsheetWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    QPointer<winDragSpreadsheet> w;

    DragSpreadsheetWindow()
    {
        app.Vorn->defaultKayak(fixtureWrite());
        app.Vorn->SV->BezDeckUpdate(fixtureWrite());
        app.Vorn->kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        dialogs.messages.clear();
    }

    void open(AppShell& shell)
    {
        app.WM->NewWindowIs(WindowManager::Birdview);
        shell._ToolDragSpreadsheet_Action();
        w = winDragSpreadsheet::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    QPoint inWindow(const QWidget* control) const
    {
        return control->mapTo(w->body, QPoint(0, 0));
    }
};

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
    const QStringList fields = w->efCopyMe->text().split('\t');
    ASSERT_EQ(fields.size(), 23);
    const QList<Ef_OnlyCopy*> shown{w->efName, w->efWaterlineLen, w->efWaterlineLen, w->efBeamAtWL, w->efDft,
                                    w->efTotWetSur, w->efPrisC, w->efDisp, w->efHalfAngEnt, w->efHalfAngExit,
                                    w->efCOB_WL_Len};
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(fields[i], shown[i]->text()) << i;
    EXPECT_EQ(fields[13], w->efWth->text());
    EXPECT_EQ(fields[22], w->efSternFine->text());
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
    const double prism = double(k.storedNow(WriteReadCore::iCA_MaxArea))
                         * (k.storedNow(WriteReadCore::iLeave) - k.storedNow(WriteReadCore::iEnter));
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
    for (const Placed& p : {Placed{w->gbPaste, {51, 43, 919, 84}}, Placed{w->efCopyMe, {60, 80, 900, 22}},
                            Placed{w->efName, {259, 234, 150, 22}}, Placed{w->stCOB_WL_Len, {366, 405, 167, 36}},
                            Placed{w->efSternFine, {911, 543, 50, 22}}, Placed{w->stMarinerWeb, {400, 10, 198, 20}}})
        EXPECT_EQ(QRect(inWindow(p.control), p.control->size()), p.place);
    EXPECT_EQ(w->stFlare->toolTip().split('\n').size(), 3);
    EXPECT_TRUE(w->efName->toolTip().isEmpty());
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
    EXPECT_EQ(labelsRunningTogether(w), QStringList());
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
    EXPECT_EQ(dialogs.beeps, 2);
    QTest::keyClick(w->efCopyMe, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w->efCopyMe->selectedText(), before);
}

TEST_F(DragSpreadsheetWindow, AFailedOpeningIsReportedAndTheWindowCloses)
{
    AppShell shell(app);
    // The store cut short fails every reading of it until the window closes.
    const ExpectedFailureBoxes failures;
    app.Vorn->kayakCore->nowInts(fixtureWrite()).myRedim(WriteReadCore::iRockMaxDrft - 1);

    app.WM->NewWindowIs(WindowManager::Birdview);
    shell._ToolDragSpreadsheet_Action();
    w = winDragSpreadsheet::instance();
    EXPECT_EQ(dialogs.messages.last(), "Exception: winDragSpreadsheet Open");
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.isNull(); }, 60000));
    EXPECT_NE(app.WM->getCurrentWindow(), int(WindowManager::DragSpreadsheet));
}

}  // namespace

namespace {

// Every design of the set: each value and twin shows whole and apart from
// its neighbours.
struct DragSpreadsheetTexts : DragSpreadsheetWindow, ::testing::WithParamInterface<DesignVariant> {};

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
    const auto at = [&k](int index) { return double(k.storedNow(index)); };
    const auto fineness = [](double p) {
        return p < 0.515 ? "-2" : p < 0.53 ? "-1" : p < 0.55 ? "0" : p <= 0.565 ? "1" : "2";
    };
    const double seam = at(WriteReadCore::iSeamMaxWth), waterline = at(WriteReadCore::iWtrLnMaxWth);
    const double midship = at(WriteReadCore::iCA_MaxArea) / (waterline * at(WriteReadCore::iRockMaxDrft));
    const double flare = seam / waterline;
    EXPECT_EQ(w->efBowFine->text(), QLatin1String(fineness(k.CA->rBowPrismatic))) << k.CA->rBowPrismatic;
    EXPECT_EQ(w->efSternFine->text(), QLatin1String(fineness(k.CA->rSternPrismatic))) << k.CA->rSternPrismatic;
    EXPECT_EQ(w->efFlare->text(), flare < 1.015 ? "0" : flare < 1.04 ? "1" : "2") << flare;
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
        EXPECT_NEAR(shown, n.value, 0.0005 + 1e-9) << n.name;
    }
    const QStringList fields = w->efCopyMe->text().split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 23);
    EXPECT_EQ(fields.mid(13), QStringList({w->efWth->text(), "0", w->efMSC->text(), w->efBC->text(),
                                          w->efFlare->text(), "", w->efBowOver->text(), w->efSternOver->text(),
                                          w->efBowFine->text(), w->efSternFine->text()}));
}

INSTANTIATE_TEST_SUITE_P(Designs, DragSpreadsheetTexts, ::testing::ValuesIn(DesignSet::designs()),
                         DesignTexts::testName);

}  // namespace
