/*
 * Ticks, hides, restores and removes rows of the reserve list and checks that the ticks, their
 * count, the active list and the curve slots still agree afterwards. A slot entry is the record's
 * key while its curve is shown, the negated key once it is unticked but its curve is still held,
 * and 0 when the slot is empty. Failures are provoked by deleting rows behind the window's back,
 * making the database read-only or closing it. Rows must be seeded before the window opens, and
 * most tests end in expectInStep, which compares all the views of the same state.
 */
#include "ComparisonFixture.h"

#include "analysis/widgets/winCB_Vel.h"
#include "analysis/widgets/winStableCompare.h"
#include "support/ExpectedFailureBoxes.h"

#include <QPushButton>
#include <QSet>

namespace {

// Twelve stored stability runs, S00 the oldest; the window lists S11 first.
struct StableLists : ComparisonFixture {
    // A QPointer turns null when the window is destroyed; the raw pointer c below does not, so it
    // is good only as long as the window lives.
    QPointer<winStableCompare> w;
    CurveComparison* c = nullptr;
    QList<int> keys;  // by row of the reserve list as opened

    StableLists()
    {
        // Run r is stored as 1000 * (r + 1) at minute r, so every curve has a height of its own
        // and can be told from the others. Prepending puts the newest first, as in the list:
        // keys[0] belongs to S11 and keys[11] to S00.
        for (int r = 0; r < 12; ++r)
            keys.prepend(StoredCurveSeed::stable(memory(), QStringLiteral("S%1").arg(r, 2, 10, QLatin1Char('0')),
                                                 minute(r), flatCurve(1000 * (r + 1), 91)));
        w = show(winStableCompare::instance());
        c = w->comparison;
    }

    // Looks a record up by key because hiding and removing shift the row numbers; -1 means it is
    // no longer listed.
    int row(int key) const
    {
        for (int r = 0; r < c->lbReserve->topLevelItemCount(); ++r)
            if (CurveComparison::keyOf(c->lbReserve->topLevelItem(r)) == key)
                return r;
        return -1;
    }

    // Deletes directly in the table, so the open window still lists the row and finds out only
    // when it queries for it.
    void removeStored(int key)
    {
        QSqlQuery remove(memory().rsqlDB());
        ASSERT_TRUE(remove.exec(QStringLiteral("DELETE FROM Stable WHERE stID = %1").arg(key)));
    }

