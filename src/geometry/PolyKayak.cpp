#include "geometry/PolyKayak.h"

#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/MathMethods.h"
#include "core/StationPool.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/DesignParts.h"
#include "geometry/Sideview.h"
#include "geometry/StationPolygonCache.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

void shown(const char* method)
{
    FailureReporter::show(QStringLiteral("Exception: PolyKayak %1").arg(QLatin1String(method)));
}

template <typename Body>
void guarded(const char* method, Body&& body)
{
    try {
        body();
    } catch (const std::exception&) {
        shown(method);
    }
}

// Below the first row no area, at or above the top row the whole section's,
// so a waterline at a deck top shared by two rows never divides by their
// height difference; nothing in between.
std::optional<double> areaAtRowEnds(const Sing4Array& rows, double h)
{
    const int n = rows.uBound();
    const std::vector<float>& heights = rows.values2();
    if (n < 0 || h < heights[0])
        return 0.0;
    if (heights[static_cast<std::size_t>(n)] <= h)
        return rows.get4(n);
    return std::nullopt;
}

// The area below h between rows lo and hi, interpolated linearly in the
// running area; the area of row lo where their heights do not rise.
inline double areaBetweenRows(const Sing4Array& rows, int lo, int hi, double h)
{
    const std::vector<float>& heights = rows.values2();
    const std::vector<float>& areas = rows.values4();
    const double yLo = heights[static_cast<std::size_t>(lo)];
    const double yHi = heights[static_cast<std::size_t>(hi)];
    const double aLo = areas[static_cast<std::size_t>(lo)];
    if (!(yHi > yLo))
        return aLo;
    return aLo + (double(areas[static_cast<std::size_t>(hi)]) - aLo) * (h - yLo) / (yHi - yLo);
}

// Heights that are numbers and never fall from row to row.
bool heightsNeverFall(const std::vector<float>& heights)
{
    if (!heights.empty() && std::isnan(heights[0]))
        return false;
    for (std::size_t r = 1; r < heights.size(); ++r) {
        if (!(heights[r - 1] <= heights[r]))
            return false;
    }
    return true;
}

// The most addends to the volume table held at once (8 MB).
constexpr std::size_t kMostAddends = std::size_t(1) << 20;

// Ten times the station's area below each waterline i from 1 to count, in
// addends[i - 1]; waterline i lies 5 (i - 1) mm above the first. Summed
// station by station in their order, they make each waterline's volume.
// Where the rows' heights never fall, the waterlines below the first row,
// between it and the top row and at or above the top row follow one
// another: those below add +0 (a volume summed from +0 is never -0, so
// adding +0 leaves it as it is), those between meet in one walk up the rows
// the one pair of rows that straddles each (the pair the halving of
// areaBelow finds), and those above add the whole section. The walk starts
// at the pair that straddles the first waterline between, the lowest pair
// whose upper row lies above it, as a walk from the keel would find it.
// With Into::Add each addend is added to addends[i - 1] as it is found, a
// waterline that adds +0 left as it is. Waterline i's addend lies at
// (i - 1) * stride: the table's addends lie waterline by waterline, each
// waterline's stations side by side, so that the volume of a band of
// waterlines reads its addends in runs.
enum class Into { Set, Add };
void stationAddends(const Sing4Array& rows, int firstWaterline, double* addends, std::size_t count, Into into,
                    std::size_t stride = 1)
{
    const auto put = [addends, into, stride](std::size_t i, double addend) {
        double& at = addends[(i - 1) * stride];
        if (into == Into::Add)
            at += addend;
        else
            at = addend;
    };
    const auto waterline = [firstWaterline](std::size_t i) -> double {
        return firstWaterline + 5 * (static_cast<int>(i) - 1);
    };
    const std::vector<float>& heights = rows.values2();
    const int n = rows.uBound();
    if (!heightsNeverFall(heights)) {
        for (std::size_t i = 1; i <= count; ++i)
            put(i, PolyKayak::areaBelow(rows, waterline(i)) * 10);
        return;
    }
    if (into == Into::Set) {
        for (std::size_t i = 1; i <= count; ++i)
            put(i, 0.0);
    }
    if (n < 0)
        return;
    const double bottom = heights[0];
    const double top = heights[static_cast<std::size_t>(n)];
    std::size_t i = 1;
    while (i <= count && waterline(i) < bottom)
        ++i;
    int lo = 0;
    if (i <= count && waterline(i) < top) {
        const double h = waterline(i);
        const auto above = std::upper_bound(heights.begin(), heights.begin() + n + 1, h,
                                            [](double v, float row) { return v < row; });
        lo = static_cast<int>(above - heights.begin()) - 1;
    }
    for (; i <= count && waterline(i) < top; ++i) {
        const double h = waterline(i);
        while (heights[static_cast<std::size_t>(lo) + 1] <= h)
            ++lo;
        put(i, areaBetweenRows(rows, lo, lo + 1, h) * 10);
    }
    const double whole = rows.get4(n);
    for (; i <= count; ++i)
        put(i, whole * 10);
}

