#include "ConstraintFixture.h"
#include "DrawnSideOutline.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "support/RealColourPick.h"
#include "geometry/XsecGroup.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <vector>

#include <QCheckBox>

namespace {

// The pixel of a world point on the canvas.
QPoint pixelOf(const cnIsotropic& c, double x, double y)
{
    return {static_cast<int>(std::lround(x * c.xToPixel)) + c.xZeroPix,
            static_cast<int>(std::lround(y * c.yToPixel)) + c.yZeroPix};
}

// Below the flag squares.
constexpr int FlagRows = 15;

}  // namespace

TEST_F(ConstraintWindow, TheSectionViewFitsTheSectionAndFollowsTheCanvasSize)
{
    open();
    EXPECT_EQ(w->cnXS->xMin, -291);
    EXPECT_EQ(w->cnXS->xMax, 291);
    EXPECT_EQ(w->cnXS->yMin, -150);
    EXPECT_EQ(w->cnXS->yMax, k.SV->iHighestDeck + 10);
    EXPECT_EQ(w->cnXS->image().size(), w->cnXSHost->size());
    const double scale = w->cnXS->xToPixel;

    const int extra = w->height() - w->body->height();
    w->resize(1220, 922 + extra);
    QApplication::processEvents();
    EXPECT_EQ(w->cnXS->image().size(), w->cnXSHost->size());
    EXPECT_GT(w->cnXS->xToPixel, scale);
    // Redrawn at the new scale: the water fills the bottom corner.
    const QImage& picture = w->cnXS->image();
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() - 1), QColor(Qt::white));

    // A repaint asked by the system keeps the picture.
    const QImage before = w->cnXS->image().copy();
    w->cnXSHost->repaint();
    EXPECT_EQ(w->cnXS->image(), before);
    EXPECT_EQ(w->cnXSHost->grab().toImage().convertToFormat(before.format()).pixelColor(10, before.height() - 10),
              before.pixelColor(10, before.height() - 10));
}

