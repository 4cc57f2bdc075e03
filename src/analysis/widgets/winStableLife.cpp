/*
 * Runs the window that tests how a kayak hull behaves as it heels: it connects the controls, sets
 * their limits, builds the hull polygons and keeps the weight, height and angle displays in step.
 * Event_Open starts tiPoly, whose handler creates heel; until then there is no waterline and no
 * sweep can start. Changing the test weight by its arrows, or the height, clears
 * StabilityGraphInfoKnown, which marks the curve as out of date and offers the graph button again.
 * Some redraws go through timers, so the controls respond first and the pictures follow. While
 * sweepActive is set, a sweep owns the test condition.
 */
#include "analysis/widgets/winStable.h"

#include "analysis/HullVolumeTexts.h"
#include "analysis/PriorStability.h"
#include "analysis/RightingArmUnit.h"
#include "analysis/StabilityCalc.h"
#include "app/App.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "controls/widgets/st_Real.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/Palette.h"
#include "core/Pref.h"
#include "core/RealToInt.h"
#include "core/WindowManager.h"
#include "core/general/UnitText.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/HeelSection.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;
// Pounds per kilogram.
constexpr double Pounds = 2.204623;

}  // namespace

// ---- binding and the controls' Open handlers ------------------------------------

void winStable::bindControls()
{
    // The window is the context object of these connections, so Qt drops them when it is destroyed
    // and no lambda runs with a dead this.
    connect(laTestWt, &ArrowLimited::click, this, [this] { laTestWt_click(); });
    connect(laHeight, &ArrowLimited::click, this, [this] { laHeight_click(); });
    connect(pbGraph, &QPushButton::clicked, this, [this] { pbGraph_Action(); });
    // Mouse presses on this display reach the window through eventFilter, which passes them to
    // stDesignWt_MouseDown.
    stDesignWt->installEventFilter(this);
    connect(laHeel, &ArrowLimited::click, this, [this] { laHeel_click(); });
    connect(slAngleChoose, &NoChangeSlider::TellWindowValueChanged, this,
            [this] { slAngleChoose_TellWindowValueChanged(); });
    connect(tiPoly, &QTimer::timeout, this, [this] { tiPoly_Action(); });
    connect(tiHeavyLight, &QTimer::timeout, this, [this] { tiHeavyLight_Action(); });
    connect(tiChangeGraph, &QTimer::timeout, this, [this] { tiChangeGraph_Action(); });
    connect(tiRefresh, &QTimer::timeout, this, [this] { tiRefresh_Action(); });
    connect(efStart, &EditField_PosInteger::TellWindowLostFocus, this, [this] { efStart_TellWindowLostFocus(); });
    connect(efStop, &EditField_PosInteger::TellWindowLostFocus, this, [this] { efStop_TellWindowLostFocus(); });
    connect(efInterval, &EditField_PosInteger::TellWindowLostFocus, this,
            [this] { efInterval_TellWindowLostFocus(); });
    connect(laStart, &ArrowLimited::click, this, [this] { laStart_click(); });
    connect(laStop, &ArrowLimited::click, this, [this] { laStop_click(); });
    connect(laInterval, &ArrowLimited::click, this, [this] { laInterval_click(); });
    connect(pbDrawRange, &QPushButton::clicked, this, [this] { pbDrawRange_Action(); });
    connect(puUnit, &QComboBox::currentIndexChanged, this, [this] { puUnit_Change(); });
    connect(laHighGZ, &ArrowLimited::click, this, [this] { laHighGZ_click(); });
    connect(laLowGZ, &ArrowLimited::click, this, [this] { laLowGZ_click(); });
    connect(cbPrior, &QCheckBox::clicked, this, [this] { cbPrior_Action(); });
    connect(lbPrior, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { lbPrior_CellAction(lbPrior->indexOfTopLevelItem(item), column); });
    // Only the name column is edited.
    lbPrior->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the edit triggers off, a double click is the one way this code opens an editor, and the
    // column test keeps it to the name.
    connect(lbPrior, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 1)
            lbPrior->editItem(item, 1);
    });
    connect(bbDeletePrior, &QPushButton::clicked, this, [this] { bbDeletePrior_Action(); });
    connect(pbStableFile, &QPushButton::clicked, this, [this] { pbStableFile_Action(); });
    connect(pbStableNote, &QPushButton::clicked, this, [this] { pbStableNote_Action(); });

    // The lambdas keep a reference to the palette, not a copy, so a clicked square writes into the
    // colours the design uses. The palette object must therefore live as long as these
    // connections.
    Palette& pal = *App::instance().Vorn->PAL;
    connect(cnTestWt, &squColor::mouseUp, this, [this, &pal] { squareClicked(cnTestWt, pal.colorTestWt, true); });
    connect(cnDesignWt, &squColor::mouseUp, this,
            [this, &pal] { squareClicked(cnDesignWt, pal.colorDesignWt, true); });
    connect(cnVectorGravity, &squColor::mouseUp, this,
            [this, &pal] { squareClicked(cnVectorGravity, pal.colorVectorGravity, true); });
    connect(cnVectorBuoy, &squColor::mouseUp, this,
            [this, &pal] { squareClicked(cnVectorBuoy, pal.colorVectorBuoy, true); });
    connect(cnZeroZero, &squColor::mouseUp, this,
            [this, &pal] { squareClicked(cnZeroZero, pal.colorZeroZero, false); });
    // The squares for prior curves have no palette entry to update. A click only redraws the
    // graph, where those curves appear.
    for (squColor* s : cnC)
        connect(s, &squColor::mouseUp, this, [this] { RedrawGraph(); });

    cnCGHost->setOpener([this] { cnCG->Event_Open(); });
    connect(cnCG, &cnIsotropic::TellWindowOpen, this, [this] {
        // The section at the centre of buoyancy, heeled to any angle, with the
        // centre of gravity as high as its arrows allow.
        Kayak& k = *App::instance().Vorn;
        const int h = k.storedNow(WriteReadCore::iSeamMaxWth) / 2;
        const int draft = k.storedNow(WriteReadCore::iRockMaxDrft);
        cnCG->xMax = h + 1;
        // 750 is the highest setting of laHeight, measured from the hull bottom, so subtracting
        // the draft turns it into a height above the origin. With a width of 560 and a draft of
        // 100, h is 280 and xMin is -max(281, 651) = -651. That leaves room at the side for a high
        // centre of gravity when the hull is heeled to 90 degrees.
        cnCG->xMin = -std::max(h + 1, 750 - draft + 1);
        cnCG->yMax = std::max({k.SV->iHighestDeck + 1, 750 - draft + 1, h + 1});
        cnCG->yMin = -std::max(draft + 1, h + 1);
        cnCG->InitialDimension();
    });
    cnTiltHost->setOpener([this] { cnTilt->Event_Open(); });
    // The first tilt drawing and later size changes go through the same timer, so both end in
    // tiRefresh_Action.
    connect(cnTilt, &cnIsotropic::TellWindowOpen, tiRefresh, qOverload<>(&QTimer::start));
    connect(cnTiltHost, &CanvasHost::resized, tiRefresh, qOverload<>(&QTimer::start));
    cnStableGraphHost->setOpener([this] { cnStableGraph->Event_Open(); });
    connect(cnStableGraph, &cnGraph::TellWindowOpen, this, [this] {
        const WindowManager& wm = *App::instance().WM;
        cnStableGraph->InitialDimension(-2, 90, wm.StableMinusX, wm.StablePlusX);
    });

    // The window is the parent, so Qt deletes the calculator with it. Its signals feed
    // sweepDegree, sweepPicture and sweepEnded.
    StabilityCalcInstance = new StabilityCalc(this);
    connect(StabilityCalcInstance, &StabilityCalc::degreeDone, this,
            [this](const HeelSweep::Degree& d) { sweepDegree(d); });
    connect(StabilityCalcInstance, &StabilityCalc::pictureReady, this,
            [this](const HeelSweep::Picture& p) { sweepPicture(p); });
    connect(StabilityCalcInstance, &StabilityCalc::sweepEnded, this,
            [this](const HeelSweep::Outcome& o, const QList<DialogService::Message>& m) { sweepEnded(o, m); });
}

