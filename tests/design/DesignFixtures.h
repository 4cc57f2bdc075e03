/*
 * Builds whole design documents in memory as XML text. A Design carries the numbers, texts and
 * point lists, tutor fills one that tests can alter, and document turns it into UTF-8 bytes in the
 * chosen Form. The text grows from the inside out: leaf writes one number, pairs turns a point
 * list into leaves, group wraps children in a section, and document joins the sections under the
 * root. No state is shared between calls, and no value is checked, so a test can write a design
 * that must be refused.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>

// Design files written by hand, element by element, in the three layouts a
// reader meets, so the reader is checked against the file format itself and
// not against the program's own writer.
namespace DesignFixtures {

// The position in values is the meaning: document picks each number by its fixed index. Indices 0,
// 44, 50, 51 and 53 are not written; the last three give way to the sizes of the point lists.
struct Design {
    std::array<int, 61> values{};
    QString name;
    QString note;
    // In each point list x is the station and y the height or width there, both in millimetres.
    QList<QPoint> deck;
    QList<QPoint> rocker;
    QList<QPoint> seamWidth;
};

enum class Form { Version1, LegacyWithWhenSaved, LegacyWithoutWhenSaved };

// The tutor design's values, name, note and deck points.
inline Design tutor()
{
    Design d;
    // Index 1 is the length 5000, 2 and 3 the entry 200 and leave 4950; inserting a number shifts
    // all that follow it.
    d.values = {1,    5000, 200, 4950, 3200, 51000, 26,  91,  86,  38,  3200, 580, 50,  170, 90,   55,
                3000, 530,  35,  145,  85,   50,    330, 2900, 150, 180, 60,   80,  220, 50,  2700, 140,
                50,   140,  140, 130,  2,    100,   0,   5,    0,   0,   100,  5,   0,   0,   90,   90,
                1500, 0,    6,   0,    0,    0,     0,   0,    0,   0,   0,    0,   0};
    d.name = QStringLiteral("RazivEvoza");
    d.note = QStringLiteral("This is the Tutor design");
    d.deck = {{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}};
    return d;
}

inline QString leaf(const char* name, int value)
{
    // The first arg fills both places marked 1, the second the number, so enter and 200 give an
    // enter element holding 200.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name)).arg(value);
}

inline QString group(const char* name, const QStringList& children)
{
    // Children go in as they are, without escaping, because they are already finished elements.
    return QStringLiteral("<%1>").arg(QLatin1String(name)) + children.join(QString())
        + QStringLiteral("</%1>").arg(QLatin1String(name));
}

inline QStringList pairs(const QList<QPoint>& points, const char* station, const char* value)
{
    QStringList out;
    // Station and value alternate as siblings with no element around each point: the tutor's first
    // deck point gives deckLoc 50, then deckHt 390.
    for (const QPoint& p : points)
        out << leaf(station, p.x()) << leaf(value, p.y());
    return out;
}

// The whole document. The section names of the legacy layouts are not read,
// so any names do; these are the version-1 names.
inline QByteArray document(const Design& d, Form form, int fileVersion = 1, int day = 4321,
                           const QString& rootName = QStringLiteral("kayak"))
{
    const auto& v = d.values;
    QStringList sections;
    // Without this section, fileVersion and day have no effect on the document.
    if (form != Form::LegacyWithoutWhenSaved)
        sections << group("whenSaved", {leaf("fileVersion", fileVersion), leaf("daysSince2010", day)});
    // Both texts are filled in by one arg call, so a percent sign and digit inside the name is not
    // taken for the note's place. Escaping keeps markup characters in them from breaking the XML.
    sections << QStringLiteral("<description><name>%1</name><designNote>%2</designNote></description>")
                    .arg(d.name.toHtmlEscaped(), d.note.toHtmlEscaped());
    sections << group("fundamental", {leaf("length", v[1]), leaf("enter", v[2]), leaf("leave", v[3])});
    sections << group("curveArea", {leaf("CA_LocMaxArea", v[4]), leaf("CA_MaxArea", v[5]),
                                    group("curveAreaPara", {leaf("CA_B", v[6]), leaf("CA_mB", v[7]),
                                                            leaf("CA_mS", v[8]), leaf("CA_S", v[9])})});
    sections << group(
        "birdVw",
        {group("seamWth", {leaf("seamLocMaxWth", v[10]), leaf("seamMaxWth", v[11]),
                           group("birdSeamPara", {leaf("SeamWth_B", v[12]), leaf("SeamWth_mB", v[13]),
                                                  leaf("SeamWth_mS", v[14]), leaf("SeamWth_S", v[15])})}),
         group("wtrLnWth", {leaf("wtrLnLocMaxWth", v[16]), leaf("wtrLnMaxWth", v[17]),
                            group("birdWtrLnPara", {leaf("wtrLnWth_B", v[18]), leaf("wtrLnWth_mB", v[19]),
                                                    leaf("wtrLnWth_mS", v[20]), leaf("wtrLnWth_S", v[21])})})});
    sections << group(
        "sideVw",
        {group("seamHt", {leaf("seamHtBow", v[22]), leaf("seamLocHtLow", v[23]), leaf("seamHtLow", v[24]),
                          leaf("seamHtStern", v[25]),
                          group("seamPara", {leaf("seamHt_B", v[26]), leaf("seamHt_mB", v[27]),
                                             leaf("seamHt_mS", v[28]), leaf("seamHt_S", v[29])})}),
         group("rocker", {leaf("rockLocMaxDrft", v[30]), leaf("rockMaxDrft", v[31]),
                          group("rockPara", {leaf("rock_B", v[32]), leaf("rock_mB", v[33]), leaf("rock_mS", v[34]),
                                             leaf("rock_S", v[35])})})});
    const QString deckFamily = group("xSectionDeck", {leaf("deckType", v[40]), leaf("deckPeak", v[41]),
                                                      leaf("fairArchDeck", v[42]), leaf("CP_Deck", v[43])});
    // The layouts differ in where the two half widths stand: version 1 puts v[38] and v[45]
    // together in noKnifeEdge, the legacy ones put v[38] among the side's leaves and v[45] in a
    // keel group of its own.
    if (form == Form::Version1) {
        sections << group("xSection", {group("xSectionSide", {leaf("sideType", v[36]), leaf("fairStraightSide", v[37]),
                                                              leaf("CP_Side", v[39])}),
                                       deckFamily});
        sections << group("noKnifeEdge", {leaf("minSeamHalf", v[38]), leaf("minKeelHalf", v[45])});
    } else {
        sections << group("xSection", {group("side", {leaf("sideType", v[36]), leaf("fairStraightSide", v[37]),
                                                      leaf("minSeamHalf", v[38]), leaf("CP_Side", v[39])}),
                                       deckFamily, group("keel", {leaf("minKeelHalf", v[45])})});
    }
    sections << group("constraint", {leaf("maxWatAng", v[46]), leaf("maxKeelAng", v[47]),
                                     leaf("areaTooSmallForAng", v[48]), leaf("addAngSide", v[49])});
    // The count comes from the list, so it agrees with the pairs that follow even if a test
    // changes the deck and leaves v[50] alone.
    sections << group("deckPoint", QStringList{leaf("totDeckPt", static_cast<int>(d.deck.size()))}
                                       + pairs(d.deck, "deckLoc", "deckHt"));
    // The in-use flag stands between the count and the points, and still comes from v[56]: filling
    // the list alone does not switch the tweak on.
    sections << group("rockPoint",
                      QStringList{leaf("totRckPt", static_cast<int>(d.rocker.size())), leaf("twkRockInUse", v[56])}
                          + pairs(d.rocker, "twkRockLoc", "twkRockHt"));
    // Design has no list for these points, so the count is v[52] as given and no pairs follow.
    sections << group("seamHtPoint", {leaf("totSeamHtPt", v[52]), leaf("twkSmHtInUse", v[57])});
    sections << group("seamWthPoint", QStringList{leaf("totSeamWthPt", static_cast<int>(d.seamWidth.size())),
                                                  leaf("twkSmWthInUse", v[58])}
                                          + pairs(d.seamWidth, "twkSeamWthLoc", "twkSeamWth"));
    sections << group("wtrPoint", {leaf("totWtrPt", v[54]), leaf("twkWtrInUse", v[59])});
    sections << group("crvArPoint", {leaf("totCrvArPt", v[55]), leaf("twkCrvArInUse", v[60])});

    // The root name is put into the opening and closing pieces before they are joined to the
    // sections, so percent signs in the design's own texts are left alone.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--HalvorenLT\nVersion: Major 1 "
                                        "Minor 17\r-->\n<%1>\n<!--HalvorenLT Design\r-->\n")
                             .arg(rootName)
        + sections.join(QStringLiteral("\n")) + QStringLiteral("\n</%1>\n").arg(rootName);
    return text.toUtf8();
}

}  // namespace DesignFixtures
