#pragma once

#include <QTreeWidgetItem>

// A row of a folder list that sorts in a strict order: a column may carry a
// sort key of its own (a date and time in ISO form for a date shown as
// "Mar 05, 2011"), and rows whose keys are equal are ordered by the row's
// unique key, so no two rows ever compare equal.
class FolderRowItem : public QTreeWidgetItem {
public:
    FolderRowItem(const QStringList& texts, const QString& uniqueKey);

    // Sorts the column by the key instead of the shown text.
    void setSortKey(int column, const QString& key);

    bool operator<(const QTreeWidgetItem& other) const override;

private:
    QString keyOf(int column) const;
};
