/*
 * Checks how the two-, three- and four-column single arrays store, order, search and copy their
 * rows, and what they do when a call is out of range. Most tests build a small array through keys,
 * which numbers the rows in column 2, run one operation and read column 1 back, with column 2
 * showing whether whole rows moved. The classes differ in wording and in whether they report,
 * throw or stay silent, so tests of failures collect messages in a scripted dialog service that
 * must exist before the call.
 */
#include "core/Sing3Array.h"
#include "core/Sing4Array.h"
#include "core/TwoSingleArray.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Column 2 gets each row's starting position, 0 upwards, so a test can tell where a row came from
// after it has moved, even among equal keys.
Sing3Array keys(std::initializer_list<float> column1)
{
    Sing3Array a;
    float tag = 0;
    for (float k : column1)
        a.append(k, tag++, 0);
    return a;
}

QList<float> column1(const Sing3Array& a)
{
    QList<float> c;
    // uBound is the last index, not the count. It is -1 for an empty array, and the loop then
    // gives an empty list.
    for (int r = 0; r <= a.uBound(); ++r)
        c.append(a.get1(r));
    return c;
}

TEST(SingleArrays, ValuesAreHeldInSinglePrecision)
{
    Sing3Array a(0);
    a.set1(0, 0.1f);
    // Widening to double shows the rounding of the stored value: 0.1 itself would compare unequal
    // here.
    EXPECT_EQ(double(a.get1(0)), 0.100000001490116119384765625);
    Sing4Array b(4);
    EXPECT_EQ(b.uBound(), 4);
    // An upper bound of -1 leaves the array without rows.
    b.myRedim(-1);
    EXPECT_EQ(b.uBound(), -1);
}

TEST(SingleArrays, FailuresSpeakInEachClassesWords)
{
    ScriptedDialogService dialogs;
    Sing3Array three(2);
    // Each call below up to get1 on the two-column array is out of range for rows 0 to 2 and adds
    // one message, in this order. The reads also return 0.
    three.insert(4, 1, 2, 3);
    three.remove(3);
    Sing4Array four(2);
    EXPECT_EQ(four.get1(3), 0.0f);
    EXPECT_EQ(four.get2(-1), 0.0f);
    four.insert(4, 1, 2, 3, 4);
    four.set(3, 1, 2, 3, 4);
    four.set(-1, 1, 2, 3, 4);
    TwoSingleArray two(2);
    EXPECT_EQ(two.get1(3), 0.0f);
    EXPECT_EQ(dialogs.messages,
              QStringList({"Exception: Sing3Array insert", "Exception: Sing3Array remove", "Error: Sing4Array@Get1",
                           "Exception: Sing4Array get2", "Exception:Sing4Array:insert", "Exception:Sing4Array:set",
                           "Exception:Sing4Array:set", "Exception:TwoSingleArray:get1"}));
    // The refused inserts and the refused remove leave the number of rows as it was.
    EXPECT_EQ(three.uBound(), 2);
    EXPECT_EQ(four.uBound(), 2);
    // These two calls throw where their neighbours above show a message. The count of 8 further
    // down confirms that they added none.
    EXPECT_THROW(four.get3(3), std::exception);
    EXPECT_THROW(two.insert(4, 1, 2), std::exception);
    // Column numbers outside the class give 0 without a word.
    EXPECT_EQ(three.get(4, 0), 0.0f);
    EXPECT_EQ(four.get(0, 0), 0.0f);
    EXPECT_EQ(dialogs.messages.size(), 8);
}

TEST(SingleArrays, ReverseTurnsTheRowsRound)
{
    Sing3Array a = keys({0, 1, 2, 3});
    a.reverse();
    EXPECT_EQ(column1(a), QList<float>({3, 2, 1, 0}));
    // Row 0 now carries tag 3, so the other columns moved along with the key.
    EXPECT_EQ(a.get2(0), 3.0f);
    Sing3Array odd = keys({0, 1, 2, 3, 4});
    odd.reverse();
    EXPECT_EQ(column1(odd), QList<float>({4, 3, 2, 1, 0}));
}

