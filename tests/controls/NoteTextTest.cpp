/*
 * Pins down how clean filters, unifies line breaks, trims and cuts a note, and how limited does
 * the cutting alone. A limit counts the characters kept, and a limit of zero or less leaves
 * nothing.
 */
#include "controls/NoteText.h"

#include <gtest/gtest.h>

TEST(NoteText, CleansToPrintableAsciiAndCarriageReturns)
{
    // The tilde is dropped without a blank in its place, so the two halves of "second~line" join
    // up.
    EXPECT_EQ(NoteText::clean(QStringLiteral("  first line\rsecond~line  "), 2000),
              QStringLiteral("first line\rsecondline"));
    // Each dropped character leaves its neighbours as they were: the blanks on both sides of the
    // dash stay, which gives two in a row.
    EXPECT_EQ(NoteText::clean(QStringLiteral("tab\there \u00e9t\u00e9 \u2013 ok"), 2000), QStringLiteral("tabhere t  ok"));
    EXPECT_EQ(NoteText::clean(QStringLiteral("\r\n  \r"), 2000), QString());
}

TEST(NoteText, KeepsEveryFormOfLineBreakAsCarriageReturns)
{
    const QString expected = QStringLiteral("one\rtwo\r\rthree\rfour");
    EXPECT_EQ(NoteText::clean(QStringLiteral("one\ntwo\n\nthree\nfour"), 2000), expected);
    EXPECT_EQ(NoteText::clean(QStringLiteral("one\r\ntwo\r\n\r\nthree\r\nfour"), 2000), expected);
    // Mixed breaks count one by one: "\n\r\n" is a line feed and then a pair, so two carriage
    // returns.
    EXPECT_EQ(NoteText::clean(QStringLiteral("one\rtwo\n\r\nthree\rfour"), 2000), expected);
}

TEST(NoteText, CutsToTheLimit)
{
    EXPECT_EQ(NoteText::clean(QStringLiteral("abcdefghijKLM"), 10), QStringLiteral("abcdefghij"));
    EXPECT_EQ(NoteText::clean(QStringLiteral("abcdefghij"), 10), QStringLiteral("abcdefghij"));
    // The cut can leave trailing spaces, which the last trim removes.
    EXPECT_EQ(NoteText::clean(QStringLiteral("abcdefgh  xyz"), 10), QStringLiteral("abcdefgh"));
    EXPECT_EQ(NoteText::clean(QStringLiteral("anything"), 0), QString());
    EXPECT_EQ(NoteText::clean(QStringLiteral("anything"), -4), QString());
    // Only a text longer than the limit is cut and trimmed again; one of
    // the limit's length stays as it is.
    EXPECT_EQ(NoteText::limited(QStringLiteral("abcdefgh  "), 10), QStringLiteral("abcdefgh  "));
    EXPECT_EQ(NoteText::limited(QStringLiteral("abcdefgh  x"), 10), QStringLiteral("abcdefgh"));
    EXPECT_EQ(NoteText::limited(QStringLiteral(" abc"), 4), QStringLiteral(" abc"));
}
