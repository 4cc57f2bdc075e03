#pragma once

#include "core/DesignWrite.h"

#include "core/Dou8Array.h"
#include "core/Int2Array.h"
#include "core/TableWrite.h"
#include "geometry/TweakBezierCurve.h"

#include <QList>
#include <QString>

// The rocker tweak curve: a chain of cubic Bezier segments through whole-mm
// points (station from the bow, height above the waterline) that replaces the
// parametric rocker while the tweak is in use.
//
// Point 0 is the bow end, the last point the stern end; the entry, low and
// leave points sit at fixEntryIndex, fixLowIndex and fixLeaveIndex. Points 1
// and n-2 are the bow and stern near points. Stations strictly ascend.
//
// Control points are kept in CP_LXY_RXY (one row per anchor: left x, left y,
// right x, right y) and recomputed only while needToRecalcCP is set; every
// evaluation reads them as stored.
//
// The design store is read through the owning design; without one, through
// the application's open design. Adding, moving and removing points and the
// proposal of initial points tell that design's update tracker ("twkRock").
class TwkRckBez : public TweakBezierCurve {
public:
    // Rule codes of whichRuleViolated; failedCheck means the check itself
    // could not be completed and must not be taken for a pass.
    static constexpr int noRuleBroken = 0;
    static constexpr int failedCheck = -1;

    explicit TwkRckBez(DesignParts* owner = nullptr);
    ~TwkRckBez() override = default;
    // A copy is a curve to try a change on; no curve is overwritten whole,
    // so a design's points change only through the writers that ask for a
    // write.
    TwkRckBez(const TwkRckBez&) = default;
    TwkRckBez& operator=(const TwkRckBez&) = delete;

    virtual void calcAllControlPointsSmooth();
    virtual int getRockX(int index);
    virtual int getRockY(int index);
    virtual void constructor(const DesignWrite& write);
    // Older five-point start; announces that it is not in use.
    virtual void initialValues(const DesignWrite& write);
    // Inserts the point in station order and recomputes the control points;
    // its index, or -1 when the point cannot exist or its station is taken.
    virtual int addRockerPoint(const DesignWrite& write, int x, int y);
    virtual void setNearPointBoundaries();
    // Nine points on the untweaked rocker (fewer where the ends, entry, low
    // point and leave lie too close to hold them all), refined where the
    // curve strays from it by 5 mm or more. Only an empty curve is filled.
    virtual void initialValuesProposed(const DesignWrite& write);
    // Height of the curve at the station, mm; -1 or 0 after a reported
    // failure.
    virtual double rY_AtPointX(int x);
    virtual int getChosenRockIndex();
    virtual int getChosenRockX();
    virtual int getChosenRockY();
    virtual bool isProposedLocationCrowded(int x);
    virtual void setChosenRockIndex(int index);
    // Removes the chosen free point and commits the curve. The removal is
    // judged with the profile's repairs the commit makes: one that leaves a
    // curve breaking a rule is refused with the rule and its station, and
    // the curve is left whole; other points the repairs move are told, each
    // with where it stood, in the one box of the removal.
    virtual void removeChosenRockerPoint(const DesignWrite& write);
    virtual bool isIndexFixed(int index);
    virtual void chosenRockHeightChange(const DesignWrite& write, int step, int lowest, int highest);
    virtual void chosenRockLocationChange(const DesignWrite& write, int step, int lowest, int highest);
    virtual void rockX_Change(const DesignWrite& write, int index, int amount);
    virtual void rockY_Change(const DesignWrite& write, int index, int amount);
    virtual bool isFixedPointsMatchFundamentals();
    // The first fixed point that does not stand where the design's rocker
    // puts it, in a designer's words ("its low point is at height -14 cm,
    // where the design's rocker puts it at height -15 cm"); empty when each
    // does.
    virtual QString fixedPointsMisfit();
    // The curvature comb, built in the order createCurveHair,
    // calcDistanceHairToBow, selectActualHair, calcCircumcircleData.
    virtual void createCurveHair();
    virtual void calcDistanceBetweenHair_();
    virtual double approxTotalLengthLine_();
    virtual void calcDistanceHairToBow();
    virtual void selectActualHair(int width);
    virtual void calcCircumcircleData();
    // The first rule the drawn curve breaks, walking from bow to stern (0
    // none, 1 to 9 a rule, failedCheck when the check itself failed); on a
    // broken rule the location becomes its station in whole cm.
    virtual int whichRuleViolated(int& location);

