#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Kayak.h"
#include "core/UpToDateManager.h"
#include "geometry/Sideview.h"

#include <QCheckBox>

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

void winSideview::RefreshButtonClick()
{
    Kayak& k = design();
    k.UM->UpdateIfNecessary(QStringLiteral("deck"));
    k.SV->EnforceReasonableDeckLine();
    MainCanvasResize();
    ClearMainGraphicIso();
}

void winSideview::tiShortlyAfterOpen_Action()
{
    try {
        takeFocus();
        design().SV->EnforceReasonableDeckLine();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winSideview tiShortlyAfterOpen Action"));
        FailureReporter::show(QStringLiteral("Exception -  CLASS: winSideview * CONTROL: tiShortlyAfterOpen * EVENT: Action"));
    }
}
