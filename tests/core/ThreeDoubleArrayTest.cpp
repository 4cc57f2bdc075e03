#include "core/ThreeDoubleArray.h"

#include "support/ScriptedDialogService.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// Rows 0 to last, row r holding r, 10 + r and 20 + r.
ThreeDoubleArray numbered(int last)
{
    ThreeDoubleArray a(last);
    for (int r = 0; r <= last; ++r)
        a.Set(r, r, 10 + r, 20 + r);
    return a;
}

QList<double> column(const ThreeDoubleArray& a, int c)
{
    QList<double> out;
    for (int r = 0; r <= a.UBound(); ++r)
        out << a.Get(c, r);
    return out;
}

}  // namespace

// Reversing turns every row round, whole, for an even and an odd count of
// rows, a single row and none.
TEST(ThreeDoubleArray, ReversingTurnsEveryRowRound)
{
    ScriptedDialogService dialogs;
    for (const int last : {5, 4, 0, -1}) {
        ThreeDoubleArray a = numbered(last);
        a.Reverse();
        ASSERT_EQ(a.UBound(), last);
        for (int r = 0; r <= last; ++r) {
            const int from = last - r;
            EXPECT_EQ(a.Get1(r), from) << last << " row " << r;
            EXPECT_EQ(a.Get2(r), 10 + from) << last << " row " << r;
            EXPECT_EQ(a.Get3(r), 20 + from) << last << " row " << r;
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// A column copied onto another takes its values; a column onto itself or a
// number outside 1 to 3 changes nothing.
TEST(ThreeDoubleArray, ACopiedColumnTakesTheOthersValues)
{
    ScriptedDialogService dialogs;
    ThreeDoubleArray a = numbered(3);
    a.CopyToInternal(1, 3);
    EXPECT_EQ(column(a, 1), QList<double>({20, 21, 22, 23}));
    EXPECT_EQ(column(a, 3), QList<double>({20, 21, 22, 23}));
    for (const auto& [destination, source] : {std::pair{2, 2}, std::pair{0, 2}, std::pair{2, 4}}) {
        ThreeDoubleArray b = numbered(3);
        b.CopyToInternal(destination, source);
        EXPECT_EQ(column(b, 1), QList<double>({0, 1, 2, 3})) << destination << " " << source;
        EXPECT_EQ(column(b, 2), QList<double>({10, 11, 12, 13})) << destination << " " << source;
        EXPECT_EQ(column(b, 3), QList<double>({20, 21, 22, 23})) << destination << " " << source;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}
