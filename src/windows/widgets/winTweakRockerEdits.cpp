// The rocker tweak window's handlers: arrows, canvas picks and insertions,
// the switch and buttons, the comb, the test and the rule report.
#include "windows/widgets/winTweakRocker.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/Dou8Array.h"
#include "core/FailureReporter.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "windows/RockerMagnifier.h"
#include "windows/RockerNudgeLimits.h"
#include "windows/RockerRuleReport.h"
#include "windows/TweakPointChoice.h"
#include "windows/TweakPointSearch.h"

#include <QCheckBox>
#include <QLabel>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

const QColor MarkerColour(0, 128, 64);
constexpr double PickTolerance = 150.0;
constexpr qint64 GraceTicks = 120;

Kayak& design()
{
    return *App::instance().Vorn;
}

bool held(Qt::KeyboardModifier key)
{
    return QGuiApplication::queryKeyboardModifiers() & key;
}

}  // namespace

void winTweakRocker::bindControls()
{
    const auto arrows = [this](UpDownArrows* control, const char* name, void (winTweakRocker::*step)(bool)) {
        for (bool up : {true, false}) {
            QToolButton* button = up ? control->upButton() : control->downButton();
            connect(button, &QToolButton::clicked, this, [this, name, step, up] {
                guardedControl(QLatin1String(name), up ? QStringLiteral("Up") : QStringLiteral("Down"),
                               [this, step, up] { (this->*step)(up); });
            });
        }
    };
    arrows(udaChosenPoint, "udaChosenPoint", &winTweakRocker::udaChosenPoint_Step);
    arrows(udaRockLocation, "udaRockLocation", &winTweakRocker::udaRockLocation_Step);
    arrows(udaRockHeight, "udaRockHeight", &winTweakRocker::udaRockHeight_Step);

    connect(pbRefresh, &QPushButton::clicked, this, [this] {
        guardedControl(QStringLiteral("pbRefresh"), QStringLiteral("Action"), [this] { refreshButtonClick(); });
    });
    // A state set by code acts as a click would.
    connect(cbTwkRockerOn, &QCheckBox::toggled, this, [this] {
        guardedControl(QStringLiteral("cbTwkRockerOn"), QStringLiteral("Action"), [this] { cbTwkRockerOn_Action(); });
    });
    connect(pbDeletePoint, &QPushButton::clicked, this, [this] {
        guardedControl(QStringLiteral("pbDeletePoint"), QStringLiteral("Action"), [this] { pbDeletePoint_Action(); });
    });
    connect(pbStartOver, &QPushButton::clicked, this, [this] {
        guardedControl(QStringLiteral("pbStartOver"), QStringLiteral("Action"), [this] { pbStartOver_Action(); });
    });
    connect(pbTest, &QPushButton::clicked, this, [this] {
        guardedControl(QStringLiteral("pbTest"), QStringLiteral("Action"), [this] { pbTest_Action(); });
    });
    connect(pbHair, &QPushButton::clicked, this, [this] {
        guardedBlock(QStringLiteral("pbHair"), QStringLiteral("Action"), [this] { pbHair_Action(); });
    });
    connect(pbError, &QPushButton::clicked, this, [this] {
        guardedBlock(QStringLiteral("pbError"), QStringLiteral("Action"), [this] { pbError_Action(); });
    });
    connect(cbWater, &QCheckBox::toggled, this, [this] {
        guardedControl(QStringLiteral("cbWater"), QStringLiteral("Action"), [this] { refreshButtonClick(); });
    });
    connect(tiRefresh, &QTimer::timeout, this,
            [this] { guardedShort(QStringLiteral("tiRefresh Action"), [this] { tiRefresh_Action(); }); });
    connect(tiShortlyAfterOpen, &QTimer::timeout, this, [this] {
        guardedControl(QStringLiteral("tiShortlyAfterOpen"), QStringLiteral("Action"),
                       [this] { tiShortlyAfterOpen_Action(); });
    });
    for (squColor* s : {cnTweak, cnNonTwk, cnWater, cnConcave, cnConvex})
        connect(s, &squColor::mouseUp, this, [this, s] { drawElement(s); });
    bindCanvases();
    bindStation();
}

