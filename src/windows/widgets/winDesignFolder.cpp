/*
 * Shows the designs of the default design folder as a sortable list and lets the user copy the
 * selected one to the desktop or delete it for good. The constructor sets up the columns and
 * buttons, wires the signals and then fills the list, once per window. Both button handlers take
 * the design's name from the selected row and pass it to DesignFolderFiles. An exception while
 * filling the list or in a button handler stops there and is reported under the control's name and
 * action.
 */
#include "windows/widgets/winDesignFolder.h"

#include "core/DialogService.h"
#include "core/PixelFont.h"
#include "persistence/DesignFolderFiles.h"
#include "persistence/DesignFolders.h"
#include "persistence/FolderRows.h"
#include "windows/widgets/FolderRowItem.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <exception>

QPointer<winDesignFolder> winDesignFolder::single;

namespace {

// The order must match the column titles and widths in the constructor and the texts given to each
// FolderRowItem.
enum Column { Design, DateTime, Date, Time };

}  // namespace

winDesignFolder* winDesignFolder::instance()
{
    if (!isLive(single))
        single = new winDesignFolder;
    return single;
}

winDesignFolder::winDesignFolder()
    : FolderListWindow(QStringLiteral("Design Folder Contents"), QStringLiteral("lbDesignFolder"),
                       {QStringLiteral("Design"), QStringLiteral("Date/Time"), QStringLiteral("Date"),
                        QStringLiteral("Time")},
                       493, 647)
{
    setMaximumSize(801, 2000);
    lbDesignFolder = list();
    const int widths[] = {266, 190, 152, 152};
    for (int c = 0; c < 4; ++c)
        lbDesignFolder->setColumnWidth(c, widths[c]);

    pbCopyToDesktop =
        WindowLayout::button(this, nullptr, QStringLiteral("Put Copy On Desktop"), PixelFont::SystemPixels, 406, 528, 180, 20);
    // Both buttons wait for the first click on a row.
    pbCopyToDesktop->setEnabled(false);
    anchors->lock(pbCopyToDesktop, WindowLayout::Right | WindowLayout::Bottom);
    pbDelete = WindowLayout::button(this, nullptr, QStringLiteral("Delete Permanently"), PixelFont::SystemPixels, 214, 528,
                                    180, 20);
    pbDelete->setEnabled(false);
    anchors->lock(pbDelete, WindowLayout::Right | WindowLayout::Bottom);
    setTabOrder(lzDebug, pbCopyToDesktop);
    setTabOrder(pbCopyToDesktop, pbDelete);

    // Nothing turns the buttons off again, so they can be pressed later with no row selected;
    // selectedName deals with that case.
    connect(lbDesignFolder, &QTreeWidget::itemClicked, this, [this] {
        pbCopyToDesktop->setEnabled(true);
        pbDelete->setEnabled(true);
    });
    connect(pbCopyToDesktop, &QPushButton::clicked, this, &winDesignFolder::pbCopyToDesktop_Action);
    connect(pbDelete, &QPushButton::clicked, this, &winDesignFolder::pbDelete_Action);
    // Comes last because filling needs the list, its columns and the message label.
    lbDesignFolder_Open();
}

void winDesignFolder::lbDesignFolder_Open()
{
    try {
        const QString folder = DesignFolders::rfolderHalvorenDesigns();
        // Read first, so the leftovers of saves cut short go even when
        // nothing else is there.
        const QList<FolderRows::Design> rows = folder.isEmpty() ? QList<FolderRows::Design>()
                                                                : FolderRows::designs(folder);
        // The empty name is tested first because QDir takes an empty path as the current
        // directory.
        if (folder.isEmpty() || QDir(folder).isEmpty()) {
            lzDebug->setText(
                QStringLiteral("Currently there are no designs in the default design folder (HalvorenDesigns)."));
            return;
        }
        // Reached when the folder holds something, but nothing that yields a design row.
        if (rows.isEmpty()) {
            lzDebug->setText(
                QStringLiteral("Currently, there are no designs in the default design folder (HalvorenDesigns)."));
            return;
        }
        for (const FolderRows::Design& r : rows) {
            auto* item = new FolderRowItem({r.name, r.dateTime, r.date, r.time}, r.name);
            item->setSortKey(Date, r.dateTime);
            lbDesignFolder->addTopLevelItem(item);
        }
        // Sorting is switched on after the rows are in, so the tree does not re-sort at each
        // insertion.
        lbDesignFolder->setSortingEnabled(true);
        lbDesignFolder->sortByColumn(DateTime, Qt::DescendingOrder);
    } catch (const std::exception&) {
        reportControlFailure(QStringLiteral("lbDesignFolder"), QStringLiteral("Open"));
    }
}

// Gives the full path of the row's design, or an empty string after a message when the file is no
// longer there, as the list may be older than the folder.
QString winDesignFolder::fileOfRow(const QTreeWidgetItem& row)
{
    const QString name = row.text(Design);
    if (!DesignFolders::rfIsDesignInDesignFolder(name)) {
        DialogService::instance().showMessage(QStringLiteral("There is no ") + name
                                              + QStringLiteral(" file on this computer in the expected location"));
        return QString();
    }
    return QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(name);
}

// An empty result means nothing was selected and the user has been told, so callers just stop.
QString winDesignFolder::selectedName()
{
    const QList<QTreeWidgetItem*> selected = lbDesignFolder->selectedItems();
    if (selected.isEmpty()) {
        DialogService::instance().showMessage(QStringLiteral("Click to highlight a row in the list"));
        return QString();
    }
    return selected.first()->text(Design);
}

void winDesignFolder::pbCopyToDesktop_Action()
{
    try {
        const QString name = selectedName();
        if (!name.isEmpty())
            DesignFolderFiles::copyToDesktop(name);
    } catch (const std::exception&) {
        reportControlFailure(QStringLiteral("pbCopyToDesktop"), QStringLiteral("Action"));
    }
}

void winDesignFolder::pbDelete_Action()
{
    try {
        const QString name = selectedName();
        if (name.isEmpty())
            return;
        // Fetched before the deletion, so the row removed is the one whose name was passed.
        QTreeWidgetItem* row = lbDesignFolder->selectedItems().first();
        // The row goes only when the call returns true; deleting a QTreeWidgetItem also takes it
        // out of its tree.
        if (DesignFolderFiles::deletePermanently(name))
            delete row;
    } catch (const std::exception&) {
        reportControlFailure(QStringLiteral("pbDelete"), QStringLiteral("Action"));
    }
}