void winStable::openControls()
{
    App& app = App::instance();
    Kayak& k = *app.Vorn;
    // The test weight: the design displacement in whole kilograms.
    designWt = k.CA->rDisplacement * 0.001;
    stTestWt_->value = designWt;
    stTestWt_->round = 0;
    stTestWt_->valueDisplay();
    // The fraction is cut off, not rounded: 102.7 kg gives 102, so the arrows start at 102 and run
    // from 102 / 4 = 25 to 408. tiPoly_Action later replaces the upper limit with one taken from
    // the hull's volume.
    const int whole = static_cast<int>(designWt);
    laTestWt->setMaxAllow(whole * 4);
    laTestWt->setMinAllow(whole / 4);
    laTestWt->setValue(whole);
    laTestWt->jump = 1;
    laTestWt->shiftJump = 10;
    laTestWt->shiftControlJump = 50;

    laHeight->setMaxAllow(750);
    laHeight->setMinAllow(1);
    // The real starting height of 250 is set in Event_Open, once the seat height is known.
    laHeight->setValue(-999999);
    laHeight->jump = 1;
    laHeight->shiftJump = 10;
    laHeight->shiftControlJump = 100;

    laHeel->setMinAllow(0);
    laHeel->setMaxAllow(90);
    laHeel->setValue(0);
    laHeel->jump = 1;
    laHeel->shiftJump = 5;
    laHeel->shiftControlJump = 10;
    slAngleChoose->setRange(0, 90);
    // The slider stays silent until there is a curve to follow; IfStabilityGraphInfoKnown switches
    // its response on and off.
    slAngleChoose->respondToChange = false;
    slAngleChoose->setValue(0);

    // The limits, 1 to 20 above and -30 to -1 below, keep zero righting arm between the two ends
    // of the axis.
    laHighGZ->setMaxAllow(20);
    laHighGZ->setMinAllow(1);
    laHighGZ->setValue(app.WM->StablePlusX);
    laLowGZ->setMaxAllow(-1);
    laLowGZ->setMinAllow(-30);
    laLowGZ->setValue(app.WM->StableMinusX);
    for (ArrowLimited* a : {laHighGZ, laLowGZ}) {
        a->jump = 1;
        a->shiftJump = 2;
        a->shiftControlJump = 5;
    }
    // These are the bare numbers; Event_Open writes them again through ConvertGZ_Unit.
    stHighGZ->setText(QString::number(app.WM->StablePlusX));
    stLowGZ->setText(QString::number(app.WM->StableMinusX));
    {
        // Adding the first item to an empty combo box changes its current index. Without the
        // blocker that would run puUnit_Change and redraw the graph in the middle of the setup.
        const QSignalBlocker quiet(puUnit);
        puUnit->addItems(RightingArmUnit::rowTexts());
        puUnit->setCurrentIndex(0);
    }
    openRange();
    openSquares();

    lbPrior->setHeaderLabels({QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Time"),
                              QStringLiteral("Ht"), QStringLiteral("Wt")});
    for (int c = 2; c < 5; ++c)
        lbPrior->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    try {
        FillPriorListBox();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable lbPrior Open"));
    }
    cbPrior->setChecked(false);
    // The box for prior curves is of use only when at least one has been archived. changeEvent and
    // rememberStabilityData show it later when the first one arrives.
    cbPrior->setVisible(app.OldStable->numPrior > 0);
}

