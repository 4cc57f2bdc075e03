// The element trees of the fixed sections of a design file: each element's
// place under its section, its name and the design store row a leaf carries,
// in both layouts. The writer and the reader share this table, so a write
// read back through it cannot tell two leaves that trade rows; the rows here
// are held against the file's own table instead.

#include "persistence/DesignFileLayout.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace {

using Layout = DesignFileLayout::Layout;
using Section = DesignFileLayout::Section;

// Every element as "path name row", the path its positions from 0 joined by
// "/", a group's row "-".
void flatten(const QList<DesignFileLayout::Element>& elements, const QString& parent, QStringList& out)
{
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const DesignFileLayout::Element& e = elements[i];
        const QString path = parent.isEmpty() ? QString::number(i) : parent + QLatin1Char('/') + QString::number(i);
        out << QStringLiteral("%1 %2 %3").arg(path, e.name, e.row < 0 ? QStringLiteral("-") : QString::number(e.row));
        flatten(e.children, path, out);
    }
}

QStringList flat(Section section, Layout layout)
{
    QStringList out;
    flatten(DesignFileLayout::fixedChildren(section, layout), QString(), out);
    return out;
}

const QStringList sideVw = {
    "0 seamHt -",       "0/0 seamHtBow 22", "0/1 seamLocHtLow 23", "0/2 seamHtLow 24", "0/3 seamHtStern 25",
    "0/4 seamPara -",   "0/4/0 seamHt_B 26", "0/4/1 seamHt_mB 27", "0/4/2 seamHt_mS 28", "0/4/3 seamHt_S 29",
    "1 rocker -",       "1/0 rockLocMaxDrft 30", "1/1 rockMaxDrft 31", "1/2 rockPara -", "1/2/0 rock_B 32",
    "1/2/1 rock_mB 33", "1/2/2 rock_mS 34", "1/2/3 rock_S 35",
};

const QStringList constraint = {"0 maxWatAng 46", "1 maxKeelAng 47", "2 areaTooSmallForAng 48",
                                "3 addAngSide 49"};

TEST(DesignFileLayout, EachLeafCarriesTheRowOfItsPlaceInEveryLayout)
{
    const struct {
        const char* what;
        Section section;
        QStringList version1;
        QStringList legacy;
    } cases[] = {
        {"fundamental", Section::Fundamental, {"0 length 1", "1 enter 2", "2 leave 3"},
         {"0 length 1", "1 enter 2", "2 leave 3"}},
        {"curveArea", Section::CurveArea,
         {"0 CA_LocMaxArea 4", "1 CA_MaxArea 5", "2 curveAreaPara -", "2/0 CA_B 6", "2/1 CA_mB 7", "2/2 CA_mS 8",
          "2/3 CA_S 9"},
         {"0 CA_LocMaxArea 4", "1 CA_MaxArea 5", "2 curveAreaPara -", "2/0 CA_B 6", "2/1 CA_mB 7", "2/2 CA_mS 8",
          "2/3 CA_S 9"}},
        {"birdVw", Section::BirdVw,
         {"0 seamWth -", "0/0 seamLocMaxWth 10", "0/1 seamMaxWth 11", "0/2 birdSeamPara -", "0/2/0 SeamWth_B 12",
          "0/2/1 SeamWth_mB 13", "0/2/2 SeamWth_mS 14", "0/2/3 SeamWth_S 15", "1 wtrLnWth -",
          "1/0 wtrLnLocMaxWth 16", "1/1 wtrLnMaxWth 17", "1/2 birdWtrLnPara -", "1/2/0 wtrLnWth_B 18",
          "1/2/1 wtrLnWth_mB 19", "1/2/2 wtrLnWth_mS 20", "1/2/3 wtrLnWth_S 21"},
         {"0 seamWth -", "0/0 seamLocMaxWth 10", "0/1 seamMaxWth 11", "0/2 birdSeamPara -", "0/2/0 SeamWth_B 12",
          "0/2/1 SeamWth_mB 13", "0/2/2 SeamWth_mS 14", "0/2/3 SeamWth_S 15", "1 wtrLnWth -",
          "1/0 wtrLnLocMaxWth 16", "1/1 wtrLnMaxWth 17", "1/2 birdWtrLnPara -", "1/2/0 wtrLnWth_B 18",
          "1/2/1 wtrLnWth_mB 19", "1/2/2 wtrLnWth_mS 20", "1/2/3 wtrLnWth_S 21"}},
        {"sideVw", Section::SideVw, sideVw, sideVw},
        // The legacy side group keeps the seam's smallest half width, and a
        // third group the keel's; their names play no part in reading.
        {"xSection", Section::XSection,
         {"0 xSectionSide -", "0/0 sideType 36", "0/1 fairStraightSide 37", "0/2 CP_Side 39", "1 xSectionDeck -",
          "1/0 deckType 40", "1/1 deckPeak 41", "1/2 fairArchDeck 42", "1/3 CP_Deck 43"},
         {"0 xSectionSide -", "0/0 sideType 36", "0/1 fairStraightSide 37", "0/2 minSeamHalf 38", "0/3 CP_Side 39",
          "1 xSectionDeck -", "1/0 deckType 40", "1/1 deckPeak 41", "1/2 fairArchDeck 42", "1/3 CP_Deck 43",
          "2 xSectionKeel -", "2/0 minKeelHalf 45"}},
        {"noKnifeEdge", Section::NoKnifeEdge, {"0 minSeamHalf 38", "1 minKeelHalf 45"}, {}},
        {"constraint", Section::Constraint, constraint, constraint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(flat(c.section, Layout::Version1), c.version1);
        for (Layout legacy : {Layout::LegacyWithWhenSaved, Layout::LegacyWithoutWhenSaved}) {
            // Only the positions and rows count in a legacy file.
            QStringList rows, expected;
            for (const QString& e : flat(c.section, legacy))
                rows << e.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + e.section(QLatin1Char(' '), 2, 2);
            for (const QString& e : c.legacy)
                expected << e.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + e.section(QLatin1Char(' '), 2, 2);
            EXPECT_EQ(rows, expected);
        }
    }
}

}  // namespace
