#include "controls/NumberKeysValidator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = NumberKeysValidator::Kind;

// Each text as both kinds of field judge it, and as the same text judged
// twice: the rule keeps nothing of one text for the next.
TEST(NumberKeysValidator, JudgesTheTextAloneByTheKeysCharacters)
{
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
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("\"") + c.text + "\"");
            QString text = QString::fromUtf8(c.text);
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

}  // namespace