// The addends of a table found with the stations, kept for the next table
// of the calling thread: a long hull's addends fill many pages.
std::vector<double>& keptAddends()
{
    thread_local std::vector<double> kept;
    return kept;
}

// The waterlines of a table: the first's height and how many.
int firstWaterlineOf(int rockMaxDrft)
{
    return 5 - rockMaxDrft;
}

int waterlinesOf(int rockMaxDrft, int highestDeck)
{
    return (highestDeck - 1 - firstWaterlineOf(rockMaxDrft)) / 5 + 1;
}

}  // namespace

PolyKayak::PolyKayak()
{
    Constructor();
}

void PolyKayak::Constructor()
{
    CreateVolWaterline();
}

void PolyKayak::CreateVolWaterline()
{
    VolWaterlineMM3 = TwoIntArray();
    volumeSumsMM3.clear();
    volumeTooLargeAt.reset();
}

void PolyKayak::CalcPolyNum(int lengthMM)
{
    guarded("CalcPolyNum", [&] { polyNum = static_cast<int>(std::trunc(lengthMM * 0.1 - 1)); });
}

void PolyKayak::CreateThePolys(int lengthMM)
{
    forgetStationFigures();
    guarded("CreateThePolys", [&] {
        if (polyNum < 1)
            CalcPolyNum(lengthMM);
        axPoly.assign(static_cast<std::size_t>(std::max(polyNum, -1) + 1), PolyXS());
    });
}

void PolyKayak::PopulateThePolys(const SectionAt& sectionAt, int lengthMM, StationPolygonCache* kept)
{
    guarded("PopulateThePolys", [&] {
        if (polyNum < 1) {
            CalcPolyNum(lengthMM);
            CreateThePolys(lengthMM);
        }
        if (static_cast<int>(axPoly.size()) <= polyNum)
            throw CheckedFailure("fewer polygons than polyNum");
        // A station that fails keeps the rows built so far; the pass goes on
        // and names every such station in one report. The stations are
        // built side by side on the pool's threads, each from its own
        // section into its own polygon.
        if (kept)
            kept->makeRoom(polyNum + 1);
        std::vector<char> failedAt(static_cast<std::size_t>(polyNum) + 1, 0);
        // The addends of the table to come, found on the thread that built
        // the station while its rows are at hand; on one thread the table
        // adds each station into its volumes itself.
        const bool withAddends = std::exchange(heldAddends.wanted, false) && heldAddends.count >= 1 &&
                                 StationPool::threads() > 1 && polyNum > 1 &&
                                 static_cast<std::size_t>(heldAddends.count) * static_cast<std::size_t>(polyNum) <=
                                     kMostAddends;
        const auto width = static_cast<std::size_t>(std::max(heldAddends.count, 0));
        heldAddends.heldAt.assign(withAddends ? static_cast<std::size_t>(polyNum) + 1 : 0, 0);
        double* addends = nullptr;
        if (withAddends) {
            keptAddends().resize(static_cast<std::size_t>(polyNum) * width);
            addends = keptAddends().data();
        }
        StationPool::forEach(polyNum, [&](int k) {
            const int i = k + 1;
            PolyXS& polygon = axPoly[static_cast<std::size_t>(i)];
            try {
                if (kept)
                    kept->build(polygon, i, sectionAt(i));
                else
                    polygon.build(i, sectionAt(i));
            } catch (const std::exception&) {
                failedAt[static_cast<std::size_t>(i)] = 1;
            }
            // The rows a failed build left are the table's as well.
            if (addends && polygon.rFlat) {
                stationAddends(*polygon.rFlat, heldAddends.firstWaterline, addends + k, width, Into::Set,
                               static_cast<std::size_t>(polyNum));
                heldAddends.heldAt[static_cast<std::size_t>(i)] = 1;
            }
        });
        QStringList failed;
        for (int i = 1; i <= polyNum; ++i) {
            if (failedAt[static_cast<std::size_t>(i)])
                failed.append(QString::number(i));
        }
        if (!failed.isEmpty())
            FailureReporter::show(QStringLiteral("Exception: PolyXY CreatePoly -- stations: ") + failed.join(", "));
    });
}