// Gives each square its starting colour. Five of the eight prior colours come from the palette and
// three are fixed here, and cnC must hold at least eight squares because the loop indexes it
// directly.
void winStable::openSquares()
{
    const Palette& pal = *App::instance().Vorn->PAL;
    const auto start = [](squColor* s, const QColor& colour) {
        s->myColor = colour;
        s->defaultColor = colour;
        s->update();
    };
    start(cnTestWt, pal.colorTestWt);
    start(cnDesignWt, pal.colorDesignWt);
    start(cnVectorGravity, pal.colorVectorGravity);
    start(cnVectorBuoy, pal.colorVectorBuoy);
    start(cnZeroZero, pal.colorZeroZero);
    const QColor priors[8] = {pal.cs11,         pal.cs03,        QColor(244, 188, 0), QColor(64, 128, 0),
                              QColor(128, 255, 0), pal.colorPurple, pal.cs10,            pal.cs01};
    for (int k = 0; k < 8; ++k)
        start(cnC[k], priors[k]);
}

void winStable::openRange()
{
    const int length = App::instance().Vorn->storedNow(WriteReadCore::iLength);
    // The length is in millimetres while the range counts centimetres. A 5000 mm hull gives 499 as
    // the last start, 500 as the last stop and min(250, 100) = 100 as the largest interval. Only
    // hulls shorter than 2000 mm get a smaller interval limit.
    const int lastPolygon = static_cast<int>(length * 0.1 - 1);
    const int lengthCM = static_cast<int>(length * 0.1);
    const int interval = std::min(length / 20, 100);
    const auto field = [](EditField_PosInteger* f, int lo, int hi, int v) {
        f->minAllow = lo;
        f->maxAllow = hi;
        f->value = v;
        f->value2Text();
    };
    // The arrows get the same starting values as the fields, since each pair shows one number and
    // the handlers further down keep them equal.
    const auto stepper = [](ArrowLimited* a, int lo, int hi, int v, int j, int s, int sc) {
        a->setMinAllow(lo);
        a->setMaxAllow(hi);
        a->setValue(v);
        a->jump = j;
        a->shiftJump = s;
        a->shiftControlJump = sc;
    };
    field(efStart, 5, lastPolygon, 30);
    field(efStop, 40, lengthCM, lengthCM);
    field(efInterval, 10, interval, 30);
    stepper(laStart, 5, lastPolygon, 30, 1, 10, 100);
    stepper(laStop, 40, lengthCM, lengthCM, 1, 10, 100);
    stepper(laInterval, 20, interval, 30, 1, 5, 10);
}

