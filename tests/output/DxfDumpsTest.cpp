/*
 * Checks the text files that the mesh's dump methods leave in the debug folder, and the reports
 * they send to the dialogs. A test runs a dump on a filled or empty mesh, then compares file names
 * and the lines read back with literal text, which works because the clock stands still and each
 * name begins with its time stamp. Files and reports pile up within a test, so an expectation also
 * counts the dumps before it unless they were cleared.
 */
#include "DxfMeshFixture.h"

#include "core/AppFolders.h"
#include "core/DesignClock.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

class MeshDumps : public testing::Test {
protected:
    MeshDumps()
    {
        // A file left by an earlier run would turn up in files(), and one of the same name makes a
        // dump fail instead of overwriting it.
        QDir(AppFolders::debugFolder()).removeRecursively();
        // This moment gives the stamp 261215_183816 (year 26, month 12, day 15, then the time)
        // that the expected names start with.
        DesignClock::set(QDateTime(QDate(2026, 12, 15), QTime(18, 38, 16)));
    }
    ~MeshDumps() override
    {
        DesignClock::set(QDateTime());
        QDir(AppFolders::debugFolder()).removeRecursively();
    }

    static QStringList files() { return QDir(AppFolders::debugFolder()).entryList(QDir::Files, QDir::Name); }
    static QStringList lines(const QString& name)
    {
        QFile file(QDir(AppFolders::debugFolder()).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList l = QString::fromUtf8(file.readAll()).split(u'\n');
        // Lines end in a newline, so the split leaves one empty piece after the last; a carriage
        // return stays on its line, as the file is not opened in text mode.
        l.removeLast();
        return l;
    }

    ScriptedDialogService dialogs;
    OpenMesh mesh;
};

TEST_F(MeshDumps, SingleArrays)
{
    // An empty list still gets its three head lines. The file name takes the first ten characters
    // with spaces as underscores, PreDeck_Y_, and adds _Dbl, while the second line holds the name
    // uncut.
    mesh.DiskArrayDouble({}, QStringLiteral("PreDeck Y long name"));
    mesh.DiskArrayInteger({7, -3}, QString());
    EXPECT_EQ(files(), QStringList({"261215_183816PreDeck_Y__Dbl", "261215_183816_Int"}));
    EXPECT_EQ(lines(QStringLiteral("261215_183816PreDeck_Y__Dbl")),
              QStringList({"261215_183816PreDeck_Y__Dbl", "PreDeck Y long name", "Index\tValue"}));
    EXPECT_EQ(lines(QStringLiteral("261215_183816_Int")),
              QStringList({"261215_183816_Int", "", "Index\tValue", "0\t7", "1\t-3"}));
    // A second dump of the same name within the second replaces nothing.
    mesh.DiskArrayInteger({1}, QString());
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:DXF:DiskArrayInteger"}));
    // Still the three head lines and two values of the first dump; the refused one would have left
    // four lines.
    EXPECT_EQ(lines(QStringLiteral("261215_183816_Int")).size(), 5);
}

TEST_F(MeshDumps, PointLists)
{
    std::vector<Dou2Array> lists(2);
    for (Dou2Array& l : lists) {
        l.append(1.5, 2);
        l.append(3, 4);
        l.append(5, 6);
    }
    mesh.DiskArrayTwoReal(lists, QStringLiteral("Deck"));
    const QStringList l = lines(QStringLiteral("261215_183816Deck_D2A"));
    ASSERT_EQ(l.size(), 5);
    // A row is one list and a column pair one of its points, so two lists of three points give two
    // rows under Value0 to Value2.
    EXPECT_EQ(l.at(2), QStringLiteral("Index\t\tValue0 One\tValue0 Two\t\tValue1 One\tValue1 Two\t\tValue2 One\tValue2 Two\t"));
    EXPECT_EQ(l.at(3), QStringLiteral("0\t\t1.5\t2\t\t3\t4\t\t5\t6\t"));
    EXPECT_EQ(l.at(3).count(u'\t'), l.at(2).count(u'\t'));

    mesh.DiskArrayTwoReal({}, QStringLiteral("Empty"));
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:DXF:ArrayTwoRealToDisk"}));
}

TEST_F(MeshDumps, MeshArraysAndSections)
{
    mesh.testHullEndToEnd();
    mesh.DiskDK_SD_UW();
    EXPECT_EQ(files(), QStringList({"261215_183816BZ_Int", "261215_183816Deck_D2A", "261215_183816Side_D2A",
                                    "261215_183816UnderWater_D2A"}));
    mesh.DimensionXS_Arrays();
    mesh.TestFillActXS();
    mesh.DiskActUW_Y();
    const QStringList l = lines(QStringLiteral("261215_183816_ActUW_Y"));
    ASSERT_EQ(l.size(), 7 + mesh.GetTotUW());
    EXPECT_EQ(l.at(2), QStringLiteral("Each underwater bulkhead is represented by a different line in a spreadsheet"));
    EXPECT_EQ(l.at(3), QStringLiteral("self.TotBulk: 8      self.TotUW: 4"));
    // Rows carry the bulkhead's number in the whole hull, so the four underwater ones begin at 2,
    // not 0.
    EXPECT_TRUE(l.at(7).startsWith(QStringLiteral("2\t")));
    EXPECT_EQ(dialogs.messages, QStringList({"UnderwaterArrays to disk: DiskActUW_Y"}));

    mesh.DiskDK1SD2UW3(1);
    const QStringList deck = lines(QStringLiteral("261215_183816Deck"));
    ASSERT_EQ(deck.size(), 3 + 2 * mesh.GetTotBulk());
    EXPECT_EQ(deck.at(2), QStringLiteral("\tIndex\tZ position\t\tIndex 0"));
    EXPECT_TRUE(deck.at(3).startsWith(QStringLiteral("X\t0\t10\t\t0")));
    EXPECT_TRUE(deck.at(4).startsWith(QStringLiteral("Y\t\t\t\t")));
    // The Y line closes its bulkhead's pair with CR LF, of which lines() splits off just the LF.
    EXPECT_TRUE(deck.at(4).endsWith(u'\r'));
}

// A kind other than deck, side or underwater chooses no lists: the file,
// named by the time stamp alone, holds an empty part name, the header of the
// single vertex field and one pair of lines without values at bulkhead 0.
TEST_F(MeshDumps, AnUnknownKindDumpsOneEmptyPairAtTheFirstBulkhead)
{
    mesh.testHullEndToEnd();
    // With a single bulkhead, the one pair expected below could not show that the others are left
    // out.
    ASSERT_GT(mesh.GetTotBulk(), 1);
    const QString position = QString::number(mesh.GetBZ(0));
    for (const int part : {0, 4, -1}) {
        SCOPED_TRACE(part);
        // Each kind writes to the same name, so the last turn's file has to go first.
        QDir(AppFolders::debugFolder()).removeRecursively();
        mesh.DiskDK1SD2UW3(part);
        EXPECT_EQ(files(), QStringList({"261215_183816"}));
        EXPECT_EQ(lines(QStringLiteral("261215_183816")),
                  QStringList({"261215_183816", "", "\tIndex\tZ position\t\tIndex 0",
                               QStringLiteral("X\t0\t") + position + QLatin1Char('\t'), "Y\t\t\t\r"}));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(MeshDumps, SectionSampleDumpsLayOneRowPerBulkhead)
{
    mesh.testHullEndToEnd();
    mesh.DimensionXS_Arrays();
    const int n = DXF::TOTAL_VERTEX_NUMBER;
    // Samples that tell their bulkhead and index apart, each exact in
    // binary so its text reads back to the same number.
    const auto deckY = [](int b, int j) { return 1000.0 * b + j + 0.25; };
    // Sign and fraction differ by part, so a sample from the wrong array can't match: bulkhead 3,
    // index 17 is 3017.25 on deck, -3017.5 on the side and -6017.75 underwater.
    const auto sideY = [](int b, int j) { return -1000.0 * b - j - 0.5; };
    const auto bottomY = [](int b, int j) { return -2000.0 * b - j - 0.75; };
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        for (int j = 0; j < n; ++j) {
            mesh.SetActDK_Y(b, j, deckY(b, j));
            mesh.SetActSD_Y(b, j, sideY(b, j));
        }
    }
    for (int b = mesh.OffsetUW; b < mesh.OffsetUW + mesh.GetTotUW(); ++b)
        for (int j = 0; j < n; ++j)
            mesh.SetActUW_Y(b, j, bottomY(b, j));
    const struct {
        const char* file;
        void (DXF::*dump)();
        QStringList titleLead;
        int firstRow, rows;
        // The values each row gives after its bulkhead's index.
        std::function<QList<double>(int)> rowLead;
        std::function<double(int, int)> sample;
    } dumps[] = {
        {"261215_183816_ActDK_Y", &DXF::DiskActDK_Y, {"Bulkhead#"}, 0, mesh.GetTotBulk(),
         [](int) { return QList<double>(); }, deckY},
        {"261215_183816_ActSD_Y", &DXF::DiskActSD_Y, {"Bulkhead#", "Seam Line", "Water Line/Keel Line"}, 0,
         mesh.GetTotBulk(),
         [&](int b) {
             const Dou2Array& side = mesh.GetSD(b);
             return QList<double>{side.get2(0), side.get2(side.uBound())};
         },
         sideY},
        {"261215_183816_ActUW_Y", &DXF::DiskActUW_Y, {"Bulkhead#", "Keel Line"}, mesh.OffsetUW, mesh.GetTotUW(),
         [&](int b) {
             // UW counts from the first underwater bulkhead, so number 2 of the hull is entry 0
             // when OffsetUW is 2.
             const Dou2Array& bottom = mesh.UW.at(b - mesh.OffsetUW);
             return QList<double>{bottom.get2(bottom.uBound())};
         },
         bottomY},
    };
    for (const auto& d : dumps) {
        SCOPED_TRACE(d.file);
        (mesh.*d.dump)();
        const QStringList l = lines(QLatin1String(d.file));
        // Seven head lines, then the rows; a shorter file must stop the test before at() reaches
        // past its end.
        ASSERT_EQ(l.size(), 7 + d.rows);
        EXPECT_EQ(l.at(4), QStringLiteral("self.TotalVertexNum: 200"));
        EXPECT_EQ(l.at(5), QString());
        // The title: the leading captions, an empty field, the indices.
        QStringList title = d.titleLead;
        title << QString();
        for (int k = 0; k < n; ++k)
            title << QString::number(k);
        EXPECT_EQ(l.at(6).split(u'\t'), title);
        // Each row: the bulkhead and its leading values, an empty field, and
        // the bulkhead's samples in order, one a field under its index.
        for (int r = 0; r < d.rows; ++r) {
            const int b = d.firstRow + r;
            const QStringList fields = l.at(7 + r).split(u'\t');
            ASSERT_EQ(fields.size(), title.size()) << b;
            // A field that isn't a number becomes NaN, which equals nothing, so a blank or a
            // caption fails the comparison instead of passing as 0.
            const auto value = [&](int field) {
                bool ok = false;
                const double v = fields.at(field).toDouble(&ok);
                return ok ? v : std::nan("");
            };
            EXPECT_EQ(fields.at(0), QString::number(b));
            const QList<double> lead = d.rowLead(b);
            for (int k = 0; k < lead.size(); ++k)
                EXPECT_EQ(value(1 + k), lead.at(k)) << b << " lead " << k;
            // The empty field follows the leading values: field 1 for the deck, 3 for the side, 2
            // underwater.
            const int first = 1 + static_cast<int>(lead.size());
            EXPECT_EQ(fields.at(first), QString()) << b;
            for (int j = 0; j < n; ++j)
                ASSERT_EQ(value(first + 1 + j), d.sample(b, j)) << b << " " << j;
        }
    }
    EXPECT_EQ(dialogs.messages, QStringList({"DeckArrays to disk: ActDK_Y", "SideArrays to disk: ActSD_Y",
                                             "UnderwaterArrays to disk: DiskActUW_Y"}));
}

TEST_F(MeshDumps, EmptyMesh)
{
    // Without bulkheads the section dump still writes its seven head lines and reports as usual.
    mesh.DiskActDK_Y();
    EXPECT_EQ(lines(QStringLiteral("261215_183816_ActDK_Y")).size(), 7);
    EXPECT_EQ(dialogs.messages, QStringList({"DeckArrays to disk: ActDK_Y"}));
    dialogs.messages.clear();
    // The side's outline dump fails on an empty mesh: it reports an exception and leaves no file.
    mesh.DiskDK1SD2UW3(2);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:DXF:ArrayTwoRealToDisk"}));
    EXPECT_FALSE(files().contains(QStringLiteral("261215_183816Side")));
}

}  // namespace
