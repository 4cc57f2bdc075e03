// The rocker tweak window's handlers: arrows, canvas picks and insertions,
// the switch and buttons, the comb, the test and the rule report.
#include "windows/widgets/winTweakRocker.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/Dou8Array.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/RockerTweakRules.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "windows/RockerMagnifier.h"
#include "windows/RockerNudgeLimits.h"
#include "windows/RockerRuleReport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <memory>

void winTweakRocker::bindControls()
{
    bindSharedControls();
    bindArrows(udaRockLocation, QStringLiteral("udaRockLocation"),
               PointStep([this](const DesignWrite& write, bool up) { udaRockLocation_Step(write, up); }));
    bindArrows(udaRockHeight, QStringLiteral("udaRockHeight"),
               PointStep([this](const DesignWrite& write, bool up) { udaRockHeight_Step(write, up); }));
    connect(pbTest, &QPushButton::clicked, this, [this] {
        handlers.control(QStringLiteral("pbTest"), QStringLiteral("Action"),
                         [this](const DesignWrite& write) { pbTest_Action(write); });
    });
    connect(pbHair, &QPushButton::clicked, this, [this] {
        handlers.controlBlock(QStringLiteral("pbHair"), QStringLiteral("Action"), [this] { pbHair_Action(); });
    });
    connect(pbError, &QPushButton::clicked, this, [this] {
        handlers.controlBlock(QStringLiteral("pbError"), QStringLiteral("Action"), [this] { pbError_Action(); });
    });
    connect(cbWater, &QCheckBox::toggled, this, [this] {
        handlers.control(QStringLiteral("cbWater"), QStringLiteral("Action"), [this] { refreshButtonClick(); });
    });
    connect(tiRefresh, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiRefresh Action"), [this] { tiRefresh_Action(); }); });
    for (squColor* s : {cnWater, cnConcave, cnConvex})
        connect(s, &squColor::mouseUp, this, [this, s] { drawElement(s); });
    bindCanvases();
}

void winTweakRocker::bindCanvases()
{
    connect(cnWhereSelectedBez, &cnIsotropic::TellWindowOpen, this, [this] {
        handlers.shown(QStringLiteral("cnWhereSelectedBez TellWindowOpen"), [this] { whereSelectedBezCanvasResize(); });
    });
    connect(cnMainTweakRockerIso, &cnIsotropic::TellWindowOpen, this, [this] {
        handlers.shown(QStringLiteral("cnMainTweakRockerIso TellWindowOpen"),
                       [this] { cnMainTweakRockerIso_TellWindowOpen(); });
    });
    // An Option-click is handled at the press and has no release.
    auto optionPress = std::make_shared<bool>(false);
    connect(cnMainTweakRockerIsoHost, &CanvasHost::mouseDown, this, [this, optionPress](QPoint pixel, bool option) {
        *optionPress = option;
        handlers.control(QStringLiteral("cnMainTweakRockerIso"), QStringLiteral("MouseDown"),
                         [this, pixel, option] { cnMainTweakRockerIso_MouseDown(pixel, option); });
    });
    connect(cnMainTweakRockerIsoHost, &CanvasHost::mouseUp, this, [this, optionPress](QPoint pixel) {
        if (*optionPress)
            return;
        handlers.control(QStringLiteral("cnMainTweakRockerIso"), QStringLiteral("MouseUp"),
                         [this, pixel](const DesignWrite& write) { cnMainTweakRockerIso_MouseUp(write, pixel); });
    });
}

void winTweakRocker::openControls()
{
    openSharedControls();
    const Palette& pal = *design().PAL;
    handlers.control(QStringLiteral("cnWater"), QStringLiteral("Open"), [&] { squareOpen(cnWater, pal.colorWater); });
    handlers.controlBlock(QStringLiteral("cnConcave"), QStringLiteral("Open"), [&] { squareOpen(cnConcave, pal.colorConcave); });
    handlers.controlBlock(QStringLiteral("cnConvex"), QStringLiteral("Open"), [&] { squareOpen(cnConvex, pal.colorConvex); });
}

// Arrows.

void winTweakRocker::udaRockLocation_Step(const DesignWrite& write, bool up)
{
    nudgeChosen(up, QStringLiteral("udaRockLocation"), [this, &write](int step) {
        const auto limits = RockerNudgeLimits::location(curve(), design());
        // A point crowded by its neighbours (on a short hull, say) has no
        // room to move and stays where it is.
        if (limits && limits->lower <= limits->upper)
            curve().chosenRockLocationChange(write, step, limits->lower, limits->upper);
        return limits.has_value();
    });
}

void winTweakRocker::udaRockHeight_Step(const DesignWrite& write, bool up)
{
    nudgeChosen(up, QStringLiteral("udaRockHeight"), [this, &write](int step) {
        const auto limits = RockerNudgeLimits::height(curve(), design());
        // A point crowded by its neighbours (on a short hull, say) has no
        // room to move and stays where it is.
        if (limits && limits->lower <= limits->upper)
            curve().chosenRockHeightChange(write, step, limits->lower, limits->upper);
        return limits.has_value();
    });
}

void winTweakRocker::markPoints()
{
    design().SV->bezTwkRockSquaresAtPoints(*cnMainTweakRockerIso, markerColour());
}

// Canvases.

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

void winTweakRocker::cnMainTweakRockerIso_MouseUp(const DesignWrite& write, QPoint pixel)
{
    pickAt(write, *cnMainTweakRockerIso, pixel, false);
}

int winTweakRocker::pointStation(int index) const
{
    return curve().getRockX(index);
}

int winTweakRocker::pointValue(int index) const
{
    return curve().getRockY(index);
}

int winTweakRocker::addPointAt(const DesignWrite& write, int station, bool onStrip)
{
    TwkRckBez& twk = curve();
    const double h = twk.rY_AtPointX(station);
    // A point placed on the main canvas takes the nearest whole height.
    const int height = onStrip ? static_cast<int>(h) : static_cast<int>(std::lround(h));
    return twk.addRockerPoint(write, station, height);
}

// Switch and buttons.

void winTweakRocker::switchAction(const DesignWrite& write)
{
    writeInUse(write, cbTwkRockerOn->isChecked() ? 1 : 0);
}

void winTweakRocker::writeInUse(const DesignWrite& write, int flag)
{
    design().SV->setTweakActive(write, flag == 1);
}

void winTweakRocker::pbDeletePoint_Action(const DesignWrite& write)
{
    TwkRckBez& twk = curve();
    const int i = twk.getChosenRockIndex();
    if (i < 2 || i > twk.rockPointCount() - 3)
        return;
    twk.removeChosenRockerPoint(write);
    // A curve left without points starts over from the proposal, off.
    if (twk.rockPointCount() == 0)
        startOver(write);
    pointRedraw();
}

void winTweakRocker::startOver(const DesignWrite& write)
{
    writeInUse(write, 0);
    setSwitchQuietly(false);
    RockerTweakRules::proposeAnew(design(), write);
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

void winTweakRocker::pbTest_Action(const DesignWrite& write)
{
    TwkRckBez& twk = curve();
    for (int row : {27, 87}) {
        // A read-out of the circles drawn, not a failure.
        DialogService::instance().showMessage(QStringLiteral("Circle: ") + QString::number(row));
        cnMainTweakRockerIso->DrawCircleCenterRadius(twk.curveHair.get(3, row), twk.curveHair.get(4, row),
                                                     twk.curveHair.get(7, row));
    }
    // The profile's repairs as the tweak's rules make them on every other
    // route: settled, told where they move points someone placed, and a
    // curve in use that still breaks a rule taken out of force, told.
    const RockerTweakRules& rules = RockerTweakRules::rules();
    if (rules.inUse(design()))
        rules.settleInUse(design(), write, true);
    else
        rules.settleSwitchedOff(design(), write);
    setSwitchQuietly(rules.inUse(design()));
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
