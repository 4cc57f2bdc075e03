/*
 * Checks the snapshot window and the design-folder window against real files on disk. The fixture
 * empties the folders before each test; a test then writes designs or bare files, opens a window
 * on them, and compares its rows, its hint line, the recorded messages and the files left
 * afterwards. A window reads its folder as it opens, so files are put in place first, and messages
 * from that preparation are cleared before they are counted. Tests that open several list windows
 * close one before asking for the next.
 */
#include "windows/widgets/winDesignFolder.h"
#include "windows/widgets/winSnapshot.h"

#include "app/widgets/ShellFixture.h"
#include "core/AppFolders.h"
#include "core/DesignClock.h"
#include "persistence/DesignFolders.h"
#include "support/TextFit.h"
#include "windows/widgets/FolderRowItem.h"
#include "windows/widgets/winBegin.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Adds the two folder paths and the file and mouse helpers to ShellFixture. The folders are shared
// by all the tests here, so a test may rely on finding them without files, but not on anything an
// earlier test wrote.
struct FolderWindows : ShellFixture {
    QString snapshots;
    QString designs;

    FolderWindows()
    {
        // The removals come first, so that no file of an earlier test is listed, blocks a name or
        // is counted.
        QDir(DesignFolders::rfolderHalvorenSnapshot()).removeRecursively();
        QDir(DesignFolders::rfolderHalvorenDesigns()).removeRecursively();
        QDir(AppFolders::desktopFolder()).removeRecursively();
        snapshots = DesignFolders::rfolderHalvorenSnapshot();
        designs = DesignFolders::rfolderHalvorenDesigns();
        dialogs.messages.clear();
    }

    ~FolderWindows() override
    {
        // The clock is set through a static call, so a time fixed by one test would otherwise
        // reach into the next.
        DesignClock::set(QDateTime());
        app.fiKayakReadyToGo.clear();
    }

    // A design file of the tutor design named name at the path.
    void writeDesign(const QString& path, const QString& name)
    {
        // The path's folder is made here, which lets tests open further bare files beside the
        // design afterwards.
        QDir().mkpath(QFileInfo(path).path());
        loadDesign(name);
        ASSERT_TRUE(core->saveCurrentKayakData(path));
        // Another design is left loaded, so a test that later finds the saved name as the current
        // design knows it came from the file.
        loadDesign(QStringLiteral("Tern"));
    }

    // Builds the path without touching the disk. An empty file name gives the month folder with
    // its closing slash, ready to have a name appended.
    QString snapshot(const char* month, const char* file) const
    {
        return QDir(snapshots).filePath(QLatin1String(month) + QLatin1Char('/') + QLatin1String(file));
    }

    static QStringList rowTexts(const QTreeWidgetItem* row)
    {
        QStringList texts;
        for (int c = 0; c < row->columnCount(); ++c)
            texts << row->text(c);
        return texts;
    }

    // The row's rectangle is in viewport coordinates, so the click goes to the viewport and not to
    // the list widget around it. The row has to be scrolled into view.
    static void click(QTreeWidget* list, QTreeWidgetItem* row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    }

