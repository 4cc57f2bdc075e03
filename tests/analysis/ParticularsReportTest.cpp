/*
 * Builds the particulars report of the tutor design and checks it as a list of lines, then as a
 * saved file. The fixture solves the design and supplies the prepared texts; a test may change
 * settings with store() and must do so before report(), which reads them when it runs. Many checks
 * find a block by its heading and count lines or tab-separated fields from there, so a line added
 * to the report moves what follows. The saving tests replace the file chooser and the message
 * dialogs with scripted ones and read back what was written.
 */
#include "analysis/ParticularsReport.h"
#include "support/DesignWriteFixture.h"
#include "analysis/ParticularsText.h"
#include "core/TwoIntArray.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TutorDesign.h"
#include "support/ScriptedSaveChooser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// A fixed time makes the names and the header predictable: it reads 240131_1502 in a file name and
// 01/31/24  15:02 in the report.
const QDateTime Moment(QDate(2024, 1, 31), QTime(15, 2));

// A profile that has no deck height at one station.
class DecklessAt final : public Sideview {
public:
    DecklessAt(Kayak& owner, int station) : Sideview(owner), station(station) {}
    // A negative height stands for "no deck here". All other stations keep the real profile's
    // answer, so only one cell of the table changes.
    double rBezDeckHeightAtPoint(int x) override { return x == station ? -1.0 : Sideview::rBezDeckHeightAtPoint(x); }
    int station;
};

// Holds a solved tutor design together with the texts that the report takes ready-made. The volume
// text carries its unit and there are exactly two waterlines; later tests rely on both.
class ParticularsReportOfTutor : public TutorDesign {
protected:
    ParticularsReportOfTutor()
    {
        solveTutor();
        texts.totalVolume_ = QStringLiteral("612 kg");
        texts.waterlines = {{"0.5", "1"}, {"1.0", "3"}};
    }

    QStringList report(const QString& note = QString())
    {
        return ParticularsReport::lines(kayak, texts, note, QStringLiteral("chosen"), Moment);
    }
    // The first line after the one that starts with the text.
    static int lineStarting(const QStringList& lines, const QString& start)
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return i;
        return -1;
    }

    ParticularsText texts;
};