void winTweakRocker::bindCanvases()
{
    cnWhereSelectedBezHost->setOpener([this] { cnWhereSelectedBez->Event_Open(); });
    connect(cnWhereSelectedBez, &cnIsotropic::TellWindowOpen, this, [this] {
        guardedShort(QStringLiteral("cnWhereSelectedBez TellWindowOpen"), [this] { cnWhereSelectedBez_TellWindowOpen(); });
    });
    connect(cnWhereSelectedBezHost, &CanvasHost::mouseUp, this, [this](QPoint pixel) {
        guardedControl(QStringLiteral("cnWhereSelectedBez"), QStringLiteral("MouseUp"),
                       [this, pixel] { cnWhereSelectedBez_MouseUp(pixel); });
    });
    cnMainTweakRockerIsoHost->setOpener([this] { cnMainTweakRockerIso->Event_Open(); });
    connect(cnMainTweakRockerIso, &cnIsotropic::TellWindowOpen, this, [this] {
        guardedShort(QStringLiteral("cnMainTweakRockerIso TellWindowOpen"),
                     [this] { cnMainTweakRockerIso_TellWindowOpen(); });
    });
    // An Option-click is handled at the press and has no release.
    auto optionPress = std::make_shared<bool>(false);
    connect(cnMainTweakRockerIsoHost, &CanvasHost::mouseDown, this, [this, optionPress](QPoint pixel, bool option) {
        *optionPress = option;
        guardedControl(QStringLiteral("cnMainTweakRockerIso"), QStringLiteral("MouseDown"),
                       [this, pixel, option] { cnMainTweakRockerIso_MouseDown(pixel, option); });
    });
    connect(cnMainTweakRockerIsoHost, &CanvasHost::mouseUp, this, [this, optionPress](QPoint pixel) {
        if (*optionPress)
            return;
        guardedControl(QStringLiteral("cnMainTweakRockerIso"), QStringLiteral("MouseUp"),
                       [this, pixel] { cnMainTweakRockerIso_MouseUp(pixel); });
    });
    connect(cnMainTweakRockerIsoHost, &CanvasHost::resized, this, [this] { armPaintRefresh(); });
    for (QObject* watched : {static_cast<QObject*>(cnMainTweakRockerIsoHost),
                             static_cast<QObject*>(cnWhereSelectedBezHost), static_cast<QObject*>(stDraftLocal),
                             static_cast<QObject*>(stDraftTweak)})
        watched->installEventFilter(this);
}

void winTweakRocker::openControls()
{
    guardedControl(QStringLiteral("cbTwkRockerOn"), QStringLiteral("Open"), [this] {
        setSwitchQuietly(design().storedNow(WriteReadCore::iTwkRockInUse) == 1);
    });
    const Palette& pal = *design().PAL;
    guardedControl(QStringLiteral("cnTweak"), QStringLiteral("Open"), [&] { squareOpen(cnTweak, pal.colorCB); });
    guardedControl(QStringLiteral("cnNonTwk"), QStringLiteral("Open"), [&] { squareOpen(cnNonTwk, pal.colorNonTwk); });
    guardedControl(QStringLiteral("cnWater"), QStringLiteral("Open"), [&] { squareOpen(cnWater, pal.colorWater); });
    guardedBlock(QStringLiteral("cnConcave"), QStringLiteral("Open"), [&] { squareOpen(cnConcave, pal.colorConcave); });
    guardedBlock(QStringLiteral("cnConvex"), QStringLiteral("Open"), [&] { squareOpen(cnConvex, pal.colorConvex); });
    squareOpen(cnLocation, pal.colorLocation);
    guardedControl(QStringLiteral("slLocation"), QStringLiteral("Open"), [this] { slLocation_Open(); });
    guardedControl(QStringLiteral("tfLocation"), QStringLiteral("Open"), [this] { tfLocation_Open(); });
    laLocation_Open();
    {
        const QSignalBlocker quiet(cbShowLocation);
        cbShowLocation->setChecked(design().fLocationLine);
    }
}

void winTweakRocker::squareOpen(squColor* square, const QColor& colour)
{
    square->myColor = colour;
    square->defaultColor = colour;
    square->update();
}

// Arrows.

