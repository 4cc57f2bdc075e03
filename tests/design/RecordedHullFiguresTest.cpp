// The figures a table of designs computes to, down to the last bit, against
// the figures the program computed for them when they were recorded: the
// solved sections, the outline read at heights and half-breadths, the
// station polygons, the hull's totals and volume table, the numbers a save
// writes and the design gate's verdict. A change meant to make the
// computation faster must leave every one of them as it was.
//
// The texts the program tells (the section solver's notes, the gate's
// refusals and notices, the messages told, the name and note a save writes)
// have digests of their own and no number's digest holds any text, so
// rewording a text leaves every number's digest as it was.
//
// The digests recorded are RecordedHullFigures.tsv beside this file. A
// mismatch names the design and the digest, never a value to paste back:
// recording anew is scripts/record-hull-figures.sh, which runs this test with
// HALVOREN_RECORD_HULL_FIGURES=1 to rewrite the table, so that a changed
// figure reaches the repository only as a diff of the table someone reads.
#include "DesignFixtures.h"
#include "support/DesignWriteFixture.h"

#include "core/DesignStoreIndex.h"
#include "core/NowCopy.h"
#include "core/HeldFailures.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFileContent.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QFile>
#include <QPoint>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <type_traits>
#include <vector>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

using W = WriteReadCore;

// Where the build says the recorded table lives in the source tree.
const QString recordedTablePath = QStringLiteral(HALVOREN_RECORDED_HULL_FIGURES);

