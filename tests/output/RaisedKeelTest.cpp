// The keel where it stands above the water, towards the ends, over the shared
// designs: every grid row and every print section reaches the profile's keel
// height on the centre line, and the print file, the grid rows and the finest
// DXF mesh draw the keel flat as wide as the keel out of the water.
#include "DxfExportFixture.h"
#include "DxfFaceMesh.h"
#include "support/DesignSet.h"

#include "design/WriteReadCore.h"
#include "output/DesignOutputHull.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"
#include "output/DxfText.h"
#include "output/GridSettings.h"
#include "output/GridXYPairs.h"
#include "output/GridXYZ.h"
#include "output/GridYXColumns.h"
#include "output/PrintSections.h"
#include "output/PrintSettings.h"
#include "output/SectionRange.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

std::string nameOf(const testing::TestParamInfo<DesignVariant>& info)
{
    return DesignSet::testName(info.param).toStdString();
}

// The shared designs with a keel end width, and the straight side with one,
// which the shared set lacks: that side answers the keel's height across the
// section's own keel flat, the keel end width wide.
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
    return designs;
}

INSTANTIATE_TEST_SUITE_P(Designs, RaisedKeel, testing::ValuesIn(DesignSet::designs()), nameOf);
INSTANTIATE_TEST_SUITE_P(Designs, RaisedKeelFlat, testing::ValuesIn(withKeelEndWidth()), nameOf);

}  // namespace
