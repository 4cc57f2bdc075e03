#pragma once

#include "design/TweakRules.h"

#include <QString>

class DesignWrite;
class Int2Array;
class Kayak;
class TwkSmWthBez;

// The seam-width tweak's rules (TweakRules): its curve is the plan's, its
// fixed points stand on the design's seam (its ends, the seam's widest), its
// repair (pulled under the widest seam) and rule check are the seam's.
class SeamWidthTweakRules final : public TweakRules {
public:
    // The one rules object of the seam-width tweak.
    static const SeamWidthTweakRules& rules();

    // The tweak window's own ways in, the one rules object's.
    static bool inUse(const Kayak& design) { return rules().TweakRules::inUse(design); }
    static QString proposeAnew(Kayak& design, const DesignWrite& write) { return rules().propose(design, write); }
    static void windowOpens(Kayak& design, const DesignWrite& write) { rules().TweakRules::windowOpens(design, write); }
    static void windowLeaves(Kayak& design, const DesignWrite& write)
    {
        rules().TweakRules::windowLeaves(design, write);
    }
    // Why no point can be proposed, and the change that lets them be.
    static QString noProposalText(const QString& why);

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
    QString fixedPointsMisfit(Kayak& design) const override;
    QString pointsFault(Kayak& design) const override;
    void keepNearPointsInBoxes(Kayak& design) const override;
    void setInUse(Kayak& design, const DesignWrite& write, bool on) const override;
    // Handed over with the seam's repairs; a proposal the seam's rules
    // refuse is not kept.
    QString propose(Kayak& design, const DesignWrite& write) const override;
    // A proposal of the program's that no longer fits or that the seam's
    // rules refuse goes quietly (the window proposes again as it opens);
    // points the designer placed or a file held are proposed anew when they
    // no longer fit, or reverted to the first points proposed when the
    // seam's rules refuse them, each told in the rule's words.
    void settleOff(Kayak& design, const DesignWrite& write) const override;
    // With `repair` the seam's repair pulls the points under the seam's
    // widest, told when it moves points someone placed; a curve the seam's
    // rules still refuse (a loop, a bulge past the wide point, too close to
    // the centreline) is taken out of force and reverted to the points first
    // proposed, told in one box with the rule and where it is broken, as the
    // seam's commit does.
    void settleOn(Kayak& design, const DesignWrite& write, bool repair) const override;
    // Whether the seam's rules refuse the points once they are lowered under
    // the seam's widest, as they are handed over.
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
    SeamWidthTweakRules() = default;
    // The rule the points break so (Birdview's code), and the station where.
    int ruleBroken(Kayak& design, const DesignWrite& write, double& station) const;
};
