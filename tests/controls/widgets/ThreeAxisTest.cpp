/*
 * Drives a control with three draggable buttons, numbered 1 to 3, each placed 20 pixels from its
 * own origin. A hit test records the number of the button under a point as the current drag, or -1
 * for none. Drawing goes through a buffer: PrepareBuffer makes it, RedrawEntireBuffer fills it and
 * BlitEntireBuffer carries it to the screen picture. Mouse events reach the owner's callbacks, and
 * the answer to a press decides whether drags follow.
 */
#include "controls/widgets/ThreeAxis.h"

#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads the recorded angles, and can be refused a buffer.
class Axis : public ThreeAxis {
public:
    int angleRL() const { return AngleRL; }
    int angleUD() const { return AngleUD; }
    int angleTilt() const { return AngleTilt; }
    bool refusePicture = false;

protected:
    // A null image stands for a failed allocation. The flag is read at each call, so it must be
    // set before PrepareBuffer.
    QImage newPicture(int w, int h) override { return refusePicture ? QImage() : ThreeAxis::newPicture(w, h); }
};

class RotationControl : public testing::Test {
protected:
    void SetUp() override
    {
        // The size comes first because PrepareBuffer makes the buffer as large as the control.
        axis.resize(67, 173);
        axis.PrepareBuffer();
    }

    // Declared before the control, so it is there to record messages raised during the control's
    // construction and is destroyed after it.
    ScriptedDialogService dialogs;
    Axis axis;
};

// A colour drawn three quarters opaque over another.
int blend(int over, int under)
{
    // The weights 191 and 64 add up to 255, and the 127 rounds to the nearest whole number: 107
    // over 255 gives 36884 / 255, which is 144.
    return (over * 191 + under * 64 + 127) / 255;
}

}  // namespace

TEST_F(RotationControl, ConstructionPlacesTheButtonsAtAngleZero)
{
    EXPECT_EQ(axis.GetRadius(), 20);
    EXPECT_EQ(axis.GetCurrentDrag(), -1);
    const int originY[] = {33, 86, 140};
    for (int index = 1; index <= 3; ++index) {
        EXPECT_EQ(axis.GetOriginX(index), 33);
        EXPECT_EQ(axis.GetOriginY(index), originY[index - 1]);
    }
    // At angle zero button 1 sits 20 below its origin, button 2 sits 20 to the right and button 3
    // sits 20 above: 140 - 20 = 120.
    EXPECT_EQ(QPoint(axis.DragRL->GetCenterX(), axis.DragRL->GetCenterY()), QPoint(33, 53));
    EXPECT_EQ(QPoint(axis.DragUD->GetCenterX(), axis.DragUD->GetCenterY()), QPoint(53, 86));
    EXPECT_EQ(QPoint(axis.DragTilt->GetCenterX(), axis.DragTilt->GetCenterY()), QPoint(33, 120));
    EXPECT_EQ(axis.DragRL->picture().pixelColor(5, 5), QColor(90, 165, 231));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RotationControl, HitTestsFollowTheButtonsMasks)
{
    struct Case {
        int x, y;
        bool hit;
        int drag;
    };
    // A mask pixel is the point minus the button's centre plus 5, so offsets from -4 to 4 use
    // pixels 1 to 9. For (57, 90) on button 2 that is pixel (9, 9).
    const Case cases[] = {
        {33, 53, true, 1},  {53, 86, true, 2},  {33, 120, true, 3}, {33, 33, false, -1},
        {37, 49, true, 1},  // (+4, -4): mask pixel (9, 1) is on the button
        {29, 49, false, -1}, // (-4, -4): mask pixel (1, 1) is transparent
        {38, 53, false, -1}, // (+5, 0): outside the 9 by 9 box
        {57, 90, true, 2},
    };
    for (const Case& c : cases) {
        // 7 is no button's number, so a value left over from before cannot pass for a result; a
        // miss has to write -1.
        axis.SetCurrentDrag(7);
        EXPECT_EQ(axis.ClickedDragBubble(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(axis.GetCurrentDrag(), c.drag) << c.x << "," << c.y;
    }
    // This call finds button 3 too, not just button 1.
    EXPECT_TRUE(axis.ClickedDragRL_(33, 120));
    EXPECT_EQ(axis.GetCurrentDrag(), 3);

    // A button moved anywhere is hit where it is, unchecked.
    axis.DragUD->SetCenter(-3, 300);
    // The point lies outside the 67 by 173 control, and the hit test still follows the button's
    // centre there; its former place no longer answers.
    EXPECT_TRUE(axis.ClickedDragBubble(-3, 300));
    EXPECT_EQ(axis.GetCurrentDrag(), 2);
    EXPECT_FALSE(axis.ClickedDragBubble(53, 86));
}

TEST_F(RotationControl, SmallStateIsKeptAsGiven)
{
    axis.SetLastMouse(12, -7);
    EXPECT_EQ(axis.GetLastMouseX(), 12);
    EXPECT_EQ(axis.GetLastMouseY(), -7);
    axis.SetCurrentDrag(42);
    EXPECT_EQ(axis.GetCurrentDrag(), 42);

    axis.SetAngle(1, -170);
    axis.SetAngle(2, 45);
    axis.SetAngle(3, -90);
    // Indexes 4 and 0 belong to no angle: the three angles stay as they were and nothing is
    // reported.
    axis.SetAngle(4, 10);
    axis.SetAngle(0, 10);
    EXPECT_EQ(axis.angleRL(), -170);
    EXPECT_EQ(axis.angleUD(), 45);
    EXPECT_EQ(axis.angleTilt(), -90);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RotationControl, UnknownPathsAreReported)
{
    {
        const ExpectedFailureBoxes failures;
        // An index outside 1 to 3 gives 0 and one message, in the order of the calls.
        EXPECT_EQ(axis.GetOriginX(0), 0);
        EXPECT_EQ(axis.GetOriginY(4), 0);
    }
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("Error: GetOriginX"), QStringLiteral("Error: GetOriginY")}));
}

