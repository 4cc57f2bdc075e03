// Every grid and print file over the shared designs beyond the tutor: each
// writer writes every section of the hull, every field of a point is a
// number, rows keep their column counts, and every height and half-breadth
// lies within the hull's extent.
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "output/DesignOutputHull.h"
#include "output/GridSettings.h"
#include "output/GridXYPairs.h"
#include "output/GridXYZ.h"
#include "output/GridYXColumns.h"
#include "output/OutputSection.h"
#include "output/PrintProfile.h"
#include "output/PrintSections.h"
#include "output/PrintSectionsFolder.h"
#include "output/PrintSettings.h"
#include "output/SectionRange.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// Two hundredths of a centimetre: the files round to one hundredth.
constexpr double TolCm = 0.02;

// The grid settings each design is written with: steps on and off the 10 mm
// grid, with no skin, a thin one and the thickest the window offers.
struct GridCase {
    int gridStep;
    bool skinOn;
    int skin;
};
const GridCase GridCases[] = {{10, false, 1}, {3, false, 1}, {7, true, 3}, {10, true, 35}};

// A field of a point is a finite number; the "no value" marker would read as
// one, and the extent checks catch it.
double number(const QString& field, const QString& where)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    EXPECT_TRUE(ok && std::isfinite(v)) << qPrintable(where) << ": \"" << qPrintable(field) << "\"";
    return v;
}

class FilesOverDesignSet : public testing::TestWithParam<DesignVariant> {
protected:
    void SetUp() override
    {
        DesignSet::apply(kayak, GetParam());
        length = kayak.storedNow(WriteReadCore::iLength);
        stations = SectionRange::stations(0, length / 10, 1, length);
        for (int p = 0; p <= length; p += 10) {
            const OutputSection& s = hull.section(p);
            lowest = std::min({lowest, -s.rDraft / 10, s.rSeamHt / 10});
            highest = std::max({highest, s.rDeckHt / 10, s.rSeamHt / 10});
            widest = std::max(widest, s.rSeamHalfWth / 10);
        }
    }

    GridSettings grid(const GridCase& c) const
    {
        GridSettings s;
        s.start = 0;
        s.end = length / 10;
        s.interval = 1;
        s.stations = stations;
        s.gridStep = c.gridStep;
        s.skinOn = c.skinOn;
        s.skin = c.skin;
        s.fileName = QStringLiteral("G");
        return s;
    }

    PrintSettings print(bool skinOn) const
    {
        PrintSettings s;
        s.stations = stations;
        s.intervalText = QStringLiteral("1");
        s.skinOn = skinOn;
        s.skin = 5;
        s.bow = true;
        s.stern = true;
        s.profileLengthCM = 99;
        s.fileName = QStringLiteral("P");
        return s;
    }

    // The hull's extent (cm): from the lowest keel or seam of its sections
    // to the highest deck or seam, and out to the widest seam.
    void expectHeightInHull(double y, const QString& where) const
    {
        EXPECT_GE(y, lowest - TolCm) << qPrintable(where);
        EXPECT_LE(y, highest + TolCm) << qPrintable(where);
    }

    void expectHalfBreadthInHull(double x, const QString& where) const
    {
        EXPECT_GE(x, 0) << qPrintable(where);
        EXPECT_LE(x, widest + TolCm) << qPrintable(where);
    }

    // The points of a print file's line at life size: pairs of a half-breadth
    // and a height in millimetres.
    void expectPrintPointsInHull(const QStringList& fields, const QString& where) const
    {
        for (int p = 0; p + 1 < fields.size(); p += 2) {
            expectHalfBreadthInHull(number(fields[p], where) / 10, where);
            expectHeightInHull(number(fields[p + 1], where) / 10, where);
        }
    }

    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignOutputHull hull{kayak};
    int length = 0;
    QVector<int> stations;
    // The waterline lies within every hull: the extent starts there.
    double lowest = 0;
    double highest = 0;
    double widest = 0;
};

TEST_P(FilesOverDesignSet, XYPairsPairEveryWidthWithAHeightInTheHull)
{
    for (const GridCase& c : GridCases) {
        SCOPED_TRACE(testing::Message() << "grid step " << c.gridStep << " skin " << c.skinOn << " " << c.skin);
        const QStringList lines = GridXYPairs::text(hull, grid(c)).split('\n');
        int sections = 0;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const QStringList x = lines[i].split('\t');
            if (x.size() < 8 || x[7] != QStringLiteral("X (Width)"))
                continue;
            const QStringList y = lines[i + 1].split('\t');
            const QString where = x[0] + QLatin1Char(' ') + x[1];
            ASSERT_EQ(y.size(), x.size()) << qPrintable(where);
            for (int k = 8; k < x.size(); ++k) {
                expectHalfBreadthInHull(number(x[k], where), where);
                expectHeightInHull(number(y[k], where), where);
            }
            ++sections;
        }
        // Deck and hull rows of every centimetre, the end rows of the bow, and
        // those of the stern where the hull ends on a whole centimetre.
        EXPECT_EQ(sections, 2 * (length / 10) + 1 + (length % 10 == 0 ? 1 : 0));
    }
}