// ---- window events ----------------------------------------------------------------

void winStable::Event_Open()
{
    try {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        // The part of the window's height that lies outside body. The stored size is that of body
        // alone, as Event_Close saves it, so this is added back to the height.
        const int bar = height() - body->height();
        setMinimumSize(DesignWidth, DesignHeight + bar);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + bar);
        resize(app.WM->StableWth, app.WM->StableHt + bar);
        move(1, 44);
        app.WM->NewWindowIs(WindowManager::Stable);
        setWindowTitle(titleText());
        VisibleInvisible(false);
        // The test weight opens equal to the design weight, so one text serves both displays.
        const QString pounds = NumberFormat::format(laTestWt->value() * Pounds, QStringLiteral("###,##0"))
                               + QStringLiteral(" lbs");
        stDesignWtImp->setText(pounds);
        stTestWtImp->setText(pounds);
        stDesignWt_->setText(stTestWt_->text());
        TestWt = designWt;
        stHeel_->setText(QStringLiteral("0"));
        k.PolyVorn->CalcPolyNum(k.storedNow(WriteReadCore::iLength));
        k.PolyVorn->CreateThePolys(k.storedNow(WriteReadCore::iLength));
        setWindowTitle(k.kayakCore->coreNow_Str.get2(0) + QStringLiteral(": Performing Initial Stability Calculations"));
        // The hull is built in the timer's handler, after control returns to the event loop. The
        // window can then appear with the title above before the long work begins.
        tiPoly->start();
        akCentXCentY_WL_GZ.myRedim(-1);
        akCentXCentY_WL_GZ.myRedim(90);
        // Turns millimetres into the centimetre index of a section: 2496 becomes 249.6 and then
        // 250. findSeatHeight reads this index, so it has to be set first.
        CenterBuoyCM = static_cast<int>(std::lround(k.CA->iCenterBuoy * 0.1));
        findSeatHeight();
        stSeatHeight_->setText(NumberFormat::format(seatOverDraft * 0.1, QStringLiteral("###,##0.0"))
                               + QStringLiteral(" cm"));
        // The centre of gravity starts 250 mm above the hull bottom. With a draft of 110 and
        // seatOverDraft at 15, it lies 140 above the origin and 235 above the seat. findSeatHeight
        // must have run by now, or htFromSeat would use an old seat height.
        htFromBottomOfBoat = 250;
        CG_DistanceFromZeroZero = 250 - k.storedNow(WriteReadCore::iRockMaxDrft);
        htFromSeat = 250 - seatOverDraft;
        laHeight->setValue(250);
        HeightText();
        // Cleared before the two labels are written, because ConvertGZ_Unit would otherwise use
        // the weight of an earlier curve instead of the test weight.
        StabilityGraphInfoKnown = false;
        stHighGZ->setText(ConvertGZ_Unit(laHighGZ->value()));
        stLowGZ->setText(ConvertGZ_Unit(laLowGZ->value()));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable Open"));
    }
}

// Finds how high the seat lies above the hull bottom, from the section at the centre of buoyancy.
// The hull's height is read 110 mm out from the centreline and the draft is added: a reading of
// -95 with a draft of 110 gives 15.
void winStable::findSeatHeight()
{
    Kayak& k = *App::instance().Vorn;
    // An index past the last section makes at() throw; Event_Open catches that and reports it.
    const CrossSection& section = k.XG->axXS.at(static_cast<std::size_t>(CenterBuoyCM));
    // The reading is taken 110 mm out, so the section has to be at least 220 mm wide. A half width
    // of 105 gives 210 and fails. The seat height then becomes 0, which makes the height from the
    // seat equal to the height from the hull bottom.
    if (2 * section.rSeamHalfWth < 220) {
        FailureReporter::show(QStringLiteral("Very unusual kayak shape: Cannot figure out seat height"));
        seatOverDraft = 0;
        return;
    }
    seatOverDraft = static_cast<int>(
        std::lround(k.storedNow(WriteReadCore::iRockMaxDrft) + section.rChosenSideHullY_X(110)));
}

