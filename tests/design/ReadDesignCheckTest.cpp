#include "persistence/SavingFixture.h"

#include "DesignFixtures.h"
#include "DesignState.h"
#include "ProFile.h"
#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/PolyKayak.h"
#include "geometry/XsecGroup.h"

#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using DesignFixtures::Design;
using DesignFixtures::Form;

const QString designFileFailure = QStringLiteral("Exception: WriteReadCore openSP\n");
const QString olderFileFailure =
    QStringLiteral("--- Exception ---\nCLASS: WriteReadCore\nMETHOD: openProFile\nWriteReadCore.openProFile\n");

// The design as an older professional file, line by line as that edition
// laid it out (angles in radians, each control point on two lines).
ProFile olderFile(const Design& d)
{
    ProFile file(static_cast<int>(d.deck.size()));
    const auto& v = d.values;
    const int lineOfRow[][2] = {
        {3, 2},   {4, 3},   {5, 1},   {6, 4},   {7, 5},   {8, 6},   {9, 7},   {10, 8},  {11, 9},  {16, 11},
        {17, 10}, {18, 12}, {19, 13}, {20, 14}, {21, 15}, {22, 17}, {23, 16}, {24, 18}, {25, 19}, {26, 20},
        {27, 21}, {32, 22}, {33, 24}, {34, 25}, {35, 23}, {36, 26}, {37, 27}, {38, 28}, {39, 29}, {40, 30},
        {41, 31}, {42, 32}, {43, 33}, {44, 34}, {45, 35}, {50, 36}, {51, 40}, {52, 41}, {53, 45}, {54, 38},
        {55, 42}, {56, 37}, {57, 39}, {58, 39}, {59, 43}, {60, 43}, {68, 48}, {69, 49}};
    for (const auto& [line, row] : lineOfRow)
        file.set(line, QString::number(v[static_cast<size_t>(row)]));
    file.set(66, QString::number(v[46] / 57.29577951, 'f', 9));
    file.set(67, QString::number(v[47] / 57.29577951, 'f', 9));
    file.set(2, d.name).set(73, d.note);
    for (int i = 0; i < d.deck.size(); ++i)
        file.deckPoint(i, d.deck[i].x(), d.deck[i].y());
    return file;
}

// Everything computed from the open design that a window shows or sums:
// every section's sizes, every station polygon's vertices and areas, and the
// hull's totals.
std::vector<double> figures(Kayak& kayak)
{
    std::vector<double> out;
    for (const CrossSection& s : kayak.XG->axXS) {
        for (const double x : {s.rArea, s.rDeckHt, s.rSeamHt, s.rDraft, s.rSeamHalfWth, s.rWatHalfWth,
                               s.rWetSurOneSec})
            out.push_back(x);
    }
    PolyKayak& hull = *kayak.PolyVorn;
    hull.BuildFor(kayak);
    for (int j = 1; j <= hull.polyNum; ++j) {
        const PolyXS& p = hull.axPoly[static_cast<size_t>(j)];
        out.insert(out.end(), {p.area, p.circumference, p.centerOfGravity});
        if (p.rFlat) {
            for (int r = 0; r <= p.rFlat->uBound(); ++r)
                out.insert(out.end(), {p.rFlat->get1(r), p.rFlat->get2(r), p.rFlat->get3(r), p.rFlat->get4(r)});
        }
    }
    out.insert(out.end(), {hull.totalSurfaceCM2, hull.totalCenterGravity, hull.polyWaterline,
                           static_cast<double>(hull.TotalVolumeCM3)});
    return out;
}

int firstNotFinite(const std::vector<double>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i]))
            return static_cast<int>(i);
    }
    return -1;
}

enum class Reader { DesignFile, OlderFile };

class ReadDesignCheck : public SavingFixture {
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("design%1").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString fileOf(const Design& d, Reader reader)
    {
        if (reader == Reader::DesignFile)
            return write(DesignFixtures::document(d, Form::Version1));
        return write(olderFile(d).text().toUtf8());
    }
    bool open(const QString& path, Reader reader)
    {
        return reader == Reader::DesignFile ? core().openSP(path) : core().openProFile(path);
    }
    static QString prefix(Reader reader) { return reader == Reader::DesignFile ? designFileFailure : olderFileFailure; }

