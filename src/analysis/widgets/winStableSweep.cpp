/*
 * Takes one stability sweep from the graph button to its stored result. pbGraph_Action records the
 * condition, locks the controls and starts StabilityCalcInstance, whose signals then draw each
 * picture and dot as they arrive. sweepEnded closes the run: a finished sweep becomes shownSweep,
 * is archived and is stored in the database, while any other end only gives the controls back.
 * sweepActive guards all of this, since signals that arrive with it cleared are ignored. Centroids
 * and waterlines are kept by weight, so a later sweep at the same weight can reuse them.
 */
#include "analysis/widgets/winStable.h"

#include "analysis/PriorStability.h"
#include "analysis/StabilityCalc.h"
#include "analysis/StabilityRows.h"
#include "analysis/SweepRecord.h"
#include "app/App.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/NoChangeSlider.h"
#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/Palette.h"
#include "core/WindowManager.h"
#include "core/general/DateText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/HeelSection.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

const QColor DotGreen(0, 127, 0);

// The sweep sets -1 while it runs and 0 when it has ended.
void setMenus(int status)
{
    App& app = App::instance();
    app.WM->menuEnableStatus = status;
    app.Event_EnableMenuItems();
}

}  // namespace

// Gives the position in RembrWt, or -1 if the weight has not been swept. The same position is used
// in RembrCentX_CentY_WL, so the two lists must grow together.
int winStable::rememberedIndex(int weightKg) const
{
    return static_cast<int>(RembrWt.indexOf(weightKg));
}

HeelSweep::Inputs winStable::sweepInputs() const
{
    HeelSweep::Inputs in;
    in.section = heel->inputs();
    in.allWaterline = allWaterline();
    in.testWeightKg = laTestWt->value();
    in.cgDistance = CG_DistanceFromZeroZero;
    in.start = laStart->value();
    in.stop = laStop->value();
    in.interval = laInterval->value();
    // The marker grows with the canvas: a width of 300 pixels gives 5.
    in.markerSize = static_cast<int>(std::lround(cnTilt->width() / 60.0));
    const int kept = rememberedIndex(in.testWeightKg);
    if (kept >= 0)
        in.remembered = RembrCentX_CentY_WL[kept];
    in.outlines = heel->allVerticesEveryCm;
    return in;
}

void winStable::pbGraph_Action()
{
    // One sweep at a time, and only from a waterline that carries the weight.
    if (sweepActive || !polygonsBuilt)
        return;
    // A weight changed a moment ago has its waterline found first: the sweep
    // describes the weight it starts with.
    if (tiHeavyLight->isActive()) {
        // The pending search is done at once instead. It may find no waterline for the new weight,
        // so hasWaterline is asked only afterwards.
        tiHeavyLight->stop();
        tiHeavyLight_Action();
    }
    if (!hasWaterline())
        return;
    try {
        sweeping = sweepCondition();
        sweepReuses = rememberedIndex(sweeping.testWeightKg);
        // The last index in use before the sweep. With two weights kept this is 1, and FillRembr
        // puts the new one at 2.
        lastRememberedBefore = static_cast<int>(RembrWt.size()) - 1;
        HeelSweep::Inputs inputs = sweepInputs();
        // Set before IfStabilityGraphInfoKnown, which would otherwise enable the graph button
        // again.
        sweepActive = true;
        IfStabilityGraphInfoKnown(false);
        EnableDisableControls(false);
        pbGraph->setEnabled(false);
        stDesignWt->setEnabled(false);
        setMenus(-1);
        if (!StabilityCalcInstance->startSweep(std::move(inputs)))
            throw CheckedFailure("a sweep is running");
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable pbGraph Action"));
    }
}

void winStable::sweepPicture(const HeelSweep::Picture& picture)
{
    if (isClosing() || !sweepActive)
        return;
    try {
        cnTilt->WhiteBackground();
        const double r = std::round(picture.waterline * cnTilt->yToPixel);
        // Converting a value that is not finite or does not fit an int is undefined, so such a
        // waterline leaves the water out.
        if (std::isfinite(r) && std::abs(r) < 1e9) {
            cnTilt->setForeColor(App::instance().Vorn->PAL->colorWater);
            cnTilt->pixFillRect(0, static_cast<int>(r) + cnTilt->yZeroPix, cnTilt->width(), cnTilt->height());
        }
        cnTilt->setForeColor(Qt::black);
        if (picture.withCentroids)
            drawTiltCentroids(picture.xB, picture.yB, picture.xG, picture.yG, picture.marker);
        for (const QPolygonF& outline : picture.outlines)
            DrawTiltPoly(outline);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable EraseTiltThenWater"));
    }
}

