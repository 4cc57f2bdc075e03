/*
 * Types into the design name field and the note area, and checks what they refuse, clean up and
 * tell. Both work in two stages: a filter on the keys, and a pass over the whole text when the
 * focus leaves. Many tests therefore set a text directly, then focus and leave the field. The
 * focus steps are asserted, since the second stage hangs on them. Where beeps or messages matter,
 * a scripted dialog service stands ready before the field is built and records them.
 */
#include "FieldHarness.h"

#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "support/ScriptedDialogService.h"

#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// Carries the character as the event's text under Key_unknown, for characters such as an accented
// letter that have no plain key; a handler has only the text to go by.
void typeCharacter(QWidget* w, const QString& character)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, character, Qt::NoModifier);
}

}  // namespace

TEST(DesignNameField, RefusesWhatANameMayNotHold)
{
    ScriptedDialogService dialogs;
    FieldHarness<Ef_KayakName> h;
    Ef_KayakName& f = *h.control;
    f.setText(QStringLiteral("boat"));
    ASSERT_TRUE(h.focusControl());
    // With the caret before the b, each key would become the first character, where a space, an
    // underscore or a digit is refused with a message of its own.
    f.setCursorPosition(0);
    QTest::keyClick(&f, Qt::Key_Space);
    QTest::keyClick(&f, Qt::Key_Underscore, Qt::ShiftModifier);
    QTest::keyClick(&f, Qt::Key_4);
    EXPECT_EQ(f.text(), QStringLiteral("boat"));
    EXPECT_EQ(dialogs.messages,
              (QStringList{QStringLiteral("The name has to start with an letter not a space."),
                           QStringLiteral("The name has to start with an letter"),
                           QStringLiteral("The name has to start with an letter not a number.")}));

    f.setCursorPosition(4);
    // Past the first character a refusal is silent: these signs and the accented letter add
    // neither text, message nor beep.
    for (const char* refused : {"-", ".", "@", "[", "~"})
        typeCharacter(&f, QString::fromLatin1(refused));
    typeCharacter(&f, QStringLiteral("\u00e9"));
    // A second space or underscore in a row is dropped, so " 2  a__b" goes in as " 2 a_b".
    QTest::keyClicks(&f, QStringLiteral(" 2  a__b"));
    EXPECT_EQ(f.text(), QStringLiteral("boat 2 a_b"));
    EXPECT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.beeps, 0);

    // Editing keys pass the filter: Backspace takes the b, Left steps before the underscore and
    // Delete removes it.
    QTest::keyClick(&f, Qt::Key_Backspace);
    QTest::keyClick(&f, Qt::Key_Left);
    QTest::keyClick(&f, Qt::Key_Delete);
    EXPECT_EQ(f.text(), QStringLiteral("boat 2 a"));
}

TEST(DesignNameField, NormalisesWhenLeft)
{
    ScriptedDialogService dialogs;
    FieldHarness<Ef_KayakName> h;
    Ef_KayakName& f = *h.control;
    // Text set by code does not come through the key filter, so the leaving has to clean it. The
    // first row loses all before its first letter, one of the two spaces, and the space before the
    // underscore. "1234" has no letter to start with and ends empty; a space at the end stays. The
    // last row shows that the reserved name is matched whole.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"  3__my  boat _x", "my boat_x"}, {"Sea-Kayak!", "SeaKayak"}, {"1234", ""}, {"abc ", "abc "},
                 {"RazivEvoza2", "RazivEvoza2"}};
    for (const auto& c : cases) {
        f.setText(QString::fromLatin1(c.text));
        ASSERT_TRUE(h.focusControl());
        ASSERT_TRUE(h.leaveControl());
        EXPECT_EQ(f.text(), QString::fromLatin1(c.expected)) << c.text;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The exact name is emptied with a message. None had been told before it, so the list below
    // holds this one alone.
    f.setText(QStringLiteral("RazivEvoza"));
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_TRUE(f.text().isEmpty());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a design.")});
}

