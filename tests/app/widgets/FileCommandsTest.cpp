/*
 * Drives the shell's quit, open, new and save commands against a core that records its calls and
 * dialogs whose answers are scripted. Most tests load a design, edit it, clear the recorded calls
 * and questions, and queue an answer before running the command, since the answer has to be
 * waiting when the question comes. They then compare the question asked, the core's calls in
 * order, whether the design still counts as changed, and which windows are left open. The
 * table-driven tests run their cases within one fixture, so each pass loads its design anew. The
 * design clock and the snapshot folder outlive a single test and are put back by the tests that
 * alter them.
 */
#include "ShellFixture.h"
#include "support/DesignWriteFixture.h"

#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EntryLineEdit.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/DesignClock.h"
#include "geometry/Sideview.h"
#include "persistence/DesignFolders.h"
#include "windows/widgets/winBegin.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winTweakRocker.h"
#include "support/ExpectedFailureBoxes.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Question = DialogService::Question;

const QString Cancel = QStringLiteral("cancel");

// Builds the exact text expected of a question, so a changed word or a lost trailing blank line
// fails the comparison. For "Tern" and QuitTail it reads "Changes have been made to the design -
// Tern - which will be lost if you quit without saving." followed by two line breaks.
QString questionText(const QString& name, const char* tail)
{
    return QStringLiteral("Changes have been made to the design - ") + name + QLatin1String(tail)
           + QStringLiteral("\n\n");
}

const char* QuitTail = " - which will be lost if you quit without saving.";
const char* OpenTail = " - which will be lost if you open a new kayak before saving the current one.";
const char* NewTail = " - which will be lost if you start a new kayak before saving the current one.";

using FileCommands = ShellFixture;

// ---- quit ------------------------------------------------------------------

struct QuitCase {
    const char* what;
    // The button the scripted dialog presses: in these tables 0 is Cancel, 1 is Save and 2 is
    // Don't Save.
    int answer;
    bool saveSucceeds;
    // The value expected from Event_CancelClose, which is true when the program stays open.
    bool refused;
    // The core's complete call list in order; an empty list means that neither a snapshot nor a
    // save was tried.
    QStringList calls;
    bool changedAfter;
};

// The snapshot comes before the save, so a save that fails has already left its snapshot: row
// three expects the same two calls as row two, but a refused quit and a design still changed.
// Don't Save writes a snapshot too, and leaves the design changed because quitting does not revert
// it.
const std::vector<QuitCase> QuitCases = {
    {"Cancel", 0, true, true, {}, true},
    {"Save", 1, true, false, {"saveSnapshot 2", "saveDesign"}, false},
    {"Save that fails: nothing is lost", 1, false, true, {"saveSnapshot 2", "saveDesign"}, true},
    {"Don't Save", 2, true, false, {"saveSnapshot 1"}, true},
};

TEST_F(FileCommands, QuittingAsksAboutUnsavedChanges)
{
    for (const QuitCase& c : QuitCases) {
        SCOPED_TRACE(c.what);
        loadDesign();
        edit();
        // Cleared after the load and the edit, so the list compared below holds just what the quit
        // itself asked of the core.
        core->calls.clear();
        core->saveSucceeds = c.saveSucceeds;
        dialogs.questions.clear();
        open(winCurveArea::instance());
        dialogs.answerNextConfirmation(c.answer);

        EXPECT_EQ(shell.Event_CancelClose(), c.refused);
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_EQ(dialogs.questions[0].kind, Question::ConfirmQuit);
        EXPECT_EQ(dialogs.questions[0].message, questionText(QStringLiteral("Tern"), QuitTail));
        EXPECT_EQ(core->calls, c.calls);
        EXPECT_EQ(unsaved(), c.changedAfter);
        // A refused quit leaves the curve-of-areas window in front; the
        // window that was in front has closed either way.
        if (c.refused) {
            EXPECT_EQ(openWindowClasses(), QStringList{QStringLiteral("winCurveArea")});
        } else {
            EXPECT_TRUE(openWindowClasses().isEmpty());
        }
        // Leaves no window behind, as the next case compares the full list of open windows.
        closeAllWindows();
    }
}

