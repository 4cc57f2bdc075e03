#include "geometry/PolyKayak.h"

#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/MathMethods.h"
#include "core/PerThread.h"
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
#include <new>
#include <utility>
#include <vector>

namespace {

void shown(const char* method)
{
    FailureReporter::show(QStringLiteral("Exception: PolyKayak %1").arg(QLatin1String(method)));
}

// A machine out of memory is no failure of the hull: it reaches the caller,
// which tells it as such.
template <typename Body>
void guarded(const char* method, Body&& body)
{
    try {
        body();
    } catch (const std::bad_alloc&) {
        throw;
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

// Where a station's addends to the waterlines of a table lie in its row:
// those from `from` up to (not including) `to` are in the row; those from
// `to` on are all `above`; those before `from` are +0, which leaves a volume
// summed from +0 as it is (such a volume is never -0), so they are neither
// written nor added.
struct RowSpan {
    std::size_t from = 0;
    std::size_t to = 0;
    double above = 0.0;
};

// Ten times the station's area below each waterline i from 1 to count, the
// row's part of them in addends[i - 1]; waterline i lies 5 (i - 1) mm above
// the first. Summed station by station in their order, they make each
// waterline's volume. Where the rows' heights never fall, the waterlines
// below the first row, between it and the top row and at or above the top
// row follow one another: those below add +0, those between meet in one
// walk up the rows the one pair of rows that straddles each (the pair the
// halving of areaBelow finds), and those above add the whole section. The
// walk starts at the pair that straddles the first waterline between, the
// lowest pair whose upper row lies above it, as a walk from the keel would
// find it.
RowSpan stationAddends(const Sing4Array& rows, int firstWaterline, double* addends, std::size_t count)
{
    const auto waterline = [firstWaterline](std::size_t i) -> double {
        return firstWaterline + 5 * (static_cast<int>(i) - 1);
    };
    const std::vector<float>& heights = rows.values2();
    const int n = rows.uBound();
    if (!heightsNeverFall(heights)) {
        for (std::size_t i = 1; i <= count; ++i)
            addends[i - 1] = PolyKayak::areaBelow(rows, waterline(i)) * 10;
        return {0, count, 0.0};
    }
    if (n < 0)
        return {count, count, 0.0};
    const double bottom = heights[0];
    const double top = heights[static_cast<std::size_t>(n)];
    std::size_t i = 1;
    while (i <= count && waterline(i) < bottom)
        ++i;
    RowSpan span;
    span.from = i - 1;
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
        addends[i - 1] = areaBetweenRows(rows, lo, lo + 1, h) * 10;
    }
    span.to = i - 1;
    const double whole = rows.get4(n);
    span.above = whole * 10;
    return span;
}

// The addends of a table found with the stations, a row of `width` for
// each station, kept for the next table of the calling thread: a long
// hull's addends fill many pages.
struct Addends {
    std::vector<double> rows;
    std::vector<RowSpan> spans;
    std::size_t width = 0;
    void resize(std::size_t stations, std::size_t waterlines)
    {
        width = waterlines;
        rows.resize(stations * width);
        spans.resize(stations);
    }
    // Station k's addends, from its rows, to the waterlines from the first.
    void find(int k, const Sing4Array& stationRows, int firstWaterline)
    {
        const auto at = static_cast<std::size_t>(k);
        spans[at] = stationAddends(stationRows, firstWaterline, rows.data() + at * width, width);
    }
};

Addends& keptAddends()
{
    return PerThread<Addends>::mine();
}

// Adds each station's addends into the sums, the stations in their order,
// as a walk from the bow adds them: the part in its row, then the addend
// of the waterlines above it.
void addInStationOrder(double* sums, const Addends& addends, int stations)
{
    const std::size_t width = addends.width;
    for (int k = 0; k < stations; ++k) {
        const RowSpan& span = addends.spans[static_cast<std::size_t>(k)];
        const double* row = addends.rows.data() + static_cast<std::size_t>(k) * width;
        for (std::size_t i = span.from; i < span.to; ++i)
            sums[i] += row[i];
        for (std::size_t i = span.to; i < width; ++i)
            sums[i] += span.above;
    }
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
        // No count of polygons without the polygons: short of memory for
        // them, there are none, as before the first design.
        try {
            axPoly.assign(static_cast<std::size_t>(std::max(polyNum, -1) + 1), PolyXS());
        } catch (const std::bad_alloc&) {
            axPoly.clear();
            polyNum = -1;
            throw;
        }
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
        // the station while its rows are at hand, each station's in a row of
        // its own.
        const bool withAddends = std::exchange(heldAddends.wanted, false) && heldAddends.count >= 1 && polyNum >= 1 &&
                                 static_cast<std::size_t>(heldAddends.count) * static_cast<std::size_t>(polyNum) <=
                                     kMostAddends;
        const auto width = static_cast<std::size_t>(std::max(heldAddends.count, 0));
        heldAddends.heldAt.assign(withAddends ? static_cast<std::size_t>(polyNum) + 1 : 0, 0);
        Addends* addends = nullptr;
        if (withAddends) {
            addends = &keptAddends();
            addends->resize(static_cast<std::size_t>(polyNum), width);
        }
        // Fresh polygons' rows are made here, on this thread alone, where
        // the pass may spread.
        if (!kept && StationPool::threads() > 1 && !StationPool::inStation()) {
            for (int i = 1; i <= polyNum; ++i)
                axPoly[static_cast<std::size_t>(i)].makeRoomFor(sectionAt(i));
        }
        StationPool::forEach(polyNum, [&](int k) {
            const int i = k + 1;
            PolyXS& polygon = axPoly[static_cast<std::size_t>(i)];
            try {
                if (kept)
                    kept->build(polygon, i, sectionAt(i));
                else
                    polygon.build(i, sectionAt(i));
            } catch (const std::bad_alloc&) {
                // The station's polygon is at no fault: the pass fails.
                throw;
            } catch (const std::exception&) {
                failedAt[static_cast<std::size_t>(i)] = 1;
            }
            // The rows a failed build left are the table's as well.
            if (addends && polygon.rFlat) {
                addends->find(k, *polygon.rFlat, heldAddends.firstWaterline);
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
        // Short of memory for its sums, the table is none, and the next call
        // makes it anew rather than keep rows of zeros. (A hull whose
        // stations fail keeps the rows made before the failure, as its
        // figures always have.)
        try {
            fillDisplacementTable(rockMaxDrft, highestDeck, heldAt);
        } catch (const std::bad_alloc&) {
            VolWaterlineMM3.myRedim(-1);
            volumeSumsMM3.clear();
            throw;
        }
    });
}

void PolyKayak::fillDisplacementTable(int rockMaxDrft, int highestDeck, const std::vector<char>& heldAt)
{
    const int h1 = firstWaterlineOf(rockMaxDrft);
    const int count = waterlinesOf(rockMaxDrft, highestDeck);
    VolWaterlineMM3.myRedim(count);
    // Each station's addends to every waterline, a row a station, found
    // side by side (or as the stations were built); then added here, in
    // station order, into each waterline's volume, as a walk from the bow
    // adds them, at one thread as at many. A hull of very many stations
    // and waterlines takes its stations a run at a time, each run's
    // addends added to the volumes of the runs before it.
    std::vector<double>& volumes = volumeSumsMM3;
    volumes.assign(static_cast<std::size_t>(std::max(count, 0)) + 1, 0.0);
    if (count >= 1) {
        const auto width = static_cast<std::size_t>(count);
        const bool held = heldAddends.firstWaterline == h1 && heldAddends.count == count &&
                          heldAt.size() == static_cast<std::size_t>(polyNum) + 1 &&
                          std::all_of(heldAt.begin() + 1, heldAt.end(), [](char at) { return at != 0; });
        const int run =
            held ? polyNum : static_cast<int>(std::clamp<std::size_t>(kMostAddends / width, 1, polyNum));
        // This thread's, named so for the pool's threads.
        Addends& addends = keptAddends();
        if (!held)
            addends.resize(static_cast<std::size_t>(run), width);
        double* const sums = volumes.data() + 1;
        for (int first = 0; first < polyNum; first += run) {
            const int stations = std::min(run, polyNum - first);
            if (!held) {
                StationPool::forEach(stations, [&](int k) {
                    const PolyXS& station = axPoly.at(static_cast<std::size_t>(first + k) + 1);
                    if (!station.rFlat)
                        throw CheckedFailure("a station without rows");
                    addends.find(k, *station.rFlat, h1);
                });
            }
            addInStationOrder(sums, addends, stations);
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
    design.UM->computed(&UpToDateManager::totalVolumeUp2D);
    CalcDisplacementAtWaterlines(rockMaxDrft, design.SV->iHighestDeck);
    bool withinTable = true;
    polyWaterline = rPolyWaterline(design.CA->rDisplacement, rockMaxDrft, withinTable);
    CalcVertexToZeroPolyWaterlineAllPoly();
    return withinTable;
}
