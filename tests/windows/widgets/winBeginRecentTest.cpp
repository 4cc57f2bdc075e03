/*
 * Drives the start window's Recent list with mouse events, over an in-memory OpenSave table and
 * real files in the designs folder. The fixture fills both before a case runs and leaves Tern as
 * the open design; a case that needs the window calls openStart, clicks rows and compares what the
 * list, the table and the pop-up then hold. Selecting a row starts timers that show the pop-up,
 * close it again and offer the open dialog once more, so the cases wait for a condition or shorten
 * a timer. Windows go away by deferred deletion, so those events are sent by hand before a case
 * checks that one is gone.
 */
#include "windows/widgets/winBegin.h"

#include "app/widgets/WindowDrive.h"
#include "app/widgets/ShellFixture.h"
#include "persistence/DesignFolders.h"
#include "persistence/MemoryFolder.h"
#include "windows/widgets/winRecentParameter.h"
#include "windows/widgets/winSideview.h"
#include "support/ExpectedFailureBoxes.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A memory database of three remembered designs, newest first Gone (whose
// file has left the designs folder), Kestrel and Petrel.
struct RecentList : ShellFixture {
    // Becomes null by itself when the window is deleted, which is how a case tells a start window
    // that closed from one that stayed.
    QPointer<winBegin> w;
    QString designs = DesignFolders::rfolderHalvorenDesigns();

    RecentList()
    {
        // Files left by an earlier case would count as designs still there. Gone in particular
        // must have no file, or opening the window would not forget it.
        QDir(designs).removeRecursively();

        designs = DesignFolders::rfolderHalvorenDesigns();
        MemoryFolder::clear();
        core->rsqlDB.createMemory();
        // Lengths are in millimetres, while the pop-up shows centimetres: Kestrel's 5005 and 4587
        // appear as 500 and 458, its 531 and 585 as 53.1 and 58.5.
        const struct {
            const char* name;
            const char* lastOpen;
            int loa, lwl, bwl, seam;
        } rows[] = {{"Gone", "2013-01-01 08:00:00", 4000, 3600, 500, 550},
                    {"Kestrel", "2012-03-04 09:15:00", 5005, 4587, 531, 585},
                    {"Petrel", "2011-01-01 10:00:00", 4800, 4400, 530, 600}};
        QSqlQuery insert(core->rsqlDB.rsqlDB());
        for (const auto& r : rows) {
            insert.prepare(QStringLiteral("INSERT INTO OpenSave (Design, LastOpen, InDesignFolder, LOA, WtrLnLth, "
                                          "WtrLnWth, SeamWth, DsgnNote) VALUES (?, ?, 1, ?, ?, ?, ?, ?)"));
            insert.addBindValue(QLatin1String(r.name));
            insert.addBindValue(QLatin1String(r.lastOpen));
            insert.addBindValue(r.loa);
            insert.addBindValue(r.lwl);
            insert.addBindValue(r.bwl);
            insert.addBindValue(r.seam);
            insert.addBindValue(QStringLiteral("note of ") + QLatin1String(r.name));
            // EXPECT and not ASSERT: a fatal assertion returns from its function, which does not
            // compile in a constructor.
            EXPECT_TRUE(insert.exec());
        }
        // Gone gets a table row but no file. Writing a design also makes it the open one, so Tern
        // is loaded afterwards; a later change of the design name then shows that something was
        // opened.
        writeDesign(QDir(designs).filePath(QStringLiteral("Kestrel")), QStringLiteral("Kestrel"));
        writeDesign(QDir(designs).filePath(QStringLiteral("Petrel")), QStringLiteral("Petrel"));
        loadDesign(QStringLiteral("Tern"));
        dialogs.messages.clear();
    }

    // A case that broke the memory file leaves none for the next to open.
    ~RecentList() override
    {
        // The application object outlives the fixture. A path left here would be opened by the
        // start window of the next case.
        App::instance().fiKayakReadyToGo.clear();
        MemoryFolder::clear();
    }

    // A design file of the tutor design under the name.
    void writeDesign(const QString& path, const QString& name)
    {
        // The save writes whatever design is open, so the named one has to be loaded first. It
        // stays open afterwards, and a caller that needs another design loads that itself.
        loadDesign(name);
        ASSERT_TRUE(core->saveCurrentKayakData(path));
    }

