/*
 * Connects the general tweak handling to the rocker curve held by the profile (design.SV). It
 * names the rows, texts and curve of this tweak, and it proposes, repairs and settles the points.
 * Both settle methods note whether the curve still holds the program's proposal before anything
 * moves, because that decides whether a change is told. Repairs go through repairSettled, which
 * keeps control points and the update manager in step with moved points. Described, curveOf and
 * repairSettled accept a design without the curve; the other methods that reach for it need it to
 * be there.
 */
#include "design/RockerTweakRules.h"

#include "core/DesignLimits.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/Int2Array.h"
#include "core/MeasureText.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "geometry/Sideview.h"
#include "geometry/TweakFixedPoints.h"
#include "geometry/TwkRckBez.h"
#include "geometry/UpToDateManager.h"
#include "persistence/DesignFileContent.h"

#include <cmath>

namespace {

using W = WriteReadCore;

// The pointer is borrowed: the profile keeps owning the curve. Null when there is no profile or it
// has no rocker curve.
TwkRckBez* rockerOf(const Kayak& design)
{
    return design.SV ? design.SV->rockerTwk.get() : nullptr;
}

}  // namespace

const RockerTweakRules& RockerTweakRules::rules()
{
    static const RockerTweakRules one;
    return one;
}

// Without a design or a curve the texts and rows are still given, with an empty list of
// fixed-point indices.
TweakFitEdit::Tweak RockerTweakRules::described(const Kayak* design) const
{
    TwkRckBez* rocker = design ? rockerOf(*design) : nullptr;
    return {"rocker tweak", "rocker", "Tweak > Rocker", "profile", W::iTwkRockInUse,
            TweakFixedPoints::rows(TweakFixedPoints::Tweak::Rocker),
            rocker ? rocker->fixedPointIndices() : QList<int>()};
}

int RockerTweakRules::switchRow() const
{
    return W::iTwkRockInUse;
}

int RockerTweakRules::countRow() const
{
    return W::iTotRockPoint;
}

QString RockerTweakRules::changeItem() const
{
    return QStringLiteral("twkRock");
}

int RockerTweakRules::windowCode() const
{
    return WindowManager::TweakRocker;
}

WriteReadCore::TweakCurve RockerTweakRules::curveKind() const
{
    return WriteReadCore::TweakCurve::Rocker;
}

TweakBezierCurve* RockerTweakRules::curveOf(const Kayak& design) const
{
    return rockerOf(design);
}

// Needs a design that has its rocker curve; curveOf is the one that answers null instead.
Int2Array RockerTweakRules::pointsOf(const Kayak& design) const
{
    return rockerOf(design)->rockPoints();
}

const TweakBezierCurve::Copy& RockerTweakRules::curveIn(const WriteReadCore::CopyParts& copy) const
{
    return copy.rocker;
}

// Must name the same member as the const overload, or points would be read from one curve of the
// copy and written to another.
TweakBezierCurve::Copy& RockerTweakRules::curveIn(WriteReadCore::CopyParts& copy) const
{
    return copy.rocker;
}

int RockerTweakRules::pointCount(const Kayak& design) const
{
    return rockerOf(design)->rockPointCount();
}

QString RockerTweakRules::fixedPointsMisfit(Kayak& design) const
{
    TwkRckBez& rocker = *rockerOf(design);
    return rocker.rockPointCount() > 0 ? rocker.fixedPointsMisfit() : QString();
}

QString RockerTweakRules::pointsFault(Kayak& design) const
{
    return rockerOf(design)->rsPointsFault();
}

void RockerTweakRules::keepNearPointsInBoxes(Kayak& design) const
{
    rockerOf(design)->setNearPointBoundaries();
}

void RockerTweakRules::setInUse(Kayak& design, const DesignWrite& write, bool on) const
{
    design.SV->setTweakActive(write, on);
}

QString RockerTweakRules::movedWords() const
{
    return QStringLiteral("The rocker tweak's points are moved as the profile's rules move them");
}

