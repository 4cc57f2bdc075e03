// The print files for the printing program, against files written by hand
// from their layouts for hulls of straight-line sections.
#include "LineHull.h"

#include "output/PrintProfile.h"
#include "output/PrintSections.h"
#include "output/PrintSectionsFolder.h"
#include "output/PrintSettings.h"

#include <QStringList>

#include <gtest/gtest.h>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// Skin, scale and profile fields keep the defaults of PrintSettings, so a test that depends on
// another value sets it itself. The fixed time makes the date line of every header predictable:
// 03/03/24, two spaces, 14:05.
PrintSettings settings()
{
    PrintSettings s;
    // Stations are in millimetres, while the files and messages count in centimetres: 10 here is
    // written as section 1 and POINT1.
    s.stations = {10};
    s.intervalText = QStringLiteral("5");
    s.fileName = QStringLiteral("G");
    s.created = QDateTime(QDate(2024, 3, 3), QTime(14, 5));
    return s;
}

// One section 9 mm wide whose hull rises 1 in 3 from (0, -9) to the seam at
// (9, -6) and whose deck falls 1 in 3 from (0, -3): every trace walks across.
LineHull shallowSection()
{
    LineHull h;
    // The arguments after the station are seam half-breadth, seam height, deck height and draft.
    // The waterline half-breadth comes out as 9 * 9 / (-6 + 9) = 27, beyond the seam at 9, so
    // rHullY_X answers a real height across the whole section.
    h.add(10, 9, -6, -3, 9);
    return h;
}

