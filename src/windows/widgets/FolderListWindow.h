#pragma once

#include "core/widgets/WindowLayout.h"
#include "design/widgets/ShellWindow.h"

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The frame the snapshot and design-folder windows share (window code 102):
// the list of files with its heading row and its two alternating row tints,
// the hint label below it and the Done button. A double click on a row hands
// the row's file to the start window, which is shown again whenever the
// window closes.
class FolderListWindow : public ShellWindow {
    Q_OBJECT
public:
    QPushButton* pbDone = nullptr;
    QLabel* lzDebug = nullptr;

    // The list control, the same object as the window's own list member.
    QTreeWidget* list() const { return listControl; }

    // Even rows (from 0) are tinted (255, 255, 240), odd rows (240, 255, 240).
    static QColor rowTint(int row);

protected:
    // The list's name and height and the hint's width are each window's own.
    FolderListWindow(const QString& title, const QString& listName, const QStringList& headings, int listHeight,
                     int hintWidth);

    // A double click on a row: the file the row names, or the empty text
    // (told) when it cannot be found.
    virtual QString fileOfRow(const QTreeWidgetItem& row) = 0;
    // Failure report words: the window's name and its class word.
    virtual QString windowName() const = 0;
    virtual QString classWord() const = 0;

    // The control-event failure report of the frame's form.
    void reportControlFailure(const QString& control, const QString& event);

    void Event_Close() override;
    void resizeEvent(QResizeEvent* event) override;

    std::unique_ptr<WindowLayout> anchors;

private:
    void retrieve(QTreeWidgetItem* row);

    QTreeWidget* listControl = nullptr;
};