    // Count, ticks, active rows and slots agree, each ticked record has its
    // slot and its curve, and the active list follows the reserve order.
    void expectInStep()
    {
        const QList<int> ticked = tickedRows(c->lbReserve);
        EXPECT_EQ(c->numReserveChecked, ticked.size());
        EXPECT_EQ(c->slotTable().shownCount(), ticked.size());
        // Fatal, because the loop below indexes the active list by the number of ticks and would
        // otherwise dereference missing items.
        ASSERT_EQ(c->lbActive->topLevelItemCount(), ticked.size());
        for (int i = 0; i < ticked.size(); ++i) {
            const int key = CurveComparison::keyOf(c->lbReserve->topLevelItem(ticked[i]));
            EXPECT_EQ(CurveComparison::keyOf(c->lbActive->topLevelItem(i)), key);
            const int slot = c->slotTable().slotShowing(key);
            ASSERT_GE(slot, 0) << "record " << key;
            // Recovers the seeded height from the position in keys. For keys[5], which is S06,
            // stored is 12 - 5 = 7: the columns hold 7000 and the curve must read 0.7. This proves
            // that the slot holds the right record's curve and not just the right key.
            const int stored = 12 - keys.indexOf(key);
            EXPECT_NEAR(c->slotTable().curve(slot).at(45), 0.1 * stored, 1e-12) << "record " << key;
        }
    }
};

TEST_F(StableLists, TicksUpToTenAndTheEleventhIsRefused)
{
    // The window opens with the two newest runs ticked, in slots 0 and 1, so eight more clicks
    // reach the limit of ten.
    EXPECT_EQ(entries(c->slotTable()), QList<int>({keys[0], keys[1], 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int r = 2; r < 10; ++r)
        click(c->lbReserve, r);
    expectInStep();
    EXPECT_EQ(c->numReserveChecked, 10);

    click(c->lbReserve, 10);
    EXPECT_EQ(dialogs.messages, QStringList{"Cannot compare more than 10 designs"});
    EXPECT_EQ(c->lbReserve->topLevelItem(10)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(c->numReserveChecked, 10);
    expectInStep();
}

TEST_F(StableLists, ReTickingAReleasedRecordReadsNothing)
{
    click(c->lbReserve, 1);
    // Unticking negates the entry instead of clearing it, and the curve stays in the slot for a
    // later tick.
    EXPECT_EQ(entries(c->slotTable()).at(1), -keys[1]);
    // Gone from the table: a query for it would fail and undo the tick.
    removeStored(keys[1]);
    click(c->lbReserve, 1);
    EXPECT_EQ(entries(c->slotTable()).at(1), keys[1]);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    expectInStep();
}

TEST_F(StableLists, AReleasedSlotGoesToANewRecordWhenNoneIsUnused)
{
    for (int r = 2; r < 10; ++r)
        click(c->lbReserve, r);
    // Ticks were set in row order, so row and slot numbers coincide here. Of the two released
    // slots the new record takes slot 4, while slot 7 keeps its released curve.
    click(c->lbReserve, 4);
    click(c->lbReserve, 7);
    click(c->lbReserve, 10);
    EXPECT_EQ(entries(c->slotTable()).at(4), keys[10]);
    EXPECT_EQ(entries(c->slotTable()).at(7), -keys[7]);
    expectInStep();
}

TEST_F(StableLists, ACurveThatCannotBeLoadedUndoesItsTick)
{
    for (int r = 2; r < 10; ++r)
        click(c->lbReserve, r);
    // Slot 3 holds row 3's curve, released.
    click(c->lbReserve, 3);
    removeStored(keys[10]);
    {
        const ExpectedFailureBoxes failure;
        click(c->lbReserve, 10);
    }
    EXPECT_EQ(dialogs.messages, QStringList{"Exception: winStableCompare FillGZ"});
    EXPECT_EQ(c->lbReserve->topLevelItem(10)->checkState(0), Qt::Unchecked);
    // The failed load had taken over slot 3, so the curve released there is gone as well: the slot
    // ends up empty, not back at -keys[3].
    EXPECT_EQ(entries(c->slotTable()).at(3), 0);
    EXPECT_EQ(c->slotTable().curve(3).at(45), 0.0);
    EXPECT_EQ(c->numReserveChecked, 9);
    expectInStep();

    // Without a database file no curve is drawn under a new tick either.
    dialogs.messages.clear();
    // QSqlDatabase is a handle to a shared connection, so closing this copy closes it for the
    // window too. A new database name takes effect only on the next open, hence the close first.
    QSqlDatabase db = memory().rsqlDB();
    db.close();
    db.setDatabaseName(QString());
    {
        const ExpectedFailureBoxes failure;
        click(c->lbReserve, 11);
    }
    EXPECT_EQ(dialogs.messages, QStringList{"Exception: winStableCompare FillGZ"});
    expectInStep();
}

TEST_F(StableLists, HideRestoreAndRemoveKeepTicksSlotsAndCurvesInStep)
{
    click(c->lbReserve, 5);
    // Hide the ticked row 1 and the unticked row 2.
    select(c->lbReserve, {1, 2});
    EXPECT_TRUE(c->pbHide->isEnabled());
    c->pbHide->click();
    EXPECT_EQ(c->lbReserve->topLevelItemCount(), 10);
    // Hiding a ticked row also unticks it and releases its slot. Restoring brings the row back
    // without its tick, which is why rows 0 and 5 alone are ticked below, and not row 1.
    EXPECT_EQ(entries(c->slotTable()).at(1), -keys[1]);
    EXPECT_TRUE(c->pbRestore->isEnabled());
    expectInStep();

    c->pbRestore->click();
    EXPECT_EQ(c->lbReserve->topLevelItemCount(), 12);
    EXPECT_EQ(tickedRows(c->lbReserve), QList<int>({0, 5}));
    EXPECT_FALSE(c->pbRestore->isEnabled());
    expectInStep();

    // Remove the ticked row 5: gone from the table, its slot released.
    select(c->lbReserve, {5});
    c->pbRemove->click();
    EXPECT_EQ(row(keys[5]), -1);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory(), QStringLiteral("Stable")), 11);
    EXPECT_EQ(c->slotTable().slotShowing(keys[5]), -1);
    expectInStep();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(StableLists, AFailedDeleteKeepsItsRowListedAndTicked)
{
    StoredCurveSeed::makeReadOnly(memory());
    select(c->lbReserve, {0, 3});
    {
        const ExpectedFailureBoxes failure;
        c->pbRemove->click();
    }
    // Two rows are selected but just one message is expected. Its beginning alone is compared, as
    // the rest is the database's own error text.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("Method: pbRemove.Action failed when deleting from - Stability\nDatabase Error: ")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(c->lbReserve->topLevelItemCount(), 12);
    EXPECT_EQ(StoredCurveSeed::rowCount(memory(), QStringLiteral("Stable")), 12);
    EXPECT_EQ(tickedRows(c->lbReserve), QList<int>({0, 1}));
    expectInStep();
}

TEST_F(StableLists, ListCommandsTellWhatTheyNeed)
{
    c->lbReserve->clearSelection();
    c->pbHide_Action();
    c->pbRemove_Action();
    QSqlDatabase db = memory().rsqlDB();
    db.close();
    db.setDatabaseName(QString());
    {
        const ExpectedFailureBoxes failure;
        // The selection is still empty, yet the message is about the table: the table is looked
        // for before the selection is checked.
        c->pbRemove_Action();
    }
    EXPECT_EQ(dialogs.messages,
              QStringList({"To hide a row, you have to select one or more rows",
                           "To remove a row, you have to select one or more rows",
                           "Cannot find the table Stable so cannot remove the row. pbRemove - Action"}));
    expectInStep();
}

TEST_F(StableLists, ActiveCellsAndKeysFromTheReserveRow)
{
    const QTreeWidgetItem* active = c->lbActive->topLevelItem(0);
    EXPECT_EQ(active->text(1), ComparisonColumns::idText(keys[0]));
    EXPECT_EQ(active->text(2), QStringLiteral("S11"));
    EXPECT_EQ(active->text(3), QStringLiteral("01-01 10:11"));
    // The key is the item's own, whatever the cell shows.
    c->lbReserve->topLevelItem(2)->setText(1, QStringLiteral("1 OR 1=1"));
    click(c->lbReserve, 2);
    EXPECT_EQ(c->slotTable().slotShowing(keys[2]), 2);
    expectInStep();
}

// The buoyancy-shift window reports a missing row in its own words.
TEST_F(ComparisonFixture, BuoyancyShiftLoadFailureInItsOwnWords)
{
    // The oldest of three runs, hence row 2 in the list. The two newer ones are ticked on opening,
    // so the count must stay at 2 after the failed tick.
    const int older = StoredCurveSeed::sweep(memory(), QStringLiteral("CB_Velo"), QStringLiteral("Old"), minute(1));
    StoredCurveSeed::sweep(memory(), QStringLiteral("CB_Velo"), QStringLiteral("New"), minute(2));
    StoredCurveSeed::sweep(memory(), QStringLiteral("CB_Velo"), QStringLiteral("Newest"), minute(3));
    winCB_Vel* w = show(winCB_Vel::instance());
    QSqlQuery remove(memory().rsqlDB());
    ASSERT_TRUE(remove.exec(QStringLiteral("DELETE FROM CB_Velo WHERE cbID = %1").arg(older)));
    {
        const ExpectedFailureBoxes failure;
        click(w->comparison->lbReserve, 2);
    }

    EXPECT_EQ(dialogs.messages, QStringList{"Exception: winCB_Vel fillCB_Velo"});
    EXPECT_EQ(w->numReserveChecked(), 2);
    EXPECT_EQ(w->comparison->lbActive->topLevelItemCount(), 2);
}

}  // namespace
