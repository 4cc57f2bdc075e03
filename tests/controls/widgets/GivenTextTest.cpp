// Text given to an entry field in other ways than its keys: an input-method
// commit that replaces the characters before the caret (a postfix accent),
// and a run of digits longer than any value the field holds.

#include "FieldHarness.h"

#include "controls/HeldEntry.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "support/ScriptedDialogService.h"

#include <QInputMethodEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The commit as the platform sends it for a postfix accent: the text sent
// replaces the characters before the caret.
void replaceBeforeCaret(QWidget* field, const QString& sent, int count)
{
    QInputMethodEvent commit;
    commit.setCommitString(sent, -count, count);
    QCoreApplication::sendEvent(field, &commit);
}

template <class Field>
void expectReplaced(const char* name, const QString& shown, const QString& sent, const QString& kept, int beeps,
                    const std::function<QString(Field&)>& textOf)
{
    SCOPED_TRACE(std::string(name) + ": \"" + sent.toStdString() + "\" for the last of \"" + shown.toStdString()
                 + "\"");
    ScriptedDialogService dialogs;
    FieldHarness<Field> h;
    h.control->setText(shown);
    ASSERT_TRUE(h.focusControl());
    h.control->moveCursor(QTextCursor::End);
    replaceBeforeCaret(h.control, sent, 1);
    EXPECT_EQ(textOf(*h.control).toStdString(), kept.toStdString());
    EXPECT_EQ(dialogs.beeps, beeps);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

template <class Field>
void expectReplacedInLine(const char* name, const QString& shown, const QString& sent, const QString& kept,
                          int beeps)
{
    SCOPED_TRACE(std::string(name) + ": \"" + sent.toStdString() + "\" for the last of \"" + shown.toStdString()
                 + "\"");
    ScriptedDialogService dialogs;
    FieldHarness<Field> h;
    h.control->setText(shown);
    ASSERT_TRUE(h.focusControl());
    h.control->deselect();
    h.control->end(false);
    replaceBeforeCaret(h.control, sent, 1);
    EXPECT_EQ(h.control->text().toStdString(), kept.toStdString());
    EXPECT_EQ(dialogs.beeps, beeps);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    // The caret stays after the text, where the commit found it.
    EXPECT_EQ(h.control->cursorPosition(), kept.size());
}

TEST(GivenText, AReplacementTheKeysRefuseDeletesNothing)
{
    expectReplacedInLine<Ef_KayakName>("the name", QStringLiteral("Re"), QStringLiteral("\u00e9"),
                                       QStringLiteral("Re"), 0);
    expectReplacedInLine<Ef_KayakName>("the name", QStringLiteral("Re"), QStringLiteral("a"), QStringLiteral("Ra"), 0);
    // A replacement from the text's first character replaces that one too.
    expectReplacedInLine<Ef_KayakName>("the name", QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("S"), 0);
    expectReplacedInLine<EditField_PosIntegerMemory>("a factor", QStringLiteral("3"), QStringLiteral("6"),
                                                     QStringLiteral("6"), 0);
    expectReplacedInLine<EditField_PosIntegerMemory>("a factor", QStringLiteral("35"), QStringLiteral("\u2075"),
                                                     QStringLiteral("35"), 1);
    expectReplacedInLine<EditField_PosIntegerMemory>("a factor", QStringLiteral("35"), QStringLiteral("6"),
                                                     QStringLiteral("36"), 0);
    // The first character taken types over the text replaced; the others
    // as the keys take them.
    expectReplacedInLine<EditField_PosIntegerMemory>("a factor", QStringLiteral("35"), QStringLiteral("\u00e96"),
                                                     QStringLiteral("36"), 1);
    expectReplaced<TaNoHighAsciiNoTilde>("the note", QStringLiteral("ab"), QStringLiteral("\u00e9"),
                                         QStringLiteral("ab"), 0, [](TaNoHighAsciiNoTilde& n) { return n.text(); });
}

TEST(GivenText, ARunOfDigitsBeyondTheFieldIsToldAsTyped)
{
    const QString sevens(200, QLatin1Char('7'));
    struct Case {
        const char* name;
        QString typed;
        const char* told;
    };
    const Case lengths[] = {
        {"a long run", sevens, "The field held the 200-digit number typed to 990 cm, the most it takes here."},
        {"thirteen digits", QString(13, QLatin1Char('9')),
         "The field held the 13-digit number typed to 990 cm, the most it takes here."},
        {"twelve digits", QString(12, QLatin1Char('9')),
         "The field held the 999,999,999,999 cm typed to 990 cm, the most it takes here."},
        {"a few", QStringLiteral("9999"), "The field held the 9,999 cm typed to 990 cm, the most it takes here."},
    };
    ScriptedDialogService dialogs;
    // What the field tells while its window commits the value.
    const auto toldOnCommit = [](auto& h, auto signal, const QString& typed) {
        QString told;
        QObject::connect(h.control, signal, h.control, [&told] { told = HeldEntry::words(QString()); });
        EXPECT_TRUE(h.typeAndLeave(typed));
        return told;
    };
    for (const Case& c : lengths) {
        SCOPED_TRACE(c.name);
        {
            FieldHarness<TfPosDotOneEvenCmMm> h;
            h.control->setMaxAllow(9900);
            h.control->setMinAllow(100);
            h.control->setValue(5000);
            h.control->ok_Promulgate();
            EXPECT_EQ(toldOnCommit(h, &TfPosDotOneEvenCmMm::TellWindowLostFocus, c.typed).toStdString(), c.told);
            EXPECT_EQ(h.control->getValue(), 9900);
        }
        {
            FieldHarness<Ef_PosIntCmMm> h;
            h.control->maxAllow = 9900;
            h.control->minAllow = 100;
            h.control->Value = 5000;
            h.control->OK_Promulgate();
            EXPECT_EQ(toldOnCommit(h, &Ef_PosIntCmMm::TellWindowLostFocus, c.typed).toStdString(), c.told);
            EXPECT_EQ(h.control->Value, 9900);
        }
    }
    FieldHarness<EditField_PosIntegerMemory> h;
    h.control->maxAllow = 99;
    h.control->minAllow = 1;
    h.control->assignValue(50);
    h.control->OK_Promulgate();
    EXPECT_EQ(toldOnCommit(h, &EditField_PosIntegerMemory::TellWindowLostFocus, sevens).toStdString(),
              "The field held the 200-digit number typed to 99, the most it takes here.");
    EXPECT_EQ(h.control->value, 99);
}

// A length field tells what it held the typed figure to, the lowest figure
// it can be given (0) among them, and tells nothing when no figure was
// typed: the text left as the field shows it, the field emptied, or its
// value set by the window and not yet committed.
TEST(GivenText, ALengthHeldAtItsLeastIsToldAsTyped)
{
    enum class Before { Committed, SetOnly, Blank };
    struct Case {
        const char* name;
        Before before;
        QString typed;  // null: the field is left as it shows its value
        const char* told;
    };
    const Case cases[] = {
        {"nothing", Before::Committed, QStringLiteral("0"),
         "The field held the 0 cm typed to 10 cm, the least it takes here."},
        {"under the least", Before::Committed, QStringLiteral("5"),
         "The field held the 5 cm typed to 10 cm, the least it takes here."},
        {"within", Before::Committed, QStringLiteral("25"), ""},
        {"over the most", Before::Committed, QStringLiteral("100"),
         "The field held the 100 cm typed to 99 cm, the most it takes here."},
        {"left as shown", Before::Committed, QString(), ""},
        {"emptied", Before::Committed, QStringLiteral(""), ""},
        {"set by the window, left as shown", Before::SetOnly, QString(), ""},
        {"blank, nothing committed, emptied", Before::Blank, QStringLiteral(""), ""},
        {"blank, nothing committed, typed 0", Before::Blank, QStringLiteral("0"),
         "The field held the 0 cm typed to 10 cm, the least it takes here."},
    };
    ScriptedDialogService dialogs;
    const auto toldOnCommit = [](auto& h, auto signal, const QString& typed) {
        QString told;
        // The design's outcome names the figure inside the field's range.
        QObject::connect(h.control, signal, h.control,
                         [&told] { told = HeldEntry::words(QStringLiteral("The length is now 25 cm.")); });
        if (typed.isNull())
            EXPECT_TRUE(h.focusControl() && h.leaveControl());
        else
            EXPECT_TRUE(h.typeAndLeave(typed));
        return told;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int value = c.before == Before::Blank ? -1 : 500;
        {
            FieldHarness<TfPosDotOneEvenCmMm> h;
            h.control->setMaxAllow(990);
            h.control->setMinAllow(100);
            h.control->setValue(value);
            if (c.before != Before::SetOnly)
                h.control->ok_Promulgate();
            EXPECT_EQ(toldOnCommit(h, &TfPosDotOneEvenCmMm::TellWindowLostFocus, c.typed).toStdString(), c.told);
        }
        {
            FieldHarness<TfPosDotOneCmMm> h;
            h.control->maxAllow = 990;
            h.control->minAllow = 100;
            h.control->value = value;
            if (c.before != Before::SetOnly)
                h.control->OK_Promulgate();
            else
                h.control->value2Text();
            EXPECT_EQ(toldOnCommit(h, &TfPosDotOneCmMm::TellWindowLostFocus, c.typed).toStdString(), c.told);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
