/*
 * Drives the eight seam and rocker shape factors of the profile window through their fields and
 * arrows, and compares what these show with the integers in the store. The tests share the
 * fixture's store, design and window pointer: a value written before open() is what the controls
 * start from, while one written afterwards reaches them through RefreshButtonClick. Clicks and
 * typed keys go the other way, from a control to the store and on to its partner control. Two
 * tests pass the window to shared checks as a bundle of callables.
 */
#include "ShapeFactorSteps.h"
#include "SideviewFixture.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"

#include <QMap>
#include <QToolButton>
#include <QTimer>

namespace {

// Clicks the button inside the stepper, so the step takes the same path as a user's click.
void press(ArrowLimited* stepper, bool up, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(up ? stepper->upButton() : stepper->downButton(), Qt::LeftButton, modifiers);
}

}  // namespace

TEST_F(SideviewWindow, ShapeFactorsOpenWithTheStoreAndTheirFieldsRanges)
{
    open();
    // The seam's two end factors stop at 200, the other six at 500.
    const struct {
        EditField_PosIntegerMemory* field;
        ArrowLimited* arrows;
        WriteReadCore::Index index;
        int maximum;
    } factors[] = {
        {w->tfSb, w->laSb, WriteReadCore::iSeamHt_B, 200},   {w->tfSmb, w->laSmb, WriteReadCore::iSeamHt_mB, 500},
        {w->tfSms, w->laSms, WriteReadCore::iSeamHt_mS, 500}, {w->tfSs, w->laSs, WriteReadCore::iSeamHt_S, 200},
        {w->tfRb, w->laRb, WriteReadCore::iRock_B, 500},      {w->tfRmb, w->laRmb, WriteReadCore::iRock_mB, 500},
        {w->tfRms, w->laRms, WriteReadCore::iRock_mS, 500},   {w->tfRs, w->laRs, WriteReadCore::iRock_S, 500},
    };
    for (const auto& f : factors) {
        EXPECT_EQ(f.field->value, store.get2(f.index));
        EXPECT_EQ(f.field->text(), QString::number(store.get2(f.index)));
        EXPECT_EQ(f.field->maxAllow, f.maximum);
        EXPECT_EQ(f.arrows->value(), store.get2(f.index));
        EXPECT_EQ(f.arrows->minAllow(), 1);
        // The arrows stop where their field does.
        EXPECT_EQ(f.arrows->maxAllow(), f.maximum);
    }
}

TEST_F(SideviewWindow, TheSeamsEndArrowsStopAt200AsTheirFields)
{
    // Both values must be in the store before open(), which hands them to the arrows. Three
    // presses take the bow factor from 198 to 199, to 200 and then no further; the stern one
    // starts on its limit, so its single press changes nothing.
    store.set2(WriteReadCore::iSeamHt_B, 198);
    store.set2(WriteReadCore::iSeamHt_S, 200);
    open();
    for (int i = 0; i < 3; ++i)
        press(w->laSb, true);
    press(w->laSs, true);
    EXPECT_EQ(store.get2(WriteReadCore::iSeamHt_B), 200);
    EXPECT_EQ(w->tfSb->text(), QStringLiteral("200"));
    EXPECT_EQ(store.get2(WriteReadCore::iSeamHt_S), 200);
    EXPECT_EQ(w->tfSs->text(), QStringLiteral("200"));
    EXPECT_TRUE(w->tiDrawXS->isActive());
}

TEST_F(SideviewWindow, AFieldCommitStoresTheFactorAndMovesItsArrows)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->tfSb, QStringLiteral("350")));
    EXPECT_EQ(store.get2(WriteReadCore::iSeamHt_B), 200) << "the field clamps to its maximum";
    EXPECT_EQ(w->laSb->value(), 200);
    // Field and arrows have to agree after a commit: the Down press below gives 320 because the
    // arrows took over the 321. Had they kept their opening value, they would step from there.
    ASSERT_TRUE(typeAndLeave(w->tfRs, QStringLiteral("321")));
    EXPECT_EQ(store.get2(WriteReadCore::iRock_S), 321);
    EXPECT_EQ(w->laRs->value(), 321);
    press(w->laRs, false);
    EXPECT_EQ(store.get2(WriteReadCore::iRock_S), 320);
    EXPECT_EQ(w->tfRs->text(), QStringLiteral("320"));
}

TEST_F(SideviewWindow, ClosingAfterASeamArrowStepMarksTheDesign)
{
    open();
    // Cleared after opening, so a flag found set at the end comes from the arrow step or the
    // closing.
    k.fDirty = false;
    press(w->laSmb, true);
    closeWindow();
    EXPECT_TRUE(k.fDirty);
}