TEST_P(FilesOverDesignSet, ColumnsKeepTheirPlacesAndHoldHeightsInTheHull)
{
    for (const GridCase& c : GridCases) {
        SCOPED_TRACE(testing::Message() << "grid step " << c.gridStep << " skin " << c.skinOn << " " << c.skin);
        const QStringList lines = GridYXColumns::text(hull, grid(c)).split('\n');
        int heads = 0;
        int rows = 0;
        for (const QString& line : lines) {
            const QStringList f = line.split('\t');
            if (f[0] == QStringLiteral("DECK/HULL"))
                heads = static_cast<int>(f.size());
            if (f[0] != QStringLiteral("DECK") && f[0] != QStringLiteral("HULL"))
                continue;
            const QString where = f[0] + QLatin1Char(' ') + f[1];
            // The heads end with a delimiter: one field more than their last width.
            EXPECT_LT(f.size(), heads) << qPrintable(where);
            expectHalfBreadthInHull(number(f[3], where), where);
            for (int k = 6; k < f.size(); ++k)
                if (!f[k].isEmpty())
                    expectHeightInHull(number(f[k], where), where);
            ++rows;
        }
        EXPECT_EQ(rows, 2 * stations.size());
    }
}

TEST_P(FilesOverDesignSet, XYZPointsLieInTheHullForEverySection)
{
    for (const GridCase& c : GridCases) {
        if (c.skinOn)
            continue;  // the XYZ file is always the outer surface
        SCOPED_TRACE(testing::Message() << "grid step " << c.gridStep);
        QStringList lines = GridXYZ::text(hull, grid(c)).split('\n');
        ASSERT_TRUE(lines.takeLast().isEmpty());
        QVector<int> written;
        for (const QString& line : lines) {
            const QStringList f = line.split('\t');
            ASSERT_EQ(f.size(), 3) << qPrintable(line);
            const int stationMM = f[2].toInt() * 10;
            expectHalfBreadthInHull(number(f[0], line), line);
            expectHeightInHull(number(f[1], line), line);
            if (!written.contains(stationMM))
                written << stationMM;
        }
        EXPECT_EQ(written, stations);
    }
}

TEST_P(FilesOverDesignSet, PrintSectionsCountTheirPointsAndKeepThemInTheHull)
{
    for (bool skinOn : {false, true}) {
        SCOPED_TRACE(testing::Message() << "skin " << skinOn);
        const QStringList lines = PrintSections::text(hull, print(skinOn)).split('\n');
        int stationMM = -1;
        int outlines = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(QStringLiteral("POINT")))
                stationMM = lines[i].mid(5).toInt() * 10;
            if (lines[i] != QStringLiteral("Points on circumference"))
                continue;
            const int count = lines[i + 1].toInt();
            ASSERT_GT(count, 1) << stationMM;
            for (int k = i + 2; k < i + 2 + count; ++k) {
                const QStringList f = lines[k].split('\t');
                ASSERT_EQ(f.size(), skinOn ? 4 : 2) << stationMM << " " << qPrintable(lines[k]);
                expectPrintPointsInHull(f, QString::number(stationMM) + QStringLiteral(": ") + lines[k]);
            }
            ++outlines;
        }
        EXPECT_EQ(outlines, 2 * stations.size());
    }
}

TEST_P(FilesOverDesignSet, PrintSectionsFolderPointsCarryTheirSkinPoint)
{
    const QStringList lines = PrintSectionsFolder::text(hull, print(true)).split('\n');
    int stationMM = -1;
    int points = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("POINT")))
            stationMM = line.mid(5).toInt() * 10;
        const QStringList f = line.split('\t');
        if (stationMM < 0 || f.size() == 1)
            continue;
        ASSERT_EQ(f.size(), 4) << stationMM << " " << qPrintable(line);
        expectPrintPointsInHull(f, QString::number(stationMM) + QStringLiteral(": ") + line);
        ++points;
    }
    // At least the two ends of each section's hull and deck.
    EXPECT_GE(points, 4 * stations.size());
}

TEST_P(FilesOverDesignSet, ProfileValuesLieWithinTheHull)
{
    const QStringList lines = PrintProfile::text(hull, print(false)).split('\n');
    const int values = lines[7].toInt();
    int rows = 0;
    for (const QString& line : lines) {
        const QStringList f = line.split('\t');
        if (f.size() == 1)
            continue;
        ASSERT_EQ(f.size(), 3) << qPrintable(line);
        number(f[0], line);
        expectHeightInHull(number(f[1], line), line);
        expectHeightInHull(number(f[2], line), line);
        ++rows;
    }
    EXPECT_EQ(rows, 2 * values);
}

INSTANTIATE_TEST_SUITE_P(Designs, FilesOverDesignSet, testing::ValuesIn(DesignSet::designs()),
                         [](const testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });

}  // namespace
