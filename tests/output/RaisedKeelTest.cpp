// The keel where it stands above the water, towards the ends, over the shared
// designs: every grid row and every print section reaches the profile's keel
// height on the centre line, and the print file, the grid files and the
// finest DXF mesh draw the keel flat as wide as the keel out of the water and
// end it at the same corner.
#include "DxfExportFixture.h"
#include "DxfFaceMesh.h"
#include "support/DesignSet.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"
#include "output/DesignOutputHull.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"
#include "output/DxfText.h"
#include "output/GridSettings.h"
#include "output/GridXYPairs.h"
#include "output/GridXYZ.h"
#include "output/GridYXColumns.h"
#include "output/OutputSection.h"
#include "output/PrintSections.h"
#include "output/PrintSettings.h"
#include "output/SectionRange.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The files write centimetres with two decimals: half a hundredth of a
// centimetre, with a hair for the binary fractions.
constexpr double KeelTolMM = 0.05 + 1e-9;
// The print file at life size writes millimetres with two decimals.
constexpr double PrintTolMM = 0.005 + 1e-9;

double numberMM(const QString& cm)
{
    return cm.toDouble() * 10;
}

// The centre-line heights (mm) of the hull rows the three grid files write,
// by station (mm).
using CentreHeights = QMap<int, QVector<double>>;

// The hull points (mm) of every XY-pairs row, by station (mm).
QMap<int, QVector<QPointF>> xyPairsHulls(const QString& text)
{
    QMap<int, QVector<QPointF>> rows;
    const QStringList lines = text.split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QStringList x = lines[i].split('\t');
        if (x.size() < 8 || x[0] != QStringLiteral("HULL"))
            continue;
        const QStringList y = lines[i + 1].split('\t');
        QVector<QPointF>& at = rows[x[1].toInt() * 10];
        for (int k = 8; k < x.size() && k < y.size(); ++k)
            at << QPointF(numberMM(x[k]), numberMM(y[k]));
    }
    return rows;
}

CentreHeights xyPairsCentre(const QString& text)
{
    CentreHeights found;
    const QMap<int, QVector<QPointF>> rows = xyPairsHulls(text);
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        QVector<double>& at = found[row.key()];
        for (const QPointF& p : row.value())
            if (p.x() == 0.0)
                at << p.y();
    }
    return found;
}

CentreHeights yxColumnsCentre(const QString& text)
{
    CentreHeights found;
    for (const QString& line : text.split('\n')) {
        const QStringList f = line.split('\t');
        if (f[0] != QStringLiteral("HULL"))
            continue;
        // The first height column stands under the width 0.
        QVector<double>& at = found[f[1].toInt() * 10];
        if (f.size() > 6 && !f[6].isEmpty())
            at << numberMM(f[6]);
    }
    return found;
}

// The XYZ file lists the deck points before the hull points; a station's
// centre-line points are its deck crown and its keel.
CentreHeights xyzCentre(const QString& text)
{
    CentreHeights found;
    for (const QString& line : text.split('\n')) {
        const QStringList f = line.split('\t');
        if (f.size() == 3 && f[0].toDouble() == 0.0)
            found[f[2].toInt() * 10] << numberMM(f[1]);
    }
    return found;
}

// The hull outline of every section of a print file at life size, by
// station (mm).
QMap<int, QVector<QPointF>> printHulls(const QString& text)
{
    QMap<int, QVector<QPointF>> hulls;
    const QStringList lines = text.split('\n');
    for (int i = 0; i + 2 < lines.size(); ++i) {
        if (!lines[i].startsWith(QStringLiteral("HULL")) || lines[i + 1] != QStringLiteral("Points on circumference"))
            continue;
        QVector<QPointF>& points = hulls[lines[i].mid(4).toInt() * 10];
        const int count = lines[i + 2].toInt();
        for (int k = i + 3; k < i + 3 + count; ++k) {
            const QStringList f = lines[k].split('\t');
            points << QPointF(f[0].toDouble(), f[1].toDouble());
        }
    }
    return hulls;
}

