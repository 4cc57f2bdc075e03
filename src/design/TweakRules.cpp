#include "design/TweakRules.h"

#include "core/CheckedList.h"
#include "core/DialogService.h"
#include "core/Int2Array.h"
#include "design/DesignDoor.h"
#include "design/DesignEditJudge.h"
#include "design/Kayak.h"
#include "design/RockerTweakRules.h"
#include "design/SeamWidthTweakRules.h"
#include "geometry/TweakBezierCurve.h"

#include <utility>

const QList<const TweakRules*>& TweakRules::all()
{
    static const QList<const TweakRules*> tweaks =
        CheckedList::of<const TweakRules*>({&RockerTweakRules::rules(), &SeamWidthTweakRules::rules()});
    return tweaks;
}

const TweakRules* TweakRules::ofWindow(int windowCode)
{
    for (const TweakRules* tweak : all()) {
        if (tweak->windowCode() == windowCode)
            return tweak;
    }
    return nullptr;
}

bool TweakRules::inUse(const Kayak& design) const
{
    return design.storedNow(switchRow()) == 1;
}

bool TweakRules::holdsPoints(const Kayak& design) const
{
    return curveOf(design) && pointsOf(design).uBound() >= 0;
}

QString TweakRules::misfit(Kayak& design) const
{
    if (!holdsPoints(design))
        return QString();
    return fixedPointsMisfit(design);
}

QString TweakRules::misfitText(const QString& misfit, bool wasInUse) const
{
    return TweakFitEdit::misfitText(described(nullptr), misfit, wasInUse);
}

QString TweakRules::movedText(Kayak& design, const Int2Array& unrepairedPoints, bool inUse) const
{
    // The design as it was but for the points the repairs moved.
    WriteReadCore::CopyParts unrepaired = design.kayakCore->keepNow();
    curveIn(unrepaired).points = unrepairedPoints;
    return QStringLiteral("%1: %2.%3")
        .arg(movedWords(), DesignEditJudge::valuesChangedFrom(design, unrepaired),
             inUse ? QString() : QStringLiteral(" The tweak is off."));
}

bool TweakRules::startOverInUse(Kayak& design, const DesignWrite& write) const
{
    if (!inUse(design))
        return false;
    const QString unfit = misfit(design);
    if (unfit.isEmpty())
        return false;
    DialogService::instance().showMessage(misfitText(unfit, true));
    setInUse(design, write, false);
    propose(design, write);
    return true;
}

QString TweakRules::refusalOfEdit(Kayak& design, const WriteReadCore::CopyParts& before) const
{
    if (!curveOf(design))
        return QString();
    return TweakFitEdit::refusal(design, before, curveIn(before).points, pointsOf(design), described(&design),
                                 misfit(design));
}

QString TweakRules::ruleRefusalOfEdit(Kayak& design, const WriteReadCore::CopyParts& before,
                                      const DesignWrite& write) const
{
    if (!holdsPoints(design) || pointCount(design) < 2
        || !TweakFitEdit::pointsKeptInUse(design, before, curveIn(before).points, pointsOf(design),
                                          described(&design)))
        return QString();
    // Fixed points off their places are the fit's refusal; points a reader
    // would leave out, the judge's.
    if (!fixedPointsMisfit(design).isEmpty() || !pointsFault(design).isEmpty())
        return QString();
    if (!breaksARule(design, write)
        || TweakFitEdit::brokeBefore(design, write, before, [&] { return breaksARule(design, write); }))
        return QString();
    return TweakFitEdit::ruleRefusal(described(&design), ruleInWords(design, write));
}

void TweakRules::settleSwitchedOff(Kayak& design, const DesignWrite& write) const
{
    if (!holdsPoints(design) || inUse(design))
        return;
    settleOff(design, write);
}

void TweakRules::settleInUse(Kayak& design, const DesignWrite& write, bool repair) const
{
    if (!holdsPoints(design) || !inUse(design) || pointCount(design) < 2)
        return;
    // Fixed points off their places are the entry's start-over or the
    // edit's refusal; points a reader would leave out, the judge's.
    if (!fixedPointsMisfit(design).isEmpty() || !pointsFault(design).isEmpty())
        return;
    settleOn(design, write, repair);
}

void TweakRules::windowOpens(Kayak& design, const DesignWrite& write) const
{
    TweakBezierCurve& curve = *curveOf(design);
    // The arrows and the insertion keep the points next to the ends in the
    // boxes of the design as it is now.
    keepNearPointsInBoxes(design);
    WriteReadCore* core = design.kayakCore.get();
    if (pointCount(design) < 1) {
        // A proposal the rules refuse leaves the window empty, and a window
        // only looked at tells nothing: its Start Over and its switch say
        // why no point can be proposed.
        if (!propose(design, write).isEmpty())
            return;
        // A window only looked at leaves nothing to save or ask about.
        const WriteReadCore::TweakCurve which = curveKind();
        DesignDoor::afterKept([core, which] { core->keepProposedPointsAsLoaded(which); });
    } else if (!core->tweakInUseKeptAsItCame) {
        // A tweak in use that no longer fits starts over, told; one the
        // entry kept as it came stays so.
        startOverInUse(design, write);
    }
    if (pointCount(design) > 0)
        curve.reDoControlPoints();
    windowStaysOpen(design);
}

void TweakRules::windowLeaves(Kayak& design, const DesignWrite& write) const
{
    settleSwitchedOff(design, write);
    // The window's commit: points moved with the tweak on since the window
    // opened come into use. A window only looked at changes nothing.
    WriteReadCore& core = *design.kayakCore;
    if (!core.tweakPointsAsTheirWindowsOpened.contains(switchRow()))
        return;
    const Int2Array opened = core.tweakPointsAsTheirWindowsOpened.take(switchRow());
    if (curveOf(design) && !opened.rfSameAsAnother(pointsOf(design)))
        settleInUse(design, write, true);
}

void TweakRules::windowStaysOpen(Kayak& design) const
{
    // Copied before the table takes them, and moved in: a copy into the
    // entry the table holds that fails for want of memory would leave it
    // half copied.
    Int2Array points = pointsOf(design);
    design.kayakCore->tweakPointsAsTheirWindowsOpened[switchRow()] = std::move(points);
}

bool TweakRules::offForTheRaise(Kayak& design, const DesignWrite& write) const
{
    TweakBezierCurve* curve = curveOf(design);
    if (!curve || !inUse(design) || pointsOf(design).uBound() < 0 || pointsFault(design).isEmpty())
        return false;
    auto store = design.kayakCore->nowInts(write);
    store.set2(switchRow(), 0);
    store.set2(countRow(), 0);
    curve->clearPoints(write);
    return true;
}