    // Waits until the window is active, since the cases send it clicks and rely on focus. A failed
    // assertion in here leaves this helper alone, not the case that called it.
    void openStart()
    {
        shell.createDefaultWindow();
        w = winBegin::instance();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Reads the names from the table and not from the window, sorted by name, so the result does
    // not depend on the order of the rows or on what the list shows.
    QStringList remembered()
    {
        QSqlQuery select(core->rsqlDB.rsqlDB());
        select.exec(QStringLiteral("SELECT Design FROM OpenSave ORDER BY Design"));
        return MemoryFolder::firstColumn(select);
    }

    // One string for a row, made of its two visible columns joined by a space, as in "Kestrel
    // 12-03-04 09:15:00". The date is shown without its century. The third column is hidden and
    // left out.
    QStringList listed() const
    {
        QStringList rows;
        for (int i = 0; i < w->lbOldDesign->topLevelItemCount(); ++i)
            rows << w->lbOldDesign->topLevelItem(i)->text(0) + QLatin1Char(' ') + w->lbOldDesign->topLevelItem(i)->text(1);
        return rows;
    }

    // Null for an index past the last row, so a case passes only indexes it knows to be filled.
    QTreeWidgetItem* row(int i) const { return w->lbOldDesign->topLevelItem(i); }

    // The click goes to the viewport, because an item view takes its mouse events there and
    // visualItemRect is in viewport coordinates. The centre of a row 324 pixels wide is at x 161,
    // well away from the column line at 173 that starts a drag.
    void click(QTreeWidgetItem* item)
    {
        QTest::mouseClick(w->lbOldDesign->viewport(), Qt::LeftButton, {},
                          w->lbOldDesign->visualItemRect(item).center());
    }

    // Lets a running timer fire now.
    static void fireSoon(QTimer* timer)
    {
        // The timer has to be running already, because a new interval restarts an active timer but
        // does not start an idle one. The wait ends when the timer goes inactive, so this works
        // for single-shot timers only.
        ASSERT_TRUE(timer->isActive());
        timer->setInterval(1);
        ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 2000));
        QApplication::processEvents();
    }
};

}  // namespace