    // Takes a point and not a row, so that a test can also strike the empty space below the rows.
    // The double click may close the window, so the list is not touched after the events have run.
    static void doubleClick(QTreeWidget* list, const QPoint& at)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(FolderWindows, SnapshotsAreListedNewestFirstWithRepeatsInGrey)
{
    // Written out of time order on purpose. Newest first they are 110305_1432, 110305_1000,
    // 110305_0901 and 110228_2359, which puts the two Kayak snapshots on rows 2 and 3.
    writeDesign(snapshot("1103Mar", "110305_1432RazivEvoza_T"), QStringLiteral("RazivEvoza"));
    writeDesign(snapshot("1103Mar", "110305_0901Kayak_C"), QStringLiteral("Kayak"));
    writeDesign(snapshot("1102Feb", "110228_2359Kayak_x"), QStringLiteral("Kayak"));
    writeDesign(snapshot("1103Mar", "110305_1000Zed_S"), QStringLiteral("Zed"));
    winSnapshot* w = winSnapshot::instance();
    open(w);

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Snapshot Access"));
    EXPECT_EQ(app.WM->getCurrentWindow(), WindowManager::SnapshotOrDesignFolder);
    ASSERT_EQ(w->lbSnapshot->topLevelItemCount(), 4);
    // The file name supplies the row: 110305_1432 becomes Mar 05, 2011 and 02:32 PM, and the
    // ending _T becomes "time elapsed". The month folder and the whole file name fill the last two
    // columns.
    EXPECT_EQ(rowTexts(w->lbSnapshot->topLevelItem(0)),
              (QStringList{"RazivEvoza", "Mar 05, 2011", "02:32 PM", "time elapsed", "1103Mar", "110305_1432RazivEvoza_T"}));
    EXPECT_EQ(w->lbSnapshot->topLevelItem(3)->text(3), QStringLiteral("not saved"));
    EXPECT_EQ(w->lzDebug->text(), QStringLiteral("Double-click on an entry to retrieve it"));

    const QColor grey(200, 200, 200);
    // Of the two Kayak snapshots the newer, on row 2, is the grey one; the older, on row 3, keeps
    // its usual colour.
    QTreeWidgetItem* repeated = w->lbSnapshot->topLevelItem(2);
    EXPECT_EQ(repeated->text(5), QStringLiteral("110305_0901Kayak_C"));
    EXPECT_EQ(repeated->foreground(1).color(), grey);
    EXPECT_EQ(repeated->foreground(4).color(), grey);
    EXPECT_NE(w->lbSnapshot->topLevelItem(0)->foreground(1).color(), grey);
    EXPECT_NE(w->lbSnapshot->topLevelItem(3)->foreground(4).color(), grey);
    // The flags belong to the rows: sorting by another heading moves them.
    w->lbSnapshot->sortByColumn(0, Qt::AscendingOrder);
    // By name the order is Kayak, Kayak, RazivEvoza, Zed, with the February file ahead of the
    // March one, so the grey row moves from 2 to 1. Sorting moves the items without remaking them,
    // so the pointer still names the same row.
    EXPECT_EQ(w->lbSnapshot->topLevelItem(1), repeated);
    EXPECT_EQ(repeated->foreground(1).color(), grey);

    // The tint follows the row's index and alternates: 0 and 2 agree, 1 differs.
    EXPECT_EQ(FolderListWindow::rowTint(0), QColor(255, 255, 240));
    EXPECT_EQ(FolderListWindow::rowTint(1), QColor(240, 255, 240));
    EXPECT_EQ(FolderListWindow::rowTint(2), QColor(255, 255, 240));
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
}

// A snapshot of a design with a name of the longest kind, alone and among
// enough rows for the vertical scroll bar: the File column, as far as the
// list shows it, holds the whole file name.
TEST_F(FolderWindows, TheFileColumnHoldsALongSnapshotName)
{
    const QString longest = QStringLiteral("110305_1432Greenland_Explorer_T");
    // One row fits without a scroll bar; 61 rows bring it up and narrow the viewport the columns
    // share.
    for (const int others : {0, 60}) {
        SCOPED_TRACE(others);
        QDir(snapshots).removeRecursively();
        QDir().mkpath(snapshot("1103Mar", ""));
        QStringList names{longest};
        for (int i = 0; i < others; ++i)
            names << QStringLiteral("110301_%1Kayak_T").arg(1000 + i);
        // Empty files are enough, because the list takes a snapshot from its name. The added names
        // run from 1000 to 1059, so 60 of them are all different and all real minutes of one hour.
        for (const QString& name : names) {
            QFile file(snapshot("1103Mar", "") + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        winSnapshot* w = winSnapshot::instance();
        open(w);
        const QTreeWidget* list = w->lbSnapshot;
        ASSERT_EQ(list->topLevelItemCount(), 1 + others);
        const QHeaderView* header = list->header();
        // The viewport's width already leaves out the scroll bar, so it is the space a column can
        // really be seen in.
        const int room = list->viewport()->width();
        const int start = header->sectionViewportPosition(5);
        EXPECT_LE(start + header->sectionSize(5), room) << "the column ends inside the list, not under its edge";
        // The part of the column in view: with a start of 500, a room of 740 and a section of 260,
        // the viewport cuts it to 240.
        const int shown = std::min(header->sectionSize(5), room - start);
        // Qt's item views keep the focus frame margin plus one pixel free on either side of a
        // cell's text, so the name needs that much beyond its own width.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        EXPECT_GE(shown, QFontMetrics(list->font()).horizontalAdvance(longest) + margins);
        w->pbDone->click();
        // Without an event loop the closed window would linger; it has to be gone before the next
        // round asks for a window on the new files.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// No preparation is needed, since the fixture leaves the folder without snapshots. The hint line
// under the list carries the message.
TEST_F(FolderWindows, AnEmptySnapshotFolderSaysSo)
{
    winSnapshot* w = winSnapshot::instance();
    open(w);
    EXPECT_EQ(w->lbSnapshot->topLevelItemCount(), 0);
    EXPECT_EQ(w->lzDebug->text(), QStringLiteral("There are no snapshots currently"));
    w->pbDone->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowList::front(), winBegin::instance()) << "closing shows the start window again";
}

// Files that are no snapshot in a month folder: the window lists the
// snapshots, tells of the strays once and goes on.
TEST_F(FolderWindows, StrayFilesAmongTheSnapshotsAreToldOnce)
{
    // The design goes first because writing it makes the month folder; opening a stray file for
    // writing would not create it.
    writeDesign(snapshot("1103Mar", "110305_1432RazivEvoza_T"), QStringLiteral("RazivEvoza"));
    for (int i = 0; i < 50; ++i) {
        QFile stray(snapshot("1103Mar", "") + QStringLiteral("stray%1.txt").arg(i));
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    }
    dialogs.messages.clear();
    winSnapshot* w = winSnapshot::instance();
    open(w);
    ASSERT_EQ(w->lbSnapshot->topLevelItemCount(), 1);
    EXPECT_EQ(w->lbSnapshot->topLevelItem(0)->text(5), QStringLiteral("110305_1432RazivEvoza_T"));
    // Fifty strays still make one message, not one for each file.
    EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join("|").toStdString();
}

// A double click hands the snapshot to the next start window, which opens it
// half a second later as a design not from the designs folder.
TEST_F(FolderWindows, ADoubleClickedSnapshotOpensThroughTheNextStartWindow)
{
    writeDesign(snapshot("1103Mar", "110305_1432Osprey_T"), QStringLiteral("Osprey"));
    // Set to the opposite of what opening a snapshot must leave behind, so the check at the end
    // shows a real change.
    core->designCameFromHalvorenDesigns = true;
    // The window deletes itself when a row is taken, and the QPointer lets the test see that
    // without holding a dead pointer.
    QPointer<winSnapshot> w = winSnapshot::instance();
    open(w);

    // The list holds a single row, so a point 300 pixels down falls on empty viewport.
    doubleClick(w->lbSnapshot, QPoint(50, 300));
    EXPECT_FALSE(w.isNull()) << "a double click below the rows does nothing";
    EXPECT_TRUE(app.fiKayakReadyToGo.isEmpty());

    doubleClick(w->lbSnapshot, w->lbSnapshot->visualItemRect(w->lbSnapshot->topLevelItem(0)).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // Checked before the wait below, because the opening empties this path once it has taken the
    // snapshot up.
    EXPECT_EQ(app.fiKayakReadyToGo, snapshot("1103Mar", "110305_1432Osprey_T"));
    QPointer<winBegin> start = winBegin::instance();
    EXPECT_TRUE(start->isVisible());

    // The opening itself may take seconds on a busy machine; the wait ends as
    // soon as the start window goes.
    ASSERT_TRUE(QTest::qWaitFor([&start] { return start.isNull() || !start->isVisible(); }, 30000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // writeDesign left Tern loaded, so this name can come from the snapshot alone.
    EXPECT_EQ(app.designName(), QStringLiteral("Osprey"));
    EXPECT_FALSE(core->designCameFromHalvorenDesigns);
    EXPECT_TRUE(app.fiKayakReadyToGo.isEmpty());
    EXPECT_TRUE(start.isNull());
}

TEST_F(FolderWindows, DesignsAreListedWithTheirCreationTime)
{
    // The empty folder is looked at first, and that window is closed before the design is written,
    // so that the second window lists the folder afresh.
    winDesignFolder* empty = winDesignFolder::instance();
    open(empty);
    EXPECT_EQ(empty->lzDebug->text(),
              QStringLiteral("Currently there are no designs in the default design folder (HalvorenDesigns)."));
    closeAllWindows();

    writeDesign(QDir(designs).filePath(QStringLiteral("Kayak1")), QStringLiteral("Kayak1"));
    winDesignFolder* w = winDesignFolder::instance();
    open(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Design Folder Contents"));
    EXPECT_EQ(w->maximumWidth(), 801);
    ASSERT_EQ(w->lbDesignFolder->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = w->lbDesignFolder->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("Kayak1"));
    // The time depends on when the test runs, so the check is on its form: a text that does not
    // fit the pattern gives an invalid QDateTime.
    EXPECT_TRUE(QDateTime::fromString(row->text(1), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    // Both buttons stay off until a row has been clicked.
    EXPECT_FALSE(w->pbCopyToDesktop->isEnabled());
    EXPECT_FALSE(w->pbDelete->isEnabled());
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
}

// The user's own files in the designs folder and in a month folder survive
// opening both windows; the design-folder window lists them and serves them
// as any design file. Only the hidden files that saves of this program cut
// short left behind are cleared, unlisted and untold.
TEST_F(FolderWindows, TheUsersOwnFilesSurviveBothWindows)
{
    writeDesign(QDir(designs).filePath(QStringLiteral("KillTest")), QStringLiteral("KillTest"));
    writeDesign(snapshot("1103Mar", "110305_1432Kayak1_T"), QStringLiteral("Kayak1"));
    // Names that look like backups but lack the leading dot and the saving mark of the leftovers
    // below. Those marks decide what is cleared, not an unusual ending.
    const QStringList own{QStringLiteral("Tern.backup"), QStringLiteral("Tern.old123"), QStringLiteral("notes.txt")};
    const QString monthOwn = snapshot("1103Mar", "110305_1432Kayak1_T.backup");
    // One leftover for each folder, since each window clears the folder it lists.
    const QStringList leftovers{QDir(designs).filePath(QStringLiteral(".KillTest.HalvorenLT-saving-EDKuYi")),
                                snapshot("1103Mar", ".110305_1432Kayak1_T.HalvorenLT-saving-Ab12Cd")};
    QStringList paths{monthOwn};
    for (const QString& name : own)
        paths << QDir(designs).filePath(name);
    for (const QString& path : paths + leftovers) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content is no design, so a file listed or copied below is handled without being read
        // as one.
        file.write("the user's");
    }
    dialogs.messages.clear();

    winDesignFolder* folder = winDesignFolder::instance();
    open(folder);
    QStringList listed;
    for (int i = 0; i < folder->lbDesignFolder->topLevelItemCount(); ++i)
        listed << folder->lbDesignFolder->topLevelItem(i)->text(0);
    listed.sort();
    // QStringList sorts by character code, capitals before small letters, so the expected order is
    // KillTest, Tern.backup, Tern.old123, notes.txt. The names in own are written in that order
    // for this comparison.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("KillTest")} + own));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    const QList<QTreeWidgetItem*> notes =
        folder->lbDesignFolder->findItems(QStringLiteral("notes.txt"), Qt::MatchExactly);
    ASSERT_EQ(notes.size(), 1);
    // The click on the row comes first, as the copy button needs a selected row to work on.
    click(folder->lbDesignFolder, notes.first());
    folder->pbCopyToDesktop->click();
    EXPECT_TRUE(QFile::exists(QDir(AppFolders::desktopFolder()).filePath(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    closeAllWindows();
    dialogs.messages.clear();

    // The copy's name begins as a snapshot's, so it is listed as one.
    winSnapshot* list = winSnapshot::instance();
    open(list);
    ASSERT_EQ(list->lbSnapshot->topLevelItemCount(), 2);
    // Both names carry the same minute, so time cannot part them; the longer name stands first.
    EXPECT_EQ(list->lbSnapshot->topLevelItem(0)->text(5), QStringLiteral("110305_1432Kayak1_T.backup"));
    EXPECT_EQ(list->lbSnapshot->topLevelItem(1)->text(5), QStringLiteral("110305_1432Kayak1_T"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();

    for (const QString& path : paths)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    // Looked at after both windows have opened, as each leftover lies in a different folder.
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
}

// The leftover of a save cut short goes also when it is all the designs
// folder holds; the window then finds the folder empty.
TEST_F(FolderWindows, ALoneLeftoverIsClearedAndTheFolderIsEmpty)
{
    QDir().mkpath(designs);
    QFile leftover(QDir(designs).filePath(QStringLiteral(".Kayak1.HalvorenLT-saving-EDKuYi")));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    // Closed before the window opens, so the test holds no handle on the file that is to be
    // cleared.
    leftover.close();
    winDesignFolder* w = winDesignFolder::instance();
    open(w);
    EXPECT_EQ(w->lbDesignFolder->topLevelItemCount(), 0);
    EXPECT_EQ(w->lzDebug->text(),
              QStringLiteral("Currently there are no designs in the default design folder (HalvorenDesigns)."));
    // exists() asks the disk for the name, so it tells the file is gone although this QFile object
    // remains.
    EXPECT_FALSE(leftover.exists());
}

// The copy filed by a deletion takes the next free minute when its name is
// taken; the design is deleted once the copy is there.
TEST_F(FolderWindows, DeletingFilesADatedCopyAmongTheSnapshots)
{
    // The copy's name holds minutes, not seconds, so 14:32:40 gives 1432. The clock stands still
    // over both rounds: the second finds 1432 taken and moves on to 1433.
    DesignClock::set(QDateTime(QDate(2011, 3, 5), QTime(14, 32, 40)));
    for (const char* expected : {"110305_1432Kayak1_D", "110305_1433Kayak1_D"}) {
        dialogs.messages.clear();
        // The first round deletes the design, so it is written anew for the second.
        writeDesign(QDir(designs).filePath(QStringLiteral("Kayak1")), QStringLiteral("Kayak1"));
        winDesignFolder* w = winDesignFolder::instance();
        open(w);
        // A disabled button ignores click(), so it is switched on by hand to reach the answer
        // given when no row is selected.
        w->pbDelete->setEnabled(true);
        w->pbDelete->click();
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Click to highlight a row in the list")});
        dialogs.messages.clear();
        click(w->lbDesignFolder, w->lbDesignFolder->topLevelItem(0));
        EXPECT_TRUE(w->pbDelete->isEnabled());
        w->pbDelete->click();
        // The copy has to be there and the design gone; either check alone would also pass for a
        // plain copy or a deletion that filed nothing.
        EXPECT_TRUE(QFile::exists(snapshot("1103Mar", expected))) << expected;
        EXPECT_FALSE(QFile::exists(QDir(designs).filePath(QStringLiteral("Kayak1"))));
        EXPECT_EQ(w->lbDesignFolder->topLevelItemCount(), 0);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        closeAllWindows();
    }
    winSnapshot* listing = winSnapshot::instance();
    open(listing);
    // The ending _D is what the snapshot list shows as "deleted". Row 0 is the later copy,
    // 110305_1433.
    EXPECT_EQ(listing->lbSnapshot->topLevelItem(0)->text(3), QStringLiteral("deleted"));
}

TEST_F(FolderWindows, ADesignWhoseCopyCannotBeFiledIsKept)
{
    // The clock chooses the month folder: 5 March 2011 leads to 1103Mar, the very name blocked
    // below.
    DesignClock::set(QDateTime(QDate(2011, 3, 5), QTime(14, 32)));
    // A file where the month folder should be: nothing can be filed there.
    QFile blocker(QDir(snapshots).filePath(QStringLiteral("1103Mar")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    writeDesign(QDir(designs).filePath(QStringLiteral("Kayak1")), QStringLiteral("Kayak1"));
    winDesignFolder* w = winDesignFolder::instance();
    open(w);
    click(w->lbDesignFolder, w->lbDesignFolder->topLevelItem(0));
    w->pbDelete->click();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The design Kayak1 was kept: its copy could not be filed among the snapshots.")});
    EXPECT_TRUE(QFile::exists(QDir(designs).filePath(QStringLiteral("Kayak1"))));
    // The row stays too, so the list goes on matching the folder after the refusal.
    EXPECT_EQ(w->lbDesignFolder->topLevelItemCount(), 1);
}

// The fixture has cleared the desktop folder, so the first copy finds the name free and the second
// meets the first.
TEST_F(FolderWindows, ACopyOnTheDesktopNeverReplacesAFile)
{
    writeDesign(QDir(designs).filePath(QStringLiteral("Kayak1")), QStringLiteral("Kayak1"));
    winDesignFolder* w = winDesignFolder::instance();
    open(w);
    click(w->lbDesignFolder, w->lbDesignFolder->topLevelItem(0));
    w->pbCopyToDesktop->click();
    const QString copy = QDir(AppFolders::desktopFolder()).filePath(QStringLiteral("Kayak1"));
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The row needs no second click, because the selection outlasts a copy.
    w->pbCopyToDesktop->click();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The desktop already holds an item named Kayak1: nothing was copied.")});
    EXPECT_TRUE(QFile::exists(QDir(designs).filePath(QStringLiteral("Kayak1"))));
}

// Sorting by a shown date orders the rows in time, and rows of equal time in
// a fixed order, whichever way the list sorts.
TEST_F(FolderWindows, DateColumnsSortInTimeByAStrictOrder)
{
    // A bare list without a window, so the order seen comes from the row items themselves.
    QTreeWidget list;
    list.setColumnCount(2);
    const struct {
        const char* name;
        const char* date;
        // The key runs from year to second, so comparing it as text compares times. The shown
        // dates would not do: as text, "Apr 01, 2012" comes before "Mar 05, 2011".
        const char* key;
    } rows[] = {{"B", "Mar 05, 2011", "2011-03-05 14:32:10"},
                {"A", "Apr 01, 2012", "2012-04-01 09:00:00"},
                {"C", "Mar 05, 2011", "2011-03-05 14:32:10"}};
    for (const auto& r : rows) {
        auto* item = new FolderRowItem({QLatin1String(r.name), QLatin1String(r.date)}, QLatin1String(r.name));
        item->setSortKey(1, QLatin1String(r.key));
        list.addTopLevelItem(item);
    }
    const auto order = [&list] {
        QString names;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            names += list.topLevelItem(i)->text(0);
        return names;
    };
    list.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(order(), QStringLiteral("BCA"));
    list.sortByColumn(1, Qt::DescendingOrder);
    // B and C share one time, and their order turns round with the rest. A sort that merely left
    // equal rows where they stood would give ABC here, so the rows must settle ties by a
    // comparison of their own.
    EXPECT_EQ(order(), QStringLiteral("ACB"));
}

// Both windows' frames: every control at its pixels with its text, the hint
// in its brown at 10 pixels and of each window's own width; grown, the list
// stretches, the buttons keep to the lower right corner and the hint to the
// lower left without stretching.
TEST_F(FolderWindows, ControlsStandAtTheirPixelsAndKeepTheirEdges)
{
    struct Row {
        QWidget* control;
        QRect place;
        const char* text;
        int edges;  // the window edges the control keeps its distance to
    };
    // Bits that combine: left with right stretches the width, right alone moves the control, left
    // alone leaves it in place. Top and bottom do the same for the height.
    constexpr int left = 1, top = 2, right = 4, bottom = 8;
    const auto expectRows = [](const std::vector<Row>& rows, QSize grownBy) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.control->objectName().toStdString() + " grown by " + std::to_string(grownBy.width()) +
                         "x" + std::to_string(grownBy.height()));
            // Grown by 300 by 140, a button at 700, 560 held right and bottom is expected at 1000,
            // 700 in its old size, while a list of 760 by 534 held on all sides becomes 1060 by
            // 674.
            QRect expected = row.place;
            if (row.edges & right)
                (row.edges & left) ? expected.setWidth(expected.width() + grownBy.width())
                                   : expected.translate(grownBy.width(), 0);
            if (row.edges & bottom)
                (row.edges & top) ? expected.setHeight(expected.height() + grownBy.height())
                                  : expected.translate(0, grownBy.height());
            EXPECT_EQ(row.control->geometry(), expected);
            // A text is given for labels and push buttons, and null for the lists; the cast finds
            // out which of the two kinds to read.
            if (row.text) {
                const auto* label = qobject_cast<QLabel*>(row.control);
                EXPECT_EQ(label ? label->text() : qobject_cast<QPushButton*>(row.control)->text(),
                          QLatin1String(row.text));
            }
        }
    };
    const QString hint = QStringLiteral("Double-click on an entry to retrieve it");
    // Each folder gets an entry, because an empty one would put its own message in place of the
    // hint.
    writeDesign(snapshot("1103Mar", "110305_0901Kayak_C"), QStringLiteral("Kayak"));
    writeDesign(QDir(designs).filePath(QStringLiteral("Kayak1")), QStringLiteral("Kayak1"));
    for (const bool snapshots : {true, false}) {
        SCOPED_TRACE(snapshots ? "snapshots" : "design folder");
        FolderListWindow* w = nullptr;
        std::vector<Row> rows;
        QSize growth;
        if (snapshots) {
            winSnapshot* s = winSnapshot::instance();
            open(s);
            w = s;
            rows = {{s->pbDone, {700, 560, 80, 20}, "Done", right | bottom},
                    {s->lbSnapshot, {20, 14, 760, 534}, nullptr, left | top | right | bottom},
                    {s->lzDebug, {20, 561, 451, 20}, "Double-click on an entry to retrieve it", left | bottom}};
            // The window grows to 1100 by 740, inside its largest size of 1500 by 2000, so the
            // full growth reaches the controls.
            growth = QSize(300, 140);
        } else {
            winDesignFolder* d = winDesignFolder::instance();
            open(d);
            w = d;
            // This list is shorter than the snapshot window's: it ends at 507 and leaves room for
            // the two extra buttons at 528.
            rows = {{d->pbDone, {700, 560, 80, 20}, "Done", right | bottom},
                    {d->lbDesignFolder, {20, 14, 760, 493}, nullptr, left | top | right | bottom},
                    {d->lzDebug, {20, 561, 647, 20}, "Double-click on an entry to retrieve it", left | bottom},
                    {d->pbCopyToDesktop, {406, 528, 180, 20}, "Put Copy On Desktop", right | bottom},
                    {d->pbDelete, {214, 528, 180, 20}, "Delete Permanently", right | bottom}};
            // The design-folder window is at most 801 wide.
            growth = QSize(1, 140);
        }
        EXPECT_EQ(w->size(), QSize(800, 600));
        EXPECT_EQ(w->minimumSize(), QSize(800, 600));
        EXPECT_EQ(w->maximumSize(), snapshots ? QSize(1500, 2000) : QSize(801, 2000));
        EXPECT_EQ(w->lzDebug->text(), hint);
        EXPECT_EQ(w->lzDebug->font().pixelSize(), 10);
        EXPECT_EQ(w->lzDebug->palette().color(QPalette::WindowText), QColor(128, 64, 0));
        EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
        // The rows are checked before growing as well, so a wrong starting place is not taken for
        // a wrong stretch.
        expectRows(rows, QSize(0, 0));
        w->resize(w->size() + growth);
        // The controls are compared after the events have run, so that the resize has reached
        // them.
        QApplication::processEvents();
        expectRows(rows, growth);
        closeAllWindows();
    }
}
