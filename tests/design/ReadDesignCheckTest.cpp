#include "ReadDesignCheck.h"
#include "support/DesignWriteFixture.h"

namespace {

using namespace ReadCheck;
using DesignFixtures::Design;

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
    // Each curve's four shape factors, by the curve's first row.
    const auto factorName = [](int row) {
        const std::pair<int, const char*> curves[] = {{6, "the curve of areas"},
                                                      {12, "the seam width"},
                                                      {18, "the waterline width"},
                                                      {26, "the seam height"},
                                                      {32, "the rocker"}};
        for (const auto& [first, curve] : curves) {
            if (row >= first && row < first + 4)
                return QStringLiteral("shape factor %1 of %2").arg(row - first + 1).arg(QLatin1String(curve));
        }
        return QString();
    };
    for (const int first : {6, 12, 18, 26, 32}) {
        for (int row = first; row < first + 4; ++row) {
            const QString name = factorName(row);
            cases.push_back({name + QStringLiteral(" 0"), row, 0,
                             QStringLiteral("The design file gives %1 as 0; the program works with shape factors of "
                                            "1 and more.")
                                 .arg(name)});
        }
    }
    for (const auto& [row, value] : std::vector<std::pair<int, int>>{
             {WriteReadCore::iSeamHt_B, -1}, {WriteReadCore::iSeamHt_S, -4}, {WriteReadCore::iCA_S, -1},
             {WriteReadCore::iWtrLnWth_B, -1}, {WriteReadCore::iSeamWth_S, -1}}) {
        const QString name = factorName(row);
        cases.push_back({QStringLiteral("%1 %2").arg(name).arg(value), row, value,
                         QStringLiteral("The design file gives %1 as %2; the program works with shape factors of 1 "
                                        "and more.")
                             .arg(name)
                             .arg(value)});
    }
    for (const int area : {0, -1})
        cases.push_back({QStringLiteral("largest area %1").arg(area), WriteReadCore::iCA_MaxArea, area,
                         QStringLiteral("The design file gives the largest underwater area of %1 mm²; the program "
                                        "works with largest areas above 0 mm².")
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
                  QStringLiteral("The design file gives shape factor 4 of the seam width as 0; the program works "
                                 "with shape factors of 1 and more."));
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
        ASSERT_TRUE(core().openSP(fixtureWrite(), file));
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
    ASSERT_TRUE(core().openProFile(fixtureWrite(), file)) << dialogs.messages.join("|").toStdString();
    EXPECT_EQ(core().coreNow_Str.get2(0), QStringLiteral("RazivEvoza"));
    // Each byte that is no UTF-8 reads as the replacement character, which a
    // design file holds; U+FFFF and the control characters are left out.
    EXPECT_EQ(core().coreNow_Str.get2(1), QStringLiteral("Tutor at s\uFFFD\uFFFDea[0m"));
    expectOpensAndKeeps(file, Reader::OlderFile);
}

}  // namespace