// Gone is the newest of the three but has no file, so opening drops it from the list and deletes
// its table row too. The remaining two stand newest first, with none selected and no message
// shown.
TEST_F(RecentList, OpeningListsTheDesignsStillThereAndForgetsTheOthers)
{
    openStart();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Kestrel 12-03-04 09:15:00"), QStringLiteral("Petrel 11-01-01 10:00:00")}));
    EXPECT_EQ(remembered(), (QStringList{QStringLiteral("Kestrel"), QStringLiteral("Petrel")}));
    EXPECT_TRUE(w->lbOldDesign->selectedItems().isEmpty());
    EXPECT_EQ(app.WM->getCurrentWindow(), WindowManager::Begin);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Follows one pop-up through its life: a click opens it after a delay, a click on another row
// refills it, and a timer closes it.
TEST_F(RecentList, AClickShowsTheDesignsFiguresInThePopUp)
{
    openStart();
    click(row(0));
    EXPECT_TRUE(w->pbOpenOld->isEnabled());
    EXPECT_TRUE(w->pbDelete->isEnabled());
    EXPECT_FALSE(w->pbOpenDesign->isEnabled());
    EXPECT_EQ(w->selectedDesign, QStringLiteral("Kestrel"));
    // Checked before events are processed again, so the delay timer cannot have fired yet.
    EXPECT_EQ(winRecentParameter::current(), nullptr) << "the pop-up waits 300 ms";
    EXPECT_EQ(w->tiShowNew->interval(), 10000);
    EXPECT_EQ(w->tiActivateOpenDesign->interval(), 4000);

    // The minute is an upper limit for a slow machine; the wait ends as soon as the pop-up exists.
    ASSERT_TRUE(QTest::qWaitFor([] { return winRecentParameter::current() != nullptr; }, 60000));
    winRecentParameter* popUp = winRecentParameter::current();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->isVisible());
    // Reads 1 while the pop-up is open and 0 once it is closed.
    EXPECT_EQ(app.WM->winRecentParameterExits, 1);
    EXPECT_EQ(popUp->pos(), w->pos() + QPoint(360, 25));
    EXPECT_EQ(popUp->size(), QSize(532, 144));
    EXPECT_TRUE(popUp->windowFlags() & Qt::Tool);
    EXPECT_EQ(popUp->windowTitle(), QStringLiteral("Kestrel"));
    // Whole centimetres are cut, not rounded: 4587 mm gives 458, where rounding would give 459.
    // The two widths keep one decimal.
    EXPECT_EQ(popUp->stVaLOA->text(), QStringLiteral("500"));
    EXPECT_EQ(popUp->stVaWtrLnLth->text(), QStringLiteral("458"));
    EXPECT_EQ(popUp->stVaWtrLnWth->text(), QStringLiteral("53.1"));
    EXPECT_EQ(popUp->stVaSeamWth->text(), QStringLiteral("58.5"));
    EXPECT_EQ(popUp->stDsgnNote->text(), QStringLiteral("note of Kestrel"));

    click(row(1));
    // Waits for the new title. The pop-up exists already, so waiting for it to exist would end at
    // once and read Kestrel's figures.
    ASSERT_TRUE(QTest::qWaitFor([popUp] { return popUp->windowTitle() == QStringLiteral("Petrel"); }, 60000));
    EXPECT_EQ(winRecentParameter::current(), popUp) << "refilled in place";
    EXPECT_EQ(popUp->windowTitle(), QStringLiteral("Petrel"));
    // 530 mm keeps its decimal although it is zero.
    EXPECT_EQ(popUp->stVaWtrLnWth->text(), QStringLiteral("53.0"));

    // The 4 second timer gives back the button for the open dialog, the 10 second one closes the
    // pop-up. Both were started by the click and must still be running here, as fireSoon asserts.
    fireSoon(w->tiActivateOpenDesign);
    EXPECT_TRUE(w->pbOpenDesign->isEnabled());
    fireSoon(w->tiShowNew);
    // processEvents leaves deferred deletions pending, so they are sent here; until then a closed
    // pop-up could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(winRecentParameter::current(), nullptr);
    EXPECT_EQ(app.WM->winRecentParameterExits, 0);
}

// The pop-up closed by itself (its own close, not the start window's) is
// counted shut, and the next click shows it again with the row's figures.
TEST_F(RecentList, ThePopUpClosedByItselfIsCountedShutAndComesBack)
{
    openStart();
    click(row(0));
    ASSERT_TRUE(QTest::qWaitFor([] { return winRecentParameter::current() != nullptr; }, 60000));
    // A guarded pointer, because closing may delete the pop-up. The check below accepts both a
    // deleted and a merely hidden one.
    const QPointer<winRecentParameter> popUp = winRecentParameter::current();
    ASSERT_EQ(app.WM->winRecentParameterExits, 1);
    popUp->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popUp && popUp->isVisible());
    EXPECT_EQ(app.WM->winRecentParameterExits, 0);

    click(row(1));
    // The pop-up may come back as a new object or as the old one shown again, so the wait asks for
    // a visible one, whichever it is.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return winRecentParameter::current() && winRecentParameter::current()->isVisible(); }, 60000));
    EXPECT_EQ(app.WM->winRecentParameterExits, 1);
    EXPECT_EQ(winRecentParameter::current()->windowTitle(), QStringLiteral("Petrel"));
}

// Rows 18 pixels high, a line between the two shown columns that runs
// through every row, and no line between the rows.
TEST_F(RecentList, RowsAreEighteenPixelsHighWithALineBetweenTheColumns)
{
    openStart();
    ASSERT_EQ(w->lbOldDesign->topLevelItemCount(), 2);
    // Both columns count in the row's rectangle: 174 + 150 = 324 pixels, the width of the list.
    // Row 1 starts at y 18, directly below row 0.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->lbOldDesign->visualItemRect(row(i)), QRect(0, 18 * i, 174 + 150, 18)) << i;

    // The sample points are pixels of the grabbed image, which match widget coordinates at a
    // device pixel ratio of 1. Column 0 covers x 0 to 173, so the line is its last pixel; y 0 to
    // 35 covers both rows.
    const QImage shown = w->lbOldDesign->viewport()->grab().toImage();
    const QColor background = shown.pixelColor(150, 30);
    const QColor line = shown.pixelColor(173, 0);
    EXPECT_NE(line, background);
    for (int y = 0; y < 36; ++y) {
        EXPECT_EQ(shown.pixelColor(173, y), line) << "line, y " << y;
        // Beside the line, and across the row boundary, the rows' own colour.
        EXPECT_EQ(shown.pixelColor(170, y), background) << "column, y " << y;
        EXPECT_EQ(shown.pixelColor(176, y), background) << "next column, y " << y;
    }
    // y 17 is the last pixel of row 0. The scan starts at x 100, to the right of the short design
    // name.
    for (int x = 100; x < 173; ++x)
        EXPECT_EQ(shown.pixelColor(x, 17), background) << "row boundary, x " << x;
}

