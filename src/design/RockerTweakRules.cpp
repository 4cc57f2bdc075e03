#include "design/RockerTweakRules.h"

#include "core/DialogService.h"
#include "core/Int2Array.h"
#include "design/DesignDoor.h"
#include "design/DesignEditJudge.h"
#include "design/Kayak.h"
#include "design/TweakFitEdit.h"
#include "geometry/Sideview.h"
#include "geometry/TweakFixedPoints.h"
#include "geometry/TwkRckBez.h"
#include "geometry/UpToDateManager.h"


namespace {

using W = WriteReadCore;

TwkRckBez* curveOf(const Kayak& design)
{
    return design.SV ? design.SV->rockerTwk.get() : nullptr;
}

bool holdsPoints(const TwkRckBez& rocker)
{
    return rocker.rockPoints().uBound() >= 0 && rocker.rockPointCount() > 0;
}

}  // namespace

bool RockerTweakRules::inUse(const Kayak& design)
{
    return design.storedNow(W::iTwkRockInUse) == 1;
}

QString RockerTweakRules::misfit(Kayak& design)
{
    TwkRckBez* rocker = curveOf(design);
    if (!rocker || !holdsPoints(*rocker))
        return QString();
    return rocker->fixedPointsMisfit();
}

QString RockerTweakRules::misfitText(const QString& misfit, bool wasInUse)
{
    return QStringLiteral("The rocker tweak's points no longer fit the design's rocker: %1. %2")
        .arg(misfit, wasInUse ? QStringLiteral("The tweak is switched off, and its points are proposed anew.")
                              : QStringLiteral("The tweak is off, and its points are proposed anew."));
}

bool RockerTweakRules::repairSettled(Kayak& design, const DesignWrite& write)
{
    TwkRckBez* rocker = curveOf(design);
    if (!rocker || rocker->rockPoints().uBound() < 0 || rocker->rockPointCount() < 2)
        return false;
    const bool proposal = rocker->holdsItsProposal();
    if (!design.SV->settleReasonableTweakRock(write))
        return false;
    if (proposal)
        rocker->keepAsProposal();
    rocker->reDoControlPoints();
    if (design.UM)
        design.UM->ItemChanged(QStringLiteral("twkRock"));
    return true;
}

void RockerTweakRules::proposeAnew(Kayak& design, const DesignWrite& write)
{
    TwkRckBez& rocker = *curveOf(design);
    rocker.clearPoints(write);
    rocker.setNearPointBoundaries();
    rocker.initialValuesProposed(write);
    repairSettled(design, write);
    if (rocker.rockPointCount() == 0)
        rocker.clearPoints(write);
    design.kayakCore->nowInts(write).set2(W::iTotRockPoint, rocker.rockPointCount());
    if (rocker.rockPointCount() > 0)
        rocker.reDoControlPoints();
}

void RockerTweakRules::settleSwitchedOff(Kayak& design, const DesignWrite& write)
{
    TwkRckBez* rocker = curveOf(design);
    if (!rocker || inUse(design) || rocker->rockPoints().uBound() < 0)
        return;
    const bool proposal = rocker->holdsItsProposal();
    QString unfit = rocker->rockPointCount() > 0 ? rocker->fixedPointsMisfit() : QString();
    if (unfit.isEmpty())
        unfit = rocker->rsPointsFault();
    if (!unfit.isEmpty()) {
        // The program's own proposal, untouched, loses nothing: the window
        // proposes anew as it opens.
        if (proposal) {
            rocker->clearPoints(write);
            return;
        }
        DialogService::instance().showMessage(misfitText(unfit, false));
        proposeAnew(design, write);
        return;
    }
    if (rocker->rockPointCount() == 0)
        return;
    const Int2Array points = rocker->rockPoints();
    if (!repairSettled(design, write) || proposal)
        return;
    // The design as it was but for the points the repairs moved.
    WriteReadCore::CopyParts unrepaired = design.kayakCore->keepNow();
    unrepaired.rocker.points = points;
    DialogService::instance().showMessage(
        QStringLiteral("The rocker tweak's points are moved as the profile's rules move them: %1. The tweak is off.")
            .arg(DesignEditJudge::valuesChangedFrom(design, unrepaired)));
}

bool RockerTweakRules::startOverInUse(Kayak& design, const DesignWrite& write)
{
    if (!inUse(design))
        return false;
    const QString unfit = misfit(design);
    if (unfit.isEmpty())
        return false;
    DialogService::instance().showMessage(misfitText(unfit, true));
    design.SV->setTweakActive(write, false);
    proposeAnew(design, write);
    return true;
}

QString RockerTweakRules::refusalOfEdit(Kayak& design, const WriteReadCore::CopyParts& before)
{
    if (!inUse(design))
        return QString();
    const QString unfit = misfit(design);
    if (unfit.isEmpty())
        return QString();
    TwkRckBez& c = *curveOf(design);
    const TweakFitEdit::Tweak tweak{"rocker tweak", "rocker", "Tweak > Rocker", W::iTwkRockInUse,
                                    TweakFixedPoints::rows(TweakFixedPoints::Tweak::Rocker), c.fixedPointIndices()};
    return TweakFitEdit::refusal(design, before, before.rocker.points, c.rockPoints(), tweak, unfit);
}

void RockerTweakRules::windowOpens(Kayak& design, const DesignWrite& write)
{
    TwkRckBez& rocker = *curveOf(design);
    // The arrows and the insertion keep the points next to the ends in the
    // boxes of the design as it is now.
    rocker.setNearPointBoundaries();
    if (rocker.rockPointCount() < 1) {
        proposeAnew(design, write);
        // A window only looked at leaves nothing to save or ask about.
        WriteReadCore* core = design.kayakCore.get();
        DesignDoor::afterKept([core] { core->keepProposedPointsAsLoaded(WriteReadCore::TweakCurve::Rocker); });
    } else if (!startOverInUse(design, write)) {
        // The entry and every edit left the points as the door keeps them.
        settleSwitchedOff(design, write);
    }
    if (rocker.rockPointCount() > 0)
        rocker.reDoControlPoints();
}

void RockerTweakRules::windowLeaves(Kayak& design, const DesignWrite& write)
{
    settleSwitchedOff(design, write);
}
