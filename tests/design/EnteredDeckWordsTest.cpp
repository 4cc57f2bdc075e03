// The paragraph that tells where a design's deck points stand once the
// profile's rules and the reading moved them as it entered: each point that
// moved, from where it came to where it stands, while the points still pair
// one for one; every point the deck keeps and every point it had, bow to
// stern, once they do not.

#include "core/TwoIntArray.h"
#include "design/EnteredDeckRepair.h"

#include <QString>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, int>>;

TwoIntArray deckOf(const Points& points)
{
    TwoIntArray deck(static_cast<int>(points.size()) - 1);
    for (std::size_t i = 0; i < points.size(); ++i)
        deck.set(static_cast<int>(i), points[i].first, points[i].second);
    return deck;
}

TEST(EnteredDeckWords, NameWhatMovedOrEveryPointKept)
{
    const Points entered{{5, 340}, {50, 390}, {1800, 220}, {4980, 200}};
    const struct {
        const char* name;
        Points kept;
        const char* words;
    } cases[] = {
        {"as it came", entered, ""},
        {"one point raised", {{5, 340}, {50, 446}, {1800, 220}, {4980, 200}},
         "As the design entered, the profile's rules and the reading moved its deck points (from station 5 cm, 39 cm "
         "high, to station 5 cm, 44.6 cm high)."},
        {"both ends moved", {{49, 736}, {50, 390}, {1800, 220}, {4973, 205}},
         "As the design entered, the profile's rules and the reading moved its deck points (from station 0.5 cm, 34 cm "
         "high, to station 4.9 cm, 73.6 cm high; from station 498 cm, 20 cm high, to station 497.3 cm, 20.5 cm high)."},
        {"one point left out", {{5, 340}, {1800, 220}, {4980, 200}},
         "As the design entered, the profile's rules and the reading left its deck with the points at station 0.5 cm, "
         "34 cm high; at station 180 cm, 22 cm high; at station 498 cm, 20 cm high (it had the points at station 0.5 "
         "cm, 34 cm high; at station 5 cm, 39 cm high; at station 180 cm, 22 cm high; at station 498 cm, 20 cm "
         "high)."},
        {"one point added", {{5, 340}, {50, 390}, {1000, 250}, {1800, 220}, {4980, 200}},
         "As the design entered, the profile's rules and the reading left its deck with the points at station 0.5 cm, "
         "34 cm high; at station 5 cm, 39 cm high; at station 100 cm, 25 cm high; at station 180 cm, 22 cm high; at "
         "station 498 cm, 20 cm high (it had the points at station 0.5 cm, 34 cm high; at station 5 cm, 39 cm high; "
         "at station 180 cm, 22 cm high; at station 498 cm, 20 cm high)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnteredDeckRepair::movedAsItEntered(deckOf(c.kept), deckOf(entered)).toStdString(),
                  std::string(c.words))
            << c.name;
}

// A deck the rounds never settle is refused by what its first round did:
// the first point moved while the points pair one for one; else the first
// point left out, bow to stern; else the first point added. Every other
// point, the first and the last among them, stands as it entered and is not
// named. The end says whether the rounds come back to a deck they met.
TEST(EnteredDeckWords, ADeckThatNeverSettlesIsRefusedByThePointItsFirstRoundMoved)
{
    const Points entered{{5, 340}, {50, 390}, {1800, 220}, {4980, 200}};
    const QString opening = QStringLiteral("The design's deck cannot be kept as the profile shows it: the deck's "
                                           "rules and its reading ");
    const QString back = QStringLiteral(", in one round, and bring the deck back to where an earlier round found "
                                        "it, so that the rounds go round the same decks without end. Raise the deck "
                                        "points that stand nearest the seam.");
    const QString further = QStringLiteral(", in one round, and move its points a little further in each round "
                                           "after. Raise the deck points that stand nearest the seam.");
    const struct {
        const char* name;
        Points firstRead;
        bool comesBack;
        QString words;
    } cases[] = {
        {"a point moved", {{5, 340}, {50, 390}, {1800, 220}, {4973, 205}}, true,
         opening + "move its deck point at station 498 cm, 20 cm high, to station 497.3 cm, 20.5 cm high" + back},
        {"a point left out", {{5, 340}, {1800, 220}, {4980, 200}}, false,
         opening + "leave out its deck point at station 5 cm, 39 cm high" + further},
        {"a point added", {{5, 340}, {50, 390}, {1000, 250}, {1800, 220}, {4980, 200}}, true,
         opening + "add a deck point at station 100 cm, 25 cm high" + back},
        {"a point added beside the stern", {{5, 340}, {50, 390}, {1800, 220}, {4900, 230}, {4980, 200}}, false,
         opening + "add a deck point at station 490 cm, 23 cm high" + further},
        {"a point left out and two added", {{5, 340}, {50, 390}, {1000, 250}, {1200, 240}, {4980, 200}}, true,
         opening + "leave out its deck point at station 180 cm, 22 cm high" + back},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnteredDeckRepair::neverSettles(deckOf(entered), deckOf(c.firstRead), c.comesBack).toStdString(),
                  c.words.toStdString())
            << c.name;
}

}  // namespace