// False covers both "nothing moved" and "nothing to repair", so it is no sign that the points are
// in order.
bool RockerTweakRules::repairSettled(Kayak& design, const DesignWrite& write) const
{
    TwkRckBez* rocker = rockerOf(design);
    // The repairs need at least two points: a curve without rows, or one counting a single point,
    // is left as it is.
    if (!rocker || rocker->rockPoints().uBound() < 0 || rocker->rockPointCount() < 2)
        return false;
    // Asked before the repairs, so the answer is about the points as they came in.
    const bool proposal = rocker->holdsItsProposal();
    if (!design.SV->settleReasonableTweakRock(write))
        return false;
    // The moved points become the new proposal, so that settleOff still takes them for the
    // program's own and can drop them without a message.
    if (proposal)
        rocker->keepAsProposal();
    // The control points are redone before the change is announced, so the curve already agrees
    // with its moved points when the update manager hears of it.
    rocker->reDoControlPoints();
    if (design.UM)
        design.UM->ItemChanged(changeItem());
    return true;
}

QString RockerTweakRules::propose(Kayak& design, const DesignWrite& write) const
{
    TwkRckBez& rocker = *rockerOf(design);
    rocker.clearPoints(write);
    rocker.setNearPointBoundaries();
    rocker.initialValuesProposed(write);
    repairSettled(design, write);
    // A count of 0 means no usable proposal; clearing again keeps no partly built curve.
    if (rocker.rockPointCount() == 0)
        rocker.clearPoints(write);
    // Written after the repairs and the second clearing, so the store gets the final count, 0 when
    // nothing could be proposed.
    design.kayakCore->nowInts(write).set2(W::iTotRockPoint, rocker.rockPointCount());
    // repairSettled redoes the control points only when it moved something; a proposal that needed
    // no repair gets them here.
    if (rocker.rockPointCount() > 0)
        rocker.reDoControlPoints();
    return QString();
}

void RockerTweakRules::settleOff(Kayak& design, const DesignWrite& write) const
{
    TwkRckBez& rocker = *rockerOf(design);
    const bool proposal = rocker.holdsItsProposal();
    QString unfit = fixedPointsMisfit(design);
    // Asked only when the fixed points fit, so the misfit is the reason told when both apply.
    if (unfit.isEmpty())
        unfit = rocker.rsPointsFault();
    if (!unfit.isEmpty()) {
        // The program's own proposal, untouched, loses nothing: the window
        // proposes anew as it opens.
        if (proposal) {
            rocker.clearPoints(write);
            return;
        }
        DialogService::instance().showMessage(misfitText(unfit, false));
        propose(design, write);
        return;
    }
    if (rocker.rockPointCount() == 0)
        return;
    const Int2Array points = rocker.rockPoints();
    // The repairs run whoever placed the points, as they are the left operand; the proposal flag
    // only silences the message.
    if (!repairSettled(design, write) || proposal)
        return;
    DialogService::instance().showMessage(movedText(design, points, false));
}

void RockerTweakRules::settleOn(Kayak& design, const DesignWrite& write, bool repair) const
{
    TwkRckBez& rocker = *rockerOf(design);
    const Int2Array points = rocker.rockPoints();
    const bool proposal = rocker.holdsItsProposal();
    // With repair false, repairSettled is not called at all and no point moves. The old points
    // were taken above because movedText gets them together with the design that by then holds the
    // moved ones.
    QString told = repair && repairSettled(design, write) && !proposal ? movedText(design, points, true) : QString();
    // Checked after the repairs, so only a violation they left standing takes the tweak out of
    // force.
    if (design.SV->isRuleViolationTweakRock()) {
        // The points stay for the designer to mend; only the tweak is taken
        // out of force, and the rule it breaks is told.
        setInUse(design, write, false);
        // The moved points and the broken rule share one box, parted by a space.
        if (!told.isEmpty())
            told += QLatin1Char(' ');
        told += rocker.notInUseText();
    }
    if (!told.isEmpty())
        DialogService::instance().showMessage(told);
    // Out of force, the points are settled as those of a tweak switched off
    // are, so its save opens with them as held.
    settleSwitchedOff(design, write);
}