void winStable::changeEvent(QEvent* event)
{
    ShellWindow::changeEvent(event);
    // Qt sends ActivationChange when a window loses focus as well as when it gains it, so the
    // second test lets only the gain through.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || isClosing())
        return;
    try {
        PriorStability& prior = *App::instance().OldStable;
        // A sweep's own recording archives the pending result.
        if (sweepActive)
            return;
        prior.ArchiveCurrent();
        if (prior.numPrior > 0)
            cbPrior->setVisible(true);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable Activate"));
    }
}

// Watches body for size changes and the design weight for mouse presses. Neither is consumed here:
// the event always goes on to the base class, which decides what happens to it.
bool winStable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body && event->type() == QEvent::Resize) {
        // The layout moves the controls first, so the timer's redraw finds the canvases at their
        // new size. Starting a running timer restarts its wait, so quick resizes push the redraw
        // back instead of piling up.
        layout_->resized(body->size());
        tiRefresh->start();
    }
    // The enabled test matters because pbGraph_Action disables this display for the length of a
    // sweep.
    if (watched == stDesignWt && event->type() == QEvent::MouseButtonPress && stDesignWt->isEnabled())
        stDesignWt_MouseDown();
    return ShellWindow::eventFilter(watched, event);
}

void winStable::Event_Close()
{
    App& app = App::instance();
    // A running sweep stops first; its partial result is dropped.
    if (sweepActive) {
        // The wait comes before anything is torn down, so no calculation is running when heel and
        // the polygons go.
        StabilityCalcInstance->cancelAndWait();
        // Sweep signals delivered after this point find the flag cleared and return at once.
        // sweepEnded therefore does not restore the menus, which is why it is done here.
        sweepActive = false;
        app.WM->menuEnableStatus = 0;
        app.Event_EnableMenuItems();
    }
    try {
        // The timers stop first because their handlers draw from the heel section and the hull
        // polygons released below.
        for (QTimer* t : {tiChangeGraph, tiHeavyLight, tiPoly, tiRefresh})
            t->stop();
        const QSize available = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize()
                                                                 : body->size();
        // The size is limited to the available screen before it is kept for the next opening.
        // Without a primary screen, the body's own size serves as the limit.
        const QSize kept = WindowManager::clampedToScreen(body->size(), available);
        app.WM->StableWth = kept.width();
        app.WM->StableHt = kept.height();
        app.WM->StableMinusX = laLowGZ->value();
        app.WM->StablePlusX = laHighGZ->value();
        heel.reset();
        app.Vorn->PolyVorn->DestroyThePolys();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winStable winStable: Close"));
        FailureReporter::show(FailureReporter::handlerBlock(QStringLiteral("winStable"), QStringLiteral("winStable"),
                                                            QStringLiteral("Close"), QStringLiteral("winStable.Close")));
    }
}

void winStable::EnableMenuItems()
{
}

// ---- hull polygons ----------------------------------------------------------------

void winStable::tiPoly_Action()
{
    try {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        // The result tells whether the hull can carry the design displacement. The outlines and
        // volumes below are wanted either way, so a false result only removes the waterline.
        const bool reached = k.PolyVorn->BuildFor(k);
        heel = std::make_unique<HeelSection>(HeelSection::Inputs::fromDesign(k));
        // A design displacement the hull cannot carry leaves no waterline.
        if (!reached)
            heel->allWaterline.reset();
        // Fills the outlines that sweepInputs later copies for the calculation.
        heel->fillAllVertices(*k.XG, k.storedNow(WriteReadCore::iEnter), k.storedNow(WriteReadCore::iLeave),
                              k.storedNow(WriteReadCore::iSideType), k.storedNow(WriteReadCore::iDeckType));
        polygonsBuilt = true;
        const HullVolumeTexts texts =
            HullVolumeTexts::of(k.PolyVorn->totalDisplacementKG, k.PolyVorn->totalCenterGravity,
                                k.storedNow(WriteReadCore::iRockMaxDrft), app.Prefer->Imperial != 0);
        // The cap follows from the total volume, known only now that the polygons exist. The
        // weight already chosen is kept.
        laTestWt->setMaxAllowKeepingValue(texts.testWeightCap);
        stTotalVolume_->setText(texts.kilograms);
        stTotalVolumeCubeM->setText(texts.cubicMetres);
        stTotalVolumeCubeFt->setText(texts.cubicFeet);
        stTotalVolumeLbs->setText(texts.pounds);
        setWindowTitle(titleText());
        // Has to come after heel and its waterline are settled, because it enables the graph
        // button by asking hasWaterline.
        VisibleInvisible(true);
        lzCenterGravity->setText(texts.centreOfGravity);
        lzCenterGravity->show();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable tiPoly Action"));
    }
}

