#pragma once

#include "windows/widgets/FolderListWindow.h"

#include <QPointer>

// The snapshot window: every snapshot file of the month folders, newest
// first, with the design name, date, time and reason cut from its name, the
// month folder and the file. A date or folder equal to the row's above is
// drawn light grey, so each day and folder stands out once; the flags belong
// to their rows and move with them when the user sorts by a heading.
class winSnapshot : public FolderListWindow {
    Q_OBJECT
public:
    static winSnapshot* instance();

    QTreeWidget* lbSnapshot = nullptr;

    // The light grey of repeated dates and folders.
    static QColor repeatGrey();

protected:
    QString fileOfRow(const QTreeWidgetItem& row) override;
    QString windowName() const override { return QStringLiteral("winSnapshot"); }
    QString classWord() const override { return QStringLiteral("winShapshot"); }

private:
    winSnapshot();
    void lbSnapshot_Open();

    static QPointer<winSnapshot> single;
};
