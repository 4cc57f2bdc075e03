// The seam-width tweak window's drawing, read-outs and station panel.
#include "windows/widgets/winTweakSmWth.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "design/Kayak.h"
#include "core/Location.h"
#include "core/NumberFormat.h"
#include "core/Palette.h"
#include "design/UpToDateManager.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/XsecGroup.h"
#include "windows/StationSection.h"
#include "windows/TweakPointSearch.h"
#include "windows/widgets/StationControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

const QColor Grey179(179, 179, 179);
const QColor Red(255, 0, 0);

Kayak& design()
{
    return *App::instance().Vorn;
}

int stored(int index)
{
    return design().storedNow(index);
}

}  // namespace

void winTweakSmWth::chosenChangeRedrawControlsTSW()
{
    guardedMethod(QStringLiteral("chosenChangeRedrawControlsTSW"), [this] {
        TwkSmWthBez& twk = curve();
        const int c = twk.getChosenSmWthIndex();
        const int n = twk.numTwkSmWthBez;
        QWidget* group[] = {stLocChosenBez, stLocChosenBezImp, stWthChosenBez, stWthChosenBezImp,
                            stLocation,     stSeam,            udaSeamLocation, udaSeamWidth};
        for (QWidget* w : group)
            w->setVisible(c != -1);
        pbDeletePoint->setVisible(c >= 2 && c <= n - 3);
        if (c != -1) {
            const int x = twk.getChosenSmWthX();
            const int y = twk.getChosenSmWthY();
            stLocChosenBez->setText(NumberFormat::format(x / 10.0, QStringLiteral("##0.0")));
            stLocChosenBezImp->setText(GeneralMethods::imperialTextFromMM(x));
            stWthChosenBez->setText(NumberFormat::format(y / 10.0, QStringLiteral("-##0.0")));
            stWthChosenBezImp->setText(GeneralMethods::imperialTextFromMM(y));
        }
        drawWhereSelectedBez();
    });
}

void winTweakSmWth::refreshButtonClick()
{
    guardedMethod(QStringLiteral("refreshButtonClick"), [this] {
        mainCanvasResize();
        whereSelectedBezCanvasResizeSmWth();
        clearMainGraphicIso();
        locationSync();
    });
}

void winTweakSmWth::refreshAtYourLeisure()
{
    tiRefresh->setInterval(10000);
    tiRefresh->start();
}

void winTweakSmWth::drawElement(squColor* square)
{
    guardedMethod(QStringLiteral("drawElement"), [this, square] {
        takeFocus();
        if (square == cnNonTwk)
            refreshButtonClick();
    });
}

int winTweakSmWth::bestX_ForNewBez(int x)
{
    try {
        TwkSmWthBez& twk = curve();
        return TweakPointSearch::bestX_ForNewBez(x, TweakPointSearch::seamRange(x, stored(WriteReadCore::iLength)),
                                                 [&](int s) { return twk.isProposedLocationCrowdedTSW(s); });
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception - winTweakSmWth.bestX_ForNewBez"));
        FailureReporter::show(FailureReporter::classMethodText(QStringLiteral("winTweakSmWth"),
                                                               QStringLiteral("bestX_ForNewBez")) +
                              QStringLiteral("\nwinTweakSmWth.bestX_ForNewBez"));
        return 0;
    }
}

void winTweakSmWth::mainCanvasResize()
{
    cnIsotropic& c = *cnMainTweakSeamWthIso;
    const int width = stored(WriteReadCore::iSeamMaxWth);
    c.xMin = -10;
    c.xMax = stored(WriteReadCore::iLength) + 10;
    c.yMax = (width + 10) / 2;
    c.yMin = (-width - 10) / 2;
    c.InitialDimension();
}

void winTweakSmWth::redimensionBirdXS()
{
    const int half = (stored(WriteReadCore::iSeamMaxWth) + 2) / 2;
    cnBirdXS->xMin = -half;
    cnBirdXS->xMax = half;
    cnBirdXS->yMax = design().SV->iHighestDeck + 1;
    cnBirdXS->yMin = -stored(WriteReadCore::iRockMaxDrft) - 1;
    cnBirdXS->InitialDimension();
}

