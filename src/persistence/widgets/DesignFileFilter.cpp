/*
 * Decides row by row what a file dialog shows, asking the source model for the file behind each
 * row.
 */
#include "persistence/widgets/DesignFileFilter.h"

#include "persistence/FileTypes.h"

#include <QFileInfo>
#include <QFileSystemModel>

DesignFileFilter::DesignFileFilter(const QString& typeName, QObject* parent)
    : QSortFilterProxyModel(parent)
    , typeName(typeName)
{
}

bool DesignFileFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // With any other source model there is no file to examine, so nothing is hidden.
    if (!files)
        return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    const QFileInfo info = files->fileInfo(index);
    if (info.isDir())
        return true;
    return FileTypes::admits(typeName, info.absoluteFilePath());
}
