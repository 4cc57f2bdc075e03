/*
 * Cuts the hull into cross sections 10 mm apart, solves them in parallel, and derives end water
 * angles, wetted surface totals and a text table from them. Sizing comes first, then solving, then
 * the blend of the small end sections, and only then is the flag in UpToDateManager set and the
 * solve report shown. One further section, at a freely chosen station, is solved alone and borrows
 * its blend target from the group. The totals and the table read the sections as they stand and
 * start no solve, so callers bring the sections up to date first.
 */
#include "geometry/XsecGroup.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/NowCopy.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"
#include "core/StationPool.h"
#include "core/general/DateText.h"
#include "core/math/Angles.h"
#include "core/math/CircleGeometry.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/DesignParts.h"
#include "geometry/SectionSolveMemo.h"
#include "geometry/SectionSolveReport.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>
#include <new>

namespace {

const QString className = QStringLiteral("XsecGroup");

// The water angle at the hull's very ends that the end blend starts from.
const double kEndAngle = Angles::kNoAreaWaterAngle;
using Angles::kPi;

// These row numbers are literals, unlike iLength and iCA_LocMaxArea, which come from DesignStore.
// A renumbering of the store has to be carried over here by hand.
const int iSideType = 36;
const int iDeckType = 40;
const int iAreaTooSmallForAng = 48;

}  // namespace

XsecGroup::XsecGroup(DesignParts& owner)
    : SpecificXS(&owner, 0)
    , owner(owner)
{
}

// Gives -1 while there are no sections, so the loops from 1 to lastIndex() do not run and the N <
// 2 tests also cover the empty group.
int XsecGroup::lastIndex() const
{
    return static_cast<int>(axXS.size()) - 1;
}

// Replaces all sections by unsolved ones sized for the present length. It sets only the dimXG
// flag; the angles and areas are not valid until UpdateAllXS has run.
void XsecGroup::myRedim()
{
    try {
        const int length = owner.nowCopy()->coreNow_Int.get2(DesignStore::iLength);
        // Stations are millimetres, one section per centimetre. A length of 4996 gives 500, hence
        // 501 sections, with the last one held at 4996 by the min below instead of 5000. A length
        // of 0 still gives one section, at station 0.
        const int lenCM = RealToInt::round(length / 10.0, QStringLiteral("section count"));
        if (lenCM < 0)
            throw CheckedFailure("A hull length below zero has no sections");
        iLenCM = lenCM;
        // Built aside and moved in whole, so a failure while building leaves the old sections in
        // place. As iLenCM is already set by then, UpdateAllXS can notice a differing count and
        // size them again.
        std::vector<CrossSection> sections;
        sections.reserve(static_cast<size_t>(lenCM) + 1);
        for (int i = 0; i <= lenCM; ++i)
            sections.emplace_back(&owner, std::min(i * 10, length));
        axXS = std::move(sections);
        // The old report speaks of sections that are gone; the first pass on the new ones is
        // compared with an empty report.
        lastReport = SectionSolveReport();
        owner.UM->dimXG_Up2D = true;
        owner.UM->computed(&UpToDateManager::dimXG_Up2D);
    } catch (const std::bad_alloc&) {
        // A machine out of memory is no bug: the command tells it as such,
        // and the sections are made again at the next update.
        throw;
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("A bug in myRedim"));
    }
}

