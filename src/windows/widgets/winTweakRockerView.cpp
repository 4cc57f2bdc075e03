// The rocker tweak window's drawing and read-outs.
#include "windows/widgets/winTweakRocker.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/squColor.h"
#include "core/Dou8Array.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/Location.h"
#include "core/NumberFormat.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "windows/RockerMagnifier.h"
#include "windows/TweakPointSearch.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <cmath>
#include <exception>

namespace {

const QColor DeckGrey(179, 179, 179);

using EditedDesign::stored;

}  // namespace

void winTweakRocker::mainCanvasResize()
{
    handlers.method(QStringLiteral("mainCanvasResize"), [this] {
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
    handlers.method(QStringLiteral("clearMainGraphicIso"), [this] {
        Kayak& k = design();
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
    handlers.method(QStringLiteral("drawWhereSelectedBez"), [this] {
        TwkRckBez& twk = curve();
        cnIsotropic& s = *cnWhereSelectedBez;
        s.ColorBackground(QColor(204, 204, 204));
        const int n = twk.rockPointCount();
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
            s.DrawVerticalLine(twk.rockPoints().get1(i), QColor(141, 169, 1));
        for (int i : fixed)
            s.drawDotSmallSize(twk.rockPoints().get1(i), 0, 5, QColor(0, 128, 64));
        if (c != -1)
            s.DrawVerticalLine(twk.getChosenRockX(), QColor(255, 0, 0));
    });
}

void winTweakRocker::showChosenValue(int y)
{
    stHtChosenBez->setText(NumberFormat::format(-y / 10.0, QStringLiteral("-##0.0")));
    stHtChosenBezImp->setText(GeneralMethods::imperialTextFromMM(-y));
}

void winTweakRocker::showStationValues(int)
{
    // The slider, set just before, may have moved the station: the drafts
    // are read where the design's station is now.
    Kayak& k = design();
    k.LOC->iLocation = k.iLocation;
    k.LocationValues();
    TwkRckBez& twk = curve();
    const double tweaked = -twk.rY_AtPointX(k.iLocation);
    const bool failed = twk.isLastLookupFailed();
    stDraftTweak_->setText(failed ? QString() : NumberFormat::format(tweaked * 0.1, QStringLiteral("-###.00")));
    // The nearest whole millimetres kept real: the twin's own conversion takes
    // any size.
    stDraftTweakImp->setText(failed ? QString()
                                    : GeneralMethods::imperialTextFromMM(std::round(tweaked)));
    const double untweaked = k.SV->rDraftAtPointOrig(k.iLocation);
    stDraftLocal_->setText(NumberFormat::format(untweaked * 0.1, QStringLiteral("-###.00")));
    stDraftLocalImp->setText(GeneralMethods::imperialTextFromMM(std::round(untweaked)));
}

int winTweakRocker::searchNewPointStation(int x)
{
    TwkRckBez& twk = curve();
    const TweakPointSearch::RockerStations stations{
        stored(WriteReadCore::iLength), stored(WriteReadCore::iEnter), stored(WriteReadCore::iRockLocMaxDrft),
        stored(WriteReadCore::iLeave),  twk.npBowMaxX,                 twk.npSternMinX};
    return TweakPointSearch::bestX_ForNewBez(x, TweakPointSearch::rockerRange(x, stations),
                                             [&](int s) { return twk.isProposedLocationCrowded(s); });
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