void PolyKayak::DestroyThePolys()
{
    forgetStationFigures();
    guarded("DestroyThePolys", [&] {
        polyNum = -1;
        axPoly.clear();
        VolWaterlineMM3.myRedim(-1);
        volumeSumsMM3.clear();
        polyWaterline = 0.0;
    });
}

void PolyKayak::NilDisplacementValues()
{
    guarded("NilDisplacementValues", [&] {
        totalDisplacementKG = -1;
        TotalVolumeCM3 = -1;
        VolWaterlineMM3.myRedim(-1);
        volumeSumsMM3.clear();
    });
}

void PolyKayak::forgetDesign()
{
    forgetStationFigures();
    axPoly.clear();
    polyNum = 0;
    TotalVolumeCM3 = 0;
    totalDisplacementKG = 0.0;
    VolWaterlineMM3.myRedim(-1);
    volumeSumsMM3.clear();
    totalSurfaceCM2 = 0.0;
    polyWaterline = 0.0;
    totalCenterGravity = 0.0;
}

void PolyKayak::Disk_aiVolWatCM3()
{
    VolWaterlineMM3.sNameForDebug = QStringLiteral("Volumes At Various Waterlines");
    VolWaterlineMM3.diskAllDebug();
}

void PolyKayak::CalcTotalVolume(bool& totalVolumeUp2D)
{
    guarded("CalcTotalVolume", [&] {
        double V = 0.0;
        for (int i = 1; i <= polyNum; ++i)
            V += axPoly.at(static_cast<std::size_t>(i)).area;
        TotalVolumeCM3 = static_cast<int>(std::lround(V));
        totalDisplacementKG = V * 0.001;
        totalVolumeUp2D = true;
    });
}

void PolyKayak::CalcTotalVolume_Surface_CenterGravity(bool& totalVolumeUp2D)
{
    if (polyNum < 1) {
        FailureReporter::show(
            QStringLiteral("Error: CalcTotalVolume_Surface_CenterGravity expects polygons to exist"));
        return;
    }
    guarded("CalcTotalVolume_Surface_CenterGravity", [&] {
        double V = 0.0;
        double S = 0.0;
        double Gsum = 0.0;
        double Msum = 0.0;
        // The surface starts from the bow point: no radius, no girth.
        double rPrior = 0.0;
        double cPrior = 0.0;
        for (int i = 1; i <= polyNum; ++i) {
            const PolyXS& P = axPoly.at(static_cast<std::size_t>(i));
            // Neighbouring stations 1 cm apart are joined by the slant between
            // the circles of their areas.
            const double r = MathMethods::rCircleRadiusFromArea(P.area);
            const double s = MathMethods::rHypo(1, r - rPrior);
            S += s * (P.circumference + cPrior) / 2;
            Gsum += P.circumference;
            Msum += P.centerOfGravity * P.circumference;
            V += P.area;
            rPrior = r;
            cPrior = P.circumference;
        }
        TotalVolumeCM3 = static_cast<int>(std::lround(V));
        totalDisplacementKG = V * 0.001;
        totalSurfaceCM2 = S;
        totalCenterGravity = Gsum > 0 ? Msum / Gsum : 0.0;
        totalVolumeUp2D = true;
    });
}

double PolyKayak::areaBelow(const Sing4Array& rows, double h)
{
    if (const std::optional<double> atEnds = areaAtRowEnds(rows, h))
        return *atEnds;
    const std::vector<float>& heights = rows.values2();
    int lo = 0;
    int hi = rows.uBound();
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (h < heights[static_cast<std::size_t>(mid)])
            hi = mid;
        else
            lo = mid;
    }
    return areaBetweenRows(rows, lo, hi, h);
}