// A factor stored above the arrows' range opens as it stands: Up keeps it,
// Down steps one below it, and the arrows come back up to it, never past it.
// Inside the range the arrows stop at their limits (the seam's ends at 200).
// A refresh reopens the rocker's end arrows from the store alike.
TEST_F(SideviewWindow, ShapeFactorArrowsStepFromTheStoredFactor)
{
    const FactorWindow window{[this] { open(); }, [this] { w->RefreshButtonClick(); }, [this] { closeWindow(); },
                              [this](int index) {
                                  // Built on each call, because w's controls exist only once
                                  // open() has run. An index outside the map gives
                                  // default-constructed FactorControls.
                                  const QMap<int, FactorControls> controls{
                                      {WriteReadCore::iSeamHt_B, {w->tfSb, w->laSb}},
                                      {WriteReadCore::iSeamHt_mB, {w->tfSmb, w->laSmb}},
                                      {WriteReadCore::iSeamHt_mS, {w->tfSms, w->laSms}},
                                      {WriteReadCore::iSeamHt_S, {w->tfSs, w->laSs}},
                                      {WriteReadCore::iRock_B, {w->tfRb, w->laRb}},
                                      {WriteReadCore::iRock_mB, {w->tfRmb, w->laRmb}},
                                      {WriteReadCore::iRock_mS, {w->tfRms, w->laRms}},
                                      {WriteReadCore::iRock_S, {w->tfRs, w->laRs}}};
                                  return controls.value(index);
                              }};
    using enum WriteReadCore::Index;
    // A row holds a label, the factor's index, the stored start, the presses and the value
    // expected at the end. U is Up, D is Down and R a refresh: from 600, DDU goes 599, 598, 599,
    // and RDU keeps 600, then goes 599, 600. From 2, DD reaches 1 and stays there.
    expectFactorSteps(*k.kayakCore, window,
                      {
                          {"rocker bow", iRock_B, 600, "U", 600},
                          {"rocker bow", iRock_B, 600, "D", 599},
                          {"rocker stern", iRock_S, 600, "DDU", 599},
                          {"rocker stern", iRock_S, 600, "RDU", 600},
                          {"seam mid-bow", iSeamHt_mB, 600, "U", 600},
                          {"seam mid-bow", iSeamHt_mB, 600, "D", 599},
                          {"seam bow", iSeamHt_B, 300, "U", 300},
                          {"seam bow", iSeamHt_B, 300, "D", 299},
                          {"seam bow", iSeamHt_B, 300, "DU", 300},
                          {"seam stern", iSeamHt_S, 199, "UU", 200},
                          {"rocker mid-stern", iRock_mS, 499, "UU", 500},
                          {"seam mid-stern", iSeamHt_mS, 2, "DD", 1},
                      });
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// A design file may hold a factor of more characters than the bow and
// mid-bow fields let a user type: each shows whole, as the file holds it.
TEST_F(SideviewWindow, LongFactorsFromAFileShowWhole)
{
    using enum WriteReadCore::Index;
    const FactorWindow window{[this] { open(); }, [this] { w->RefreshButtonClick(); }, [this] { closeWindow(); },
                              [this](int index) {
                                  const QMap<int, FactorControls> controls{
                                      {iSeamHt_B, {w->tfSb, w->laSb}},  {iSeamHt_mB, {w->tfSmb, w->laSmb}},
                                      {iRock_B, {w->tfRb, w->laRb}},    {iRock_mB, {w->tfRmb, w->laRmb}},
                                      {iRock_S, {w->tfRs, w->laRs}}};
                                  return controls.value(index);
                              },
                              [this] { return static_cast<QWidget*>(w.data()); }};
    // Each stored value lies above the field's own maximum, which follows it in the row, so
    // showing it whole also means that opening does not clamp it.
    expectLongFactorsShowWhole(app, window,
                               {
                                   {"seam bow", iSeamHt_B, 1200, 200, true},
                                   {"seam mid-bow", iSeamHt_mB, 2750, 500, true},
                                   {"rocker bow", iRock_B, 10000, 500, true},
                                   {"rocker mid-bow", iRock_mB, 1001, 500, true},
                                   {"rocker stern", iRock_S, 2750, 500, false},
                               });
    EXPECT_EQ(dialogs.failures(), QStringList());
}

// A rocker end factor the store takes while the profile stands open (its
// tweak window sets them) shows whole as the window is refreshed, however
// many characters it has, and the bow field still takes three typed keys.
TEST_F(SideviewWindow, ARockerEndFactorSetWhileOpenShowsWholeOnRefresh)
{
    open();
    // 1001 has to come last: with its four characters shown, the field below takes all four keys
    // of 4567.
    for (const int factor : {1200, 10000, 600, 1001}) {
        SCOPED_TRACE(factor);
        store.set2(WriteReadCore::iRock_B, factor);
        store.set2(WriteReadCore::iRock_S, factor);
        w->RefreshButtonClick();
        EXPECT_EQ(w->tfRb->text(), QString::number(factor));
        EXPECT_EQ(w->tfRs->text(), QString::number(factor));
    }
    ASSERT_TRUE(focus(w->tfRb));
    w->tfRb->selectAll();
    QTest::keyClicks(w->tfRb, QStringLiteral("4567"));
    EXPECT_EQ(w->tfRb->text(), QStringLiteral("4567"));
    // Taking the focus away commits the field: 4567 is cut to the maximum of 500, which reaches
    // the store. With three characters shown again, the same four keys leave 456.
    ASSERT_TRUE(focus(w));
    EXPECT_EQ(w->tfRb->text(), QStringLiteral("500"));
    EXPECT_EQ(store.get2(WriteReadCore::iRock_B), 500);
    ASSERT_TRUE(focus(w->tfRb));
    w->tfRb->selectAll();
    QTest::keyClicks(w->tfRb, QStringLiteral("4567"));
    EXPECT_EQ(w->tfRb->text(), QStringLiteral("456"));
    EXPECT_EQ(dialogs.failures(), QStringList());
}
