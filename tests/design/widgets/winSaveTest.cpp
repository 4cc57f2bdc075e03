/*
 * Drives the save window as a user would, with keys, focus leaving the name, check boxes and
 * clicks. Results are read from the window, the recorded dialog messages, the design's stored
 * texts and flags, and the files in the designs folder. The fixture opens the window on a design
 * that already differs from its start, so a save can be told from no save. Tests whose rows save,
 * or try to, run SetUp and TearDown again for each row, on top of the runs gtest makes itself, so
 * both must stand being repeated.
 */
#include "persistence/SavingFixture.h"
#include "support/DesignWriteFixture.h"

#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "design/DesignFileWriter.h"
#include "design/widgets/winSave.h"
#include "persistence/DesignFileContent.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/PlacedControls.h"
#include "support/ScriptedSaveChooser.h"

#include <optional>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Typing a key gives the refusal without a full stop and leaving the name gives it with one, so
// the two texts cannot stand in for each other.
const QString reservedKey = QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a new design");
const QString reservedLeave = reservedKey + QStringLiteral(".");

// Types the text key by key; a character beyond ASCII comes as the text of
// a key the keyboard has no code for.
void type(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(field, static_cast<char>(c.unicode()));
            continue;
        }
        // The character travels in the event's text alone, since Key_unknown says nothing of it.
        // sendEvent returns only after delivery, so the event may live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

class SaveWindow : public SavingFixture {
protected:
    void SetUp() override
    {
        SavingFixture::SetUp();
        // Text 1 is the note and text 0 the name. These edits make the design differ from its
        // start, which keeps saved() false until a save, and they come before the window is built
        // because it must open showing the note.
        core().nowTexts(fixtureWrite()).set2(1, QStringLiteral("a note"));
        core().nowInts(fixtureWrite()).set2(WriteReadCore::iLength, 5200);
        app.Vorn->fDirty = true;
        window = std::make_unique<winSave>();
        window->show();
    }
    void TearDown() override
    {
        // The window must go before the base fixture is torn down. Left to the destructor it would
        // also outlast place and elsewhere, which are declared after it and so destroyed first.
        window.reset();
        SavingFixture::TearDown();
    }

    // Sends the focus event straight to the field, so the leaving rules run whether or not the
    // window is active; the real focus does not move.
    void leaveName()
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(window->efName(), &out);
    }
    bool saved() { return core().rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")); }

    std::unique_ptr<winSave> window;
    ScriptedSaveChooser place;
    QTemporaryDir elsewhere;
};

TEST_F(SaveWindow, OpensWithTheNameAndNote)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Save Options"));
    EXPECT_EQ(window->size(), QSize(655, 494));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->efName()->text(), QStringLiteral("Tern"));
    // The long names and the nineteenth character tested further down rest on this limit.
    EXPECT_EQ(window->efName()->maxLength(), 18);
    EXPECT_EQ(window->taNote()->text(), QStringLiteral("a note"));
    EXPECT_FALSE(window->cbCopyOnDesktop()->isChecked());
    EXPECT_FALSE(window->cbCopySpecifiedLocation()->isChecked());
}

// Every control at its pixels, with its caption and its text size; the
// Save button and the two check boxes keep the system's size.
TEST_F(SaveWindow, EveryControlStandsAtItsPixels)
{
    // The two labels are found by their captions. A caption that has changed gives null, and the
    // ASSERTs stop the test before the table uses it.
    const auto labelReading = [this](const char* text) -> QWidget* {
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->text() == QLatin1String(text))
                return l;
        return nullptr;
    };
    QWidget* const sfName = labelReading("Save As");
    QWidget* const stNote = labelReading("Design Note");
    ASSERT_NE(sfName, nullptr);
    ASSERT_NE(stNote, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Save Options"));
    EXPECT_EQ(window->size(), QSize(655, 494));
    // Each rectangle is x, y, width, height: the note ends at 20 + 615 = 635 and Cancel at 566 +
    // 69 = 635, both 20 short of the window's 655. A null caption marks a field that holds the
    // design's own text.
    expectPlaced(window.get(), {
                                   {window->efName(), {228, 14, 198, 22}, nullptr, 12},
                                   {window->pbCancel(), {566, 454, 69, 20}, "Cancel", 13},
                                   {sfName, {131, 14, 85, 21}, "Save As", 13},
                                   {window->taNote(), {20, 87, 615, 335}, nullptr, 12},
                                   {stNote, {277, 55, 87, 20}, "Design Note", 13},
                                   {window->pbSaveXML(), {456, 454, 80, 20}, "Save", 0},
                                   {window->cbCopyOnDesktop(), {20, 434, 188, 20}, "Copy on Desktop", 0},
                                   {window->cbCopySpecifiedLocation(), {20, 454, 188, 20},
                                    "Copy in Specified Location", 0},
                               });
}

