/*
 * Exercises the value ranges, tilt ranges, units and notes of the comparison windows through their
 * arrows, radio buttons, unit box and note editor. The range checks press an arrow and then
 * compare the limits, the labels and the row of the grey zero line, which is computed from the
 * range and looked up in the drawn image. Other tests drop a table before a window opens, or
 * reopen a window to see which limits were remembered. The note tests select a run, type a note,
 * save it and compare the editor, the list cell and the stored column.
 */
#include "ComparisonFixture.h"
#include "RightingArmRange.h"

#include "analysis/widgets/winCB_Vel.h"
#include "analysis/widgets/winFriction.h"
#include "analysis/widgets/winStableCompare.h"
#include "controls/widgets/ArrowLimited.h"
#include "geometry/CurveArea.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/TextFit.h"

#include <QComboBox>
#include <QRect>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

namespace {

// Sends a real mouse click to one of the two buttons, so the step and its limits are applied just
// as for a user.
void press(ArrowLimited* arrows, bool up)
{
    QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
}

// The zero line lies (h - 1) * fraction above the bottom row.
int zeroRow(const CurveComparison& c, double fractionUp)
{
    const int h = c.graph->height();
    // Rows count downwards from the top, so the fraction is turned round. With a height of 101, a
    // fraction of 0.25 gives 100 * 0.75 = row 75, and a fraction of 0 gives the bottom row, 100.
    return int(std::lround((h - 1) * (1.0 - fractionUp)));
}

TEST_F(ComparisonFixture, BuoyancyShiftRanges)
{
    winCB_Vel* w = show(winCB_Vel::instance());
    EXPECT_EQ(w->lowCB_Velo(), -1);
    EXPECT_EQ(w->highCB_Velo(), 3);
    EXPECT_TRUE(w->rbFull->isChecked());
    EXPECT_EQ(w->rbFull->text(), QStringLiteral("Entire (90 degrees)"));
    EXPECT_EQ(w->stXaxis->text(), QStringLiteral("Tilt (0 - 90 Degrees)"));
    const QList<int> grey = greyRows(*w->comparison);
    ASSERT_FALSE(grey.isEmpty());
    // The range -1 to 3 is 4 high and zero lies 1 above its lower end, hence 0.25. One row of
    // tolerance absorbs rounding.
    EXPECT_NEAR(grey.first(), zeroRow(*w->comparison, 0.25), 1);

    QList<int> lows;
    for (int i = 0; i < 2; ++i) {
        press(w->udLowY, true);
        lows << w->lowCB_Velo();
    }
    // The first press takes the lower limit from -1 to 0; the second is refused, as 0 is its
    // highest value.
    EXPECT_EQ(lows, QList<int>({0, 0}));
    QList<int> highs;
    for (int i = 0; i < 3; ++i) {
        press(w->udHighY, false);
        highs << w->highCB_Velo();
    }
    // The upper limit goes from 3 to 2 to 1 and then stays, so the range never becomes empty even
    // with the lower limit at 0.
    EXPECT_EQ(highs, QList<int>({2, 1, 1}));
    // From 0 to 1 the zero line is the bottom edge.
    EXPECT_EQ(greyRows(*w->comparison).last(), w->comparison->graph->height() - 1);

    w->rbMostRelevant->click();
    EXPECT_EQ(w->stXaxis->text(), QStringLiteral("Tilt (0 - 20 Degrees)"));
    w->rbFull->click();
    EXPECT_EQ(w->stXaxis->text(), QStringLiteral("Tilt (0 - 90 Degrees)"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ComparisonFixture, FrictionRanges)
{
    winFriction* w = show(winFriction::instance());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Frictional Resistance to Rotation Comparison"));
    EXPECT_EQ(w->lowFriction(), 0);
    EXPECT_EQ(w->highFriction(), 2);
    // The lower end is fixed at 0 in this window, so it has no arrows for it, and the zero line is
    // the graph's bottom edge.
    EXPECT_EQ(w->findChild<ArrowLimited*>(QStringLiteral("udLowY")), nullptr);
    EXPECT_EQ(w->rbFull->text(), QStringLiteral("45 degrees"));
    EXPECT_EQ(w->rbMostRelevant->text(), QStringLiteral("Most Relevant (10 degrees)"));
    EXPECT_EQ(w->stXaxis->text(), QStringLiteral("Tilt (0 - 45 Degrees)"));
    EXPECT_EQ(greyRows(*w->comparison).last(), w->comparison->graph->height() - 1);
    for (int i = 0; i < 3; ++i)
        press(w->udHighY, false);
    EXPECT_EQ(w->highFriction(), 1);
    w->rbMostRelevant->click();
    EXPECT_EQ(w->stXaxis->text(), QStringLiteral("Tilt (0 - 10 Degrees)"));
}

TEST_F(ComparisonFixture, TheShortRangeButtonHasEachWindowsWidth)
{
    // Both windows place the short range's button at one spot, each at a
    // width of its own.
    const struct {
        const char* caption;
        int width;
        // Inside the lambdas below, show is the fixture's helper reached through this, not this
        // member of the same name.
        std::function<SweepComparisonWindow*()> show;
    } windows[] = {
        {"Most Relevant (20 degrees)", 194, [this] { return show(winCB_Vel::instance()); }},
        {"Most Relevant (10 degrees)", 212, [this] { return show(winFriction::instance()); }},
    };
    for (const auto& c : windows) {
        SCOPED_TRACE(c.caption);
        SweepComparisonWindow* w = c.show();
        QRadioButton* rb = w->rbMostRelevant;
        EXPECT_EQ(rb->text(), QLatin1String(c.caption));
        // The button may sit inside a nested widget, so its corner is mapped to the content widget
        // before it is compared.
        EXPECT_EQ(QRect(rb->mapTo(w->findChild<QWidget*>(QStringLiteral("content")), QPoint(0, 0)), rb->size()),
                  QRect(35, 526, c.width, 20));
        EXPECT_EQ(textsWiderThanControls(w), QStringList());
        closeAllWindows();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ComparisonFixture, WithoutItsTableTheListIsEmptyAndTheFailureReported)
{
    // With a row stored, the empty list further down can come only from the failed read and not
    // from an empty table.
    StoredCurveSeed::sweep(memory(), QStringLiteral("CB_Velo"), QStringLiteral("Kept"), minute(1));
    QSqlQuery drop(memory().rsqlDB());
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE Friction")));
    winFriction* f = nullptr;
    {
        const ExpectedFailureBoxes failure;
        f = show(winFriction::instance());
    }
    EXPECT_EQ(f->comparison->lbReserve->topLevelItemCount(), 0);
    EXPECT_EQ(dialogs.messages, QStringList{"Exception: winFriction useDatabaseToFillReserveList"});
    closeAllWindows();

    dialogs.messages.clear();
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE CB_Velo")));
    winCB_Vel* b = nullptr;
    {
        const ExpectedFailureBoxes failure;
        b = show(winCB_Vel::instance());
    }
    EXPECT_EQ(b->comparison->lbReserve->topLevelItemCount(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QStringList lines = dialogs.messages[0].split(QLatin1Char('\n'));
    // Fatal, because lines up to index 5 are read next.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[3], QStringLiteral("I do not think this problem will reoccur."));
    EXPECT_EQ(lines[4], QString());
    // Just the two ends of this line are compared; what stands between them is left open.
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Exception: Just before rs = ")));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("   winCB_Vel useDatabaseToFillReserveList")));
}

TEST_F(ComparisonFixture, RightingArmLimitsInTheChosenUnit)
{
    // The two moment units depend on the displacement, so it is fixed for the expected texts. The
    // limits are 3 and -2 cm: 3 / 2.54 = 1.18 shows as 1.2 inches, and 3.0 meter kilograms times
    // 7.233 is 21.7, shown as 22 foot pounds.
    app.Vorn->CA->rDisplacement = 100000.0;
    winStableCompare* w = show(winStableCompare::instance());
    const struct {
        const char* high;
        const char* low;
        const char* caption;
    } units[] = {
        {"3", "-2", "Righting Arm (centimeters)"},
        {"1.2", "-0.8", "Righting Arm (inches)"},
        {"3.0", "-2.0", "Righting Moment (meter kilograms)"},
        {"22", "-14", "Righting Moment (foot pounds)"},
    };
    ASSERT_EQ(w->puUnit->count(), 4);
    for (int i = 0; i < 4; ++i) {
        w->puUnit->setCurrentIndex(i);
        EXPECT_EQ(w->stHighGZ->text(), QLatin1String(units[i].high)) << i;
        EXPECT_EQ(w->stLowGZ->text(), QLatin1String(units[i].low)) << i;
        EXPECT_EQ(w->stY_AxisUnit->text(), QLatin1String(units[i].caption)) << i;
        EXPECT_EQ(textsWiderThanControls(w), QStringList()) << i;
        EXPECT_EQ(labelsRunningTogether(w), QStringList()) << i;
    }

    // The widest limits of a heavy design show whole in every unit.
    app.Vorn->CA->rDisplacement = 150000.0;
    w->laHighGZ->setValue(w->laHighGZ->maxAllow());
    w->laLowGZ->setValue(w->laLowGZ->minAllow());
    // The box stands at index 3 after the loop above. In this order each index differs from the
    // one before it, so every call is a real change; Qt signals none when the index stays the
    // same.
    for (int i : {1, 2, 3, 0}) {
        w->puUnit->setCurrentIndex(i);
        EXPECT_EQ(textsWiderThanControls(w), QStringList()) << i << " " << w->stLowGZ->text().toStdString();
        EXPECT_EQ(labelsRunningTogether(w), QStringList()) << i;
    }
    // Back to the opening limits, so that one press on each arrow below gives 4 and -3.
    w->laHighGZ->setValue(3);
    w->laLowGZ->setValue(-2);
    app.Vorn->CA->rDisplacement = 100000.0;

    // The limits are stepped here and remembered for the next opening.
    w->puUnit->setCurrentIndex(0);
    press(w->laHighGZ, true);
    press(w->laLowGZ, false);
    EXPECT_EQ(w->stHighGZ->text(), QStringLiteral("4"));
    EXPECT_EQ(w->stLowGZ->text(), QStringLiteral("-3"));
    // From -3 to 4 the zero line stands three sevenths up.
    EXPECT_NEAR(greyRows(*w->comparison).first(), zeroRow(*w->comparison, 3.0 / 7.0), 1);
    closeAllWindows();
    // Read after the window has closed, and then confirmed by a new window that opens with the
    // same limits.
    EXPECT_EQ(app.WM->StablePlusX, 4);
    EXPECT_EQ(app.WM->StableMinusX, -3);
    w = show(winStableCompare::instance());
    EXPECT_EQ(w->laHighGZ->value(), 4);
    EXPECT_EQ(w->stLowGZ->text(), QStringLiteral("-3"));
}

// The righting-arm range: the upper limit runs from 1 to 20 cm, the lower
// from -30 to -1, each from the remembered 3 and -2; the quickest step
// (Shift and Control, 5) stops at each end, the label with it, and the
// window manager keeps the limits left.
TEST_F(ComparisonFixture, TheRightingArmRangeStopsAtItsLimits)
{
    app.Vorn->CA->rDisplacement = 100000.0;
    winStableCompare* w = show(winStableCompare::instance());
    // The labels are compared with the limits themselves, which holds while the unit is
    // centimeters, the first entry of the box.
    ASSERT_EQ(w->puUnit->currentIndex(), 0);
    expectRightingArmRangeStops(w->laHighGZ, w->stHighGZ, w->laLowGZ, w->stLowGZ);
    closeAllWindows();
    expectRightingArmLimitsKept(*app.WM, dialogs);
}

// Two stored runs, of which the newer, in row 0, has a note of two lines. The note has three
// forms: a carriage return separates lines in the table, a newline in the editor and " | " in the
// list cell.
struct StableNotes : ComparisonFixture {
    QPointer<winStableCompare> w;
    int key = 0;

    StableNotes()
    {
        StoredCurveSeed::stable(memory(), QStringLiteral("Other"), minute(1));
        key = StoredCurveSeed::stable(memory(), QStringLiteral("Noted"), minute(2),
                                      {{QStringLiteral("StblNote"), QStringLiteral("first\rsecond")}});
        w = show(winStableCompare::instance());
    }

    QTreeWidget* reserve() { return w->comparison->lbReserve; }

    QString storedNote()
    {
        // Reads the table itself, so a save that changed the widgets alone would be noticed. The
        // text "(none)" tells a missing row from an empty note.
        QSqlQuery select(memory().rsqlDB());
        select.exec(QStringLiteral("SELECT StblNote FROM Stable WHERE stID = %1").arg(key));
        return select.next() ? select.value(0).toString() : QStringLiteral("(none)");
    }

    [[nodiscard]] bool noteShown(bool shown)
    {
        // Polls with the event loop running for up to two seconds, since the editor may appear or
        // vanish after the selection call has returned. The result says whether the wanted state
        // was reached, so callers must check it.
        return QTest::qWaitFor([&] { return w->efStabilityNote->isVisible() == shown; }, 2000);
    }

    void saveTyped(const QString& typed)
    {
        w->efStabilityNote->setPlainText(typed);
        w->pbSaveNote->click();
    }
};

TEST_F(StableNotes, TheSelectedRunsNoteIsShownAndSaved)
{
    EXPECT_FALSE(w->efStabilityNote->isVisible());
    // The newer run is row 0, so this selects the one whose key is in key.
    select(reserve(), {0});
    ASSERT_TRUE(noteShown(true));
    EXPECT_EQ(w->chosenID, key);
    EXPECT_EQ(w->efStabilityNote->toPlainText(), QStringLiteral("first\nsecond"));
    EXPECT_EQ(reserve()->topLevelItem(0)->text(15), QStringLiteral("first | second"));

    saveTyped(QStringLiteral("  a\n\n\nb  "));
    // Blanks at both ends are dropped and the three newlines shrink to one separator; the list
    // cell and the editor are rewritten from the tidied note, not left as typed.
    EXPECT_EQ(storedNote(), QStringLiteral("a\rb"));
    EXPECT_EQ(reserve()->topLevelItem(0)->text(15), QStringLiteral("a | b"));
    EXPECT_EQ(w->efStabilityNote->toPlainText(), QStringLiteral("a\nb"));

    saveTyped(QStringLiteral("x\ty"));
    EXPECT_EQ(storedNote(), QStringLiteral("x\ty"));
    // A tab is kept in the table and in the list becomes two blanks.
    EXPECT_EQ(reserve()->topLevelItem(0)->text(15), QStringLiteral("x  y"));

    // Two selected runs choose none.
    select(reserve(), {0, 1});
    ASSERT_TRUE(noteShown(false));
    EXPECT_EQ(w->chosenID, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(StableNotes, AFailedSaveLeavesTableAndListAgreeing)
{
    select(reserve(), {0});
    ASSERT_TRUE(noteShown(true));
    // Made read-only after the note is on show, so reading has succeeded and just the update
    // fails. Table and list cell must then both keep the old note.
    StoredCurveSeed::makeReadOnly(memory());
    {
        const ExpectedFailureBoxes failure;
        saveTyped(QStringLiteral("refused"));
    }

    EXPECT_EQ(dialogs.messages, QStringList{"Exception: winStableCompare pbSaveNote Action"});
    EXPECT_EQ(storedNote(), QStringLiteral("first\rsecond"));
    EXPECT_EQ(reserve()->topLevelItem(0)->text(15), QStringLiteral("first | second"));
}

}  // namespace

// The graph's zero line stands where the value range puts it: -low of the
// range's height up from the bottom row.
static void expectZeroLineOf(SweepComparisonWindow& w, int low, int high)
{
    const QList<int> grey = ComparisonFixture::greyRows(*w.comparison);
    ASSERT_FALSE(grey.isEmpty());
    // The cast comes before the division because both operands are whole numbers: for -4 to 3 the
    // fraction is 4 / 7 = 0.57, where integer division would give 0.
    EXPECT_NEAR(grey.first(), zeroRow(*w.comparison, double(-low) / (high - low)), 1) << low << " to " << high;
}

// Each end of the value range stepped both ways, in each tilt range: the
// lower end of the buoyancy shift goes down without a floor and up to 0 at
// most, the upper end of either window up without a ceiling and down to 1
// at least; after every click the curves lie on the tilt range the buttons
// chose (0 to the short range while "Most Relevant" is chosen) and on the
// value range stepped to, and the caption names the tilt range.
TEST_F(ComparisonFixture, EachEndOfTheValueRangeStepsBothWaysInEitherTiltRange)
{
    struct Press {
        // Which pair of arrows is pressed, and in which direction.
        bool low, up;
        int low_, high_;  // the range after the press
    };
    const struct {
        const char* name;
        std::function<SweepComparisonWindow*()> show;
        int full, mostRelevant;
        // The presses build on each other: each entry holds the range reached from the one before,
        // the first from the opening range. An entry that repeats the previous range is a press
        // refused at a limit, such as the second 0 to 3.
        std::vector<Press> presses;
    } windows[] = {
        {"buoyancy shift", [this] { return show(winCB_Vel::instance()); }, 90, 20,
         {{true, false, -2, 3}, {true, false, -3, 3}, {true, false, -4, 3}, {true, true, -3, 3},
          {true, true, -2, 3}, {true, true, -1, 3}, {true, true, 0, 3}, {true, true, 0, 3},
          {false, true, 0, 4}, {false, true, 0, 5}, {false, true, 0, 6}, {false, false, 0, 5},
          {false, false, 0, 4}, {false, false, 0, 3}, {false, false, 0, 2}, {false, false, 0, 1},
          {false, false, 0, 1}, {true, false, -1, 1}}},
        {"friction", [this] { return show(winFriction::instance()); }, 45, 10,
         {{false, true, 0, 3}, {false, true, 0, 4}, {false, false, 0, 3}, {false, false, 0, 2},
          {false, false, 0, 1}, {false, false, 0, 1}, {false, true, 0, 2}}},
    };
    for (const auto& window : windows) {
        // Each tilt range gets a newly opened window, and the presses start again from the opening
        // range (-1 to 3 or 0 to 2), so the window has to be closed at the end of each pass.
        for (bool mostRelevant : {false, true}) {
            SCOPED_TRACE(testing::Message() << window.name << (mostRelevant ? ", most relevant" : ", entire"));
            SweepComparisonWindow* w = window.show();
            (mostRelevant ? w->rbMostRelevant : w->rbFull)->click();
            const int degrees = mostRelevant ? window.mostRelevant : window.full;
            const QString caption = QStringLiteral("Tilt (0 - %1 Degrees)").arg(degrees);
            // Refers into the open window, so it must not be used after closeAllWindows().
            const cnGraph& graph = *w->comparison->graph;
            for (std::size_t i = 0; i < window.presses.size(); ++i) {
                const Press& p = window.presses[i];
                SCOPED_TRACE(testing::Message() << "press " << i + 1);
                press(p.low ? w->udLowY : w->udHighY, p.up);
                EXPECT_EQ(w->lowY(), p.low_);
                EXPECT_EQ(w->highY(), p.high_);
                EXPECT_EQ(graph.xMax, double(degrees));
                expectZeroLineOf(*w, p.low_, p.high_);
                EXPECT_EQ(w->stXaxis->text(), caption);
            }
            // The other tilt range keeps the value range.
            (mostRelevant ? w->rbFull : w->rbMostRelevant)->click();
            // Switching the tilt range must change the horizontal extent alone; the zero line
            // still has to match the range left by the last press.
            EXPECT_EQ(graph.xMax, double(mostRelevant ? window.full : window.mostRelevant));
            expectZeroLineOf(*w, window.presses.back().low_, window.presses.back().high_);
            closeAllWindows();
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