// Brings every section up to date, sizing them first if needed. A section that fails to solve does
// not stop the others: it is marked, reported, and leaves the allXS flag false, so the next
// request solves the whole group again. Running out of memory does end the pass.
void XsecGroup::UpdateAllXS()
{
    UpToDateManager& tracker = *owner.UM;
    bool sectionsCurrent = tracker.allXS_Up2D;
    if (!tracker.dimXG_Up2D) {
        myRedim();
    } else if (lastIndex() != iLenCM) {
        // The length changed without the sections following it: they no
        // longer belong to this hull.
        myRedim();
        // The allXS flag may still be true here, yet the sections just made are unsolved.
        sectionsCurrent = false;
    }
    if (sectionsCurrent)
        return;

    SectionSolveReport report;
    // The sections are solved side by side on the pool's threads, each
    // section its own, with the kept solves of this thread, and reported in
    // their order. Each reads the curves at its station on the thread that
    // solves it where the curves' readings allow it; else the curves are
    // read at every station on this thread first, in their order.
    const int count = static_cast<int>(axXS.size());
    // One char per section, because several threads write here at once. In a std::vector<bool>
    // neighbouring entries share a byte, and writing them from different threads would be a data
    // race.
    std::vector<char> failedAt(static_cast<std::size_t>(count), 0);
    SectionSolveMemo::Lent keptSolves(count);
    const auto read = [&](int k) {
        CrossSection& section = axXS[static_cast<std::size_t>(k)];
        try {
            // Clearing comes first, so that a section that fails in reading or solving holds the
            // markers and not the angle and girth of an earlier pass.
            forgetWaterAngle(section);
            section.UpdateHexPoints();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            failedAt[static_cast<std::size_t>(k)] = 1;
        }
    };
    const auto solve = [&](int k) {
        // Without its curve readings a section has nothing valid to solve from; its failure is
        // already noted.
        if (failedAt[static_cast<std::size_t>(k)])
            return;
        const SectionSolveMemo::Borrowed borrowed(keptSolves);
        try {
            SectionSolveMemo::solve(axXS[static_cast<std::size_t>(k)]);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            failedAt[static_cast<std::size_t>(k)] = 1;
        }
    };
    // Counts the sections handed to the solver, including those that turn out to fail.
    solved += count;
    // In the first form a thread reads and solves a section in one go; the second keeps reading
    // apart from solving, for curves whose reading may disturb another station's.
    if (count > 1 && readsSideBySide()) {
        StationPool::forEach(count, [&](int k) {
            read(k);
            solve(k);
        });
    } else {
        StationPool::forEach(count, read, solve);
    }
    // Runs after all threads are done, so the report's order does not depend on which section
    // finished first. A failed section is entered both as a failure and as a section.
    for (int k = 0; k < count; ++k) {
        const CrossSection& section = axXS[static_cast<std::size_t>(k)];
        if (failedAt[static_cast<std::size_t>(k)])
            report.addFailure(section.iPoint);
        report.add(section);
    }
    // Has to follow the loop above: the report takes each section with its solved angle, before
    // the blend overwrites the angles near the ends. It also needs all areas, since they decide
    // where the blend stops.
    SetEndWaterAngles();
    // Marked before the report box, whose event loop may ask for the
    // sections again.
    tracker.allXS_Up2D = !report.hasFailures();
    tracker.computed(&UpToDateManager::allXS_Up2D);
    tellReport(report);
}

bool XsecGroup::readsSideBySide() const
{
    // Only the program's own curves are known to read a station without
    // changing what another station's reading reads; a curve of a kind of
    // its own is read station by station in turn.
    const Sideview* profile = owner.SV.get();
    // The null tests stand before the typeid tests, which dereference the pointers. typeid
    // compares the exact class, so even a class derived from Birdview or CurveArea is read in
    // turn.
    const Birdview* plan = owner.BV.get();
    const CurveArea* areas = owner.CA.get();
    if (!profile || !plan || !areas || typeid(*profile) != typeid(Sideview) || typeid(*plan) != typeid(Birdview)
        || typeid(*areas) != typeid(CurveArea) || !profile->deckBL
        || typeid(*profile->deckBL) != typeid(BezierStartEndY0))
        return false;
    return owner.SV->readyStationReadings() && plan->readsStationsSideBySide();
}

void XsecGroup::tellReport(const SectionSolveReport& report)
{
    // The new report is stored before the old one is used for showing, so a pass started from the
    // report box is compared with this report and not with the one before it.
    const SectionSolveReport previous = std::exchange(lastReport, report);
    report.show(previous);
}

// Keeps a report to be told later by tellJudgedReport. An empty optional drops the one being held.
void XsecGroup::holdJudgedReport(std::optional<SectionSolveReport> report)
{
    judgedReport = std::move(report);
}

void XsecGroup::tellJudgedReport()
{
    // Emptied before anything is shown, so a held report is told once, even if this method is
    // entered again meanwhile.
    const std::optional<SectionSolveReport> judged = std::exchange(judgedReport, std::nullopt);
    if (!judged)
        return;
    // Sections sized anew tell their first pass against none: sized for the
    // judged hull first, their pass, when it comes, is told against the
    // report told now.
    if (!owner.UM->dimXG_Up2D)
        myRedim();
    tellReport(*judged);
}