void PolyKayak::CalcDisplacementAtWaterlines(int rockMaxDrft, int highestDeck)
{
    if (polyNum < 1) {
        FailureReporter::show(QStringLiteral("Error: CalcDisplacementAtWaterlines expects polygons to exist"));
        return;
    }
    if (VolWaterlineMM3.UBound() != -1)
        return;
    volumeTooLargeAt.reset();
    // Addends found with the stations count for this table only if every
    // station's were found, for these waterlines.
    const std::vector<char> heldAt = std::move(heldAddends.heldAt);
    heldAddends.heldAt.clear();
    guarded("CalcDisplacementAtWaterlines", [&] {
        const int h1 = firstWaterlineOf(rockMaxDrft);
        const int count = waterlinesOf(rockMaxDrft, highestDeck);
        VolWaterlineMM3.myRedim(count);
        // Each station's addends to every waterline first, the stations
        // side by side (or found as the stations were built); then each
        // waterline's volume adds them in station order, the waterlines
        // shared out in bands, a few for each of the pool's threads (a
        // thread that starts late still takes some), each band's volumes its
        // own. A hull of very many stations and waterlines takes its
        // stations a run at a time, each run's addends added to the volumes
        // of the runs before it.
        std::vector<double>& volumes = volumeSumsMM3;
        volumes.assign(static_cast<std::size_t>(std::max(count, 0)) + 1, 0.0);
        if (count >= 1) {
            const auto width = static_cast<std::size_t>(count);
            const int threads = StationPool::threads();
            const bool held = heldAddends.firstWaterline == h1 && heldAddends.count == count &&
                              heldAt.size() == static_cast<std::size_t>(polyNum) + 1 &&
                              std::all_of(heldAt.begin() + 1, heldAt.end(), [](char at) { return at != 0; });
            // The stations of a run of the table's addends: the stride from
            // one waterline's addends to the next.
            const int run =
                held ? polyNum : static_cast<int>(std::clamp<std::size_t>(kMostAddends / width, 1, polyNum));
            const auto stride = static_cast<std::size_t>(run);
            // The calling thread's, named so for the pool's threads.
            std::vector<double>& addends = keptAddends();
            if (threads == 1) {
                // Station by station, each adding to every waterline's volume.
                for (int j = 1; j <= polyNum; ++j) {
                    const PolyXS& station = axPoly.at(static_cast<std::size_t>(j));
                    if (!station.rFlat)
                        throw CheckedFailure("a station without rows");
                    stationAddends(*station.rFlat, h1, volumes.data() + 1, width, Into::Add);
                }
            } else if (!held) {
                addends.resize(static_cast<std::size_t>(run) * width);
            }
            const int bands = std::min(count, threads > 1 ? threads * 4 : 1);
            const int band = (count + bands - 1) / bands;
            for (int first = 0; threads > 1 && first < polyNum; first += run) {
                const int stations = std::min(run, polyNum - first);
                if (!held) {
                    StationPool::forEach(stations, [&](int k) {
                        const PolyXS& station = axPoly.at(static_cast<std::size_t>(first + k) + 1);
                        if (!station.rFlat)
                            throw CheckedFailure("a station without rows");
                        stationAddends(*station.rFlat, h1, addends.data() + k, width, Into::Set, stride);
                    });
                }
                StationPool::forEach(bands, [&](int b) {
                    const auto from = static_cast<std::size_t>(1 + b * band);
                    const auto to = static_cast<std::size_t>(std::min(count + 1, 1 + (b + 1) * band));
                    if (from >= to)
                        return;
                    const auto at = volumes.begin() + static_cast<std::ptrdiff_t>(from);
                    std::vector<double> own(at, at + static_cast<std::ptrdiff_t>(to - from));
                    const double* band = addends.data() + (from - 1) * stride;
                    for (int k = 0; k < stations; ++k) {
                        for (std::size_t i = 0; i < own.size(); ++i)
                            own[i] += band[i * stride + static_cast<std::size_t>(k)];
                    }
                    std::copy(own.begin(), own.end(), at);
                });
            }
        }
        for (int i = 1; i <= count; ++i) {
            const int h = h1 + 5 * (i - 1);
            const double rounded = std::round(volumes[static_cast<std::size_t>(i)]);
            // The volume column holds 32-bit integers: the table ends below
            // the first waterline whose volume it cannot hold.
            if (!(rounded <= std::numeric_limits<std::int32_t>::max())) {
                VolWaterlineMM3.myRedim(i - 1);
                volumeTooLargeAt = h;
                FailureReporter::show(
                    QStringLiteral("Error: CalcDisplacementAtWaterlines the volume below the waterline at %1 mm is "
                                   "too large for the table, which ends below it")
                        .arg(h));
                return;
            }
            VolWaterlineMM3.set1(i, h);
            VolWaterlineMM3.set2(i, static_cast<int>(rounded));
        }
    });
}

