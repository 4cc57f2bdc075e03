#include "controls/widgets/squColor.h"

#include "support/RealColourPick.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 128, 0);

// Answers the colour picker from the test and counts its openings.
class ColourSquare : public testing::Test {
protected:
    void SetUp() override
    {
        saved = squColor::colorPicker();
        squColor::colorPicker() = [this](const QColor& start, const QString& prompt) {
            ++opened;
            lastStart = start;
            lastPrompt = prompt;
            return answer;
        };
        square.resize(15, 15);
        square.myColor = green;
        square.defaultColor = green;
        square.showing = true;
        QObject::connect(&square, &squColor::mouseUp, [this] { ++mouseUps; });
    }
    void TearDown() override { squColor::colorPicker() = saved; }

    void click(Qt::KeyboardModifiers modifiers)
    {
        QTest::mouseClick(&square, Qt::LeftButton, modifiers, QPoint(7, 7));
    }

    ScriptedDialogService dialogs;
    squColor::Picker saved;
    squColor square;
    std::optional<QColor> answer;
    int opened = 0;
    int mouseUps = 0;
    QColor lastStart;
    QString lastPrompt;
};

}  // namespace

TEST_F(ColourSquare, PaintsARaisedEdge)
{
    square.myColor = red;
    square.turnMyColor();
    const QImage& face = square.image();
    EXPECT_EQ(face.pixelColor(7, 7), red);
    for (QPoint light : {QPoint(0, 0), QPoint(0, 14), QPoint(14, 0), QPoint(7, 0), QPoint(0, 7)})
        EXPECT_EQ(face.pixelColor(light), QColor(200, 200, 200)) << light.x() << "," << light.y();
    for (QPoint dark : {QPoint(14, 14), QPoint(7, 14), QPoint(14, 7)})
        EXPECT_EQ(face.pixelColor(dark), QColor(70, 70, 70)) << dark.x() << "," << dark.y();
    EXPECT_EQ(square.grab().toImage().pixelColor(7, 7), red);
}

// The events waiting handled, the updates they post among them, until none
// is left.
static void settlePaints()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
    int paints = 0;
};

TEST_F(ColourSquare, AColourSetFromOutsideShowsAtTheNextPaint)
{
    square.turnMyColor();
    square.myColor = blue;
    EXPECT_EQ(square.grab().toImage().pixelColor(7, 7), blue);
    EXPECT_EQ(square.image().pixelColor(7, 7), blue);

    PaintCounter counter;
    square.installEventFilter(&counter);
    square.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&square));
    // The paints of its showing done, however late they come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 10000));
    settlePaints();
    square.myColor = red;
    const int before = counter.paints;
    square.repaint();
    EXPECT_EQ(counter.paints, before + 1);
    EXPECT_EQ(square.image().pixelColor(7, 7), red);
    // The paint asked for no other: an update it asked for would be waiting
    // among the posted events.
    settlePaints();
    EXPECT_EQ(counter.paints, before + 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ColourSquare, OptionClickPicksAndCancelKeeps)
{
    answer = blue;
    click(Qt::AltModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(lastStart, green);
    EXPECT_EQ(lastPrompt, "Pick Color");
    EXPECT_EQ(square.myColor, blue);
    EXPECT_EQ(square.image().pixelColor(7, 7), blue);

    answer.reset();
    click(Qt::ControlModifier);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(square.myColor, blue);
    EXPECT_EQ(mouseUps, 2);
}

// The real picker is modal and takes the release of the press that opened
// it; the pick still ends its click, once.
TEST_F(ColourSquare, APickInTheDialogEndsItsClickOnce)
{
    squColor::colorPicker() = saved;
    square.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&square));
    for (Qt::KeyboardModifier option : {Qt::AltModifier, Qt::ControlModifier}) {
        const int before = mouseUps;
        ASSERT_TRUE(pickInTheColourDialog(&square, option, blue));
        EXPECT_EQ(square.myColor, blue);
        EXPECT_EQ(mouseUps, before + 1);
        // A later release of the same button is no second click.
        QTest::mouseRelease(&square, Qt::LeftButton, option, QPoint(7, 7));
        EXPECT_EQ(mouseUps, before + 1);
        square.myColor = green;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ColourSquare, ShiftClickRestoresTheDefaultEvenAfterAPick)
{
    square.myColor = red;
    click(Qt::ShiftModifier);
    EXPECT_EQ(square.myColor, green);

    answer = blue;
    click(Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(square.myColor, green);
    EXPECT_TRUE(square.showing);
}

TEST_F(ColourSquare, PlainClickChangesNothingButIsHandled)
{
    square.myColor = red;
    click(Qt::NoModifier);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(square.myColor, red);
    EXPECT_EQ(mouseUps, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // Asked with no key held, the square says it took the press.
    EXPECT_TRUE(square.Event_MouseDown(7, 7));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(square.myColor, red);
}

TEST_F(ColourSquare, UnsetSquareRestoresToBlack)
{
    squColor fresh;
    fresh.resize(14, 14);
    fresh.restoreDefaultColor();
    EXPECT_EQ(fresh.myColor, QColor(0, 0, 0));
    EXPECT_EQ(fresh.image().pixelColor(7, 7), QColor(0, 0, 0));
    EXPECT_FALSE(fresh.showing);
}

// A new square's two colours are black and it is not showing, until its
// owner sets them.
TEST(ColourSquareMade, ANewSquareStartsBlackAndNotShowing)
{
    const squColor fresh;
    EXPECT_EQ(fresh.myColor, QColor(0, 0, 0));
    EXPECT_EQ(fresh.defaultColor, QColor(0, 0, 0));
    EXPECT_FALSE(fresh.showing);
}
