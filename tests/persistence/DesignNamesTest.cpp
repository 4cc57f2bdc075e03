/*
 * Checks how typed text becomes a design's file name: first the form it is brought into, then how
 * a name already taken in the designs folder is made unique. The second test works on real files
 * there and also follows the messages shown, so it leans on the folder and dialogs of the shared
 * fixture.
 */
#include "SavingFixture.h"

#include "persistence/DesignNames.h"

namespace {

using DesignNamesTest = SavingFixture;

TEST_F(DesignNamesTest, AcceptableForms)
{
    // Spaces and dots turn into underscores, other characters outside ASCII letters, digits and
    // underscore are dropped, and a digit left in front becomes an underscore. Dropping takes
    // effect first: "!5abc" loses its mark, then the leading 5 gives "_abc". Results stop at 18
    // characters, and text with nothing left falls back to Kayak and a time stamp.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("Sea Kayak.alt"), QStringLiteral("Sea_Kayak_alt")},
        {QStringLiteral("2nd boat"), QStringLiteral("_nd_boat")},
        {QStringLiteral("Caf\u00e9 5"), QStringLiteral("Caf_5")},
        {QStringLiteral("abcdefghijklmnopqrstuvwxy"), QStringLiteral("abcdefghijklmnopqr")},
        {QStringLiteral("abcdefghijklmnopqr5"), QStringLiteral("abcdefghijklmnopqr")},
        {QStringLiteral("abcdefghijklmnopq rs"), QStringLiteral("abcdefghijklmnopq_")},
        {QStringLiteral("!5abc"), QStringLiteral("_abc")},
        {QStringLiteral("a/b"), QStringLiteral("ab")},
        {QStringLiteral("__x__"), QStringLiteral("__x__")},
        // The first and last of the digits and of both alphabets are kept,
        // the characters either side of each run dropped.
        {QStringLiteral("x09AZaz"), QStringLiteral("x09AZaz")},
        {QStringLiteral("x/:@[`{"), QStringLiteral("x")},
        {QStringLiteral("0Z"), QStringLiteral("_Z")},
        {QStringLiteral("9z"), QStringLiteral("_z")},
        {QString(), QStringLiteral("Kayak2612171430")},
        {QStringLiteral("!@#\u00e9"), QStringLiteral("Kayak2612171430")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignNames::rsNameAcceptable(c.text), c.expected) << c.text.toStdString();
}

TEST_F(DesignNamesTest, UniqueNames)
{
    const QDir folder(designs());
    // At 18 letters there is no room to append a number, so 01 replaces the last two letters and
    // the length stays 18.
    const struct {
        const char* what;
        QStringList taken;
        QString name;
        QString expected;
    } cases[] = {
        {"free", {QStringLiteral("Other")}, QStringLiteral("Tern"), QStringLiteral("Tern")},
        {"name and name01 taken", {QStringLiteral("Tern"), QStringLiteral("Tern01")}, QStringLiteral("Tern"),
         QStringLiteral("Tern02")},
        {"18 letters taken", {QStringLiteral("abcdefghijklmnopqr")}, QStringLiteral("abcdefghijklmnopqr"),
         QStringLiteral("abcdefghijklmnop01")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : c.taken)
            touch(folder.filePath(name));
        // The dialogs outlive a row, so a message from an earlier one would upset the counts
        // below.
        dialogs.messages.clear();
        EXPECT_EQ(DesignNames::rsNonDuplicateName(c.name), c.expected);
        if (c.expected == c.name) {
            EXPECT_TRUE(dialogs.messages.isEmpty());
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(dialogs.messages[0].endsWith(QStringLiteral(" changed slightly to ") + c.expected));
        }
        for (const QString& name : c.taken)
            QFile::remove(folder.filePath(name));
    }
    // A folder of the name counts as taken.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Kestrel")));
    EXPECT_EQ(DesignNames::rsNonDuplicateName(QStringLiteral("Kestrel")), QStringLiteral("Kestrel01"));
}

}  // namespace