// Tells a missing waterline from a real one. It is false both before tiPoly_Action has created
// heel and when no level was found for the weight.
bool winStable::hasWaterline() const
{
    return heel && heel->allWaterline.has_value();
}

// Returns 0.0 when there is no waterline, but 0.0 can also be a real level. Callers that need to
// know the difference must ask hasWaterline first.
double winStable::allWaterline() const
{
    return hasWaterline() ? *heel->allWaterline : 0.0;
}

bool winStable::isSweeping() const
{
    return sweepActive;
}

// Copies the design, weight, heights and waterline as they stand now, so that the result can be
// stored and reported with the condition it was computed for. The table and the friction are added
// by sweepEnded.
SweepRecord winStable::sweepCondition() const
{
    SweepRecord record;
    record.takeDesign(*App::instance().Vorn);
    record.designWt = designWt;
    record.testWeightKg = laTestWt->value();
    record.allWaterline = allWaterline();
    record.flatCentroidY = heel ? heel->CentroidY_Flat() : 0.0;
    record.seatOverDraft = seatOverDraft;
    record.htFromBottomOfBoat = htFromBottomOfBoat;
    record.htFromSeat = htFromSeat;
    return record;
}

// ---- control states ---------------------------------------------------------------

void winStable::VisibleInvisible(bool visible)
{
    for (QWidget* c : std::initializer_list<QWidget*>{stTotalVolumeCubeM, stTotalVolumeCubeFt, stTotalVolume_,
                                                      stTotalVolumeLbs, stWaterline_, laTestWt, laHeight})
        c->setVisible(visible);
    // No sweep starts without a waterline that carries the test weight.
    pbGraph->setEnabled(visible && hasWaterline());
    pbDrawRange->setEnabled(visible);
}

void winStable::IfStabilityGraphInfoKnown(bool known)
{
    try {
        // A known curve disables the button, since the same condition would give the same curve.
        // Changing the weight or the height calls this with false and brings it back, provided
        // there is a waterline and no sweep is running.
        pbGraph->setEnabled(!known && polygonsBuilt && hasWaterline() && !sweepActive);
        // A note is attached to a stored row, so a curve alone is not enough: lastInsertedRow must
        // be above 0.
        pbStableNote->setEnabled(known && lastInsertedRow > 0);
        pbStableFile->setEnabled(known);
        for (QWidget* c : std::initializer_list<QWidget*>{laHeel, stHeel, stHeel_, slAngleChoose})
            c->setVisible(known);
        slAngleChoose->respondToChange = known;
        // Without a curve there is no angle to follow, so the heel returns to upright and the axis
        // is drawn afresh.
        if (!known) {
            laHeel->setValue(0);
            DrawAxis();
        }
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winStable IfStabilityGraphInfoKnown"));
    }
}

// Locks or frees the controls around a sweep. Enabling switches on the note and file buttons and
// shows laHeel whether or not a curve exists, so a call with true must be followed by
// IfStabilityGraphInfoKnown, as sweepEnded does.
void winStable::EnableDisableControls(bool enable)
{
    try {
        for (QWidget* c : std::initializer_list<QWidget*>{pbStableNote, pbStableFile, pbDrawRange, efInterval,
                                                          efStart, efStop})
            c->setEnabled(enable);
        for (QWidget* c : std::initializer_list<QWidget*>{laHeight, laTestWt, laHeel, laStart, laStop, laInterval,
                                                          laLowGZ, laHighGZ, cbPrior})
            c->setVisible(enable);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winStable EnableDisableControls"));
    }
}

// ---- test weight and height of the centre of gravity -------------------------------

void winStable::laTestWt_click()
{
    // Each click restarts the half-second wait, so the waterline search runs once the weight has
    // settled and not for every step of the arrows.
    tiHeavyLight->setInterval(500);
    tiHeavyLight->start();
    stTestWt_->value = laTestWt->value();
    stTestWt_->valueDisplay();
    TestWt = laTestWt->value();
    if (App::instance().Prefer->Imperial != 0)
        stTestWtImp->setText(NumberFormat::format(laTestWt->value() * Pounds, QStringLiteral("###,##0"))
                             + QStringLiteral(" lbs"));
    else
        stTestWtImp->clear();
    laHeel->setValue(0);
    DrawAllLevelPolys();
    // Cleared before the two axis labels are written, so that ConvertGZ_Unit works with the new
    // weight and not that of the outdated curve.
    StabilityGraphInfoKnown = false;
    IfStabilityGraphInfoKnown(false);
    stHighGZ->setText(ConvertGZ_Unit(laHighGZ->value()));
    stLowGZ->setText(ConvertGZ_Unit(laLowGZ->value()));
    DrawCG();
}

