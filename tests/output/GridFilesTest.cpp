// The three grid files of a hull of straight-line sections, against files
// written by hand from their layouts, with the tab and the comma.
#include "LineHull.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include "design/Kayak.h"
#include "output/DesignOutputHull.h"
#include "output/GridSettings.h"
#include "output/GridXYPairs.h"
#include "output/GridXYZ.h"
#include "output/GridYXColumns.h"
#include "output/SkinPolygon.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

GridSettings settings(const QString& delimiter)
{
    GridSettings s;
    s.start = 0;
    s.end = 3;
    s.interval = 1;
    s.stations = {10, 20, 30};
    s.gridStep = 10;
    s.delimiter = delimiter;
    s.fileName = QStringLiteral("G");
    s.created = QDateTime(QDate(2024, 3, 3), QTime(14, 5));
    return s;
}

QString lines(const QStringList& l)
{
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList header(const QString& prefix, const QString& second, const QString& kind, const QString& explanation)
{
    return {prefix + ": COMPLETE VALUES AT POSITION",
            prefix + second,
            "File Name: G",
            kind,
            "Created: 03/03/24  14:05",
            "KayakName: Tri",
            "All values expressed in metric units (cm)",
            "Positions are expressed as distances from the bow of the boat",
            "Heights are expressed as distances from the waterline",
            "Heights expressed as negative numbers represent distances below the waterline",
            "Y Values are the heights",
            "X Values are the widths",
            "Z Values are the positions from the bow, zero is the bow",
            explanation};
}

TEST(GridFiles, XYPairsWithTabsHoldEndRowsAndEverySection)
{
    const QString heading = "DECK/HULL\tPosition(Z)\tDepth\tMidline Height\t1/2 Waterline Width\t\t\t";
    QStringList expected = header("XYP_", ": XY Pairs Output", "TAB Delimited File",
                                  "Each pair of lines in the spreadsheet numerically describes a cross-section of "
                                  "the kayak by providing a grid of X and Y values");
    expected << "" << "" << "DECK VALUES -- hull values are further down" << "" << "" << heading
             << "DECK\t0\t5.00\t5.00\t0\tSeam Width\t0\tX (Width)\t0"
             << "\t\t\t\t\tSeam Height\t5.00\tY (Height)\t5.00"
             << "DECK\t1\t-5.00\t7.00\t1.25\tSeam Width\t2.50\tX (Width)\t.0\t1.0\t2.0"
             << "\t\t\t\t\tSeam Height\t5.00\tY (Height)\t7.00\t6.20\t5.40"
             << "DECK\t2\t-8.00\t6.00\t2.00\tSeam Width\t3.00\tX (Width)\t.0\t1.0\t2.0\t3.0"
             << "\t\t\t\t\tSeam Height\t4.00\tY (Height)\t6.00\t5.33\t4.67\t4.00"
             << "DECK\t3\t-2.00\t7.00\t.25\tSeam Width\t1.00\tX (Width)\t.0\t1.0"
             << "\t\t\t\t\tSeam Height\t6.00\tY (Height)\t7.00\t6.00"
             << "DECK\t3\t6.00\t6.00\t0\tSeam Width\t0\tX (Width)\t0"
             << "\t\t\t\t\tSeam Height\t6.00\tY (Height)\t6.00"
             << "" << "" << "HULL VALUES -- deck values are above" << "" << "" << heading
             << "HULL\t1\t-5.00\t7.00\t1.25\tSeam Width\t2.50\tX (Width)\t.0\t1.0\t2.0"
             << "\t\t\t\t\tSeam Height\t5.00\tY (Height)\t-5.00\t-1.00\t3.00"
             << "HULL\t2\t-8.00\t6.00\t2.00\tSeam Width\t3.00\tX (Width)\t.0\t1.0\t2.0\t3.0"
             << "\t\t\t\t\tSeam Height\t4.00\tY (Height)\t-8.00\t-4.00\t.00\t4.00"
             << "HULL\t3\t-2.00\t7.00\t.25\tSeam Width\t1.00\tX (Width)\t.0\t1.0"
             << "\t\t\t\t\tSeam Height\t6.00\tY (Height)\t-2.00\t6.00";
    EXPECT_EQ(GridXYPairs::text(LineHull::threeSections(), settings("\t")), lines(expected));
}

TEST(GridFiles, XYPairsWalkTheRangeFields)
{
    struct Case {
        int start, end, interval;
        bool bowRows;
        QStringList deckPositions;
    };
    const Case cases[] = {{0, 3, 5, true, {"1"}},  // end short of one interval: the section at 1 cm
                          {0, 3, 2, true, {"2"}},
                          {1, 3, 2, false, {"1", "3"}},
                          {2, 2, 1, false, {"2"}}};
    for (const Case& c : cases) {
        GridSettings s = settings(",");
        s.start = c.start;
        s.end = c.end;
        s.interval = c.interval;
        const QStringList all = GridXYPairs::text(LineHull::threeSections(), s).split('\n');
        QStringList deck;
        for (const QString& l : all)
            if (l.startsWith("DECK,"))
                deck << l.section(',', 1, 1);
        QStringList expected = c.deckPositions;
        if (c.bowRows)
            expected.prepend("0");
        if (c.deckPositions.contains("3"))
            expected << "3";  // the stern end rows follow the section at the length
        EXPECT_EQ(deck, expected) << c.start << " " << c.end << " " << c.interval;
    }
}

TEST(GridFiles, XYZWithCommasListsDeckThenHullPoints)
{
    const QStringList expected{".0,7.00,1",  "1.0,6.20,1",  "2.0,5.40,1",  ".0,6.00,2",  "1.0,5.33,2",
                               "2.0,4.67,2",  "3.0,4.00,2",  ".0,7.00,3",  "1.0,6.00,3",  ".0,-5.00,1",
                               "1.0,-1.00,1", "1.25,.00,1", "2.0,3.00,1",  ".0,-8.00,2", "1.0,-4.00,2",
                               "2.0,.00,2",  "3.0,4.00,2",  ".0,-2.00,3", ".25,.00,3", "1.0,6.00,3"};
    EXPECT_EQ(GridXYZ::text(LineHull::threeSections(), settings(",")), lines(expected));
}

// Where the keel stands above the water the hull pass writes the corner of
// its flat where the walk passes it, as an end row: the half-breadth to two
// decimals, the keel's height. A section 25 mm wide at the seam (50 mm
// high), keel 20 mm above the water with a flat 2.3 mm or 12.3 mm out: the
// side line rises 30 mm over the 25 mm, 12 mm a grid step. No part of it is
// under water, so the hull pass is all topside rows.
TEST(GridFiles, XYZWritesARaisedKeelsCornerAsAnEndRow)
{
    const struct {
        double keelHalf;
        QStringList hullRows;
    } cases[] = {
        {2.3, {".0,2.00,1", ".23,2.00,1", "1.0,3.20,1", "2.0,4.40,1"}},
        {12.3, {".0,2.00,1", "1.0,3.20,1", "1.23,2.00,1", "2.0,4.40,1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keelHalf);
        LineHull hull;
        hull.add(10, 25, 50, 70, -20, c.keelHalf);
        GridSettings s = settings(",");
        s.stations = {10};
        // The deck falls 20 mm from the centre line to the seam: 8 mm a step.
        QStringList expected{".0,7.00,1", "1.0,6.20,1", "2.0,5.40,1"};
        expected << c.hullRows;
        EXPECT_EQ(GridXYZ::text(hull, s), lines(expected));
    }
}

TEST(GridFiles, XYZOfNoSectionIsEmpty)
{
    GridSettings s = settings("\t");
    s.stations.clear();
    EXPECT_TRUE(GridXYZ::text(LineHull::threeSections(), s).isEmpty());
}

TEST(GridFiles, ColumnsWithCommasEndRowsAtTheirSeam)
{
    const QString interval = ",,,,,,Height(Y) values at Width(X) intervals of 1.0 cm";
    const QString heads = "DECK/HULL,Position(Z),1/2 Waterline Width,1/2 Seam Width,Seam Height,Width(X)->,.0,1.0,2.0,3.0,";
    QStringList expected = header("YXCo_", ": YX Columns", "COMMA Delimited File",
                                  "There are columns of Y values at given X values. The X values are at the head of "
                                  "the column");
    expected << "" << "" << "COLUMNS OF Y DECK VALUES AT SPECIFIED X VALUES -- hull values are further down" << ""
             << interval << heads << "DECK,1,1.25,2.50,5.00,,7.00,6.20,5.40"
             << "DECK,2,2.00,3.00,4.00,,6.00,5.33,4.67,4.00" << "DECK,3,.25,1.00,6.00,,7.00,6.00" << "" << ""
             << "" << "COLUMNS OF Y HULL VALUES AT SPECIFIED X VALUES -- deck values are above" << "" << interval
             << heads << "HULL,1,1.25,2.50,5.00,,-5.00,-1.00,3.00" << "HULL,2,2.00,3.00,4.00,,-8.00,-4.00,.00,4.00"
             << "HULL,3,.25,1.00,6.00,,-2.00,6.00" << "";
    EXPECT_EQ(GridYXColumns::text(LineHull::threeSections(), settings(",")), lines(expected));
}

TEST(GridFiles, SkinNoticesAndShortenedRows)
{
    GridSettings s = settings("\t");
    s.skinOn = true;
    s.skin = 12;
    const QStringList xy = GridXYPairs::text(LineHull::threeSections(), s).split('\n');
    EXPECT_EQ(xy[14], "** A SKIN thickness has been specified: 12 mm **");
    EXPECT_EQ(xy[15], "** Therefore the values represent a surface that is 12 mm deep to the outside design surface ** ");
    EXPECT_EQ(xy[16], "** The reference values on the left (Depth, Midline Height etc) still refer to the outer "
                      "surface of the design ** ");
    // Seam half-breadth 25 less 12 leaves the widths 0 and 10; 10 less 12 leaves none.
    EXPECT_TRUE(xy.contains("DECK\t1\t-5.00\t7.00\t1.25\tSeam Width\t2.50\tX (Width)\t.0\t1.0"));
    EXPECT_TRUE(xy.contains("DECK\t3\t-2.00\t7.00\t.25\tSeam Width\t1.00\tX (Width)"));
    const QStringList cols = GridYXColumns::text(LineHull::threeSections(), s).split('\n');
    EXPECT_EQ(cols[16], "** The reference values on the left (1/2 Waterline Width, 1/2 Seam Width) still refer to "
                        "the outer surface of the design ** ");
    EXPECT_TRUE(cols.contains("HULL\t3\t.25\t1.00\t6.00\t"));
}

// The hollow side has no height inboard of its start point: at a stern 20 mm
// wide only the centreline sample at the stern seam height has one.
struct NoValueCase {
    const char* name;
    const char* design;
    int station;
    // The pairs file's half-breadths and heights of the hull row, and the
    // columns file's fields after the seam height, each joined by commas.
    const char* widths;
    const char* heights;
    const char* columnFields;
};

void PrintTo(const NoValueCase& c, std::ostream* out)
{
    *out << c.design << " at " << c.station;
}

std::string tail(const QString& line, int from)
{
    return line.split('\t').mid(from).join(',').toStdString();
}

// From the bow the walk takes the bow's end rows, then one interval in and
// every interval on up to the end; an end short of one interval walks from
// the first centimetre.
TEST(GridFiles, AWalkFromTheBowStartsOneIntervalIn)
{
    const LineHull hull = LineHull::threeSections();
    const struct {
        int end, interval;
        QStringList positions;
    } cases[] = {
        {2, 1, {"0", "1", "2"}},
        {2, 2, {"0", "2"}},
        {3, 2, {"0", "2"}},
        {1, 2, {"0", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "end " << c.end << ", interval " << c.interval);
        GridSettings s = settings("\t");
        s.end = c.end;
        s.interval = c.interval;
        QStringList positions;
        for (const QString& line : GridXYPairs::text(hull, s).split('\n')) {
            if (line.startsWith(QStringLiteral("DECK\t")))
                positions << line.section(QLatin1Char('\t'), 1, 1);
        }
        EXPECT_EQ(positions, c.positions);
    }
}

class GridFilesWithoutValues : public testing::TestWithParam<NoValueCase> {};

TEST_P(GridFilesWithoutValues, StayOutOfThePairsAndLeaveTheirColumnEmpty)
{
    const NoValueCase& c = GetParam();
    const auto& designs = DesignSet::designs();
    const auto variant = std::find_if(designs.begin(), designs.end(),
                                      [&](const DesignVariant& v) { return v.name == QLatin1String(c.design); });
    ASSERT_NE(variant, designs.end());
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, *variant);
    const DesignOutputHull hull(kayak);
    GridSettings s = settings("\t");
    s.start = c.station / 10;
    s.end = c.station / 10;
    s.stations = {c.station};

    const QString position = QString::number(c.station / 10);
    const QStringList pairs = GridXYPairs::text(hull, s).split('\n');
    const auto row = std::find_if(pairs.begin(), pairs.end(), [&](const QString& l) {
        return l.startsWith(QStringLiteral("HULL\t") + position + QLatin1Char('\t'));
    });
    ASSERT_NE(row, pairs.end());
    ASSERT_NE(row + 1, pairs.end());
    EXPECT_EQ(tail(*row, 8), c.widths);
    EXPECT_EQ(tail(*(row + 1), 8), c.heights);

    const QStringList columns = GridYXColumns::text(hull, s).split('\n');
    const auto columnRow = std::find_if(columns.begin(), columns.end(), [&](const QString& l) {
        return l.startsWith(QStringLiteral("HULL\t") + position + QLatin1Char('\t'));
    });
    ASSERT_NE(columnRow, columns.end());
    EXPECT_EQ(tail(*columnRow, 5), c.columnFields);
}

INSTANTIATE_TEST_SUITE_P(
    HollowSide, GridFilesWithoutValues,
    testing::Values(NoValueCase{"SeamEndWidth20AtTheStern", "hollow side, seam end width 20", 5000, ".0", "18.00",
                                ",18.00,,"}),
    [](const testing::TestParamInfo<NoValueCase>& info) { return std::string(info.param.name); });

}  // namespace
