// The rocker tweak window's drawing, read-outs and station panel.
#include "windows/widgets/winTweakRocker.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/Dou8Array.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "design/Kayak.h"
#include "core/Location.h"
#include "core/NumberFormat.h"
#include "core/Palette.h"
#include "design/UpToDateManager.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/XsecGroup.h"
#include "windows/RockerMagnifier.h"
#include "windows/StationSection.h"
#include "windows/TweakPointSearch.h"
#include "windows/widgets/StationControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const QColor DeckGrey(179, 179, 179);

Kayak& design()
{
    return *App::instance().Vorn;
}

int stored(int index)
{
    return design().storedNow(index);
}

}  // namespace

void winTweakRocker::refreshButtonClick()
{
    guardedMethod(QStringLiteral("refreshButtonClick"), [this] {
        mainCanvasResize();
        whereSelectedBezCanvasResizeRock();
        clearMainGraphicIso();
        locationSync();
    });
}

void winTweakRocker::drawElement(squColor* square)
{
    guardedMethod(QStringLiteral("drawElement"), [this, square] {
        takeFocus();
        if (square == cnNonTwk)
            refreshButtonClick();
    });
}

void winTweakRocker::mainCanvasResize()
{
    guardedMethod(QStringLiteral("mainCanvasResize"), [this] {
        cnIsotropic& c = *cnMainTweakRockerIso;
        const RockerMagnifier::Box box =
            RockerMagnifier::worldBox(magnifyLocation, stored(WriteReadCore::iLength), design().SV->iHighestDeck,
                                      stored(WriteReadCore::iRockMaxDrft), c.width(), c.height());
        magnifyLocation = box.magnifyLocation;
        c.xMin = box.xMin;
        c.xMax = box.xMax;
        c.yMin = box.yMin;
        c.yMax = box.yMax;
        c.InitialDimension();
    });
}

void winTweakRocker::clearMainGraphicIso()
{
    guardedMethod(QStringLiteral("clearMainGraphicIso"), [this] {
        Kayak& k = design();
        takeFocus();
        cnIsotropic& c = *cnMainTweakRockerIso;
        c.WhiteBackground();
        if (cbWater->isChecked())
            c.DrawWaterRect(cnWater->myColor);
        k.SV->BezDrawDeckIso(c, DeckGrey);
        k.SV->DrawSideSeamIso(c, DeckGrey);
        k.SV->drawRockerIsoOrig(c, cnNonTwk->myColor);
        k.SV->bezDrawTwkRocker(c, cnTweak->myColor);
        drawWhereSelectedBez();
        drawCurrentLocationLine();
    });
}

void winTweakRocker::drawWhereSelectedBez()
{
    guardedMethod(QStringLiteral("drawWhereSelectedBez"), [this] {
        TwkRckBez& twk = curve();
        cnIsotropic& s = *cnWhereSelectedBez;
        s.ColorBackground(QColor(204, 204, 204));
        const int n = twk.numTwkRockBez;
        const int c = twk.getChosenRockIndex();
        const auto X = [&](int i) { return twk.getRockX(i); };
        if (c >= 1 && c <= n - 2) {
            double start = 0;
            double stop = 0;
            // The bands of the points next to the ends are their boxes; the
            // points one further in keep 20 mm from those boxes.
            if (c == 1) {
                start = twk.npBowMinX;
                stop = twk.npBowMaxX;
            } else if (c == n - 2) {
                start = twk.npSternMinX;
                stop = twk.npSternMaxX;
            } else if (c == 2) {
                start = twk.npBowMaxX + 20;
                stop = X(c + 1) - 20;
            } else if (c == n - 3) {
                start = X(c - 1) + 20;
                stop = twk.npSternMinX - 20;
            } else if (c < twk.fixEntryIndex || c > twk.fixLeaveIndex) {
                start = X(c - 1) + 20;
                stop = X(c + 1) - 20;
            } else if (c == twk.fixEntryIndex) {
                start = X(c - 1) + 20;
                stop = X(c + 1) - 30;
            } else if (c == twk.fixLeaveIndex) {
                start = X(c - 1) + 30;
                stop = X(c + 1) - 20;
            } else {
                start = X(c - 1) + 30;
                stop = X(c + 1) - 30;
            }
            s.DrawStartStopVerticalBlock(start, stop, QColor(192, 192, 255));
        }
        for (int i = 1; i <= n - 2; ++i)
            s.DrawVerticalLine(X(i), QColor(51, 51, 51));
        const int fixed[] = {twk.fixEntryIndex, twk.fixLowIndex, twk.fixLeaveIndex};
        for (int i : fixed)
            s.DrawVerticalLine(twk.bezXY_Rock.get1(i), QColor(141, 169, 1));
        for (int i : fixed)
            s.drawDotSmallSize(twk.bezXY_Rock.get1(i), 0, 5, QColor(0, 128, 64));
        if (c != -1)
            s.DrawVerticalLine(twk.getChosenRockX(), QColor(255, 0, 0));
    });
}

