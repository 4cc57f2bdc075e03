// The keel where it stands above the water, towards the ends, over the shared
// designs: every grid row and every print section reaches the profile's keel
// height on the centre line, and the print file draws the keel flat as wide
// as the finest DXF mesh does.
#include "DxfExportFixture.h"
#include "support/DesignSet.h"

#include "design/WriteReadCore.h"
#include "output/DesignOutputHull.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"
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

CentreHeights xyPairsCentre(const QString& text)
{
    CentreHeights found;
    const QStringList lines = text.split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QStringList x = lines[i].split('\t');
        if (x.size() < 8 || x[0] != QStringLiteral("HULL"))
            continue;
        const QStringList y = lines[i + 1].split('\t');
        QVector<double>& at = found[x[1].toInt() * 10];
        for (int k = 8; k < x.size() && k < y.size(); ++k)
            if (x[k].toDouble() == 0.0)
                at << numberMM(y[k]);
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

// Designs with a keel end width: the print file draws their keel flat.
class RaisedKeelFlat : public RaisedKeel {};

TEST_P(RaisedKeelFlat, PrintFileDrawsTheKeelFlatAsWideAsTheFinestDxf)
{
    mesh.SetAccuracyFromSlider(100);
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    mesh.AddEnoughBulkheads();
    DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    mesh.AddEnoughVertices();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));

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

std::string nameOf(const testing::TestParamInfo<DesignVariant>& info)
{
    return DesignSet::testName(info.param).toStdString();
}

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
    return designs;
}

INSTANTIATE_TEST_SUITE_P(Designs, RaisedKeel, testing::ValuesIn(DesignSet::designs()), nameOf);
INSTANTIATE_TEST_SUITE_P(Designs, RaisedKeelFlat, testing::ValuesIn(withKeelEndWidth()), nameOf);

}  // namespace