TEST(NoteArea, KeyFilterAndLengthLimit)
{
    ScriptedDialogService dialogs;
    FieldHarness<TaNoHighAsciiNoTilde> h;
    TaNoHighAsciiNoTilde& a = *h.control;
    EXPECT_EQ(a.maxChar, 2000);
    a.maxChar = 10;
    ASSERT_TRUE(h.focusControl());
    // The tilde and the accented letter are refused and take no room, so the ten letters fill the
    // limit exactly, without a beep.
    QTest::keyClicks(&a, QStringLiteral("abcde~"));
    typeCharacter(&a, QStringLiteral("\u00fc"));
    QTest::keyClicks(&a, QStringLiteral("fghij"));
    EXPECT_EQ(a.text(), QStringLiteral("abcdefghij"));
    EXPECT_EQ(dialogs.beeps, 0);

    // At the limit only typing beeps; the key is still taken.
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete, Qt::Key_Backspace})
        QTest::keyClick(&a, Qt::Key(key));
    EXPECT_EQ(dialogs.beeps, 0);
    // Left and Right bring the caret back to the end, Delete finds nothing there, and Backspace
    // takes the j.
    EXPECT_EQ(a.text(), QStringLiteral("abcdefghi"));
    // The j fills the limit again in silence; the x comes at ten characters, beeps once and still
    // goes in. The text is one too long until the field is left, when the cut is made.
    QTest::keyClicks(&a, QStringLiteral("jx"));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(a.text(), QStringLiteral("abcdefghijx"));

    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(a.text(), QStringLiteral("abcdefghij"));
}

TEST(NoteArea, CleansTheNoteAndKeepsItsLineBreaks)
{
    FieldHarness<TaNoHighAsciiNoTilde> h;
    TaNoHighAsciiNoTilde& a = *h.control;
    // The three forms of break come back as one carriage return each, with \r\n counted once and
    // blank lines kept. Spaces at the ends go; a tilde, a tab or a character above ASCII is
    // dropped with nothing put in its place.
    const struct {
        QString note;
        QString expected;
    } cases[] = {
        {QStringLiteral("  first line\rsecond~line  "), QStringLiteral("first line\rsecondline")},
        {QStringLiteral("one\ntwo\n\nthree"), QStringLiteral("one\rtwo\r\rthree")},
        {QStringLiteral("one\r\ntwo\r\n\r\nthree"), QStringLiteral("one\rtwo\r\rthree")},
        {QStringLiteral("tab\there\u00e9and\u2013on"), QStringLiteral("tabhereandon")},
    };
    for (const auto& c : cases) {
        a.setText(c.note);
        ASSERT_TRUE(h.focusControl());
        ASSERT_TRUE(h.leaveControl());
        EXPECT_EQ(a.text(), c.expected) << c.note.toStdString();
    }
    // The area itself shows every form of break as a line of its own.
    a.setText(QStringLiteral("a\r\nb\nc\rd"));
    // Three breaks make four blocks; \r\n taken as two would make five.
    EXPECT_EQ(a.document()->blockCount(), 4);

    // A line typed with Return travels as a carriage return.
    a.clear();
    ASSERT_TRUE(h.focusControl());
    QTest::keyClicks(&a, QStringLiteral("deck"));
    QTest::keyClick(&a, Qt::Key_Return);
    QTest::keyClicks(&a, QStringLiteral("hull"));
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(a.text(), QStringLiteral("deck\rhull"));
    EXPECT_EQ(a.document()->blockCount(), 2);
}

TEST(NoteArea, CutsToMaxCharWhenLeft)
{
    FieldHarness<TaNoHighAsciiNoTilde> h;
    TaNoHighAsciiNoTilde& a = *h.control;
    a.maxChar = 10;
    a.setText(QStringLiteral("abcdefghij"));
    ASSERT_TRUE(h.focusControl());
    // textCursor() returns a copy, so the moved cursor has to be set back to take effect.
    QTextCursor start = a.textCursor();
    start.movePosition(QTextCursor::Start);
    a.setTextCursor(start);
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(a.text(), QStringLiteral("abcdefghij"));
    // At the limit the text is left whole, but the caret goes from the start to the end.
    EXPECT_EQ(a.textCursor().position(), 10);

    // Thirteen characters: the cut to ten leaves "abcdefgh" and two spaces, and those are gone
    // too, so the ends are trimmed after the cut.
    a.setText(QStringLiteral("abcdefgh  xyz"));
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_EQ(a.text(), QStringLiteral("abcdefgh"));

    // A limit of 0 leaves no text; it does not mean unlimited.
    a.maxChar = 0;
    ASSERT_TRUE(h.focusControl());
    ASSERT_TRUE(h.leaveControl());
    EXPECT_TRUE(a.text().isEmpty());
}