void winTweakRocker::whereSelectedBezCanvasResizeRock()
{
    cnIsotropic& s = *cnWhereSelectedBez;
    s.xMin = -10;
    s.xMax = stored(WriteReadCore::iLength) + 10;
    s.yMin = -10;
    s.yMax = 10;
    s.InitialDimension();
    s.ColorBackground(QColor(102, 204, 255));
}

void winTweakRocker::chosenChangeRedrawControls()
{
    guardedMethod(QStringLiteral("chosenChangeRedrawControls"), [this] {
        TwkRckBez& twk = curve();
        const int c = twk.getChosenRockIndex();
        const int n = twk.numTwkRockBez;
        QWidget* group[] = {stLocChosenBez, stLocChosenBezImp, stHtChosenBez, stHtChosenBezImp,
                            stLocation,     stDraft,           udaRockLocation, udaRockHeight};
        for (QWidget* w : group)
            w->setVisible(c != -1);
        pbDeletePoint->setVisible(c >= 2 && c <= n - 3);
        if (c != -1) {
            const int x = twk.getChosenRockX();
            const int y = twk.getChosenRockY();
            stLocChosenBez->setText(NumberFormat::format(x / 10.0, QStringLiteral("##0.0")));
            stLocChosenBezImp->setText(GeneralMethods::imperialTextFromMM(x));
            stHtChosenBez->setText(NumberFormat::format(-y / 10.0, QStringLiteral("-##0.0")));
            stHtChosenBezImp->setText(GeneralMethods::imperialTextFromMM(-y));
        }
        drawWhereSelectedBez();
    });
}

void winTweakRocker::eraseCurrentLocationLine()
{
    guardedMethod(QStringLiteral("eraseCurrentLocationLine"), [this] {
        if (cbShowLocation->isChecked())
            cnMainTweakRockerIso->DrawVerticalLine(design().iLocation, design().PAL->colorGhostWhite);
    });
}

void winTweakRocker::locationSync()
{
    guardedMethod(QStringLiteral("locationSync"), [this] {
        Kayak& k = design();
        updateOnlyShowingXS_Values();
        tfLocation->Value = k.iLocation;
        tfLocation->OK_Promulgate();
        laLocation->setValue(k.iLocation);
        slLocation->setValue(k.iLocation / 10);
        k.LOC->iLocation = k.iLocation;
        k.LocationValues();
        TwkRckBez& twk = curve();
        const double tweaked = -twk.rY_AtPointX(k.iLocation);
        const bool failed = twk.isLastLookupFailed();
        stDraftTweak_->setText(failed ? QString() : NumberFormat::format(tweaked * 0.1, QStringLiteral("-###.00")));
        stDraftTweakImp->setText(failed ? QString()
                                        : GeneralMethods::imperialTextFromMM(static_cast<int>(std::lround(tweaked))));
        const double untweaked = k.SV->rDraftAtPointOrig(k.iLocation);
        stDraftLocal_->setText(NumberFormat::format(untweaked * 0.1, QStringLiteral("-###.00")));
        stDraftLocalImp->setText(GeneralMethods::imperialTextFromMM(static_cast<int>(std::lround(untweaked))));
        stLocationImp->setText(GeneralMethods::imperialTextFromMM(tfLocation->Value));
        drawCurrentLocationLine();
    });
}