// Declares the present sections current without solving them, for
// UpdateEverythingOnSolvedSections, which has just cleared all flags. The caller vouches that they
// are sized and solved for the present values; nothing here checks it. Failures in the last report
// still keep the allXS flag false.
void XsecGroup::passAgainOnUnchangedValues()
{
    UpToDateManager& tracker = *owner.UM;
    tracker.dimXG_Up2D = true;
    tracker.allXS_Up2D = !lastReport.hasFailures();
    tracker.computed(&UpToDateManager::dimXG_Up2D);
    tracker.computed(&UpToDateManager::allXS_Up2D);
    // A pass on sections made anew tells its report against none before it.
    lastReport.show(SectionSolveReport());
}

void XsecGroup::UpdateSpecificXS()
{
    // With iPointXS at -99999 nothing is solved and the flag stays as it was.
    if (owner.UM->specificXS_Up2D || iPointXS == -99999)
        return;
    SpecificXS.iPoint = iPointXS;
    solveAfresh(SpecificXS);
    // Needs the area found by the solve above, and may run UpdateAllXS. If either step throws, the
    // flag below stays false and the section is solved again at the next request.
    blendSpecificSection();
    owner.UM->specificXS_Up2D = true;
    owner.UM->computed(&UpToDateManager::specificXS_Up2D);
}

// Solves just the section at or before the given station, for use while the group is stale:
// station 1234 gives index 123, at 1230 mm. The allXS flag is left false, so a later UpdateAllXS
// still solves them all. The sections are not resized here, hence the range test.
void XsecGroup::UpdateShownXS(int station)
{
    if (owner.UM->allXS_Up2D)
        return;
    const int j = station / 10;
    if (j < 0 || j >= static_cast<int>(axXS.size()))
        return;
    solveAfresh(axXS[static_cast<std::size_t>(j)]);
}

void XsecGroup::forgetWaterAngle(CrossSection& section)
{
    // -1 marks "not solved" in both fields. targetAngle and girthForTotals test for a negative
    // value and put a substitute in its place.
    section.rActualWatAng = -1;
    section.rWetSurOneSec = -1;
}

// Unlike the pass over all sections, this lets a failed solve through to the caller.
void XsecGroup::solveAfresh(CrossSection& section)
{
    forgetWaterAngle(section);
    section.UpdateProperties();
}

double XsecGroup::blendThreshold() const
{
    return owner.nowCopy()->coreNow_Int.get2(iAreaTooSmallForAng);
}

bool XsecGroup::largeEnough(int k, double threshold) const
{
    // Strictly greater: an area equal to the threshold does not count as large enough.
    return threshold < axXS[static_cast<size_t>(k)].rArea;
}

// Finds the first section from the bow whose area exceeds the threshold, skipping section 0. If
// none does, it stops just past the middle: with a last index of 500 it returns 251 at the latest,
// and that section need not be large enough. The callers make sure that the last index is at least
// 2, which keeps the result in range.
int XsecGroup::bowSearch(double threshold) const
{
    const int middle = lastIndex() / 2;
    int k = 0;
    do {
        ++k;
    } while (!(largeEnough(k, threshold) || k > middle));
    return k;
}

// Mirror of bowSearch from the stern, skipping the last section. With a last index of 500 it tries
// 499 first and stops at 249 at the latest.
int XsecGroup::sternSearch(double threshold) const
{
    const int middle = lastIndex() / 2;
    int k = lastIndex();
    do {
        --k;
    } while (!(largeEnough(k, threshold) || k < middle));
    return k;
}

double XsecGroup::targetAngle(int k) const
{
    // A section whose solve failed holds the marker -1, which is no angle:
    // the blend then stays at the end angle.
    const double angle = axXS[static_cast<size_t>(k)].rActualWatAng;
    return angle < 0 ? kEndAngle : angle;
}

// Replaces the water angles of the small sections near both ends by a straight ramp from kEndAngle
// to the angle of the first large enough section. The ramp leaves that section, the two outermost
// at each end and all areas untouched.
void XsecGroup::SetEndWaterAngles()
{
    const int N = lastIndex();
    if (N < 2)
        return;
    const double threshold = blendThreshold();

    int k = bowSearch(threshold);
    // With k = 6, m is 5 and sections 2 to 5 get 1/5 to 4/5 of the way to section 6. With k = 1, m
    // is 0, but the loop does not run and nothing is divided by it.
    const int m = k - 1;
    double thetaK = targetAngle(k);
    for (int j = 2; j <= m; ++j)
        axXS[static_cast<size_t>(j)].rActualWatAng = kEndAngle + (thetaK - kEndAngle) * (j - 1) / m;

    k = sternSearch(threshold);
    // Counted from the other end: with N = 500 and k = 494, n is 5, section 498 gets 1/5 and
    // section 495 gets 4/5.
    const int n = N - 1 - k;
    thetaK = targetAngle(k);
    for (int j = N - 2; j >= k + 1; --j)
        axXS[static_cast<size_t>(j)].rActualWatAng = kEndAngle + (thetaK - kEndAngle) * (N - 1 - j) / n;
}