void winTweakSmWth::whereSelectedBezCanvasResizeSmWth()
{
    cnIsotropic& s = *cnWhereSelectedBez;
    s.xMax = stored(WriteReadCore::iLength) + 10;
    s.xMin = -10;
    s.yMax = 10;
    s.yMin = -10;
    s.InitialDimension();
    s.ColorBackground(QColor(102, 204, 255));
}

void winTweakSmWth::clearMainGraphicIso()
{
    guardedMethod(QStringLiteral("clearMainGraphicIso"), [this] {
        Kayak& k = design();
        takeFocus();
        cnIsotropic& c = *cnMainTweakSeamWthIso;
        c.WhiteBackground();
        k.BV->DrawBirdWaterIso(c, Grey179, Red);
        k.BV->drawBirdSeamIsoOrig(c, cnNonTwk->myColor, Red);
        k.BV->drawBirdSeamIsoTweak(c, cnTweak->myColor, Red);
        drawWhereSelectedBez();
        drawCurrentLocationLine();
    });
}

void winTweakSmWth::drawWhereSelectedBez()
{
    guardedMethod(QStringLiteral("drawWhereSelectedBez"), [this] {
        TwkSmWthBez& twk = curve();
        cnIsotropic& s = *cnWhereSelectedBez;
        s.ColorBackground(QColor(204, 204, 204));
        const int k = twk.getChosenSmWthIndex();
        const int n = twk.numTwkSmWthBez;
        constexpr int Gap = 40;
        if (k >= 1 && k <= n - 2) {
            // The points next to the ends move within their boxes.
            double a = 0;
            double b = 0;
            if (k == 1) {
                a = twk.npBowMinX;
                b = twk.npBowMaxX;
            } else if (k == n - 2) {
                a = twk.npSternMinX;
                b = twk.npSternMaxX;
            } else {
                a = twk.getSmWthX(k - 1) + Gap;
                b = twk.getSmWthX(k + 1) - Gap;
            }
            s.DrawStartStopVerticalBlock(a, b, QColor(192, 192, 255));
        }
        for (int j = 1; j <= n - 2; ++j)
            s.DrawVerticalLine(twk.getSmWthX(j), QColor(51, 51, 51));
        if (twk.fixWideIndex >= 0 && twk.fixWideIndex < n) {
            const int wide = twk.bezXY_SmWth.get1(twk.fixWideIndex);
            s.DrawVerticalLine(wide, QColor(141, 169, 1));
            s.drawDotSmallSize(wide, 0, 5, QColor(0, 128, 64));
        }
        if (k != -1)
            s.DrawVerticalLine(twk.getChosenSmWthX(), Red);
    });
}

void winTweakSmWth::eraseCurrentLocationLine()
{
    if (cbShowLocation->isChecked())
        cnMainTweakSeamWthIso->DrawVerticalLine(design().iLocation, design().PAL->colorGhostWhite);
}

void winTweakSmWth::drawCurrentLocationLine()
{
    if (cbShowLocation->isChecked())
        cnMainTweakSeamWthIso->DrawVerticalLine(design().iLocation, cnLocation->myColor);
}

void winTweakSmWth::locationSync()
{
    guardedMethod(QStringLiteral("locationSync"), [this] {
        Kayak& k = design();
        const int s = k.iLocation;
        updateOnlyShowingXS_Values();
        tfLocation->Value = s;
        tfLocation->OK_Promulgate();
        laLocation->setValue(s);
        slLocation->setValue(s / 10);
        k.LOC->iLocation = s;
        k.LocationValues();
        const double t = curve().rY_AtPointX(s);
        const double o = k.BV->rSeamWidthHalfAtPointOrig(s);
        stSeamTweak_->setText(NumberFormat::format(2 * t / 10, QStringLiteral("###.00")));
        stSeamTweakImp->setText(GeneralMethods::imperialTextFromMM(static_cast<int>(2 * t)));
        stSeamLocal_->setText(NumberFormat::format(2 * o / 10, QStringLiteral("###.00")));
        stSeamLocalImp->setText(GeneralMethods::imperialTextFromMM(static_cast<int>(2 * o)));
        stLocationImp->setText(GeneralMethods::imperialTextFromMM(tfLocation->Value));
        drawCurrentLocationLine();
    });
}

