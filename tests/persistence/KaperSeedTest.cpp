/*
 * Checks the rows handed out by KaperSeed::rows() against literal expectations, with no database
 * involved. The first test pins names, notes and creation times to row numbers. The second pins
 * the numbers, first as six whole rows and then as relations that hold across the measured rows.
 * Both depend on position: a row is known by its index from 0 to 148 and a value by its place in
 * Values, so inserting or reordering seed rows shifts these expectations.
 */
#include "persistence/KaperSeed.h"

#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Compared character by character, and also tied to the Cp limits in the second test, so a
// rewording has to reach the seed and these constants together.
const char* const underNote = "Program currently treats any prismatic coefficient under .48 as if it were .48";
const char* const overNote = "Program currently treats any prismatic coefficient over .68 as if it were .68";

// Text that does not fit the pattern gives an invalid QDateTime, which the loop over the rows
// asserts on before comparing times.
QDateTime createdOf(const KaperSeed::Row& row)
{
    return QDateTime::fromString(QString::fromLatin1(row.created), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

TEST(KaperSeed, NamesNotesAndTimesOfTheReferenceRows)
{
    const auto rows = KaperSeed::rows();
    ASSERT_EQ(rows.size(), 149u);

    const std::pair<int, const char*> names[] = {
        {0, "Aquaterra Chinook  EWL"}, {3, "Eddyline Wind Dancer EWL"}, {20, "Futura II, Spt.Tour. 200lb"},
        {38, "Artisan Millenium_Kayak Sport"}, {39, "Ocean Kayak's Cabo Dbl."}, {66, "Fujita PE-1-500_Folding"},
        {67, "Fujita PE-1-500_Folding"}, {105, "Eskimo 17"}, {106, "Prijon Touryak"}, {113, "Eskimo 17"},
        {148, "Tahe Wind 505"},
    };
    for (const auto& [index, name] : names)
        EXPECT_STREQ(rows[index].name, name) << index;

    // Seven notes; every other row the empty text.
    const std::pair<int, const char*> notes[] = {
        {3, "(this program uses actual Cp rather than eff. Cp, but Eff. Cv)"},
        {5, "_EWL_real trim"}, {6, "EWL_real trim"}, {30, underNote}, {56, underNote}, {119, underNote},
        {73, overNote},
    };
    // Seven filled notes in total, together with the seven exact matches below, prove the other
    // 142 rows empty.
    int withNote = 0;
    for (const KaperSeed::Row& row : rows)
        withNote += QString::fromUtf8(row.note).isEmpty() ? 0 : 1;
    EXPECT_EQ(withNote, 7);
    for (const auto& [index, note] : notes)
        EXPECT_STREQ(rows[index].note, note) << index;

    // All on 2009-02-14 at whole minutes, rising with the row, one minute
    // apart within each run.
    const std::pair<int, const char*> runStarts[] = {
        {0, "2009-02-14 12:41:00"},  {5, "2009-02-14 12:50:00"},  {7, "2009-02-14 12:55:00"},
        {27, "2009-02-14 13:25:00"}, {47, "2009-02-14 13:46:00"}, {53, "2009-02-14 13:53:00"},
    };
    for (const auto& [index, created] : runStarts)
        EXPECT_STREQ(rows[index].created, created) << index;
    EXPECT_STREQ(rows[4].created, "2009-02-14 12:45:00");
    EXPECT_STREQ(rows[148].created, "2009-02-14 15:28:00");
    for (size_t i = 1; i < rows.size(); ++i) {
        const QDateTime before = createdOf(rows[i - 1]);
        const QDateTime at = createdOf(rows[i]);
        ASSERT_TRUE(at.isValid()) << i;
        EXPECT_EQ(at.date(), QDate(2009, 2, 14)) << i;
        EXPECT_EQ(at.time().second(), 0) << i;
        EXPECT_GT(at, before) << i;
        // A run start merely has to be later than the row before it: row 5 at 12:50 follows row 4
        // at 12:45, a step of 300 seconds where 60 is demanded inside a run.
        bool runStart = false;
        for (const auto& start : runStarts)
            runStart = runStart || start.first == static_cast<int>(i);
        if (!runStart) {
            EXPECT_EQ(before.secsTo(at), 60) << i;
        }
    }
}

TEST(KaperSeed, MeasuredValuesOfTheTellingRows)
{
    const auto rows = KaperSeed::rows();
    struct Measured {
        int row;
        KaperSeed::Values values;
    };
    const Measured measured[] = {
        {0, {16020, 14500, 22488, 311000, 2076, 490, 530, 7000, 15000, 16230, 411, 2050, 0, 730}},
        {11, {10506, 8249, 20553, 316984, 2344, 501, 558, 14389, 21300, 11168, 544, 2396, 0, 737}},
        {73, {14319, 14319, 26662, 287302, 2180, 692, 498, 19040, 12290, 15417, 415, 2292, 347, 501}},
        {74, {10077, 10077, 18561, 303257, 2098, 624, 519, 29180, 24870, 10833, 498, 2177, 451, 722}},
        {119, {16692, 15296, 22305, 302296, 1810, 455, 534, 7000, 7050, 17480, 471, 1813, 332, 729}},
        {148, {15678, 15678, 22418, 302708, 1710, 524, 508, 9500, 10950, 16460, 442, 1771, 399, 761}},
    };
    for (const Measured& m : measured) {
        ASSERT_TRUE(rows[m.row].values.has_value()) << m.row;
        EXPECT_EQ(*rows[m.row].values, m.values) << m.row;
    }

    // What holds for every measured row: positive values but the 0 in Cb of
    // rows 0 to 24, Cb = Cp x Cx / 1000 within 2 from row 25 on (row 106 apart),
    // Cp outside 480..680 exactly in the rows with the prismatic notes.
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows may come without measurements; reading the optional of such a row would be
        // undefined.
        if (!rows[i].values)
            continue;
        const KaperSeed::Values& v = *rows[i].values;
        for (size_t k = 0; k < v.size(); ++k) {
            if (k == 12 && i <= 24) {
                EXPECT_EQ(v[k], 0) << i;
            } else {
                EXPECT_GT(v[k], 0) << i << " value " << k;
            }
        }
        if (i >= 25 && i != 106) {
            // Places 5, 12 and 13 are Cp, Cb and Cx in thousandths. Row 73 gives 692 x 501 / 1000,
            // about 346.7, against a stored 347; the tolerance of 2 absorbs such rounding.
            EXPECT_LE(std::abs(v[12] - v[5] * v[13] / 1000), 2) << i;
        }
        if (i == 106) {
            EXPECT_EQ(v[12], 438);
        }
        const QString note = QString::fromUtf8(rows[i].note);
        // Comparing two booleans tests both directions: a low Cp without the note fails, and so
        // does the note on a normal Cp. Row 119 with 455 has the lower note, while exactly 480 or
        // 680 would have to go without one.
        EXPECT_EQ(v[5] < 480, note == QLatin1String(underNote)) << i;
        EXPECT_EQ(v[5] > 680, note == QLatin1String(overNote)) << i;
    }
}
