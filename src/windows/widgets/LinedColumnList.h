#pragma once

#include <QTreeWidget>

#include <utility>

// A flat list of rows in columns without a heading row: every row of one
// height, a vertical line between neighbouring columns and none between the
// rows. Without a heading to drag, the user resizes a column by dragging the
// line at its right edge; a press on a line selects no row.
class LinedColumnList : public QTreeWidget {
    Q_OBJECT
public:
    LinedColumnList(int rowHeight, QWidget* parent);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The right edges of the visible columns but the last, in viewport pixels.
    QList<std::pair<int, int>> lines() const;
    // The column whose line lies within reach of x; -1 for none.
    int lineAt(int x) const;
    bool startDrag(QMouseEvent* event);

    int dragged = -1;
};
