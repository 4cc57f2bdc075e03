/*
 * Drives the resistance window through its real widgets against an in-memory database holding six
 * reference kayaks, and checks the lists, curves, messages and table rows that result. Tests open
 * the window from the curve-of-areas window's menu; rows to be found in the list are stored first,
 * because the window reads the table as it opens. Ticking a row in the reserve list copies it to
 * the active list and fills the curve slot of the same position, so list order and slot order are
 * checked together. Drawing is judged by counting pixels of exact colours. Dialogs are recorded
 * and answered by the fixture.
 */
#include "ComparisonFixture.h"

#include "analysis/KaperStore.h"
#include "analysis/widgets/KaperComparison.h"
#include "analysis/widgets/winKaper.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/squColor.h"
#include "core/ModalDialogChannel.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"
#include "geometry/CurveArea.h"
#include "support/DesignSet.h"
#include "geometry/XsecGroup.h"
#include "geometry/Birdview.h"
#include "analysis/KaperBoat.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/PlacedControls.h"
#include "support/TextFit.h"
#include "windows/StartDesign.h"
#include "windows/widgets/winCurveArea.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// These must match the drawn colours exactly, since the drawing tests count pixels of precisely
// these values. Black is the open design's total before another colour is picked; red is the total
// of the first row in the active list.
const QColor Black(0, 0, 0);
const QColor FrictionPink(255, 192, 192);
const QColor ResidualBlue(192, 192, 255);
const QColor FirstRowRed(255, 0, 0);

// The design Tern (the tutor design) and the memory database with its six
// reference kayaks.
struct KaperWindow : ComparisonFixture {
    // Both pointers are null until openFromMenu runs and are set anew by each call. The second
    // points into the window, so neither may be used between closing the windows and the next
    // opening.
    winKaper* w = nullptr;
    KaperComparison* c = nullptr;

    // From the curve-of-areas window in front, as a user reaches it.
    winKaper* openFromMenu(const std::function<void()>& beforeOpening = {})
    {
        // Starting from no windows lets a test call this again to get a window that has read the
        // table and the design afresh.
        closeAllWindows();
        open(winCurveArea::instance());
        // The hook runs once the curve window is up but before the menu item is triggered. A
        // design changed here is therefore the one the resistance window reads.
        if (beforeOpening)
            beforeOpening();
        // The enabled state has to be worked out for the window now in front, because triggering a
        // disabled action does nothing.
        Menu::EnableMenuItems();
        EXPECT_TRUE(item("AnalysisKAPER")->isEnabled());
        item("AnalysisKAPER")->trigger();
        QApplication::processEvents();
        w = winKaper::instance();
        c = w->comparison;
        return w;
    }

    // Asks the database and not the list, so rows that are merely hidden in the window still
    // count.
    int rowsInTable() const
    {
        QSqlQuery q(memory().rsqlDB());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM Kaper"));
        q.next();
        return q.value(0).toInt();
    }

    // A stored design with the eight inputs.
    int store(const QString& name, const QList<int>& inputs, const QString& created)
    {
        // Filled by the insert with the key of the new row. The inputs must come in the order of
        // the column names below and in thousandths: 16000 for LWL means 16 ft.
        int key = 0;
        QSqlError error;
        const QStringList columns{QStringLiteral("LWL"), QStringLiteral("EWL"), QStringLiteral("WetSur"),
                                  QStringLiteral("Disp"), QStringLiteral("BWL"), QStringLiteral("Cp"),
                                  QStringLiteral("LCB"), QStringLiteral("AngB")};
        EXPECT_EQ(KaperStore::insert(memory(), name, created, columns, inputs, key, error), KaperStore::Outcome::Done);
        return key;
    }

    // Keys from top to bottom. The position of a key here is also the number of its curve slot,
    // which the tests on ticking and unticking rely on.
    QList<int> activeKeys() const
    {
        QList<int> keys;
        for (int r = 0; r < c->lbActive->topLevelItemCount(); ++r)
            keys << CurveComparison::keyOf(c->lbActive->topLevelItem(r));
        return keys;
    }

    // Sets the number first and then lets the field write its own text from it. The order matters,
    // since Value2Text takes no argument and works from the stored value.
    static void enter(EditField_PosReal* field, double value)
    {
        field->value = value;
        field->Value2Text();
    }

    // Mind the order of the numbers: length, wetted surface, displacement, width. The effective
    // waterline gets the same length, and Cp is fixed at 0.55. LCB and the entry angle are left
    // alone, so saving has to supply their defaults.
    void enterManual(const QString& name, double lwl, double wetSur, double disp, double bwl)
    {
        w->efName->setText(name);
        enter(w->efEWL, lwl);
        enter(w->efWetSur, wetSur);
        enter(w->efDisp, disp);
        enter(w->efBWL, bwl);
        enter(w->efCp, 0.55);
        enter(w->efLWL, lwl);
    }
};