// Without a heading row the user resizes a column by dragging the line at
// its right edge; the press selects no row and starts none of the timers.
TEST_F(RecentList, DraggingTheLineBetweenTheColumnsResizesThem)
{
    openStart();
    QWidget* surface = w->lbOldDesign->viewport();
    // The resize cursor shows near the line at x 173, here one pixel beside it, and not in the
    // middle of the column.
    QTest::mouseMove(surface, QPoint(120, 9));
    EXPECT_NE(surface->cursor().shape(), Qt::SplitHCursor);
    QTest::mouseMove(surface, QPoint(172, 9));
    EXPECT_EQ(surface->cursor().shape(), Qt::SplitHCursor);

    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(172, 9));
    // The drag goes on into the second row, at y 20, which must not select that row either.
    QTest::mouseMove(surface, QPoint(150, 20));
    QTest::mouseMove(surface, QPoint(120, 20));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(120, 20));
    // The column's right edge goes to the pointer, whatever the offset of the press: released at x
    // 120, the last pixel is 120 and the width 121. Adding the distance moved, 174 - 52, would
    // give 122. The second column keeps its width.
    EXPECT_EQ(w->lbOldDesign->columnWidth(0), 121);
    EXPECT_EQ(w->lbOldDesign->columnWidth(1), 150);
    EXPECT_TRUE(w->lbOldDesign->isColumnHidden(2));
    EXPECT_TRUE(w->lbOldDesign->selectedItems().isEmpty());
    EXPECT_FALSE(w->pbOpenOld->isEnabled());
    EXPECT_FALSE(w->tiShowRecentPara->isActive());
    const QImage shown = surface->grab().toImage();
    EXPECT_NE(shown.pixelColor(120, 9), shown.pixelColor(117, 9)) << "the line follows the drag";

    // Back to the right, past the old width; a click inside a row still selects it.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(118, 27));
    // The line is now at x 120 and the press was 2 pixels beside it. Releasing at 200 gives a
    // width of 201, again from the pointer's place and not from the 82 pixels moved.
    QTest::mouseMove(surface, QPoint(200, 27));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(200, 27));
    EXPECT_EQ(w->lbOldDesign->columnWidth(0), 201);
    EXPECT_TRUE(w->lbOldDesign->selectedItems().isEmpty());
    // The row is now 201 + 150 pixels wide, so its centre at x 175 is still clear of the line at
    // 200 and the press selects instead of dragging.
    click(row(1));
    EXPECT_EQ(w->lbOldDesign->selectedItems(), QList<QTreeWidgetItem*>{row(1)});
    EXPECT_TRUE(w->tiShowRecentPara->isActive());
}

// One click starts the three timers. Left running after the close, they would show a pop-up for a
// window that is gone.
TEST_F(RecentList, ClosingTheStartWindowStopsItsTimers)
{
    openStart();
    click(row(0));
    QTimer* timers[] = {w->tiActivateOpenDesign, w->tiShowNew, w->tiShowRecentPara};
    for (QTimer* t : timers)
        EXPECT_TRUE(t->isActive());
    w->close();
    // Read directly after the close: the timers may go with the window once deferred deletions are
    // carried out.
    for (QTimer* t : timers)
        EXPECT_FALSE(t->isActive());
    // Longer than the 300 ms delay, so a timer that had kept running would have shown the pop-up
    // by now.
    WindowDrive::passTime(400);
    EXPECT_EQ(winRecentParameter::current(), nullptr);
}