void winTweakRocker::drawCurrentLocationLine()
{
    guardedMethod(QStringLiteral("drawCurrentLocationLine"), [this] {
        if (cbShowLocation->isChecked())
            cnMainTweakRockerIso->DrawVerticalLine(design().iLocation, cnLocation->myColor);
    });
}

void winTweakRocker::clearAndDrawXS()
{
    guardedMethod(QStringLiteral("clearAndDrawXS"), [this] {
        cnSideXS->WhiteBackground();
        cnSideXS->DrawWaterRect(design().PAL->colorWater);
        drawLocationCrossSection();
    });
}

void winTweakRocker::drawLocationCrossSection()
{
    Kayak& k = design();
    const int j = k.iLocation / 10;
    if (j < 0 || j >= static_cast<int>(k.XG->axXS.size()))
        return;
    StationSection::draw(*cnSideXS, k.XG->axXS[static_cast<std::size_t>(j)], stored(WriteReadCore::iSideType),
                         stored(WriteReadCore::iDeckType), cnLocation->myColor);
}

void winTweakRocker::redimensionSideXS()
{
    const int half = (stored(WriteReadCore::iSeamMaxWth) + 2) / 2;
    cnSideXS->xMin = -half;
    cnSideXS->xMax = half;
    cnSideXS->yMin = -stored(WriteReadCore::iRockMaxDrft) - 1;
    cnSideXS->yMax = design().SV->iHighestDeck + 1;
    cnSideXS->InitialDimension();
}

void winTweakRocker::updateOnlyShowingXS_Values()
{
    guardedMethod(QStringLiteral("updateOnlyShowingXS_Values"), [] {
        Kayak& k = design();
        k.XG->UpdateShownXS(k.iLocation);
    });
}

int winTweakRocker::bestX_ForNewBez(int x)
{
    try {
        TwkRckBez& twk = curve();
        const TweakPointSearch::RockerStations stations{
            stored(WriteReadCore::iLength), stored(WriteReadCore::iEnter), stored(WriteReadCore::iRockLocMaxDrft),
            stored(WriteReadCore::iLeave),  twk.npBowMaxX,                 twk.npSternMinX};
        return TweakPointSearch::bestX_ForNewBez(x, TweakPointSearch::rockerRange(x, stations),
                                                 [&](int s) { return twk.isProposedLocationCrowded(s); });
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception - winTweakRocker.bestX_ForNewBez"));
        FailureReporter::show(FailureReporter::classMethodText(QStringLiteral("winTweakRocker"),
                                                               QStringLiteral("bestX_ForNewBez")) +
                              QStringLiteral("\nwinTweakRocker.bestX_ForNewBez"));
        return 0;
    }
}

void winTweakRocker::refreshAtYourLeisure()
{
    tiRefresh->setInterval(10000);
    tiRefresh->start();
}

void winTweakRocker::drawHair()
{
    try {
        const Dou8Array& hair = curve().curveHair;
        for (int row = 0; row <= hair.uBound(); ++row) {
            const QColor& colour = hair.get(2, row) < hair.get(6, row) ? cnConcave->myColor : cnConvex->myColor;
            cnMainTweakRockerIso->DrawRealLineColor(hair.get(1, row), hair.get(2, row), hair.get(5, row),
                                                    hair.get(6, row), colour);
        }
        tiRefresh->setInterval(15000);
        tiRefresh->start();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception - winTweakRocker.drawHair"));
        FailureReporter::show(FailureReporter::blockText(QStringLiteral("winTweakRocker"), QStringLiteral("drawHair")));
    }
}

