/*
 * Keeps sort keys and the unique key as item data beside the shown text, and compares rows by the
 * sort column's key first and the unique key on a tie.
 */
#include "windows/widgets/FolderRowItem.h"

namespace {

constexpr int SortKeyRole = Qt::UserRole;
constexpr int UniqueKeyRole = Qt::UserRole + 1;

}  // namespace

FolderRowItem::FolderRowItem(const QStringList& texts, const QString& uniqueKey)
    : QTreeWidgetItem(texts)
{
    setData(0, UniqueKeyRole, uniqueKey);
}

void FolderRowItem::setSortKey(int column, const QString& key)
{
    setData(column, SortKeyRole, key);
}

QString FolderRowItem::keyOf(int column) const
{
    const QVariant key = data(column, SortKeyRole);
    // A column that was given no key sorts by its shown text.
    return key.isValid() ? key.toString() : text(column);
}

bool FolderRowItem::operator<(const QTreeWidgetItem& other) const
{
    // An item outside a tree has no sort column, so column 0 stands in.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const auto* row = dynamic_cast<const FolderRowItem*>(&other);
    if (!row)
        return QTreeWidgetItem::operator<(other);
    // Keys compare as text, character by character: "10" comes before "9", so numeric keys need
    // padding to equal length.
    const int order = keyOf(column).compare(row->keyOf(column));
    if (order != 0)
        return order < 0;
    return data(0, UniqueKeyRole).toString() < row->data(0, UniqueKeyRole).toString();
}
