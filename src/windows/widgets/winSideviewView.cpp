#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Kayak.h"
#include "core/RealToInt.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"
#include "geometry/Sideview.h"

#include <QCheckBox>

#include <algorithm>
#include <exception>

namespace {

Kayak& design()
{
    return *App::instance().Vorn;
}

}  // namespace

void winSideview::MainCanvasResize()
{
    try {
        Sideview::CanvasExtent e =
            design().SV->rMainCanvasExtent(magnifyLocation, cnMainSideIsoHost->width(), cnMainSideIsoHost->height());
        cnMainSideIso->xMin = e.xMin;
        cnMainSideIso->xMax = e.xMax;
        cnMainSideIso->yMin = e.yMin;
        cnMainSideIso->yMax = e.yMax;
        cnMainSideIso->InitialDimension();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview MainCanvasResize"));
    }
}

void winSideview::ClearMainGraphicIso()
{
    cnMainSideIso->WhiteBackground();
    DrawElement(cnMainSideIso);
}

void winSideview::DrawElement(QObject* element)
{
    Sideview& sv = *design().SV;
    const bool all = element == cnMainSideIso;
    if ((all || element == cnWater) && cbWater->isChecked())
        cnMainSideIso->DrawWaterRect(cnWater->myColor);
    if ((all || element == cnSideSeam) && cnSideSeam->showing)
        sv.DrawSideSeamIso(*cnMainSideIso, cnSideSeam->myColor);
    if ((all || element == cnRocker) && cnRocker->showing)
        sv.drawRockerIso(*cnMainSideIso, cnRocker->myColor);
    if ((all || element == cnSideDeck) && cnSideDeck->showing) {
        sv.BezDrawDeckIso(*cnMainSideIso, cnSideDeck->myColor);
        sv.BezDeckSquaresAtPoints(*cnMainSideIso, cnSideDeck->myColor);
    }
}

void winSideview::DrawWhereSelectedBez()
{
    try {
        cnIsotropic& strip = *cnWhereSelectedBez;
        strip.ColorBackground(QColor(0xCC, 0xCC, 0xCC));
        Sideview& sv = *design().SV;
        const BezierStartEndY0& line = *sv.deckBL;
        const int n = line.GetNumBez();
        const int chosen = line.GetChosenBezIndex();
        const bool isChosen = 1 <= chosen && chosen <= n - 2;
        if (isChosen) {
            const Sideview::StationRange band = sv.rDeckPointRange(chosen);
            if (band.lower <= band.upper)
                strip.DrawStartStopVerticalBlock(band.lower, band.upper, QColor(0xC0, 0xC0, 0xFF));
        }
        for (int i = 1; i <= n - 2; ++i)
            strip.DrawVerticalLine(line.GetBezX(i), QColor(0x33, 0x33, 0x33));
        if (isChosen)
            strip.DrawVerticalLine(line.GetChosenBezX(), QColor(0xFF, 0x00, 0x00));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview DrawWhereSelectedBez"));
    }
}

void winSideview::RefreshButtonClick()
{
    Kayak& k = design();
    k.UM->UpdateIfNecessary(QStringLiteral("deck"));
    k.SV->EnforceReasonableDeckLine();
    MainCanvasResize();
    ClearMainGraphicIso();
    DrawWhereSelectedBez();
}

void winSideview::cnMainSideIso_MouseDown(QPoint pixel, bool optionDown)
{
    LocalChange = true;
    if (!optionDown)
        return;
    if (magnifyLocation == -1) {
        cnMainSideIso->PixelToXY(pixel.x(), pixel.y());
        const int length = design().kayakCore->coreNow_Int.get2(WriteReadCore::iLength);
        const int station = RealToInt::round(cnMainSideIso->PixelToX, QStringLiteral("magnified station"));
        magnifyLocation = std::clamp(station, 0, length);
    } else {
        magnifyLocation = -1;
    }
    RefreshButtonClick();
}

void winSideview::tiShortlyAfterOpen_Action()
{
    try {
        takeFocus();
        design().SV->EnforceReasonableDeckLine();
        DrawWhereSelectedBez();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winSideview tiShortlyAfterOpen Action"));
        FailureReporter::show(QStringLiteral("Exception -  CLASS: winSideview * CONTROL: tiShortlyAfterOpen * EVENT: Action"));
    }
}
