/*
 * Checks the pictures of an 11 by 11 pixel button against fixed colours, together with the mask
 * that says how strongly each pixel is drawn. A test makes a Bubble, lets one of the Create
 * methods paint picture and mask in place, and reads single pixels back through at() and maskAt().
 * In the mask 255 means transparent and 64 means about three quarters opaque; masked() joins both
 * into one image with alpha. CreateBlueButton overwrites all pixels, whereas the green look leaves
 * corners as they were, so what was painted before can show through.
 */
#include "controls/Bubble.h"

#include <QColor>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Returned as a QColor, so that a comparison covers all three channels at once.
QColor at(const Bubble& b, int x, int y)
{
    return b.picture().pixelColor(x, y);
}

// The tests read the mask level from the red channel alone; the other channels are not looked at.
int maskAt(Bubble& b, int x, int y)
{
    return qRed(b.mask().pixel(x, y));
}

}  // namespace

// The size is 11 by 11 before anything is painted. The centre is neither clamped to the picture
// nor checked for sign, so -40 and INT_MAX come back unchanged.
TEST(Bubble, TheCentreIsStoredAsGiven)
{
    Bubble b;
    EXPECT_EQ(b.GetCenterX(), 0);
    EXPECT_EQ(b.GetCenterY(), 0);
    EXPECT_EQ(b.width(), 11);
    EXPECT_EQ(b.height(), 11);
    b.SetCenter(-40, INT_MAX);
    EXPECT_EQ(b.GetCenterX(), -40);
    EXPECT_EQ(b.GetCenterY(), INT_MAX);
}

TEST(Bubble, TheBlueButtonAndItsMask)
{
    Bubble b;
    b.CreateBlueButton();
    struct Case {
        int x, y;
        QColor colour;
        int mask;
    };
    // The samples include both sides of the uneven outline: in row 2 the left edge (0, 2) is
    // transparent while the right edge (10, 2) belongs to the button.
    const Case cases[] = {
        {0, 0, QColor(255, 255, 255), 255}, {5, 5, QColor(90, 165, 231), 64},
        {0, 4, QColor(247, 247, 247), 64},  {0, 2, QColor(255, 255, 255), 255},
        {10, 2, QColor(156, 173, 198), 64}, {5, 0, QColor(24, 24, 99), 64},
        {6, 8, QColor(189, 239, 255), 64},  {10, 10, QColor(255, 255, 255), 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(b, c.x, c.y), c.colour) << c.x << "," << c.y;
        EXPECT_EQ(maskAt(b, c.x, c.y), c.mask) << c.x << "," << c.y;
    }

    // Exactly 14 transparent mask pixels, all at the corners.
    const QPoint transparent[] = {{0, 0}, {1, 0}, {2, 0}, {9, 0}, {10, 0}, {0, 1}, {1, 1},
                                  {10, 1}, {0, 2}, {0, 3}, {0, 9}, {0, 10}, {1, 10}, {10, 10}};
    // The count and the list work together. The 14 listed points are distinct, so if each is
    // transparent and the total is 14, no other pixel can be. These are also the pixels that are
    // pure white in the blue button's colour table.
    int count = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            count += maskAt(b, x, y) == 255 ? 1 : 0;
    EXPECT_EQ(count, 14);
    for (const QPoint& p : transparent)
        EXPECT_EQ(maskAt(b, p.x(), p.y()), 255) << p.x() << "," << p.y();
}

