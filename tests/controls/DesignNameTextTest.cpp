#include "controls/DesignNameText.h"

#include <gtest/gtest.h>

namespace {

const QString spaceFirst = QStringLiteral("The name has to start with an letter not a space.");
const QString underscoreFirst = QStringLiteral("The name has to start with an letter");
const QString digitFirst = QStringLiteral("The name has to start with an letter not a number.");

}  // namespace

TEST(DesignNameText, KeyFilter)
{
    const struct {
        const char* key;
        int caret;
        const char* text;
        bool refused;
        QString message;
    } cases[] = {
        {" ", 0, "", true, spaceFirst},
        {"_", 0, "abc", true, underscoreFirst},
        {"7", 0, "abc", true, digitFirst},
        {"a", 0, "", false, QString()},
        {"7", 3, "abc", false, QString()},
        {" ", 3, "abc", false, QString()},
        {" ", 4, "abc ", true, QString()},
        {"_", 2, "a_", true, QString()},
        {" ", 1, "a b", false, QString()},  // a space in front of a space is collapsed later
        {"-", 2, "ab", true, QString()},
        // The bounds of the refused runs around the digits and the letters:
        // "/" (47) and ":" (58) either side of the digits, "@" (64) before
        // "A", "`" (96) and "{" (123) after the small letters.
        {"/", 2, "ab", true, QString()},
        {"0", 2, "ab", false, QString()},
        {"9", 2, "ab", false, QString()},
        {":", 2, "ab", true, QString()},
        {":", 0, "", true, QString()},
        {";", 2, "ab", true, QString()},
        {"A", 2, "ab", false, QString()},
        {"Z", 2, "ab", false, QString()},
        {"`", 2, "ab", true, QString()},
        {"z", 2, "ab", false, QString()},
        {"{", 2, "ab", true, QString()},
        {".", 2, "ab", true, QString()},
        {"@", 2, "ab", true, QString()},
        {"[", 2, "ab", true, QString()},
        {"~", 2, "ab", true, QString()},
        {"\xe9", 2, "ab", true, QString()},
        {"\b", 0, "ab", false, QString()},
        {"\x7f", 0, "ab", false, QString()},
        {"\r", 0, "ab", false, QString()},
        {"", 0, "ab", false, QString()},
    };
    for (const auto& c : cases) {
        const auto verdict = DesignNameText::keyDown(QString::fromLatin1(c.key), c.caret, QString::fromLatin1(c.text));
        EXPECT_EQ(verdict.refused, c.refused) << "key " << int(c.key[0]) << " at " << c.caret;
        EXPECT_EQ(verdict.message, c.message) << "key " << int(c.key[0]) << " at " << c.caret;
    }
}

TEST(DesignNameText, Normalisation)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"  3__my  boat _x", "my boat_x"}, {"Sea-Kayak!", "SeaKayak"}, {"a___b", "a_b"},
                 {"1234", ""},                      {"", ""},                   {"abc ", "abc "},
                 {"a_ b", "a b"},                   {"Tutor Kayak", "Tutor Kayak"},
                 {"RazivEvoza2", "RazivEvoza2"}};
    for (const auto& c : cases) {
        bool reserved = true;
        EXPECT_EQ(DesignNameText::normalise(QString::fromLatin1(c.text), &reserved), QString::fromLatin1(c.expected))
            << c.text;
        EXPECT_FALSE(reserved) << c.text;
    }
    // The tutor design's name in any letter case.
    for (const char* tutor : {"RazivEvoza", "razivevoza", " RAZIVEVOZA"}) {
        bool reserved = false;
        EXPECT_EQ(DesignNameText::normalise(QLatin1String(tutor), &reserved), QString()) << tutor;
        EXPECT_TRUE(reserved) << tutor;
    }
}