TEST(ParticularsReportName, SuggestedFileNames)
{
    // An empty name drops the underscore and puts FileHVP in its place. A long name is cut to 16
    // characters, so the 20 letters end at P, and a slash becomes an underscore because it would
    // otherwise split the path.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"RazivEvoza", "240131_1502p_RazivEvoza"},
        {"", "240131_1502pFileHVP"},
        {"ABCDEFGHIJKLMNOPQRST", "240131_1502p_ABCDEFGHIJKLMNOP"},
        {"Sea/Wolf", "240131_1502p_Sea_Wolf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParticularsReport::suggestedName(QString::fromUtf8(c.name), Moment), c.expected) << c.name;
}

TEST(ParticularsReportText, CentimetresAndCells)
{
    // Whole millimetres with one decimal and no zero before the point. The sign needs care below
    // one centimetre: -5 / 10 is 0 in integers, which has no sign, yet the text must be "-.5".
    const std::pair<int, const char*> centimetres[] = {{-15, "-1.5"}, {5, ".5"}, {0, ".0"}, {-5, "-.5"},
                                                       {3200, "320.0"}, {4980, "498.0"}};
    for (const auto& [mm, text] : centimetres)
        EXPECT_EQ(ParticularsReport::centimetres(mm), text) << mm;
    // Table cells take centimetres as a double and drop a zero on either side of the point but
    // never the point itself, so 25.0 is "25." and 0.0 is a lone ".".
    const std::pair<double, const char*> cells[] = {{25.0, "25."}, {0.4, ".4"}, {0.0, "."}, {2.5, "2.5"},
                                                    {-33.0, "-33."}, {-0.1, "-.1"}};
    for (const auto& [cm, text] : cells)
        EXPECT_EQ(ParticularsReport::cell(cm), text) << cm;
}

TEST(ParticularsReportStations, FromBothEndsEvery250)
{
    // Stations run in steps of 250 from the bow and from the stern, each side stopping short of
    // the middle. For 5000 that is 0 to 2250 and 2750 to 5000, ten each, and 2500 itself is left
    // out.
    const QList<int> l5000 = ParticularsReport::stations(5000);
    EXPECT_EQ(l5000.size(), 20);
    EXPECT_FALSE(l5000.contains(2500));
    EXPECT_EQ(l5000.mid(8, 4), QList<int>({2000, 2250, 2750, 3000}));
    const QList<int> l5200 = ParticularsReport::stations(5200);
    EXPECT_EQ(l5200.size(), 22);
    // Half of 5200 is 2600, so 2500 still counts from the bow, and its counterpart from the stern
    // is 5200 - 2500 = 2700. That makes eleven stations on each side.
    EXPECT_EQ(l5200.mid(10, 2), QList<int>({2500, 2700}));
    EXPECT_EQ(ParticularsReport::stations(5100).mid(10, 2), QList<int>({2500, 2600}));
    // Half of 400 is 200, less than one step, so only the two ends remain.
    EXPECT_EQ(ParticularsReport::stations(400), QList<int>({0, 400}));
}

TEST_F(ParticularsReportOfTutor, HeaderOfTwelveLinesWithTheNoteOnOne)
{
    // The note mixes a bare carriage return, a carriage return with line feed, and a tab. Each
    // line break must become one " | " and the tab two spaces, or the note would spill into
    // further lines or fields of the tab-delimited text.
    const QStringList lines = report(QStringLiteral("first\rsecond\r\nthird\tend"));
    const QStringList expected = {
        "RazivEvoza: PARTICULARS",
        "",
        "File Name: chosen",
        "Created: 01/31/24  15:02",
        "TAB Delimited File",
        "KayakName\tRazivEvoza",
        "Design Note\tfirst | second | third  end",
        "Unless otherwise indicated all values expressed in metric units (cm) & (kg)",
        "Positions are expressed as distances from the bow of the boat",
        "Heights are expressed as distances from the waterline",
        "Heights expressed as negative numbers represent distances below the waterline",
        "",
    };
    EXPECT_EQ(lines.mid(0, 12), expected);
    ASSERT_GT(lines.size(), 12);
    EXPECT_EQ(lines[12].section('\t', 0, 0), "Length (LOA)");
}

TEST_F(ParticularsReportOfTutor, ParticularsRowsAndWaterlineList)
{
    const QStringList lines = report();
    const QStringList rows = lines.mid(12, 37);
    EXPECT_EQ(rows.count(QString()), 8);
    ASSERT_EQ(rows.size(), 37);
    EXPECT_EQ(rows[3].count('\t'), 1) << "the beam has no explanation";
    EXPECT_TRUE(rows[16].endsWith('\t')) << "the displacement ends with an empty field";
    // The label already names the unit, so "612 kg" from the texts appears as the bare number 612.
    EXPECT_TRUE(rows[18].startsWith("Total Volume (kg of water)\t612\tTotal volume can be")) << rows[18].toStdString();
    EXPECT_EQ(rows[35].section('\t', 2), "Fatness ratio championed by Emil Halbeck is proportional to the Displacement "
                                         "Length Ratio, but has a more rational definition. | 1000 * Displacement "
                                         "Volume / (Waterline Length)^3");
    // Title, column heads, the two waterlines of the fixture and two empty lines make six lines,
    // which puts the next block at 55. A third waterline would move it to 56.
    EXPECT_EQ(lines.mid(49, 6), QStringList({"Waterlines (cm) at 5mm intervals and their corresponding Displacements "
                                             "(kg)",
                                             "cm\tkg", "0.5\t1", "1.0\t3", "", ""}));
    ASSERT_GT(lines.size(), 55);
    EXPECT_EQ(lines[55], "Curve of Areas");
}

TEST_F(ParticularsReportOfTutor, ParameterAndSectionBlocks)
{
    // Both settings are whole millimetres, so 12 is written as 1.2 and -15 as -1.5.
    store(WriteReadCore::iMinSeamHalf, 12);
    store(WriteReadCore::iSeamLocHtLow, -15);
    // The argument is the highest index, so 1 makes room for two deck points. Each point takes a
    // location and a height in millimetres: 50 and 390 become 5.0 and 39.0.
    kayak.kayakCore->nowDeck(fixtureWrite()).myRedim(1);
    kayak.kayakCore->nowDeck(fixtureWrite()).set(0, 50, 390);
    kayak.kayakCore->nowDeck(fixtureWrite()).set(1, 4980, 200);
    const QStringList lines = report();
    EXPECT_NE(lines.indexOf("\tMinimum Seam Width\t1.2"), -1);
    EXPECT_NE(lines.indexOf("\tLocation Lowest Seam\t-1.5"), -1);
    const int deck = lines.indexOf("\tDeck Heights & Location");
    ASSERT_NE(deck, -1);
    // The deck list has no fixed length, so its end is checked as well: after the second point
    // come the two empty lines that close the block, then the next heading.
    EXPECT_EQ(lines.mid(deck + 1, 5), QStringList({"\tLocation\t5.0\tHeight\t39.0", "\tLocation\t498.0\tHeight\t20.0",
                                                   "", "", "Cross-Section"}));

    // The tutor keeps the default side, deck and constraint settings.
    const int section = lines.indexOf("Cross-Section");
    // Angles are stored in whole degrees and written twice, first in radians: 90 * 0.017453293 =
    // 1.57079637. The Bezier side shows its one setting on both of its lines, while the settings
    // of unused types read "Not Applicable".
    EXPECT_EQ(lines.mid(section + 1, 16),
              QStringList({"\tSide Type\tBezier", "\t\tStraight: Angular_Smooth\tNot Applicable",
                           QStringLiteral("\t\tBezier: Shallow_Full\t%1").arg(stored(WriteReadCore::iSideCP)),
                           QStringLiteral("\t\tBezier: 2nd\t%1").arg(stored(WriteReadCore::iSideCP)),
                           "\tDeck Type\tSemiEllipse", "\t\tBezier: Shallow_Full\tNot Applicable",
                           "\t\tBezier: 2nd\tNot Applicable", "\t\tArch: Arched_Flat\tNot Applicable",
                           "\t\tArch: Sharp_Round\tNot Applicable", "\tConstraints",
                           "\t\tMaximum Water Angle\t1.57079637\t90", "\t\tMaximum Keel Angle\t1.57079637\t90",
                           "\t\tArea Too Small To Specify Angle\t1500", "\t\tExtra Angle When Side Contraint\t0", "",
                           ""}));
}

// Every row of the three parameter blocks reads its own store value: each
// value the rows read is made unlike every other, so a row that read its
// neighbour's (the plan view's seam factor for the profile's, the keel width
// for the seam's, the stern seam for the bow's) shows a number of the other.
TEST_F(ParticularsReportOfTutor, EachParameterRowReadsItsOwnValue)
{
    using W = WriteReadCore;
    // Integer cells show the stored number as it is. Tenths cells hold millimetres and show
    // centimetres with one decimal.
    enum class Cell { Integer, Tenths };
    // The block is part of each entry because the names alone are not unique: "Seam Bow Parameter"
    // stands in both Birdview and Sideview, with different settings behind it.
    const struct {
        const char* block;
        const char* name;
        int index;
        Cell cell;
    } rows[] = {
        {"Curve of Areas", "Bow Parameter", W::iCA_B, Cell::Integer},
        {"Curve of Areas", "Mid-Bow Parameter", W::iCA_mB, Cell::Integer},
        {"Curve of Areas", "Mid-Stern Parameter", W::iCA_mS, Cell::Integer},
        {"Curve of Areas", "Stern Parameter", W::iCA_S, Cell::Integer},
        {"Curve of Areas", "Length", W::iLength, Cell::Tenths},
        {"Curve of Areas", "Enter", W::iEnter, Cell::Tenths},
        {"Curve of Areas", "Leave", W::iLeave, Cell::Tenths},
        {"Curve of Areas", "Location Maximum Area", W::iCA_LocMaxArea, Cell::Tenths},
        {"Birdview", "Seam Bow Parameter", W::iSeamWth_B, Cell::Integer},
        {"Birdview", "Seam Mid-Bow Parameter", W::iSeamWth_mB, Cell::Integer},
        {"Birdview", "Seam Mid-Stern Parameter", W::iSeamWth_mS, Cell::Integer},
        {"Birdview", "Seam Stern Parameter", W::iSeamWth_S, Cell::Integer},
        {"Birdview", "Waterline Bow Parameter", W::iWtrLnWth_B, Cell::Integer},
        {"Birdview", "Waterline Mid-Bow Parameter", W::iWtrLnWth_mB, Cell::Integer},
        {"Birdview", "Waterline Mid-Stern Parameter", W::iWtrLnWth_mS, Cell::Integer},
        {"Birdview", "Waterline Stern Parameter", W::iWtrLnWth_S, Cell::Integer},
        {"Birdview", "Location Maximum Seam Width", W::iSeamLocMaxWth, Cell::Tenths},
        {"Birdview", "Maximum Seam Width", W::iSeamMaxWth, Cell::Tenths},
        {"Birdview", "Location Maximum Waterline Width", W::iWtrLnLocMaxWth, Cell::Tenths},
        {"Birdview", "Maximum Waterline Width", W::iWtrLnMaxWth, Cell::Tenths},
        {"Birdview", "Minimum Seam Width", W::iMinSeamHalf, Cell::Tenths},
        {"Birdview", "Minimum Keel Width", W::iMinKeelHalf, Cell::Tenths},
        {"Sideview", "Seam Bow Parameter", W::iSeamHt_B, Cell::Integer},
        {"Sideview", "Seam Mid-Bow Parameter", W::iSeamHt_mB, Cell::Integer},
        {"Sideview", "Seam Mid-Stern Parameter", W::iSeamHt_mS, Cell::Integer},
        {"Sideview", "Seam Stern Parameter", W::iSeamHt_S, Cell::Integer},
        {"Sideview", "Rocker Bow Parameter", W::iRock_B, Cell::Integer},
        {"Sideview", "Rocker Mid-Bow Parameter", W::iRock_mB, Cell::Integer},
        {"Sideview", "Rocker Mid-Stern Parameter", W::iRock_mS, Cell::Integer},
        {"Sideview", "Rocker Stern Parameter", W::iRock_S, Cell::Integer},
        {"Sideview", "Location Lowest Seam", W::iSeamLocHtLow, Cell::Tenths},
        {"Sideview", "Lowest Seam Height", W::iSeamHtLow, Cell::Tenths},
        {"Sideview", "Bow Seam Height", W::iSeamHtBow, Cell::Tenths},
        {"Sideview", "Stern Seam Height", W::iSeamHtStern, Cell::Tenths},
        {"Sideview", "Location Deepest Draft", W::iRockLocMaxDrft, Cell::Tenths},
        {"Sideview", "Deepest Draft", W::iRockMaxDrft, Cell::Tenths},
    };
    // Values 1001, 1014, 1027, ...: no two alike, none a tenth of another's
    // text, each with a tenth that is not 0.
    int next = 1001;
    QList<int> values;
    // All values are stored before the one report is built, so every row is checked while its
    // neighbours hold other numbers. The values are collected in table order, which lets values[i]
    // be matched with rows[i] below.
    for (const auto& r : rows) {
        store(r.index, next);
        values << next;
        next += 13;
    }
    // The greatest area, 1234.56 cm² in the store's hundredths, is written
    // rounded to whole square centimetres: 1235, not the truncated 1234.
    store(W::iCA_MaxArea, 123456);
    const QStringList lines = report();

    // Returns the lines of one block only, so that a row cannot be found by mistake under the same
    // name in another block.
    const auto blockOf = [&lines](const char* block) {
        const int first = lines.indexOf(QLatin1String(block));
        EXPECT_NE(first, -1) << block;
        QStringList out;
        // A block ends at two empty lines; one empty line parts its groups.
        for (int i = first + 1; i < lines.size() && !(lines[i].isEmpty() && lines.value(i + 1).isEmpty()); ++i)
            out << lines[i];
        return out;
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        const int v = values[static_cast<qsizetype>(i)];
        // 1001 mm is "100.1" cm.
        const QString text = r.cell == Cell::Integer ? QString::number(v)
                                                     : QStringLiteral("%1.%2").arg(v / 10).arg(v % 10);
        const QString line = QStringLiteral("\t%1\t%2").arg(QLatin1String(r.name), text);
        EXPECT_TRUE(blockOf(r.block).contains(line)) << r.block << " / " << r.name << ": expected " << text.toStdString();
    }
    EXPECT_TRUE(blockOf("Curve of Areas").contains(QStringLiteral("\tMaximum Area (cm^2)\t1235")));
}

TEST_F(ParticularsReportOfTutor, MeasurementsAtRepresentativePositions)
{
    // The replaced profile has to work out its deck before the report asks for heights, so
    // BezDeckUpdate() runs on the new object first.
    kayak.SV = std::make_unique<DecklessAt>(kayak, 250);
    kayak.SV->BezDeckUpdate(fixtureWrite());
    const QStringList lines = report();
    const int table = lines.indexOf("\tMeasurements (cm) at Representative Positions along Boat");
    // The heading and its six rows are the last seven lines of the report.
    ASSERT_EQ(table, lines.size() - 7) << "the table ends the file";
    const int length = stored(WriteReadCore::iLength);
    const int stations = ParticularsReport::stations(length).size();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(lines[table + i].count('\t'), stations + 1) << i;
    const QStringList position = lines[table + 1].split('\t');
    ASSERT_GE(position.size(), 3);
    EXPECT_EQ(position[2], ".");
    EXPECT_EQ(position.last(), ParticularsReport::cell(length * 0.1));
    const QStringList deck = lines[table + 2].split('\t');
    ASSERT_GE(deck.size(), 4);
    // At the bow the deck stands 10 mm above the seam, and the sum is turned into centimetres.
    EXPECT_EQ(deck[2], ParticularsReport::cell((stored(WriteReadCore::iSeamHtBow) + 10) * 0.1));
    // A missing height leaves its field empty but keeps the tab, so the stations after it stay in
    // their columns.
    EXPECT_EQ(deck[3], "") << "no deck height at 250 mm";
    const QStringList draft = lines[table + 6].split('\t');
    ASSERT_GE(draft.size(), 3);
    // Draft counts downward from the waterline, so a bow seam above the water gives a negative
    // cell: a seam height of 300 mm would read "-30.".
    EXPECT_EQ(draft[2], ParticularsReport::cell(-stored(WriteReadCore::iSeamHtBow) * 0.1));
    ASSERT_GE(lines[table + 5].split('\t').size(), 3);
    // A width of zero is a measured value and shows as ".", unlike the empty field of a missing
    // deck height.
    EXPECT_EQ(lines[table + 5].split('\t')[2], ".") << "no waterline at the bow";
}

TEST_F(ParticularsReportOfTutor, SeamAndWaterlineWidthsAreWholeWidths)
{
    // The widths are the whole widths, twice the tutor's half widths worked
    // to one decimal: seam 208.9 and 228.0 mm at 1000 and 4000, waterline
    // 134.8, 265.0 and 179.8 mm at 1000, 3000 and 4000.
    const struct {
        int station;
        const char* seam;
        const char* waterline;
    } cases[] = {{1000, "41.8", "27."}, {3000, nullptr, "53."}, {4000, "45.6", "36."}};
    const QStringList lines = report();
    const int table = lines.indexOf("\tMeasurements (cm) at Representative Positions along Boat");
    ASSERT_GE(table, 0);
    ASSERT_LT(table + 5, lines.size());
    const QList<int> stations = ParticularsReport::stations(stored(WriteReadCore::iLength));
    const QStringList seam = lines[table + 4].split('\t');
    const QStringList waterline = lines[table + 5].split('\t');
    // The rows are picked by their distance from the heading, so their names are checked before
    // any number is compared.
    ASSERT_EQ(seam.value(1), "Seam Width");
    ASSERT_EQ(waterline.value(1), "Waterline Width");
    for (const auto& c : cases) {
        // The first station is field 2. A station that is not in the list gives -1 + 2 = 1, which
        // the next check catches before the name field could be read as a width.
        const int at = stations.indexOf(c.station) + 2;
        ASSERT_GE(at, 2) << c.station;
        if (c.seam)
            EXPECT_EQ(seam.value(at), c.seam) << c.station;
        EXPECT_EQ(waterline.value(at), c.waterline) << c.station;
    }
}

// Adds a scripted chooser and a temporary folder that is deleted with the fixture. A test sets
// chooser.answer before save(), because the answer is taken during that call.
class ParticularsReportSaving : public ParticularsReportOfTutor {
protected:
    // The time is passed as a function, so the test can supply the fixed moment in place of the
    // clock.
    void save() { ParticularsReport::save(kayak, texts, QString(), [] { return Moment; }); }
    QStringList filesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files); }

    ScriptedSaveChooser chooser;
    QTemporaryDir place;
};