// Every pixel of the blue button, row by row from the top (rows are y,
// columns x): the colours follow no formula, so the whole table is checked.
TEST(Bubble, EveryPixelOfTheBlueButtonIsItsTable)
{
    // clang-format off
    const int table[11][11][3] = {
        {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {165, 165, 198}, {82, 90, 140}, {24, 24, 99}, {24, 24, 99}, {82, 90, 140}, {165, 165, 198}, {255, 255, 255}, {255, 255, 255}},
        {{255, 255, 255}, {255, 255, 255}, {123, 132, 173}, {0, 41, 123}, {107, 132, 189}, {140, 165, 222}, {140, 165, 222}, {107, 132, 189}, {0, 41, 123}, {123, 132, 173}, {255, 255, 255}},
        {{255, 255, 255}, {156, 173, 198}, {0, 49, 132}, {115, 148, 214}, {181, 206, 247}, {214, 231, 255}, {214, 231, 255}, {181, 206, 247}, {115, 148, 214}, {0, 49, 132}, {156, 173, 198}},
        {{255, 255, 255}, {74, 99, 148}, {33, 90, 173}, {99, 148, 222}, {132, 173, 231}, {115, 165, 222}, {115, 165, 222}, {132, 173, 231}, {99, 148, 222}, {33, 90, 173}, {74, 99, 148}},
        {{247, 247, 247}, {16, 57, 123}, {16, 99, 189}, {49, 123, 206}, {82, 148, 222}, {90, 156, 222}, {99, 156, 222}, {99, 156, 222}, {49, 123, 206}, {16, 99, 189}, {16, 57, 123}},
        {{239, 239, 239}, {16, 66, 123}, {0, 99, 189}, {66, 148, 222}, {82, 156, 231}, {90, 165, 231}, {90, 165, 231}, {99, 173, 231}, {74, 156, 222}, {0, 90, 189}, {16, 66, 123}},
        {{239, 239, 239}, {66, 115, 156}, {16, 115, 189}, {74, 165, 231}, {82, 173, 239}, {90, 181, 239}, {99, 181, 239}, {99, 181, 239}, {82, 173, 231}, {16, 115, 189}, {66, 115, 156}},
        {{239, 239, 239}, {132, 173, 189}, {33, 123, 181}, {82, 181, 239}, {99, 189, 247}, {132, 206, 255}, {140, 206, 255}, {107, 198, 247}, {90, 181, 247}, {41, 123, 189}, {132, 173, 198}},
        {{247, 247, 247}, {222, 222, 222}, {115, 156, 189}, {66, 148, 214}, {140, 206, 255}, {181, 239, 255}, {189, 239, 255}, {156, 214, 255}, {66, 148, 214}, {115, 156, 198}, {222, 222, 222}},
        {{255, 255, 255}, {239, 239, 239}, {214, 214, 214}, {148, 173, 206}, {107, 148, 214}, {99, 148, 231}, {107, 165, 239}, {107, 156, 214}, {148, 173, 206}, {214, 214, 214}, {239, 239, 239}},
        {{255, 255, 255}, {255, 255, 255}, {239, 239, 239}, {214, 214, 214}, {206, 206, 206}, {198, 198, 198}, {198, 198, 198}, {206, 206, 206}, {214, 214, 214}, {239, 239, 239}, {255, 255, 255}},
    };
    // clang-format on
    Bubble b;
    b.CreateBlueButton();
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            EXPECT_EQ(at(b, x, y), QColor(table[y][x][0], table[y][x][1], table[y][x][2])) << x << "," << y;
}

// Rows 0 to 2 of the second blue look, over the footprint of each row.
TEST(Bubble, TheSecondBlueLooksTopRowsAreTheirTable)
{
    // Colour i of a row belongs to column first + i. Row 2 starts at column 1 and has nine
    // colours, so it ends at column 9 with black. Pixels outside these spans are not checked here.
    const struct {
        int y, first;
        std::vector<QColor> colours;
    } rows[] = {
        {0, 3, {{247, 247, 247}, {239, 239, 239}, {198, 198, 198}, {222, 222, 222}, {247, 247, 247}}},
        {1, 2, {{239, 239, 239}, {181, 181, 181}, {33, 57, 90}, {74, 132, 214}, {90, 140, 222}, {49, 99, 173}, {90, 90, 90}}},
        {2, 1, {{247, 247, 247}, {140, 140, 140}, {0, 0, 0}, {123, 165, 231}, {189, 214, 247}, {173, 198, 239}, {189, 214, 247}, {8, 33, 49}, {0, 0, 0}}},
    };
    Bubble b;
    b.CreateBlueButton_();
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.colours.size(); ++i)
            EXPECT_EQ(at(b, row.first + int(i), row.y), row.colours[i]) << row.first + int(i) << "," << row.y;
}

// Each other look is painted first to leave its own colours and mask behind. A pixel that
// CreateBlueButton skipped would keep them and differ from the fresh button.
TEST(Bubble, TheBlueButtonRewritesEveryPixelWhateverWasThere)
{
    Bubble fresh;
    fresh.CreateBlueButton();
    for (auto paint : {&Bubble::CreateGreenButton, &Bubble::CreatePurpleButton, &Bubble::CreateBlueButton_}) {
        Bubble b;
        (b.*paint)();
        b.CreateBlueButton();
        EXPECT_EQ(b.picture(), fresh.picture());
        EXPECT_EQ(b.mask(), fresh.mask());
    }
}

