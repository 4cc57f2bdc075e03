/*
 * Checks three text cleaners on literal inputs: one that makes a file name, one that joins note
 * lines with pipes, and one that collapses runs of carriage returns.
 */
#include "core/general/TextCleanup.h"

#include <gtest/gtest.h>

TEST(TextCleanup, FileNamesLoseColonsSlashesAndSpacesAndAreCut)
{
    using GeneralMethods::rsCorrectFileName;
    // Each colon, slash or space becomes one underscore, so the length stays the same.
    EXPECT_EQ(rsCorrectFileName(QStringLiteral("10:05 a/b c"), 35), QStringLiteral("10_05_a_b_c"));
    EXPECT_EQ(rsCorrectFileName(QString(40, QLatin1Char('x')), 35), QString(35, QLatin1Char('x')));
    EXPECT_EQ(rsCorrectFileName(QStringLiteral("twelve chars"), 35), QStringLiteral("twelve_chars"));
    EXPECT_EQ(rsCorrectFileName(QString(), 35), QString());
    // A limit of nothing leaves nothing.
    EXPECT_EQ(rsCorrectFileName(QStringLiteral("abc"), 0), QString());
    // Backslash, asterisk and question mark pass through unchanged; only the characters above are
    // replaced.
    EXPECT_EQ(rsCorrectFileName(QStringLiteral("a\\b*c?"), 35), QStringLiteral("a\\b*c?"));
}

TEST(TextCleanup, NotesOnOneLine)
{
    using GeneralMethods::rxReturnToPipes;
    EXPECT_EQ(rxReturnToPipes(QStringLiteral("first\rsecond")), QStringLiteral("first | second"));
    EXPECT_EQ(rxReturnToPipes(QStringLiteral("plain")), QStringLiteral("plain"));
    // Each carriage return gives its own " | ", so two in a row leave two spaces between the
    // pipes.
    EXPECT_EQ(rxReturnToPipes(QStringLiteral("a\r\rb")), QStringLiteral("a |  | b"));
    // A tab turns into two spaces, and a CR LF pair counts as one line end.
    EXPECT_EQ(rxReturnToPipes(QStringLiteral("a\tb\r\nc")), QStringLiteral("a  b | c"));
    EXPECT_EQ(rxReturnToPipes(QStringLiteral("one\ntwo\r\nthree\rfour")), QStringLiteral("one | two | three | four"));
}

TEST(TextCleanup, RunsOfCarriageReturnsBecomeOne)
{
    using GeneralMethods::rxNoDoubleCR;
    EXPECT_EQ(rxNoDoubleCR(QStringLiteral("one\r\r\r\r\rtwo")), QStringLiteral("one\rtwo"));
    // A CR followed by LF is no run, so both stay.
    EXPECT_EQ(rxNoDoubleCR(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\rb\r\nc"));
    EXPECT_EQ(rxNoDoubleCR(QStringLiteral("\r\r\r")), QStringLiteral("\r"));
    EXPECT_EQ(rxNoDoubleCR(QString()), QString());
}