// Gives the single section a blended angle if its area is under the threshold. A station exactly
// at the largest area belongs to neither side and keeps its solved angle.
void XsecGroup::blendSpecificSection()
{
    const Str1Int1Array& store = owner.nowCopy()->coreNow_Int;
    const double p = SpecificXS.iPoint;
    const double maxAreaStation = store.get2(DesignStore::iCA_LocMaxArea);
    const double threshold = blendThreshold();
    const bool tooSmall = SpecificXS.rArea < threshold;
    const bool bowSide = p < maxAreaStation && tooSmall;
    const bool sternSide = maxAreaStation < p && tooSmall;
    if (!bowSide && !sternSide)
        return;
    // The target angle is taken from the group, so the group must be sized and solved first; if it
    // is current, this returns at once.
    UpdateAllXS();
    if (lastIndex() < 2)
        return;
    if (bowSide) {
        const int k = bowSearch(threshold);
        const double thetaK = targetAngle(k);
        // The ramp is measured in millimetres from station 0: at p = 30 with the large section at
        // 60, the angle lies halfway. SetEndWaterAngles starts its ramp at section 1 instead. The
        // divisor cannot be 0, because k is at least 1.
        SpecificXS.rActualWatAng = kEndAngle + (thetaK - kEndAngle) * p / axXS[static_cast<size_t>(k)].iPoint;
    } else {
        const double L = store.get2(DesignStore::iLength);
        const int k = sternSearch(threshold);
        const double thetaK = targetAngle(k);
        // Distances count from the stern end: L = 5000, p = 4980 and a large section at 4940 give
        // 20/60, a third of the way.
        SpecificXS.rActualWatAng =
            kEndAngle + (thetaK - kEndAngle) * (L - p) / (L - axXS[static_cast<size_t>(k)].iPoint);
    }
}

double XsecGroup::girthForTotals(int k) const
{
    const CrossSection& section = axXS[static_cast<size_t>(k)];
    if (section.rWetSurOneSec >= 0)
        return section.rWetSurOneSec;
    // A section whose solve failed counts with the girth of its equal-area
    // half circle, never with its marker.
    return MathMethods::rHemicircleCircumference_Radius(
        MathMethods::rHemisphereRadius(std::max(section.rArea, 0.0)));
}

// Entry i is the wetted area between sections i - 1 and i, as slant length times mean girth; entry
// 0 stays 0. At least one entry is returned, even without sections, so that wettedSurface can
// index it.
std::vector<double> XsecGroup::wettedStrips()
{
    std::vector<double> strips(static_cast<size_t>(std::max(lastIndex() + 1, 1)), 0.0);
    // The hull starts from a point: section 0 is given radius 0 whatever its area.
    double previousRadius = 0;
    for (int i = 1; i <= lastIndex(); ++i) {
        const CrossSection& section = axXS[static_cast<size_t>(i)];
        const double radius = MathMethods::rHemisphereRadius(std::max(section.rArea, 0.0)) * 0.1;
        const double strip = (section.iPoint - axXS[static_cast<size_t>(i) - 1].iPoint) * 0.1;
        const double slant = MathMethods::rHypo(strip, radius - previousRadius);
        // Slant is in centimetres but the girths are in millimetres, so 20 is 2 for the mean times
        // 10 for the unit. A slant of 1 with girths of 300 and 320 gives 620 / 20 = 31 square
        // centimetres.
        strips[static_cast<size_t>(i)] = slant * (girthForTotals(i - 1) + girthForTotals(i)) / 20;
        previousRadius = radius;
    }
    return strips;
}

// Sums the strips anew at each call; nothing is kept between calls.
double XsecGroup::rTotalWettedSurface()
{
    return wettedSurface().total;
}

int XsecGroup::stationOfLargestWettedStrip()
{
    return wettedSurface().stationOfLargestStrip;
}

