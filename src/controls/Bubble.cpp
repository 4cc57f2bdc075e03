/*
 * Paints small round buttons from fixed colour tables into a picture and keeps a separate grey
 * mask that says how transparent each pixel is. One painter copies a whole square table and
 * derives the mask from its white pixels. The others share paintFootprint, which writes only the
 * round area and draws the mask as an oval. The mask is made on first request, and masked() joins
 * the two into a picture with alpha. The centre is only stored for whoever draws the button and
 * has no effect on the painting.
 */
#include "controls/Bubble.h"

#include <QColor>
#include <QPainter>

#include <array>
#include <utility>

namespace {

// One table colour, each channel from 0 to 255.
struct Rgb {
    int r;
    int g;
    int b;
};

// The blue button, row by row from the top (rows are y, columns x).
// clang-format off
const Rgb blueButton[Bubble::kSide][Bubble::kSide] = {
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

// The green button over its round footprint (entries outside it are never
// painted): grey edge, a near-white highlight in row 1, a dark green ring and
// a green that grows lighter towards the bottom, brightest in row 8.
const Rgb greenButton[Bubble::kSide][Bubble::kSide] = {
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {164, 164, 164}, {164, 164, 164}, {164, 164, 164}, {164, 164, 164}, {164, 164, 164}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {{0, 0, 0}, {0, 0, 0}, {127, 136, 127}, {204, 224, 175}, {230, 238, 223}, {240, 243, 241}, {231, 241, 227}, {205, 226, 177}, {141, 149, 141}, {0, 0, 0}, {0, 0, 0}},
    {{0, 0, 0}, {127, 136, 127}, {131, 178, 85}, {149, 190, 113}, {169, 201, 144}, {176, 206, 156}, {170, 204, 147}, {150, 191, 115}, {132, 180, 84}, {141, 149, 141}, {0, 0, 0}},
    {{127, 136, 127}, {40, 107, 16}, {81, 151, 28}, {92, 161, 38}, {104, 171, 48}, {109, 175, 52}, {105, 173, 49}, {93, 163, 38}, {82, 153, 28}, {40, 108, 16}, {141, 149, 141}},
    {{127, 136, 127}, {49, 121, 22}, {98, 171, 39}, {112, 182, 52}, {126, 194, 67}, {132, 198, 72}, {127, 196, 68}, {113, 184, 53}, {99, 173, 39}, {49, 123, 22}, {141, 149, 141}},
    {{127, 136, 127}, {61, 138, 32}, {123, 195, 58}, {140, 208, 77}, {158, 221, 98}, {165, 226, 106}, {159, 224, 100}, {141, 210, 78}, {124, 197, 57}, {61, 140, 32}, {141, 149, 141}},
    {{127, 136, 127}, {70, 153, 39}, {142, 217, 71}, {161, 231, 94}, {182, 245, 119}, {190, 251, 129}, {183, 249, 122}, {162, 233, 95}, {143, 219, 69}, {70, 155, 39}, {141, 149, 141}},
    {{127, 136, 127}, {78, 156, 45}, {157, 220, 81}, {179, 235, 108}, {202, 249, 137}, {211, 255, 148}, {203, 253, 140}, {180, 237, 109}, {159, 222, 80}, {78, 158, 45}, {141, 149, 141}},
    {{0, 0, 0}, {127, 136, 127}, {167, 220, 83}, {190, 235, 110}, {214, 249, 141}, {224, 255, 152}, {216, 253, 143}, {191, 237, 112}, {168, 222, 82}, {141, 149, 141}, {0, 0, 0}},
    {{0, 0, 0}, {0, 0, 0}, {127, 136, 127}, {94, 134, 46}, {106, 143, 58}, {111, 146, 63}, {107, 145, 59}, {95, 136, 46}, {141, 149, 141}, {0, 0, 0}, {0, 0, 0}},
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {155, 153, 153}, {155, 153, 153}, {155, 153, 153}, {155, 153, 153}, {155, 153, 153}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
};
// clang-format on

// Rows 0 to 2 of the second blue look, over the footprint of each row.
const std::array<Rgb, 5> blueTopRow0 = {
    {{247, 247, 247}, {239, 239, 239}, {198, 198, 198}, {222, 222, 222}, {247, 247, 247}}};
// Seven colours, for columns 2 to 8.
const std::array<Rgb, 7> blueTopRow1 = {
    {{239, 239, 239}, {181, 181, 181}, {33, 57, 90}, {74, 132, 214}, {90, 140, 222}, {49, 99, 173}, {90, 90, 90}}};
// Nine colours, for columns 1 to 9.
const std::array<Rgb, 9> blueTopRow2 = {{{247, 247, 247},
                                         {140, 140, 140},
                                         {0, 0, 0},
                                         {123, 165, 231},
                                         {189, 214, 247},
                                         {173, 198, 239},
                                         {189, 214, 247},
                                         {8, 33, 49},
                                         {0, 0, 0}}};

// First and last column of the round footprint in each row.
constexpr std::array<int, Bubble::kSide> footFirst = {3, 2, 1, 0, 0, 0, 0, 0, 1, 2, 3};
// The last column is included: row 0 runs from 3 to 7, which is 5 pixels, and rows 3 to 7 take all
// 11. The rows add up to 97 pixels.
constexpr std::array<int, Bubble::kSide> footLast = {7, 8, 9, 10, 10, 10, 10, 10, 9, 8, 7};

// Gives the colour for a picture column and row. The caller must keep y within 0 to 2 and x within
// that row's footprint, because the tables hold nothing else and the index is not checked.
Rgb blueTop(int x, int y)
{
    // The row tables start at the first footprint column, so in row 1 column 2 is entry 0 and
    // column 8 is entry 6.
    const int i = x - footFirst[static_cast<size_t>(y)];
    if (y == 0)
        return blueTopRow0[static_cast<size_t>(i)];
    if (y == 1)
        return blueTopRow1[static_cast<size_t>(i)];
    return blueTopRow2[static_cast<size_t>(i)];
}

// All three channels are equal, so a mask level can be read back from any one of them, as masked()
// does with red.
QColor grey(int level)
{
    return QColor(level, level, level);
}

}  // namespace

Bubble::Bubble()
    : image(kSide, kSide, QImage::Format_ARGB32)
{
    // A new QImage holds undefined pixels. The footprint painters leave the corners alone, so this
    // white is what stays there.
    image.fill(Qt::white);
}

// Returns the mask itself, not a copy, so whatever is written through the reference changes later
// results of masked().
QImage& Bubble::mask()
{
    if (maskImage.isNull()) {
        // Given the size of the picture, so that one pair of coordinates fits both.
        maskImage = QImage(image.size(), QImage::Format_RGB32);
        maskImage.fill(grey(0));
    }
    return maskImage;
}

void Bubble::SetCenter(int x, int y)
{
    CenterX = x;
    CenterY = y;
}

int Bubble::GetCenterX() const
{
    return CenterX;
}

int Bubble::GetCenterY() const
{
    return CenterY;
}

void Bubble::CreateBlueButton()
{
    QImage& m = mask();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The table is indexed row first, while setPixelColor takes the column first.
            const Rgb c = blueButton[y][x];
            image.setPixelColor(x, y, QColor(c.r, c.g, c.b));
        }
    }
    // Pure white is the surroundings; every other pixel belongs to the button.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Rgb c = blueButton[y][x];
            // Only exact white counts: the (247, 247, 247) at the left of row 4 is a shadow pixel
            // and gets kMaskLevel, while the corner pixels get 255.
            const bool white = c.r == 255 && c.g == 255 && c.b == 255;
            m.setPixelColor(x, y, grey(white ? 255 : kMaskLevel));
        }
    }
}

