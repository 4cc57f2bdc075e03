// The cross-section window's life: failure boundaries, opening, activation,
// closing, the refresh triggers, the menu-enabling event, and the binding and
// opening of its controls.
#include "windows/widgets/winCrossX.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/WindowManager.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <exception>

namespace {

// The body's size as laid out, the menu bar not counted. Event_Open takes it as the smallest size
// allowed and lets the body grow to 3060 by 1444, three times the width and twice the height.
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

using EditedDesign::design;

}  // namespace

void winCrossX::Event_Open()
{
    handlers.shown(QStringLiteral("Open"), [this] {
        App& app = App::instance();
        // The height outside the body, measured before the resize changes it. The remembered
        // height and both limits are the body's own, so this is added to each: with 22 pixels
        // outside, the least window height is 722 + 22 = 744 and the greatest 1444 + 22 = 1466.
        const int extra = height() - body->height();
        resize(app.WM->CrossX_Wth, app.WM->CrossX_Ht + extra);
        move(1, 44);
        setMinimumSize(DesignWidth, DesignHeight + extra);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + extra);
        setWindowTitle(titleText());
        // Arms the controls. showDesignValues lowers the slider's flag while it loads and puts
        // back the state it found, so a load made before this point does not arm the slider.
        slLocation->respondToChange = true;
        slArchFairCircle->respondToChange = true;
        puSide->respondToChange = true;
        puDeck->respondToChange = true;
        puTransparent->respondToChange = true;
        ShowHideSliders();
        app.WM->NewWindowIs(WindowManager::CrossX);
        // The section canvas has its world box before anything draws on it.
        cnMainXS->setImageSize(cnMainXSHost->size());
        RedimensionCanvas();
        LocationSync();
        ImperialLocation();
        haveActivated = false;
        tiLocatorGraphic->start();
    });
}

void winCrossX::Event_Activate()
{
    handlers.shown(QStringLiteral("Activate"), [this] {
        // The flag is raised before the work, so an activation that arrives while the sections are
        // being solved returns at once. A failure in the work is not tried again until Event_Open
        // lowers the flag.
        if (haveActivated)
            return;
        haveActivated = true;
        design().XG->UpdateAllXS();
        // The opening read the station from sections that may have been
        // solved before the last edit (a tweak switched on): the read-outs
        // and the station's section show them as now solved.
        LocationSync();
        ImperialLocation();
        RefreshLocationDraw();
    });
}

void winCrossX::Event_Close()
{
    // The timers stop first, so no refresh comes to a window that is closing. One try block covers
    // all the steps: if one throws, the ones after it are skipped, and what they would have
    // remembered keeps its former value.
    try {
        tiLocatorGraphic->stop();
        tiRefresh->stop();
        App& app = App::instance();
        app.Vorn->kayakCore->saveSnapIfEnoughTimeElapsed();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize available = screen ? screen->availableSize() : body->size();
        const QSize kept = WindowManager::clampedToScreen(body->size(), available);
        app.WM->CrossX_Wth = kept.width();
        app.WM->CrossX_Ht = kept.height();
        app.memoryBank.insert(QStringLiteral("xSec_Start"), laStart->value());
        app.memoryBank.insert(QStringLiteral("xSec_Interval"), laInterval->value());
        app.memoryBank.insert(QStringLiteral("xSec_Stop"), laStop->value());
        // openControls reads this under the same key at the next opening and takes every value but
        // 0 as checked.
        app.memoryBank.insert(QStringLiteral("xSec_cbShowLocation_State"), cbShowLocation->isChecked() ? 1 : 0);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winCrossX winCrossX: Close"));
    }
}

void winCrossX::EnableMenuItems()
{
    if (LocalChange)
        design().UM->totalVolumeUp2D = false;
}

bool winCrossX::eventFilter(QObject* watched, QEvent* event)
{
    // A resize of the body moves the controls at once but puts off the drawing. Starting a running
    // QTimer begins its wait again, so while the user drags the edge the canvases wait until the
    // sizes stop coming.
    if (watched == body && event->type() == QEvent::Resize) {
        layout_->resized(body->size());
        tiRefresh->start();
    }
    return ShellWindow::eventFilter(watched, event);
}

void winCrossX::showEvent(QShowEvent* event)
{
    ShellWindow::showEvent(event);
    // The canvases are drawn half a second after the window appears.
    tiRefresh->start();
}

void winCrossX::keyPressEvent(QKeyEvent* event)
{
    // The key goes on to its normal handling; the space bar also refreshes.
    if (event->key() == Qt::Key_Space)
        pbRefresh->click();
    ShellWindow::keyPressEvent(event);
}