TEST(Bubble, TheGreenButtonAndItsPurpleTwin)
{
    Bubble green;
    green.CreateGreenButton();
    Bubble purple;
    purple.CreatePurpleButton();
    EXPECT_EQ(at(green, 5, 8), QColor(224, 255, 152));
    EXPECT_EQ(at(purple, 5, 8), QColor(224, 152, 255));
    // A grey pixel has equal green and blue, so exchanging them leaves it the same in both looks.
    EXPECT_EQ(at(green, 5, 0), QColor(164, 164, 164));
    EXPECT_EQ(at(purple, 5, 0), QColor(164, 164, 164));

    // Row 5 and column 5 cross at (5, 5), so {165, 226, 106} stands in both lists and must be
    // changed in both. The row is not symmetric: its ends are {127, 136, 127} and {141, 149, 141},
    // so a mirrored half would fail.
    const QColor middleRow[] = {{127, 136, 127}, {61, 138, 32},   {123, 195, 58}, {140, 208, 77},
                                {158, 221, 98},  {165, 226, 106}, {159, 224, 100}, {141, 210, 78},
                                {124, 197, 57},  {61, 140, 32},   {141, 149, 141}};
    const QColor middleColumn[] = {{164, 164, 164}, {240, 243, 241}, {176, 206, 156}, {109, 175, 52},
                                   {132, 198, 72},  {165, 226, 106}, {190, 251, 129}, {211, 255, 148},
                                   {224, 255, 152}, {111, 146, 63},  {155, 153, 153}};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(at(green, i, 5), middleRow[i]) << i;
        EXPECT_EQ(at(green, 5, i), middleColumn[i]) << i;
    }
    // Every pixel of the footprint is the green one with green and blue exchanged.
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 11; ++x) {
            const QColor g = at(green, x, y);
            EXPECT_EQ(at(purple, x, y), QColor(g.red(), g.blue(), g.green())) << x << "," << y;
        }
    }
}

TEST(Bubble, TheSecondBlueLookSharesTheGreenBelowItsTopRows)
{
    Bubble green;
    green.CreateGreenButton();
    Bubble b;
    b.CreateBlueButton_();
    // Rows 0 to 2 are left out because there the second blue look has colours of its own; the
    // samples after the loop pick some of them.
    for (int y = 3; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            EXPECT_EQ(at(b, x, y), at(green, x, y)) << x << "," << y;
    EXPECT_EQ(at(b, 3, 2), QColor(0, 0, 0));
    EXPECT_EQ(at(b, 9, 2), QColor(0, 0, 0));
    EXPECT_EQ(at(b, 3, 0), QColor(247, 247, 247));
    EXPECT_EQ(at(b, 8, 1), QColor(90, 90, 90));
}

// The mask's oval is smaller than the painted footprint: the green look has a colour at (10, 5),
// yet the mask hides it. Moving the oval's edge would therefore uncover pixels that are painted
// but not drawn now.
TEST(Bubble, TheOvalMaskLeavesTheLastColumnAndRowTransparent)
{
    for (auto paint : {&Bubble::CreateGreenButton, &Bubble::CreatePurpleButton, &Bubble::CreateBlueButton_}) {
        Bubble b;
        (b.*paint)();
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(maskAt(b, 10, i), 255) << i;
            EXPECT_EQ(maskAt(b, i, 10), 255) << i;
        }
        EXPECT_EQ(maskAt(b, 5, 5), 64);
        EXPECT_EQ(maskAt(b, 0, 0), 255);
    }
    // The corners outside the footprint keep what was there.
    Bubble b;
    // The order matters: blue fills all pixels first, then green paints over it. White at (0, 0)
    // is left from blue, while (1, 8) changes from blue's {222, 222, 222} to green's edge colour.
    b.CreateBlueButton();
    b.CreateGreenButton();
    EXPECT_EQ(at(b, 0, 0), QColor(255, 255, 255));
    EXPECT_EQ(at(b, 1, 8), QColor(127, 136, 127));
}

TEST(Bubble, TheMaskedPictureIsThreeQuartersOpaqueOnTheButton)
{
    Bubble b;
    b.CreateBlueButton();
    const QImage drawn = b.masked();
    // Alpha is 255 less the mask level: 255 - 64 = 191 on the button and 255 - 255 = 0 in the
    // corner.
    EXPECT_EQ(drawn.pixelColor(5, 5).alpha(), 191);
    EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0);
}
