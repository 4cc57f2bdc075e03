/*
 * Pins the DXF text down to single lines: the fixed sections, the order and mirroring of face
 * corners, the axis orders, the number format, the suggested file name and the saved message. Most
 * tests let a DXF write into a DxfText and compare its lines with literal lists, so no hull has to
 * be built. Where faces are compared, cornersOf first cuts the corner values out of the text.
 */
#include "DxfMeshFixture.h"

#include "output/DxfText.h"

#include <gtest/gtest.h>

namespace {

using Corner = DXF::Corner;
constexpr auto plain = DXF::AxisOrder::HalfWidthPositionHeight;

// The x, y, z value lines of the four corner groups of the face at line i.
QList<std::array<QString, 3>> cornersOf(const QStringList& lines, int face)
{
    // The index counts whole faces from zero, so the text must hold nothing but faces up to the
    // one asked for. The group codes are checked on the way, and a wrong one is reported without
    // stopping the reading.
    QList<std::array<QString, 3>> corners;
    const int start = face * 30 + 6;
    for (int g = 0; g < 4; ++g) {
        const int at = start + g * 6;
        EXPECT_EQ(lines.at(at), QString::number(10 + g));
        EXPECT_EQ(lines.at(at + 2), QString::number(20 + g));
        EXPECT_EQ(lines.at(at + 4), QString::number(30 + g));
        corners.append({lines.at(at + 1), lines.at(at + 3), lines.at(at + 5)});
    }
    return corners;
}

TEST(DxfFormat, FixedSections)
{
    const DXF mesh;
    DxfText header, tables, blocks;
    mesh.HeaderSection(header);
    mesh.TablesSection(tables);
    mesh.BlockEmptySection(blocks);
    EXPECT_EQ(header.allLines(), QStringList({"0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0.0", "20", "0.0",
                                              "9", "$EXTMAX", "10", "1000.0", "20", "1000.0", "0", "ENDSEC"}));
    EXPECT_EQ(tables.lineCount(), 64);
    // A line-type table of the one type CONTINUOUS, a layer table of the
    // layers 1 and 2 (its count six as the format has it), a style table of
    // no entry: code and value of each pair.
    EXPECT_EQ(tables.allLines(),
              QStringList({"0",  "SECTION", "2",  "TABLES",     "0",  "TABLE",      "2",  "LTYPE",      "70", "1",
                           "0",  "LTYPE",   "2",  "CONTINUOUS", "70", "64",         "3",  "Solid line", "72", "65",
                           "73", "0",       "40", "0.000000",   "0",  "ENDTAB",     "0",  "TABLE",      "2",  "LAYER",
                           "70", "6",       "0",  "LAYER",      "2",  "1",          "70", "64",         "62", "7",
                           "6",  "CONTINUOUS", "0", "LAYER",    "2",  "2",          "70", "64",         "62", "7",
                           "6",  "CONTINUOUS", "0", "ENDTAB",   "0",  "TABLE",      "2",  "STYLE",      "70", "0",
                           "0",  "ENDTAB",  "0",  "ENDSEC"}));
    // The list above already covers these pairs; checked alone, they name the layer count and the
    // pattern length directly when one of them changes.
    EXPECT_EQ(tables.allLines().mid(28, 4), QStringList({"2", "LAYER", "70", "6"}));
    EXPECT_EQ(tables.allLines().mid(22, 2), QStringList({"40", "0.000000"}));
    ASSERT_FALSE(tables.allLines().isEmpty());
    EXPECT_EQ(tables.allLines().last(), QStringLiteral("ENDSEC"));
    EXPECT_EQ(blocks.allLines(), QStringList({"0", "SECTION", "2", "BLOCKS", "0", "ENDSEC"}));
}

// Mirroring in one axis turns a face's winding round, so the mirror face has to list its corners
// in the opposite order for both halves to face the same way, outward or inward.
TEST(DxfFormat, FacesListTheirCornersBackwardsAndMirrorForward)
{
    DXF mesh;
    const Corner a{1, 2, 3}, b{4, 5, 6}, c{7, 8, 9}, d{0, 11, 12};
    DxfText one;
    mesh.QuadrangleFace(one, plain, 1, 1, a, b, c, d);
    ASSERT_EQ(one.lineCount(), 30);
    EXPECT_EQ(one.allLines().mid(0, 6), QStringList({"0", "3DFACE", "8", "1", "62", "1"}));
    using C = std::array<QString, 3>;
    EXPECT_EQ(cornersOf(one.allLines(), 0), (QList<C>{{"0", "11", "12"}, {"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}}));

    mesh.SetBothSides(true);
    DxfText both;
    mesh.QuadrangleFace(both, plain, 1, 1, a, b, c, d);
    mesh.TriangleFace(both, plain, 1, 1, a, b, c);
    // Two calls with both sides on give four faces of 30 lines: quadrangle, its mirror, triangle,
    // its mirror.
    ASSERT_EQ(both.lineCount(), 120);
    // Corner d lies on the centre plane, and its negated half-width must still read "0", not "-0".
    EXPECT_EQ(cornersOf(both.allLines(), 1), (QList<C>{{"-1", "2", "3"}, {"-4", "5", "6"}, {"-7", "8", "9"}, {"0", "11", "12"}}));
    // A triangle fills the fourth corner group by repeating the last corner it lists: a here, c in
    // the mirror face below.
    EXPECT_EQ(cornersOf(both.allLines(), 2), (QList<C>{{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"1", "2", "3"}}));
    EXPECT_EQ(cornersOf(both.allLines(), 3), (QList<C>{{"-1", "2", "3"}, {"-4", "5", "6"}, {"-7", "8", "9"}, {"-7", "8", "9"}}));

    DxfText line;
    // Both sides is still on, yet the line comes out once: only the faces are mirrored.
    mesh.Line3D(line, 2, 5, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(line.allLines(), QStringList({"0", "LINE", "8", "2", "62", "5", "10", "1", "20", "2", "30", "3", "11", "4",
                                            "21", "5", "31", "6"}));
}

TEST(DxfFormat, AxisOrdersAndTheMirrorOfTheHalfWidth)
{
    DXF mesh;
    mesh.SetBothSides(true);
    // A corner holds half-width, position and height in that order. Three different values show
    // where each one lands, and using the same corner three times makes the result independent of
    // the listing order.
    const Corner a{1, 2, 3};
    using C = std::array<QString, 3>;
    const struct {
        DXF::AxisOrder order;
        C first, mirrored;
    } cases[] = {
        {DXF::AxisOrder::HalfWidthPositionHeight, {"1", "2", "3"}, {"-1", "2", "3"}},
        {DXF::AxisOrder::PositionHeightHalfWidth, {"2", "3", "1"}, {"2", "3", "-1"}},
        {DXF::AxisOrder::HalfWidthHeightPosition, {"1", "3", "2"}, {"-1", "3", "2"}},
    };
    // The minus sign has to follow the half-width: with PositionHeightHalfWidth the corner reads
    // 2, 3, 1 and its mirror 2, 3, -1.
    for (const auto& c : cases) {
        DxfText out;
        mesh.TriangleFace(out, c.order, 1, 1, a, a, a);
        EXPECT_EQ(cornersOf(out.allLines(), 0).first(), c.first);
        EXPECT_EQ(cornersOf(out.allLines(), 1).first(), c.mirrored);
    }
}

TEST(DxfFormat, NumbersReadBackExactly)
{
    // The comparison below is exact, without a tolerance, so a value such as 1.0 / 3.0 passes only
    // if enough digits are written.
    const double values[] = {0.1, 1.0 / 3.0, -2.5e-7, 299.54012345678912, 1e21, -123456.75};
    for (const double v : values) {
        const QString text = DxfText::number(v);
        EXPECT_EQ(text.toDouble(), v) << qPrintable(text);
        EXPECT_FALSE(text.contains(u',')) << qPrintable(text);
        // A coordinate line of a file carries the same text.
        DxfText coordinate;
        coordinate.pair(10, v);
        EXPECT_EQ(coordinate.allLines(), QStringList({"10", text}));
    }
    EXPECT_EQ(DxfText::number(300.0), QStringLiteral("300"));
    // A mirrored corner on the centre plane has the half-width -0.0. Written as "-0" it would no
    // longer match the "0" of its partner for a reader that joins corners by their text, and the
    // mesh would show a gap there.
    EXPECT_EQ(DxfText::number(-0.0), QStringLiteral("0"));
    DxfText negativeZero;
    negativeZero.pair(20, -0.0);
    EXPECT_EQ(negativeZero.bytes(), QByteArray("20\r\n0\r\n"));
    DxfText out;
    out.pair(0, QStringLiteral("EOF"));
    out.line(QString());
    // Every line ends in CR LF, the last one too, and an empty line is a bare CR LF.
    EXPECT_EQ(out.bytes(), QByteArray("0\r\nEOF\r\n\r\n"));
}

TEST(DxfWriter, SuggestedNameAndClosingMessage)
{
    EXPECT_EQ(DXF::rsSuggestedFileName(QStringLiteral("RazivEvoza"), QStringLiteral("240303_1405")),
              QStringLiteral("240303_1405DXF_RazivEvoza.dxf"));
    // The design name is cut to 15 characters, here in the middle of a word.
    EXPECT_EQ(DXF::rsSuggestedFileName(QStringLiteral("A very long design name"), QStringLiteral("240303_1405")),
              QStringLiteral("240303_1405DXF_A very long des.dxf"));
    // Nothing that leads out of the folder or breaks the comment line.
    EXPECT_EQ(DXF::rsSuggestedFileName(QStringLiteral("../a:b\\c\r\nd"), QStringLiteral("240303_1405")),
              QStringLiteral("240303_1405DXF_..abcd.dxf"));

    // The counts are set directly, without a build: 5 + 6 + 7 = 18 vertices on each of 40
    // bulkheads make 720 nodes, and both sides double that to 1440.
    OpenMesh mesh;
    mesh.TotBulk = 40;
    mesh.NumDK = 5;
    mesh.NumSD = 6;
    mesh.NumUW = 7;
    EXPECT_EQ(mesh.rsSavedMessage(QStringLiteral("Data (DXF format) on this design saved.")),
              QStringLiteral("Data (DXF format) on this design saved.\n\n40 Bulkheads (Cross-Sections)\n18 Vertices\n"
                             "Total Nodes (approx): 720"));
    mesh.SetBothSides(true);
    EXPECT_TRUE(mesh.rsSavedMessage(QString()).endsWith(QStringLiteral("Total Nodes (approx): 1440")));
}

}  // namespace