TEST_F(ParticularsReportSaving, AChosenPlaceGetsTheWholeFileAndTheUserItsName)
{
    // The answer differs from the suggested name, so the checks below can tell which of the two
    // ends up in the file and in the message.
    chooser.answer = QDir(place.path()).filePath("mine");
    save();
    ASSERT_GE(chooser.asked.size(), 4);
    EXPECT_EQ(chooser.asked[1], "Save the Particulars file, p_KayakName, to Location of your Choice");
    EXPECT_EQ(chooser.asked[2], "240131_1502p_RazivEvoza");
    EXPECT_EQ(chooser.asked[3], "Saving Particulars");
    QFile file(chooser.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Lines end in a bare line feed on every platform, the last one too.
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.endsWith('\n'));
    // The third header line must carry the name the user chose, not the suggested one.
    EXPECT_EQ(QString::fromUtf8(bytes).split('\n')[2], "File Name: mine");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Particulars on this design saved as a text file, mine\n\nThis file may be "
                                   "examined with a spreadsheet or a word processor.");
}

TEST_F(ParticularsReportSaving, CancellingOrFailingLeavesNoFile)
{
    // The chooser has no answer yet, which counts as cancelling: nothing is written and no message
    // appears.
    save();
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A place under a file, not a folder, cannot be written.
    QFile blocker(QDir(place.path()).filePath("notAFolder"));
    // Opening for writing creates the file, which then stands where the path below needs a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    chooser.answer = QDir(place.path()).filePath("notAFolder/report");
    save();
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: winParticular pbSaveToFile Action"}));
    // Only the blocking file is left, so the failed save has not put a partial report in the
    // folder.
    EXPECT_EQ(filesIn(place.path()), QStringList({"notAFolder"}));
}

}  // namespace

