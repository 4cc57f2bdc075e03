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

#include <optional>
#include <utility>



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
    return TweakFitEdit::misfitText(described(), misfit, wasInUse);
}

TweakFitEdit::Tweak RockerTweakRules::described(TwkRckBez* rocker)
{
    return {"rocker tweak", "rocker", "Tweak > Rocker", W::iTwkRockInUse,
            TweakFixedPoints::rows(TweakFixedPoints::Tweak::Rocker),
            rocker ? rocker->fixedPointIndices() : QList<int>()};
}

QString RockerTweakRules::movedText(Kayak& design, const Int2Array& unrepairedPoints, bool inUse)
{
    // The design as it was but for the points the repairs moved.
    WriteReadCore::CopyParts unrepaired = design.kayakCore->keepNow();
    unrepaired.rocker.points = unrepairedPoints;
    return QStringLiteral("The rocker tweak's points are moved as the profile's rules move them: %1.%2")
        .arg(DesignEditJudge::valuesChangedFrom(design, unrepaired),
             inUse ? QString() : QStringLiteral(" The tweak is off."));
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
    DialogService::instance().showMessage(movedText(design, points, false));
}

void RockerTweakRules::settleInUse(Kayak& design, const DesignWrite& write, bool repair)
{
    TwkRckBez* rocker = curveOf(design);
    if (!rocker || !inUse(design) || !holdsPoints(*rocker) || rocker->rockPointCount() < 2)
        return;
    // Fixed points off their places are the entry's start-over or the
    // edit's refusal; points a reader would leave out, the judge's.
    if (!rocker->fixedPointsMisfit().isEmpty() || !rocker->rsPointsFault().isEmpty())
        return;
    const Int2Array points = rocker->rockPoints();
    const bool proposal = rocker->holdsItsProposal();
    QString told = repair && repairSettled(design, write) && !proposal ? movedText(design, points, true) : QString();
    if (design.SV->isRuleViolationTweakRock()) {
        // The points stay for the designer to mend; only the tweak is taken
        // out of force, and the rule it breaks is told.
        design.SV->setTweakActive(write, false);
        if (!told.isEmpty())
            told += QLatin1Char(' ');
        told += rocker->notInUseText();
    }
    if (!told.isEmpty())
        DialogService::instance().showMessage(told);
    // Out of force, the points are settled as those of a tweak switched off
    // are, so its save opens with them as held.
    if (!inUse(design))
        settleSwitchedOff(design, write);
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
    TwkRckBez* rocker = curveOf(design);
    if (!rocker)
        return QString();
    return TweakFitEdit::refusal(design, before, before.rocker.points, rocker->rockPoints(), described(rocker),
                                 misfit(design));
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
    } else if (!design.kayakCore->tweakInUseKeptAsItCame) {
        // A tweak in use that no longer fits starts over, told; one the
        // entry kept as it came stays so.
        startOverInUse(design, write);
    }
    if (rocker.rockPointCount() > 0)
        rocker.reDoControlPoints();
    design.kayakCore->rockerPointsAsItsWindowOpened = rocker.rockPoints();
}

void RockerTweakRules::windowLeaves(Kayak& design, const DesignWrite& write)
{
    settleSwitchedOff(design, write);
    // The window's commit: points moved with the tweak on since the window
    // opened come into use. A window only looked at changes nothing.
    WriteReadCore& core = *design.kayakCore;
    const std::optional<Int2Array> opened = std::exchange(core.rockerPointsAsItsWindowOpened, std::nullopt);
    if (opened && !opened->rfSameAsAnother(curveOf(design)->rockPoints()))
        settleInUse(design, write, true);
}
