#include "FieldHarness.h"

#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "support/ScriptedDialogService.h"

#include <QClipboard>
#include <gtest/gtest.h>

#include <iterator>

namespace {

// A length field opened the way a window opens it: limits, value, commit.
struct LengthField : ::testing::Test {
    FieldHarness<Ef_PosIntCmMm> h;
    Ef_PosIntCmMm& f = *h.control;
    QSignalSpy lostFocus{h.control, &Ef_PosIntCmMm::TellWindowLostFocus};

    LengthField()
    {
        f.minAllow = 100;
        f.maxAllow = 8000;
        f.Value = 1000;
        f.OK_Promulgate();
    }
};

}  // namespace

TEST_F(LengthField, ReadsClampsAndShowsTypedCentimetres)
{
    EXPECT_EQ(f.text(), QStringLiteral("100"));
    const struct {
        const char* typed;
        int value;
        const char* shown;
        int change;
    } cases[] = {{"12", 120, "12", 0}, {"999", 8000, "800", 1}, {"5", 100, "10", -1}, {"0450", 4500, "450", 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(h.typeAndLeave(QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(f.Value, c.value) << c.typed;
        EXPECT_EQ(f.text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(f.maxMinChange, c.change) << c.typed;
        // The commit stays with the window.
        EXPECT_EQ(f.lastValue, 1000) << c.typed;
    }
    EXPECT_EQ(lostFocus.count(), int(std::size(cases)));
}

TEST_F(LengthField, CrossedLimitsEndAtTheMinimum)
{
    f.maxAllow = 30;
    f.minAllow = 40;
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("2")));
    EXPECT_EQ(f.Value, 40);
    EXPECT_EQ(f.maxMinChange, -1);
}

TEST_F(LengthField, TabbingThroughWithoutAnEditKeepsACodeSetValue)
{
    // 4567 mm shows truncated as 456 cm; reading that back would give 4560.
    f.Value = 4567;
    f.OK_Promulgate();
    EXPECT_EQ(f.text(), QStringLiteral("456"));
    ASSERT_TRUE(h.focusControl());
    QTest::keyClick(&f, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.other->hasFocus(); }, 1000));
    EXPECT_EQ(f.Value, 4567);
    EXPECT_EQ(f.lastValue, 4567);
    EXPECT_EQ(f.text(), QStringLiteral("456"));
    // Nothing was edited, so nothing is committed.
    EXPECT_EQ(lostFocus.count(), 0);

    // Typing the same digits again is an edit, and is read.
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("456")));
    EXPECT_EQ(f.Value, 4560);
}

TEST_F(LengthField, KeyFilter)
{
    ScriptedDialogService dialogs;
    ASSERT_TRUE(h.focusControl());
    h.selectAll();
    QTest::keyClicks(&f, QStringLiteral("1.2-3a"));
    EXPECT_EQ(f.text(), QStringLiteral("123"));
    EXPECT_EQ(dialogs.beeps, 3);
    QTest::keyClick(&f, Qt::Key_Return);
    QTest::keyClick(&f, Qt::Key_Up);
    QTest::keyClick(&f, Qt::Key_Delete);
    EXPECT_EQ(dialogs.beeps, 6);
    EXPECT_TRUE(f.hasFocus());
    EXPECT_EQ(lostFocus.count(), 0);

    QTest::keyClick(&f, Qt::Key_Left);
    QTest::keyClick(&f, Qt::Key_Backspace);
    EXPECT_EQ(f.text(), QStringLiteral("13"));
    EXPECT_EQ(dialogs.beeps, 6);

    // Keypad Enter ends the edit at once, where the field stands: it keeps
    // the focus, and the next key edits the value committed.
    QTest::keyClick(&f, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(f.hasFocus());
    EXPECT_EQ(lostFocus.count(), 1);
    EXPECT_EQ(f.Value, 130);
    EXPECT_EQ(dialogs.beeps, 6);
    EXPECT_FALSE(f.holdsTypedText());
}

TEST_F(LengthField, OutOfRangeTextIsClampedBeforeItBecomesAnInteger)
{
    // 1e11 cm would overflow a 32-bit number of millimetres.
    QGuiApplication::clipboard()->setText(QStringLiteral("99999999999"));
    ASSERT_TRUE(h.focusControl());
    h.selectAll();
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(f.text(), QStringLiteral("99999999999"));
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.Value, 8000);
    EXPECT_EQ(f.maxMinChange, 1);

    f.setText(QStringLiteral("-99999999999"));
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.Value, 100);
    EXPECT_EQ(f.maxMinChange, -1);

    f.setText(QStringLiteral("1e300"));
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.Value, 8000);
}

