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
        {"0", 0, "abc", true, digitFirst},
        {"9", 0, "", true, digitFirst},
        {"a", 0, "", false, QString()},
        {"7", 3, "abc", false, QString()},
        {" ", 3, "abc", false, QString()},
        {" ", 4, "abc ", true, QString()},
        {"_", 2, "a_", true, QString()},
        // Only a doubled space or underscore is refused: any other
        // character after either is taken.
        {"b", 2, "a_", false, QString()},
        {"7", 2, "a_", false, QString()},
        {" ", 2, "a_", false, QString()},
        {"_", 2, "a ", false, QString()},
        {"b", 2, "a ", false, QString()},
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
    // A character refused before the first one kept: the first character is
    // judged among those the name keeps, so leaving again changes nothing.
    for (const char* text : {"\u00e9 9Kay", "\u00e9_Kay", "-9Kay", "!Kay"}) {
        const QString once = DesignNameText::normalise(QString::fromUtf8(text));
        EXPECT_EQ(once, QStringLiteral("Kay")) << text;
        EXPECT_EQ(DesignNameText::normalise(once), once) << text;
    }
    // The tutor design's name in any letter case.
    for (const char* tutor : {"RazivEvoza", "razivevoza", " RAZIVEVOZA"}) {
        bool reserved = false;
        EXPECT_EQ(DesignNameText::normalise(QLatin1String(tutor), &reserved), QString()) << tutor;
        EXPECT_TRUE(reserved) << tutor;
    }
}

// A text given whole, typed by the keys' rules one character at a time where
// the ones taken before it stand.
TEST(DesignNameText, AGivenTextIsTypedByTheKeysRules)
{
    const struct {
        const char* given;
        int caret;
        const char* text;
        const char* typed;
        const char* message;
    } cases[] = {
        {"\u00e9 9Kay", 0, "", "Kay", "The name has to start with an letter not a space."},
        {"9 Kay", 0, "", "Kay", "The name has to start with an letter not a number."},
        {"_Kay", 0, "", "Kay", "The name has to start with an letter"},
        {"Kay  Boat", 0, "", "Kay Boat", ""},
        {"Kay\nBoat", 0, "", "KayBoat", ""},
        {" 2", 3, "Kay", " 2", ""},
        {" x", 4, "Kay ", "x", ""},
        {"\u00e9", 1, "Kx", "", ""},
    };
    for (const auto& c : cases) {
        const DesignNameText::Typed typed =
            DesignNameText::typed(QString::fromUtf8(c.given), c.caret, QString::fromUtf8(c.text));
        EXPECT_EQ(typed.text.toStdString(), std::string(c.typed)) << c.given;
        EXPECT_EQ(typed.message.toStdString(), std::string(c.message)) << c.given;
    }
}

// The ends of the leading characters dropped as the field is left: every
// code below "A" (65) goes, "A" itself and the letters after it stay, an
// underscore goes wherever it stands first.
TEST(DesignNameText, LeadingCharactersBelowTheCapitalAAreDroppedAndTheAKept)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"A", "A"},           {"Abc", "Abc"},     {"AA", "AA"},         {"9A", "A"},      {" A", "A"},
        {"0Aleut", "Aleut"},  {"_A", "A"},         {"B2", "B2"},         {"Z", "Z"},       {"a", "a"},
        {"z9", "z9"},         {"1 _Avon", "Avon"}, {"Arctic Tern", "Arctic Tern"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignNameText::normalise(QString::fromLatin1(c.text)).toStdString(), std::string(c.expected))
            << c.text;
}

// What a key would not type into the line never goes in with a text given
// whole: the control codes below the space, and DEL (127) at both ends of
// the printable run; the space (32) and "~"'s neighbours are judged as keys.
TEST(DesignNameText, AGivenTextDropsEveryControlCodeAndDel)
{
    const struct {
        QString given;
        const char* typed;
    } cases[] = {
        {QStringLiteral("Ka\u007fy"), "Kay"},
        {QStringLiteral("\u007fKay"), "Kay"},
        {QStringLiteral("Kay\u007f"), "Kay"},
        {QStringLiteral("Ka\u001fy"), "Kay"},
        {QStringLiteral("Ka\ty"), "Kay"},
        {QStringLiteral("Ka\u0001y"), "Kay"},
        {QStringLiteral("Ka y"), "Ka y"},
        {QStringLiteral("Ka\u0080y"), "Kay"},
    };
    for (const auto& c : cases) {
        const DesignNameText::Typed typed = DesignNameText::typed(c.given, 0, QString());
        EXPECT_EQ(typed.text.toStdString(), std::string(c.typed)) << c.given.toStdString();
        EXPECT_EQ(typed.message, QString()) << c.given.toStdString();
    }
}
