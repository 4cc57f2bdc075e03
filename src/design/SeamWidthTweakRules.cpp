/*
 * Proposes, checks and settles the points of the seam-width curve held by the plan (design.BV),
 * and names its rows and texts for the general tweak handling. The rule check behind breaksARule
 * and ruleInWords works on a trial copy lowered under the widest seam, so the held curve is judged
 * as it would be handed over. Accepted proposals and refused points both go to the seam through
 * seamProfileTransferToNowCore. Whether the curve still holds the program's proposal decides if a
 * change is told. Proposing and settling need both the plan and its curve.
 */
#include "design/SeamWidthTweakRules.h"

#include "core/DialogService.h"
#include "core/Int2Array.h"
#include "core/MeasureText.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "geometry/Birdview.h"
#include "geometry/TweakFixedPoints.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "persistence/DesignFileContent.h"

#include <cmath>

namespace {

using W = WriteReadCore;

// A borrowed pointer, null when the design has no plan or the plan has no seam-width curve. Most
// callers below dereference it directly.
TwkSmWthBez* seamWidthOf(const Kayak& design)
{
    return design.BV ? design.BV->smWthTwk.get() : nullptr;
}

}  // namespace

const SeamWidthTweakRules& SeamWidthTweakRules::rules()
{
    static const SeamWidthTweakRules one;
    return one;
}

TweakFitEdit::Tweak SeamWidthTweakRules::described(const Kayak* design) const
{
    TwkSmWthBez* seamWidth = design ? seamWidthOf(*design) : nullptr;
    return {"seam-width tweak", "seam", "Tweak > Seam Width", "seam", W::iTwkSmWthInUse,
            TweakFixedPoints::rows(TweakFixedPoints::Tweak::SeamWidth),
            seamWidth ? seamWidth->fixedPointIndices() : QList<int>()};
}

int SeamWidthTweakRules::switchRow() const
{
    return W::iTwkSmWthInUse;
}

int SeamWidthTweakRules::countRow() const
{
    return W::iTotSmWthPoint;
}

// The name under which settleOn announces moved points to the update manager.
QString SeamWidthTweakRules::changeItem() const
{
    return QStringLiteral("twkSmWth");
}

int SeamWidthTweakRules::windowCode() const
{
    return WindowManager::TweakSmWth;
}

WriteReadCore::TweakCurve SeamWidthTweakRules::curveKind() const
{
    return WriteReadCore::TweakCurve::SeamWidth;
}

TweakBezierCurve* SeamWidthTweakRules::curveOf(const Kayak& design) const
{
    return seamWidthOf(design);
}

// Needs a design that has the curve; curveOf returns null when it is absent.
Int2Array SeamWidthTweakRules::pointsOf(const Kayak& design) const
{
    return seamWidthOf(design)->seamWidthPoints();
}

const TweakBezierCurve::Copy& SeamWidthTweakRules::curveIn(const WriteReadCore::CopyParts& copy) const
{
    return copy.seamWidth;
}

TweakBezierCurve::Copy& SeamWidthTweakRules::curveIn(WriteReadCore::CopyParts& copy) const
{
    return copy.seamWidth;
}

int SeamWidthTweakRules::pointCount(const Kayak& design) const
{
    return seamWidthOf(design)->seamWidthPointCount();
}

QString SeamWidthTweakRules::fixedPointsMisfit(Kayak& design) const
{
    return seamWidthOf(design)->fixedPointsMisfit();
}

QString SeamWidthTweakRules::pointsFault(Kayak& design) const
{
    return seamWidthOf(design)->rsPointsFault();
}

void SeamWidthTweakRules::keepNearPointsInBoxes(Kayak& design) const
{
    seamWidthOf(design)->setNearPointBoundaries();
}

void SeamWidthTweakRules::setInUse(Kayak& design, const DesignWrite& write, bool on) const
{
    design.BV->setTweakSmWthActive(write, on);
}

QString SeamWidthTweakRules::movedWords() const
{
    return QStringLiteral("The seam-width tweak's points are moved as the seam's rules move them");
}

// The reason is set in parentheses inside a sentence, so it should be a phrase without a full
// stop, such as the one propose returns.
QString SeamWidthTweakRules::noProposalText(const QString& why)
{
    return QStringLiteral("No seam-width tweak points can be proposed for this design: a curve through the proposed "
                          "points would break a rule of the seam (%1). Change the seam's shape factors or its widths "
                          "in the plan view (Design > Birdview) to have points proposed.")
        .arg(why);
}