// The half-width of the flat a traced hull starts with: the last of its
// leading points that stay at the height of the first.
double keelFlatHalfWidth(const QVector<QPointF>& hull)
{
    double x = hull.first().x();
    for (const QPointF& p : hull) {
        if (std::fabs(p.y() - hull.first().y()) > PrintTolMM)
            break;
        x = p.x();
    }
    return x;
}

// The hull points (mm) of every station of an XYZ file, in the file's order:
// the deck points of every station come first, the hull points start where
// the stations begin again from the first.
QMap<int, QVector<QPointF>> xyzHulls(const QString& text)
{
    QMap<int, QVector<QPointF>> hulls;
    bool hull = false;
    int last = -1;
    for (const QString& line : text.split('\n')) {
        const QStringList f = line.split('\t');
        if (f.size() != 3)
            continue;
        const int station = f[2].toInt() * 10;
        hull = hull || station < last;
        last = station;
        if (hull)
            hulls[station] << QPointF(numberMM(f[0]), numberMM(f[1]));
    }
    return hulls;
}

// The heights (mm) of every Y-in-X-columns hull row, by station (mm), one
// per grid column; a column without a height holds none.
QMap<int, QVector<std::optional<double>>> yxColumnsHulls(const QString& text)
{
    QMap<int, QVector<std::optional<double>>> rows;
    for (const QString& line : text.split('\n')) {
        const QStringList f = line.split('\t');
        if (f[0] != QStringLiteral("HULL"))
            continue;
        QVector<std::optional<double>>& at = rows[f[1].toInt() * 10];
        for (int k = 6; k < f.size(); ++k)
            at << (f[k].isEmpty() ? std::nullopt : std::optional<double>(numberMM(f[k])));
    }
    return rows;
}

// The outer end of the flat a traced or sampled hull starts with.
QPointF keelFlatEnd(const QVector<QPointF>& hull)
{
    return {keelFlatHalfWidth(hull), hull.first().y()};
}

class RaisedKeel : public TutorExport, public testing::WithParamInterface<DesignVariant> {
protected:
    void SetUp() override
    {
        DesignSet::apply(kayak, GetParam());
        length = kayak.storedNow(WriteReadCore::iLength);
        stations = SectionRange::stations(0, length / 10, 1, length);
    }

    GridSettings grid(int step) const
    {
        GridSettings s;
        s.start = 0;
        s.end = length / 10;
        s.interval = 1;
        s.stations = stations;
        s.gridStep = step;
        s.fileName = QStringLiteral("G");
        return s;
    }

    PrintSettings print() const
    {
        PrintSettings s;
        s.stations = stations;
        s.intervalText = QStringLiteral("1");
        s.fileName = QStringLiteral("P");
        return s;
    }

    // The keel's height above the water (mm) from the profile, where it
    // stands above the water.
    bool raised(int stationMM, double& keel) const
    {
        keel = -hull.draftAt(stationMM);
        return keel > 0;
    }

    void expectKeelOnTheCentreLine(const CentreHeights& rows, const char* file) const
    {
        int checked = 0;
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            double keel = 0;
            if (!raised(row.key(), keel))
                continue;
            const QVector<double>& heights = row.value();
            const bool reached = std::any_of(heights.begin(), heights.end(),
                                             [&](double y) { return std::fabs(y - keel) <= KeelTolMM; });
            EXPECT_TRUE(reached) << file << " at " << row.key() << " mm: keel " << keel << " mm, centre-line "
                                 << testing::PrintToString(std::vector<double>(heights.begin(), heights.end()));
            ++checked;
        }
        EXPECT_GT(checked, 0) << file;
    }

    DesignOutputHull hull{kayak};
    int length = 0;
    QVector<int> stations;
};

TEST_P(RaisedKeel, GridRowsReachTheKeelOnTheCentreLine)
{
    for (int step : {1, 5, 10}) {
        SCOPED_TRACE(testing::Message() << "grid step " << step);
        expectKeelOnTheCentreLine(xyPairsCentre(GridXYPairs::text(hull, grid(step))), "XY pairs");
        expectKeelOnTheCentreLine(yxColumnsCentre(GridYXColumns::text(hull, grid(step))), "YX columns");
        expectKeelOnTheCentreLine(xyzCentre(GridXYZ::text(hull, grid(step))), "XYZ");
    }
}

