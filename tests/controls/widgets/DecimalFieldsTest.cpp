/*
 * Types into decimal and copy-only fields and checks the stored number, the text and the signal
 * sent on leaving. The decimal fields store ten times the number shown, cut to one decimal and
 * held within the limits. Leaving a field stores what was typed but does not replace its last
 * committed value; only promulgating does that, and an emptied field falls back to it.
 */
#include "FieldHarness.h"

#include "controls/widgets/Ef_OnlyCopy.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "support/ScriptedDialogService.h"

#include <QClipboard>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <iterator>

namespace {

struct DecimalField : ::testing::Test {
    // The harness must come first, since the reference and the spy below are both initialised from
    // its control.
    FieldHarness<TfPosDotOneCmMm> h;
    TfPosDotOneCmMm& f = *h.control;
    QSignalSpy lostFocus{h.control, &TfPosDotOneCmMm::TellWindowLostFocus};

    DecimalField()
    {
        f.minAllow = 100;
        f.maxAllow = 6000;
        f.value = 1000;
        // Writes 1000 to the text as "100" and records it as lastValue, without raising the
        // lost-focus signal.
        f.OK_Promulgate();
    }
};

}  // namespace

TEST_F(DecimalField, ReadsCentimetresWithOneDecimal)
{
    EXPECT_EQ(f.text(), QStringLiteral("100"));
    // Extra decimals are cut, not rounded: 45.67 gives 456. 0.05 falls below the minimum of 100
    // and shows "10", while 999 would be 9990 and is held at 6000.
    const struct {
        const char* typed;
        int value;
        const char* shown;
    } cases[] = {{"12.34", 123, "12.3"}, {"12.0", 120, "12"}, {"0.05", 100, "10"}, {"1.2.3", 100, "10"},
                 {"999", 6000, "600"},   {".", 100, "10"},    {"12.", 120, "12"},  {"45.67", 456, "45.6"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(h.typeAndLeave(QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(f.value, c.value) << c.typed;
        EXPECT_EQ(f.text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(f.lastValue, 1000) << c.typed;
    }
    EXPECT_EQ(lostFocus.count(), int(std::size(cases)));
}

TEST_F(DecimalField, AnEmptiedFieldGoesBackToItsLastValue)
{
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("45")));
    ASSERT_EQ(f.value, 450);
    ASSERT_EQ(lostFocus.count(), 1);
    // The window has not committed 450: the last committed value returns.
    ASSERT_TRUE(h.typeAndLeave(QString()));
    EXPECT_EQ(f.value, 1000);
    EXPECT_EQ(f.text(), QStringLiteral("100"));
    // Going back to the last value is silent: the count still stands at the one signal sent for
    // 45.
    EXPECT_EQ(lostFocus.count(), 1);

    f.blankOut();
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.value, 1000);
    EXPECT_EQ(lostFocus.count(), 1);
}

TEST_F(DecimalField, AnEmptiedFieldWithNothingCommittedTellsTheWindow)
{
    // -1 stands for no value here: promulgating it blanks the text, and there is then no earlier
    // value to return to. Leaving the field gives the maximum and does raise the signal.
    f.value = -1;
    f.OK_Promulgate();
    ASSERT_TRUE(f.text().isEmpty());
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.value, 6000);
    EXPECT_EQ(f.text(), QStringLiteral("600"));
    EXPECT_EQ(lostFocus.count(), 1);
}

TEST_F(DecimalField, CrossedLimitsHoldTheValueAtTheMaximumAndStayAsSet)
{
    f.maxAllow = 800;
    f.minAllow = 1000;
    // 5 means 50 and 200 means 2000, on either side of both limits, yet each ends at 800. The
    // maximum wins, and the limits are not swapped.
    for (const char* typed : {"5", "200"}) {
        ASSERT_TRUE(h.typeAndLeave(QString::fromLatin1(typed)));
        EXPECT_EQ(f.value, 800) << typed;
        EXPECT_EQ(f.minAllow, 1000) << typed;
        EXPECT_EQ(f.maxAllow, 800) << typed;
    }
}

TEST_F(DecimalField, TabAndKeypadEnterAreOrdinaryKeys)
{
    ScriptedDialogService dialogs;
    ASSERT_TRUE(h.focusControl());
    h.selectAll();
    QTest::keyClicks(&f, QStringLiteral("30.5"));
    QTest::keyClick(&f, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(f.hasFocus());
    EXPECT_EQ(lostFocus.count(), 0);
    QTest::keyClick(&f, Qt::Key_Minus);
    QTest::keyClick(&f, Qt::Key_Return);
    // Keypad Enter, minus and Return together give two beeps, and none of them changes the text.
    // The value is stored only when Tab moves the focus.
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(f.text(), QStringLiteral("30.5"));
    QTest::keyClick(&f, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.other->hasFocus(); }, 1000));
    EXPECT_EQ(f.value, 305);
    EXPECT_EQ(lostFocus.count(), 1);
}

