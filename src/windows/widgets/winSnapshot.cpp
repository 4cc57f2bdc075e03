#include "windows/widgets/winSnapshot.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "persistence/DesignFolders.h"
#include "persistence/FolderRows.h"
#include "windows/widgets/FolderRowItem.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <exception>

QPointer<winSnapshot> winSnapshot::single;

namespace {

enum Column { Design, Date, Time, Why, Folder, File };

}  // namespace

winSnapshot* winSnapshot::instance()
{
    if (!isLive(single))
        single = new winSnapshot;
    return single;
}

QColor winSnapshot::repeatGrey()
{
    return QColor(200, 200, 200);
}

winSnapshot::winSnapshot()
    : FolderListWindow(QStringLiteral("Snapshot Access"), QStringLiteral("lbSnapshot"),
                       {QStringLiteral("Design"), QStringLiteral("Date"), QStringLiteral("Time"),
                        QStringLiteral("Why Snapped"), QStringLiteral("Folder"), QStringLiteral("File")},
                       534, 451)
{
    setMaximumSize(1500, 2000);
    lbSnapshot = list();
    // The File column takes what the others leave inside the list's frame
    // and its vertical scroll bar (the heading stretches it), so it is never
    // cut at the list's right edge.
    const int widths[] = {20, 14, 12, 12, 12};
    for (int c = Design; c < File; ++c)
        lbSnapshot->setColumnWidth(c, 760 * widths[c] / 100 - 1);
    lbSnapshot->header()->setStretchLastSection(true);
    lbSnapshot_Open();
}

void winSnapshot::lbSnapshot_Open()
{
    try {
        const QString folder = DesignFolders::rfolderHalvorenSnapshot();
        const QList<FolderRows::Snapshot> rows = folder.isEmpty() ? QList<FolderRows::Snapshot>()
                                                                  : FolderRows::snapshots(folder);
        if (rows.isEmpty()) {
            lzDebug->setText(QStringLiteral("There are no snapshots currently"));
            return;
        }
        for (const FolderRows::Snapshot& r : rows) {
            auto* item = new FolderRowItem({r.design, r.date, r.time, r.why, r.folder, r.file},
                                           r.folder + QLatin1Char('/') + r.file);
            item->setSortKey(Date, r.timeKey);
            item->setSortKey(Time, r.timeKey.mid(11));
            if (r.greyDate)
                item->setForeground(Date, repeatGrey());
            if (r.greyFolder)
                item->setForeground(Folder, repeatGrey());
            lbSnapshot->addTopLevelItem(item);
        }
        lbSnapshot->setSortingEnabled(true);
        lbSnapshot->sortByColumn(File, Qt::DescendingOrder);
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winShapshot lbSnapshot: Open"));
        FailureReporter::show(FailureReporter::handlerBlock(QStringLiteral("winShapshot"), QStringLiteral("lbSnapshot"),
                                                            QStringLiteral("Open"),
                                                            QStringLiteral("winSnapshot.lbSnapshot.Open")));
    }
}

QString winSnapshot::fileOfRow(const QTreeWidgetItem& row)
{
    const QString folderName = row.text(Folder);
    const QString fileName = row.text(File);
    const QString snapshots = DesignFolders::rfolderHalvorenSnapshot();
    if (snapshots.isEmpty()) {
        DialogService::instance().showMessage(QStringLiteral("There is no HalvorenSnapshot folder on this computer"));
        return QString();
    }
    const QString month = QDir(snapshots).filePath(folderName);
    if (folderName.contains(QLatin1Char('/')) || !QFileInfo(month).isDir()) {
        DialogService::instance().showMessage(QStringLiteral("There is no ") + folderName
                                              + QStringLiteral(" folder on this computer"));
        return QString();
    }
    const QString file = QDir(month).filePath(fileName);
    if (fileName.contains(QLatin1Char('/')) || !QFileInfo(file).isFile()) {
        DialogService::instance().showMessage(QStringLiteral("There is no ") + fileName
                                              + QStringLiteral(" file on this computer in the expected location"));
        return QString();
    }
    return file;
}