TEST_P(RaisedKeel, PrintSectionsStartOnTheCentreLineAtTheKeel)
{
    const QMap<int, QVector<QPointF>> hulls = printHulls(PrintSections::text(hull, print()));
    ASSERT_EQ(hulls.size(), stations.size());
    for (auto h = hulls.begin(); h != hulls.end(); ++h) {
        double keel = 0;
        if (!raised(h.key(), keel))
            continue;
        ASSERT_FALSE(h.value().isEmpty()) << h.key();
        const QPointF first = h.value().first();
        EXPECT_NEAR(first.x(), 0.0, PrintTolMM) << h.key();
        EXPECT_NEAR(first.y(), keel, KeelTolMM) << h.key();
    }
}

// Designs with a keel end width: the files draw their keel flat, as wide as
// the keel out of the water.
class RaisedKeelFlat : public RaisedKeel {
protected:
    // The mesh at the finest accuracy.
    void buildFinestMesh()
    {
        mesh.SetAccuracyFromSlider(100);
        ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
        mesh.AddEnoughBulkheads();
        DxfSectionLoader::FillXS_Arrays(mesh, kayak);
        mesh.AddEnoughVertices();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
    }

    // The keel flat's half-width (mm) out of the water at a station whose
    // keel stands keel mm above it, from the stored widths: the keel end
    // width at the waterline, narrowing in a straight line to the seam's end
    // width at the end's seam height.
    double flatOutOfWater(int stationMM, double keel) const
    {
        const bool bow = stationMM <= kayak.storedNow(WriteReadCore::iEnter);
        const double keelEnd = kayak.storedNow(WriteReadCore::iMinKeelHalf);
        const double seamEnd = kayak.storedNow(WriteReadCore::iMinSeamHalf);
        const double seamHeight = kayak.storedNow(bow ? WriteReadCore::iSeamHtBow : WriteReadCore::iSeamHtStern);
        return keelEnd + (seamEnd - keelEnd) * keel / seamHeight;
    }
};

// The mesh keeps its figures unrounded: a vertex of the keel flat has the
// keel corner's height to a tenth of a micrometre, while the first vertex of
// a side leaving the corner stands a few micrometres or more above it.
constexpr double MeshFlatTolMM = 1e-4;

// The half-width of the keel flat a bulkhead of the mesh draws: the keel band
// reaches out to the side's last vertex, the keel corner, and the flat goes
// on over the side's vertices next to it that keep the corner's height.
double dxfKeelFlatHalfWidth(const Dou2Array& side)
{
    const int corner = side.uBound();
    double x = side.get1(corner);
    for (int r = corner - 1; r >= 0 && std::fabs(side.get2(r) - side.get2(corner)) <= MeshFlatTolMM; --r)
        x = side.get1(r);
    return x;
}

