/*
 * Checks the rule that a number field applies to its text, for a field of whole numbers and for
 * one that also takes a point. validate and judge grade a whole text, takes answers for a single
 * character, and asGiven strips a pasted number before it is graded. The two refusal functions
 * build the sentence shown for a text that was not taken. The validators are const and shared by
 * all rows of a table, so a result may depend on the text alone.
 */
#include "controls/NumberKeysValidator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = NumberKeysValidator::Kind;

// Each text as both kinds of field judge it, and as the same text judged
// twice: the rule keeps nothing of one text for the next.
TEST(NumberKeysValidator, JudgesTheTextAloneByTheKeysCharacters)
{
    // For a field with a point, a text of key characters that is not one number, such as "." or
    // "6.5.4", is Intermediate, and a foreign character makes it Invalid. "65." and ".5" already
    // count as numbers, and so does an empty field. With digits only, the point is itself foreign,
    // so no row is Intermediate there.
    const struct {
        const char* text;
        QValidator::State digits;
        QValidator::State point;
    } cases[] = {
        {"", QValidator::Acceptable, QValidator::Acceptable},
        {"65", QValidator::Acceptable, QValidator::Acceptable},
        {"6.5", QValidator::Invalid, QValidator::Acceptable},
        {"65.", QValidator::Invalid, QValidator::Acceptable},
        {".5", QValidator::Invalid, QValidator::Acceptable},
        {".", QValidator::Invalid, QValidator::Intermediate},
        {"6.5.4", QValidator::Invalid, QValidator::Intermediate},
        {"..", QValidator::Invalid, QValidator::Intermediate},
        {"1e3", QValidator::Invalid, QValidator::Invalid},
        {"-0", QValidator::Invalid, QValidator::Invalid},
        {" 65", QValidator::Invalid, QValidator::Invalid},
        {"65\n", QValidator::Invalid, QValidator::Invalid},
        {"6,5", QValidator::Invalid, QValidator::Invalid},
        {"6\u00e95", QValidator::Invalid, QValidator::Invalid},
    };
    const NumberKeysValidator digits(Kind::Digits);
    const NumberKeysValidator point(Kind::DigitsAndPoint);
    // The second pass meets each text after all the others have been judged, so a verdict that
    // leaned on an earlier text would show up.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("\"") + c.text + "\"");
            QString text = QString::fromUtf8(c.text);
            // validate takes the text and the caret by reference and could change both, so a copy
            // is kept to compare with.
            const QString given = text;
            int pos = int(text.size());
            EXPECT_EQ(digits.validate(text, pos), c.digits);
            EXPECT_EQ(point.validate(text, pos), c.point);
            EXPECT_EQ(text, given) << "the rule writes into the text";
            EXPECT_EQ(pos, given.size()) << "the rule moves the caret";
        }
    }
}