// With the reserved name's words given (the save dialog's field), a printable
// key typed on the tutor's name, in any letter case, empties the field with
// those words and is refused; the keys after it go in. Another name, or a
// control key on the tutor's name, is left alone.
TEST(DesignNameField, AKeyOnTheReservedNameEmptiesTheFieldOnce)
{
    const QString words = QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a new design");
    struct Case {
        const char* name;
        const char* before;
        const char* typed;  // nullptr: a Backspace
        const char* after;
        int told;
    };
    // In the first row the A is refused and empties the field, then b and c go in, with the words
    // told once. "Razive" is only part of the name, so all three letters are added to it.
    const Case cases[] = {
        {"the tutor's name", "RazivEvoza", "Abc", "bc", 1},
        {"in another case", "razivevoza", "Q", "", 1},
        {"another name", "Razive", "Abc", "RaziveAbc", 0},
        {"a control key", "RazivEvoza", nullptr, "RazivEvoz", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogs;
        FieldHarness<Ef_KayakName> h;
        Ef_KayakName& f = *h.control;
        f.reservedKeyMessage = words;
        f.setText(QString::fromLatin1(c.before));
        ASSERT_TRUE(h.focusControl());
        // Puts the caret after the text with nothing selected, so a key adds to the name rather
        // than replacing it.
        f.end(false);
        if (c.typed)
            QTest::keyClicks(&f, QString::fromLatin1(c.typed));
        else
            QTest::keyClick(&f, Qt::Key_Backspace);
        EXPECT_EQ(f.text(), QString::fromLatin1(c.after));
        EXPECT_EQ(dialogs.messages, c.told ? QStringList{words} : QStringList());
    }
}

// The menu bar taking the keyboard leaves a field's selection as it was, its
// caret at the end it stood at; any other loss of focus that drops it still
// drops it.
TEST(DesignNameField, TheMenuBarTakingTheKeyboardKeepsTheSelection)
{
    struct Case {
        const char* name;
        bool backwards;  // selected from its end towards its start
        Qt::FocusReason reason;
        int start, length, caret;  // afterwards; length 0: nothing selected
    };
    const Case cases[] = {
        {"selected backwards", true, Qt::MenuBarFocusReason, 2, 3, 2},
        {"selected forwards", false, Qt::MenuBarFocusReason, 2, 3, 5},
        {"tabbed away", false, Qt::TabFocusReason, -1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogs;
        FieldHarness<Ef_KayakName> h;
        Ef_KayakName& f = *h.control;
        f.setText(QStringLiteral("Skerry boat"));
        ASSERT_TRUE(h.focusControl());
        // Both ways select characters 2 to 4, "err"; only the caret differs: back 3 from 5 it
        // stands at 2, forward 3 from 2 at 5.
        if (c.backwards) {
            f.setCursorPosition(5);
            f.cursorBackward(true, 3);
        } else {
            f.setCursorPosition(2);
            f.cursorForward(true, 3);
        }
        ASSERT_EQ(f.selectedText(), QStringLiteral("err"));
        // Sent directly so that the reason can be chosen; the application's own focus does not
        // move.
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QCoreApplication::sendEvent(&f, &out);
        EXPECT_EQ(f.selectionStart(), c.start);
        EXPECT_EQ(f.selectionLength(), c.length);
        EXPECT_EQ(f.cursorPosition(), c.caret);
    }
}

// At its length limit the note beeps for a character it takes and for no
// character it refuses: every code from 128 on, the first of them included,
// and the tilde.
TEST(NoteArea, AtTheLimitOnlyACharacterTakenBeeps)
{
    // The brace is code 125 and the tilde 126, so the first two rows lie on either side of the
    // filter's edge; 0x80 is 128.
    const struct {
        const char* name;
        QString typed;
        int beeps;
        QString after;
    } rows[] = {
        {"the last printable before the tilde", QStringLiteral("}"), 1, QStringLiteral("abc}")},
        {"the tilde", QStringLiteral("~"), 0, QStringLiteral("abc")},
        {"the first code above ASCII", QStringLiteral("\u0080"), 0, QStringLiteral("abc")},
        {"a letter above ASCII", QStringLiteral("\u00fc"), 0, QStringLiteral("abc")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ScriptedDialogService dialogs;
        FieldHarness<TaNoHighAsciiNoTilde> h;
        TaNoHighAsciiNoTilde& a = *h.control;
        a.maxChar = 3;
        ASSERT_TRUE(h.focusControl());
        // The third letter reaches the limit without a beep; only a character beyond it can beep.
        QTest::keyClicks(&a, QStringLiteral("abc"));
        ASSERT_EQ(dialogs.beeps, 0);
        typeCharacter(&a, r.typed);
        EXPECT_EQ(dialogs.beeps, r.beeps);
        // The brace stands as a fourth character, since the cut to the limit waits until the area
        // is left.
        EXPECT_EQ(a.text(), r.after);
    }
}