// Station panel.

void winTweakRocker::bindStation()
{
    cnSideXSHost->setOpener([this] { cnSideXS->Event_Open(); });
    connect(cnSideXS, &cnIsotropic::TellWindowOpen, this, [this] { redimensionSideXS(); });
    connect(cnSideXSHost, &CanvasHost::mouseDown, this, [this] { clearAndDrawXS(); });
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        guardedControl(QStringLiteral("refreshAtYourLeisure"), QStringLiteral("TellWindowValueChanged"),
                       [this] { slLocation_TellWindowValueChanged(); });
    });
    connect(tfLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        guardedControl(QStringLiteral("tfLocation"), QStringLiteral("TellWindowLostFocus"),
                       [this] { tfLocation_TellWindowLostFocus(); });
    });
    connect(laLocation, &ArrowLimited::preClick, this, [this] { takeFocus(); });
    connect(laLocation, &ArrowLimited::click, this,
            [this] { guardedMethod(QStringLiteral("laLocation_click"), [this] { laLocation_click(); }); });
    connect(tiTurnOnLocation, &QTimer::timeout, this, [this] { slLocation->respondToChange = true; });
    connect(cbShowLocation, &QCheckBox::toggled, this, [this] {
        guardedControl(QStringLiteral("cbShowLocation"), QStringLiteral("Action"), [this] { cbShowLocation_Action(); });
    });
    connect(cnLocation, &squColor::mouseUp, this, [this] { cnLocation_MouseUp(); });
}

void winTweakRocker::slLocation_Open()
{
    StationControls::openSlider(*slLocation, *tiTurnOnLocation, stored(WriteReadCore::iLength),
                                design().iLocation);
}

void winTweakRocker::tfLocation_Open()
{
    StationControls::openField(*tfLocation, stored(WriteReadCore::iLength), design().iLocation);
}

void winTweakRocker::laLocation_Open()
{
    StationControls::openArrows(*laLocation, stored(WriteReadCore::iLength), design().iLocation);
}

void winTweakRocker::moveStation(int station, bool quietSlider, bool scheduleRefresh)
{
    eraseCurrentLocationLine();
    const int length = stored(WriteReadCore::iLength);
    design().iLocation = std::clamp(station, 10, std::max(10, length - 10));
    if (quietSlider)
        slLocation->respondToChange = false;
    locationSync();
    if (quietSlider)
        tiTurnOnLocation->start();
    clearAndDrawXS();
    if (scheduleRefresh)
        refreshAtYourLeisure();
}

void winTweakRocker::slLocation_TellWindowValueChanged()
{
    if (!slLocation->respondToChange)
        return;
    takeFocus();
    moveStation(slLocation->value() * 10, false, true);
}

void winTweakRocker::tfLocation_TellWindowLostFocus()
{
    moveStation(tfLocation->Value, true, true);
}

void winTweakRocker::laLocation_click()
{
    takeFocus();
    moveStation(laLocation->value(), true, true);
}

void winTweakRocker::stationFromCaption()
{
    TwkRckBez& twk = curve();
    if (twk.getChosenRockIndex() == -1) {
        DialogService::instance().beep();
        return;
    }
    takeFocus();
    moveStation(twk.getChosenRockX(), true, false);
}

void winTweakRocker::cbShowLocation_Action()
{
    Kayak& k = design();
    if (cbShowLocation->isChecked())
        drawCurrentLocationLine();
    else
        cnMainTweakRockerIso->DrawVerticalLine(k.iLocation, k.PAL->colorGhostWhite);
    k.fLocationLine = cbShowLocation->isChecked();
    refreshAtYourLeisure();
}

void winTweakRocker::cnLocation_MouseUp()
{
    cnSideXS->WhiteBackground();
    cnSideXS->DrawWaterRect(design().PAL->colorWater);
    drawLocationCrossSection();
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    drawCurrentLocationLine();
}