TEST_F(ConstraintWindow, APickInTheStripChoosesAStationWithinTheLimits)
{
    open();
    w->bowLimitCM = 30;
    w->sternLimitCM = 470;
    w->slLocation->setRange(30, 470);
    const cnIsotropic& strip = *w->cnSection;
    QTest::mouseClick(w->cnSectionHost, Qt::LeftButton, Qt::NoModifier, pixelOf(strip, 150, 0));
    EXPECT_EQ(w->locationCM, 30);
    EXPECT_EQ(w->slLocation->value(), 30);
    EXPECT_EQ(w->stLocation->text(), QStringLiteral("30"));
    EXPECT_TRUE(w->tiMarkLocation->isActive());

    QTest::mouseClick(w->cnSectionHost, Qt::LeftButton, Qt::NoModifier, QPoint(w->cnSectionHost->width() - 1, 5));
    EXPECT_EQ(w->locationCM, 470);
    EXPECT_EQ(w->slLocation->value(), 470);
    EXPECT_EQ(w->stLocation->text(), QStringLiteral("470"));

    QTest::mouseClick(w->cnSectionHost, Qt::LeftButton, Qt::NoModifier, pixelOf(strip, 2500, 0));
    EXPECT_NEAR(w->locationCM, 250, 1);

    // The slider moves the station as well.
    w->slLocation->setValue(100);
    EXPECT_EQ(w->locationCM, 100);
    EXPECT_EQ(w->stLocation->text(), QStringLiteral("100"));
    // Its keys step a centimetre, a page 20.
    QTest::keyClick(w->slLocation, Qt::Key_Right);
    EXPECT_EQ(w->locationCM, 101);
    QTest::keyClick(w->slLocation, Qt::Key_PageUp);
    EXPECT_EQ(w->locationCM, 121);
    EXPECT_EQ(w->stLocation->text(), QStringLiteral("121"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(ConstraintWindow, TheStripShowsPlanOrProfile)
{
    open();
    EXPECT_EQ(w->cnSection->yMax, (store.get2(WriteReadCore::iSeamMaxWth) + 10) / 2);
    QTest::mouseClick(w->rbSideLoc, Qt::LeftButton);
    EXPECT_EQ(w->cnSection->xMin, -10);
    EXPECT_EQ(w->cnSection->xMax, store.get2(WriteReadCore::iLength) + 10);
    EXPECT_EQ(w->cnSection->yMin, -(store.get2(WriteReadCore::iRockMaxDrft) + 10));
    EXPECT_EQ(w->cnSection->yMax, k.SV->iHighestDeck + 10);
    // The station line stands at the station (its column rounded down).
    const cnIsotropic& strip = *w->cnSection;
    const int column = static_cast<int>(std::floor(10.0 * w->locationCM * strip.xToPixel)) + strip.xZeroPix;
    EXPECT_EQ(strip.image().pixelColor(column, 2), k.PAL->colorLocation);
}

TEST_F(ConstraintWindow, ASectionWhoseAreaCannotBeMetIsFlagged)
{
    open();
    const int s = w->locationCM;
    const QImage plain = w->cnXS->image().copy();
    EXPECT_NE(plain.pixelColor(0, 0), k.PAL->colorAreaTooBig);
    k.XG->axXS[static_cast<std::size_t>(s)].iTypeBottom = 13;
    w->DrawLocationXS(s);
    const QImage& flagged = w->cnXS->image();
    EXPECT_EQ(flagged.pixelColor(0, 0), k.PAL->colorAreaTooBig);
    EXPECT_EQ(flagged.pixelColor(14, 14), k.PAL->colorAreaTooBig);
    EXPECT_EQ(flagged.pixelColor(flagged.width() - 1, 0), k.PAL->colorAreaTooBig);
    EXPECT_EQ(flagged.pixelColor(flagged.width() - 15, 14), k.PAL->colorAreaTooBig);
    EXPECT_NE(flagged.pixelColor(15, 15), k.PAL->colorAreaTooBig);

    // The outline is drawn in the area-too-big colour: a colour of its own
    // here, so the red discs do not count.
    k.PAL->colorAreaTooBig = QColor(1, 2, 3);
    w->DrawLocationXS(s);
    const QImage& outlined = w->cnXS->image();
    int outline = 0;
    for (int y = FlagRows; y < outlined.height(); ++y) {
        for (int x = 0; x < outlined.width(); ++x)
            outline += outlined.pixelColor(x, y) == QColor(1, 2, 3) ? 1 : 0;
    }
    EXPECT_GT(outline, 100);
}

TEST_F(ConstraintWindow, TheForbiddenRegionsFollowTheAngles)
{
    open();
    const CrossSection& s = k.XG->axXS[static_cast<std::size_t>(w->locationCM)];
    ASSERT_TRUE(typeAndLeave(w->efMaxWatAng, QStringLiteral("70")));
    ASSERT_TRUE(typeAndLeave(w->efMaxKeelAng, QStringLiteral("75")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->tiAngle->isActive(); }, 3000));
    // The corner lies on the water-angle line from the waterline point.
    EXPECT_NEAR(w->Y_ip, -(s.rWatHalfWth + w->X_ip) * std::tan(70 * 0.017453293), 1e-6);
    // Outboard of the water line, just below the waterline, is the water
    // angle's colour on both halves.
    const QImage& picture = w->cnXS->image();
    const QPoint left = pixelOf(*w->cnXS, -s.rWatHalfWth - 20, -3);
    const QPoint right = pixelOf(*w->cnXS, s.rWatHalfWth + 20, -3);
    EXPECT_EQ(picture.pixelColor(left), w->cnMaxWatAng->myColor);
    EXPECT_EQ(picture.pixelColor(right), w->cnMaxWatAng->myColor);

    // A stored angle a file brought in outside the fields' range still
    // draws a corner.
    store.set2(WriteReadCore::iMaxWatAngDeg, 45);
    store.set2(WriteReadCore::iMaxKeelAngDeg, 45);
    w->GetIntersectionPoint();
    EXPECT_TRUE(std::isfinite(w->X_ip) && std::isfinite(w->Y_ip));
    w->DrawLocationXS(w->locationCM);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// With the side free, the corner and its mirror image each carry a red disc
// of radius 3 mm. The canvas fills a disc in the box one millimetre left of
// and above the circle about its centre, so every red pixel lies within
// 3 + √2 mm of a corner (and a pixel and a half more), and the pixel of the
// box's own centre is red.
TEST_F(ConstraintWindow, TheCornersCarryRedDiscsOfThreeMillimetres)
{
    open();
    ASSERT_FALSE(w->cbUnderwaterAng->isChecked());
    const cnIsotropic& view = *w->cnXS;
    const QImage& picture = view.image();
    const QColor red(255, 0, 0);
    const double slack = 1.5 / view.xToPixel;  // a pixel and a half, in mm
    int reds = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != red)
                continue;
            ++reds;
            const double wx = (x - view.xZeroPix) / view.xToPixel;
            const double wy = (y - view.yZeroPix) / view.yToPixel;
            const double fromCorner = std::min(std::hypot(wx - w->X_ip, wy - w->Y_ip),
                                               std::hypot(wx + w->X_ip, wy - w->Y_ip));
            EXPECT_LE(fromCorner, 3.0 + std::sqrt(2.0) + slack) << "red at pixel " << x << ", " << y;
            if (fromCorner > 3.0 + std::sqrt(2.0) + slack)
                return;
        }
    }
    EXPECT_GT(reds, 0);
    for (const double x : {w->X_ip, -w->X_ip})
        EXPECT_EQ(picture.pixelColor(pixelOf(view, x - 1, w->Y_ip + 1)), red) << "the disc about " << x;
}