XsecGroup::WettedSurface XsecGroup::wettedSurface()
{
    const std::vector<double> strips = wettedStrips();
    WettedSurface surface;
    for (const double strip : strips)
        surface.total += strip;
    int largest = 0;
    for (int i = 1; i < static_cast<int>(strips.size()); ++i) {
        // Strictly greater, so of equal strips the one nearest the bow wins.
        if (strips[static_cast<size_t>(i)] > strips[static_cast<size_t>(largest)])
            largest = i;
    }
    // The station is the stern-side end of the strip. With no strip above zero it is 0, which also
    // avoids reading axXS when it is empty.
    surface.stationOfLargestStrip = largest > 0 ? axXS[static_cast<size_t>(largest)].iPoint : 0;
    return surface;
}

// The wetted surface the hull would have if each section were a half circle of the same area. It
// uses areas only, so neither solved girths nor their markers enter.
double XsecGroup::rTotalWettedHemicircle()
{
    double total = 0;
    double previousRadius = 0;
    double previousGirth = 0;
    for (int i = 1; i <= lastIndex(); ++i) {
        const CrossSection& section = axXS[static_cast<size_t>(i)];
        const double radius = MathMethods::rHemisphereRadius(std::max(section.rArea, 0.0)) * 0.1;
        const double strip = (section.iPoint - axXS[static_cast<size_t>(i) - 1].iPoint) * 0.1;
        const double slant = MathMethods::rHypo(strip, radius - previousRadius);
        const double girth = MathMethods::rHemicircleCircumference_Radius(radius);
        // The radius was already turned into centimetres, so the girth is too, and dividing by 2
        // for the mean is enough.
        total += slant * (previousGirth + girth) / 2;
        previousGirth = girth;
        previousRadius = radius;
    }
    return total;
}

QString XsecGroup::rsSideType()
{
    switch (owner.nowCopy()->coreNow_Int.get2(iSideType)) {
    case 0: return QStringLiteral("Hollow");
    case 1: return QStringLiteral("Straight");
    case 2: return QStringLiteral("Bezier");
    case 3: return QStringLiteral("Sponson");
    default: return QStringLiteral("Unspecified");
    }
}

QString XsecGroup::rsDeckType()
{
    switch (owner.nowCopy()->coreNow_Int.get2(iDeckType)) {
    case 0: return QStringLiteral("SemiEllipse");
    case 1: return QStringLiteral("Arch");
    case 2: return QStringLiteral("Bezier");
    default: return QStringLiteral("Unspecified");
    }
}

namespace {

// The design name as a file-name part: letters, digits, "-" and "_" stay,
// every other character (separators, dots, blanks, controls) becomes "_".
QString safeNamePart(const QString& name)
{
    QString out;
    // The name is cut to 64 characters and then replaced one for one, so "K 1/Pro" becomes
    // "K_1_Pro". With separators and dots gone, the name cannot lead into another folder.
    for (const QChar c : name.left(64)) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
        out += plain ? c : QLatin1Char('_');
    }
    return out;
}

// One table row for a section. The cells must stay in the order and number of headerCells; nothing
// checks that the two agree, so a column is added or removed in both.
QString sectionLine(const CrossSection& s)
{
    const double radToDeg = 180 / kPi;
    const QString one = QStringLiteral("-#0.0");
    const QString two = QStringLiteral("-#0.00");
    const QStringList cells = {
        QString::number(s.iPoint),
        QString::number(s.iPoint / 10.0, 'g', 12),
        NumberFormat::format(s.rDeckHt, one),
        NumberFormat::format(s.rSeamHt, one),
        NumberFormat::format(s.rSeamHalfWth, one),
        NumberFormat::format(s.rWatHalfWth, one),
        NumberFormat::format(s.rDraft, one),
        NumberFormat::format(s.rArea, one),
        NumberFormat::format(s.rIsoAngle, one),
        NumberFormat::format(s.rQuadAngle, one),
        NumberFormat::format(MathMethods::rHypo(s.rWatHalfWth, s.rDraft), one),
        NumberFormat::format(s.rQuadChord, one),
        NumberFormat::format(s.rQuadDiaArcArea, one),
        NumberFormat::format(s.rQuadIsoArcArea, one),
        NumberFormat::format(s.rQuadArea, one),
        NumberFormat::format(s.rQuadNearCorner, one),
        NumberFormat::format(s.X_ip, one),
        NumberFormat::format(s.Y_ip, one),
        NumberFormat::format(s.X_sp, one),
        NumberFormat::format(s.Y_sp, one),
        QString::number(s.iTypeBottom),
        QString::number(s.iTypeIntersection),
        NumberFormat::format(s.rActualWatAng, two),
        NumberFormat::format(s.rWetSurOneSec, QStringLiteral("#0.0")),
        NumberFormat::format(s.rMaxKeelAng * radToDeg, one),
        NumberFormat::format(s.rMaxWatAng * radToDeg, one),
        NumberFormat::format(s.rMaxKeelAng, one),
        NumberFormat::format(s.rMaxWatAng, one),
        NumberFormat::format(s.angEnd, two),
        NumberFormat::format(s.angStart, two),
        NumberFormat::format(s.rRadius, two),
        NumberFormat::format(s.xCenter, two),
        NumberFormat::format(s.yCenter, two),
        NumberFormat::format(s.xFirst, two),
        NumberFormat::format(s.yFirst, two),
    };
    // The closing tab matches the one that ends the header line.
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\t');
}