void winStable::stDesignWt_MouseDown()
{
    // The test condition stays as it is while a sweep runs.
    if (sweepActive)
        return;
    try {
        tiHeavyLight->setInterval(500);
        tiHeavyLight->start();
        // Nothing needs resetting when the test weight is already within a gram of the design
        // weight.
        if (std::abs(TestWt - designWt) > 0.001) {
            TestWt = designWt;
            // The arrows take whole kilograms and lose the fraction: for 102.7 they hold 102,
            // while TestWt and the display's value keep 102.7.
            laTestWt->setValue(static_cast<int>(TestWt));
            stTestWt_->value = designWt;
            stTestWt_->round = 0;
            stTestWt_->valueDisplay();
            stTestWtImp->setText(stDesignWtImp->text());
            // While a curve is shown, the labels depend on the weight it was computed for, and
            // that has not changed here.
            if (!StabilityGraphInfoKnown) {
                stHighGZ->setText(ConvertGZ_Unit(laHighGZ->value()));
                stLowGZ->setText(ConvertGZ_Unit(laLowGZ->value()));
            }
        }
        DrawCG();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winStable stDesignWt MouseDown"));
    }
}

void winStable::laHeight_click()
{
    htFromBottomOfBoat = laHeight->value();
    // One setting is kept in three forms. A height of 300 with the seat at 15 and a draft of 110
    // gives 285 above the seat and 190 above the origin. They must change together, because the
    // sweep uses the last and its record the other two.
    htFromSeat = htFromBottomOfBoat - seatOverDraft;
    CG_DistanceFromZeroZero = htFromBottomOfBoat - App::instance().Vorn->storedNow(WriteReadCore::iRockMaxDrft);
    HeightText();
    laHeel->setValue(0);
    DrawAllLevelPolys();
    // The righting arm depends on the height, so the old curve no longer holds. The flat waterline
    // depends on the weight alone, so tiHeavyLight is not started here.
    StabilityGraphInfoKnown = false;
    IfStabilityGraphInfoKnown(false);
    DrawCG();
}

void winStable::tiHeavyLight_Action()
{
    try {
        GetFlatWaterlineForWeight();
        DrawAllLevelPolys();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable tiHeavyLight Action"));
    }
}

void winStable::GetFlatWaterlineForWeight()
{
    // heel is still null if the timer fires before the polygons are built.
    if (!heel)
        return;
    const std::optional<QString> variance = heel->GetFlatWaterlineForWeight(laTestWt->value());
    // No text returned means the label keeps what it shows.
    if (variance)
        stWaterline_->setText(*variance);
    // Without a waterline for this weight no sweep can start.
    if (!StabilityGraphInfoKnown && !sweepActive)
        pbGraph->setEnabled(polygonsBuilt && hasWaterline());
}

void winStable::HeightText()
{
    stHeight_->setText(NumberFormat::format(htFromBottomOfBoat * 0.1, QStringLiteral("-###,##0.0")));
    // Goes negative when the centre of gravity is set below the seat: a height of 10 with the seat
    // at 15 gives -5 mm, or -0.5 cm.
    stHeightFromSeat_->setText(NumberFormat::format(htFromSeat * 0.1, QStringLiteral("-###,##0.0")));
    // 0 blanks the imperial displays, 1 gives feet and inches, and 2 gives decimal feet. Another
    // value leaves the old texts in place.
    switch (App::instance().Prefer->Imperial) {
    case 0:
        stHeightIMP->clear();
        stHeightFromSeatIMP->clear();
        break;
    case 1:
        stHeightIMP->setText(GeneralMethods::sFeetInch(htFromBottomOfBoat));
        stHeightFromSeatIMP->setText(GeneralMethods::sFeetInch(htFromSeat));
        break;
    case 2:
        stHeightIMP->setText(
            GeneralMethods::sDecimalFeet(RealToInt::truncateWide(htFromBottomOfBoat, QStringLiteral("height"))));
        stHeightFromSeatIMP->setText(GeneralMethods::sDecimalFeet(
            RealToInt::truncateWide(htFromSeat, QStringLiteral("height from the seat"))));
        break;
    default:
        break;
    }
}

// ---- heel angle -------------------------------------------------------------------

void winStable::laHeel_click()
{
    stHeel_->setText(NumberFormat::format(laHeel->value(), QStringLiteral("###,##0")));
    // The slider is muted while it takes the new angle. Otherwise its change would run
    // slAngleChoose_TellWindowValueChanged and repeat the work done here.
    slAngleChoose->respondToChange = false;
    slAngleChoose->setValue(laHeel->value());
    slAngleChoose->respondToChange = true;
    RedrawGraph();
    tiChangeGraph->start();
}