// A press on a label, a group box or the icon belongs to that control; only
// a press on the window's own surface closes the pop-up.
TEST_F(RecentList, OnlyAPressOnAnEmptySpotClosesThePopUp)
{
    openStart();
    click(row(0));
    ASSERT_TRUE(QTest::qWaitFor([] { return winRecentParameter::current() != nullptr; }, 60000));
    const QPointer<winRecentParameter> popUp = winRecentParameter::current();
    QWidget* const controls[] = {w->stProgramName, w->gbWidth, w->cnHV_Icon, w->stDisplacement};
    for (QWidget* control : controls) {
        // Three pixels in from the lower right corner. The group box has children, so childAt must
        // find none at this point; otherwise the press would belong to a child and prove nothing
        // about the control.
        const QPoint inside(control->width() - 3, control->height() - 3);
        ASSERT_EQ(control->childAt(inside), nullptr) << qPrintable(control->objectName());
        QTest::mouseClick(control, Qt::LeftButton, {}, inside);
        EXPECT_TRUE(popUp && popUp->isVisible()) << qPrintable(control->objectName());
        EXPECT_EQ(app.WM->winRecentParameterExits, 1);
    }

    // Above "Recent", below the icon's row: nothing but the window.
    const QPoint spot = w->stRecent->mapTo(w.data(), QPoint(0, -40));
    // The empty spot belongs to a direct child of the window that fills it, not to the window
    // object. QTest delivers a click to the widget it is given, so the point is mapped to that
    // child first.
    QWidget* surface = w->childAt(spot);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->parentWidget(), w.data());
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->mapFrom(w.data(), spot));
    EXPECT_FALSE(popUp && popUp->isVisible());
    EXPECT_EQ(app.WM->winRecentParameterExits, 0);
}

// Ctrl+click on the selected row takes the selection away: nothing is left to
// open or delete, the open dialog is offered again and the pop-up stays shut.
TEST_F(RecentList, ACtrlClickThatClearsTheSelectionLeavesNothingToOpen)
{
    openStart();
    click(row(0));
    ASSERT_TRUE(QTest::qWaitFor([] { return winRecentParameter::current() != nullptr; }, 60000));
    QTest::mouseClick(w->lbOldDesign->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      w->lbOldDesign->visualItemRect(row(0)).center());
    ASSERT_TRUE(w->lbOldDesign->selectedItems().isEmpty());
    EXPECT_FALSE(w->pbOpenOld->isEnabled());
    EXPECT_FALSE(w->pbDelete->isEnabled());
    EXPECT_TRUE(w->pbOpenDesign->isEnabled());
    EXPECT_FALSE(w->tiShowRecentPara->isActive());
    // Outlasts the 300 ms delay, so the check below also catches a pop-up that closes and then
    // comes back.
    WindowDrive::passTime(400);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(winRecentParameter::current(), nullptr);
    EXPECT_EQ(app.WM->winRecentParameterExits, 0);

    // A plain click selects the row again, with all that goes with it.
    click(row(0));
    EXPECT_EQ(w->lbOldDesign->selectedItems(), QList<QTreeWidgetItem*>{row(0)});
    EXPECT_TRUE(w->pbOpenOld->isEnabled());
    EXPECT_TRUE(w->pbDelete->isEnabled());
    EXPECT_FALSE(w->pbOpenDesign->isEnabled());
    EXPECT_TRUE(w->tiShowRecentPara->isActive());
}

// The click selects the row and the double click opens it. Afterwards the start window is deleted,
// the side view is in front and the design is marked as coming from the designs folder.
TEST_F(RecentList, DoubleClickOpensTheDesignFromTheDesignsFolder)
{
    openStart();
    click(row(0));
    QTest::mouseDClick(w->lbOldDesign->viewport(), Qt::LeftButton, {}, w->lbOldDesign->visualItemRect(row(0)).center());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.designName(), QStringLiteral("Kestrel"));
    EXPECT_TRUE(core->designCameFromHalvorenDesigns);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(WindowList::front(), winSideview::instance());
}

