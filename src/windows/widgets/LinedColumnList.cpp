/*
 * Paints lines between columns and lets the mouse drag them, with both taken from the same
 * computed positions so that the line seen is the line grabbed. A left press or double click near
 * a line records its column in dragged. While that is set, moves resize the column and do not
 * reach the base class, and a release ends the drag.
 */
#include "windows/widgets/LinedColumnList.h"

#include "windows/widgets/FixedRowHeightDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

namespace {

// How far from a line a press still takes it.
constexpr int Reach = 3;

}  // namespace

LinedColumnList::LinedColumnList(int rowHeight, QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new FixedRowHeightDelegate(rowHeight, this));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    // Hovering over a line shows the resize pointer.
    setMouseTracking(true);
}

// Unscrolled columns 100, 80 and 50 pixels wide have right edges at 99, 179 and 229. The last is
// dropped, as no column follows it, which leaves lines at 99 and 179.
QList<std::pair<int, int>> LinedColumnList::lines() const
{
    QList<std::pair<int, int>> found;
    for (int c = 0; c < columnCount(); ++c) {
        if (!isColumnHidden(c))
            found.append({c, columnViewportPosition(c) + columnWidth(c) - 1});
    }
    if (!found.isEmpty())
        found.removeLast();
    return found;
}

int LinedColumnList::lineAt(int x) const
{
    // A line at 99 is taken from 96 to 102. Where two lines are both in reach, the column with the
    // lower index wins.
    for (const auto& [column, at] : lines()) {
        if (std::abs(x - at) <= Reach)
            return column;
    }
    return -1;
}

void LinedColumnList::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeWidget::drawRow(painter, option, index);
    const QColor colour =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    painter->save();
    painter->setPen(colour);
    for (const auto& [column, at] : lines())
        painter->drawLine(at, option.rect.top(), at, option.rect.bottom());
    painter->restore();
}

bool LinedColumnList::startDrag(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    dragged = lineAt(event->position().toPoint().x());
    return dragged >= 0;
}

void LinedColumnList::mousePressEvent(QMouseEvent* event)
{
    if (startDrag(event))
        event->accept();
    else
        QTreeWidget::mousePressEvent(event);
}

// Qt delivers the second of two quick presses as a double click, so a drag must be able to start
// here too.
void LinedColumnList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (startDrag(event))
        event->accept();
    else
        QTreeWidget::mouseDoubleClickEvent(event);
}

void LinedColumnList::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    if (dragged >= 0) {
        // Reverses the sum in lines(): for a column starting at 100 and the pointer at 179 the
        // width is 80, which puts the line back under the pointer. The minimum below keeps a
        // pointer left of the column from giving a negative width.
        const int width = x - columnViewportPosition(dragged) + 1;
        setColumnWidth(dragged, std::max(width, header()->minimumSectionSize()));
        viewport()->update();
        event->accept();
        return;
    }
    // The resize pointer shows only while no button is down, so dragging from elsewhere across a
    // line does not change it.
    if (event->buttons() == Qt::NoButton && lineAt(x) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    QTreeWidget::mouseMoveEvent(event);
}

void LinedColumnList::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragged >= 0) {
        dragged = -1;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}