void winStable::sweepDegree(const HeelSweep::Degree& degree)
{
    if (isClosing() || !sweepActive)
        return;
    akCentXCentY_WL_GZ.set(degree.angle, degree.xCB, degree.yCB, degree.waterline, degree.GZ);
    // Dots can come at any degree, but the heel display and the centre of gravity picture follow
    // only the picture degrees.
    if (HeelSweep::isPictureDegree(degree.angle)) {
        laHeel->setValue(degree.angle);
        DrawCG();
    }
    // The arm is scaled from millimetres to the graph's centimetres: 37 is plotted at 3.7.
    if (degree.dot)
        cnStableGraph->DrawColorDot(degree.angle, degree.GZ * 0.1, 3, DotGreen);
}

void winStable::sweepEnded(const HeelSweep::Outcome& outcome, const QList<DialogService::Message>& messages)
{
    // A sweep ended by closing the window leaves nothing behind.
    if (isClosing() || !sweepActive)
        return;
    sweepActive = false;
    for (const DialogService::Message& message : messages)
        DialogService::instance().showMessage(message.text, message.kind);
    if (outcome.end == HeelSweep::End::Done) {
        // The finished table replaces the one filled degree by degree in sweepDegree.
        akCentXCentY_WL_GZ = outcome.table;
        sweeping.table = outcome.table;
        sweeping.friction = outcome.friction;
        shownSweep = sweeping;
        giveWindowBack();
        // A sweep that reused kept values has nothing new to add, so only a computed one is
        // remembered.
        if (outcome.computed)
            FillRembr(lastRememberedBefore, outcome.table);
        rememberStabilityData();
        // The order matters: the row number is set by rememberStabilityData, and
        // IfStabilityGraphInfoKnown comes last to correct the buttons that EnableDisableControls
        // switches on.
        EnableDisableControls(true);
        IfStabilityGraphInfoKnown(true);
    } else {
        if (outcome.end == HeelSweep::End::Failed)
            FailureReporter::report(outcome.message);
        else if (!outcome.message.isEmpty())
            DialogService::instance().showMessage(outcome.message);
        EnableDisableControls(true);
        IfStabilityGraphInfoKnown(false);
        DrawAllLevelPolys();
    }
    stDesignWt->setEnabled(true);
    setMenus(0);
}

void winStable::giveWindowBack()
{
    laHeel->setValue(0);
    stHeel_->setText(QStringLiteral("0"));
    slAngleChoose->respondToChange = false;
    slAngleChoose->setValue(0);
    DrawAllLevelPolys();
    DrawCG();
    // From here ConvertGZ_Unit uses shownSweep's weight, so shownSweep must be assigned before
    // this method is called.
    StabilityGraphInfoKnown = true;
}

void winStable::FillRembr(int last, const Sing4Array& table)
{
    try {
        const int m = last + 1;
        while (RembrWt.size() < m + 1) {
            RembrWt.append(0);
            RembrCentX_CentY_WL.append(Sing3Array());
        }
        RembrWt[m] = sweeping.testWeightKg;
        // Rows 0 to 90 keep three of the four columns. The righting arm is left out because it
        // changes with the height of the centre of gravity, while the other three can serve again
        // for this weight.
        Sing3Array kept(90);
        for (int i = 0; i <= 90; ++i)
            kept.set(i, table.get1(i), table.get2(i), table.get3(i));
        RembrCentX_CentY_WL[m] = kept;
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winStable FillRembr"));
    }
}

void winStable::rememberStabilityData()
{
    try {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        PriorStability& prior = *app.OldStable;
        // The earlier result has to be archived before the new one is set as current, or it would
        // be overwritten.
        prior.ArchiveCurrent();
        FillPriorListBox();
        prior.SetCurrentStabilityFromSing4Array4MM(akCentXCentY_WL_GZ);
        prior.SetCurrentHtNmWtTime(static_cast<int>(htFromBottomOfBoat), k.kayakCore->coreNow_Str.get2(0).left(12),
                                   shownSweep.testWeightKg, GeneralMethods::sAlphaTime());
        if (prior.numPrior > 0) {
            cbPrior->setVisible(true);
            PriorGraphVisInvis();
        }
        RedrawGraph();

        const MemoryDatabase& memory = k.kayakCore->rsqlDB;
        // The note belongs to this sweep's row only.
        lastInsertedRow = 0;
        StabilityRows::storeStable(memory, shownSweep, lastInsertedRow);
        StabilityRows::storeLateralCenterBuoy(memory, shownSweep);
        StabilityRows::storeFriction(memory, shownSweep);
        pbStableNote->setEnabled(lastInsertedRow > 0);
        // The old text described the sweep before this one and would otherwise appear in the next
        // saved file.
        stabilityNote.clear();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception - CLASS: winStable * METHOD: rememberStabilityData"));
    }
}