void winStable::slAngleChoose_TellWindowValueChanged()
{
    // laHeel holds the angle for both controls. tiChangeGraph_Action reads it from there, so the
    // slider's value has to be copied before the timer fires.
    laHeel->setValue(slAngleChoose->value());
    stHeel_->setText(NumberFormat::format(slAngleChoose->value(), QStringLiteral("###,##0")));
    RedrawGraph();
    tiChangeGraph->start();
}

void winStable::tiChangeGraph_Action()
{
    try {
        // The angle is read when the timer fires, not when it was started, so a fast drag ends
        // with a picture of the last angle.
        JustDrawOneTiltPicture(laHeel->value());
        DrawCG();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable tiChangeGraph Action"));
    }
}

void winStable::tiRefresh_Action()
{
    try {
        // The canvas dimensions are renewed first, because the tilt picture is drawn to them.
        Refresh_cnTiltDimensions();
        JustDrawOneTiltPicture(laHeel->value());
        DrawCG();
        RedrawGraph();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable tiRefresh Action"));
    }
}

// ---- graph axis and unit ----------------------------------------------------------

void winStable::puUnit_Change()
{
    stY_AxisUnit->setText(RightingArmUnit::caption(puUnit->currentIndex()));
    stHighGZ->setText(ConvertGZ_Unit(laHighGZ->value()));
    stLowGZ->setText(ConvertGZ_Unit(laLowGZ->value()));
    RedrawGraph();
}

void winStable::laHighGZ_click()
{
    stHighGZ->setText(ConvertGZ_Unit(laHighGZ->value()));
    RedrawGraph();
}

void winStable::laLowGZ_click()
{
    stLowGZ->setText(ConvertGZ_Unit(laLowGZ->value()));
    RedrawGraph();
}

QString winStable::ConvertGZ_Unit(int value) const
{
    // A moment is the arm times the weight the curve was computed for.
    const int weightKg = StabilityGraphInfoKnown ? shownSweep.testWeightKg : laTestWt->value();
    // The weight is handed over in grams: 85 kg goes in as 85000.0.
    return RightingArmUnit::ConvertGZ_Unit(puUnit->currentIndex(), value, weightKg * 1000.0);
}

// ---- section range ----------------------------------------------------------------

void winStable::efStart_TellWindowLostFocus()
{
    // A start typed beyond the stop pulls the stop up to it: 300 against 200 makes both 300.
    if (efStop->value < efStart->value) {
        efStop->value = efStart->value;
        laStop->setValue(efStart->value);
        efStop->value2Text();
    }
    // sweepInputs reads the arrows and not the fields, so a typed number reaches the sweep only
    // through this copy. The same holds for the stop and the interval.
    laStart->setValue(efStart->value);
}

void winStable::efStop_TellWindowLostFocus()
{
    // A stop typed below the start moves the start to one less: 200 against 300 puts the start at
    // 199.
    if (efStop->value < efStart->value) {
        efStart->value = efStop->value - 1;
        laStart->setValue(efStop->value - 1);
        efStart->value2Text();
    }
    laStop->setValue(efStop->value);
}

void winStable::efInterval_TellWindowLostFocus()
{
    laInterval->setValue(efInterval->value);
}

void winStable::laStart_click()
{
    // Stepping the start past the stop moves the stop one beyond it: 300 against 299 gives 301.
    // This stays within the hull, because the last start allowed is one less than the last stop.
    if (efStop->value < laStart->value()) {
        efStop->value = laStart->value() + 1;
        laStop->setValue(laStart->value() + 1);
        efStop->value2Text();
    }
    efStart->value = laStart->value();
    efStart->value2Text();
}

void winStable::laStop_click()
{
    // Stepping the stop below the start brings the start down to the same number.
    if (laStop->value() < efStart->value) {
        efStart->value = laStop->value();
        laStart->setValue(laStop->value());
        efStart->value2Text();
    }
    efStop->value = laStop->value();
    efStop->value2Text();
}

void winStable::laInterval_click()
{
    efInterval->value = laInterval->value();
    efInterval->value2Text();
}

void winStable::pbDrawRange_Action()
{
    DrawAllLevelPolys();
}

// ---- colour squares ---------------------------------------------------------------

void winStable::squareClicked(squColor* square, QColor& paletteColour, bool redraw)
{
    // paletteColour refers to the palette's own entry, so the assignment changes what later
    // drawing uses. The redraw repaints the centre of gravity picture; the zero point's square is
    // connected without it.
    paletteColour = square->myColor;
    if (redraw)
        DrawCG();
}