QString hexOf(const QCryptographicHash& hash)
{
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The bits of every number added, in order, as 16 hexadecimal digits. It
// takes numbers only, so no text can slip into a number's digest.
class Digest {
public:
    template <typename T>
    void add(T value)
    {
        static_assert(std::is_arithmetic_v<T>, "a number's digest holds numbers only");
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        hash.addData(QByteArrayView(bytes, sizeof(T)));
    }
    void add(bool value) { add(value ? 1 : 0); }
    void add(const QPoint& p)
    {
        add(p.x());
        add(p.y());
    }
    void add(const QList<QPoint>& points)
    {
        add(static_cast<int>(points.size()));
        for (const QPoint& p : points)
            add(p);
    }
    QString hex() const { return hexOf(hash); }

private:
    QCryptographicHash hash{QCryptographicHash::Sha256};
};

// The texts told, in order, as 16 hexadecimal digits, and the texts
// themselves as a reviewer reads them when they differ from those recorded.
// Only the texts enter the digest, not where they were told: where is the
// numbers' matter.
class TextDigest {
public:
    void add(const QString& where, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        const qint64 size = utf8.size();
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        hash.addData(utf8);
        if (text.isEmpty()) {
            runOpen = false;
            return;
        }
        if (runOpen && runs.back().text == text) {
            runs.back().last = where;
            ++runs.back().count;
            return;
        }
        runs.push_back({where, where, 1, text});
        runOpen = true;
    }
    QString hex() const { return hexOf(hash); }
    // Each text on its own lines after where it was told; a text told
    // at places in a row is shown once, with the first and last place.
    QString shown() const
    {
        if (runs.empty())
            return QStringLiteral("    (no text)\n");
        QString lines;
        for (const Run& r : runs) {
            const QString where =
                r.count == 1 ? r.first : QStringLiteral("%1 to %2 (%3 in a row)").arg(r.first, r.last).arg(r.count);
            QString text = r.text;
            text.replace(QLatin1Char('\n'), QStringLiteral("\n      "));
            lines += QStringLiteral("    %1:\n      %2\n").arg(where, text);
        }
        return lines;
    }

private:
    struct Run {
        QString first, last;
        int count;
        QString text;
    };
    QCryptographicHash hash{QCryptographicHash::Sha256};
    std::vector<Run> runs;
    bool runOpen = false;
};

// One digest of a design as the recorded table names it; the texts it holds
// when it is a digest of texts.
struct Digested {
    QString name;
    QString hex;
    QString texts;
};

void addSection(Digest& d, TextDigest& texts, const CrossSection& s)
{
    for (const double v : {s.rDeckHt,
                           s.rSeamHt,
                           s.rDraft,
                           s.rSeamHalfWth,
                           s.rWatHalfWth,
                           s.Y_ip,
                           s.X_sp,
                           s.Y_sp,
                           s.rQuadChord,
                           s.rQuadAngle,
                           s.rQuadArea,
                           s.rQuadDiaArcArea,
                           s.rQuadIsoArcArea,
                           s.rIsoAngle,
                           s.rQuadNearCorner,
                           s.rArea,
                           s.rMinHalfKeel,
                           s.rMaxKeelAng,
                           s.rMaxWatAng,
                           s.rActualWatAng,
                           s.rWetSurOneSec,
                           s.X_ip,
                           s.rQuadFarCorner,
                           s.xFirst,
                           s.yFirst,
                           s.xCenter,
                           s.yCenter,
                           s.rRadius,
                           s.angStart,
                           s.angEnd})
        d.add(v);
    for (const int v : {s.iTypeIntersection, s.iTypeBottom, s.iPoint})
        d.add(v);
    d.add(s.fUnsettled);
    // Whether the solver wrote a note is its outcome; its words are texts.
    d.add(!s.sSolveNote.isEmpty());
    texts.add(QStringLiteral("section at %1 mm").arg(s.iPoint), s.sSolveNote);
}

// The outline of one section read one point at a time, as the drawings, the
// outputs and the polygons read it: heights every 2.5 mm from below the keel
// to above the deck, half-breadths at sixteenths of the seam's.
void addOutline(Digest& d, const CrossSection& s)
{
    for (double y = -s.rDraft - 5; y <= s.rDeckHt + 5; y += 2.5) {
        d.add(s.rChosenSideHullX_Y(y));
        d.add(s.rChosenDeckX_Y(y));
    }
    for (int i = 0; i <= 16; ++i) {
        const double x = s.rSeamHalfWth * i / 16.0;
        d.add(s.rChosenSideHullY_X(x));
        d.add(s.rChosenSideY_X(x));
        d.add(s.rChosenDeckY_X(x));
    }
}

void addPolygon(Digest& d, const PolyXS& p)
{
    d.add(p.rFlat ? p.rFlat->uBound() : -2);
    if (p.rFlat) {
        const Sing4Array& rows = *p.rFlat;
        for (int r = 0; r <= rows.uBound(); ++r) {
            for (const float v : {rows.get1(r), rows.get2(r), rows.get3(r), rows.get4(r)})
                d.add(v);
        }
    }
    for (const double v : {p.area, p.circumference, p.centerOfGravity})
        d.add(v);
    d.add(p.iPolyZ);
    d.add(p.seamElement);
}

void addContent(Digest& d, TextDigest& texts, const QString& when, const DesignFileContent& c)
{
    for (const int v : c.values)
        d.add(v);
    for (const QList<QPoint>* points : {&c.deck, &c.rocker, &c.seamWidth})
        d.add(*points);
    texts.add(QStringLiteral("name saved %1").arg(when), c.name);
    texts.add(QStringLiteral("note saved %1").arg(when), c.note);
}

void addTold(Digest& d, TextDigest& texts, const QList<DialogService::Message>& messages)
{
    d.add(static_cast<int>(messages.size()));
    for (int i = 0; i < messages.size(); ++i) {
        d.add(static_cast<int>(messages[i].kind));
        texts.add(QStringLiteral("message %1 told").arg(i + 1), messages[i].text);
    }
}

void addTexts(Digest& d, TextDigest& texts, const QString& what, const QStringList& list)
{
    d.add(static_cast<int>(list.size()));
    for (int i = 0; i < list.size(); ++i)
        texts.add(QStringLiteral("%1 %2").arg(what).arg(i + 1), list[i]);
}

void addVerdict(Digest& d, TextDigest& texts, const DesignGate::Verdict& v)
{
    // Whether the gate refused, and what it named, are its verdict; the
    // words it put them in are texts.
    d.add(!v.refusal.isEmpty());
    texts.add(QStringLiteral("refusal"), v.refusal);
    d.add(v.waterlineWidth);
    addTexts(d, texts, QStringLiteral("notice"), v.notices);
    addTexts(d, texts, QStringLiteral("failure"), v.failures);
    d.add(v.deck);
    d.add(v.wettedSurface);
    d.add(v.largestWettedStrip);
    d.add(!v.hullCapacity.isEmpty());
    texts.add(QStringLiteral("hull capacity"), v.hullCapacity);
    d.add(!v.beyondItsBox.isEmpty());
    texts.add(QStringLiteral("beyond its box"), v.beyondItsBox);
    d.add(v.placeless);
}

// A design laid out in a design object, as a reader or Create lays it out.
using Placing = std::function<void(Kayak& design, const DesignWrite& write)>;

// The design computed as the design gate computes it, then judged by it: the
// digests in the recorded table's order, the numbers' then the texts'.
std::vector<Digested> figuresOf(const Placing& place)
{
    Digest sections, outline, polygons, hull, file, verdict;
    TextDigest sectionTexts, fileTexts, verdictTexts;
    {
        Kayak design(Kayak::Memory::None);
        const HeldFailures told;
        place(design, fixtureWrite());
        const bool ready = design.kayakCore->GetNewKayakReady(fixtureWrite());
        addContent(file, fileTexts, QStringLiteral("once readied"), DesignFileWriter::contentToSave(*design.kayakCore));
        const Birdview::SeamWaterOutcome waterline = design.BV->KeepWaterlineInsideSeam(fixtureWrite());
        design.UM->UpdateEverything();
        for (const CrossSection& s : design.XG->axXS) {
            addSection(sections, sectionTexts, s);
            addOutline(outline, s);
        }
        PolyKayak& stations = *design.PolyVorn;
        const bool withinTable = stations.BuildFor(design);
        for (const PolyXS& p : stations.axPoly)
            addPolygon(polygons, p);
        for (const double v : {stations.totalDisplacementKG, stations.totalSurfaceCM2, stations.polyWaterline,
                               stations.totalCenterGravity, design.CA->rDisplacement, design.XG->rTotalWettedSurface()})
            hull.add(v);
        for (const int v : {stations.polyNum, stations.TotalVolumeCM3, stations.volumeTooLargeAt.value_or(-1),
                            design.XG->stationOfLargestWettedStrip()})
            hull.add(v);
        for (const bool v : {withinTable, ready, waterline.inside})
            hull.add(v);
        for (int i = 0; i <= stations.VolWaterlineMM3.UBound(); ++i) {
            hull.add(stations.VolWaterlineMM3.get1(i));
            hull.add(stations.VolWaterlineMM3.get2(i));
        }
        addContent(file, fileTexts, QStringLiteral("once computed"),
                   DesignFileWriter::contentToSave(*design.kayakCore));
        addTold(file, fileTexts, told.messages());
    }
    addVerdict(verdict, verdictTexts, DesignGate::judge([&place](Kayak& scratch) { place(scratch, fixtureWrite()); }));
    return {{QStringLiteral("sections"), sections.hex(), {}},
            {QStringLiteral("outline"), outline.hex(), {}},
            {QStringLiteral("polygons"), polygons.hex(), {}},
            {QStringLiteral("hull"), hull.hex(), {}},
            {QStringLiteral("file"), file.hex(), {}},
            {QStringLiteral("verdict"), verdict.hex(), {}},
            {QStringLiteral("sectionTexts"), sectionTexts.hex(), sectionTexts.shown()},
            {QStringLiteral("fileTexts"), fileTexts.hex(), fileTexts.shown()},
            {QStringLiteral("verdictTexts"), verdictTexts.hex(), verdictTexts.shown()}};
}

DesignFileContent tutorContent()
{
    const DesignFixtures::Design t = DesignFixtures::tutor();
    DesignFileContent c;
    c.values = t.values;
    c.name = t.name;
    c.note = t.note;
    c.deck = t.deck;
    return c;
}

Placing opened(const DesignFileContent& content)
{
    return [content](Kayak& k, const DesignWrite& write) { DesignFileReader::apply(write, *k.kayakCore, content, QString()); };
}

Placing tutorWith(const std::vector<std::pair<int, int>>& values)
{
    DesignFileContent c = tutorContent();
    for (const auto& [row, value] : values)
        c.values[static_cast<size_t>(row)] = value;
    return opened(c);
}

// The tutor 5005 mm long, its waterline ends and its last deck point off the
// 10 mm grid of the sections.
Placing tutorOffTheGrid()
{
    DesignFileContent c = tutorContent();
    c.values[W::iLength] = 5005;
    c.values[W::iEnter] = 15;
    c.values[W::iLeave] = 4995;
    c.deck = {{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4985, 200}};
    return opened(c);
}

Placing tutorWithRocker(const QList<QPoint>& points)
{
    DesignFileContent c = tutorContent();
    c.rocker = points;
    c.values[W::iTotRockPoint] = static_cast<int>(points.size());
    c.values[W::iTwkRockInUse] = 1;
    return opened(c);
}

Placing tutorWithSeamWidth(const QList<QPoint>& points)
{
    DesignFileContent c = tutorContent();
    c.seamWidth = points;
    c.values[W::iTotSmWthPoint] = static_cast<int>(points.size());
    c.values[W::iTwkSmWthInUse] = 1;
    return opened(c);
}

// Create's design of the length, width class and displacement (cm³), with
// the side and deck families changed where given.
Placing created(int length, int widthClass, int displacement, int side = -1, int deck = -1)
{
    return [=](Kayak& k, const DesignWrite& write) {
        k.kayakCore->beginCore(write, QStringLiteral("Petrel"), QString(), length, widthClass, displacement);
        if (side >= 0)
            k.kayakCore->nowInts(write).set2(W::iSideType, side);
        if (deck >= 0)
            k.kayakCore->nowInts(write).set2(W::iDeckType, deck);
    };
}

struct CheckedDesign {
    const char* name;
    Placing place;
};

const std::vector<CheckedDesign>& checkedDesigns()
{
    static const std::vector<CheckedDesign> designs = {
        {"the tutor", [](Kayak& k, const DesignWrite& write) { k.kayakCore->defaultCore(write); }},
        {"the tutor opened from its file", opened(tutorContent())},
        {"hollow side, arch deck", tutorWith({{W::iSideType, 0}, {W::iDeckType, 1}, {W::iMinKeelHalf, 10}})},
        {"straight side, Bezier deck", tutorWith({{W::iSideType, 1}, {W::iDeckType, 2}, {W::iMinSeamHalf, 20}})},
        {"sponson side, arch deck peaked", tutorWith({{W::iSideType, 3}, {W::iDeckType, 1}, {W::iDeckPeak, 30}})},
        {"old Bezier side code 4, Bezier deck", tutorWith({{W::iSideType, 4}, {W::iDeckType, 2}})},
        {"ends off the grid", tutorOffTheGrid()},
        {"straight side, side angle limit", tutorWith({{W::iSideType, 1}, {W::iAddAngSide, 5}})},
        {"rocker tweak", tutorWithRocker({{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}})},
        {"deep rocker tweak",
         tutorWithRocker({{0, 330}, {200, 0}, {1500, -90}, {2700, -175}, {4950, 0}, {5000, 180}})},
        {"rocker tweak above the bow seam",
         tutorWithRocker({{0, 330}, {5, 371}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}})},
        {"rocker tweak beyond the heights of a design",
         tutorWithRocker({{0, 330}, {200, 0}, {2700, -100000}, {4950, 0}, {5000, 180}})},
        {"seam-width tweak", tutorWithSeamWidth({{0, 5}, {1500, 250}, {3200, 300}, {5000, 5}})},
        {"seam-width tweak narrowing the waterline", tutorWithSeamWidth({{0, 5}, {3200, 290}, {5000, 5}})},
        {"seam pinched inside the waterline", tutorWithSeamWidth({{0, 5}, {1786, 24}, {3200, 290}, {5000, 5}})},
        {"a seam too wide for the volume table", tutorWith({{W::iSeamMaxWth, 9900}})},
        {"a greatest section beyond its box", tutorWith({{W::iCA_MaxArea, 90000}})},
        {"Create 400 narrow 5 kg", created(400, 1, 5000)},
        {"Create 400 wide 5 kg", created(400, 3, 5000)},
        {"Create 1000 average 15 kg", created(1000, 2, 15000)},
        {"Create 2500 narrow 40 kg", created(2500, 1, 40000)},
        {"Create 3500 average 60 kg, sponson side, arch deck", created(3500, 2, 60000, 3, 1)},
        {"Create 5000 narrow 110 kg", created(5000, 1, 110000)},
        {"Create 5000 average 110 kg, hollow side", created(5000, 2, 110000, 0)},
        {"Create 5000 wide 110 kg, straight side", created(5000, 3, 110000, 1)},
        {"Create 6500 narrow 90 kg, Bezier deck", created(6500, 1, 90000, -1, 2)},
        {"Create 6500 wide 120 kg", created(6500, 3, 120000)},
        {"Create 8000 average 150 kg", created(8000, 2, 150000)},
        {"Create 8000 wide 200 kg, sponson side", created(8000, 3, 200000, 3)},
    };
    return designs;
}