bool RockerTweakRules::breaksARule(Kayak& design, const DesignWrite&) const
{
    return design.SV->tweakRockBreaksARule();
}

QString RockerTweakRules::ruleInWords(Kayak& design, const DesignWrite&) const
{
    int location = 0;
    // The location goes into the text as it is: 120 reads "station 120 cm". A code of 0 or less
    // gives the general sentence, without a station.
    const int code = rockerOf(design)->whichRuleViolated(location);
    return code > 0 ? QStringLiteral("%1 at station %2 cm").arg(TwkRckBez::rsRuleText(code)).arg(location)
                    : QStringLiteral("the rocker breaks a rule of the profile");
}

TweakFixedPoints::Tweak RockerTweakRules::fixedPointsTable() const
{
    return TweakFixedPoints::Tweak::Rocker;
}

QString RockerTweakRules::followWords() const
{
    return QStringLiteral("rocker");
}

QString RockerTweakRules::leftOutWords() const
{
    return QStringLiteral("rocker");
}

const QList<QPoint>& RockerTweakRules::pointsIn(const DesignFileContent& content) const
{
    return content.rocker;
}

// The first point outside the heights of a design or above the seam at its
// station.
QString RockerTweakRules::gateCause(Kayak& design) const
{
    Sideview& profile = *design.SV;
    // Points of a tweak that is switched off are not judged; the empty text means there is no
    // cause.
    if (!profile.isTweakActive())
        return QString();
    const Int2Array& rows = profile.rockerTwk->rockPoints();
    const int enter = design.storedNow(DesignStore::iEnter);
    const int leave = design.storedNow(DesignStore::iLeave);
    for (int i = 0; i <= rows.uBound(); ++i) {
        const int station = rows.get1(i);
        const int height = rows.get2(i);
        const QString point = QStringLiteral("the rocker tweak point at station %1 stands %2 high")
                                  .arg(MeasureText::centimetres(station), MeasureText::centimetres(height));
        // Tested before the seam, so a point that breaks both limits is told for its height range
        // alone.
        if (!DesignLimits::admitted(height))
            return point + QStringLiteral(", outside the heights of a design ") + MeasureText::heightsOfADesign();
        const double seam = profile.rSeamHeightAtPoint(station);
        // Compared with the unrounded seam height: a point at 251 over a seam of 250.6 is refused,
        // though the text rounds the seam to 251 as well. A point exactly on the seam passes.
        if (height > seam) {
            // The ends belong to the waterline: with entry 300 and leave 4200, station 299 gives
            // the bow seam, 300 and 4200 the plain seam, 4201 the stern seam.
            const QString seamName = station < enter   ? QStringLiteral("bow seam")
                                     : station > leave ? QStringLiteral("stern seam")
                                                       : QStringLiteral("seam");
            return point
                + QStringLiteral(", above the %1 (%2)").arg(seamName, MeasureText::centimetres(std::lround(seam)));
        }
    }
    return QString();
}

void RockerTweakRules::takeFollowedPoints(Kayak& design, const DesignWrite& write, const Int2Array& points) const
{
    auto& curve = *rockerOf(design);
    curve.takePoints(write, points);
    // An index chosen among the old rows could point at a different point in the new ones; rows
    // count from 0, so -1 matches none.
    curve.setChosenRockIndex(-1);
}

// Follows takeFollowedPoints: the fixed points are found among the new rows, the flag is raised
// just before the calculation it is for, and the near-point boxes are set last, on the settled
// curve.
void RockerTweakRules::settleFollowedPoints(Kayak& design) const
{
    auto& curve = *rockerOf(design);
    curve.findFixedPoints();
    curve.setNeedToRecalcCP(true);
    curve.calcAllControlPointsSmooth();
    curve.setNearPointBoundaries();
}