// The closing newline belongs to the expected text, because the last row of a file ends like the
// others and the comparison is exact.
QString lines(const QStringList& l)
{
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TEST(PrintSectionsFile, SkinPointsLieInsideTheMiddleOfEachChord)
{
    PrintSettings s = settings();
    s.skinOn = true;
    s.skin = 1;
    // The interval reads Not Applicable for a single section, although the settings say 5. Rows
    // hold outline x and y, then skin x and y. For the hull row at x = 5 the chord runs from (0,
    // -9) to (5, -7.33): its middle (2.5, -8.17), moved 1 mm square to the chord by (-0.32,
    // +0.95), gives (2.18, -7.22). The ends differ: the centre-line point moves 1 mm straight up
    // on the hull and down on the deck, the seam point 1 mm straight in.
    const QStringList expected{"xsHVPF - Halvoren Print File",
                               "Tri",
                               "03/03/24  14:05",
                               "Skin YES",
                               "1",
                               "Cross-sections",
                               "1",
                               "Interval",
                               "Not Applicable",
                               "Scale",
                               "Lifesize",
                               "1",
                               "1",
                               "POINT1",
                               "HULL1",
                               "Points on circumference",
                               "4",
                               "0.00\t-9.00\t0.00\t-8.00",
                               "1.00\t-8.67\t0.18\t-7.88",
                               "5.00\t-7.33\t2.18\t-7.22",
                               "9.00\t-6.00\t8.00\t-6.00",
                               "DECK1",
                               "Points on circumference",
                               "4",
                               "0.00\t-3.00\t0.00\t-4.00",
                               "1.00\t-3.33\t0.18\t-4.12",
                               "5.00\t-4.67\t2.18\t-4.78",
                               "9.00\t-6.00\t8.00\t-6.00"};
    EXPECT_EQ(PrintSections::text(shallowSection(), s), lines(expected));
}

TEST(PrintSectionsFile, ScaleMultipliesEveryCoordinateButNotTheHeader)
{
    PrintSettings s = settings();
    s.stations = {10, 20};
    s.scaleStep = 7;
    LineHull h = shallowSection();
    // The hull needs a section at every station in the settings, as LineHull::section throws
    // CheckedFailure for one it lacks.
    h.add(20, 9, -6, -3, 9);
    const QStringList out = PrintSections::text(h, s).split('\n');
    EXPECT_EQ(out[3], "Skin NO");
    EXPECT_EQ(out[4], "0");
    // With two sections the interval text from the settings is written in place of Not Applicable.
    EXPECT_EQ(out[8], "5");
    EXPECT_EQ(out[10], "1/2 size");
    EXPECT_EQ(out[11], "0.5");
    EXPECT_EQ(out[12], "1");
    EXPECT_EQ(out[13], "2");
    // Both section positions, 1 and 2, stand unscaled before the first point block, which moves
    // the first hull point to index 18. At factor 0.5 the keel point (0, -9) becomes (0, -4.5) and
    // the seam point (9, -6) becomes (4.5, -3).
    EXPECT_EQ(out[18], "0.00\t-4.50");
    EXPECT_EQ(out[21], "4.50\t-3.00");
}

TEST(PrintSectionsFile, ScaleStepsGiveTheirCaptionsAndFactors)
{
    const struct {
        int step;
        const char* caption;
        double factor;
    } cases[] = {{1, "1/16 size", 0.0625}, {2, "1/10 size", 0.1}, {3, "1/8 size", 0.125}, {4, "1/6 size", 1.0 / 6},
                 {5, "1/5 size", 0.2},      {6, "1/4 size", 0.25}, {7, "1/2 size", 0.5},  {8, "2/3 size", 2.0 / 3},
                 {9, "3/4 size", 0.75},     {10, "Lifesize", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(PrintSections::scaleCaption(c.step), c.caption);
        // Sixths and thirds have no exact binary form, so the factors are compared within a few
        // units in the last place.
        EXPECT_DOUBLE_EQ(PrintSections::scaleFactor(c.step), c.factor);
    }
}

TEST(PrintSectionsFile, MessageNamesTheSectionWritten)
{
    PrintSettings s = settings();
    s.stations = {30};
    // The message is built from the settings alone, so no hull with a section at 30 mm is needed.
    // Its paragraphs are parted by carriage returns, not newlines.
    EXPECT_EQ(PrintSections::message(s),
              "Data on the cross-section at position 3 saved as a text file \r\rG\r\rThis file can be used by "
              "HalvorenPrint or HalvorenPrintMacPC to print out a paper cross-section.");
    s.stations = {10, 20};
    EXPECT_TRUE(PrintSections::message(s).startsWith("Data on these cross-sections saved as a text file \r\rG\r\r"));
}

TEST(PrintSectionsFile, FlatKeelPointAndOutlineGapsLeaveNoMarkerPoint)
{
    LineHull h;
    // This hull rises (50 + 50) / 25 = 4 mm per millimetre, hence -46 at x = 1. It crosses the
    // water at 25 * 50 / 100 = 12.5 mm, beyond which rHullY_X answers the marker -99999, yet the
    // outline has to go on to the seam at (25, 50).
    h.add(10, 25, 50, 70, 50);
    const OutputSection& plain = h.section(10);
    const PrintSections::Traced withoutKeel = PrintSections::traceHull(plain, 5);
    ASSERT_GE(withoutKeel.outline.size(), 3);
    EXPECT_EQ(withoutKeel.outline[1], QPointF(1, -46));
    EXPECT_EQ(withoutKeel.outline.last(), QPointF(25, 50));
    ASSERT_FALSE(withoutKeel.skin.isEmpty());
    // At the seam the skin of 5 mm is taken straight inwards: 25 - 5 = 20 at the same height.
    EXPECT_EQ(withoutKeel.skin.last(), QPointF(20, 50));
    for (const QPointF& p : withoutKeel.outline + withoutKeel.skin)
        EXPECT_GT(p.y(), -99999);
}

TEST(PrintProfileFile, BowAndSternBlocksEveryFiveMillimetres)
{
    PrintSettings s = settings();
    s.bow = true;
    s.stern = true;
    s.profileLengthCM = 1;
    // Rows hold position, deck height and keel height (minus the draft) in centimetres: at 5 mm,
    // 50 + 2 * 5 = 60 gives 6.00 and -(10 - 5) gives -0.50. The tips use seam heights instead: the
    // bow row ends in 5.00, not -1.00, and the last stern row has 6.00, not 11.00, as its deck
    // height.
    const QStringList expected{"pfHVPF - profile Halvoren Print File",
                               "G",
                               "Tri",
                               "03/03/24  14:05",
                               "Length of Profile",
                               "1 cm",
                               "Number of Values",
                               "3",
                               "Bow & Stern",
                               "BOW VALUES",
                               "0.00\t5.00\t5.00",
                               "0.50\t6.00\t-0.50",
                               "1.00\t7.00\t0.00",
                               "STERN VALUES",
                               "2.00\t9.00\t1.00",
                               "2.50\t10.00\t1.50",
                               "3.00\t6.00\t2.00"};
    EXPECT_EQ(PrintProfile::text(LineHull::threeSections(), s), lines(expected));
}

TEST(PrintProfileFile, ProfileNeverLongerThanTheHull)
{
    PrintSettings s = settings();
    s.stern = true;
    // The 99 cm are cut to the hull's 30 mm, so the stern block starts at 30 - 30 = 0 and has 30 /
    // 5 + 1 = 7 values.
    s.profileLengthCM = 99;
    const QStringList out = PrintProfile::text(LineHull::threeSections(), s).split('\n');
    EXPECT_EQ(out[5], "3 cm");
    EXPECT_EQ(out[7], "7");
    EXPECT_EQ(out[8], "Stern");
    EXPECT_TRUE(out[10].startsWith("0.00\t"));
    EXPECT_EQ(PrintProfile::message(s),
              "Data on the stern profile saved as a text file \r\rG\r\rThis file can be used by HalvorenPrint to "
              "print out a profile for the stern.");
}

}  // namespace

namespace {

TEST(PrintSectionsFolderFile, EveryPointCarriesItsSkinPointWithoutCounts)
{
    PrintSettings s = settings();
    // Switching the skin off changes only the header, to NO and 0; the point rows still carry skin
    // points for the 1 mm in skin, equal to those of the sections file.
    s.skinOn = false;
    s.skin = 1;
    const QStringList expected{"HVPF - Halvoren Print File",
                               "Tri",
                               "03/03/24  14:05",
                               "Skin NO",
                               "0",
                               "Number of cross-sections",
                               "1",
                               "1",
                               "POINT1",
                               "HULL1",
                               "0.00\t-9.00\t0.00\t-8.00",
                               "1.00\t-8.67\t0.18\t-7.88",
                               "5.00\t-7.33\t2.18\t-7.22",
                               "9.00\t-6.00\t8.00\t-6.00",
                               "DECK1",
                               "0.00\t-3.00\t0.00\t-4.00",
                               "1.00\t-3.33\t0.18\t-4.12",
                               "5.00\t-4.67\t2.18\t-4.78",
                               "9.00\t-6.00\t8.00\t-6.00"};
    EXPECT_EQ(PrintSectionsFolder::text(shallowSection(), s), lines(expected));
}

TEST(PrintSectionsFolderFile, NameAndMessage)
{
    const QDateTime at(QDate(2024, 1, 31), QTime(9, 5));
    // Characters unfit for a file name go first and the cut to 15 characters follows: "Averylong
    // design name" becomes "Averylong desig". Cutting first would leave only "Averylong des".
    EXPECT_EQ(PrintSectionsFolder::fileName(at, "A/very:long design name"), "2401310905Averylong desig_HVPF");
    PrintSettings s = settings();
    // The file name shown is the argument N, not the G held in the settings.
    EXPECT_EQ(PrintSectionsFolder::message(s, "N"),
              "Data on the cross-section at position 1 saved as a text file \r\rN\r\rthis file can be used by "
              "HalvorenPrint or HalvorenPrintMacPC to print out a paper cross-section.");
}

}  // namespace