TEST_F(LengthField, BlankOutShowsNothingUntilTheNextFocusLoss)
{
    f.blankOut();
    EXPECT_EQ(f.Value, -1);
    EXPECT_TRUE(f.text().isEmpty());
    EXPECT_EQ(lostFocus.count(), 0);
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.Value, 100);
    EXPECT_EQ(f.text(), QStringLiteral("10"));
}

TEST(AreaField, SquareCentimetres)
{
    FieldHarness<Ef_PosIntSquCmMm> h;
    Ef_PosIntSquCmMm& f = *h.control;
    f.minAllow = 0;
    f.maxAllow = 1000000;
    f.Value = 4599;
    f.OK_Promulgate();
    EXPECT_EQ(f.text(), QStringLiteral("45"));
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.Value, 4599);
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("45")));
    EXPECT_EQ(f.Value, 4500);
    EXPECT_EQ(f.text(), QStringLiteral("45"));
}

TEST(WeightField, KilogramsLeaveTheLastCommitForTheWindow)
{
    FieldHarness<Ef_PosIntKgMmCubed> h;
    Ef_PosIntKgMmCubed& f = *h.control;
    QSignalSpy lostFocus(&f, &Ef_PosIntKgMmCubed::TellWindowLostFocus);
    f.minAllow = 10000;
    f.maxAllow = 500000;
    f.value = 70000;
    f.OK_Promulgate();
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("85")));
    EXPECT_EQ(f.value, 85000);
    EXPECT_EQ(f.text(), QStringLiteral("85"));
    EXPECT_EQ(f.lastValue, 70000);
    EXPECT_EQ(lostFocus.count(), 1);
    f.OK_Promulgate();
    EXPECT_EQ(f.lastValue, 85000);
}