    // A refused file: its one message, and the open design, its tweak curves
    // and every folder as they were.
    void expectRefused(const QString& path, Reader reader, const QString& reason)
    {
        dialogs.messages.clear();
        const DesignState before = DesignState::of(core());
        const auto data = folderContents(AppFolders::dataFolder());
        EXPECT_FALSE(open(path, reader));
        EXPECT_EQ(dialogs.messages, QStringList{prefix(reader) + reason});
        EXPECT_TRUE(DesignState::of(core()) == before);
        EXPECT_EQ(folderContents(AppFolders::dataFolder()), data);
    }

    // An opened file: every figure finite, and the design saved and opened
    // again gives the same values, texts, deck and figures. What the section
    // solvers report about the hull they build is no concern here.
    void expectOpensAndKeeps(const QString& path, Reader reader)
    {
        dialogs.messages.clear();
        ASSERT_TRUE(open(path, reader)) << dialogs.messages.value(0).toStdString();
        ASSERT_TRUE(core().GetNewKayakReady());
        const std::vector<double> first = figures(*app.Vorn);
        EXPECT_EQ(firstNotFinite(first), -1) << "of " << first.size() << " figures";
        const DesignState read = DesignState::of(core());

        const QString saved = folder.filePath(QStringLiteral("saved%1").arg(files));
        ASSERT_TRUE(core().saveCurrentKayakData(saved));
        ASSERT_TRUE(core().openSP(saved));
        ASSERT_TRUE(core().GetNewKayakReady());
        const DesignState again = DesignState::of(core());
        for (int row = 1; row <= WriteReadCore::iLastParameter; ++row) {
            if (row != WriteReadCore::iDaysSince2010) {
                EXPECT_EQ(again.values.value(row), read.values.value(row)) << WriteReadCore::parameterName(row).toStdString();
            }
        }
        EXPECT_EQ(again.texts, read.texts);
        EXPECT_EQ(again.deck, read.deck);
        const std::vector<double> second = figures(*app.Vorn);
        EXPECT_TRUE(second == first) << "figures differ after the design was saved and opened again";
    }

    QTemporaryDir folder;
    int files = 0;
};

const Reader bothReaders[] = {Reader::DesignFile, Reader::OlderFile};

const char* nameOf(Reader reader)
{
    return reader == Reader::DesignFile ? "design file" : "older file";
}

// Shape factors below 1 make the curves divide by zero or run without end
// (a seam-height factor of 0 builds hull polygons without end); no largest
// area and hulls shorter than the start window takes describe no hull.
TEST_F(ReadDesignCheck, ValuesThatComputeNoHullAreRefusedByBothReaders)
{
    struct Case {
        QString what;
        int row;
        int value;
        QString reason;
    };
    std::vector<Case> cases;
    for (const int first : {6, 12, 18, 26, 32}) {
        for (int row = first; row < first + 4; ++row) {
            const QString name = WriteReadCore::parameterName(row);
            cases.push_back({name + QStringLiteral(" 0"), row, 0,
                             QStringLiteral("The design file gives %1 0; the program works with shape factors of 1 "
                                            "and more.")
                                 .arg(name)});
        }
    }
    for (const auto& [row, value] : std::vector<std::pair<int, int>>{
             {WriteReadCore::iSeamHt_B, -1}, {WriteReadCore::iSeamHt_S, -4}, {WriteReadCore::iCA_S, -1},
             {WriteReadCore::iWtrLnWth_B, -1}, {WriteReadCore::iSeamWth_S, -1}}) {
        const QString name = WriteReadCore::parameterName(row);
        cases.push_back({QStringLiteral("%1 %2").arg(name).arg(value), row, value,
                         QStringLiteral("The design file gives %1 %2; the program works with shape factors of 1 and "
                                        "more.")
                             .arg(name)
                             .arg(value)});
    }
    for (const int area : {0, -1})
        cases.push_back({QStringLiteral("largest area %1").arg(area), WriteReadCore::iCA_MaxArea, area,
                         QStringLiteral("The design file gives CA_MaxArea %1 mm²; the program works with largest "
                                        "areas above 0 mm².")
                             .arg(area)});
    for (const int length : {1, 99, 150, 199})
        cases.push_back({QStringLiteral("length %1").arg(length), WriteReadCore::iLength, length,
                         QStringLiteral("The design file gives the length %1 mm; a design is 200 to 9999 mm long.")
                             .arg(length)});

    for (const Reader reader : bothReaders) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(reader)) + ": " + c.what.toStdString());
            Design d = DesignFixtures::tutor();
            d.values[static_cast<size_t>(c.row)] = c.value;
            expectRefused(fileOf(d, reader), reader, c.reason);
        }
    }
}

