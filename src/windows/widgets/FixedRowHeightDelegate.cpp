/*
 * Keeps the width of the standard size hint but replaces its height, so a cell's font or text
 * cannot change the row.
 */
#include "windows/widgets/FixedRowHeightDelegate.h"

FixedRowHeightDelegate::FixedRowHeightDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), rowHeight(rowHeight)
{
}

QSize FixedRowHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight};
}
