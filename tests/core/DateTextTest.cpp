/*
 * Pins the exact text that the GeneralMethods date functions make of a given time, and the whole
 * days that riDaysSince2010 counts up to one. The times are built by at() and passed in, so no
 * result depends on the clock. The letter-pair counter behind stamp kind 7 outlives a call, so the
 * number and order of those calls matter. The month test keeps a ScriptedDialogService alive to
 * collect what a bad month number reports.
 */
#include "core/general/DateText.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

}  // namespace

TEST(DateText, StampKindsHaveTheirLayouts)
{
    // Month, hour, minute and second have one digit here, so a layout that loses a padding zero
    // fails.
    const QDateTime t = at(2010, 3, 15, 9, 5, 7);
    // A kind 7 case here would advance the counter that the letter-pair test expects to find at
    // Aa.
    const struct {
        int kind;
        const char* expected;
    } cases[] = {{1, "100315"},      {2, "100315_09"},   {3, "100315_0905"}, {4, "100315_090507"},
                 {5, "1003150905"},  {6, "2010.03.15"},  {0, ""},            {8, ""},
                 {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(GeneralMethods::rsAlphaDateTime(c.kind, t).toStdString(), c.expected) << "kind " << c.kind;
}

TEST(DateText, StampsKeepLeadingZerosAndTwoDigitYears)
{
    EXPECT_EQ(GeneralMethods::rsAlphaDateTime(4, at(2011, 1, 1, 0, 0, 5)), QStringLiteral("110101_000005"));
    EXPECT_EQ(GeneralMethods::rsAlphaDateTime(1, at(2009, 6, 1, 0, 0, 0)), QStringLiteral("090601"));
    EXPECT_EQ(GeneralMethods::rsAlphaDateTime(1, at(2100, 6, 1, 0, 0, 0)), QStringLiteral("000601"));
    EXPECT_EQ(GeneralMethods::rsAlphaDateTime(6, at(2100, 6, 1, 0, 0, 0)), QStringLiteral("2100.06.01"));
}

TEST(DateText, KindSevenLetterPairsCycleThroughAllPairs)
{
    const QDateTime t = at(2010, 3, 15, 9, 5, 7);
    QStringList pairs;
    // 26 times 26 makes 676 pairs, so call 677 is the first to wrap. Call n fills pairs[n - 1],
    // and pairs[0] is Aa only if nothing earlier in the process asked for kind 7.
    for (int call = 1; call <= 677; ++call) {
        pairs << GeneralMethods::rsAlphaDateTime(7, t).mid(13);
        GeneralMethods::rsAlphaDateTime(4, t);  // other kinds leave the counter alone
    }
    EXPECT_EQ(GeneralMethods::rsAlphaDateTime(7, t).left(13), QStringLiteral("100315_090507"));
    EXPECT_EQ(pairs[0], QStringLiteral("Aa"));
    EXPECT_EQ(pairs[25], QStringLiteral("Az"));
    EXPECT_EQ(pairs[26], QStringLiteral("Ba"));
    EXPECT_EQ(pairs[675], QStringLiteral("Zz"));
    EXPECT_EQ(pairs[676], QStringLiteral("Aa"));
}

TEST(DateText, ReadableDatesAndTimes)
{
    const QDateTime t = at(2010, 3, 15, 9, 5, 7);
    EXPECT_EQ(GeneralMethods::sNowMoDyYrHrMn(t), QStringLiteral("03/15/10  09:05"));
    EXPECT_EQ(GeneralMethods::sNowMoDyYrHrMnSc(t), QStringLiteral("03/15/10  09:05:07"));
    EXPECT_EQ(GeneralMethods::sNowMoDyYr(t), QStringLiteral("03/15/10"));
    EXPECT_EQ(GeneralMethods::sAlphaTime(t), QStringLiteral("09:05:07"));
}

TEST(DateText, MonthNamesAndTheirRange)
{
    ScriptedDialogService dialogs;
    EXPECT_EQ(GeneralMethods::rsMonth3(1), QStringLiteral("Jan"));
    EXPECT_EQ(GeneralMethods::rsMonth3(3), QStringLiteral("Mar"));
    EXPECT_EQ(GeneralMethods::rsMonth3(12), QStringLiteral("Dec"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(GeneralMethods::rsMonth3(0), QString());
    EXPECT_EQ(GeneralMethods::rsMonth3(13), QString());
    // Each bad month adds its own message. The assertion ends the test on a wrong count, before
    // messages[0] is read.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("METHOD:rsMonth3 - passed a month number out of the range 1 to 12"));
}

TEST(DateText, DatabaseDateTimeShortened)
{
    EXPECT_EQ(GeneralMethods::rsMDD_HHMM(QStringLiteral("2010-03-15 09:05:07")), QStringLiteral("Mr15 09:05"));
    EXPECT_EQ(GeneralMethods::rsMDD_HHMM(QStringLiteral("2010-12-01 23:59:00")), QStringLiteral("De01 23:59"));
    // Month 13 has no abbreviation, so just that part is missing and the day and time still come
    // through.
    EXPECT_EQ(GeneralMethods::rsMDD_HHMM(QStringLiteral("2010-13-01 23:59:00")), QStringLiteral("01 23:59"));
}

TEST(DateText, DaysSince2010TruncateTowardsZero)
{
    // Noon on 31 December 2009 is -0.5 days and gives 0, and noon a day earlier is -1.5 and gives
    // -1; rounding down would give -1 and -2. 15 March is 31 + 28 + 14 = 73.
    const struct {
        QDateTime now;
        int days;
    } cases[] = {{at(2010, 1, 1, 0, 0, 0), 0},  {at(2010, 1, 1, 23, 59, 59), 0}, {at(2010, 1, 2, 0, 0, 0), 1},
                 {at(2011, 1, 1, 12, 0, 0), 365}, {at(2009, 12, 31, 12, 0, 0), 0}, {at(2009, 12, 30, 12, 0, 0), -1},
                 {at(2010, 3, 15, 9, 5, 7), 73}};
    for (const auto& c : cases)
        EXPECT_EQ(GeneralMethods::riDaysSince2010(c.now), c.days) << c.now.toString().toStdString();
}