TEST(NumberKeysValidator, BlanksAndLineEndsRoundACopiedNumberAreDropped)
{
    // Just the ends are stripped: "6 5" keeps its inner blank and "1e3" its letter, which are left
    // for the judging to refuse. Tabs, the no-break space and the Unicode line and paragraph
    // separators count as blanks here, and a text of blanks alone becomes empty.
    const struct {
        const char* copied;
        const char* given;
    } cases[] = {{"65\n", "65"},     {"65\r\n", "65"},  {" 65 ", "65"},  {"\t6.5\t", "6.5"},
                 {"\u00a065", "65"}, {"6 5", "6 5"},    {"65", "65"},    {" \n ", ""},
                 {"1e3\n", "1e3"},   {"\u2028" "7\u2029", "7"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberKeysValidator::asGiven(QString::fromUtf8(c.copied)).toStdString(), std::string(c.given))
            << '"' << c.copied << '"';
}

// Every digit, both ends of the run included, is a key of both kinds; the
// characters either side of the digits ("/" and ":") and a point in a
// field of whole numbers are not.
TEST(NumberKeysValidator, EveryDigitIsTakenAndItsNeighboursRefused)
{
    const NumberKeysValidator digits(Kind::Digits);
    const NumberKeysValidator point(Kind::DigitsAndPoint);
    for (char d = '0'; d <= '9'; ++d) {
        SCOPED_TRACE(std::string(1, d));
        EXPECT_TRUE(digits.takes(QLatin1Char(d)));
        EXPECT_TRUE(point.takes(QLatin1Char(d)));
        // Both markers take the same digit, so 5 gives "155", and "155.5" for the field with a
        // point.
        const QString text = QStringLiteral("1%1%1").arg(QLatin1Char(d));
        EXPECT_EQ(digits.judge(text), QValidator::Acceptable);
        EXPECT_EQ(point.judge(text + QStringLiteral(".") + QLatin1Char(d)), QValidator::Acceptable);
    }
    for (char c : {'/', ':', ',', '-', '+', ' ', 'e'}) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_FALSE(digits.takes(QLatin1Char(c)));
        EXPECT_FALSE(point.takes(QLatin1Char(c)));
    }
    EXPECT_FALSE(digits.takes(QLatin1Char('.')));
    EXPECT_TRUE(point.takes(QLatin1Char('.')));
}

// The words of each kind, with the text quoted whole up to 24 characters
// and by its first 20 and its length beyond, a line end or a tab in it
// shown as a blank.
TEST(NumberKeysValidator, EachKindTellsItsOwnWordsWithTheTextQuoted)
{
    // The %1 in each sentence stands for the quoted form of the text, quotation marks included.
    const QString digitsWords =
        QStringLiteral("The field takes digits only, so %1 was not taken. Type the number in digits.");
    const QString pointWords = QStringLiteral("The field takes digits and a point only, so %1 was not taken. Type "
                                              "the number in digits, with a point before its decimals.");
    const QString unfinishedWords = QStringLiteral("The field takes one number, so %1 was not taken. Type the "
                                                   "number in digits, with one point before its decimals.");
    // The length told is that of the whole text: the row of numbers up to 13 has 29 characters, of
    // which the first 20 end with "10". In the row that starts with a line end, the tab is the
    // 20th character and stays as a blank before the dots.
    const struct {
        QString given;
        QString quoted;
    } cases[] = {
        {QStringLiteral("6,5"), QStringLiteral("\"6,5\"")},
        {QStringLiteral("abcdefghijklmnopqrstuvwx"), QStringLiteral("\"abcdefghijklmnopqrstuvwx\"")},
        {QStringLiteral("abcdefghijklmnopqrstuvwxy"), QStringLiteral("\"abcdefghijklmnopqrst...\" (25 characters)")},
        {QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13"),
         QStringLiteral("\"1 2 3 4 5 6 7 8 9 10...\" (29 characters)")},
        {QStringLiteral("6\n5\t4\r3"), QStringLiteral("\"6 5 4 3\"")},
        {QStringLiteral("a\u2028b\u2029c\u001fd"), QStringLiteral("\"a b c d\"")},
        {QStringLiteral("\n234567890123456789\t12345"),
         QStringLiteral("\" 234567890123456789 ...\" (25 characters)")},
        {QString(), QStringLiteral("\"\"")},
    };
    const NumberKeysValidator digits(Kind::Digits);
    const NumberKeysValidator point(Kind::DigitsAndPoint);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(digits.refusedCharacters(c.given).toStdString(), digitsWords.arg(c.quoted).toStdString());
        EXPECT_EQ(point.refusedCharacters(c.given).toStdString(), pointWords.arg(c.quoted).toStdString());
        // An unfinished number gets the same sentence from both kinds of field.
        EXPECT_EQ(digits.refusedUnfinished(c.given).toStdString(), unfinishedWords.arg(c.quoted).toStdString());
        EXPECT_EQ(point.refusedUnfinished(c.given).toStdString(), unfinishedWords.arg(c.quoted).toStdString());
    }
}

}  // namespace