// A displacement of 100000 g is set before opening so that cell 3 can be foretold: 100 kg x
// 2.204623 x 1.024 for sea water is 225.753 lb, kept as 225753.
TEST_F(KaperWindow, OpensWithTheOpenDesignsValuesAndEveryStoredDesign)
{
    openFromMenu([this] { app.Vorn->CA->rDisplacement = 100000.0; });
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("KAPER Resistance"));
    EXPECT_EQ(app.WM->getCurrentWindow(), WindowManager::Kaper);
    // With the resistance window itself in front, its own menu item has to be off.
    Menu::EnableMenuItems();
    EXPECT_FALSE(item("AnalysisKAPER")->isEnabled());

    // LWL, EWL, displacement, BWL, LOA, draft, BOA and Cx in thousandths.
    const struct {
        // Index into basicTamsk, whose first eight cells are the inputs of the calculation. For
        // cell 0, 4750 mm x 0.00328084 is 15.584 ft, kept as 15584.
        int cell;
        int thousandths;
    } cells[] = {{0, 15584}, {1, 15413}, {3, 225753}, {4, 1739}, {9, 16404}, {10, 459}, {11, 1903}, {12, 687}};
    for (const auto& e : cells)
        EXPECT_EQ(w->basicTamsk[size_t(e.cell)], e.thousandths) << "cell " << e.cell;
    EXPECT_EQ(w->cbCurrent->text(), QStringLiteral("Tern"));
    EXPECT_TRUE(w->cbCurrent->isChecked());

    // The open design's curves: 1.5 to 6.5 knots, the total the sum, rising.
    const ThreeDoubleArray& mine = c->curveTable.slot(ResistanceSlots::Current);
    // Eleven speeds half a knot apart: index 0 is 1.5 knots, 5 is 4.0 and 10 is 6.5. Get3 is the
    // total and Get1 and Get2 are its two parts.
    for (int j = 0; j <= 10; ++j)
        EXPECT_NEAR(mine.Get3(j), mine.Get1(j) + mine.Get2(j), 1e-9);
    EXPECT_GT(mine.Get3(10), mine.Get3(0));
    EXPECT_GT(mine.Get1(0), 0.0);
    // Slots 0 to 9 belong to ticked designs and the open design has a slot of its own. With
    // nothing ticked yet the ten must still be zero.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(c->curveTable.slot(k).Get3(5), 0.0) << "slot " << k;

    // The six reference kayaks, newest first.
    EXPECT_EQ(dialogs.messages, QStringList());
    // Column 3 holds the creation time with the year first and fixed widths, so comparing the
    // strings compares the times.
    const QStringList when = column(c->lbReserve, 3);
    ASSERT_EQ(when.size(), 6);
    for (int r = 1; r < when.size(); ++r)
        EXPECT_GT(when[r - 1], when[r]);
    EXPECT_EQ(when.last(), QStringLiteral("2009-02-14 12:41:00"));
    EXPECT_EQ(c->numReserveChecked, 0);
    EXPECT_EQ(c->lbActive->topLevelItemCount(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

// A design file of a 5 kg hull 200 mm long, opened at the least length a
// design keeps: its waterline stays 180 mm long, so short that even the
// slowest speed lies beyond the resistance tables. The window tells so once,
// draws no curve for it and offers no saving; no failure is shown.
TEST_F(KaperWindow, AHullTooShortForTheTablesIsToldOnceAndHasNoCurve)
{
    // The folder and the file in it are deleted when this object goes out of scope, so it has to
    // outlive the opening below.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Tiny"));
    {
        // This kayak only serves to write the file. The inner block ends its life before the
        // application's own design reads the file.
        Kayak maker(Kayak::Memory::None);
        maker.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Tiny"), QString(), 200, StartDesign::Average,
                                   StartDesign::leastDisplacement);
        maker.SV->BezDeckUpdate(fixtureWrite());
        maker.kayakCore->keepCountsWithPoints(fixtureWrite());
        ASSERT_TRUE(maker.kayakCore->saveCurrentKayakData(file));
    }
    qsizetype from = 0;
    openFromMenu([this, &from, &file] {
        WriteReadCore& core = *app.Vorn->kayakCore;
        // An ASSERT inside a lambda leaves just that lambda. The outcome is therefore checked
        // again after the call, and the length after that.
        const DesignDoor::Outcome opened = DesignDoor::enter(*app.Vorn, [&](const DesignWrite& write) {
            ASSERT_TRUE(core.openSP(write, file) && core.GetNewKayakReady(write));
        });
        ASSERT_FALSE(opened.refused()) << opened.refusal.toStdString();
        // The file was made with a length of 200, but the opened design reports 400. This confirms
        // that the test really stands on a hull raised to the least length.
        ASSERT_EQ(core.coreNow_Int.get2(WriteReadCore::iLength), 400);
        // Messages from opening the file are dropped and the number of boxes so far is noted. The
        // checks below then concern only what the resistance window says.
        dialogs.messages.clear();
        from = dialogs.boxes.size();
    });
    ASSERT_TRUE(w->isVisible());
    const QStringList told = dialogs.messages.filter(QStringLiteral("too short for the resistance tables"));
    EXPECT_EQ(told.size(), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialogs.failures(from), QStringList());
    // 1.5 knots over the waterline's square root in feet passes 1.7 below 0.7785 ft (237 mm).
    EXPECT_LT(w->basicTamsk[1], 779);
    // A waterline of 180 mm is 0.591 ft, with a root of 0.768, so 1.5 knots already gives 1.95,
    // past the limit of 1.7. Faster speeds lie further out still, which leaves no point to draw
    // and nothing to save.
    EXPECT_FALSE(c->currentDrawable);
    EXPECT_FALSE(w->pbSaveCurrent->isVisible());
}

TEST_F(KaperWindow, ControlsWhereTheLayoutPutsThem)
{
    openFromMenu();
    // The rectangles are measured within this content widget, so the height of anything the window
    // puts around it doesn't shift them.
    QWidget* body = w->findChild<QWidget*>(QStringLiteral("content"));
    // The opening height is 722, 50 below the drawn 772: the graph and the
    // note area are shorter, the axis title and the note's button higher.
    expectPlaced(body, {
                           {w->gbManual, QRect(4, 477, 350, 122), "Manual Input", 10},
                           {w->efName, QRect(56, 494, 124, 18), nullptr, 10},
                           {w->efLe, QRect(229, 554, 50, 18), nullptr, 10},
                           {w->pbSaveManual, QRect(299, 569, 47, 18), "Save", 10},
                           {w->gbCurrent, QRect(4, 409, 425, 54), "Current Design", 10},
                           {w->cnC10, QRect(20, 434, 14, 14), nullptr, 0},
                           {w->cbCurrent, QRect(40, 434, 294, 20), "Tern", 0},
                           {w->pbSaveCurrent, QRect(366, 435, 47, 18), "Save", 10},
                           {c->lbReserve, QRect(20, 14, 980, 162), nullptr, 0},
                           {c->pbRestore, QRect(20, 181, 100, 15), "Restore Hidden", 10},
                           {c->pbHide, QRect(131, 181, 60, 15), "Hide", 10},
                           {c->pbRemove, QRect(203, 181, 60, 15), "Remove", 10},
                           {c->lbActive, QRect(40, 224, 389, 183), nullptr, 12},
                           {c->squares[0], QRect(20, 242, 14, 14), nullptr, 0},
                           {c->squares[9], QRect(20, 377, 14, 14), nullptr, 0},
                           {c->graphHost, QRect(464, 188, 556, 492), nullptr, 0},
                           {w->stY_AxisUnit, QRect(358, 488, 98, 20), "Resistance Lbs", 13},
                           {w->stXaxis, QRect(704, 682, 163, 20), "Knots", 13},
                           {w->efKaperNote, QRect(40, 645, 267, 41), nullptr, 0},
                           {w->pbSaveNote, QRect(256, 689, 51, 15), "Save", 10},
                       });
    // The 52 columns are 18 for the design, three blocks of 11 speeds and one for the note. Totals
    // start at 18, the next block at 29, residuals at 40, and the note is column 51.
    EXPECT_EQ(c->lbReserve->columnCount(), 52);
    EXPECT_EQ(c->lbActive->columnCount(), 12);
    EXPECT_EQ(c->lbReserve->headerItem()->text(18), QStringLiteral("t1.5"));
    EXPECT_EQ(c->lbReserve->headerItem()->text(50), QStringLiteral("r6.5"));
    EXPECT_EQ(c->lbActive->headerItem()->text(11), QStringLiteral("HalfAngB"));
    EXPECT_EQ(c->lbReserve->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(c->lbActive->selectionMode(), QAbstractItemView::SingleSelection);
    // The manual fields are still empty here, so the button has to be off.
    EXPECT_FALSE(w->pbSaveManual->isEnabled());
    // No row is selected right after opening, so there is no design whose note could be shown.
    for (QWidget* hidden : {static_cast<QWidget*>(w->stNote), static_cast<QWidget*>(w->efKaperNote),
                            static_cast<QWidget*>(w->pbSaveNote)})
        EXPECT_FALSE(hidden->isVisible());
    // The note area follows the selection with a delay of 300 ms, which is why the note test waits
    // for it and does not look at once.
    EXPECT_TRUE(w->tiShowHideNote->isSingleShot());
    EXPECT_EQ(w->tiShowHideNote->interval(), 300);
    EXPECT_EQ(w->efName->maxLength(), 18);
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
    EXPECT_EQ(labelsRunningTogether(w), QStringList());

    // Tab runs from the check box through the nine fields to the reserve
    // list, never stopping on a "Save" button, a square or the note area.
    QList<QWidget*> stops;
    // The focus chain is a ring that also holds widgets Tab skips, hence the filter on policy,
    // visibility and enabled state. The walk ends on return to the check box or after ten stops,
    // enough to reach the reserve list.
    for (QWidget* next = w->cbCurrent->nextInFocusChain(); next != w->cbCurrent && stops.size() < 10;
         next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled())
            stops << next;
    const QList<QWidget*> expected{w->efName, w->efLWL, w->efEWL,  w->efWetSur, w->efDisp,
                                   w->efBWL,  w->efCp,  w->efLCB, w->efLe,     c->lbReserve};
    EXPECT_EQ(stops, expected);
}

TEST_F(KaperWindow, OneShownDesignDrawsItsThreeCurvesTwoDrawTheirTotals)
{
    openFromMenu();
    // While a single design is shown, its two parts are drawn along with its total. The limits are
    // low counts because exact numbers would depend on how lines and labels are rendered.
    EXPECT_GT(pixelsOf(*c, FrictionPink), 20);
    // The labels' edges may hold a few pixels of the residual colour.
    EXPECT_GT(pixelsOf(*c, ResidualBlue), 40);
    EXPECT_GT(pixelsOf(*c, Black), 20);

    // A colour picked for the open design's square redraws its total over
    // the old line; Shift-click brings black back.
    const squColor::Picker saved = squColor::colorPicker();
    squColor::colorPicker() = [](const QColor&, const QString&) { return std::optional<QColor>(Qt::green); };
    QTest::mouseClick(w->cnC10, Qt::LeftButton, Qt::AltModifier);
    squColor::colorPicker() = saved;
    EXPECT_GT(pixelsOf(*c, QColor(Qt::green)), 20);
    // Zero, and not just few: any black pixel left would mean the old line had not been fully
    // redrawn.
    EXPECT_EQ(pixelsOf(*c, Black), 0);
    QTest::mouseClick(w->cnC10, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(pixelsOf(*c, QColor(Qt::green)), 0);

    // A second design is now shown next to the open one, so the parts disappear and two totals
    // remain, black and red.
    click(c->lbReserve, 0);
    EXPECT_EQ(pixelsOf(*c, FrictionPink), 0);
    // A limit and not zero, because the blended edges of the labels can happen to have the
    // residual colour.
    EXPECT_LT(pixelsOf(*c, ResidualBlue), 20);
    EXPECT_GT(pixelsOf(*c, Black), 20);
    EXPECT_GT(pixelsOf(*c, FirstRowRed), 20);

    // The stored design alone: its three curves, the open design's total gone.
    w->cbCurrent->click();
    // The parts come back for whichever design is left alone, here the stored one, whose total
    // keeps its red.
    EXPECT_GT(pixelsOf(*c, FrictionPink), 20);
    EXPECT_EQ(pixelsOf(*c, Black), 0);
    EXPECT_GT(pixelsOf(*c, FirstRowRed), 20);

    // Hidden from the active list, nothing is drawn but the axes.
    click(c->lbActive, 0);
    EXPECT_EQ(pixelsOf(*c, FirstRowRed), 0);
    EXPECT_EQ(pixelsOf(*c, FrictionPink), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(KaperWindow, TheZeroPoundAxisStandsOverTheLabelStrip)
{
    // The graph's world runs from -0.6 to 16 pounds up: the grey axis at 0
    // pounds stands 0.6 of the 16.6 pounds above the bottom row, the strip
    // below it holding the speed labels.
    openFromMenu();
    // A single row is expected, so the axis is one pixel thick and no other line of the graph
    // counts as grey.
    const QList<int> grey = greyRows(*c);
    ASSERT_EQ(grey.size(), 1);
    const int h = c->graph->height();
    // Rows count downwards from 0 at 16 pounds to h - 1 at -0.6 pounds. With 492 rows the axis
    // falls at 491 x 16 / 16.6 = 473.3, and the tolerance of 1 takes row 473 or 474.
    EXPECT_NEAR(grey.first(), (h - 1) * 16.0 / 16.6, 1) << "graph of " << h << " rows";
}

TEST_F(KaperWindow, TicksAppendTheirDesignAndUntickingMovesTheLaterSlotsDown)
{
    openFromMenu();
    // The oldest reference kayak: its cells and its curves from its row.
    click(c->lbReserve, 5);
    // These item pointers are used only before the next click, because unticking takes the row out
    // of the active list.
    const QTreeWidgetItem* reserve = c->lbReserve->topLevelItem(5);
    const QTreeWidgetItem* active = c->lbActive->topLevelItem(0);
    // The active list shortens the time by leaving out year and seconds: 2009-02-14 12:41:00
    // becomes 02-14 12:41. That is why column 3 is missing from the direct comparison of cells.
    EXPECT_EQ(active->text(3), QStringLiteral("02-14 12:41"));
    for (int col : {1, 2, 4, 11})
        EXPECT_EQ(active->text(col), reserve->text(col)) << col;
    EXPECT_EQ(active->checkState(0), Qt::Checked);
    // The slot must hold the very numbers printed in the row. For index 5, which is 4.0 knots,
    // those are columns 23 for the total and 34 and 45 for the parts.
    for (int j = 0; j <= 10; ++j) {
        EXPECT_DOUBLE_EQ(c->curveTable.slot(0).Get3(j), reserve->text(18 + j).toDouble());
        EXPECT_DOUBLE_EQ(c->curveTable.slot(0).Get1(j), reserve->text(29 + j).toDouble());
        EXPECT_DOUBLE_EQ(c->curveTable.slot(0).Get2(j), reserve->text(40 + j).toDouble());
    }
    // Unticks the row again, so that the next part starts with an empty active list.
    click(c->lbReserve, 5);

    // Five compared designs; the third leaves.
    for (int r = 0; r < 5; ++r)
        click(c->lbReserve, r);
    // One total per slot is enough as a fingerprint to follow the designs when the slots move.
    QList<double> totals;
    for (int k = 0; k < 5; ++k)
        totals << c->curveTable.slot(k).Get3(4);
    const QList<int> before = activeKeys();
    // Stops the test before the list is indexed up to 4, which would be out of range in a shorter
    // list.
    ASSERT_GE(before.size(), 5);
    click(c->lbReserve, 2);
    EXPECT_EQ(activeKeys(), (QList<int>{before[0], before[1], before[3], before[4]}));
    EXPECT_EQ(c->numReserveChecked, 4);
    // With slot 2 gone, the old slot 3 moves to 2 and the old 4 to 3. Slot 4 keeps its former
    // content, so only slots below the number of ticked designs have a meaning.
    EXPECT_EQ(c->curveTable.slot(2).Get3(4), totals[3]);
    EXPECT_EQ(c->curveTable.slot(3).Get3(4), totals[4]);
    EXPECT_EQ(c->curveTable.slot(4).Get3(4), totals[4]);
    EXPECT_EQ(c->curveTable.slot(9).Get3(4), 0.0);

    // A tick appends: the design ticked again comes last.
    click(c->lbReserve, 2);
    // Guards the call of last() below, which must not be made on an empty list.
    ASSERT_FALSE(activeKeys().isEmpty());
    EXPECT_EQ(activeKeys().last(), before[2]);
    // The returning design overwrites the leftover in slot 4, the first slot after the four
    // designs still compared.
    EXPECT_EQ(c->curveTable.slot(4).Get3(4), totals[2]);
}

TEST_F(KaperWindow, TheEleventhTickIsRefused)
{
    // Five extra rows and the six reference kayaks make eleven, one more than the ten slots
    // available.
    for (int r = 0; r < 5; ++r)
        store(QStringLiteral("Extra%1").arg(r), {16000, 15400, 30000, 225753, 1739, 550, 520, 12000},
              minute(r));
    openFromMenu();
    ASSERT_EQ(c->lbReserve->topLevelItemCount(), 11);
    for (int r = 0; r < 10; ++r)
        click(c->lbReserve, r);
    EXPECT_EQ(c->numReserveChecked, 10);
    click(c->lbReserve, 10);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Cannot compare more than 10 designs")});
    // The refused tick is taken back as well, so the check boxes, the counter and the active list
    // still agree on ten.
    EXPECT_EQ(c->lbReserve->topLevelItem(10)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(c->numReserveChecked, 10);
    EXPECT_EQ(c->lbActive->topLevelItemCount(), 10);
}

TEST_F(KaperWindow, RowsThatCannotBeReadAreNamedOnceAndLeftOut)
{
    // A set of inputs the window accepts. Each spoilt row starts from it, so the one changed cell
    // is the sole reason for leaving the row out.
    const QList<int> inputs{16000, 15400, 30000, 225753, 1739, 550, 520, 12000};
    const int good1 = store(QStringLiteral("Good1"), inputs, minute(1));
    const int good2 = store(QStringLiteral("Good2"), inputs, minute(2));
    // Each row spoils one cell the way no save writes it; the last holds
    // whole numbers but an effective waterline of 0.001 ft, shorter than
    // any speed of the model's tables.
    struct Spoilt {
        const char* name;
        const char* column;
        QVariant cell;
    };
    // The kinds are a null, text, raw bytes, a real number far beyond the integers, text in a
    // column outside the eight inputs, and a whole number too small for the tables.
    const Spoilt spoilt[] = {
        {"Empty", "EWL", QVariant(QMetaType(QMetaType::LongLong))},
        {"Text", "Cp", QStringLiteral("abc")},
        {"Blob", "Disp", QByteArray("\x01\x02", 2)},
        {"Real", "BWL", 1e308},
        {"TextBeyond", "Draft", QStringLiteral("deep")},
        {"Tiny", "EWL", 1},
    };
    const char* columns[] = {"LWL", "EWL", "WetSur", "Disp", "BWL", "Cp", "LCB", "AngB"};
    QStringList named;
    for (int r = 0; r < int(std::size(spoilt)); ++r) {
        QMap<QString, QVariant> cells{{QStringLiteral("Name"), QLatin1String(spoilt[r].name)},
                                      {QStringLiteral("Created"), minute(10 + r)}};
        for (int i = 0; i < 8; ++i)
            cells.insert(QLatin1String(columns[i]), inputs[i]);
        // Inserting under an existing key replaces the value, so this must come after the loop
        // with the good inputs. Draft is not among those eight, so there it adds a ninth value.
        cells.insert(QLatin1String(spoilt[r].column), spoilt[r].cell);
        // These rows go in through the seeding helper, because the store's insert takes whole
        // numbers and could not carry such cells.
        const int key = StoredCurveSeed::insert(memory(), QStringLiteral("Kaper"), cells);
        // Prepended because the message names the newest row first. The key is padded to three
        // digits, so a key of 14 would read "014 Tiny".
        named.prepend(QStringLiteral("%1 %2").arg(key, 3, 10, QLatin1Char('0')).arg(QLatin1String(spoilt[r].name)));
    }

    openFromMenu();
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("These stored rows of Kaper cannot be read and are left out:\n") + named.join('\n'));
    // The six reference kayaks and the two good rows.
    ASSERT_EQ(c->lbReserve->topLevelItemCount(), 8);
    // The later of the two good rows stands on top, and the spoilt rows, though newer still, take
    // up no place in the list.
    EXPECT_EQ(CurveComparison::keyOf(c->lbReserve->topLevelItem(0)), good2);
    EXPECT_EQ(CurveComparison::keyOf(c->lbReserve->topLevelItem(1)), good1);

    // Both good rows compare without a word.
    click(c->lbReserve, 0);
    click(c->lbReserve, 1);
    EXPECT_EQ(activeKeys(), (QList<int>{good2, good1}));
    EXPECT_GT(c->curveTable.slot(0).Get3(10), 0.0);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(KaperWindow, TheLongestStoredValuesFitTheirColumns)
{
    // A name of the most letters the name field takes and a heavy 6 m hull
    // of 600 kg (1,322.77 lb) with a wide, full waterline.
    const int key = store(QStringLiteral("Wide Expedition XL"),
                          {19685, 19500, 45000, 1322770, 2133, 640, 550, 25000}, minute(59));
    openFromMenu();
    // Ticking copies the row to the active list too, so the widths of both lists are tested with
    // the same long values.
    click(c->lbReserve, 0);
    ASSERT_EQ(activeKeys(), QList<int>{key});
    EXPECT_EQ(cellsWiderThanColumns(c->lbReserve), QStringList());
    EXPECT_EQ(cellsWiderThanColumns(c->lbActive), QStringList());
}

TEST_F(KaperWindow, SavingTheOpenDesignAsksOnlyAboutOtherNames)
{
    // This first opening only serves to learn the open design's own figures. They are copied by
    // value, since the window is closed before they are used.
    openFromMenu();
    const std::array<int, 14> values = w->basicTamsk;
    // The first eight cells are the inputs, in the same order as the columns in store(). Alpha and
    // Beta thus become exact doubles of the open design under other names.
    const QList<int> inputs(values.begin(), values.begin() + 8);
    closeAllWindows();
    store(QStringLiteral("Alpha"), inputs, QStringLiteral("2012-01-01 10:00:00"));
    store(QStringLiteral("Beta"), inputs, QStringLiteral("2012-01-01 10:01:00"));
    openFromMenu();
    const int rows = rowsInTable();

    // "Don't Save": nothing changes.
    dialogs.answerNext(false);
    w->pbSaveCurrent->click();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].kind, DialogService::Question::SaveOrDontSave);
    EXPECT_EQ(dialogs.questions[0].message, QStringLiteral("Do you really want to save this design's Kaper parameters?"));
    EXPECT_EQ(dialogs.questions[0].explanation,
              QStringLiteral("Are you sure that you want to add this kayak's data? Alpha & Beta have the same "
                             "parameters so it seems redundant."));
    // After the refusal the button stays, so the same window can be asked again below.
    EXPECT_EQ(rowsInTable(), rows);
    EXPECT_TRUE(w->pbSaveCurrent->isVisible());

    // "Save": the row is stored under the key the database gave it.
    dialogs.answerNext(true);
    w->pbSaveCurrent->click();
    ASSERT_EQ(rowsInTable(), rows + 1);
    QSqlQuery newest(memory().rsqlDB());
    // The highest key belongs to the row just inserted, and the top row of the list must carry
    // that key and not one made up by the window.
    newest.exec(QStringLiteral("SELECT MAX(kaID) FROM Kaper"));
    newest.next();
    const QTreeWidgetItem* top = c->lbReserve->topLevelItem(0);
    EXPECT_EQ(CurveComparison::keyOf(top), newest.value(0).toInt());
    EXPECT_EQ(top->text(2), QStringLiteral("Tern"));
    // Saving adds the design to the reserve list without comparing it.
    EXPECT_EQ(top->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(w->pbSaveCurrent->isVisible());
    // The cell shows two decimals, so the curve value is put through the same rounding before the
    // two are compared.
    EXPECT_EQ(top->text(18).toDouble(),
              QString::number(c->curveTable.slot(ResistanceSlots::Current).Get3(0), 'f', 2).toDouble());

    // The same design under its own name again: refused, nothing stored.
    openFromMenu();
    w->pbSaveCurrent->click();
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("There is already an identical kayak with the same name, Tern, "
                                                      "in the Kaper database so this will not be saved."));
    EXPECT_EQ(rowsInTable(), rows + 1);
    EXPECT_FALSE(w->pbSaveCurrent->isVisible());
    // Still the two questions from before: the identical name is refused outright, without asking.
    EXPECT_EQ(dialogs.questions.size(), 2);
}

// The open design saved into the resistance table, for every design of the
// set: each of the row's fourteen value columns holds its own figure of the
// design in the table's unit (feet, square feet, pounds of sea water,
// degrees, plain ratios), times 1000 and rounded, worked here from the
// design, so two columns that trade places or a unit left out show.
TEST_F(KaperWindow, ASavedDesignsRowHoldsEachFigureInItsOwnColumn)
{
    constexpr double feetPerMm = 0.00328084, squareFeetPerSquareCm = 0.001076391041670972;
    for (const DesignVariant& design : DesignSet::designs()) {
        SCOPED_TRACE(design.name.toStdString());
        // The window is closed before the design changes, so the next opening works out its
        // figures from the new one.
        closeAllWindows();
        DesignSet::apply(*app.Vorn, design);
        // Designs of the set that share the eight inputs are told apart by
        // name, or the second would be refused as the first again.
        app.Vorn->kayakCore->nowTexts(fixtureWrite()).set2(0, design.name.left(20));
        openFromMenu();
        Kayak& k = *app.Vorn;
        // Inside this test the name hides the fixture's store(); here it reads a stored number of
        // the open design.
        const auto store = [&](int row) { return k.storedNow(row); };
        const int enter = store(WriteReadCore::iEnter), leave = store(WriteReadCore::iLeave);
        const int waterlineWidth = store(WriteReadCore::iWtrLnMaxWth), draft = store(WriteReadCore::iRockMaxDrft);
        const double prismatic = k.CA->rPrismaticCoefficient();
        // The largest section area divided by the rectangle of waterline width and draft around
        // it. The result times the prismatic coefficient gives the Cb expected in the last column.
        const double midship = store(WriteReadCore::iCA_MaxArea) / double(waterlineWidth * draft);
        // Lengths are in mm and turned into feet. LCB is the distance of the centre of buoyancy
        // from the entry as a share of the waterline, so a centre halfway along gives 0.5, stored
        // as 500.
        const std::pair<const char*, double> expected[] = {
            {"LWL", (leave - enter) * feetPerMm},
            {"EWL", w->currentKaper->rdEWL(&k) * feetPerMm},
            {"WetSur", k.XG->rTotalWettedSurface() * squareFeetPerSquareCm},
            {"Disp", k.CA->rDisplacement * 0.001 * 2.204623 * 1.024},
            {"BWL", waterlineWidth * feetPerMm},
            {"Cp", prismatic},
            {"LCB", double(k.CA->iCenterBuoy - enter) / (leave - enter)},
            {"AngB", k.BV->sHalfAngleEntry.toDouble()},
            {"AngS", k.BV->sHalfAngleExit.toDouble()},
            {"LOA", store(WriteReadCore::iLength) * feetPerMm},
            {"Draft", draft * feetPerMm},
            {"BOA", store(WriteReadCore::iSeamMaxWth) * feetPerMm},
            {"Cx", midship},
            {"Cb", midship * prismatic},
        };
        const int rows = rowsInTable();
        // Readies "Save" as the answer in case a design has the same parameters as a row stored
        // under another name.
        dialogs.answerNext(true);
        w->pbSaveCurrent->click();
        ASSERT_EQ(rowsInTable(), rows + 1) << dialogs.messages.join('\n').toStdString();
        QSqlQuery newest(memory().rsqlDB());
        ASSERT_TRUE(newest.exec(QStringLiteral("SELECT * FROM Kaper ORDER BY kaID DESC LIMIT 1")) && newest.next());
        EXPECT_EQ(newest.value(QStringLiteral("Name")).toString(), k.kayakCore->coreNow_Str.get2(0));
        // Rounded to the nearest whole number, not cut off: 15.58399 ft becomes 15584 and would be
        // 15583 if truncated.
        for (const auto& [column, value] : expected)
            EXPECT_EQ(newest.value(QLatin1String(column)).toLongLong(), std::llround(value * 1000)) << column << " " << value;
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(KaperWindow, WithoutADatabaseFileNothingIsSavedAndTheButtonStays)
{
    openFromMenu();
    // The connection is closed first because a new database name only takes effect on a connection
    // that is not open. The copy taken next is a handle to the same connection, so renaming it
    // reaches the program's own.
    core->rsqlDB.rsqlDB().close();
    QSqlDatabase db = core->rsqlDB.rsqlDB();
    db.setDatabaseName(QString());
    {
        // The guard lives just for this click, so a failure box at any other moment of the test is
        // not covered by it.
        const ExpectedFailureBoxes failure;
        w->pbSaveCurrent->click();
    }

    // In contrast to a successful save, which hides the button, since here no row was stored.
    EXPECT_TRUE(w->pbSaveCurrent->isVisible());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Cannot find the table Kaper")));
}

TEST_F(KaperWindow, HandEntryChecksItsValuesBeforeStoring)
{
    openFromMenu();
    // The cases sit on each limit and just past it. For 16 by 2 ft the product is 32: a wetted
    // surface of 64 is twice that and 3.2 a tenth, both accepted. For 8 by 2 ft the displacement
    // may be 96 to 960, and a width of 8 is half of 16.
    const struct {
        double lwl;
        double bwl;
        double wetSur;
        double disp;
        const char* refusal;
    } cases[] = {
        {16, 2, 64, 500, nullptr},
        {16, 2, 3.2, 500, nullptr},
        {16, 2, 64.01, 500, "The Wetted Surface is out of line with the other values"},
        {16, 2, 3.19, 500, "The Wetted Surface is out of line with the other values"},
        {8, 2, 20, 960, nullptr},
        {8, 2, 20, 96, nullptr},
        {8, 2, 20, 960.01, "The Displacement is out of line with the other values"},
        {8, 2, 20, 95.99, "The Displacement is out of line with the other values"},
        {16, 8, 64, 960, nullptr},
        {16, 8.01, 64, 960, "The BWL is out of line with the other values."},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(testing::Message() << e.lwl << " " << e.bwl << " " << e.wetSur << " " << e.disp);
        // Cleared in each round so that the comparison sees just this case's message.
        dialogs.messages.clear();
        const int rows = c->lbReserve->topLevelItemCount();
        enterManual(QStringLiteral("Hand"), e.lwl, e.wetSur, e.disp, e.bwl);
        ASSERT_TRUE(w->pbSaveManual->isEnabled());
        w->pbSaveManual->click();
        if (e.refusal) {
            EXPECT_EQ(dialogs.messages, QStringList{QLatin1String(e.refusal)});
            EXPECT_EQ(c->lbReserve->topLevelItemCount(), rows);
            // The defaults stay written into their fields.
            EXPECT_EQ(w->efLe->text(), QStringLiteral("10"));
            EXPECT_EQ(w->efLCB->text(), QStringLiteral("0.50"));
            EXPECT_TRUE(w->pbSaveManual->isEnabled());
            // A refused entry stays in the form, and the next round would otherwise start with
            // these defaults already filled in. After an accepted entry the form empties itself.
            for (EditField_PosReal* f : {w->efLCB, w->efLe})
                enter(f, 0.0);
        } else {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(c->lbReserve->topLevelItemCount(), rows + 1);
            EXPECT_FALSE(w->pbSaveManual->isEnabled());
            EXPECT_TRUE(w->efName->text().isEmpty());
            EXPECT_EQ(w->efLWL->value, 0.0);
        }
    }
    // Two saves within a second: each row keeps the key of its own insert.
    const int newest = CurveComparison::keyOf(c->lbReserve->topLevelItem(0));
    const int before = CurveComparison::keyOf(c->lbReserve->topLevelItem(1));
    EXPECT_NE(newest, before);
    QSqlQuery q(memory().rsqlDB());
    q.exec(QStringLiteral("SELECT LWL, BWL, AngB, LCB FROM Kaper WHERE kaID = %1").arg(newest));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 16000);
    EXPECT_EQ(q.value(1).toInt(), 8000);
    // The entry angle was left empty, so the default of 10 is stored as 10000; in the same way the
    // default LCB of 0.50 becomes 500.
    EXPECT_EQ(q.value(2).toInt(), 10000);
    EXPECT_EQ(q.value(3).toInt(), 500);
}

TEST_F(KaperWindow, TheSaveGateWantsANameAndSixValues)
{
    openFromMenu();
    // The six values are LWL, EWL, wetted surface, displacement, width and Cp. LCB and the entry
    // angle are empty and don't hold the button back.
    enterManual(QStringLiteral("H"), 16, 40, 500, 2);
    EXPECT_TRUE(w->pbSaveManual->isEnabled());
    w->efName->clear();
    EXPECT_FALSE(w->pbSaveManual->isEnabled());
    w->efName->setText(QStringLiteral("H"));
    EXPECT_TRUE(w->pbSaveManual->isEnabled());
    // The waterline length entered last still reaches the button.
    enter(w->efLWL, 0.0);
    EXPECT_FALSE(w->pbSaveManual->isEnabled());
    enter(w->efLWL, 16.0);
    EXPECT_TRUE(w->pbSaveManual->isEnabled());
    // The gate only asks for some name. The least length of two characters is checked on saving,
    // so a single letter enables the button and is then refused.
    w->pbSaveManual->click();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("A name has to contain at least 2 characters.")});
}

TEST_F(KaperWindow, HideRestoreAndRemove)
{
    openFromMenu();
    click(c->lbReserve, 0);
    click(c->lbReserve, 2);
    const int first = CurveComparison::keyOf(c->lbReserve->topLevelItem(0));
    const int hidden = CurveComparison::keyOf(c->lbReserve->topLevelItem(2));
    // Of the two rows selected, row 2 is ticked and row 1 is not. Hiding both must lower the
    // counter by one, from 2 to 1, and not by two.
    select(c->lbReserve, {1, 2});
    c->pbHide->click();
    EXPECT_EQ(c->lbReserve->topLevelItemCount(), 4);
    EXPECT_EQ(c->numReserveChecked, 1);
    EXPECT_EQ(activeKeys(), QList<int>{first});
    EXPECT_TRUE(c->pbRestore->isEnabled());
    // Hiding concerns the list alone; all six rows are still in the table.
    EXPECT_EQ(rowsInTable(), 6);

    c->pbRestore->click();
    EXPECT_EQ(c->lbReserve->topLevelItemCount(), 6);
    EXPECT_EQ(tickedRows(c->lbReserve), QList<int>{0});
    // A hidden row loses its tick for good: it returns to the list but not to the comparison.
    EXPECT_EQ(c->reserveRowOf(hidden)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(c->numReserveChecked, 1);
    EXPECT_FALSE(c->pbRestore->isEnabled());

    // Removed rows leave the table before the list, and stay away.
    select(c->lbReserve, {0, 3});
    c->pbRemove->click();
    EXPECT_EQ(rowsInTable(), 4);
    EXPECT_EQ(c->lbReserve->topLevelItemCount(), 4);
    // reserveRowOf answers with a null pointer for a key that is no longer in the list.
    EXPECT_EQ(c->reserveRowOf(first), nullptr);
    EXPECT_EQ(c->numReserveChecked, 0);
    EXPECT_EQ(c->lbActive->topLevelItemCount(), 0);
    EXPECT_FALSE(c->pbRemove->isEnabled());
    EXPECT_EQ(pixelsOf(*c, FirstRowRed), 0);
    // Restoring must not bring back rows that were removed, as opposed to hidden.
    c->pbRestore->click();
    EXPECT_EQ(c->lbReserve->topLevelItemCount(), 4);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(KaperWindow, TheSelectedDesignsNoteIsShownAndSaved)
{
    openFromMenu();
    select(c->lbReserve, {1});
    // The note area appears only after the timer has run, so the test waits, for at most two
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->efKaperNote->isVisible(); }, 2000));
    const int key = CurveComparison::keyOf(c->lbReserve->topLevelItem(1));
    EXPECT_EQ(w->chosenID, key);
    EXPECT_TRUE(w->stNote->isVisible());
    EXPECT_TRUE(w->pbSaveNote->isVisible());

    // The outer blanks and the empty lines are meant to go, while the tab within the second line
    // has to stay.
    w->efKaperNote->setPlainText(QStringLiteral("  first\n\n\nsecond\tpart  "));
    w->pbSaveNote->click();
    EXPECT_EQ(w->efKaperNote->toPlainText(), QStringLiteral("first\nsecond\tpart"));
    QString stored;
    KaperStore::readNote(memory(), key, stored);
    // The database keeps a carriage return for the line break. The list's cell shows the same
    // break as a bar between blanks and the tab as two blanks, so the note fits one line.
    EXPECT_EQ(stored, QStringLiteral("first\rsecond\tpart"));
    EXPECT_EQ(c->lbReserve->topLevelItem(1)->text(51), QStringLiteral("first | second  part"));

    // A long note is shown whole in its cell.
    w->efKaperNote->setPlainText(QStringLiteral("Measured in calm water over a measured mile, twice each way, "
                                                "with a paddler of 80 kg"));
    w->pbSaveNote->click();
    EXPECT_EQ(cellsWiderThanColumns(c->lbReserve), QStringList());
    // Puts the short note back, so that the check after the failed save has a known text to
    // compare with.
    w->efKaperNote->setPlainText(QStringLiteral("first\nsecond\tpart"));
    w->pbSaveNote->click();

    // A design no longer in the table: the failure is told, the list kept.
    w->chosenID = 99999;
    w->efKaperNote->setPlainText(QStringLiteral("lost"));
    {
        const ExpectedFailureBoxes failure;
        w->pbSaveNote->click();
    }
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Exception: winKaper pbSaveNote Action")});
    EXPECT_EQ(c->lbReserve->topLevelItem(1)->text(51), QStringLiteral("first | second  part"));

    // Two rows selected: no note.
    select(c->lbReserve, {1, 2});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->efKaperNote->isVisible(); }, 2000));
    // A key of 0 stands for no chosen design.
    EXPECT_EQ(w->chosenID, 0);
}