void winCrossX::changeEvent(QEvent* event)
{
    ShellWindow::changeEvent(event);
    // ActivationChange comes when the window loses activation as well as when it gains it; the
    // test keeps the gains.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void winCrossX::bindControls()
{
    bindShapeControls();
    bindStationControls();
    bindColourControls();
    bindRangeControls();

    connect(pbRefresh, &QPushButton::clicked, this, [this] {
        // Asks for the keys held at this moment. Space reaches this handler too, through the click
        // in keyPressEvent, so Shift and Control with the space bar also quit.
        const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
        // The quit is posted, not sent, so this handler returns before the application acts on it.
        if ((held & Qt::ShiftModifier) && (held & Qt::ControlModifier))
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
        else
            handlers.shown(QStringLiteral("pbRefresh Action"), [this] { RefreshClick(); });
    });
    connect(PushButton6, &QPushButton::clicked, this,
            [this] { handlers.shown(QStringLiteral("PushButton6 Action"), [this] { PushButton6_Action(); }); });
    connect(pbHexagon, &QPushButton::clicked, this,
            [this] { handlers.shown(QStringLiteral("pbHexagon Action"), [this] { pbHexagon_Action(); }); });
    cnMainXSHost->setOpener([this] { cnMainXS->Event_Open(); });
    connect(cnMainXSHost, &CanvasHost::mouseDown, this, [this] {
        handlers.shown(QStringLiteral("cnMainXS MouseDown"), [this] {
            if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
                cnMainXS->WhiteBackground();
            else
                RefreshLocationDraw();
        });
    });
    connect(cnMainXSHost, &CanvasHost::resized, tiRefresh, qOverload<>(&QTimer::start));
    connect(tiRefresh, &QTimer::timeout, this, [this] {
        handlers.shown(QStringLiteral("tiRefresh Action"), [this] { RefreshClick(); });
        // Whatever wait the timer had before its first timeout, the later ones are 500 ms.
        tiRefresh->setInterval(500);
    });
    connect(tiLocatorGraphic, &QTimer::timeout, this, [this] {
        handlers.shown(QStringLiteral("tiLocatorGraphic Action"), [this] { DrawGraphicThatShowsLocation(); });
    });
}

void winCrossX::openControls()
{
    Kayak& k = design();
    // What the window sets up once: the pop-ups' rows, the presentation's
    // choices and the palette's colours. Showing the design again leaves
    // them, and the user's picks among them, as they are.
    handlers.shown(QStringLiteral("Open"), [this] {
        const auto fill = [](NoChangePopUp* popUp, std::initializer_list<const char*> rows) {
            for (const char* row : rows)
                popUp->addItem(QLatin1String(row));
        };
        // The rows must keep this order: showDesignValues hands the design's stored side and deck
        // types straight to selectQuietly as the row to pick, so a row moved or inserted would
        // show another shape than the stored one.
        fill(puSide, {"Hollow", "Straight", "Bezier", "Sponson"});
        fill(puDeck, {"Semi-Ellipse", "Arch", "Bezier"});
        fill(puTransparent, {"Transparent", "Opaque: Bow", "Opaque: Stern", "Fog: Bow", "Fog: Stern", "Contour"});
        puTransparent->selectQuietly(0);
    });
    handlers.shown(QStringLiteral("Open"), [this, &k] {
        const Palette& pal = *k.PAL;
        const std::pair<squColor*, QColor> squares[] = {
            {cnWater, pal.colorWater},           {cnHullXS, pal.colorHullXS},
            {cnBowDeckXS, pal.colorBowDeckXS},   {cnSternDeckXS, pal.colorSternDeckXS},
            {cnBowSideXS, pal.colorBowSideXS},   {cnSternSideXS, pal.colorSternSideXS},
            {cnBowHullXS, pal.colorBowHullXS},   {cnSternHullXS, pal.colorSternHullXS},
            {cnHex, pal.colorHex},               {cnSeam, pal.colorSeam},
            {cnBirdSeam, pal.colorBirdSeam},     {cnBirdWater, pal.colorBirdWater},
            {cnSideSeam, pal.colorSideSeam},     {cnRocker, pal.colorRocker},
            {cnSideDeck, pal.colorSideDeck},     {cnAreaTooBig, pal.colorAreaTooBig},
            {cnLocation, pal.colorLocation}};
        for (const auto& [square, colour] : squares)
            squareOpen(square, colour);
        // Adding rows to an empty QComboBox makes the first one current and emits a signal. The
        // blocker stands before the rows go in, so neither that nor setting the stored choice
        // looks like a pick by the user. The same holds for puBiUniLat below.
        const QSignalBlocker quietDeckHull(puDeckHull);
        puDeckHull->addItems({QStringLiteral("Deck & Hull"), QStringLiteral("Deck Only"),
                              QStringLiteral("Underwater Only")});
        puDeckHull->setCurrentIndex(pal.XS_DeckHull);
        const QSignalBlocker quietUniBi(puBiUniLat);
        puBiUniLat->addItems({QStringLiteral("Bilateral"), QStringLiteral("Bow Lt, Stern Rt"),
                              QStringLiteral("Unilateral")});
        puBiUniLat->setCurrentIndex(pal.XS_UniBi);
    });
    showDesignValues();
    // The window's own settings, as the application remembers them from its
    // last closing.
    handlers.controlBlock(QStringLiteral("cbShowLocation"), QStringLiteral("Open"), [this] {
        const QMap<QString, int>& bank = App::instance().memoryBank;
        // Until a closing has stored the switch there is no entry. The throw then leaves the box
        // as it was and hands the case to the control's failure boundary, instead of taking the
        // missing entry for unchecked.
        const auto kept = bank.constFind(QStringLiteral("xSec_cbShowLocation_State"));
        if (kept == bank.constEnd())
            throw CheckedFailure("no remembered state");
        const QSignalBlocker quiet(cbShowLocation);
        cbShowLocation->setChecked(kept.value() != 0);
    });
    showRange(RangeFrom::Remembered);
    seMenu->setVisible(false);
}

void winCrossX::showDesignValues()
{
    // Runs at the opening and again from showDesignAgain, so it loads what belongs to the design
    // and leaves the window's own choices alone.
    Kayak& k = design();
    // The station panel reads the section at the station: the section group
    // must have one for every 10 mm of the length.
    handlers.shown(QStringLiteral("Open"), [&k] { k.UM->UpdateIfNecessary(QStringLiteral("dimXG")); });
    handlers.shown(QStringLiteral("Open"), [this, &k] {
        const Str1Int1Array& s = k.kayakCore->coreNow_Int;
        puSide->selectQuietly(s.get2(WriteReadCore::iSideType));
        puDeck->selectQuietly(s.get2(WriteReadCore::iDeckType));

        // The plain sliders are loaded silently: only a user's move edits.
        const auto load = [](QSlider* slider, QLabel* readOut, int value) {
            const QSignalBlocker quiet(slider);
            slider->setValue(value);
            // The label takes the slider's value, not the stored one, because a QSlider holds its
            // value within its range: with a maximum of 100, a stored 120 shows as 100 on both.
            readOut->setText(QString::number(slider->value()));
        };
        load(sbSideCp, stSideCp, s.get2(WriteReadCore::iSideCP));
        // The slider counts in tens of the stored number and the division drops the rest: 57 gives
        // 5. As the load is silent, the design keeps its 57 until the user moves the slider.
        load(sbFairRadius, stFairRadius, s.get2(WriteReadCore::iFairStraightSide) / 10);
        load(sbPeak, stPeak, s.get2(WriteReadCore::iDeckPeak));
        slArchFairCircle->setValueQuietly(s.get2(WriteReadCore::iFairArchDeck) / 5);
        stArchFairCircle->setText(QString::number(slArchFairCircle->value()));
    });
    handlers.shown(QStringLiteral("sbDeckCP: Open"), [this, &k] {
        const QSignalBlocker quiet(sbDeckCp);
        sbDeckCp->setValue(k.kayakCore->coreNow_Int.get2(WriteReadCore::iDeckCP));
        stDeckCp->setText(QString::number(sbDeckCp->value()));
    });
    handlers.shown(QStringLiteral("Open"), [this, &k] {
        const int length = k.kayakCore->coreNow_Int.get2(WriteReadCore::iLength);
        tfLocation->maxAllow = length;
        tfLocation->minAllow = 0;
        tfLocation->Value = k.iLocation;
        tfLocation->OK_Promulgate();
        laLocation->setMinAllow(0);
        laLocation->setMaxAllow(length);
        laLocation->jump = 10;
        laLocation->shiftJump = 100;
        laLocation->shiftControlJump = 200;
        laLocation->setValue(k.iLocation);
        // A new maximum below the current value makes a slider move by itself, so the flag goes
        // down before the maximum changes. Restoring the state found, not true, keeps a load
        // before Event_Open from arming the slider early.
        const bool armed = slLocation->respondToChange;
        slLocation->respondToChange = false;
        slLocation->setMaximum(length);
        slLocation->setValue(k.iLocation);
        slLocation->respondToChange = armed;
        stLocationImp->setText(GeneralMethods::imperialTextFromMM(k.iLocation));
    });
}

void winCrossX::showRange(RangeFrom from)
{
    rangeOpen(efStart, laStart, "Start", from);
    rangeOpen(efStop, laStop, "Stop", from);
    rangeOpen(efInterval, laInterval, "Interval", from);
}

void winCrossX::showDesignAgain()
{
    // The design comes first: the range is then held within the new length, and the drawing comes
    // last, when the controls already show the new values.
    showDesignValues();
    // What the user set in the window stays: the range of sections within
    // the limits of the hull's length, the section's switch as it is.
    showRange(RangeFrom::Shown);
    ShowHideSliders();
    RefreshClick();
}