    // Why a point list (as read from a design file) cannot be used as it
    // stands, empty when it can: too few points, stations not strictly
    // ascending or outside the hull, or fixed points missing from their
    // stations. The fixed indices are not changed.
    virtual QString rsPointsFault();
    // The rule of a code of whichRuleViolated, in words.
    static QString rsRuleText(int code);
    // The words that tell the tweak is taken out of force for the rule its
    // points break: "Rocker tweak not in use: <rule> -- Location: N".
    QString notInUseText();

    // Whether the points are the program's last proposal, untouched by the
    // designer; the points as they stand taken as that proposal (its
    // repairs are the program's too).
    bool holdsItsProposal() const
    {
        return numTwkRockBez > 0 && proposal.uBound() >= 0 && bezXY_Rock.rfSameAsAnother(proposal);
    }
    void keepAsProposal() { proposal = bezXY_Rock; }
    // The design's rocker tweak points and their count, to read; they change
    // only through the functions that ask for a write, each of which fails
    // at once, changing nothing, when the write's command has ended.
    const Int2Array& rockPoints() const { return bezXY_Rock; }
    int rockPointCount() const { return numTwkRockBez; }
    TableWrite<Int2Array> rockPoints(const DesignWrite& write) { return {bezXY_Rock, write, pointsOf()}; }
    void setRockPointCount(const DesignWrite& write, int count)
    {
        write.mustWrite(pointsOf());
        numTwkRockBez = count;
    }

    int fixEntryIndex = 0;
    int fixLowIndex = 0;
    int fixLeaveIndex = 0;
    int npBowMinX = 0;
    int npBowMaxX = 0;
    int npBowMinY = 0;
    int npBowMaxY = 0;
    int npSternMaxX = 0;
    int npSternMinX = 0;
    int npSternMaxY = 0;
    int npSternMinY = 0;
    int maxNumBowAreaPoints = 0;
    int maxNumSternAreaPoints = 0;
    Dou8Array curveHair;
    // The points changed since the control points were last computed.
    bool needToRecalcCP = true;

    // Passes of the initial-point refinement at most; each adds one point.
    static constexpr int maxRefinementPasses = 200;

protected:
    Int2Array& anchors() override { return bezXY_Rock; }
    int& anchorCount() override { return numTwkRockBez; }
    bool& controlsStale() override { return needToRecalcCP; }
    int anchorX(int i) override { return getRockX(i); }
    int anchorY(int i) override { return getRockY(i); }
    void computeControls() override { calcAllControlPointsSmooth(); }
    QList<int> fixedIndices() const override;
    void setFixedIndices(const QList<int>& indices) override;
    TweakFixedPoints::Tweak fixedPointsOf() const override { return TweakFixedPoints::Tweak::Rocker; }

private:
    Int2Array bezXY_Rock;
    int numTwkRockBez = 0;

    bool isProposedXY_Conceivable(int x, int y);
    void setMaxPointsBowStern();

    // The untweaked rocker's height at the station, whole mm.
    int untweakedHeight(int station) const;
    QString misfit();

public:
    bool isNeedToRecalcCP() const { return needToRecalcCP; }
    // Whether the last rY_AtPointX gave a failure value (-1 or 0 after its
    // message) instead of a height.
    bool isLastLookupFailed() const { return lookupFailed; }

private:
    double heightAt(int x, bool& ok);
    bool lookupFailed = false;
};