TEST_F(RecentList, ADoubleClickBelowTheRowsOpensNothing)
{
    openStart();
    // Two rows of 18 pixels end at y 36, so y 300 lies in the empty part of the list.
    QTest::mouseDClick(w->lbOldDesign->viewport(), Qt::LeftButton, {}, QPoint(50, 300));
    QApplication::processEvents();
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(app.designName(), QStringLiteral("Tern"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A name from the database reaches a file only as a plain name of an entry
// of the designs folder, never as a path into another folder.
TEST_F(RecentList, ANameReachingOutOfTheDesignsFolderOpensNothing)
{
    // The file outside the folder really exists and holds a readable design. Without it the open
    // would fail for want of a file, and the case would not show that the name itself is refused.
    writeDesign(QDir(designs).filePath(QStringLiteral("../x")), QStringLiteral("Outsider"));
    loadDesign(QStringLiteral("Tern"));
    openStart();
    dialogs.messages.clear();
    // Added straight to the widget, since opening the window lists just the designs it finds in
    // the folder. It lands behind Kestrel and Petrel as row 2.
    w->lbOldDesign->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("../x"), QString(), QStringLiteral("99")}));
    click(row(2));
    w->pbOpenOld->click();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("This design is no longer in the HalvorenDesigns folder")});
    EXPECT_EQ(app.designName(), QStringLiteral("Tern"));
    EXPECT_FALSE(w->pbOpenOld->isEnabled());
    EXPECT_TRUE(w->pbDelete->isEnabled()) << "Delete can still remove the row";
    // The constructor empties the designs folder alone, so a file beside it has to be removed
    // here.
    QFile::remove(QDir(designs).filePath(QStringLiteral("../x")));
}

// Deleting removes the list row and the table row together. The selection goes with them, which is
// why both buttons end up disabled.
TEST_F(RecentList, DeleteForgetsTheDesignButKeepsItsFile)
{
    openStart();
    click(row(1));
    w->pbDelete->click();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Petrel is being removed from the Recent list. The actual "
                                                           "design file will remain in the HalvorenDesigns folder.")});
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Kestrel 12-03-04 09:15:00")});
    EXPECT_EQ(remembered(), QStringList{QStringLiteral("Kestrel")});
    EXPECT_TRUE(QFile::exists(QDir(designs).filePath(QStringLiteral("Petrel"))));
    EXPECT_FALSE(w->pbOpenOld->isEnabled());
    EXPECT_FALSE(w->pbDelete->isEnabled());
}

// The row leaves the list only once its memory row is deleted for good.
TEST_F(RecentList, AFailedDeleteKeepsTheRow)
{
    openStart();
    click(row(0));
    QSqlQuery drop(core->rsqlDB.rsqlDB());
    // Dropped after the window has filled its list, so the rows are on show and the delete is the
    // statement that fails.
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE OpenSave")));
    dialogs.messages.clear();
    {
        // The scope ends right after the one click that is meant to fail.
        const ExpectedFailureBoxes failure;
        w->pbDelete->click();
    }
    // The first message is the notice that the design is being removed, the second the failure.
    // The text after "Database Error: " comes from the database, so just the start is compared.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].startsWith(
        QStringLiteral("Exception: winBegin Action failed when deleting from - OpenSave\nDatabase Error: ")))
        << dialogs.messages[1].toStdString();
    EXPECT_EQ(listed().size(), 2);
}

// A handed-over file that cannot be read is refused in a message: the open
// design and the start window stay, and the next start window does not
// retry it.
TEST_F(RecentList, AHandedOverFileThatCannotBeReadIsDroppedAndTheWindowStays)
{
    const QString broken = QDir(designs).filePath(QStringLiteral("Broken"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Cut off inside a tag on its second line, which is the line number the message names.
    file.write("<!--HalvorenLT\n<Kayak><Broken");
    file.close();
    // Set before the window opens, because the hand-over timer starts with the window and reads
    // the path when it fires.
    app.fiKayakReadyToGo = broken;
    openStart();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->tiSnapshotKayakOpen->isActive(); }, 3000));
    QApplication::processEvents();

    EXPECT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(app.designName(), QStringLiteral("Tern"));
    EXPECT_TRUE(app.fiKayakReadyToGo.isEmpty());
    ASSERT_FALSE(dialogs.messages.isEmpty()) << "the refused read is told";
    EXPECT_EQ(dialogs.messages.last().toStdString(),
              "The file ends at line 2 without a design in it. The file was not opened.");
}