TEST(HalfWidthField, FullWidthInStepsOfTwoMillimetres)
{
    FieldHarness<EditField_PosIntDotHalf> h;
    EditField_PosIntDotHalf& f = *h.control;
    QSignalSpy lostFocus(&f, &EditField_PosIntDotHalf::TellWindowLostFocus);
    f.minAllow = 20;
    f.maxAllow = 400;
    f.value = 100;
    f.OK_Promulgate();
    EXPECT_EQ(f.text(), QStringLiteral("20"));
    const struct {
        const char* typed;
        int value;
        const char* shown;
    } cases[] = {{"60", 300, "60"}, {"30.15", 151, "30.2"}, {"30.3", 152, "30.4"},
                 {"12.", 60, "12"}, {"2", 20, "4"},         {"1.2.3", 20, "4"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(h.typeAndLeave(QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(f.value, c.value) << c.typed;
        EXPECT_EQ(f.text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    EXPECT_EQ(lostFocus.count(), int(std::size(cases)));
}

TEST(IntegerMemoryField, RemembersTheReplacedValue)
{
    FieldHarness<EditField_PosIntegerMemory> h;
    EditField_PosIntegerMemory& f = *h.control;
    QSignalSpy lostFocus(&f, &EditField_PosIntegerMemory::TellWindowLostFocus);
    f.minAllow = 5;
    f.maxAllow = 340;
    f.assignValue(120);
    EXPECT_EQ(f.text(), QStringLiteral("120"));
    f.assignValue(500);
    EXPECT_EQ(f.value, 340);
    EXPECT_EQ(f.lastValue, 120);

    // Emptied, the field shows the value it held again; the assigned value
    // is not yet committed, so the window is told of it.
    ASSERT_TRUE(h.typeAndLeave(QString()));
    EXPECT_EQ(f.value, 340);
    EXPECT_EQ(f.text(), QStringLiteral("340"));
    ASSERT_TRUE(h.typeAndLeave(QStringLiteral("77")));
    EXPECT_EQ(f.value, 77);
    EXPECT_EQ(lostFocus.count(), 2);

    f.blankOut();
    EXPECT_EQ(f.lastValue, 77);
    EXPECT_EQ(f.value, -1);
    EXPECT_TRUE(f.text().isEmpty());
    // A blank field reads as 0, never as the blank value.
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(f.value, 5);
}

namespace {

// Opens the field as a window does, empties it with Backspace and moves the
// focus on; gives the text then shown. `held` reads the value it holds.
template <class Field, class Held>
void expectEmptiedShowsItsValueAgain(int least, int greatest, int value, const char* shown, Held held)
{
    FieldHarness<Field> h;
    Field& f = *h.control;
    QSignalSpy lostFocus(&f, &Field::TellWindowLostFocus);
    f.minAllow = least;
    f.maxAllow = greatest;
    held(f) = value;
    f.OK_Promulgate();
    ASSERT_TRUE(h.typeAndLeave(QString())) << shown;
    EXPECT_EQ(held(f), value) << shown;
    EXPECT_EQ(f.lastValue, value) << shown;
    EXPECT_EQ(f.text(), QString::fromLatin1(shown));
    // Nothing was typed, so the window has nothing to commit.
    EXPECT_EQ(lostFocus.count(), 0) << shown;
}

}  // namespace

// An emptied text is no number the user typed: it does not become the least
// value, the field shows the value it held.
TEST(NumberFields, AnEmptiedFieldShowsItsValueAgainAndCommitsNothing)
{
    expectEmptiedShowsItsValueAgain<Ef_PosIntCmMm>(100, 8000, 1000, "100", [](auto& f) -> int& { return f.Value; });
    expectEmptiedShowsItsValueAgain<Ef_PosIntSquCmMm>(1000, 999999, 4500, "45",
                                                      [](auto& f) -> int& { return f.Value; });
    expectEmptiedShowsItsValueAgain<Ef_PosIntKgMmCubed>(5000, 500000, 70000, "70",
                                                        [](auto& f) -> int& { return f.value; });
    // A half width of 100 mm is a full width of 20 cm.
    expectEmptiedShowsItsValueAgain<EditField_PosIntDotHalf>(20, 400, 100, "20",
                                                             [](auto& f) -> int& { return f.value; });
    expectEmptiedShowsItsValueAgain<EditField_PosIntegerMemory>(5, 340, 120, "120",
                                                                [](auto& f) -> int& { return f.value; });
}

namespace {

// Opens the field blank with the blank committed, then moves the focus in and
// out without typing: the blank gives way to the least value, which is shown
// and told to the window.
template <class Field, class Held>
void expectBlankLeftTakesItsLeast(int least, int greatest, const char* shown, Held held)
{
    FieldHarness<Field> h;
    Field& f = *h.control;
    QSignalSpy lostFocus(&f, &Field::TellWindowLostFocus);
    f.minAllow = least;
    f.maxAllow = greatest;
    f.blankOut();
    f.OK_Promulgate();
    ASSERT_EQ(held(f), -1) << shown;
    ASSERT_EQ(f.lastValue, -1) << shown;
    ASSERT_TRUE(f.text().isEmpty()) << shown;
    ASSERT_TRUE(h.focusControl()) << shown;
    ASSERT_TRUE(h.leaveControl()) << shown;
    EXPECT_EQ(held(f), least) << shown;
    EXPECT_EQ(f.text(), QString::fromLatin1(shown));
    EXPECT_EQ(lostFocus.count(), 1) << shown;
}

}  // namespace

TEST(NumberFields, ABlankFieldLeftWithoutTypingTakesItsLeast)
{
    expectBlankLeftTakesItsLeast<Ef_PosIntCmMm>(100, 8000, "10", [](auto& f) -> int& { return f.Value; });
    expectBlankLeftTakesItsLeast<Ef_PosIntSquCmMm>(1000, 999999, "10", [](auto& f) -> int& { return f.Value; });
    expectBlankLeftTakesItsLeast<Ef_PosIntKgMmCubed>(5000, 500000, "5", [](auto& f) -> int& { return f.value; });
    // A half width of 20 mm is a full width of 4 cm.
    expectBlankLeftTakesItsLeast<EditField_PosIntDotHalf>(20, 400, "4", [](auto& f) -> int& { return f.value; });
    expectBlankLeftTakesItsLeast<EditField_PosIntegerMemory>(5, 340, "5", [](auto& f) -> int& { return f.value; });
    // With a least of 0 the blank's reading, 0, is in the limits as it is.
    expectBlankLeftTakesItsLeast<EditField_PosIntegerMemory>(0, 340, "0", [](auto& f) -> int& { return f.value; });
    expectBlankLeftTakesItsLeast<Ef_PosIntCmMm>(0, 8000, "0", [](auto& f) -> int& { return f.Value; });
}

// A field is made with every property of its own at 0, before its window
// gives it limits and a value.
TEST(NumberFields, EveryFieldIsMadeWithItsPropertiesAtZero)
{
    const auto zeros = [](std::initializer_list<double> properties) {
        for (double p : properties) {
            if (p != 0)
                return false;
        }
        return true;
    };
    {
        Ef_PosIntCmMm f;
        EXPECT_TRUE(zeros({double(f.maxAllow), double(f.minAllow), double(f.Value), double(f.lastValue),
                           double(f.maxMinChange)}));
    }
    {
        Ef_PosIntSquCmMm f;
        EXPECT_TRUE(zeros({double(f.maxAllow), double(f.minAllow), double(f.Value), double(f.lastValue)}));
    }
    {
        Ef_PosIntKgMmCubed f;
        EXPECT_TRUE(zeros({double(f.maxAllow), double(f.minAllow), double(f.value), double(f.lastValue)}));
    }
    {
        EditField_PosIntDotHalf f;
        EXPECT_TRUE(zeros({double(f.maxAllow), double(f.minAllow), double(f.value), double(f.lastValue)}));
    }
    {
        EditField_PosIntegerMemory f;
        EXPECT_TRUE(zeros({double(f.lastValue), double(f.maxAllow), double(f.minAllow), double(f.value)}));
    }
    {
        TfPosDotOneCmMm f;
        EXPECT_TRUE(zeros({double(f.maxAllow), double(f.minAllow), double(f.value), double(f.lastValue)}));
    }
    {
        TfPosDotOneEvenCmMm f;
        EXPECT_TRUE(
            zeros({double(f.greatestAllowed()), double(f.leastAllowed()), double(f.getValue()), double(f.getLastValue())}));
    }
    {
        EditField_PosReal f;
        EXPECT_TRUE(zeros({f.maxAllow, f.minAllow, f.value, double(f.afterDecimal)}));
    }
}

// The commit of a typed value asked for one window takes the field being
// typed in only when it is that window's; asked for none, it takes it
// wherever it is. The field keeps the focus.
TEST(NumberFields, ATypedValueIsCommittedForItsOwnWindowOnly)
{
    FieldHarness<Ef_PosIntCmMm> h;
    Ef_PosIntCmMm& f = *h.control;
    QSignalSpy lostFocus(&f, &Ef_PosIntCmMm::TellWindowLostFocus);
    f.minAllow = 100;
    f.maxAllow = 8000;
    f.Value = 1000;
    f.OK_Promulgate();
    QWidget otherWindow;
    const struct {
        const char* name;
        const char* typed;
        const QWidget* window;
        int value;
        int commits;
    } rows[] = {
        {"another window", "25", &otherWindow, 1000, 0},
        {"its own window", nullptr, &h.window, 250, 1},
        {"any window", "30", nullptr, 300, 2},
    };
    ASSERT_TRUE(h.focusControl());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.typed) {
            h.selectAll();
            QTest::keyClicks(&f, QString::fromLatin1(r.typed));
        }
        ASSERT_EQ(FieldCommit::typedField(), &f);
        FieldCommit::commitTyped(r.window);
        EXPECT_EQ(f.Value, r.value);
        EXPECT_EQ(lostFocus.count(), r.commits);
        EXPECT_TRUE(f.hasFocus());
    }
    // With no field typed in there is nothing to commit, for any window.
    ASSERT_TRUE(h.leaveControl());
    const int before = lostFocus.count();
    FieldCommit::commitTyped(&h.window);
    FieldCommit::commitTyped(&otherWindow);
    EXPECT_EQ(lostFocus.count(), before);
}

// Whether the text typed in a length field would change its value: a text
// left as the field shows it never would, also where the shown whole
// centimetres are not the millimetres held; nor would an emptied one.
TEST(NumberFields, OnlyATypedTextThatMovesTheValueDiffers)
{
    FieldHarness<Ef_PosIntCmMm> h;
    Ef_PosIntCmMm& f = *h.control;
    f.minAllow = 100;
    f.maxAllow = 8000;
    f.Value = 1005;
    f.OK_Promulgate();
    ASSERT_EQ(f.text(), QStringLiteral("100"));
    EXPECT_FALSE(f.typedValueDiffers()) << "as shown";
    ASSERT_TRUE(h.focusControl());
    const struct {
        const char* typed;
        bool differs;
    } rows[] = {{"", false}, {"25", true}, {"900", true}, {"1", true}};
    for (const auto& r : rows) {
        h.selectAll();
        if (*r.typed)
            QTest::keyClicks(&f, QString::fromLatin1(r.typed));
        else
            QTest::keyClick(&f, Qt::Key_Backspace);
        EXPECT_EQ(f.typedValueDiffers(), r.differs) << "typed '" << r.typed << "'";
    }
    // Typed to what the field holds, clamped as the commit clamps it.
    f.Value = 8000;
    f.OK_Promulgate();
    h.selectAll();
    QTest::keyClicks(&f, QStringLiteral("950"));
    EXPECT_FALSE(f.typedValueDiffers()) << "over the most, held there already";
}

// A field left typed in when a box came to the front waits to be
// committed; hidden or disabled since, it has no edit going on: nothing is
// committed for it and it keeps the value it held.
TEST(NumberFields, AWaitingFieldHiddenOrDisabledSinceCommitsNothing)
{
    const struct {
        const char* name;
        void (*change)(QWidget&);
    } rows[] = {
        {"hidden", [](QWidget& f) { f.hide(); }},
        {"disabled", [](QWidget& f) { f.setEnabled(false); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FieldHarness<Ef_PosIntCmMm> h;
        Ef_PosIntCmMm& f = *h.control;
        QSignalSpy lostFocus(&f, &Ef_PosIntCmMm::TellWindowLostFocus);
        f.minAllow = 100;
        f.maxAllow = 8000;
        f.Value = 1000;
        f.OK_Promulgate();
        ASSERT_TRUE(h.focusControl());
        h.selectAll();
        QTest::keyClicks(&f, QStringLiteral("25"));
        // A box in front: the field's window is not left, its edit waits.
        QWidget front;
        front.setWindowModality(Qt::ApplicationModal);
        front.show();
        QApplication::setActiveWindow(&front);
        front.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
        ASSERT_FALSE(f.hasFocus());
        ASSERT_EQ(FieldCommit::typedField(), &f) << "the field waits, typed in";
        r.change(f);
        EXPECT_EQ(FieldCommit::typedField(), nullptr);
        FieldCommit::commitTyped();
        EXPECT_EQ(f.Value, 1000);
        EXPECT_EQ(lostFocus.count(), 0);
    }
}