const QString tableHeader = QStringLiteral(
    "# The digests tests/design/RecordedHullFiguresTest.cpp checks, one line a\n"
    "# design, as the program computed them when they were recorded. Written by\n"
    "# scripts/record-hull-figures.sh; not edited by hand. The digests before\n"
    "# sectionTexts hold numbers only, the last three the texts the program tells.\n");

// The table as recorded: its columns, and each design's digests by name.
struct RecordedTable {
    QStringList columns;
    std::map<QString, QStringList> rows;
};

RecordedTable readRecordedTable()
{
    QFile file(recordedTablePath);
    RecordedTable table;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        const QString design = fields.takeFirst();
        if (table.columns.isEmpty())
            table.columns = fields;
        else if (!table.rows.emplace(design, fields).second)
            ADD_FAILURE() << "the recorded table holds " << design.toStdString() << " twice";
    }
    return table;
}

void recordTable()
{
    QString text = tableHeader;
    bool first = true;
    for (const CheckedDesign& design : checkedDesigns()) {
        const std::vector<Digested> figures = figuresOf(design.place);
        if (first) {
            text += QStringLiteral("design");
            for (const Digested& d : figures)
                text += QLatin1Char('\t') + d.name;
            text += QLatin1Char('\n');
            first = false;
        }
        text += QString::fromUtf8(design.name);
        for (const Digested& d : figures)
            text += QLatin1Char('\t') + d.hex;
        text += QLatin1Char('\n');
    }
    QSaveFile file(recordedTablePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << recordedTablePath.toStdString();
    file.write(text.toUtf8());
    ASSERT_TRUE(file.commit()) << recordedTablePath.toStdString();
}

TEST(RecordedHullFigures, EveryDesignComputesToTheFiguresRecordedForIt)
{
    if (qgetenv("HALVOREN_RECORD_HULL_FIGURES") == "1") {
        recordTable();
        GTEST_SKIP() << "recorded anew into " << recordedTablePath.toStdString() << "; nothing was checked";
    }
    const RecordedTable recorded = readRecordedTable();
    ASSERT_FALSE(recorded.columns.isEmpty()) << "no recorded table in " << recordedTablePath.toStdString();
    std::map<QString, const CheckedDesign*> checked;
    for (const CheckedDesign& design : checkedDesigns())
        checked.emplace(QString::fromUtf8(design.name), &design);
    for (const auto& [name, digests] : recorded.rows)
        EXPECT_TRUE(checked.count(name)) << "the recorded table holds " << name.toStdString() << ", no design here";
    for (const CheckedDesign& design : checkedDesigns()) {
        const auto row = recorded.rows.find(QString::fromUtf8(design.name));
        if (row == recorded.rows.end()) {
            ADD_FAILURE() << design.name << ": no figures recorded for it";
            continue;
        }
        const std::vector<Digested> now = figuresOf(design.place);
        QStringList names;
        for (const Digested& d : now)
            names.append(d.name);
        ASSERT_EQ(recorded.columns.join(QLatin1Char(' ')).toStdString(), names.join(QLatin1Char(' ')).toStdString())
            << "the recorded table's columns are not the digests computed here";
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i].hex == row->second.value(static_cast<qsizetype>(i)))
                continue;
            ADD_FAILURE() << design.name << ": its " << now[i].name.toStdString()
                          << " digest differs from the one recorded"
                          << (now[i].texts.isEmpty() ? std::string()
                                                     : "; the texts it holds now:\n" + now[i].texts.toStdString());
        }
    }
    if (HasFailure())
        std::cout << "Figures recorded in " << recordedTablePath.toStdString()
                  << ". A change meant to change them records them anew with scripts/record-hull-figures.sh,"
                     " and the table's diff is reviewed with it.\n";
}

}  // namespace