double PolyKayak::rPolyWaterline(double displacementCM3, int rockMaxDrft, bool& withinTable)
{
    withinTable = true;
    try {
        if (polyNum < 1)
            return 0.0;
        const int n = VolWaterlineMM3.UBound();
        if (n < 1)
            return 0.0;
        const double target = displacementCM3 * 1000;
        for (int i = 1; i <= n; ++i) {
            if (target < VolWaterlineMM3.get2(i)) {
                // Below row 1 the volume grows from 0 at the deepest keel point.
                const double zLo = i == 1 ? -rockMaxDrft : VolWaterlineMM3.get1(i - 1);
                const double vLo = i == 1 ? 0.0 : VolWaterlineMM3.get2(i - 1);
                const double zHi = VolWaterlineMM3.get1(i);
                const double vHi = VolWaterlineMM3.get2(i);
                return zLo + (zHi - zLo) * (target - vLo) / (vHi - vLo);
            }
        }
        withinTable = false;
        FailureReporter::show(QStringLiteral(
            "Error: rPolyWaterline the displacement lies above the highest waterline of the volume table"));
        return VolWaterlineMM3.get1(n);
    } catch (const std::exception&) {
        shown("rPolyWaterline");
        return 0.0;
    }
}

void PolyKayak::CalcVertexToZeroPolyWaterlineAllPoly()
{
    guarded("CalcVertexToZeroPolyWaterlineAllPoly", [&] {
        const int count = static_cast<int>(axPoly.size()) - 1;
        // Whether the rows hold numbers is read now, while they are at hand.
        finiteRows.assign(axPoly.size(), 0);
        StationPool::forEach(std::max(count, 0), [&](int k) {
            PolyXS& polygon = axPoly[static_cast<std::size_t>(k) + 1];
            polygon.CalcVertexToZeroPolyWaterline(polyWaterline);
            finiteRows[static_cast<std::size_t>(k) + 1] = polygon.rFlat && polygon.rFlat->allFinite();
        });
    });
}

void PolyKayak::forgetStationFigures()
{
    heldAddends.heldAt.clear();
    finiteRows.clear();
}

bool PolyKayak::rowsFiniteAt(int j) const
{
    return j >= 0 && static_cast<std::size_t>(j) < finiteRows.size() && finiteRows[static_cast<std::size_t>(j)];
}

bool PolyKayak::BuildFor(DesignParts& design, StationPolygonCache* kept)
{
    const int length = design.storedNow(DesignStore::iLength);
    const int rockMaxDrft = design.storedNow(DesignStore::iRockMaxDrft);
    const XsecGroup& sections = *design.XG;
    const SectionAt sectionAt = [&sections](int station) -> const CrossSection& {
        return sections.axXS.at(static_cast<std::size_t>(station));
    };
    CalcPolyNum(length);
    CreateThePolys(length);
    if (VolWaterlineMM3.UBound() == -1)
        heldAddends = {firstWaterlineOf(rockMaxDrft), waterlinesOf(rockMaxDrft, design.SV->iHighestDeck), true, {}};
    PopulateThePolys(sectionAt, length, kept);
    CalcTotalVolume_Surface_CenterGravity(design.UM->totalVolumeUp2D);
    CalcDisplacementAtWaterlines(rockMaxDrft, design.SV->iHighestDeck);
    bool withinTable = true;
    polyWaterline = rPolyWaterline(design.CA->rDisplacement, rockMaxDrft, withinTable);
    CalcVertexToZeroPolyWaterlineAllPoly();
    return withinTable;
}
