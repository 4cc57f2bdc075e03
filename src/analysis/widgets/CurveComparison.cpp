/*
 * Runs the comparison of stored curves, from picking rows to drawing them. A tick in the reserve
 * list claims a slot in curveSlots, loads the curve into it when needed, raises numReserveChecked,
 * rebuilds the active list and redraws. The lists and the slots are joined by the row's key, while
 * an active row's position picks its colour square. numReserveChecked must stay equal to the
 * number of ticked reserve rows, because drawing runs over that many active rows. Changes made by
 * the program block the list's signals, so whatever those signals would have refreshed is
 * refreshed by hand afterwards.
 */
#include "analysis/widgets/CurveComparison.h"

#include "app/App.h"
#include "controls/cnGraph.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/Palette.h"
#include "core/PixelFont.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "persistence/MemoryDatabase.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlError>
#include <QTreeWidget>

#include <algorithm>

namespace {

const QColor AxisGrey(128, 128, 128);
constexpr int TickColumnPixels = 22;
constexpr int TickColumnPercent = 10;
constexpr int SquarePixels = 14;
// Also the height of an active row, which keeps square k level with active row k; changing one
// without the other would break the pairing.
constexpr int SquareStep = 15;
constexpr int ButtonPixels = 10;

// The reserve list's ID cell (column 1) holds the key as item data.
constexpr int KeyColumn = 1;
constexpr int KeyRole = Qt::UserRole;

void setAlignment(QTreeWidgetItem* item, int column, bool centred)
{
    item->setTextAlignment(column, centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

// Makes a flat list owned by the content widget. The sideways choice sets two things that belong
// together: with a scroll bar the last column keeps its own width, and without one it stretches to
// fill the list.
QTreeWidget* makeList(QWidget* content, const QRect& at, const QStringList& headings, bool sideways)
{
    auto* list = new QTreeWidget(content);
    list->setColumnCount(int(headings.size()));
    list->setHeaderLabels(headings);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setItemsExpandable(false);
    list->setSortingEnabled(false);
    list->setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(!sideways);
    WindowLayout::place(list, nullptr, at.left(), at.top(), at.width(), at.height());
    return list;
}

}  // namespace

// Gives a reference to the stored function, so assigning to it replaces the measurement for every
// later caller. Without a primary screen the result is an invalid QSize (-1 x -1), not a zero one.
std::function<QSize()>& CurveComparison::availableScreenSize()
{
    static std::function<QSize()> room = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableSize() : QSize();
    };
    return room;
}

// The content widget is the parent and deletes this object with itself. The table is built from
// the setup member, not from s, which has been moved from by then; this relies on setup being
// declared before table.
CurveComparison::CurveComparison(QWidget* content, Setup s)
    : QObject(content)
    , setup(std::move(s))
    , table(setup.table)
{
    makeControls(content);
}

// Looked up at each call and not kept, so the application's Vorn and its kayakCore must exist
// whenever a handler reads or deletes rows.
MemoryDatabase& CurveComparison::memory() const
{
    return App::instance().Vorn->kayakCore->rsqlDB;
}

// ---- controls -------------------------------------------------------------

void CurveComparison::makeControls(QWidget* content)
{
    const Places& at = setup.places;
    makeLists(content);
    pbRemove = WindowLayout::button(content, nullptr, QStringLiteral("Remove"), ButtonPixels, at.remove.left(),
                                    at.remove.top(), at.remove.width(), at.remove.height());
    pbHide = WindowLayout::button(content, nullptr, QStringLiteral("Hide"), ButtonPixels, at.hide.left(),
                                  at.hide.top(), at.hide.width(), at.hide.height());
    pbRestore = WindowLayout::button(content, nullptr, QStringLiteral("Restore Hidden"), ButtonPixels,
                                     at.restore.left(), at.restore.top(), at.restore.width(), at.restore.height());
    // All three start disabled: a reserve selection enables Remove and Hide, and a completed Hide
    // enables Restore Hidden. Switching auto-default off keeps Enter in a dialog from pressing one
    // of them.
    for (QPushButton* b : {pbRemove, pbHide, pbRestore}) {
        b->setEnabled(false);
        b->setAutoDefault(false);
    }
    connect(pbRemove, &QPushButton::clicked, this, [this] { pbRemove_Action(); });
    connect(pbHide, &QPushButton::clicked, this, [this] { pbHide_Action(); });
    connect(pbRestore, &QPushButton::clicked, this, [this] { pbRestore_Action(); });

    Separator1 = new QFrame(content);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    WindowLayout::place(Separator1, nullptr, at.separator.left(), at.separator.top(), at.separator.width(),
                        at.separator.height());

    for (int k = 0; k < MostTicks; ++k) {
        auto* square = new squColor(content);
        square->setObjectName(QStringLiteral("cnC%1").arg(k, 2, 10, QLatin1Char('0')));
        square->setFocusPolicy(Qt::NoFocus);
        // Square k stands 15 * k pixels below squaresTop, so the tenth (k = 9) starts 135 pixels
        // down and, being 14 high, leaves a gap of one pixel between neighbours.
        WindowLayout::place(square, nullptr, 20, at.squaresTop + SquareStep * k, SquarePixels, SquarePixels);
        // A new colour only needs the curves painted over themselves, so the axes and background
        // are left alone.
        connect(square, &squColor::mouseUp, this, [this] { DrawAllCheckedLines(); });
        squares[size_t(k)] = square;
    }

    graph = new cnGraph(this);
    graphHost = new CanvasHost(graph, content);
    graphHost->setFocusPolicy(Qt::NoFocus);
    WindowLayout::place(graphHost, nullptr, at.graph.left(), at.graph.top(), at.graph.width(), at.graph.height());
    graphHost->setOpener([this] { graph->Event_Open(); });
    // The window's answer to graphOpened comes first, while graphOpen is still false on the first
    // opening, so a redraw it asks for does nothing; the full drawing then runs once with the
    // ranges already set.
    connect(graph, &cnGraph::TellWindowOpen, this, [this] {
        emit graphOpened();
        graphOpen = true;
        redraw();
    });
    connect(graphHost, &CanvasHost::resized, this, [this] { redraw(); });
}

void CurveComparison::makeLists(QWidget* content)
{
    const Places& at = setup.places;
    QStringList headings{QStringLiteral(" ")};
    for (const ComparisonColumns::Reserve& c : setup.reserveColumns)
        headings << c.heading;
    lbReserve = makeList(content, at.reserve, headings, setup.scrollSideways);
    lbReserve->setObjectName(QStringLiteral("lbReserve"));
    lbReserve->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbReserve->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbReserve->setColumnWidth(0, TickColumnPixels);
    // List columns are one higher than setup columns because column 0 holds the tick. A width of 0
    // leaves the header's default width.
    for (int c = 0; c < setup.reserveColumns.size(); ++c)
        if (setup.reserveColumns[c].width > 0)
            lbReserve->setColumnWidth(c + 1, setup.reserveColumns[c].width);

    QStringList activeHeadings{QStringLiteral(" ")};
    for (const ComparisonColumns::Active& c : setup.activeColumns)
        activeHeadings << c.heading;
    lbActive = makeList(content, at.active, activeHeadings, setup.scrollSideways);
    lbActive->setObjectName(QStringLiteral("lbActive"));
    lbActive->setFont(PixelFont::system(at.activeTextPixels));
    lbActive->setSelectionMode(QAbstractItemView::SingleSelection);
    lbActive->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Percentages are taken of the width inside the frame and rounded down: a list 300 wide with a
    // frame of 1 gives 298, and a tick column of 298 * 10 / 100 = 29 pixels.
    const int inner = at.active.width() - 2 * lbActive->frameWidth();
    lbActive->setColumnWidth(0, setup.scrollSideways ? TickColumnPixels : inner * TickColumnPercent / 100);
    for (int c = 0; c < setup.activeColumns.size(); ++c) {
        const ComparisonColumns::Active& column = setup.activeColumns[c];
        // A fixed pixel width wins over the percentage when both are given.
        lbActive->setColumnWidth(c + 1, column.pixels > 0 ? column.pixels : inner * column.percent / 100);
    }

    connect(lbReserve, &QTreeWidget::itemChanged, this, &CurveComparison::tickChanged);
    connect(lbActive, &QTreeWidget::itemChanged, this, &CurveComparison::activeTickChanged);
    // A press in either list clears the other's selection.
    connect(lbReserve, &QTreeWidget::itemPressed, this, [this] { lbActive->clearSelection(); });
    connect(lbActive, &QTreeWidget::itemPressed, this, [this] {
        if (!setup.activeClickKeepsReserveSelection)
            lbReserve->clearSelection();
    });
    // Reserve changes take a detour through reserveSelectionChanged, which sets the buttons before
    // passing the signal on; active changes are forwarded directly, as they have no buttons to
    // set.
    connect(lbReserve, &QTreeWidget::itemSelectionChanged, this, &CurveComparison::reserveSelectionChanged);
    connect(lbActive, &QTreeWidget::itemSelectionChanged, this, &CurveComparison::selectionChanged);
}

// Must run before the first drawing if the curves are to have these colours, as
// GetColorForActiveRow reads myColor from the squares. It repaints only the squares, not curves
// already on the graph. The table needs exactly MostTicks entries, since a missing one would
// become an invalid colour.
void CurveComparison::openSquares(const Palette& palette)
{
    const QColor colours[MostTicks] = {
        palette.cs11,        palette.cs03,         QColor(244, 188, 0), QColor(64, 128, 0), QColor(128, 255, 0),
        palette.colorPurple, palette.cs10,         palette.cs01,        palette.colorIce,   palette.colorCayenne,
    };
    for (int k = 0; k < MostTicks; ++k) {
        squares[size_t(k)]->myColor = colours[k];
        squares[size_t(k)]->defaultColor = colours[k];
        squares[size_t(k)]->update();
    }
}

// ---- lists ------------------------------------------------------------------

int CurveComparison::keyOf(const QTreeWidgetItem* item)
{
    return item ? item->data(KeyColumn, KeyRole).toInt() : 0;
}

QTreeWidgetItem* CurveComparison::reserveRowOf(int key) const
{
    for (int r = 0; r < lbReserve->topLevelItemCount(); ++r)
        if (keyOf(lbReserve->topLevelItem(r)) == key)
            return lbReserve->topLevelItem(r);
    return nullptr;
}

// The active list is asked first because both lists can hold a selection when
// activeClickKeepsReserveSelection is set. Two selected reserve rows and no active one give 0,
// since no single row is meant.
int CurveComparison::chosenKey() const
{
    const QList<QTreeWidgetItem*> active = lbActive->selectedItems();
    if (active.size() == 1)
        return keyOf(active.first());
    const QList<QTreeWidgetItem*> reserve = lbReserve->selectedItems();
    return reserve.size() == 1 ? keyOf(reserve.first()) : 0;
}

// Blocking the list keeps this change from coming back through tickChanged or activeTickChanged,
// where it would be counted as a user's tick. Callers adjust numReserveChecked themselves.
void CurveComparison::setTicked(QTreeWidgetItem* item, bool ticked)
{
    const QSignalBlocker quiet(item->treeWidget());
    item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

// Refills only the reserve list: numReserveChecked, the slots and the active list are untouched,
// so a caller with ticked rows must restore or release them, as pbRestore_Action does. The list is
// cleared before the read, so a failed read leaves it empty.
void CurveComparison::UseDatabaseToFillReserveList()
{
    if (!memory().hasDatabaseFile())
        return;
    const QSignalBlocker quiet(lbReserve);
    lbReserve->clear();
    QList<QSqlRecord> rows;
    QSqlError error;
    if (table.readAll(memory(), rows, error) != StoredCurveTable::Outcome::Done) {
        if (setup.reportFillFailure)
            setup.reportFillFailure(error);
        return;
    }
    const QString key = setup.table.keyColumn;
    QStringList leftOut;
    for (const QSqlRecord& row : rows) {
        // The window's own check replaces the table's check altogether; the two are not combined.
        if (setup.rowReadable ? !setup.rowReadable(row) : !table.readable(row)) {
            leftOut << StoredCurveTable::rowName(row, key);
            continue;
        }
        QStringList cells;
        if (setup.rowTexts)
            cells = setup.rowTexts(row);
        else
            for (const ComparisonColumns::Reserve& c : setup.reserveColumns)
                cells << c.text(row);
        insertReserveRow(lbReserve->topLevelItemCount(), row.value(key).toInt(), cells);
    }
    if (!leftOut.isEmpty())
        DialogService::instance().showMessage(StoredCurveTable::leftOutMessage(setup.table.table, leftOut));
}

// The list takes ownership of the item. Extra texts are ignored and missing ones leave blank
// cells, as the loop stops at the shorter of columns and cells.
QTreeWidgetItem* CurveComparison::insertReserveRow(int index, int key, const QStringList& cells)
{
    const QSignalBlocker quiet(lbReserve);
    auto* item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    for (int c = 0; c < setup.reserveColumns.size() && c < cells.size(); ++c) {
        item->setText(c + 1, cells[c]);
        setAlignment(item, c + 1, setup.reserveColumns[c].centred);
    }
    item->setData(KeyColumn, KeyRole, key);
    // Called before the item joins the list, so an override works on a finished row but cannot
    // reach the list through item->treeWidget(), which is still null.
    reserveRowAdded(item);
    lbReserve->insertTopLevelItem(index, item);
    return item;
}

// Active rows follow the order of the reserve list, so positions and colours can shift: with three
// rows ticked, unticking the first moves the second to row 0 and the first square's colour.
// Nothing is drawn here; callers redraw afterwards.
void CurveComparison::RebuildActiveList()
{
    {
        const QSignalBlocker quiet(lbActive);
        lbActive->clear();
    }
    for (int r = 0; r < lbReserve->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* reserve = lbReserve->topLevelItem(r);
        if (reserve->checkState(0) == Qt::Checked)
            appendActiveRow(reserve);
    }
}

QTreeWidgetItem* CurveComparison::appendActiveRow(const QTreeWidgetItem* reserve)
{
    QTreeWidgetItem* item = nullptr;
    {
        const QSignalBlocker quiet(lbActive);
        item = new QTreeWidgetItem(lbActive);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        item->setSizeHint(0, QSize(0, SquareStep));
        for (int c = 0; c < setup.activeColumns.size(); ++c) {
            const ComparisonColumns::Active& column = setup.activeColumns[c];
            // reserveColumn counts the tick column, so 1 is the ID cell and 0 would give the tick
            // cell's text.
            const QString cell = reserve->text(column.reserveColumn);
            item->setText(c + 1, column.shortWhen ? ComparisonColumns::shortWhen(cell) : cell);
            setAlignment(item, c + 1, column.centred);
        }
        item->setData(KeyColumn, KeyRole, keyOf(reserve));
    }
    // The signal block has ended here, so a change an override makes to an active item comes back
    // through activeTickChanged.
    activeRowAdded(lbActive->topLevelItemCount() - 1, reserve);
    return item;
}

// Meant for a comparison that is still empty: row r goes straight into slot r without asking for a
// free one, and numReserveChecked is added to, not reset. The limit of MostTicks is not checked
// here, so the caller keeps rows within it. Asking for 3 with 2 rows stored ticks 2; if one of
// those fails to load, its tick is undone and the count ends at 1.
void CurveComparison::tickNewest(int rows)
{
    const int n = std::min(rows, lbReserve->topLevelItemCount());
    for (int r = 0; r < n; ++r) {
        QTreeWidgetItem* item = lbReserve->topLevelItem(r);
        setTicked(item, true);
        curveSlots.show(r, keyOf(item));
        if (fill(r))
            ++numReserveChecked;
        else
            setTicked(item, false);
    }
    if (n > 0) {
        RebuildActiveList();
        redraw();
    }
}

void CurveComparison::tickChanged(QTreeWidgetItem* item, int column)
{
    // itemChanged also reports edits to other cells, and only column 0 carries the tick.
    if (column != 0)
        return;
    handlers.reported("lbReserve CellAction", [&] {
        if (item->checkState(0) == Qt::Checked)
            tick(item);
        else
            untick(item);
    });
}

// The click has already ticked the box, so each refusal has to take the tick back. The count rises
// only after the curve is in place; with ten ticked, an eleventh click shows the message and
// changes neither slots nor count.
void CurveComparison::tick(QTreeWidgetItem* item)
{
    if (numReserveChecked >= MostTicks) {
        DialogService::instance().showMessage(QStringLiteral("Cannot compare more than %1 designs").arg(MostTicks));
        setTicked(item, false);
        return;
    }
    const int key = keyOf(item);
    const CurveSlots::Choice choice = curveSlots.choose(key);
    if (choice.slot < 0) {
        // Called for its failure message only; the slot it returns is not used.
        indexOfMinus();
        setTicked(item, false);
        return;
    }
    // The key has to be entered before fill, which learns from the slot's entry which record to
    // load. When needsLoad is false the slot's curve is used again without reading the database.
    curveSlots.show(choice.slot, key);
    if (choice.needsLoad && !fill(choice.slot)) {
        setTicked(item, false);
        RebuildActiveList();
        redraw();
        return;
    }
    ++numReserveChecked;
    RebuildActiveList();
    redraw();
}

void CurveComparison::untick(QTreeWidgetItem* item)
{
    curveSlots.release(keyOf(item));
    --numReserveChecked;
    RebuildActiveList();
    redraw();
}

// Does the bookkeeping of untick without rebuilding or drawing, so that removing several rows
// costs one redraw at the end. Unticked rows were never counted and are passed over.
void CurveComparison::leaveComparison(QTreeWidgetItem* item)
{
    if (item->checkState(0) != Qt::Checked)
        return;
    curveSlots.release(keyOf(item));
    --numReserveChecked;
}

void CurveComparison::activeTickChanged(QTreeWidgetItem* /*item*/, int column)
{
    handlers.reported("lbActive CellAction", [&] {
        // A full redraw is needed because only DrawAxis wipes the picture; drawing the curves
        // alone would leave the unticked one visible.
        if (column == 0)
            redraw();
        if (setup.activeClickKeepsReserveSelection)
            return;
        lbReserve->clearSelection();
        pbHide->setEnabled(false);
        pbRemove->setEnabled(false);
    });
}

void CurveComparison::reserveSelectionChanged()
{
    const bool any = !lbReserve->selectedItems().isEmpty();
    pbHide->setEnabled(any);
    pbRemove->setEnabled(any);
    emit selectionChanged();
}

// Does not touch the tick, the count or the lists. A caller that gets false has to undo the tick,
// as tick and tickNewest do.
bool CurveComparison::fill(int slot)
{
    const int key = curveSlots.entry(slot);
    QList<double> values;
    const StoredCurveTable::Outcome outcome = table.readCurve(memory(), key, values);
    if (outcome == StoredCurveTable::Outcome::Done) {
        curveSlots.show(slot, key, values);
        return true;
    }
    curveSlots.clear(slot);
    const Messages& m = setup.messages;
    if (outcome == StoredCurveTable::Outcome::NoFile)
        FailureReporter::show(m.loadWithoutFile);
    else if (m.loadFailedLogged)
        FailureReporter::report(m.loadFailed);
    else
        FailureReporter::show(m.loadFailed);
    return false;
}

int CurveComparison::indexOfMinus()
{
    const int slot = curveSlots.IndexOfMinus();
    if (slot < 0)
        FailureReporter::show(setup.messages.slotSearchFailed);
    return slot;
}

// ---- buttons ----------------------------------------------------------------

void CurveComparison::pbHide_Action()
{
    handlers.reported("pbHide Action", [this] {
        // Hiding accepts every selected row and leaves the database alone, which is why a later
        // refill can bring the rows back. A hidden row that was ticked has left the comparison and
        // returns unticked.
        if (takeSelectedReserveRows(QStringLiteral("hide"), [](int) { return true; }))
            pbRestore->setEnabled(true);
    });
}

void CurveComparison::pbRestore_Action()
{
    handlers.reported("pbRestore Action", [this] {
        // Ticks are remembered by key because the refill deletes the items. If keys 7, 5 and 3
        // were ticked and 5 is no longer stored, 5 is released, the count drops from 3 to 2 and
        // the active list is rebuilt.
        QSet<int> ticked;
        for (int r = 0; r < lbReserve->topLevelItemCount(); ++r)
            if (lbReserve->topLevelItem(r)->checkState(0) == Qt::Checked)
                ticked.insert(keyOf(lbReserve->topLevelItem(r)));
        UseDatabaseToFillReserveList();
        QSet<int> back;
        for (int r = 0; r < lbReserve->topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = lbReserve->topLevelItem(r);
            if (ticked.contains(keyOf(item))) {
                setTicked(item, true);
                back.insert(keyOf(item));
            }
        }
        // A ticked record that did not come back leaves the comparison.
        bool lost = false;
        for (int key : ticked)
            if (!back.contains(key)) {
                curveSlots.release(key);
                --numReserveChecked;
                lost = true;
            }
        // The list now holds what the table holds: a kept curve's key may
        // since name a run stored in place of a removed one.
        curveSlots.forgetReleased();
        // The refill ran with signals blocked, so the buttons and listeners learn of the lost
        // selection only through this call.
        reserveSelectionChanged();
        if (lost || !setup.restoreKeepsActiveList) {
            RebuildActiveList();
            redraw();
        }
        pbRestore->setEnabled(false);
    });
}

void CurveComparison::pbRemove_Action()
{
    handlers.reported("pbRemove Action", [this] {
        const Messages& m = setup.messages;
        if (!memory().hasDatabaseFile()) {
            if (!m.removeWithoutFile.isEmpty())
                FailureReporter::show(m.removeWithoutFile);
            return;
        }
        // Rows are deleted one at a time, from the bottom up. A failure stops at that row: rows
        // below it are already gone from table and list, while it and the selected rows above it
        // stay.
        takeSelectedReserveRows(QStringLiteral("remove"), [this, &m](int key) {
            QSqlError error;
            const StoredCurveTable::Outcome outcome = table.removeRow(memory(), key, error);
            if (outcome == StoredCurveTable::Outcome::DeleteFailed) {
                const QString message = error.databaseText().isEmpty() ? error.text() : error.databaseText();
                FailureReporter::show(QStringLiteral("Method: pbRemove.Action failed when deleting from - ")
                                      + m.deleteFromName + QStringLiteral("\nDatabase Error: ")
                                      + SqlStatement::errorCode(error) + QStringLiteral("\n\n") + message);
                return false;
            }
            if (outcome != StoredCurveTable::Outcome::Done) {
                FailureReporter::show(QStringLiteral("Method: pbRemove.Action failed when committing"));
                return false;
            }
            // The next run stored may take the key: its curve is not kept.
            curveSlots.forget(key);
            return true;
        });
    });
}

// True means that rows were selected, not that any were taken, since mayTake may refuse the first
// one. The lists and graph are refreshed in either case.
bool CurveComparison::takeSelectedReserveRows(const QString& action, const std::function<bool(int key)>& mayTake)
{
    if (lbReserve->selectedItems().isEmpty()) {
        DialogService::instance().showMessage(
            QStringLiteral("To %1 a row, you have to select one or more rows").arg(action));
        return false;
    }
    {
        // From the last row up, so that deleting a row leaves the rows still
        // to visit where they were.
        const QSignalBlocker quiet(lbReserve);
        for (int r = lbReserve->topLevelItemCount() - 1; r >= 0; --r) {
            QTreeWidgetItem* item = lbReserve->topLevelItem(r);
            if (!item->isSelected())
                continue;
            if (!mayTake(keyOf(item)))
                break;
            leaveComparison(item);
            // Deleting a QTreeWidgetItem also takes it out of its list. Its key must be read
            // before this point.
            delete item;
        }
    }
    reserveSelectionChanged();
    RebuildActiveList();
    redraw();
    return true;
}

// ---- graph ------------------------------------------------------------------

void CurveComparison::redraw()
{
    if (!graphOpen)
        return;
    DrawAxis();
    DrawAllCheckedLines();
}

// Paints over the existing picture without wiping it, which suits a changed colour but not a curve
// that has to disappear.
void CurveComparison::redrawCurves()
{
    if (graphOpen)
        DrawAllCheckedLines();
}

void CurveComparison::DrawAxis()
{
    WindowHandlers::reportedAs(setup.messages.drawAxisFailed, [this] {
        // Wipes the curves too, so DrawAllCheckedLines has to follow, as it does in redraw.
        graph->WhiteBackground();
        const Range r = setup.axisRange();
        graph->InitialDimension(r.xMin, r.xMax, r.yMin, r.yMax);
        graph->DrawColorVertical(0.0, AxisGrey);
        graph->DrawRealLineColor(0.0, 0.0, graph->xMax, 0.0, AxisGrey);
    });
}

void CurveComparison::DrawAllCheckedLines()
{
    WindowHandlers::reportedAs(setup.messages.drawCurvesFailed, [this] {
        // The curves may use another range than the axes, so the dimensions are set again before
        // any curve is drawn.
        const Range r = setup.curveRange();
        graph->InitialDimension(r.xMin, r.xMax, r.yMin, r.yMax);
        const int n = numReserveChecked;
        for (int row = 0; row < n; ++row)
            DrawOneGraphLine(row);
    });
}

void CurveComparison::DrawOneGraphLine(int row)
{
    WindowHandlers::reportedAs(setup.messages.drawCurveFailed, [&] {
        if (row + 1 > numReserveChecked)
            return;
        const QTreeWidgetItem* item = lbActive->topLevelItem(row);
        // A row unticked in the active list is skipped but keeps its slot and its place in the
        // count, so ticking it again needs no loading.
        if (!item || item->checkState(0) != Qt::Checked)
            return;
        // Found by key, not by row number, because rows move up when another is unticked while
        // curves stay in their slots.
        const int slot = curveSlots.slotShowing(keyOf(item));
        const QColor colour = GetColorForActiveRow(row);
        if (slot < 0) {
            FailureReporter::show(setup.messages.noSlotForRow);
            return;
        }
        graph->DrawY_X_RangeColor(curveSlots.curve(slot), 0, setup.lastDegree, 1, colour);
    });
}

// Rows 0 to 9 give the square's current colour. Anything outside that range is reported and gives
// black, which keeps the array access within bounds.
QColor CurveComparison::GetColorForActiveRow(int row)
{
    if (row < 0) {
        FailureReporter::show(QStringLiteral(
            "Error: GetColorForActiveRow is being passed a row that does not exist - a negative number"));
        return QColor(0, 0, 0);
    }
    if (row >= MostTicks) {
        FailureReporter::show(
            QStringLiteral("Error: GetColorForActiveRow is being passed a row that does not exist - ")
            + setup.messages.colourRowTooBig);
        return QColor(0, 0, 0);
    }
    return squares[size_t(row)]->myColor;
}
