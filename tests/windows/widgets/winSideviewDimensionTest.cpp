/*
 * Types into the side-view window's dimension fields and checks what reaches the store, which
 * neighbouring ranges move and which timers start. Typed figures are centimetres while the store
 * and the fields' limits hold millimetres, so 260 typed is 2600 stored. An edit runs from the
 * field to the store, then back into the fields' values and limits. The window must be opened
 * before its fields are touched, and a running timer is stopped before the step whose arming is
 * tested.
 */
#include "SideviewFixture.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"

#include <QLabel>
#include <QToolButton>
#include <QTimer>

#include <algorithm>

TEST_F(SideviewWindow, TheLengthStaysBeyondTheLeaveStation)
{
    open();
    const int leave = store.get2(WriteReadCore::iLeave);
    // Types the leave station itself, the boundary case: a length equal to the leave is not
    // enough, and the store ends 10 mm beyond it.
    ASSERT_TRUE(typeAndLeave(w->tfLength, QString::number(leave / 10)));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Length has to be more than the Leave Location"));
    EXPECT_EQ(w->tiTitleMessage->interval(), 8000);
    EXPECT_TRUE(w->tiTitleMessage->isActive());
    EXPECT_EQ(store.get2(WriteReadCore::iLength), leave + 10);
    EXPECT_EQ(w->tfLength->text(), QString::number((leave + 10) / 10));
    // The leave's upper limit is the length less 10 mm, so the corrected length brings it back to
    // exactly the leave.
    EXPECT_EQ(w->tfLeave->maxAllow, leave);
}

TEST_F(SideviewWindow, AfterAnEntryEditTheOtherFieldsAndTheirRangesFollowTheStore)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->tfEnter, QStringLiteral("480")));
    const int enter = store.get2(WriteReadCore::iEnter);
    // Read after the edit, so the entry is compared with the stations as they stand now.
    const int limit = std::min({store.get2(WriteReadCore::iRockLocMaxDrft), store.get2(WriteReadCore::iWtrLnLocMaxWth),
                                store.get2(WriteReadCore::iCA_LocMaxArea)});
    EXPECT_LT(enter, limit) << "the entry keeps clear of the shape stations";
    EXPECT_EQ(w->tfEnter->Value, enter);
    EXPECT_EQ(w->tfLeave->minAllow, enter + 200);
    // The station fields' ranges follow the moved entry too.
    EXPECT_EQ(w->tfLocLowRk->minAllow, enter + 100);
    EXPECT_EQ(w->tfLocLowRk->Value, store.get2(WriteReadCore::iRockLocMaxDrft));
}

TEST_F(SideviewWindow, AStationFieldStoresItsStationAndDefersTheSection)
{
    open();
    // Stopped first, so a running timer below can come only from the station edit.
    w->tiDrawXS->stop();
    ASSERT_TRUE(typeAndLeave(w->tfLocSeamLow, QStringLiteral("260")));
    EXPECT_EQ(store.get2(WriteReadCore::iSeamLocHtLow), 2600);
    EXPECT_TRUE(w->tiDrawXS->isActive());
    EXPECT_EQ(w->tfLocSeamLow->lastValue, 2600);
}

TEST_F(SideviewWindow, TheDraftCommitsFromItsFieldAndItsArrows)
{
    open();
    EXPECT_EQ(w->tfDraft->minAllow, 10);
    EXPECT_EQ(w->tfDraft->maxAllow, 500);
    EXPECT_EQ(w->laDraft->value(), store.get2(WriteReadCore::iRockMaxDrft));
    ASSERT_TRUE(typeAndLeave(w->tfDraft, QStringLiteral("14.5")));
    EXPECT_EQ(store.get2(WriteReadCore::iRockMaxDrft), 145);
    EXPECT_EQ(w->laDraft->value(), 145);
    w->tiDrawXS->stop();
    // Shift makes the arrow's step 10 mm, from 145 to 155.
    QTest::mouseClick(w->laDraft->upButton(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(store.get2(WriteReadCore::iRockMaxDrft), 155);
    EXPECT_EQ(w->tfDraft->text(), QStringLiteral("15.5"));
    EXPECT_TRUE(w->tiDrawXS->isActive());
    // With Shift and Control the step is 20 mm, plain 1 mm.
    QTest::mouseClick(w->laDraft->upButton(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(store.get2(WriteReadCore::iRockMaxDrft), 175);
    QTest::mouseClick(w->laDraft->downButton(), Qt::LeftButton);
    EXPECT_EQ(store.get2(WriteReadCore::iRockMaxDrft), 174);
    EXPECT_EQ(w->tfDraft->text(), QStringLiteral("17.4"));
}

TEST_F(SideviewWindow, TheEndSeamsRun20To600AndKeepTheLowestSeamBelowThem)
{
    open();
    for (TfPosDotOneCmMm* f : {w->tfSeamHtBow, w->tfSeamHtStern}) {
        EXPECT_EQ(f->minAllow, 20);
        EXPECT_EQ(f->maxAllow, 600);
    }
    // 70 cm is 700 mm, past the 600 limit, so 600 is stored and the deck line's first point
    // follows it.
    ASSERT_TRUE(typeAndLeave(w->tfSeamHtBow, QStringLiteral("70")));
    EXPECT_EQ(store.get2(WriteReadCore::iSeamHtBow), 600);
    EXPECT_EQ(k.SV->deckBL->GetBezY(0), 600);
    // Each end seam's commit arms the full redraw for 500 ms later.
    EXPECT_TRUE(w->tiRefresh->isActive());
    EXPECT_EQ(w->tiRefresh->interval(), 500);
    // Without this stop the bow's commit could pass for the stern's.
    w->tiRefresh->stop();

    // 1 cm is 10 mm and is raised to the minimum of 20; the lowest seam must then drop to 10,
    // which also becomes its maximum.
    ASSERT_TRUE(typeAndLeave(w->tfSeamHtStern, QStringLiteral("1")));
    EXPECT_TRUE(w->tiRefresh->isActive());
    EXPECT_EQ(w->tiRefresh->interval(), 500);
    EXPECT_EQ(store.get2(WriteReadCore::iSeamHtStern), 20);
    EXPECT_EQ(store.get2(WriteReadCore::iSeamHtLow), 10) << "the lowest seam stays at 10 mm or more";
    EXPECT_EQ(w->tfSeamHtLow->maxAllow, 10);
    EXPECT_EQ(w->tfSeamHtLow->value, 10);
}

TEST_F(SideviewWindow, TheLowestSeamsImperialFigureFollowsATypedEdit)
{
    // 130 mm is 5.118 inches, shown as 5.1, or 0.4265 feet, shown as 0.43; 160 mm is 6.299 inches,
    // shown as 6.3.
    const struct {
        int units;
        const char* typed;
        const char* shown;
    } cases[] = {{1, "13", "5.1\""}, {1, "16", "6.3\""}, {2, "13", "0.43'"}};
    for (const auto& c : cases) {
        app.Prefer->Imperial = c.units;
        open();
        ASSERT_TRUE(typeAndLeave(w->tfSeamHtLow, QLatin1String(c.typed)));
        EXPECT_EQ(w->stSeamHtLowImp->text(), QString::fromUtf8(c.shown)) << c.typed;
        closeWindow();
    }
}
