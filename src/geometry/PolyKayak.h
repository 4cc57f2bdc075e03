#pragma once

#include "core/TwoIntArray.h"
#include "geometry/PolyXS.h"

#include <functional>
#include <optional>
#include <vector>

class CrossSection;
class DesignParts;
class StationPolygonCache;

// The hull as station polygons every 10 mm (stations 1 to polyNum), with the
// values summed from them: the volume and surface of the closed hull, the
// height of the surface's centre, the volume below every 5 mm waterline and
// the polygon waterline at which that table holds the design displacement.
//
// The operations take the design values they need as arguments; BuildFor
// runs the seven steps of a window's build in their order on the open design.
// Failures are shown ("Exception: PolyKayak METHOD") and the operation
// returns normally.
class PolyKayak {
public:
    // The solved section of a station; a station outside the sections throws.
    using SectionAt = std::function<const CrossSection&(int station)>;

    PolyKayak();
    virtual ~PolyKayak() = default;

    // The volume-only totals, without the surface and its centre.
    virtual void CalcTotalVolume(bool& totalVolumeUp2D);
    // polyNum from the hull length in mm.
    virtual void CalcPolyNum(int lengthMM);
    // Builds stations 1 to polyNum from their sections; through `kept`, when
    // given, each station whose polygon it keeps is taken from it.
    virtual void PopulateThePolys(const SectionAt& sectionAt, int lengthMM, StationPolygonCache* kept = nullptr);
    // Empty polygons 0 to polyNum, replacing any held before.
    virtual void CreateThePolys(int lengthMM);
    virtual void DestroyThePolys();
    // Clears the volumes and the table after a design change.
    virtual void NilDisplacementValues();
    // Forgets everything built from the design open before: the polygons,
    // their totals, the volume table and the waterline found in it. Run
    // whenever another design takes the design object's place, so the next
    // build starts from the new design's own sections.
    void forgetDesign();
    // A developer aid: dumps the table as "Volumes At Various Waterlines".
    virtual void Disk_aiVolWatCM3();
    virtual void CreateVolWaterline();
    // Fills the volume table when it is empty. Row i holds the waterline
    // 5 i mm above the deepest keel point and the volume below it, mm³.
    virtual void CalcDisplacementAtWaterlines(int rockMaxDrft, int highestDeck);
    virtual void Constructor();
    virtual void CalcTotalVolume_Surface_CenterGravity(bool& totalVolumeUp2D);
    // The height at which the table reaches the displacement (cm³). Below the
    // first row it interpolates from the deepest keel point; above the last
    // row it reports once, clears withinTable and gives the last row's height.
    virtual double rPolyWaterline(double displacementCM3, int rockMaxDrft, bool& withinTable);
    virtual void CalcVertexToZeroPolyWaterlineAllPoly();

    // The seven steps of a window's build, on the design's sections and
    // values, the polygons through `kept` when given. False when the design
    // displacement lies above the volume table, so that no sweep starts from
    // the waterline.
    bool BuildFor(DesignParts& design, StationPolygonCache* kept = nullptr);

    // The area (mm², both sides) of a station polygon's rows below height h,
    // interpolated linearly in the running area.
    static double areaBelow(const Sing4Array& rows, double h);

    // Whether every row of station j's polygon held a number once
    // CalcVertexToZeroPolyWaterlineAllPoly last wrote its distances; false
    // for a station it did not reach.
    bool rowsFiniteAt(int j) const;

    std::vector<PolyXS> axPoly;
    // The last polygon index; below 1 no polygons exist.
    int polyNum = 0;
    double totalDisplacementKG = 0.0;
    int TotalVolumeCM3 = 0;
    TwoIntArray VolWaterlineMM3;
    // Each row's volume as the stations' areas summed it, before it is
    // rounded into the table (mm³): index i for row i, as many rows as the
    // last fill of the table summed; empty with the table.
    std::vector<double> volumeSumsMM3;
    // The height (mm, from the design waterline) of the first waterline
    // whose volume the table could not hold, where the last fill of the
    // table ended early; nothing when it ran to the deck.
    std::optional<int> volumeTooLargeAt;
    double totalSurfaceCM2 = 0.0;
    double polyWaterline = 0.0;
    double totalCenterGravity = 0.0;

private:
    // The table of volumes below each waterline, its rows sized and filled;
    // the addends found with the stations when `heldAt` holds every one.
    void fillDisplacementTable(int rockMaxDrft, int highestDeck, const std::vector<char>& heldAt);
    // The waterlines whose volumes the next PopulateThePolys finds each
    // station's addends to, while the station's rows are at hand on the
    // thread that built them, for the next CalcDisplacementAtWaterlines to
    // sum; held for the stations whose rows it found.
    struct HeldAddends {
        int firstWaterline = 0;
        int count = 0;
        bool wanted = false;
        std::vector<char> heldAt;
    };
    HeldAddends heldAddends;
    std::vector<char> finiteRows;
    // Polygons made anew or let go have neither.
    void forgetStationFigures();
};