TEST_F(RotationControl, TheBufferIsRemadeOnlyWhenTheSizeChanges)
{
    const qint64 first = axis.buffer().cacheKey();
    EXPECT_EQ(axis.buffer().size(), QSize(67, 173));
    axis.PrepareBuffer();
    // An equal cache key means that the image was neither replaced nor drawn into.
    EXPECT_EQ(axis.buffer().cacheKey(), first);
    axis.resize(80, 180);
    axis.PrepareBuffer();
    EXPECT_EQ(axis.buffer().size(), QSize(80, 180));
}

TEST_F(RotationControl, WithoutABufferTheControlSaysSoAndDrawsNothing)
{
    Axis refused;
    refused.refusePicture = true;
    refused.resize(67, 173);
    {
        const ExpectedFailureBoxes failure;
        refused.PrepareBuffer();
    }

    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Out of memory: ThreeAxis:PrepareBuffer")});
    EXPECT_TRUE(refused.buffer().isNull());
    // Both calls must cope with a null buffer, and the screen picture stays null as well.
    refused.RedrawEntireBuffer();
    refused.BlitEntireBuffer();
    EXPECT_TRUE(refused.screen().isNull());
    // Still answering: the program goes on.
    EXPECT_TRUE(refused.ClickedDragBubble(33, 53));
}

TEST_F(RotationControl, ARedrawClearsThenDrawsSpokesAndButtons)
{
    axis.RedrawEntireBuffer();
    const QImage& b = axis.buffer();
    EXPECT_EQ(b.pixelColor(5, 5), QColor(255, 255, 255));
    // The right-left spoke runs straight down from its centre.
    EXPECT_EQ(b.pixelColor(33, 33), QColor(0, 0, 0));
    EXPECT_EQ(b.pixelColor(33, 45), QColor(0, 0, 0));
    // The up-down spoke runs right from its centre.
    EXPECT_EQ(b.pixelColor(45, 86), QColor(0, 0, 0));
    // Button pixel (7, 7) over white, three quarters opaque.
    const QColor shaded = b.pixelColor(35, 55);
    // The tolerance of 2 allows for rounding when the picture is blended; the expected red is
    // about 144.
    EXPECT_NEAR(shaded.red(), blend(107, 255), 2);
    EXPECT_NEAR(shaded.green(), blend(198, 255), 2);
    EXPECT_NEAR(shaded.blue(), blend(247, 255), 2);
    // Transparent corners of the mask leave the surface alone.
    EXPECT_EQ(b.pixelColor(28, 48), QColor(255, 255, 255));

    axis.BlitEntireBuffer();
    // The copy is compared exactly, since the blit should not blend the button a second time.
    EXPECT_EQ(axis.screen().pixelColor(35, 55), shaded);
}

TEST_F(RotationControl, ABackdropTakesThePlaceOfClearing)
{
    axis.RedrawEntireBuffer();
    const QColor oldButton = axis.buffer().pixelColor(35, 122);
    ASSERT_NE(oldButton, QColor(255, 255, 255));

    // A backdrop that covers only the top: the tilt button's old picture stays
    // where the backdrop does not reach.
    QImage top(67, 20, QImage::Format_ARGB32);
    top.fill(QColor(200, 10, 10));
    axis.backdrop = top;
    // The button moves away so that the redraw does not paint its old place again. The backdrop
    // covers rows 0 to 19 only, so row 122 keeps its old pixels.
    axis.DragTilt->SetCenter(10, 160);
    axis.RedrawEntireBuffer();
    EXPECT_EQ(axis.buffer().pixelColor(0, 0), QColor(200, 10, 10));
    EXPECT_EQ(axis.buffer().pixelColor(35, 122), oldButton);
}

TEST_F(RotationControl, TheBundlePictureFitsTheControl)
{
    const QImage picture = ThreeAxis::bundlePicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(67, 173));
}

TEST_F(RotationControl, TheOwnerHandlesPressAndDrag)
{
    QList<QPoint> drags;
    // The owner runs the hit test itself and returns the result, which tells the control whether
    // to pass on the drags after this press.
    axis.onMouseDown = [this](int x, int y) {
        const bool hit = axis.ClickedDragBubble(x, y);
        axis.SetLastMouse(x, y);
        return hit;
    };
    axis.onMouseDrag = [&](int x, int y) { drags.append(QPoint(x, y)); };
    axis.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&axis));

    // A press beside every button: no drags follow.
    QTest::mousePress(&axis, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&axis, QPoint(8, 8));
    QTest::mouseRelease(&axis, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(drags.isEmpty());

    QTest::mousePress(&axis, Qt::LeftButton, {}, QPoint(33, 53));
    EXPECT_EQ(axis.GetCurrentDrag(), 1);
    // The move is built by hand so that it carries the held left button.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 50), axis.mapToGlobal(QPointF(40, 50)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&axis, &move);
    EXPECT_EQ(drags, QList<QPoint>{QPoint(40, 50)});
    QTest::mouseRelease(&axis, Qt::LeftButton, {}, QPoint(40, 50));
    // Releasing keeps the dragged index until the next hit test.
    EXPECT_EQ(axis.GetCurrentDrag(), 1);
}