void winTweakSmWth::updateOnlyShowingXS_Values()
{
    Kayak& k = design();
    k.XG->UpdateShownXS(k.iLocation);
}

void winTweakSmWth::clearAndDrawXS()
{
    cnBirdXS->WhiteBackground();
    cnBirdXS->DrawWaterRect(design().PAL->colorWater);
    drawLocationCrossSection();
}

void winTweakSmWth::drawLocationCrossSection()
{
    Kayak& k = design();
    const int j = k.iLocation / 10;
    if (j < 0 || j >= static_cast<int>(k.XG->axXS.size()))
        return;
    StationSection::draw(*cnBirdXS, k.XG->axXS[static_cast<std::size_t>(j)], stored(WriteReadCore::iSideType),
                         stored(WriteReadCore::iDeckType), cnLocation->myColor);
}

// Station panel.

void winTweakSmWth::bindStation()
{
    cnBirdXSHost->setOpener([this] { cnBirdXS->Event_Open(); });
    connect(cnBirdXS, &cnIsotropic::TellWindowOpen, this, [this] { redimensionBirdXS(); });
    connect(cnBirdXSHost, &CanvasHost::mouseDown, this, [this] { clearAndDrawXS(); });
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        guardedControl(QStringLiteral("slLocation"), QStringLiteral("TellWindowValueChanged"), [this] {
            if (!slLocation->respondToChange)
                return;
            takeFocus();
            moveStation(slLocation->value() * 10, false, true);
        });
    });
    connect(tfLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        guardedControl(QStringLiteral("tfLocation"), QStringLiteral("TellWindowLostFocus"),
                       [this] { moveStation(tfLocation->Value, true, false); });
    });
    connect(laLocation, &ArrowLimited::preClick, this, [this] { takeFocus(); });
    connect(laLocation, &ArrowLimited::click, this, [this] {
        guardedControl(QStringLiteral("laLocation"), QStringLiteral("click"), [this] {
            takeFocus();
            moveStation(laLocation->value(), true, true);
        });
    });
    connect(tiTurnOnLocation, &QTimer::timeout, this, [this] { slLocation->respondToChange = true; });
    connect(cbShowLocation, &QCheckBox::toggled, this, [this] {
        guardedControl(QStringLiteral("cbShowLocation"), QStringLiteral("Action"), [this] { cbShowLocation_Action(); });
    });
    connect(cnLocation, &squColor::mouseUp, this, [this] { cnLocation_MouseUp(); });
}

void winTweakSmWth::slLocation_Open()
{
    StationControls::openSlider(*slLocation, *tiTurnOnLocation, stored(WriteReadCore::iLength),
                                design().iLocation);
}

void winTweakSmWth::tfLocation_Open()
{
    StationControls::openField(*tfLocation, stored(WriteReadCore::iLength), design().iLocation);
}

void winTweakSmWth::laLocation_Open()
{
    StationControls::openArrows(*laLocation, stored(WriteReadCore::iLength), design().iLocation);
}

void winTweakSmWth::moveStation(int station, bool quietSlider, bool scheduleRefresh)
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

void winTweakSmWth::stationFromCaption()
{
    TwkSmWthBez& twk = curve();
    if (twk.getChosenSmWthIndex() == -1) {
        DialogService::instance().beep();
        return;
    }
    moveStation(twk.getChosenSmWthX(), true, false);
}

void winTweakSmWth::cbShowLocation_Action()
{
    Kayak& k = design();
    if (cbShowLocation->isChecked())
        drawCurrentLocationLine();
    else
        cnMainTweakSeamWthIso->DrawVerticalLine(k.iLocation, k.PAL->colorGhostWhite);
    k.fLocationLine = cbShowLocation->isChecked();
    refreshAtYourLeisure();
}

void winTweakSmWth::cnLocation_MouseUp()
{
    cnBirdXS->WhiteBackground();
    cnBirdXS->DrawWaterRect(design().PAL->colorWater);
    drawLocationCrossSection();
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    drawCurrentLocationLine();
}
