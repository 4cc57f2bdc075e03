#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The filter of a file dialog by a registered file type: folders always show,
// files only when they are of the type's kind, recognised by their first
// lines (design files have no extension). Install it on a non-native
// QFileDialog with setProxyModel.
class DesignFileFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit DesignFileFilter(const QString& typeName, QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString typeName;
};
