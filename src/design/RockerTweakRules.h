#pragma once

#include "design/TweakRules.h"

#include <QString>

class DesignWrite;
class Int2Array;
class Kayak;
class TwkRckBez;

// The rocker tweak's rules (TweakRules): its curve is the profile's, its
// fixed points stand on the design's rocker (its ends, the waterline's entry
// and leave, the greatest draft), its repairs and rule check are the
// profile's.
class RockerTweakRules final : public TweakRules {
public:
    // The one rules object of the rocker tweak.
    static const RockerTweakRules& rules();

    // The tweak window's own ways in, the one rules object's.
    static bool inUse(const Kayak& design) { return rules().TweakRules::inUse(design); }
    static void proposeAnew(Kayak& design, const DesignWrite& write) { rules().propose(design, write); }
    static void windowOpens(Kayak& design, const DesignWrite& write) { rules().TweakRules::windowOpens(design, write); }
    static void windowLeaves(Kayak& design, const DesignWrite& write)
    {
        rules().TweakRules::windowLeaves(design, write);
    }

    TweakFitEdit::Tweak described(const Kayak* design) const override;
    int switchRow() const override;
    int countRow() const override;
    QString changeItem() const override;
    int windowCode() const override;
    WriteReadCore::TweakCurve curveKind() const override;
    TweakBezierCurve* curveOf(const Kayak& design) const override;
    Int2Array pointsOf(const Kayak& design) const override;
    const TweakBezierCurve::Copy& curveIn(const WriteReadCore::CopyParts& copy) const override;
    TweakBezierCurve::Copy& curveIn(WriteReadCore::CopyParts& copy) const override;
    int pointCount(const Kayak& design) const override;
    // Empty also for a curve counting no points.
    QString fixedPointsMisfit(Kayak& design) const override;
    QString pointsFault(Kayak& design) const override;
    void keepNearPointsInBoxes(Kayak& design) const override;
    void setInUse(Kayak& design, const DesignWrite& write, bool on) const override;
    // Settled by the profile's repairs; never refused (empty).
    QString propose(Kayak& design, const DesignWrite& write) const override;
    // A proposal of the program's that no longer fits goes quietly (the
    // window proposes again as it opens); points the designer placed or a
    // file held that no longer fit are proposed anew, told; the profile's
    // repairs are made in one settled pass, told when they move points
    // someone placed.
    void settleOff(Kayak& design, const DesignWrite& write) const override;
    // With `repair` the profile's repairs are made in one settled pass, told
    // when they move points someone placed; then a curve that breaks a rule
    // of the profile (a loop, a bulge past the seam, the rocker above the
    // waterline between the entry and the leave) is taken out of force, told
    // with the rule and where it is broken; its points stay for the designer
    // to mend.
    void settleOn(Kayak& design, const DesignWrite& write, bool repair) const override;
    bool breaksARule(Kayak& design, const DesignWrite& write) const override;
    QString ruleInWords(Kayak& design, const DesignWrite& write) const override;
    QString movedWords() const override;
    TweakFixedPoints::Tweak fixedPointsTable() const override;
    QString followWords() const override;
    QString leftOutWords() const override;
    const QList<QPoint>& pointsIn(const DesignFileContent& content) const override;
    QString gateCause(Kayak& design) const override;
    void takeFollowedPoints(Kayak& design, const DesignWrite& write, const Int2Array& points) const override;
    void settleFollowedPoints(Kayak& design) const override;

private:
    RockerTweakRules() = default;
    // The profile's repairs run until they move nothing more; whether they
    // moved any point. A proposal repaired stays the program's.
    bool repairSettled(Kayak& design, const DesignWrite& write) const;
};
