/*
 * Types into a whole-number field and a decimal field, moves the focus away, and checks the stored
 * value, the shown text and the number of TellWindowLostFocus signals. Limits are set before the
 * edit because the field applies them when the edit ends, while a value set by code is shown only
 * after value2Text or Value2Text. Signal counts run on through a test, so later expectations
 * include the earlier commits.
 */
#include "FieldHarness.h"

#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/EditField_PosReal.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <iterator>

TEST(IntegerField, ClampsTheTypedNumber)
{
    FieldHarness<EditField_PosInteger> h;
    EditField_PosInteger& f = *h.control;
    QSignalSpy lostFocus(&f, &EditField_PosInteger::TellWindowLostFocus);
    f.minAllow = 5;
    f.maxAllow = 300;
    f.blankOut();
    // A blank field that only gains and loses the focus reads as 0.
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    // The reading of 0 is raised to the least value, 5, and this is the first commit, the 1 in the
    // counts below.
    EXPECT_EQ(f.value, 5);
    EXPECT_EQ(f.text(), QStringLiteral("5"));

    // The leading zero must not mean octal: 0450 in octal is 296, inside the limits, while decimal
    // 450 is cut to 300.
    const struct {
        const char* typed;
        int value;
    } cases[] = {{"0450", 300}, {"3", 5}, {"120", 120}};
    for (const auto& c : cases) {
        ASSERT_TRUE(h.typeAndLeave(QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(f.value, c.value) << c.typed;
        EXPECT_EQ(f.text(), QString::number(c.value)) << c.typed;
    }
    EXPECT_EQ(lostFocus.count(), 1 + int(std::size(cases)));
    // Emptied, the field shows its value again and commits nothing.
    ASSERT_TRUE(h.typeAndLeave(QString()));
    // The 120 comes from the last row above, so reordering the rows changes this expectation.
    EXPECT_EQ(f.value, 120);
    EXPECT_EQ(f.text(), QStringLiteral("120"));
    EXPECT_EQ(lostFocus.count(), 1 + int(std::size(cases)));

    // This number does not fit 32 bits; it has to end at the greatest value instead of wrapping
    // round.
    f.setText(QStringLiteral("99999999999"));
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.value, 300);
}

TEST(IntegerField, LimitsAsTheWindowLeavesThem)
{
    FieldHarness<EditField_PosInteger> h;
    EditField_PosInteger& f = *h.control;
    // A new field's limits are 0 and 0.
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("77")));
    EXPECT_EQ(f.value, 0);
    f.minAllow = 40;
    f.maxAllow = 30;
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("35")));
    // 35 breaks both crossed limits, being over 30 and under 40; the least value wins.
    EXPECT_EQ(f.value, 40);

    // Only -1 of these two shows as blank. value2Text applies no limits: -7 is shown although the
    // least value is 40.
    f.value = -1;
    f.value2Text();
    EXPECT_TRUE(f.text().isEmpty());
    f.value = -7;
    f.value2Text();
    EXPECT_EQ(f.text(), QStringLiteral("-7"));
}

TEST(IntegerField, TabAndKeypadEnterCommitReturnBeeps)
{
    ScriptedDialogService dialogs;
    FieldHarness<EditField_PosInteger> h;
    EditField_PosInteger& f = *h.control;
    QSignalSpy lostFocus(&f, &EditField_PosInteger::TellWindowLostFocus);
    f.minAllow = 0;
    f.maxAllow = 1000;
    f.value = 150;
    f.value2Text();

    ASSERT_TRUE(h.focusControl());
    QTest::keyClick(&f, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.other->hasFocus(); }, 1000));
    EXPECT_EQ(f.value, 150);
    // Nothing was edited, so nothing is committed.
    EXPECT_EQ(lostFocus.count(), 0);

    ASSERT_TRUE(h.focusControl());
    QTest::keyClicks(&f, QStringLiteral("9+."));
    QTest::keyClick(&f, Qt::Key_Return);
    // The plus, the point and Return beep once each; the 9 is accepted silently.
    EXPECT_EQ(dialogs.beeps, 3);
    EXPECT_TRUE(f.hasFocus());
    // Keypad Enter commits where the field stands, keeping the focus.
    QTest::keyClick(&f, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(f.hasFocus());
    // The 9 joined the 150 instead of replacing it: wherever it lands, the number exceeds 1000 and
    // is cut to that.
    EXPECT_EQ(f.value, 1000);
    EXPECT_EQ(lostFocus.count(), 1);
}

TEST(RealField, CleansReadsAndShowsTheNumber)
{
    FieldHarness<EditField_PosReal> h;
    EditField_PosReal& f = *h.control;
    QSignalSpy lostFocus(&f, &EditField_PosReal::TellWindowLostFocus);
    // An empty text is a field not filled in: it holds 0 and stays empty,
    // whatever its least value.
    const struct {
        double minAllow;
        double maxAllow;
        int afterDecimal;
        const char* typed;
        double value;
        const char* shown;
    } cases[] = {
        {0.0, 40.0, 2, "3.14159", 3.14, "3.14"}, {0.0, 40.0, 2, "3.1", 3.1, "3.10"}, {0.0, 40.0, 2, "3.", 3, "3"},
        {0.0, 40.0, 2, "3.0", 3, "3"},           {0.0, 40.0, 2, "1.2.3", 1.23, "1.23"}, {0.0, 40.0, 2, ".5", 0.5, "0.50"},
        {0.0, 40.0, 2, "3.999", 4, "4"},         {0.0, 40.0, 2, "..5", 0.5, "0.50"},  {2.0, 40.0, 2, "", 0, ""},
        {2.0, 40.0, 2, "55", 40, "40"},          {0.4, 0.8, 3, "0.1", 0.4, "0.400"},  {0.4, 0.8, 3, "0.45", 0.45, "0.450"},
        {1.0, 20.0, 1, "12.3456", 12.3, "12.3"}, {1.0, 20.0, 1, "12.36", 12.4, "12.4"}, {0.0, 40.0, 0, "3.7", 4, "4"}};
    // Whole results drop their decimals and others are padded: 3.999 rounds to 4 and shows "4",
    // while 3.1 shows "3.10". A second point is skipped, so "1.2.3" reads as 1.23.
    for (const auto& c : cases) {
        f.minAllow = c.minAllow;
        f.maxAllow = c.maxAllow;
        f.afterDecimal = c.afterDecimal;
        ASSERT_TRUE(h.typeAndLeave(QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_NEAR(f.value, c.value, 1e-12) << c.typed;
        EXPECT_EQ(f.text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // The empty row counts as well: it takes the field from 0.5 to 0, and that is told.
    EXPECT_EQ(lostFocus.count(), int(std::size(cases)));
}

TEST(RealField, TabbingThroughKeepsAValueSetByCodeAndCodeSetTextIsRead)
{
    FieldHarness<EditField_PosReal> h;
    EditField_PosReal& f = *h.control;
    f.minAllow = 0.4;
    f.maxAllow = 0.8;
    f.afterDecimal = 2;
    f.value = 0.5512;
    f.Value2Text();
    EXPECT_EQ(f.text(), QStringLiteral("0.55"));
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_DOUBLE_EQ(f.value, 0.5512);

    // 1e999 is beyond the range of a double, yet it still ends at the greatest value.
    f.setText(QStringLiteral("1e999"));
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_DOUBLE_EQ(f.value, 0.8);
    EXPECT_EQ(f.text(), QStringLiteral("0.80"));
}