// An older file's line without a number reads as 0, and so is refused where
// 0 describes no hull.
TEST_F(ReadDesignCheck, AnOlderLineWithoutANumberIsRefusedWhereZeroComputesNothing)
{
    const QString file = write(olderFile(DesignFixtures::tutor()).set(21, "abc").text().toUtf8());
    expectRefused(file, Reader::OlderFile,
                  QStringLiteral("The design file gives SeamWth_S 0; the program works with shape factors of 1 and "
                                 "more."));
}

// A deck point behind the one after it: the deck repair would keep it and
// each save would add a point.
TEST_F(ReadDesignCheck, DeckPointsOutOfStationOrderAreRefusedByBothReaders)
{
    Design d = DesignFixtures::tutor();
    d.deck[4] = QPoint(1, 270);
    for (const Reader reader : bothReaders) {
        SCOPED_TRACE(nameOf(reader));
        expectRefused(fileOf(d, reader), reader,
                      QStringLiteral("The file puts deck point 5 ahead of the deck point before it."));
    }
}

// Shape factors the program's arrows would not step to, but that compute,
// open, and so do the smallest factors admitted.
TEST_F(ReadDesignCheck, DesignsThatComputeOpenAndSaveUnchanged)
{
    const struct {
        const char* what;
        std::function<void(Design&)> edit;
    } cases[] = {
        {"the tutor", [](Design&) {}},
        {"bow area factor 600", [](Design& d) { d.values[WriteReadCore::iCA_B] = 600; }},
        {"stern seam width factor 600", [](Design& d) { d.values[WriteReadCore::iSeamWth_S] = 600; }},
        {"bow seam height factor 600", [](Design& d) { d.values[WriteReadCore::iSeamHt_B] = 600; }},
        {"shape factors of 1", [](Design& d) {
             for (const int row : {WriteReadCore::iCA_mS, WriteReadCore::iWtrLnWth_mB, WriteReadCore::iRock_S})
                 d.values[static_cast<size_t>(row)] = 1;
         }},
    };
    for (const Reader reader : bothReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(reader)) + ": " + c.what);
            Design d = DesignFixtures::tutor();
            c.edit(d);
            expectOpensAndKeeps(fileOf(d, reader), reader);
        }
    }
}

// A seam-width tweak switched on without a point to shape it has no curve to
// follow: it reads as off.
// A tweak has no curve without points: switched on without any, it reads as
// off, and the design computes without a word.
TEST_F(ReadDesignCheck, ATweakWithoutPointsReadsAsOff)
{
    for (const int inUse : {int(WriteReadCore::iTwkSmWthInUse), int(WriteReadCore::iTwkRockInUse)}) {
        SCOPED_TRACE(WriteReadCore::parameterName(inUse).toStdString());
        Design d = DesignFixtures::tutor();
        d.values[static_cast<size_t>(inUse)] = 1;
        const QString file = fileOf(d, Reader::DesignFile);
        ASSERT_TRUE(core().openSP(file));
        EXPECT_EQ(core().coreNow_Int.get2(inUse), 0);
        expectOpensAndKeeps(file, Reader::DesignFile);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.size() << " messages, the first "
                                                 << dialogs.messages.value(0).toStdString();
    }
}

// Characters a design file cannot hold are left out of an older file's texts
// as they are read, so the design saves and opens again as it was read.
TEST_F(ReadDesignCheck, AnOlderFilesTextsKeepOnlyWhatADesignFileCanHold)
{
    QByteArray bytes = olderFile(DesignFixtures::tutor()).set(73, "Tutor\x01 at\x07 sea\x1b[0m").text().toUtf8();
    bytes.replace("sea", "s\xff\xfe" "e\xef\xbf\xbf" "a");
    bytes.replace("RazivEvoza", "Raziv\x02" "Evoza");
    const QString file = write(bytes);
    ASSERT_TRUE(core().openProFile(file)) << dialogs.messages.join("|").toStdString();
    EXPECT_EQ(core().coreNow_Str.get2(0), QStringLiteral("RazivEvoza"));
    // Each byte that is no UTF-8 reads as the replacement character, which a
    // design file holds; U+FFFF and the control characters are left out.
    EXPECT_EQ(core().coreNow_Str.get2(1), QStringLiteral("Tutor at s\uFFFD\uFFFDea[0m"));
    expectOpensAndKeeps(file, Reader::OlderFile);
}

}  // namespace