void Bubble::CreateGreenButton()
{
    paintFootprint(false, false);
}

void Bubble::CreateBlueButton_()
{
    paintFootprint(true, false);
}

// Exchanging green and blue turns the green shades purple: (98, 171, 39) becomes (98, 39, 171).
void Bubble::CreatePurpleButton()
{
    paintFootprint(false, true);
}

// The trailing underscore keeps the parameter apart from the function blueTop, which the body
// calls.
void Bubble::paintFootprint(bool blueTop_, bool swapGreenBlue)
{
    QImage& m = mask();
    for (int y = 0; y < kSide; ++y) {
        // Pixels outside the footprint keep their earlier colour, so painting over another look
        // does not clear the corners.
        for (int x = footFirst[static_cast<size_t>(y)]; x <= footLast[static_cast<size_t>(y)]; ++x) {
            // The row test must come before the call, since blueTop() has colours for the first
            // three rows only.
            Rgb c = blueTop_ && y <= 2 ? blueTop(x, y) : greenButton[y][x];
            // Works on a copy of the entry, so the shared table keeps its colours.
            if (swapGreenBlue)
                std::swap(c.g, c.b);
            image.setPixelColor(x, y, QColor(c.r, c.g, c.b));
        }
    }
    // The mask follows an oval whose box ends before the last column and row,
    // not the footprint.
    QPainter p(&m);
    // Smoothed edges would bring in levels between the two; without them the mask holds only 255
    // and kMaskLevel.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Resets the whole mask first, so that nothing of an earlier button's shape remains.
    p.fillRect(QRect(0, 0, m.width(), m.height()), grey(255));
    // The default pen is black, which as a mask level would put a fully opaque rim around the
    // oval.
    p.setPen(Qt::NoPen);
    p.setBrush(grey(kMaskLevel));
    // The picture is square, so its width serves for both sides: 11 - 1 gives a box of 10 by 10.
    p.drawEllipse(QRect(0, 0, image.width() - 1, image.width() - 1));
}

// Not const, because asking for the mask may create it. A picture that was never painted therefore
// comes out fully opaque.
QImage Bubble::masked()
{
    const QImage& m = mask();
    // The alpha is written to this copy, so the stored picture stays opaque and can be masked
    // again after a change.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            QColor c = out.pixelColor(x, y);
            // Mask and alpha run in opposite directions: level 64 gives alpha 191, 255 gives 0 and
            // 0 gives 255.
            c.setAlpha(255 - qRed(m.pixel(x, y)));
            out.setPixelColor(x, y, c);
        }
    }
    return out;
}
