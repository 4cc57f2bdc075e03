#pragma once

#include "geometry/CrossSection.h"

#include <QDateTime>
#include <QString>

#include <vector>

class Kayak;

// The cross sections of the hull, one every 10 mm from the bow, and one extra
// section (SpecificXS) at any station.
//
// Section k stands at station 10 × k mm, except that no section lies beyond
// the hull: when the length is not a whole number of centimetres and rounds
// up, the last section stands at the length itself. Readers take a section's
// station from its iPoint, never from its index.
class XsecGroup {
public:
    explicit XsecGroup(Kayak& owner);
    virtual ~XsecGroup() = default;

    // Sets iLenCM from the stored length and replaces the sections by
    // iLenCM + 1 new, unsolved ones.
    virtual void myRedim();
    // Sizes the group when it is stale, then, when the sections are stale,
    // solves every one from the bow and blends the end water angles. Trouble
    // in the pass is shown once, with the stations; a pass in which a section
    // failed leaves the sections marked stale, so the next request tries
    // again.
    virtual void UpdateAllXS();
    // Writes every section's working values into a tab-separated file on the
    // desktop, named by the date, "Rovev_" and the design name. An existing
    // file is never replaced: the name then gets a number. Returns the path
    // written, or empty text after reporting a failure.
    virtual QString XS_ParametersFile();
    // The same for a given moment of the date text.
    QString XS_ParametersFileAt(const QDateTime& at);
    // Replaces the water angles of the too-small sections at both ends by a
    // straight blend from 85 degrees to the first large-enough section.
    virtual void SetEndWaterAngles();
    // The hull's wetted surface, cm², summed over the strips between sections.
    virtual double rTotalWettedSurface();
    // Solves SpecificXS at iPointXS when it is stale and a station is set.
    // The solver's note, if any, stays on the section for the caller to
    // report (SectionSolveReport), so a caller looping over stations shows it
    // once.
    virtual void UpdateSpecificXS();
    // The wetted surface of a hull of half-circle sections of the same areas.
    virtual double rTotalWettedHemicircle();
    // The names of the design's side and deck families.
    virtual QString rsSideType();
    virtual QString rsDeckType();

    // 1 switches the side-angle limit of every section on.
    int iSideConstraint = 0;
    std::vector<CrossSection> axXS;
    // The hull length in whole centimetres: the last section index.
    int iLenCM = 0;
    // Station of SpecificXS, mm; -99999 while none is set.
    int iPointXS = -99999;
    CrossSection SpecificXS;

private:
    int lastIndex() const;
    double blendThreshold() const;
    bool largeEnough(int k, double threshold) const;
    int bowSearch(double threshold) const;
    int sternSearch(double threshold) const;
    double targetAngle(int k) const;
    double girthForTotals(int k) const;
    void blendSpecificSection();

    Kayak& owner;
};
