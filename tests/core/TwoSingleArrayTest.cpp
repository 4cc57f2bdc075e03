#include "core/TwoSingleArray.h"

#include "core/TutorName.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <vector>

// Reversing turns every pair round, whole, for an even and an odd count of
// rows, a single row and none; the columns read whole hold the same values
// as the rows read one by one.
TEST(TwoSingleArray, ReversingTurnsEveryPairRound)
{
    ScriptedDialogService dialogs;
    for (const int last : {5, 4, 0, -1}) {
        TwoSingleArray a(last);
        for (int r = 0; r <= last; ++r)
            a.set(r, float(r), float(10 + r));
        a.reverse();
        ASSERT_EQ(a.uBound(), last);
        for (int r = 0; r <= last; ++r) {
            EXPECT_EQ(a.get1(r), float(last - r)) << last << " row " << r;
            EXPECT_EQ(a.get2(r), float(10 + last - r)) << last << " row " << r;
        }
        std::vector<float> xs, ys;
        for (int r = 0; r <= last; ++r) {
            xs.push_back(float(last - r));
            ys.push_back(float(10 + last - r));
        }
        EXPECT_EQ(a.xs(), xs) << last;
        EXPECT_EQ(a.ys(), ys) << last;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// A value is found in column 1 within a millionth, the first row of it;
// one five millionths off is not there.
TEST(TwoSingleArray, AValueIsFoundWithinAMillionth)
{
    TwoSingleArray a;
    a.append(1.0f, 0.0f);
    a.append(2.5f, 7.0f);
    a.append(2.5f, 8.0f);
    EXPECT_EQ(a.hasThis1Value(2.5), 1);
    EXPECT_EQ(a.hasThis1Value(2.5000005), 1);
    EXPECT_EQ(a.hasThis1Value(2.500005), -1);
    EXPECT_EQ(a.hasThis1Value(7.0), -1) << "column 2 is not searched";
}

// The tutor's name is known in any letter case, and only that name.
TEST(TutorName, OnlyTheTutorsNameInAnyCase)
{
    const struct {
        const char* name;
        bool tutor;
    } cases[] = {{"RazivEvoza", true}, {"razivevoza", true}, {"RAZIVEVOZA", true},
                 {"RazivEvozaX", false}, {"Tern", false}, {"Aaa", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TutorName::matches(QLatin1String(c.name)), c.tutor) << c.name;
}