// Whether a handed-over design came from the designs folder is decided by
// the folder it really lies in.
TEST_F(RecentList, AHandedOverFileCountsAsFromTheDesignsFolderOnlyWhenItLiesThere)
{
    // Lies one level above the designs folder, where the second case reaches it as "../Skua". That
    // path begins with the designs folder's own, so comparing the start of the path would wrongly
    // count it as from there.
    const QString elsewhere = QDir(DesignFolders::rfolderHalvorenLT()).filePath(QStringLiteral("Skua"));
    writeDesign(elsewhere, QStringLiteral("Skua"));
    const struct {
        QString file;
        const char* name;
        bool fromDesigns;
    } cases[] = {{QDir(designs).filePath(QStringLiteral("Kestrel")), "Kestrel", true},
                 {QDir(designs).filePath(QStringLiteral("../Skua")), "Skua", false}};
    for (const auto& c : cases) {
        loadDesign(QStringLiteral("Tern"));
        // Starts at the opposite of the expected answer, so a hand-over that leaves the flag
        // untouched fails in both cases.
        core->designCameFromHalvorenDesigns = !c.fromDesigns;
        app.fiKayakReadyToGo = c.file;
        openStart();
        ASSERT_TRUE(QTest::qWaitFor([this] { return w.isNull() || !w->isVisible(); }, 3000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(app.designName(), QLatin1String(c.name));
        EXPECT_EQ(core->designCameFromHalvorenDesigns, c.fromDesigns) << c.name;
        EXPECT_TRUE(w.isNull());
        EXPECT_TRUE(app.fiKayakReadyToGo.isEmpty());
        // The next round needs a new start window, whose timer then picks up the next path.
        closeAllWindows();
    }
    QFile::remove(elsewhere);
}

// The pop-up's nine labels at their pixels: four right-aligned captions, four
// left-aligned values beside them and the note, several lines in its
// blue-violet, on the right.
TEST_F(RecentList, ThePopUpsLabelsStandAtTheirPixels)
{
    // instance() makes the pop-up when there is none, unlike current(), so the labels can be
    // checked without a start window or a selected row.
    winRecentParameter* popUp = winRecentParameter::instance();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const struct {
        QLabel* label;
        QRect place;
        const char* caption;  // nullptr: filled from the design
        Qt::Alignment alignment;
    } labels[] = {
        {popUp->stLOA, {20, 14, 109, 20}, "LOA", right},
        {popUp->stWtrLnLth, {20, 44, 109, 20}, "Waterline Length", right},
        {popUp->stWtrLnWth, {20, 74, 109, 20}, "Waterline Width", right},
        {popUp->stSeamWth, {20, 104, 104, 20}, "SeamWidth", right},
        {popUp->stVaWtrLnWth, {141, 72, 50, 20}, nullptr, left},
        {popUp->stVaWtrLnLth, {141, 44, 50, 20}, nullptr, left},
        {popUp->stVaLOA, {141, 14, 50, 20}, nullptr, left},
        {popUp->stDsgnNote, {203, 14, 309, 110}, nullptr, Qt::AlignLeft | Qt::AlignTop},
        {popUp->stVaSeamWth, {141, 104, 50, 20}, nullptr, left},
    };
    // The note ends at 203 + 309 = 512 and 14 + 110 = 124, which leaves a margin of 20 pixels to
    // the right and below.
    EXPECT_EQ(popUp->size(), QSize(532, 144));
    for (const auto& l : labels) {
        SCOPED_TRACE(l.caption ? l.caption : "value");
        EXPECT_EQ(l.label->geometry(), l.place);
        EXPECT_EQ(l.label->alignment(), l.alignment);
        if (l.caption)
            EXPECT_EQ(l.label->text(), QLatin1String(l.caption));
    }
    EXPECT_TRUE(popUp->stDsgnNote->wordWrap());
    EXPECT_EQ(popUp->stDsgnNote->palette().color(QPalette::WindowText), QColor(0x66, 0x66, 0xFF));
    popUp->close();
    // Carries out the deletion now, so that the next case starts with no pop-up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