TEST(SingleArrays, SortCarriesWholeRowsAndIsNotStable)
{
    // The equal keys 1 start with tags 1 and 2 and come out as 2 and 1. The test fixes this order
    // of ties, so a stable sort would fail it.
    Sing3Array a = keys({2, 1, 1, 0});
    a.sort();
    EXPECT_EQ(column1(a), QList<float>({0, 1, 1, 2}));
    // Tags a-d as 0-3: 0 d, 1 c, 1 b, 2 a.
    EXPECT_EQ(a.get2(0), 3.0f);
    EXPECT_EQ(a.get2(1), 2.0f);
    EXPECT_EQ(a.get2(2), 1.0f);
    EXPECT_EQ(a.get2(3), 0.0f);

    Sing4Array b;
    TwoSingleArray c;
    // Rows go in from 90 down to 0, fully reversed, with the negated key beside each to show that
    // pairs stay together.
    for (int r = 90; r >= 0; --r) {
        b.append(float(r), float(-r), 0, 0);
        c.append(float(r), float(-r));
    }
    b.sort();
    c.sort();
    for (int r = 0; r <= 90; ++r) {
        EXPECT_EQ(b.get1(r), float(r));
        EXPECT_EQ(b.get2(r), float(-r));
        EXPECT_EQ(c.get1(r), float(r));
    }
}

TEST(SingleArrays, PutMeInOrderMovesOneRowToItsPlace)
{
    struct Case {
        std::initializer_list<float> before;
        int row;
        QList<float> after;
        int index;
    };
    // Only the named row is out of place; the others are already ascending. In the first case 3.5
    // leaves row 0 and lands at index 2, between 3 and 4. In the second, the 3 from row 4 goes
    // behind the equal 3, to index 3. Row 7 is past the end: the array stays as it is and 7 comes
    // back.
    for (const Case& c : {Case{{3.5, 2, 3, 4, 5}, 0, {2, 3, 3.5, 4, 5}, 2}, Case{{1, 2, 3, 4, 3}, 4, {1, 2, 3, 3, 4}, 3},
                          Case{{1, 2, 9, 4, 5}, 2, {1, 2, 4, 5, 9}, 4}, Case{{1, 2, 0, 4, 5}, 2, {0, 1, 2, 4, 5}, 0},
                          Case{{1, 2, 3, 4, 5}, 7, {1, 2, 3, 4, 5}, 7}}) {
        Sing3Array a = keys(c.before);
        EXPECT_EQ(a.putMeInOrder(c.row), c.index);
        EXPECT_EQ(column1(a), c.after);
    }
    ScriptedDialogService dialogs;
    Sing3Array a = keys({1, 2, 3, 4, 5});
    // A negative row is reported and gives 0, unlike a row past the end, which gives back its own
    // number.
    EXPECT_EQ(a.putMeInOrder(-1), 0);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: Sing3Array putMeInOrder"}));
}

TEST(SingleArrays, SearchesUseTheirTolerances)
{
    Sing3Array a = keys({2});
    // A difference of about 0.000005 still counts as equal, while one of about 0.00001 does not.
    EXPECT_EQ(a.hasThisValue_ar1(2.000005f), 0);
    EXPECT_EQ(a.hasThisValue_ar1(2.00001f), -1);
    TwoSingleArray two;
    two.append(0.1f, 0);
    EXPECT_EQ(two.hasThis1Value(0.1), 0);
    EXPECT_EQ(TwoSingleArray().hasThis1Value(0.1), -1);

    Sing3Array same = keys({1, 2, 1.000001f, 1});
    // A row never matches itself, so row 1, the only 2, gives -1. The answers need not be mutual:
    // row 2 names row 0, but row 0 names row 3.
    EXPECT_EQ(same.sameAsMe_ar1(0), 3);
    EXPECT_EQ(same.sameAsMe_ar1(1), -1);
    EXPECT_EQ(same.sameAsMe_ar1(2), 0);
    EXPECT_EQ(same.sameAsMe_ar1(3), 0);
    // The starting values 7 and 8 are arbitrary marks: an exact hit must leave both bounds
    // untouched.
    int lower = 7, upper = 8;
    EXPECT_EQ(same.findUnsorted(1, true, 2, lower, upper), 0);
    EXPECT_EQ(lower, 7);
    EXPECT_EQ(upper, 8);
}

TEST(SingleArrays, RemoveTooBigValueKeepsTheLimit)
{
    Sing3Array a = keys({1, 5, 3, 4, 2, 3.00001f});
    // Only values above the limit go: 3 stays and 3.00001 is removed. The rows left keep their
    // order and their tags, so the 3 still has tag 2.
    a.removeTooBigValue_ar1(3);
    EXPECT_EQ(column1(a), QList<float>({1, 3, 2}));
    EXPECT_EQ(a.get2(1), 2.0f);
}

