#include "design/SeamWidthTweakRules.h"

#include "core/DialogService.h"
#include "core/Int2Array.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/TweakFitEdit.h"
#include "geometry/Birdview.h"
#include "geometry/TweakFixedPoints.h"
#include "geometry/TwkSmWthBez.h"


namespace {

using W = WriteReadCore;

TwkSmWthBez* curveOf(const Kayak& design)
{
    return design.BV ? design.BV->smWthTwk.get() : nullptr;
}

}  // namespace

bool SeamWidthTweakRules::inUse(const Kayak& design)
{
    return design.storedNow(W::iTwkSmWthInUse) == 1;
}

QString SeamWidthTweakRules::misfit(Kayak& design)
{
    TwkSmWthBez* seamWidth = curveOf(design);
    if (!seamWidth || seamWidth->seamWidthPoints().uBound() < 0)
        return QString();
    return seamWidth->fixedPointsMisfit();
}

QString SeamWidthTweakRules::misfitText(const QString& misfit, bool wasInUse)
{
    return TweakFitEdit::misfitText(described(), misfit, wasInUse);
}

TweakFitEdit::Tweak SeamWidthTweakRules::described(TwkSmWthBez* seamWidth)
{
    return {"seam-width tweak", "seam", "Tweak > Seam Width", W::iTwkSmWthInUse,
            TweakFixedPoints::rows(TweakFixedPoints::Tweak::SeamWidth),
            seamWidth ? seamWidth->fixedPointIndices() : QList<int>()};
}

QString SeamWidthTweakRules::noProposalText(const QString& why)
{
    return QStringLiteral("No seam-width tweak points can be proposed for this design: a curve through the proposed "
                          "points would break a rule of the seam (%1). Change the seam's shape factors or its widths "
                          "in the plan view (Design > Birdview) to have points proposed.")
        .arg(why);
}

bool SeamWidthTweakRules::rulesRefuse(Kayak& design, const DesignWrite& write)
{
    TwkSmWthBez* seamWidth = curveOf(design);
    if (!seamWidth || seamWidth->seamWidthPoints().uBound() < 0)
        return false;
    Birdview& plan = *design.BV;
    TwkSmWthBez trial(*seamWidth);
    plan.lowerSeamTweakUnderMaxWidth(write, trial);
    double station = 0.0;
    return plan.smWthRuleBroken(trial, station) != Birdview::noSmWthRuleBroken;
}

QString SeamWidthTweakRules::proposeAnew(Kayak& design, const DesignWrite& write)
{
    TwkSmWthBez& seamWidth = *curveOf(design);
    Birdview& plan = *design.BV;
    seamWidth.clearPoints(write);
    seamWidth.setNearPointBoundaries();
    seamWidth.initialValuesProposed(write);
    double station = 0.0;
    const int code = seamWidth.seamWidthPointCount() > 0 ? plan.smWthRuleBroken(seamWidth, station)
                                                         : static_cast<int>(Birdview::smWthCheckFailed);
    QString why;
    if (code == Birdview::noSmWthRuleBroken) {
        plan.seamProfileTransferToNowCore(write);
        seamWidth.keepAsProposal();
    } else {
        seamWidth.clearPoints(write);
        why = Birdview::rsSmWthRuleReason(code);
    }
    design.kayakCore->nowInts(write).set2(W::iTotSmWthPoint, seamWidth.seamWidthPointCount());
    return why;
}

void SeamWidthTweakRules::settleSwitchedOff(Kayak& design, const DesignWrite& write)
{
    TwkSmWthBez* seamWidth = curveOf(design);
    if (!seamWidth || inUse(design) || seamWidth->seamWidthPoints().uBound() < 0)
        return;
    const bool proposal = seamWidth->holdsItsProposal();
    QString unfit = seamWidth->fixedPointsMisfit();
    if (unfit.isEmpty())
        unfit = seamWidth->rsPointsFault();
    const bool refused = unfit.isEmpty() && rulesRefuse(design, write);
    if (unfit.isEmpty() && !refused)
        return;
    // The program's own proposal, untouched, loses nothing: the window
    // proposes anew as it opens.
    if (proposal) {
        seamWidth->clearPoints(write);
        return;
    }
    if (!unfit.isEmpty()) {
        DialogService::instance().showMessage(misfitText(unfit, false));
        proposeAnew(design, write);
        return;
    }
    // Handed over, points the seam's rules refuse are reverted to the first
    // points proposed, told in the rules' words.
    design.BV->seamProfileTransferToNowCore(write);
    if (seamWidth->seamWidthPoints().uBound() < 0)
        proposeAnew(design, write);
}

bool SeamWidthTweakRules::startOverInUse(Kayak& design, const DesignWrite& write)
{
    if (!inUse(design))
        return false;
    const QString unfit = misfit(design);
    if (unfit.isEmpty())
        return false;
    DialogService::instance().showMessage(misfitText(unfit, true));
    design.BV->setTweakSmWthActive(write, false);
    proposeAnew(design, write);
    return true;
}

QString SeamWidthTweakRules::refusalOfEdit(Kayak& design, const WriteReadCore::CopyParts& before)
{
    TwkSmWthBez* seamWidth = curveOf(design);
    if (!seamWidth)
        return QString();
    return TweakFitEdit::refusal(design, before, before.seamWidth.points, seamWidth->seamWidthPoints(),
                                 described(seamWidth), misfit(design));
}

void SeamWidthTweakRules::windowOpens(Kayak& design, const DesignWrite& write)
{
    TwkSmWthBez& seamWidth = *curveOf(design);
    // The arrows keep the points next to the ends in the boxes of the design
    // as it is now.
    seamWidth.setNearPointBoundaries();
    if (seamWidth.seamWidthPointCount() == 0) {
        // A proposal the seam's rules refuse leaves the window empty: it
        // says why as it opens, in the words its Start Over uses.
        if (const QString why = proposeAnew(design, write); !why.isEmpty()) {
            DialogService::instance().showMessage(noProposalText(why));
            return;
        }
        // A window only looked at leaves nothing to save or ask about.
        WriteReadCore* core = design.kayakCore.get();
        DesignDoor::afterKept([core] { core->keepProposedPointsAsLoaded(WriteReadCore::TweakCurve::SeamWidth); });
    } else if (!design.kayakCore->tweakInUseKeptAsItCame) {
        // A tweak in use that no longer fits starts over, told; one the
        // entry kept as it came stays so.
        startOverInUse(design, write);
    }
    if (seamWidth.seamWidthPointCount() > 0)
        seamWidth.reDoControlPoints();
}

void SeamWidthTweakRules::windowLeaves(Kayak& design, const DesignWrite& write)
{
    settleSwitchedOff(design, write);
}