TEST_P(RaisedKeelFlat, PrintFileDrawsTheKeelFlatAsWideAsTheFinestDxf)
{
    buildFinestMesh();
    const QMap<int, QVector<QPointF>> hulls = printHulls(PrintSections::text(hull, print()));
    int compared = 0;
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        const int z = mesh.GetBZ(b);
        const bool outOfWater = b <= mesh.GetEnterNB() || b >= mesh.GetLeaveNB();
        if (!outOfWater || z % 10 != 0 || !hulls.contains(z))
            continue;
        const Dou2Array& side = mesh.GetSD(b);
        EXPECT_NEAR(keelFlatHalfWidth(hulls[z]), side.get1(side.uBound()), 2 * PrintTolMM) << "station " << z;
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

// The finest mesh ends the keel flat of every bulkhead above the water at
// the width out of the water, where the print file ends it, and the side
// leaves the keel corner: no section's own wider keel flat shows beyond it.
// The hull stays closed and wound alike.
TEST_P(RaisedKeelFlat, FinestDxfEndsTheKeelFlatWhereThePrintFileDoes)
{
    mesh.SetBothSides(true);
    buildFinestMesh();
    const QMap<int, QVector<QPointF>> hulls = printHulls(PrintSections::text(hull, print()));
    int compared = 0;
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        const int z = mesh.GetBZ(b);
        double keel = 0;
        if (!raised(z, keel) || !hulls.contains(z))
            continue;
        const double dxf = dxfKeelFlatHalfWidth(mesh.GetSD(b));
        EXPECT_NEAR(dxf, flatOutOfWater(z, keel), KeelTolMM) << "station " << z;
        EXPECT_NEAR(dxf, keelFlatHalfWidth(hulls[z]), KeelTolMM) << "station " << z;
        ++compared;
    }
    EXPECT_GT(compared, 0);

    DxfText whole;
    mesh.WriteHullFaces(whole, DXF::AxisOrder::HalfWidthPositionHeight);
    const DxfFaceMesh faces(whole.allLines());
    ASSERT_GT(faces.faceCount(), 0);
    EXPECT_EQ(faces.edgesNotOnceEachWay(), 0);
    DxfText underwater;
    mesh.WriteUnderwaterFaces(underwater);
    const DxfFaceMesh body(underwater.allLines());
    ASSERT_GT(body.faceCount(), 0);
    EXPECT_EQ(body.edgesRunTwiceTheSameWay(), 0);
}

// Designs whose sections' own keel flat is wider, above the water, than the
// flat out of the water: the hollow side with a keel end width of 10 and the
// straight side with one of 7.
using RaisedKeelBridged = RaisedKeelFlat;

// Above the water a design with a keel end width ends its keel flat at the
// corner out of the water, narrower than the section's own flat. The side's
// samples that would lie on the section's own flat between that corner and
// the section's own outline run in a straight line from the corner to the
// nearest sample on the outline (to the seam when the whole side lies on
// that flat), neither level at that sample's height nor at the keel's.
TEST_P(RaisedKeelBridged, SideSamplesOnTheSectionsOwnFlatRunStraightToTheKeelCorner)
{
    mesh.SetAccuracyFromSlider(100);
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    mesh.AddEnoughBulkheads();
    DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    ASSERT_GT(mesh.xEnterLeave, 0);
    const int lowest = mesh.GetNumSD() - 1;
    constexpr int samples = DXF::TOTAL_VERTEX_NUMBER;
    int bridged = 0;
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        const int z = mesh.GetBZ(b);
        const double seamX = mesh.GetSD_ValueX(b, 0);
        const double seamY = mesh.GetSD_ValueY(b, 0);
        const double cornerX = mesh.GetSD_ValueX(b, lowest);
        const double cornerY = mesh.GetSD_ValueY(b, lowest);
        if (z % 10 != 0 || !(cornerY > 0))
            continue;
        const CrossSection& own = kayak.XG->axXS.at(static_cast<size_t>(z / 10));
        const double step = (seamX - cornerX) / 201.0;
        const auto x = [&](int k) { return seamX - step * (k + 1); };
        // The stretch next to the corner where the section's own outline lies
        // on its own keel flat, out beyond the corner.
        int k = samples - 1;
        while (k >= 0 && x(k) > cornerX && own.rChosenSideY_X(x(k)) == -own.rDraft)
            --k;
        if (k == samples - 1)
            continue;
        const QPointF from = k >= 0 ? QPointF(x(k), mesh.GetActSD_Y(b, k)) : QPointF(seamX, seamY);
        if (k >= 0) {
            EXPECT_NEAR(from.y(), own.rChosenSideY_X(from.x()), 1e-9)
                << "station " << z << ": the nearest sample on the outline";
        }
        for (int j = k + 1; j < samples; ++j) {
            const double expected = cornerY + (from.y() - cornerY) * (x(j) - cornerX) / (from.x() - cornerX);
            EXPECT_NEAR(mesh.GetActSD_Y(b, j), expected, 1e-6)
                << "station " << z << ", sample " << j << " at " << x(j) << " mm, corner " << cornerX << " mm "
                << cornerY << " mm high";
        }
        ++bridged;
    }
    EXPECT_GT(bridged, 0);
}