const char* const headerCells[] = {
    "iPoint (mm) ", "iPoint (cm) ", "rDeckHt ", "rSeamHt ", "rSeamHalfWth ", "rWatHalfWth ", "rDraft ", "Area ",
    "rIsoAngle ", "rQuadAngle ", "Diagonal ", "rQuadChord ", "rQuadDiaArcArea ", "rQuadIsoArcArea ", "rQuadArea ",
    "rQuadNearCorner ", "X_ip ", "Y_ip ", "X_sp ", "Y_sp ", "TypeBottom ", "Typeintersection ", "ActualWatAngle ",
    "Wet Surface ", "rMaxKeelAng-deg ", "rMaxWatAng-deg ", "rMaxKA-rad ", "rMaxWA-rad ", "angEnd ", "angStart ",
    "rRadius ", "xCenter ", "yCenter ", "xFirst ", "yFirst ",
};

}  // namespace

QString XsecGroup::XS_ParametersFile()
{
    return XS_ParametersFileAt(QDateTime::currentDateTime());
}

// Writes all sections, then the single one, as a tab-separated file on the desktop and returns its
// path. The time is a parameter, so the caller decides the stamp in the name. Any standard
// exception, out of memory included, is logged and reported here, and an empty string is returned.
QString XsecGroup::XS_ParametersFileAt(const QDateTime& at)
{
    try {
        const QString folder = AppFolders::desktopFolder();
        if (folder.isEmpty() || !QDir().mkpath(folder))
            throw CheckedFailure("The desktop folder cannot be reached");
        const QDir desktop(folder);
        const QString base = GeneralMethods::rsAlphaDateTime(3, at) + QStringLiteral("Rovev_")
            + safeNamePart(owner.nowCopy()->coreNow_Str.get2(0));

        // A second request within the same minute gets a numbered name
        // rather than replacing the first file.
        QString path;
        // The first try is the bare name, then "_2" up to "_99"; if all are taken, path stays
        // empty and the request fails.
        for (int n = 1; n < 100 && path.isEmpty(); ++n) {
            const QString candidate = desktop.filePath(n == 1 ? base : base + QLatin1Char('_') + QString::number(n));
            if (!QFileInfo::exists(candidate))
                path = candidate;
        }
        if (path.isEmpty())
            throw CheckedFailure("No free name for the section file");
        // A last check on the finished path, made before anything is written: its parent must be
        // the desktop folder itself.
        if (QFileInfo(path).absolutePath() != QFileInfo(desktop.absolutePath()).absoluteFilePath())
            throw CheckedFailure("The section file would leave the desktop folder");

        QStringList header;
        for (const char* cell : headerCells)
            header.append(QLatin1String(cell));
        QString text = header.join(QLatin1Char('\t')) + QStringLiteral("\t\n");
        for (const CrossSection& section : axXS)
            text += sectionLine(section) + QLatin1Char('\n');
        // The single section comes last, whether or not it has been solved.
        text += sectionLine(SpecificXS) + QLatin1Char('\n');

        // An empty text means success; otherwise it holds the reason, which goes into the log
        // through the exception.
        const QString failure = CheckedFileWrite::replaceWhole(path, text.toUtf8());
        if (!failure.isEmpty())
            throw CheckedFailure(("The section file could not be written: " + failure).toStdString());
        return path;
    } catch (const std::exception& failure) {
        FailureReporter::log(QString::fromUtf8(failure.what()));
        FailureReporter::report(FailureReporter::exceptionText(className, QStringLiteral("XS_ParametersFile")));
        return QString();
    }
}