// The station is written by the plan's check alone; on the early return it keeps the caller's
// value.
int SeamWidthTweakRules::ruleBroken(Kayak& design, const DesignWrite& write, double& station) const
{
    TwkSmWthBez* seamWidth = seamWidthOf(design);
    // No curve, or a curve without rows, counts as breaking no rule, so a tweak with no points is
    // never refused here.
    if (!seamWidth || seamWidth->seamWidthPoints().uBound() < 0)
        return Birdview::noSmWthRuleBroken;
    Birdview& plan = *design.BV;
    // The lowering changes the curve it is given, so it gets a copy: a mere question must not move
    // the points. settleOn passes the curve itself when the repair is to be kept.
    TwkSmWthBez trial(*seamWidth);
    plan.lowerSeamTweakUnderMaxWidth(write, trial);
    return plan.smWthRuleBroken(trial, station);
}

bool SeamWidthTweakRules::breaksARule(Kayak& design, const DesignWrite& write) const
{
    double station = 0.0;
    return ruleBroken(design, write, station) != Birdview::noSmWthRuleBroken;
}

QString SeamWidthTweakRules::ruleInWords(Kayak& design, const DesignWrite& write) const
{
    double station = 0.0;
    const int code = ruleBroken(design, write, station);
    // A check that failed as a whole has no place to name, so its reason stands alone; other codes
    // get the station.
    return code == Birdview::smWthCheckFailed
        ? Birdview::rsSmWthRuleReason(code)
        : QStringLiteral("%1 at station %2").arg(Birdview::rsSmWthRuleReason(code), MeasureText::centimetres(station));
}

// Returns the empty text when the proposal was kept, otherwise the reason it was refused.
QString SeamWidthTweakRules::propose(Kayak& design, const DesignWrite& write) const
{
    TwkSmWthBez& seamWidth = *seamWidthOf(design);
    Birdview& plan = *design.BV;
    seamWidth.clearPoints(write);
    seamWidth.setNearPointBoundaries();
    seamWidth.initialValuesProposed(write);
    double station = 0.0;
    // A proposal without points is not sent to the rule check but counted as a failed check, so it
    // takes the refusing branch below.
    const int code = seamWidth.seamWidthPointCount() > 0 ? plan.smWthRuleBroken(seamWidth, station)
                                                         : static_cast<int>(Birdview::smWthCheckFailed);
    QString why;
    if (code == Birdview::noSmWthRuleBroken) {
        // Handed over before it is recorded, so what is kept as the proposal is the curve as the
        // seam's repairs left it. In the other order, a repaired proposal could later pass for
        // points someone placed.
        plan.seamProfileTransferToNowCore(write);
        seamWidth.keepAsProposal();
    } else {
        // Refused points are removed, so no curve that breaks a rule stays behind.
        seamWidth.clearPoints(write);
        why = Birdview::rsSmWthRuleReason(code);
    }
    // Written on both paths, so the stored count follows the curve after a refusal too.
    design.kayakCore->nowInts(write).set2(W::iTotSmWthPoint, seamWidth.seamWidthPointCount());
    return why;
}

void SeamWidthTweakRules::settleOff(Kayak& design, const DesignWrite& write) const
{
    TwkSmWthBez& seamWidth = *seamWidthOf(design);
    const bool proposal = seamWidth.holdsItsProposal();
    QString unfit = seamWidth.fixedPointsMisfit();
    if (unfit.isEmpty())
        unfit = seamWidth.rsPointsFault();
    // The rules are asked only about points that fit; a misfit is settled by a new proposal
    // whatever the rules would say.
    const bool refused = unfit.isEmpty() && breaksARule(design, write);
    // Points that fit and break no rule are left untouched.
    if (unfit.isEmpty() && !refused)
        return;
    // The program's own proposal, untouched, loses nothing: the window
    // proposes anew as it opens.
    if (proposal) {
        seamWidth.clearPoints(write);
        return;
    }
    if (!unfit.isEmpty()) {
        // Told before propose runs, because the text is about the points it replaces.
        DialogService::instance().showMessage(misfitText(unfit, false));
        propose(design, write);
        return;
    }
    // Handed over, points the seam's rules refuse are reverted to the first
    // points proposed, told in the rules' words.
    design.BV->seamProfileTransferToNowCore(write);
    // When the transfer leaves no rows, there was nothing to revert to, and a fresh proposal is
    // tried.
    if (seamWidth.seamWidthPoints().uBound() < 0)
        propose(design, write);
}