void winTweakRocker::udaChosenPoint_Step(bool up)
{
    TwkRckBez& twk = curve();
    const int chosen = twk.getChosenRockIndex();
    if (chosen == -1)
        return;
    twk.setChosenRockIndex(
        TweakPointChoice::nextFree(chosen, twk.numTwkRockBez, up, [&](int i) { return twk.isIndexFixed(i); }));
    pointRedraw();
}

void winTweakRocker::udaRockLocation_Step(bool up)
{
    const int step = TweakPointChoice::nudgeStep(held(Qt::ShiftModifier), held(Qt::ControlModifier), up);
    const auto limits = RockerNudgeLimits::location(curve(), design());
    if (!limits) {
        DialogService::instance().showMessage(up ? QStringLiteral("Logical Error winTweakRocker udaRockLocation Up")
                                                 : QStringLiteral("Logical Error winTweakRocker udaRockLocation Down"));
        return;
    }
    curve().chosenRockLocationChange(step, limits->lower, limits->upper);
    pointRedraw();
    refreshAtYourLeisure();
}

void winTweakRocker::udaRockHeight_Step(bool up)
{
    const int step = TweakPointChoice::nudgeStep(held(Qt::ShiftModifier), held(Qt::ControlModifier), up);
    const auto limits = RockerNudgeLimits::height(curve(), design());
    if (!limits) {
        DialogService::instance().showMessage(up ? QStringLiteral("Logical Error winTweakRocker udaRockHeight Up")
                                                 : QStringLiteral("Logical Error winTweakRocker udaRockHeight Down"));
        return;
    }
    curve().chosenRockHeightChange(step, limits->lower, limits->upper);
    pointRedraw();
    refreshAtYourLeisure();
}

void winTweakRocker::pointRedraw()
{
    clearMainGraphicIso();
    markPoints();
    chosenChangeRedrawControls();
}

void winTweakRocker::markPoints()
{
    design().SV->bezTwkRockSquaresAtPoints(*cnMainTweakRockerIso, MarkerColour);
}

// Canvases.

void winTweakRocker::cnWhereSelectedBez_TellWindowOpen()
{
    whereSelectedBezCanvasResizeRock();
}

void winTweakRocker::cnWhereSelectedBez_MouseUp(QPoint pixel)
{
    cnWhereSelectedBez->PixelToXY(pixel.x(), pixel.y());
    pickOrInsert(cnWhereSelectedBez->PixelToX, 0.0, true);
}

void winTweakRocker::cnWhereSelectedBez_MouseEnter()
{
    guardedControl(QStringLiteral("cnWhereSelectedBez"), QStringLiteral("MouseEnter"), [this] {
        markPoints();
        tiRefresh->stop();
    });
}

void winTweakRocker::cnMainTweakRockerIso_TellWindowOpen()
{
    magnifyLocation = -1;
    mainCanvasResize();
}

bool winTweakRocker::cnMainTweakRockerIso_MouseDown(QPoint pixel, bool option)
{
    if (!option)
        return true;
    if (magnifyLocation == -1)
        magnifyLocation = RockerMagnifier::stationAtColumn(pixel.x(), cnMainTweakRockerIso->width(),
                                                           design().storedNow(WriteReadCore::iLength));
    else
        magnifyLocation = -1;
    refreshButtonClick();
    return false;
}

void winTweakRocker::cnMainTweakRockerIso_MouseUp(QPoint pixel)
{
    cnMainTweakRockerIso->PixelToXY(pixel.x(), pixel.y());
    pickOrInsert(cnMainTweakRockerIso->PixelToX, cnMainTweakRockerIso->PixelToY, false);
}

void winTweakRocker::pickOrInsert(double station, double height, bool onStrip)
{
    if (held(Qt::ShiftModifier)) {
        insertNear(station, !onStrip);
        return;
    }
    TwkRckBez& twk = curve();
    double distance = 0.0;
    const int best = TweakPointChoice::nearestFree(
        station, twk.numTwkRockBez, [&](int i) { return twk.getRockX(i); },
        [&](int i) { return i == twk.fixEntryIndex || i == twk.fixLowIndex || i == twk.fixLeaveIndex; }, distance);
    const bool near = onStrip || (distance < PickTolerance && std::abs(twk.getRockY(best) - height) < PickTolerance);
    if (best == -1 || !near) {
        DialogService::instance().beep();
        return;
    }
    twk.setChosenRockIndex(best);
    pointRedraw();
}