TEST(EvenDecimalField, KeepsMillimetresEven)
{
    FieldHarness<TfPosDotOneEvenCmMm> h;
    TfPosDotOneEvenCmMm& f = *h.control;
    QSignalSpy lostFocus(&f, &TfPosDotOneEvenCmMm::TellWindowLostFocus);
    // Limits are rounded up to even numbers too, so 501 acts as 502 and 99 as 100, as the typed 60
    // and 5 show below.
    f.setMaxAllow(501);
    f.setMinAllow(99);
    f.setValue(7);
    EXPECT_EQ(f.getValue(), 8);
    // setValue stores the number but leaves the text alone until ok_Promulgate is called.
    EXPECT_TRUE(f.text().isEmpty());
    f.setValue(301);
    f.ok_Promulgate();
    EXPECT_EQ(f.text(), QStringLiteral("30.2"));
    EXPECT_EQ(f.getLastValue(), 302);

    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("12.3")));
    // 12.3 is read as 123 and raised to 124, and the text is rewritten to match.
    EXPECT_EQ(f.getValue(), 124);
    EXPECT_EQ(f.text(), QStringLiteral("12.4"));
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("60")));
    EXPECT_EQ(f.getValue(), 502);
    EXPECT_EQ(f.text(), QStringLiteral("50.2"));
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("5")));
    EXPECT_EQ(f.getValue(), 100);
    EXPECT_EQ(lostFocus.count(), 3);
    EXPECT_EQ(f.getLastValue(), 302);

    ASSERT_TRUE(h.typeAndLeave(QString()));
    EXPECT_EQ(f.getValue(), 302);
    EXPECT_EQ(lostFocus.count(), 3);

    f.setValue(-1);
    f.ok_Promulgate();
    // -1 is exempt from the rounding; otherwise it would become 0 and no longer blank the field.
    EXPECT_EQ(f.getValue(), -1);
    EXPECT_TRUE(f.text().isEmpty());
}

TEST(OnlyCopyField, EveryKeyBeepsButCopyingWorks)
{
    ScriptedDialogService dialogs;
    FieldHarness<Ef_OnlyCopy> h;
    Ef_OnlyCopy& f = *h.control;
    f.setText(QStringLiteral("0.4815"));
    ASSERT_TRUE(h.focusControl());
    const int keys[] = {Qt::Key_5, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Return};
    for (int key : keys)
        QTest::keyClick(&f, Qt::Key(key));
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    // The extra beep is for Ctrl+V: pasting is refused like typing. Tab is refused as well, so the
    // focus stays.
    EXPECT_EQ(dialogs.beeps, int(std::size(keys)) + 1);
    EXPECT_EQ(f.text(), QStringLiteral("0.4815"));
    EXPECT_TRUE(f.hasFocus());

    // Cleared first so that text left from earlier cannot pass for a successful copy.
    QGuiApplication::clipboard()->clear();
    h.selectAll();
    QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0.4815"));
    EXPECT_EQ(dialogs.beeps, int(std::size(keys)) + 1);
}

// The Edit items act on a copy-only field while the menu bar holds the
// keyboard it took from that field; a field left another way first is not
// the one the bar holds it for.
TEST(OnlyCopyField, TheMenuBarHoldsTheKeyboardOnlyForTheFieldItTookItFrom)
{
    const struct {
        const char* name;
        bool leftFirst;  // the focus went to the window's other field before the bar took it
        bool heldForField;
    } rows[] = {
        {"taken from the field", false, true},
        {"taken from the other field", true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FieldHarness<Ef_OnlyCopy> h;
        Ef_OnlyCopy& f = *h.control;
        f.setText(QStringLiteral("0.4815"));
        auto* bar = new QMenuBar(&h.window);
        bar->show();
        ASSERT_TRUE(h.focusControl());
        if (r.leftFirst) {
            ASSERT_TRUE(h.leaveControl());
        }
        // The menu bar reason matters: it marks the focus as borrowed from the field that had it,
        // and editTarget is expected to return that field.
        bar->setFocus(Qt::MenuBarFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->hasFocus(); }, 1000));
        if (r.heldForField) {
            EXPECT_EQ(FieldCommit::editTarget(), &f);
        } else {
            EXPECT_NE(FieldCommit::editTarget(), &f);
        }
    }
}