// The cross-section block for every side and deck type, each setting made
// unlike every other: a line shows its own setting when its type uses it
// and "Not Applicable" otherwise, and the constraint lines their own
// angles, in radians (degrees times 0.017453293) and degrees.
TEST_F(ParticularsReportOfTutor, TheSectionBlockOfEverySideAndDeckType)
{
    using W = WriteReadCore;
    // Nine different numbers that stay fixed through the loops, so only the two types decide which
    // of them appear and a swapped setting shows up as the wrong number.
    store(W::iFairStraightSide, 3);
    store(W::iSideCP, 5);
    store(W::iDeckCP, 7);
    store(W::iDeckPeak, 11);
    store(W::iFairArchDeck, 13);
    store(W::iMaxWatAngDeg, 30);
    store(W::iMaxKeelAngDeg, 45);
    store(W::iAreaTooSmallForAng, 1700);
    store(W::iAddAngSide, 4);
    const QString na = QStringLiteral("Not Applicable");
    // Only the straight and the Bezier side use a setting. Type 7 is outside the named ones and
    // must read "Unspecified" instead of failing or borrowing another type's name.
    const struct {
        int side;
        const char* sideName;
        QString straight, bezier;
    } sides[] = {{0, "Hollow", na, na},
                 {1, "Straight", QStringLiteral("3"), na},
                 {2, "Bezier", na, QStringLiteral("5")},
                 {3, "Sponson", na, na},
                 {7, "Unspecified", na, na}};
    // An arch fills its two own lines, a Bezier deck repeats one setting on both of its lines, and
    // the other types fill none. Type 5 is again one without a name.
    const struct {
        int deck;
        const char* deckName;
        QString bezier, peak, round;
    } decks[] = {{0, "SemiEllipse", na, na, na},
                 {1, "Arch", na, QStringLiteral("11"), QStringLiteral("13")},
                 {2, "Bezier", QStringLiteral("7"), na, na},
                 {5, "Unspecified", na, na, na}};
    for (const auto& s : sides) {
        for (const auto& d : decks) {
            // All 20 pairs run through the same checks, so the trace names the pair that failed.
            // Side 2 with deck 1, for example, must show 5 on both side lines, 11 and 13 on the
            // arch lines and "Not Applicable" elsewhere.
            SCOPED_TRACE(std::string(s.sideName) + " side, " + d.deckName + " deck");
            store(W::iSideType, s.side);
            store(W::iDeckType, d.deck);
            const QStringList lines = report();
            const int section = lines.indexOf(QStringLiteral("Cross-Section"));
            ASSERT_NE(section, -1);
            // Fourteen lines of text and the two empty ones that close the block. The constraint
            // lines do not depend on either type: 45 * 0.017453293 gives 0.785398185 for every
            // pair.
            const QStringList expected = {
                QStringLiteral("\tSide Type\t%1").arg(QLatin1String(s.sideName)),
                QStringLiteral("\t\tStraight: Angular_Smooth\t") + s.straight,
                QStringLiteral("\t\tBezier: Shallow_Full\t") + s.bezier,
                QStringLiteral("\t\tBezier: 2nd\t") + s.bezier,
                QStringLiteral("\tDeck Type\t%1").arg(QLatin1String(d.deckName)),
                QStringLiteral("\t\tBezier: Shallow_Full\t") + d.bezier,
                QStringLiteral("\t\tBezier: 2nd\t") + d.bezier,
                QStringLiteral("\t\tArch: Arched_Flat\t") + d.peak,
                QStringLiteral("\t\tArch: Sharp_Round\t") + d.round,
                QStringLiteral("\tConstraints"),
                QStringLiteral("\t\tMaximum Water Angle\t0.52359879\t30"),
                QStringLiteral("\t\tMaximum Keel Angle\t0.785398185\t45"),
                QStringLiteral("\t\tArea Too Small To Specify Angle\t1700"),
                QStringLiteral("\t\tExtra Angle When Side Contraint\t4"),
                QString(),
                QString(),
            };
            EXPECT_EQ(lines.mid(section + 1, 16), expected);
        }
    }
}
