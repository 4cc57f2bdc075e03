#pragma once

#include "windows/widgets/FolderListWindow.h"

#include <QPointer>

// The design-folder window: the design files of the designs folder, newest
// first by creation time. Besides handing a design to the start window it
// puts a copy on the desktop and deletes a design permanently, after filing
// a copy of it among the snapshots.
class winDesignFolder : public FolderListWindow {
    Q_OBJECT
public:
    static winDesignFolder* instance();

    QTreeWidget* lbDesignFolder = nullptr;
    QPushButton* pbCopyToDesktop = nullptr;
    QPushButton* pbDelete = nullptr;

protected:
    QString fileOfRow(const QTreeWidgetItem& row) override;
    QString windowName() const override { return QStringLiteral("winDesignFolder"); }
    QString classWord() const override { return QStringLiteral("winDesignFolder"); }

private:
    winDesignFolder();
    void lbDesignFolder_Open();
    void pbCopyToDesktop_Action();
    void pbDelete_Action();
    // The design name of the selected row, or the empty text (told).
    QString selectedName();

    static QPointer<winDesignFolder> single;
};