// Every grid row above the water leaves out the widths beyond the flat out of
// the water where the side has no point of its own: none of its points
// there stands at the keel's height.
TEST_P(RaisedKeelFlat, GridRowsEndTheKeelFlatOutOfTheWater)
{
    const QMap<int, QVector<QPointF>> rows = xyPairsHulls(GridXYPairs::text(hull, grid(1)));
    int checked = 0;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        double keel = 0;
        if (!raised(row.key(), keel))
            continue;
        const double flat = flatOutOfWater(row.key(), keel);
        for (const QPointF& p : row.value()) {
            if (p.x() <= flat + KeelTolMM)
                continue;
            EXPECT_GT(p.y() - keel, KeelTolMM)
                << "station " << row.key() << " width " << p.x() << " mm, flat " << flat << " mm, keel " << keel
                << " mm";
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The grid files end the keel flat of every section above the water where
// the print file and the finest DXF end it: the XY pairs and the XYZ file
// write its corner between the grid half-breadths, the Y-in-X columns hold
// the keel's height in every column on the flat and none beyond it.
TEST_P(RaisedKeelFlat, GridFilesEndTheKeelFlatWhereThePrintFileAndTheFinestDxfDo)
{
    buildFinestMesh();
    QMap<int, QPointF> dxf;
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        const Dou2Array& side = mesh.GetSD(b);
        dxf[mesh.GetBZ(b)] = QPointF(dxfKeelFlatHalfWidth(side), side.get2(side.uBound()));
    }
    const QMap<int, QVector<QPointF>> printed = printHulls(PrintSections::text(hull, print()));
    for (int step : {1, 10}) {
        SCOPED_TRACE(testing::Message() << "grid step " << step);
        const QMap<int, QVector<QPointF>> pairs = xyPairsHulls(GridXYPairs::text(hull, grid(step)));
        const QMap<int, QVector<QPointF>> xyz = xyzHulls(GridXYZ::text(hull, grid(step)));
        const QMap<int, QVector<std::optional<double>>> columns =
            yxColumnsHulls(GridYXColumns::text(hull, grid(step)));
        int compared = 0;
        for (int z : stations) {
            double keel = 0;
            if (!raised(z, keel))
                continue;
            const QPointF printEnd = keelFlatEnd(printed[z]);
            QVector<QPointF> ends{printEnd};
            if (dxf.contains(z))
                ends << dxf[z];
            for (const QPointF& end : ends) {
                for (const auto& [file, rows] : {std::pair{"XY pairs", &pairs}, std::pair{"XYZ", &xyz}}) {
                    ASSERT_FALSE(rows->value(z).isEmpty()) << file << " station " << z;
                    const QPointF gridEnd = keelFlatEnd(rows->value(z));
                    EXPECT_NEAR(gridEnd.x(), end.x(), KeelTolMM) << file << " station " << z;
                    EXPECT_NEAR(gridEnd.y(), end.y(), KeelTolMM) << file << " station " << z;
                }
            }
            const QVector<std::optional<double>>& heights = columns[z];
            for (int k = 0; k < heights.size(); ++k) {
                const double x = k * step;
                if (x <= printEnd.x() - KeelTolMM) {
                    ASSERT_TRUE(heights[k].has_value()) << "station " << z << " width " << x;
                    EXPECT_NEAR(*heights[k], keel, KeelTolMM) << "station " << z << " width " << x;
                } else if (x > printEnd.x() + KeelTolMM && heights[k]) {
                    EXPECT_GT(*heights[k] - keel, KeelTolMM) << "station " << z << " width " << x;
                }
            }
            ++compared;
        }
        EXPECT_GT(compared, 0);
    }
}

// With the skin on, the skin of every hull row rises no higher than the seam,
// as the row's first width does. At the stern tip of a design whose flat out
// of the water reaches the seam's end width, the hull lies at the seam's
// height across the section, and so does its skin: the row read 18.00 at the
// centre line but 18.50 a centimetre out over an 18.00 seam with a 5 mm skin.
TEST_P(RaisedKeelFlat, TheHullSkinRisesNoHigherThanTheSeam)
{
    for (const auto& [step, skin] : {std::pair{1, 5}, std::pair{10, 5}, std::pair{10, 3}}) {
        SCOPED_TRACE(testing::Message() << "grid step " << step << ", skin " << skin);
        GridSettings set = grid(step);
        set.skinOn = true;
        set.skin = skin;
        const QStringList lines = GridXYPairs::text(hull, set).split('\n');
        int checked = 0;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const QStringList x = lines[i].split('\t');
            if (x.size() < 9 || x[0] != QStringLiteral("HULL"))
                continue;
            const QStringList y = lines[i + 1].split('\t');
            const int station = x[1].toInt() * 10;
            const double seam = numberMM(y[6]);
            double keel = 0;
            // Where the flat out of the water spans the seam the hull is that
            // flat at the seam's height.
            const bool flatAtSeam = raised(station, keel) && std::fabs(keel - seam) <= KeelTolMM
                && flatOutOfWater(station, keel) >= numberMM(x[6]) - KeelTolMM;
            for (int k = 8; k < y.size(); ++k) {
                const double h = numberMM(y[k]);
                EXPECT_LE(h, seam + 1e-9) << "station " << station << " width " << numberMM(x[k]) << " mm";
                if (flatAtSeam) {
                    EXPECT_NEAR(h, seam, 1e-9) << "station " << station << " width " << numberMM(x[k]) << " mm";
                }
            }
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

// A keel end narrower than the seam's end: out of the water the keel flat
// widens with the keel's height, beyond the section's own keel corner. The
// issue's figures, read off the print file: at station 50 mm the keel stands
// 177.10 mm above the water and its flat runs 15.37 mm out. Every file ends
// it there.
using RaisedKeelWiderThanItsEnd = RaisedKeelFlat;

TEST_P(RaisedKeelWiderThanItsEnd, EveryFileEndsTheFlatAtStation50Alike)
{
    const int z = 50;
    const QPointF expected(15.37, 177.10);
    buildFinestMesh();
    const int b = static_cast<int>(mesh.GetBZList().indexOf(z));
    ASSERT_GE(b, 0) << "no bulkhead at station " << z;
    const Dou2Array& side = mesh.GetSD(b);
    const QPointF dxf(dxfKeelFlatHalfWidth(side), side.get2(side.uBound()));
    EXPECT_NEAR(dxf.x(), expected.x(), KeelTolMM);
    EXPECT_NEAR(dxf.y(), expected.y(), KeelTolMM);
    const QPointF printed = keelFlatEnd(printHulls(PrintSections::text(hull, print()))[z]);
    EXPECT_NEAR(printed.x(), expected.x(), KeelTolMM);
    EXPECT_NEAR(printed.y(), expected.y(), KeelTolMM);
    for (int step : {1, 10}) {
        const QPointF pairs = keelFlatEnd(xyPairsHulls(GridXYPairs::text(hull, grid(step)))[z]);
        EXPECT_NEAR(pairs.x(), expected.x(), KeelTolMM) << "XY pairs, grid step " << step;
        EXPECT_NEAR(pairs.y(), expected.y(), KeelTolMM) << "XY pairs, grid step " << step;
        const QPointF xyz = keelFlatEnd(xyzHulls(GridXYZ::text(hull, grid(step)))[z]);
        EXPECT_NEAR(xyz.x(), expected.x(), KeelTolMM) << "XYZ, grid step " << step;
        EXPECT_NEAR(xyz.y(), expected.y(), KeelTolMM) << "XYZ, grid step " << step;
    }
}

// A solved section read as it stands: its own keel flat and outlines.
class StandingSection final : public OutputSection {
public:
    explicit StandingSection(const CrossSection& s) : cs(s)
    {
        rDeckHt = s.rDeckHt;
        rSeamHt = s.rSeamHt;
        rDraft = s.rDraft;
        rSeamHalfWth = s.rSeamHalfWth;
        rWatHalfWth = s.rWatHalfWth;
        rMinHalfKeel = s.rMinHalfKeel;
    }
    double rChosenDeckY_X(double x) const override { return cs.rChosenDeckY_X(x); }
    double rChosenDeckX_Y(double y) const override { return cs.rChosenDeckX_Y(y); }
    double rChosenSideHullY_X(double x) const override { return cs.rChosenSideHullY_X(x); }
    double rChosenSideHullX_Y(double y) const override { return cs.rChosenSideHullX_Y(y); }
    double rChosenSideY_X(double x) const override { return cs.rChosenSideY_X(x); }
    double rHullY_X(double x) const override { return cs.rHullY_X(x); }

private:
    const CrossSection& cs;
};

// The design's hull with every section as it stands.
class StandingHull final : public OutputHull {
public:
    explicit StandingHull(Kayak& k) : figures(k)
    {
        for (const CrossSection& s : k.XG->axXS)
            sections.push_back(std::make_unique<StandingSection>(s));
    }
    QString name() const override { return figures.name(); }
    int length() const override { return figures.length(); }
    int seamHeightBow() const override { return figures.seamHeightBow(); }
    int seamHeightStern() const override { return figures.seamHeightStern(); }
    int seamMaxWidth() const override { return figures.seamMaxWidth(); }
    const OutputSection& section(int stationMM) const override
    {
        return *sections.at(static_cast<size_t>(stationMM / 10));
    }
    double deckHeightAt(int stationMM) const override { return figures.deckHeightAt(stationMM); }
    double draftAt(int stationMM) const override { return figures.draftAt(stationMM); }

private:
    DesignOutputHull figures;
    std::vector<std::unique_ptr<StandingSection>> sections;
};

// Where the keel meets the water, at the waterline's entry and leave, and
// wherever it lies in the water, a design with a keel end width has no flat
// out of the water: the files read those sections as they stand.
TEST_P(RaisedKeelFlat, SectionsWhereTheKeelIsNotAboveTheWaterStandAsTheyAre)
{
    const StandingHull standing(kayak);
    const int enter = kayak.storedNow(WriteReadCore::iEnter);
    const int leave = kayak.storedNow(WriteReadCore::iLeave);
    int compared = 0;
    for (const int z : {enter / 10 * 10, (enter + 9) / 10 * 10, leave / 10 * 10, (leave + 9) / 10 * 10, length / 2}) {
        if (hull.draftAt(z) < 0)
            continue;
        const OutputSection& drawn = hull.section(z);
        const OutputSection& own = standing.section(z);
        EXPECT_EQ(drawn.rMinHalfKeel, own.rMinHalfKeel) << "station " << z;
        for (int x = 0; x <= static_cast<int>(own.rSeamHalfWth); ++x) {
            EXPECT_EQ(drawn.rChosenSideHullY_X(x), own.rChosenSideHullY_X(x)) << "station " << z << " width " << x;
            EXPECT_EQ(drawn.rChosenSideY_X(x), own.rChosenSideY_X(x)) << "station " << z << " width " << x;
        }
        ++compared;
    }
    EXPECT_GE(compared, 3);
}

// Designs without a keel end width have no keel flat out of the water: their
// grid files are those of the sections as they stand, with and without the
// skin, on and off the 10 mm grid.
using WithoutKeelEndWidth = RaisedKeel;

TEST_P(WithoutKeelEndWidth, GridFilesReadTheSectionsAsTheyStand)
{
    ASSERT_EQ(kayak.storedNow(WriteReadCore::iMinKeelHalf), 0);
    const StandingHull standing(kayak);
    for (const auto& [step, skin] : {std::pair{1, 0}, std::pair{3, 0}, std::pair{10, 0}, std::pair{7, 3}}) {
        SCOPED_TRACE(testing::Message() << "grid step " << step << ", skin " << skin);
        GridSettings set = grid(step);
        set.skinOn = skin > 0;
        set.skin = std::max(skin, 1);
        EXPECT_EQ(GridXYPairs::text(hull, set), GridXYPairs::text(standing, set));
        EXPECT_EQ(GridYXColumns::text(hull, set), GridYXColumns::text(standing, set));
        EXPECT_EQ(GridXYZ::text(hull, set), GridXYZ::text(standing, set));
    }
}

std::string nameOf(const testing::TestParamInfo<DesignVariant>& info)
{
    return DesignSet::testName(info.param).toStdString();
}

// The shared designs with a keel end width, and the straight side with one,
// which the shared set lacks: that side answers the keel's height across the
// section's own keel flat, the keel end width wide. The narrowest keel end
// width, 1 mm, narrows to nothing at the seam height.
std::vector<DesignVariant> withKeelEndWidth()
{
    std::vector<DesignVariant> designs;
    for (const DesignVariant& v : DesignSet::designs()) {
        const bool keel = std::any_of(v.values.begin(), v.values.end(), [](const std::pair<int, int>& value) {
            return value.first == WriteReadCore::iMinKeelHalf && value.second > 0;
        });
        if (keel)
            designs.push_back(v);
    }
    designs.push_back({QStringLiteral("straight side, keel end width 7"),
                       {{WriteReadCore::iSideType, 1}, {WriteReadCore::iMinKeelHalf, 7}},
                       {}});
    designs.push_back({QStringLiteral("tutor, keel end width 1"), {{WriteReadCore::iMinKeelHalf, 1}}, {}});
    return designs;
}

// The hollow, straight and sponson sides with a keel end width of 10 and a
// seam end width of 20.
std::vector<DesignVariant> keelEndNarrowerThanSeamEnd()
{
    std::vector<DesignVariant> designs;
    for (const auto& [name, type] : {std::pair{"hollow", 0}, std::pair{"straight", 1}, std::pair{"sponson", 3}})
        designs.push_back({QStringLiteral("%1 side, keel end width 10, seam end width 20").arg(QLatin1String(name)),
                           {{WriteReadCore::iSideType, type},
                            {WriteReadCore::iMinKeelHalf, 10},
                            {WriteReadCore::iMinSeamHalf, 20}},
                           {}});
    return designs;
}

// The tutor and the shared designs without a keel end width.
std::vector<DesignVariant> withoutKeelEndWidth()
{
    std::vector<DesignVariant> designs{{QStringLiteral("tutor"), {}, {}}};
    for (const DesignVariant& v : DesignSet::designs()) {
        const bool keel = std::any_of(v.values.begin(), v.values.end(), [](const std::pair<int, int>& value) {
            return value.first == WriteReadCore::iMinKeelHalf && value.second > 0;
        });
        if (!keel)
            designs.push_back(v);
    }
    return designs;
}

// The hollow and the straight side with keel end widths whose flat out of
// the water is narrower than the sections' own.
std::vector<DesignVariant> ownFlatWiderOutOfTheWater()
{
    return {{QStringLiteral("hollow side, keel end width 10"),
             {{WriteReadCore::iSideType, 0}, {WriteReadCore::iMinKeelHalf, 10}},
             {}},
            {QStringLiteral("straight side, keel end width 7"),
             {{WriteReadCore::iSideType, 1}, {WriteReadCore::iMinKeelHalf, 7}},
             {}}};
}

INSTANTIATE_TEST_SUITE_P(Designs, RaisedKeel, testing::ValuesIn(DesignSet::designs()), nameOf);
INSTANTIATE_TEST_SUITE_P(Designs, WithoutKeelEndWidth, testing::ValuesIn(withoutKeelEndWidth()), nameOf);
INSTANTIATE_TEST_SUITE_P(Designs, RaisedKeelFlat, testing::ValuesIn(withKeelEndWidth()), nameOf);
INSTANTIATE_TEST_SUITE_P(KeelEndNarrower, RaisedKeel, testing::ValuesIn(keelEndNarrowerThanSeamEnd()), nameOf);
INSTANTIATE_TEST_SUITE_P(KeelEndNarrower, RaisedKeelFlat, testing::ValuesIn(keelEndNarrowerThanSeamEnd()), nameOf);
INSTANTIATE_TEST_SUITE_P(Designs, RaisedKeelBridged, testing::ValuesIn(ownFlatWiderOutOfTheWater()), nameOf);
INSTANTIATE_TEST_SUITE_P(KeelEndNarrower, RaisedKeelWiderThanItsEnd, testing::ValuesIn(keelEndNarrowerThanSeamEnd()),
                         nameOf);

}  // namespace
