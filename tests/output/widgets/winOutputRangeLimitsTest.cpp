// The section range's limits on the 5000 mm tutor (C = 500 cm): what each
// field commits when the text typed lies beyond an end, and
// where each arrow stops.
#include "OutputFixture.h"

#include "controls/widgets/ArrowLimitedMod.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Types a text into a field in place of its own and moves the focus on.
void typeText(winOutput* w, EditField_PosIntegerMemory* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    w->setFocus();
    QApplication::processEvents();
}

}  // namespace

// Start 0 to C - 1, end 1 to C, interval 1 to the smaller of L div 50 and 200.
TEST_F(OutputWindow, EachRangeFieldCommitsTheEndItWasTypedPast)
{
    const struct {
        const char* name;
        EditField_PosIntegerMemory* winOutput::*field;
        const char* typed;
        int committed;
    } cases[] = {
        {"start zero", &winOutput::efStart, "0", 0},
        {"start past the stern", &winOutput::efStart, "600", 499},
        {"start at its end", &winOutput::efStart, "499", 499},
        {"end zero", &winOutput::efEnd, "0", 1},
        {"end past the stern", &winOutput::efEnd, "501", 500},
        {"interval zero", &winOutput::efInterval, "0", 1},
        {"interval one", &winOutput::efInterval, "1", 1},
        {"interval past a fifth of the length", &winOutput::efInterval, "101", 100},
        {"interval at a fifth of the length", &winOutput::efInterval, "100", 100},
    };
    for (const auto& c : cases) {
        open();
        EditField_PosIntegerMemory* field = w->*c.field;
        typeText(w, field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->value, c.committed) << c.name;
        EXPECT_EQ(field->text(), QString::number(c.committed)) << c.name;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An arrow at its limit stays there; the field and the count follow it.
TEST_F(OutputWindow, EachRangeArrowStopsAtItsLimits)
{
    open();
    w->pbEntire->click();
    const struct {
        const char* name;
        ArrowLimitedMod* winOutput::*arrow;
        EditField_PosIntegerMemory* winOutput::*field;
        const char* typed;
        bool up;
        int stop;
    } cases[] = {
        {"start up from 499", &winOutput::laStart, &winOutput::efStart, "499", true, 499},
        {"start down from 1", &winOutput::laStart, &winOutput::efStart, "1", false, 0},
        {"end up from 500", &winOutput::laEnd, &winOutput::efEnd, "500", true, 500},
        {"interval down from 2", &winOutput::laInterval, &winOutput::efInterval, "2", false, 1},
        {"interval up from 100", &winOutput::laInterval, &winOutput::efInterval, "100", true, 100},
    };
    for (const auto& c : cases) {
        EditField_PosIntegerMemory* field = w->*c.field;
        ArrowLimitedMod* arrow = w->*c.arrow;
        typeText(w, field, QString::fromLatin1(c.typed));
        for (int press = 0; press < 2; ++press)
            QTest::mouseClick(c.up ? arrow->upButton() : arrow->downButton(), Qt::LeftButton);
        EXPECT_EQ(arrow->Value(), c.stop) << c.name;
        EXPECT_EQ(field->text(), QString::number(c.stop)) << c.name;
    }
    // Start 0 and end 500 at an interval of 100: stations 100 to 400.
    EXPECT_EQ(w->stNumXS_->text(), "4");
    // The end cannot go below 1, dragging the start along to it.
    typeText(w, w->efEnd, "2");
    for (int press = 0; press < 2; ++press)
        QTest::mouseClick(w->laEnd->downButton(), Qt::LeftButton);
    EXPECT_EQ(w->laEnd->Value(), 1);
    EXPECT_EQ(w->efEnd->text(), "1");
}