void SeamWidthTweakRules::settleOn(Kayak& design, const DesignWrite& write, bool repair) const
{
    TwkSmWthBez& seamWidth = *seamWidthOf(design);
    Birdview& plan = *design.BV;
    // Asked whatever repair says, and on the lowered trial: points that are merely too wide pass
    // here and are pulled in further down.
    if (breaksARule(design, write)) {
        // The commit repairs, tells the rule and where it is broken, takes
        // the tweak out of force and reverts to the points first proposed.
        plan.seamProfileTransferToNowCore(write);
        if (seamWidth.seamWidthPoints().uBound() < 0)
            propose(design, write);
        // Asked after the transfer and any new proposal, so the message is shown only when the
        // tweak really ended up out of force.
        if (!inUse(design))
            DialogService::instance().showMessage(QStringLiteral("The seam-width tweak is switched off."));
        return;
    }
    if (!repair)
        return;
    // Kept from before the lowering, both to see whether anything moved and to give movedText the
    // earlier points.
    const Int2Array points = seamWidth.seamWidthPoints();
    const bool proposal = seamWidth.holdsItsProposal();
    plan.lowerSeamTweakUnderMaxWidth(write, seamWidth);
    // Nothing moved, so there are no control points to redo, no change to announce and nothing to
    // tell.
    if (points.rfSameAsAnother(seamWidth.seamWidthPoints()))
        return;
    seamWidth.reDoControlPoints();
    if (design.UM)
        design.UM->ItemChanged(changeItem());
    // A lowered proposal is recorded anew and stays the program's, without a message; only points
    // someone placed are told of.
    if (proposal)
        seamWidth.keepAsProposal();
    else
        DialogService::instance().showMessage(movedText(design, points, true));
}

TweakFixedPoints::Tweak SeamWidthTweakRules::fixedPointsTable() const
{
    return TweakFixedPoints::Tweak::SeamWidth;
}

QString SeamWidthTweakRules::followWords() const
{
    return QStringLiteral("seam-width");
}

QString SeamWidthTweakRules::leftOutWords() const
{
    return QStringLiteral("seam width");
}

const QList<QPoint>& SeamWidthTweakRules::pointsIn(const DesignFileContent& content) const
{
    return content.seamWidth;
}

// The first point that draws the seam inside the waterline.
QString SeamWidthTweakRules::gateCause(Kayak& design) const
{
    Birdview& plan = *design.BV;
    // A tweak that is switched off gives no cause, whatever its points.
    if (!plan.isTweakSmWthActive())
        return QString();
    const Int2Array& rows = plan.smWthTwk->seamWidthPoints();
    for (int i = 0; i <= rows.uBound(); ++i) {
        const int station = rows.get1(i);
        const int halfWidth = rows.get2(i);
        const double water = plan.rWatWthHalfAtPoint(station);
        // Half widths are compared, with the waterline unrounded: 299 against 299.6 is refused and
        // the text rounds the waterline to 300, while 300 against 300.0 passes.
        if (halfWidth < water)
            return QStringLiteral("the seam-width tweak point at station %1 makes the seam %2 wide on each side, "
                                  "inside the waterline there (%3)")
                .arg(MeasureText::centimetres(station), MeasureText::centimetres(halfWidth),
                     MeasureText::centimetres(std::lround(water)));
    }
    return QString();
}

void SeamWidthTweakRules::takeFollowedPoints(Kayak& design, const DesignWrite& write, const Int2Array& points) const
{
    auto& curve = *seamWidthOf(design);
    curve.takePoints(write, points);
    // The old choice may not match the new rows, which count from 0; -1 points at none of them.
    curve.setChosenSmWthIndex(-1);
}

// To be called once takeFollowedPoints has put the new rows in. Fixed points are found first, then
// the control points are recalculated with the flag raised, and the boxes are set last.
void SeamWidthTweakRules::settleFollowedPoints(Kayak& design) const
{
    auto& curve = *seamWidthOf(design);
    curve.findFixedPoints();
    curve.setNeedToRecalcCP(true);
    curve.calcAllControlPointsSmoothKnife();
    curve.setNearPointBoundaries();
}