TEST_F(KaperWindow, ClosingRemembersTheSizeWithinTheScreen)
{
    // A fixed screen size makes the limits below independent of the machine the test runs on.
    CurveComparison::availableScreenSize() = [] { return QSize(1200, 760); };
    openFromMenu();
    QWidget* body = w->findChild<QWidget*>(QStringLiteral("content"));
    EXPECT_EQ(body->size(), QSize(1020, 722));
    // The part of the window's height outside the content. Window sizes include it and the
    // remembered sizes don't, so it is added or left out accordingly.
    const int bar = w->height() - body->height();
    // Asks for a content of 1300 by 800, larger than the screen in both directions, so both
    // remembered numbers have to be cut down to 1200 and 760.
    w->resize(1300, 800 + bar);
    QApplication::processEvents();
    w->close();
    // Deferred deletions wait for an event loop, which a test body doesn't return to. Delivering
    // them here completes any pending destruction before the window is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.WM->KaperWth, 1200);
    EXPECT_EQ(app.WM->KaperHt, 760);
    openFromMenu();
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("content"))->size(), QSize(1200, 760));
    // The smallest size is the usual opening size. The largest is three times its width, 3 x 1020
    // = 3060, and twice its height, 2 x 722 = 1444.
    EXPECT_EQ(w->minimumSize(), QSize(1020, 722 + bar));
    EXPECT_EQ(w->maximumSize(), QSize(3060, 1444 + bar));
    EXPECT_EQ(c->numReserveChecked, 0);
}

}  // namespace
