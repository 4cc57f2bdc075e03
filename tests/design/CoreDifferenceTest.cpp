#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/TwkRckBez.h"

#include "support/ScriptedDialogService.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Row {
    QString parameter;
    QString original;
    QString current;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << '(' << row.parameter.toStdString() << " | " << row.original.toStdString() << " | "
        << row.current.toStdString() << ')';
}

// The tutor design opened and saved: all three copies equal.
class CoreDifferenceTest : public ::testing::Test {
protected:
    CoreDifferenceTest()
    {
        app.Vorn->defaultKayak(fixtureWrite());
        core().UpdateSnapAndStartAfterSave();
        dialogs.messages.clear();
    }

    WriteReadCore& core() { return *app.Vorn->kayakCore; }

    QList<Row> rows(const QString& one = QStringLiteral("start"), const QString& two = QStringLiteral("now"))
    {
        QStringList p{"left over"};
        QStringList o{"left over"};
        QStringList c{"left over"};
        core().fillArrayCoreDifference(p, o, c, one, two);
        EXPECT_EQ(p.size(), o.size());
        EXPECT_EQ(p.size(), c.size());
        QList<Row> out;
        for (qsizetype i = 0; i < p.size(); ++i)
            out.append({p[i], o.value(i), c.value(i)});
        return out;
    }

    ScriptedDialogService dialogs;
    App app;
};

TEST_F(CoreDifferenceTest, EqualCopiesGiveNothing)
{
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(core().rxCoreDifference(QStringLiteral("start"), QStringLiteral("now")).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CoreDifferenceTest, RowsOfEachGroup)
{
    const struct {
        const char* what;
        std::function<void(WriteReadCore&)> edit;
        QList<Row> expected;
    } cases[] = {
        {"a deck point moved in height",
         [](WriteReadCore& c) { c.nowDeck(fixtureWrite()).set2(1, 250); },
         {{"DeckLocHt", "1800, 220", "1800, 250"}}},
        {"the last deck point removed",
         [](WriteReadCore& c) { c.nowDeck(fixtureWrite()).myRedim(4); },
         {{"DeckLocHt", "4980, 200", "XXX, XXX"}}},
        {"rocker tweak points added",
         [](WriteReadCore& c) {
             c.rockerCurve()->rockPoints(fixtureWrite()).append(200, -10);
             c.rockerCurve()->rockPoints(fixtureWrite()).append(2700, -140);
         },
         {{"twkRckLocHt", "XXX, XXX", "200, -10"}, {"twkRckLocHt", "XXX, XXX", "2700, -140"}}},
        {"the length", [](WriteReadCore& c) { c.nowInts(fixtureWrite()).set2(1, 5200); }, {{"Length", "5000", "5200"}}},
        {"a negative value and zero", [](WriteReadCore& c) { c.nowInts(fixtureWrite()).set2(49, -3); }, {{"AddAngSide", "0", "-3"}}},
        {"the name in other letter case",
         [](WriteReadCore& c) { c.nowTexts(fixtureWrite()).set2(0, "razivevoza"); },
         {{"Name", "RazivEvoza", "razivevoza"}}},
        {"a note of two lines",
         [](WriteReadCore& c) { c.nowTexts(fixtureWrite()).set2(1, "line one\rline two"); },
         {{"DesignNote", "This is the Tutor design", "line one\rline two"}}},
        {"the design store one row shorter",
         [](WriteReadCore& c) { c.nowInts(fixtureWrite()).myRedim(59); },
         {{"twkCrvArInUse", "0", "XXX"}}},
        {"groups in their order",
         [](WriteReadCore& c) {
             c.nowTexts(fixtureWrite()).set2(0, "Tern");
             c.nowInts(fixtureWrite()).set2(1, 5200);
             c.nowDeck(fixtureWrite()).set2(0, 400);
         },
         {{"DeckLocHt", "50, 390", "50, 400"}, {"Length", "5000", "5200"}, {"Name", "RazivEvoza", "Tern"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.Vorn->defaultKayak(fixtureWrite());
        core().rockerCurve()->rockPoints(fixtureWrite()).myRedim(-1);
        core().UpdateSnapAndStartAfterSave();
        c.edit(core());
        EXPECT_EQ(rows(), c.expected);
        // Either order, any letter case: the start copy stays the original.
        EXPECT_EQ(rows(QStringLiteral("NOW"), QStringLiteral("Start")), c.expected);
    }
}

TEST_F(CoreDifferenceTest, RefusedPairsLeaveTheListsEmpty)
{
    for (const auto& [one, two] : {std::pair{"now", "now"}, std::pair{"start", "start"}, std::pair{"start", "then"}}) {
        dialogs.messages.clear();
        EXPECT_TRUE(rows(QLatin1String(one), QLatin1String(two)).isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("fillArrayCoreDifference was passed invalid parameters")});
        dialogs.messages.clear();
        EXPECT_TRUE(core().rxCoreDifference(QLatin1String(one), QLatin1String(two)).isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("rxCoreDifference was passed invalid parameters")});
    }
}

TEST_F(CoreDifferenceTest, TheDifferenceText)
{
    core().nowDeck(fixtureWrite()).set(2, 2400, 265);
    core().nowInts(fixtureWrite()).set2(1, 5200);
    const QString expected = QStringLiteral("Parameter\tstart\tnow\nDeckLocHt\t2350, 260\t2400, 265\nLength\t5000\t5200\n");
    EXPECT_EQ(core().rxCoreDifference(QStringLiteral("start"), QStringLiteral("now")), expected);
    EXPECT_EQ(core().rxCoreDifference(QStringLiteral("Now"), QStringLiteral("START")), expected);

    // The snap copy comes before "now" and after "start".
    core().copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    EXPECT_TRUE(core().rxCoreDifference(QStringLiteral("snap"), QStringLiteral("now")).isEmpty());
    EXPECT_TRUE(core().rxCoreDifference(QStringLiteral("snap"), QStringLiteral("start")).startsWith(
        QStringLiteral("Parameter\tstart\tsnap\nDeckLocHt\t2350, 260\t2400, 265\n")));

    // Tables of unequal length still list every difference.
    core().nowInts(fixtureWrite()).myRedim(59);
    EXPECT_EQ(core().rxCoreDifference(QStringLiteral("snap"), QStringLiteral("now")),
              QStringLiteral("Parameter\tsnap\tnow\ntwkCrvArInUse\t0\tXXX\n"));
}

}  // namespace