// A design file may hold a name longer than may be typed (a file from
// elsewhere, or a name the program made unique past its 99th counter): the
// window shows it whole, and keys typed never make it longer. Saved, the
// design goes under the first 18 characters of the name left as the leaving
// rules leave it, worked here by hand.
TEST_F(SaveWindow, ANameLongerThanMayBeTypedShowsWhole)
{
    // The stops go before the cut: 25 characters become the 22 of SeaKayakExpedition2027, of which
    // the first 18 stay. Cut first, the name would end as SeaKayakExpediti. The second name has 19
    // characters and loses its last.
    const struct {
        QString name;
        QString savedAs;
    } cases[] = {
        {QStringLiteral("Sea.Kayak.Expedition.2027"), QStringLiteral("SeaKayakExpedition")},
        {QStringLiteral("Abcdefghijklmnop100"), QStringLiteral("Abcdefghijklmnop10")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        SetUp();
        window.reset();
        // A name this long cannot be typed, so it reaches the design through a file: the content
        // is renamed, written and read back. The old window is closed first, and a new one opened
        // afterwards to show the new name.
        DesignFileContent content = DesignFileWriter::contentToSave(core());
        content.name = c.name;
        const QString file = QDir(elsewhere.path()).filePath(QStringLiteral("long"));
        ASSERT_EQ(DesignFileWriter::write(content, file), QString());
        const DesignFileReader::Outcome read = DesignFileReader::read(file);
        ASSERT_TRUE(read.content.has_value()) << read.failure.toStdString();
        DesignFileReader::apply(fixtureWrite(), core(), *read.content, file);
        ASSERT_EQ(name(), c.name);
        window = std::make_unique<winSave>();
        window->show();

        EXPECT_EQ(window->efName()->text(), c.name);
        // Moves the cursor to the end without selecting; with text selected, the x could replace
        // it instead of lengthening the name.
        window->efName()->end(false);
        type(window->efName(), QStringLiteral("x"));
        EXPECT_EQ(window->efName()->text(), c.name);
        // One character fewer still leaves no room: 25 becomes 24, over the limit, and 19 becomes
        // 18, the limit itself. The x is refused both times.
        QTest::keyClick(window->efName(), Qt::Key_Backspace);
        type(window->efName(), QStringLiteral("x"));
        EXPECT_EQ(window->efName()->text(), c.name.chopped(1));

        // Opened anew and saved as it opens.
        window = std::make_unique<winSave>();
        window->show();
        leaveName();
        window->pbSaveXML()->click();
        EXPECT_EQ(filesIn(designs()), QStringList{c.savedAs});
        EXPECT_EQ(name(), c.savedAs);
        TearDown();
    }
}

TEST_F(SaveWindow, TheKeyRulesOfTheName)
{
    // The text before is put in with setText, which sends no key, so the rules judge only what is
    // typed. A reserved name therefore stands until the next key, which empties the field and
    // brings the message.
    const struct {
        const char* what;
        QString before;
        QString typed;
        QString after;
        QString message;
    } cases[] = {
        {"space first", "", " ", "", "The name has to start with an letter not a space."},
        {"underscore first", "", "_", "", "The name has to start with an letter"},
        {"digit first", "", "7", "", "The name has to start with an letter not a number."},
        {"digit and space after a letter", "", "a7 b_c", "a7 b_c", ""},
        {"second space", "ab ", " ", "ab ", ""},
        {"second underscore", "ab_", "_", "ab_", ""},
        {"punctuation and accents", "ab", QStringLiteral("!-\u00e9"), "ab", ""},
        {"a nineteenth character", "abcdefghijklmnopqr", "s", "abcdefghijklmnopqr", ""},
        {"the tutor's name", "RazivEvoza", "x", "", reservedKey},
        {"the tutor's name in small letters", "razivevoza", "x", "", reservedKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        window->efName()->setText(c.before);
        type(window->efName(), c.typed);
        EXPECT_EQ(window->efName()->text(), c.after);
        // The whole list is compared, so a silent refusal must stay silent and a told one must be
        // told once.
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(SaveWindow, LeavingTheNameCleansWhatWasPasted)
{
    // Everything before the first letter goes and doubled spaces become one, so "  9_Sea  Wolf" is
    // left as "Sea Wolf". In "a_ b" the underscore gives way to the space after it. Only the
    // reserved name, in either case of letters, brings a message.
    const struct {
        QString pasted;
        QString left;
        QStringList messages;
    } cases[] = {
        {"  9_Sea  Wolf", "Sea Wolf", {}},
        {"Boat-1!", "Boat1", {}},
        {"a_ b", "a b", {}},
        {"razivevoza", "", {reservedLeave}},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        window->efName()->setText(c.pasted);
        leaveName();
        EXPECT_EQ(window->efName()->text(), c.left) << c.pasted.toStdString();
        EXPECT_EQ(dialogs.messages, c.messages);
    }
}

TEST_F(SaveWindow, SaveShowsTheFinalNameAndItsCopies)
{
    const QString chosen = QDir(elsewhere.path()).filePath(QStringLiteral("mine"));
    // An empty answer stands for a cancelled choice, and the summary then reads as if that box
    // were unticked. The wording for the chosen place depends on whether a Desktop copy was made
    // too.
    const struct {
        const char* what;
        bool desktop;
        bool placeBox;
        QString placeAnswer;
        QString expected;
    } cases[] = {
        {"no copies", false, false, QString(), "Sea_Wolf saved."},
        {"both copies", true, true, chosen,
         "Sea_Wolf saved.\n\nA copy, 261217_1430Sea_Wolf, was saved to the Desktop.\n\n"
         "Another copy, mine, was saved to the user specified location."},
        {"the chosen place only", false, true, chosen,
         "Sea_Wolf saved.\n\nA copy, mine, was also saved to the user specified location."},
        {"the place choice cancelled", true, true, QString(),
         "Sea_Wolf saved.\n\nA copy, 261217_1430Sea_Wolf, was saved to the Desktop."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        window->efName()->setText(QStringLiteral("  9_Sea  Wolf"));
        window->taNote()->setText(QStringLiteral("new note"));
        window->cbCopyOnDesktop()->setChecked(c.desktop);
        window->cbCopySpecifiedLocation()->setChecked(c.placeBox);
        place.answer = c.placeAnswer;
        leaveName();
        window->pbSaveXML()->click();
        EXPECT_EQ(dialogs.messages, QStringList{c.expected});
        EXPECT_EQ(window->result(), QDialog::Accepted);
        // The field was left as "Sea Wolf"; saving turns the space into an underscore.
        EXPECT_EQ(filesIn(designs()), QStringList{QStringLiteral("Sea_Wolf")});
        EXPECT_EQ(core().coreNow_Str.get2(1), QStringLiteral("new note"));
        EXPECT_TRUE(saved());
        EXPECT_FALSE(app.Vorn->fDirty);
        TearDown();
        // The folder elsewhere outlives the rows, so the copy is removed here lest the next row
        // find it.
        QFile::remove(chosen);
    }
}

// A name made unique: the summary names the file the design went into; a
// copy that failed says so.
TEST_F(SaveWindow, TheSummaryNamesTheSavedFileAndAFailedCopy)
{
    touch(QDir(designs()).filePath(QStringLiteral("Tern")), "another design");
    // Takes all seventy names from minute 30 to 99, so the Desktop copy finds none free. They
    // carry Tern01, not Tern, because the copy is named after the unique name.
    for (int minute = 30; minute <= 99; ++minute)
        touch(QDir(desktop()).filePath(QStringLiteral("261217_14%1Tern01").arg(minute)));
    window->cbCopyOnDesktop()->setChecked(true);
    window->pbSaveXML()->click();
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Tern01 saved.\n\nThe copy for the Desktop could not be saved."));
    EXPECT_EQ(core().coreNow_Str.get2(0), QStringLiteral("Tern01"));
}

// Nothing saved: the window stays open and the design stays changed.
TEST_F(SaveWindow, ASaveThatDidNotHappenKeepsTheWindowOpen)
{
    // The name is set without leaving the field, and click() moves no focus, so saving itself must
    // turn down the reserved name. It does so with the message for an empty one.
    const struct {
        const char* what;
        QString name;
        bool blockDesigns;
        QString lastMessage;
    } cases[] = {
        {"empty name", QString(), false, "Need to provide a name for the boat."},
        {"the tutor's name", "RazivEvoza", false, "Need to provide a name for the boat."},
        {"no designs folder", "Sea Wolf", true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString folder = designs();
        if (c.blockDesigns) {
            // A folder cannot be made where a file of the same name stands.
            QDir(folder).removeRecursively();
            touch(folder, "a file where the folder belongs");
        }
        window->efName()->setText(c.name);
        window->taNote()->setText(QStringLiteral("kept note"));
        {
            // A designs folder that cannot be made is a failure.
            std::optional<ExpectedFailureBoxes> failure;
            // The guard exists only in the row that expects a failure box, and ends with the
            // block, before the checks.
            if (c.blockDesigns)
                failure.emplace();
            window->pbSaveXML()->click();
        }

        EXPECT_TRUE(window->isVisible());
        // Zero is also the value of Rejected, so it is the visible window that tells staying open
        // from a cancel.
        EXPECT_EQ(window->result(), 0);
        // The note reaches the design even though nothing was saved.
        EXPECT_EQ(core().coreNow_Str.get2(1), QStringLiteral("kept note"));
        EXPECT_FALSE(saved());
        EXPECT_TRUE(app.Vorn->fDirty);
        ASSERT_FALSE(dialogs.messages.isEmpty());
        if (!c.lastMessage.isEmpty()) {
            EXPECT_EQ(dialogs.messages.last(), c.lastMessage);
        }
        EXPECT_FALSE(dialogs.messages.last().endsWith(QStringLiteral(" saved.")));
        QFile::remove(folder);
        TearDown();
    }
}

TEST_F(SaveWindow, CancelClosesWithoutSaving)
{
    window->pbCancel()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    // Still unequal after Cancel: the changes were neither saved nor put back.
    EXPECT_FALSE(saved());
    EXPECT_TRUE(filesIn(designs()).isEmpty());
}

}  // namespace
