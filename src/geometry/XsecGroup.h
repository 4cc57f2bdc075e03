#pragma once

#include "geometry/CrossSection.h"
#include "geometry/SectionSolveReport.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class DesignParts;
class cnIsotropic;

// The cross sections of the hull, one every 10 mm from the bow, and one extra
// section (SpecificXS) at any station.
//
// Section k stands at station 10 × k mm, except that no section lies beyond
// the hull: when the length is not a whole number of centimetres and rounds
// up, the last section stands at the length itself. Readers take a section's
// station from its iPoint, never from its index.
class XsecGroup {
public:
    explicit XsecGroup(DesignParts& owner);
    virtual ~XsecGroup() = default;

    // Sets iLenCM from the stored length and replaces the sections by
    // iLenCM + 1 new, unsolved ones.
    virtual void myRedim();
    // Sizes the group when it is stale, then, when the sections are stale,
    // solves every one from the bow and blends the end water angles. Trouble
    // in the pass is shown once, with the stations, and not again by later
    // passes that name the same stations; a pass in which a section failed
    // is always shown and leaves the sections marked stale, so the next
    // request tries again.
    virtual void UpdateAllXS();
    // The trouble the last pass over the sections found.
    const SectionSolveReport& reportOfLastPass() const { return lastReport; }
    // How many sections the passes over every section solved so far.
    long long sectionsSolved() const { return solved; }
    // The report of a pass over every section of the hull as the last kept
    // change left it, made by the judgement of that change; none once a
    // change is put back, whose judged hull is gone.
    void holdJudgedReport(std::optional<SectionSolveReport> report);
    // Tells the judged report, once, as this group's own pass would tell it,
    // so that a change tells it with itself, whether the window it was made
    // in solves the sections now or later, and the pass when it comes names
    // nothing new.
    void tellJudgedReport();
    // What myRedim and UpdateAllXS would leave, run again on sections they
    // have just made and solved from values that have not changed since: a
    // solve gives from the same values the same bits, so the sections stay
    // as they are; the marks are set and the pass's report told again as
    // that pass would set and tell them.
    void passAgainOnUnchangedValues();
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
    // The station, mm, at the aft edge of the strip that adds the most to
    // the wetted surface; 0 without strips.
    int stationOfLargestWettedStrip();
    // Both, from one reading of the strips.
    struct WettedSurface {
        double total = 0.0;
        int stationOfLargestStrip = 0;
    };
    WettedSurface wettedSurface();
    // Solves SpecificXS at iPointXS when it is stale and a station is set.
    // The solver's note, if any, stays on the section for the caller to
    // report (SectionSolveReport), so a caller looping over stations shows it
    // once.
    virtual void UpdateSpecificXS();
    // While the sections are not all current, solves afresh the one a window
    // shows at the station (mm), so its read-outs are right before the rest
    // follow; a station beyond the sections is left alone.
    virtual void UpdateShownXS(int station);
    // The wetted surface of a hull of half-circle sections of the same areas.
    virtual double rTotalWettedHemicircle();
    // The names of the design's side and deck families.
    virtual QString rsSideType();
    virtual QString rsDeckType();

    // Outline builders: each fills the canvas's point buffer with one half
    // outline of section i (x the half-breadth, y the height relative to the
    // waterline, mm), sizing the buffer to its point count. A station index
    // outside 0..iLenCM throws CheckedFailure before the buffer is touched.
    // They read the solved section and never change it.

    // The water angle (radians) and wetted girth of both sides (mm) of the
    // underwater outline a bottom builder drew, as its own formula gives them.
    struct BottomFigures {
        double rActualWatAng;
        double rWetSurOneSec;
    };
    // The underwater outline of the section's bottom type: empties the buffer
    // and hands the station to that type's builder; keel-only sections leave
    // it empty. No figures when no outline was written.
    virtual std::optional<BottomFigures> ProvideHullArray_X(int i, cnIsotropic& canvas);
    // The bottom builders, one per bottom type. A construction that cannot be
    // made is reported through the dialog service and writes nothing.
    virtual std::optional<BottomFigures> Bottom00ZeroAreaAtWaterline(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom01LessSquare(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom02SquareDiagonal(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom03SlideDiagonalLess(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom04DiagonalLeast(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom05DiagonalLess(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom06DiagonalExact(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom07DiagonalMore(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom08DiagonalMost(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom09SlideDiagonalMore(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom10SquareDiagonal(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom11LessSquare(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom12Maximum(int i, cnIsotropic& canvas);
    virtual std::optional<BottomFigures> Bottom13TooBig(int i, cnIsotropic& canvas);

    // The deck from the seam point to the centreline top. At the end stations
    // (0 and iLenCM) the semi-ellipse and the arch leave the buffer as it was
    // and draw a dot of radius 4 mm at the centreline seam height instead.
    virtual void ProvideDeckArrayEllipse_X(int i, cnIsotropic& canvas);
    virtual void ProvideDeckArrayArch_X(int i, cnIsotropic& canvas);
    virtual void ProvideDeckArrayBezier_X(int i, cnIsotropic& canvas);
    // The Bezier topside from the waterline (or the keel above it) to the
    // seam point, and the five hex points from the keel to the deck top.
    virtual void ProvideSideArrayBezier_X(int i, cnIsotropic& canvas);
    virtual void ProvideHexArray_X(int i, cnIsotropic& canvas);

    // 1 switches the side-angle limit of every section on.
    int iSideConstraint = 0;
    std::vector<CrossSection> axXS;
    // The hull length in whole centimetres: the last section index.
    int iLenCM = 0;
    // Station of SpecificXS, mm; -99999 while none is set.
    int iPointXS = -99999;
    CrossSection SpecificXS;

private:
    // Whether the sections' curves may be read at every station side by
    // side on the station pool's threads; readies them for it where so.
    bool readsSideBySide() const;
    int lastIndex() const;
    // Section i for the outline builders; throws CheckedFailure outside
    // 0..iLenCM.
    const CrossSection& builderSection(int i) const;
    bool endStation(int i) const;
    double blendThreshold() const;
    bool largeEnough(int k, double threshold) const;
    int bowSearch(double threshold) const;
    int sternSearch(double threshold) const;
    double targetAngle(int k) const;
    double girthForTotals(int k) const;
    // The wetted surface of each strip between two sections, cm², by the
    // index of its aft section.
    std::vector<double> wettedStrips();
    void blendSpecificSection();
    // Forgets the section's waterline angle and wetted surface and solves it.
    static void solveAfresh(CrossSection& section);
    static void forgetWaterAngle(CrossSection& section);

    DesignParts& owner;
    // The trouble the last pass over the sections found: a pass naming the
    // same again shows no box. Sections made anew (a design opened, a new
    // length) start without it.
    SectionSolveReport lastReport;
    std::optional<SectionSolveReport> judgedReport;
    long long solved = 0;
    void tellReport(const SectionSolveReport& report);
};