TEST(SingleArrays, CopiesCheckSizesAndColumns)
{
    ScriptedDialogService dialogs;
    Sing3Array five = keys({1, 2, 3, 4, 5});
    Sing3Array six = keys({1, 2, 3, 4, 5, 6});
    // Four refused copies, each with its own message: a source of another size, a column 4 that
    // the class lacks, then a bad destination and a bad source. The data must be unchanged
    // afterwards.
    five.copyAnotherIntoMe(six);
    five.copyIntoMe(4, {9});
    five.copyToInternal(4, 1);
    five.copyToInternal(1, 0);
    EXPECT_EQ(dialogs.messages,
              QStringList({"CopyAnotherIntoMe passed a Sing3Array of a different size.",
                           "copyIntoMe passed a <which> value that is out of bounds",
                           "Sing3Array:copyToInternal passed a <destination> that is out of range",
                           "Sing3Array:copyToInternal passed a <source> that is out of range"}));
    EXPECT_EQ(column1(five), QList<float>({1, 2, 3, 4, 5}));

    // A list shorter than the array overwrites the first rows and leaves the rest: 4 and 5 stay.
    five.copyIntoMe(1, {9, 8, 7});
    EXPECT_EQ(column1(five), QList<float>({9, 8, 7, 4, 5}));
    // The destination column comes first, then the source: column 3 receives column 1.
    five.copyToInternal(3, 1);
    EXPECT_EQ(five.get3(2), 7.0f);

    Sing4Array four(1);
    // The four-column class ignores column numbers outside 1 to 4 without a message, so the count
    // stays at 4. In the next call the array has two rows, and the third value of the list is
    // dropped.
    four.CopyTo(5, {1, 2});
    four.CopyTo(4, {1, 2, 3});
    four.CopyToInternal(1, 4);
    four.CopyToInternal(0, 2);
    EXPECT_EQ(four.get4(1), 2.0f);
    EXPECT_EQ(four.get1(1), 2.0f);
    EXPECT_EQ(dialogs.messages.size(), 4);
}

// Each value a float can hold, finite or not, in each column and each row of
// a few rows: only infinities and NaNs, of either sign and any payload, are
// not finite.
TEST(SingleArrays, AllFiniteFindsEveryValueThatIsNoNumberInAnyCell)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float value;
        bool finite;
    } values[] = {
        {0.0f, true},
        {-0.0f, true},
        {std::numeric_limits<float>::max(), true},
        {std::numeric_limits<float>::lowest(), true},
        {std::numeric_limits<float>::denorm_min(), true},
        {-std::numeric_limits<float>::min(), true},
        {inf, false},
        {-inf, false},
        {nan, false},
        {-nan, false},
        {std::bit_cast<float>(0x7f800001u), false},
        {std::bit_cast<float>(0xffffffffu), false},
    };
    // An array without rows counts as finite.
    EXPECT_TRUE(Sing4Array().allFinite());
    for (const auto& [value, finite] : values) {
        for (int column = 1; column <= 4; ++column) {
            for (int row = 0; row < 3; ++row) {
                Sing4Array rows(2);
                for (int r = 0; r <= 2; ++r)
                    rows.set(r, 1.5f, -2.0f, 1e30f, -1e-30f);
                // The same numbers as the fill above, so the array differs from a finite one in a
                // single cell and a wrong answer points to that cell.
                float cells[4] = {1.5f, -2.0f, 1e30f, -1e-30f};
                cells[column - 1] = value;
                rows.set(row, cells[0], cells[1], cells[2], cells[3]);
                EXPECT_EQ(rows.allFinite(), finite) << value << " in column " << column << ", row " << row;
            }
        }
    }
}

// The polygon's distance column is worked from each row's own first two
// columns, in one pass, and the whole-column reads show each column as it
// stands: the rows are a 3-4-5 and a 5-12-13 triangle, a point at the origin
// and one on an axis.
TEST(SingleArrays, ColumnThreeIsWorkedFromColumnsOneAndTwoOfItsOwnRow)
{
    const struct {
        float x, y, distance;
    } rows[] = {{3, 4, 5}, {-5, 12, 13}, {0, 0, 0}, {0, -7.5f, 7.5f}};
    Sing4Array polygon;
    // Column 3 starts at -1, which no distance can equal, so a row left out would show. Column 4
    // holds 100 + x to prove that the pass leaves it alone.
    for (const auto& r : rows)
        polygon.append(r.x, r.y, -1, 100 + r.x);
    polygon.set3FromColumns12([](float x, float y) { return std::sqrt(x * x + y * y); });
    // Both sizes are asserted before the loop because it indexes the columns directly.
    ASSERT_EQ(polygon.uBound(), 3);
    ASSERT_EQ(polygon.values3().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(polygon.values1()[i], rows[i].x);
        EXPECT_EQ(polygon.values2()[i], rows[i].y);
        EXPECT_FLOAT_EQ(polygon.values3()[i], rows[i].distance);
        EXPECT_FLOAT_EQ(polygon.get3(i), rows[i].distance);
        EXPECT_EQ(polygon.values4()[i], 100 + rows[i].x);
    }
}

}  // namespace