// Two ways to have nothing to lose: a design without edits, and the tutor design, whose edits are
// not asked about. The quit goes on (false is returned) without a question, a save or a snapshot.
TEST_F(FileCommands, NothingToLoseNoQuestion)
{
    const struct {
        const char* what;
        const char* name;
        bool edited;
    } cases[] = {
        {"unchanged design", "Tern", false},
        {"edited tutor design", "RazivEvoza", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadDesign(QLatin1String(c.name));
        if (c.edited)
            edit();
        core->calls.clear();
        EXPECT_FALSE(shell.QuitRequestedByUser());
        EXPECT_TRUE(dialogs.questions.isEmpty());
        EXPECT_TRUE(core->calls.isEmpty());
    }
}

TEST_F(FileCommands, AFailureOnTheWayOutRefusesTheQuitWhenChangesWouldBeLost)
{
    loadDesign();
    edit();
    // Makes the comparison that looks for unsaved changes fail, so the quit cannot learn whether
    // there is something to lose.
    core->failComparisons = true;
    {
        // Declares the failure box for this scope alone; the test main fails a test whose box was
        // not declared, and also one whose declared box never came.
        const ExpectedFailureBoxes failure;
        EXPECT_TRUE(shell.Event_CancelClose());
    }
    EXPECT_EQ(dialogs.failures(), QStringList{QStringLiteral("Exception: App QuitRequestedByUser")});
    // The test opened no window itself, so this one was brought up by the refused quit, leaving
    // the user a window to go on from.
    EXPECT_EQ(openWindowClasses(), QStringList{QStringLiteral("winCurveArea")});
    EXPECT_TRUE(unsaved());
}

// ---- open ------------------------------------------------------------------

struct OpenCase {
    const char* what;
    int answer;
    bool saveSucceeds;
    // What the core's open step reports: in the rows below 0 goes with a design that is read and 1
    // with a cancelled file dialog.
    int openResult;
    QStringList calls;
    // "Petrel" is the design the core reads in; "Tern" means the loaded design was kept.
    const char* nameAfter;
    bool changedAfter;
};

// Don't Save must not drop the edits before a file has really been read. In row two the snapshot
// is written and the dialog comes up, but its cancelling ends the command with Tern still changed;
// in row three the read follows and Petrel replaces it unchanged. The open result matters only in
// rows whose calls reach chooseFileToOpen.
const std::vector<OpenCase> OpenCases = {
    {"Cancel: no open dialog", 0, true, 0, {}, "Tern", true},
    {"Don't Save, then the dialog is cancelled: the edits stay",
     2, true, 1, {"saveSnapshot 1", "chooseFileToOpen"}, "Tern", true},
    {"Don't Save, then a design is read",
     2, true, 0, {"saveSnapshot 1", "chooseFileToOpen", "openKayakFromDisk"}, "Petrel", false},
    {"Save, then the dialog is cancelled: saved and no longer changed",
     1, true, 1, {"saveSnapshot 2", "saveDesign", "chooseFileToOpen"}, "Tern", false},
    {"Save that fails: no open dialog", 1, false, 0, {"saveSnapshot 2", "saveDesign"}, "Tern", true},
};

TEST_F(FileCommands, OpeningAsksAboutUnsavedChangesAndLosesNothingOnCancel)
{
    for (const OpenCase& c : OpenCases) {
        SCOPED_TRACE(c.what);
        loadDesign();
        edit();
        // Taken after the edit, so that a command which quietly reverted the design would show as
        // a different length.
        const int editedLength = length();
        core->calls.clear();
        core->saveSucceeds = c.saveSucceeds;
        core->openResult = c.openResult;
        dialogs.questions.clear();
        open(winCurveArea::instance());
        app.WM->NewWindowIs(1);
        dialogs.answerNextConfirmation(c.answer);

        shell._FileOpen_Action();
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_EQ(dialogs.questions[0].kind, Question::ConfirmOpen);
        EXPECT_EQ(dialogs.questions[0].message, questionText(QStringLiteral("Tern"), OpenTail));
        EXPECT_EQ(core->calls, c.calls);
        EXPECT_EQ(app.designName(), QLatin1String(c.nameAfter));
        EXPECT_EQ(unsaved(), c.changedAfter);
        // Where Petrel was read the length belongs to another design, so it is compared only while
        // Tern is kept.
        if (QLatin1String(c.nameAfter) == QLatin1String("Tern")) {
            EXPECT_EQ(length(), editedLength) << "the edits are still in the design";
        }
        closeAllWindows();
    }
}

TEST_F(FileCommands, AReadDesignIsReadiedAndShownInTheProfile)
{
    loadDesign();
    core->openResult = 0;
    shell._FileOpen_Action();
    QApplication::processEvents();
    EXPECT_EQ(app.designName(), QStringLiteral("Petrel"));
    EXPECT_EQ(openWindowClasses(), QStringList{QStringLiteral("winSideview")});
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

// Open from a tweak window commits the tweak before the comparison, as New
// does. The window's proposal is a command of its own: the design holds the
// points and counts them, and a window only looked at leaves nothing to ask
// about. A proposed point moved by its arrow is a change the question lists.
class OpenFromTheRockerTweak : public ShellFixture {
protected:
    // Opens the rocker tweak, moves a proposed point if asked, then runs Open and checks whether a
    // question came.
    void openWith(bool pointMoved)
    {
        loadDesign();
        winTweakRocker* window = winTweakRocker::instance();
        open(window);
        ASSERT_EQ(app.WM->getCurrentWindow(), 60);
        const int proposed = app.Vorn->SV->rockerTwk->rockPointCount();
        ASSERT_GT(proposed, 0);
        // The design's stored count has to agree with the points the curve proposes; it is checked
        // again after the cancelled Open to show that no point was lost.
        EXPECT_EQ(core->coreNow_Int.get2(51), proposed);
        EXPECT_FALSE(unsaved()) << "the proposal counts as a change";
        if (pointMoved) {
            // A point chosen by a click on the strip below the curve, its
            // height's arrow pressed down once.
            QWidget* strip = window->cnWhereSelectedBezHost;
            // Two fifths along the strip and halfway down: a strip 500 wide and 20 high is clicked
            // at (200, 10).
            QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier,
                              QPoint(strip->width() * 2 / 5, strip->height() / 2));
            QApplication::processEvents();
            // The arrow being enabled shows that the click did choose a point; otherwise the press
            // below would move nothing.
            ASSERT_TRUE(window->udaRockHeight->isEnabled());
            QTest::mouseClick(window->udaRockHeight->downButton(), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_TRUE(unsaved()) << "the arrow moved no point";
        }
        // Cancel is queued in both variants; with no point moved it goes unused, as no question is
        // expected.
        dialogs.answerNextConfirmation(0);

        shell._FileOpen_Action();
        QApplication::processEvents();
        if (pointMoved) {
            ASSERT_EQ(dialogs.questions.size(), 1) << "the moved point counts as no change";
            EXPECT_EQ(core->coreNow_Int.get2(51), proposed);
            EXPECT_EQ(app.designName(), QStringLiteral("Tern")) << "Cancel opened another design";
        } else {
            EXPECT_TRUE(dialogs.questions.isEmpty()) << "a proposal only looked at was asked about";
        }
        closeAllWindows();
    }
};

TEST_F(OpenFromTheRockerTweak, AProposalOnlyLookedAtAsksNothing)
{
    openWith(false);
}

TEST_F(OpenFromTheRockerTweak, APointMovedIsAskedAbout)
{
    openWith(true);
}

// ---- new -------------------------------------------------------------------

TEST_F(FileCommands, NewAsksThenBringsBackTheStartWindow)
{
    // Unlike quitting, New after Don't Save leaves a design that no longer counts as changed,
    // since the edits are dropped when the start window comes back.
    const struct {
        const char* what;
        int answer;
        QStringList calls;
        bool startWindow;
        bool changedAfter;
    } cases[] = {
        {"Cancel: the start window is not shown", 0, {}, false, true},
        {"Don't Save: the changes are dropped", 2, {"saveSnapshot 1"}, true, false},
        {"Save", 1, {"saveSnapshot 2", "saveDesign"}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadDesign();
        edit();
        core->calls.clear();
        dialogs.questions.clear();
        open(winCurveArea::instance());
        app.WM->NewWindowIs(1);
        dialogs.answerNextConfirmation(c.answer);

        shell._FileNew_Action();
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_EQ(dialogs.questions[0].message, questionText(QStringLiteral("Tern"), NewTail));
        EXPECT_EQ(core->calls, c.calls);
        EXPECT_EQ(unsaved(), c.changedAfter);
        EXPECT_EQ(openWindowClasses(),
                  QStringList{c.startWindow ? QStringLiteral("winBegin") : QStringLiteral("winCurveArea")});
        closeAllWindows();
    }
}

// ---- save ------------------------------------------------------------------

TEST_F(FileCommands, SaveWritesOnlyAChangedDesign)
{
    loadDesign();
    open(winCurveArea::instance());
    shell._FileSave_Action();
    EXPECT_TRUE(core->calls.isEmpty());
    EXPECT_EQ(core->secondKayakSnap, loadedAt);

    edit();
    // Moves the clock two minutes on, so the snapshot time recorded by the save cannot be mistaken
    // for the time of loading.
    DesignClock::set(QDateTime::currentDateTime().addSecs(120));
    shell._FileSave_Action();
    // File > Save writes the design first and its snapshot after, the reverse of the order used
    // when Save answers a question.
    EXPECT_EQ(core->calls, QStringList({QStringLiteral("saveDesign"), QStringLiteral("saveSnapshot 2")}));
    EXPECT_FALSE(unsaved());
    // The qualified name calls the base class's own comparison directly, past an override in the
    // test's core.
    EXPECT_TRUE(core->WriteReadCore::rfCoreOneEqualsCoreTwo(QStringLiteral("snap"), QStringLiteral("now")));
    EXPECT_EQ(core->secondKayakSnap, DesignClock::seconds());
    // The clock is shared by the whole test program, so the time set here must not reach later
    // tests.
    DesignClock::set(QDateTime());
}

// Right after a timed snapshot the snapshot written keeps the design as last
// saved, while the file holds the version being saved.
TEST_F(FileCommands, SaveAfterATimedSnapshotKeepsTheStartState)
{
    loadDesign();
    const int savedLength = length();
    edit();
    // Stands in for the timed snapshot: the snapshot copy now equals the edited design, which
    // makes the save choose saveStartSnapshot over "saveSnapshot 2".
    core->copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    const int editedLength = length();

    shell._FileSave_Action();
    EXPECT_EQ(core->calls, QStringList({QStringLiteral("saveDesign"), QStringLiteral("saveStartSnapshot")}));
    EXPECT_EQ(core->savedLengths, QList<int>{editedLength});
    // The snapshot holds the length from before the edit while the file holds the edited one, and
    // the design itself must come out of the save with the edited length.
    EXPECT_EQ(core->snapshotLengths, QList<int>{savedLength});
    EXPECT_EQ(length(), editedLength);
    EXPECT_FALSE(unsaved());
}

TEST_F(FileCommands, AFailedSaveLeavesTheDesignChanged)
{
    loadDesign();
    edit();
    core->saveSucceeds = false;
    shell._FileSave_Action();
    // No snapshot follows a failed save, and the snapshot time stays at that of loading.
    EXPECT_EQ(core->calls, QStringList{QStringLiteral("saveDesign")});
    EXPECT_TRUE(unsaved());
    EXPECT_EQ(core->secondKayakSnap, loadedAt);
}

// An entry field whose commit is one edit of the design, made only for text
// typed since it last committed.
class EditingField : public EntryLineEdit {
public:
    EditingField(QWidget* parent, std::function<void()> edit)
        : EntryLineEdit(parent)
        , edit(std::move(edit))
    {
    }

protected:
    bool Event_KeyDown(const QKeyEvent&) override { return false; }
    void Event_LostFocus() override
    {
        // Losing the focus or being committed without newly typed text makes no edit, so a
        // repeated commit cannot count twice.
        if (!holdsTypedText())
            return;
        // Cleared before the edit runs, so that a commit arriving during the edit finds nothing
        // left to do.
        setModified(false);
        edit();
    }
    void reportLostFocusFailure() override {}

private:
    std::function<void()> edit;
};

// Save finishes the edit of the field being typed in first, where it stands
// (the field keeps the focus), and retitles the window when saving gave the
// design a new name.
TEST_F(FileCommands, SaveCommitsTheFieldAndRefreshesTheTitle)
{
    loadDesign();
    winCurveArea* window = winCurveArea::instance();
    auto* field = new EditingField(window, [this] { edit(); });
    open(window);
    // A widget has the keyboard focus only in the active window, and the last check relies on
    // hasFocus.
    QApplication::setActiveWindow(window);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("5"));
    QApplication::processEvents();
    ASSERT_EQ(window->windowTitle(), QStringLiteral("Tern: Curve of Areas"));
    // The name the save gives the design, which the title has to take over.
    core->uniqueName = QStringLiteral("Tern_1");

    shell._FileSave_Action();
    // Exactly one edit shows that the save committed the typed text, and did so once.
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(core->calls.value(0), QStringLiteral("saveDesign"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tern_1: Curve of Areas"));
    EXPECT_TRUE(field->hasFocus()) << "Save took the focus from the field";
}

// Each answer and save writes its one snapshot file, named by the design
// and the reason.
TEST_F(FileCommands, AnswersAndSavesWriteTheirSnapshotFiles)
{
    const QString folder = DesignFolders::rfolderHalvorenSnapshot();
    DesignClock::set(QDateTime(QDate(2026, 12, 17), QTime(14, 30)));
    // Lets the core write real snapshot files, where the other tests only look at its recorded
    // calls.
    core->realSnapshots = true;
    // With the clock fixed, the folder is made of year, month number and month name, and the file
    // of year, month and day, an underscore, the time (14:30 gives 1430), the design's name and a
    // letter for the reason. The letter is X after Don't Save, C for a saved change and S for a
    // save right after a timed snapshot.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* file;
    } cases[] = {
        {"Don't Save before quitting",
         [this] {
             dialogs.answerNextConfirmation(2);
             shell.Event_CancelClose();
         },
         "2612Dec/261217_1430Tern_X"},
        {"Don't Save before opening",
         [this] {
             dialogs.answerNextConfirmation(2);
             shell._FileOpen_Action();
         },
         "2612Dec/261217_1430Tern_X"},
        {"Save before starting a new design",
         [this] {
             dialogs.answerNextConfirmation(1);
             shell._FileNew_Action();
         },
         "2612Dec/261217_1430Tern_C"},
        {"File > Save of a change", [this] { shell._FileSave_Action(); }, "2612Dec/261217_1430Tern_C"},
        {"File > Save right after a timed snapshot",
         [this] {
             core->copyCore(QStringLiteral("now"), QStringLiteral("snap"));
             shell._FileSave_Action();
         },
         "2612Dec/261217_1430Tern_S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before each case: several cases expect the same file name, so a file left by the
        // one before would hide a snapshot that was never written.
        QDir(folder).removeRecursively();
        loadDesign();
        edit();
        c.act();
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        // Compares the whole listing, so a second snapshot fails the case just as a missing one
        // does.
        EXPECT_EQ(files, QStringList{QLatin1String(c.file)});
        closeAllWindows();
    }
    QDir(folder).removeRecursively();
    DesignClock::set(QDateTime());
}

}  // namespace