void winTweakRocker::insertNear(double station, bool roundHeight)
{
    const int s = bestX_ForNewBez(static_cast<int>(std::lround(station)));
    if (s == -1)
        return;
    TwkRckBez& twk = curve();
    const double h = twk.rY_AtPointX(s);
    const int height = roundHeight ? static_cast<int>(std::lround(h)) : static_cast<int>(h);
    twk.setChosenRockIndex(twk.addRockerPoint(s, height));
    pointRedraw();
}

void winTweakRocker::cnMainTweakRockerIso_MouseEnter()
{
    guardedControl(QStringLiteral("cnMainTweakRockerIso"), QStringLiteral("MouseEnter"), [this] {
        markPoints();
        if (ticks()() - whenOpened > GraceTicks)
            tiRefresh->stop();
    });
}

void winTweakRocker::armPaintRefresh()
{
    tiRefresh->setInterval(500);
    tiRefresh->start();
}

// Switch and buttons.

void winTweakRocker::cbTwkRockerOn_Action()
{
    writeInUse(cbTwkRockerOn->isChecked() ? 1 : 0);
}

void winTweakRocker::writeInUse(int flag)
{
    design().SV->setTweakActive(flag == 1);
}

void winTweakRocker::setSwitchQuietly(bool checked)
{
    const QSignalBlocker quiet(cbTwkRockerOn);
    cbTwkRockerOn->setChecked(checked);
}

void winTweakRocker::pbDeletePoint_Action()
{
    TwkRckBez& twk = curve();
    const int i = twk.getChosenRockIndex();
    if (i < 2 || i > twk.numTwkRockBez - 3)
        return;
    twk.removeChosenRockerPoint();
    if (twk.numTwkRockBez == 0) {
        twk.initialValuesProposed();
        cbTwkRockerOn->setChecked(false);
    }
    pointRedraw();
}

void winTweakRocker::pbStartOver_Action()
{
    TwkRckBez& twk = curve();
    writeInUse(0);
    twk.numTwkRockBez = 0;
    twk.bezXY_Rock.myRedim(-1);
    setSwitchQuietly(false);
    twk.setNearPointBoundaries();
    twk.initialValuesProposed();
    chosenChangeRedrawControls();
    refreshButtonClick();
}

void winTweakRocker::tiRefresh_Action()
{
    refreshButtonClick();
    tiRefresh->setInterval(500);
    tiRefresh->stop();
}

void winTweakRocker::tiShortlyAfterOpen_Action()
{
    Kayak& k = design();
    tfLocation->Value = k.iLocation;
    tfLocation->OK_Promulgate();
    slLocation->setValue(k.iLocation / 10);
    drawCurrentLocationLine();
    clearAndDrawXS();
    chosenChangeRedrawControls();
}

// Comb, test and rule report.

void winTweakRocker::pbHair_Action()
{
    TwkRckBez& twk = curve();
    twk.createCurveHair();
    twk.calcDistanceHairToBow();
    twk.selectActualHair(cnMainTweakRockerIso->width());
    twk.calcCircumcircleData();
    drawHair();
}

void winTweakRocker::pbTest_Action()
{
    TwkRckBez& twk = curve();
    for (int row : {27, 87}) {
        DialogService::instance().showMessage(QStringLiteral("Circle: ") + QString::number(row));
        cnMainTweakRockerIso->DrawCircleCenterRadius(twk.curveHair.get(3, row), twk.curveHair.get(4, row),
                                                     twk.curveHair.get(7, row));
    }
    Sideview& sv = *design().SV;
    sv.enforceAboveWaterlineAndLowPoint();
    sv.enforceSternBulge();
    sv.enforceBowBulge();
    refreshButtonClick();
}

void winTweakRocker::pbError_Action()
{
    int station = 0;
    const int code = curve().whichRuleViolated(station);
    // A check that could not be completed has shown its own failure: it is
    // no report that the curve is sound.
    if (code == TwkRckBez::failedCheck)
        return;
    DialogService::instance().showMessage(RockerRuleReport::report(code, station));
}