// Side type 4 is the old code of the Bezier side: the section view draws it
// as one.
TEST_F(ConstraintWindow, AnOldCodeBezierSideDrawsItsSide)
{
    store.set2(WriteReadCore::iSideType, 4);
    open();
    const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(w->locationCM)];
    EXPECT_EQ(sideHeightsMissed(*w->cnXS, section, w->cnLocation->myColor), QStringList());
}

// A colour picked in a square becomes that square's palette colour, and that
// one only: every square of the strip and of the constraint regions in turn.
TEST_F(ConstraintWindow, AColourPickedInASquareIsThatSquaresPaletteColour)
{
    open();
    Palette& p = *k.PAL;
    const struct {
        squColor* square;
        QColor* colour;
    } squares[] = {
        {w->cnBirdSeam, &p.colorBirdSeam}, {w->cnBirdWater, &p.colorBirdWater},
        {w->cnSideSeam, &p.colorSideSeam}, {w->cnRocker, &p.colorRocker},
        {w->cnSideDeck, &p.colorSideDeck}, {w->cnLocation, &p.colorLocation},
        {w->cnMaxWatAng, &p.colorWatAng},  {w->cnMaxKeelAng, &p.colorKeelAng},
        {w->cnAddAng, &p.colorAddAng},
    };
    if (!w->cbUnderwaterAng->isChecked())
        QTest::mouseClick(w->cbUnderwaterAng, Qt::LeftButton);
    ASSERT_TRUE(w->cnAddAng->isVisible());
    for (int i = 0; i < static_cast<int>(std::size(squares)); ++i) {
        SCOPED_TRACE(squares[i].square->objectName().toStdString());
        std::vector<QColor> before;
        for (const auto& s : squares)
            before.push_back(*s.colour);
        const QColor picked(20 + i, 40, 60 + 3 * i);
        ASSERT_TRUE(pickInTheColourDialog(squares[i].square, Qt::ControlModifier, picked));
        EXPECT_EQ(squares[i].square->myColor, picked);
        for (int j = 0; j < static_cast<int>(std::size(squares)); ++j)
            EXPECT_EQ(*squares[j].colour, j == i ? picked : before[j]) << "square " << j;
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}
