// The paragraph that tells where a design's deck points stand once the
// profile's rules and the reading moved them as it entered: each point that
// moved, from where it came to where it stands, while the points still pair
// one for one; every point the deck keeps and every point it had, bow to
// stern, once they do not.

#include "core/TwoIntArray.h"
#include "design/EnteredDeckRepair.h"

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

}  // namespace
