#pragma once

#include "analysis/ComparisonColumns.h"
#include "analysis/CurveSlots.h"
#include "analysis/StoredCurveTable.h"
#include "design/widgets/WindowHandlers.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class CanvasHost;
class MemoryDatabase;
class Palette;
class QFrame;
class QPushButton;
class QSqlError;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class cnGraph;
class squColor;

// What a comparison window of stored curves shows and does, made once for
// the stability, buoyancy-shift and friction comparisons: the reserve list of
// every stored row (newest first, with a tick column), the active list of the
// ticked rows, at most ten ticks, Hide, Restore Hidden and Remove, the ten
// colour squares beside the active rows and the graph with its two grey axis
// lines and a curve per ticked active row in the colour of its row.
//
// A row's key is kept as an integer in the item data of its ID cell, never
// read back from the shown text. Ticks that the program sets run under a
// signal blocker, so only the user's clicks act as ticks. A curve that cannot
// be loaded is reported, its slot zeroed and the tick undone; a row is only
// taken out of the lists once its deletion is committed, and its kept curve
// is dropped then, as every kept curve is when Restore Hidden reads the
// table afresh, since a later stored run may take a removed run's key.
class CurveComparison : public QObject {
    Q_OBJECT
public:
    // A world range of the graph.
    struct Range {
        double xMin = 0.0;
        double xMax = 0.0;
        double yMin = 0.0;
        double yMax = 0.0;
    };

    // The window's own texts.
    struct Messages {
        // The class named in "Exception: CLASS METHOD" reports.
        QString className;
        QString slotSearchFailed;
        QString noSlotForRow;
        // A curve that cannot be loaded, without a database file and else.
        QString loadWithoutFile;
        QString loadFailed;
        // Whether the load failure also goes to the debug log.
        bool loadFailedLogged = false;
        QString removeWithoutFile;
        // Named in the delete failure: "... failed when deleting from - NAME".
        QString deleteFromName;
        // The end of the message for a colour row past the tenth.
        QString colourRowTooBig;
        // Reports of a failure while the axes, all curves or one curve are
        // drawn.
        QString drawAxisFailed;
        QString drawCurvesFailed;
        QString drawCurveFailed;
    };

    // Where the controls stand, in content-area pixels.
    struct Places {
        QRect reserve;
        QRect remove;
        QRect hide;
        QRect restore;
        QRect active;
        QRect separator;
        int squaresTop = 0;
        QRect graph;
        int activeTextPixels = 12;
    };

    struct Setup {
        StoredCurveTable::Layout table;
        QList<ComparisonColumns::Reserve> reserveColumns;
        QList<ComparisonColumns::Active> activeColumns;
        Places places;
        Messages messages;
        // The last degree of a drawn curve (the first is 0).
        int lastDegree = 90;
        // The range of the axes and the range the curves are drawn on.
        std::function<Range()> axisRange;
        std::function<Range()> curveRange;
        // A reserve list that cannot be filled: the window's own report.
        std::function<void(const QSqlError&)> reportFillFailure;
        // When given, the texts of a stored row's cells 1 onward, in place of
        // the reserve columns' own texts.
        std::function<QStringList(const QSqlRecord&)> rowTexts;
        // When given, whether a stored row can be shown, in place of the
        // table's check of its number cells.
        std::function<bool(const QSqlRecord&)> rowReadable;
        // The lists scroll sideways when their columns are wider than they.
        bool scrollSideways = false;
        // A click in the active list leaves the reserve list's selection.
        bool activeClickKeepsReserveSelection = false;
        // Restore Hidden ticks the rows again without rebuilding the active
        // list (it is rebuilt only when a ticked row did not come back).
        bool restoreKeepsActiveList = false;
    };

    static constexpr int MostTicks = 10;

    CurveComparison(QWidget* content, Setup setup);
    ~CurveComparison() override = default;

    // The room the screen leaves to windows; a closing comparison window keeps
    // its remembered size within it. Tests replace it.
    static std::function<QSize()>& availableScreenSize();

    // The controls, in the order they are made.
    QTreeWidget* lbReserve = nullptr;
    QPushButton* pbRemove = nullptr;
    QPushButton* pbHide = nullptr;
    QPushButton* pbRestore = nullptr;
    QTreeWidget* lbActive = nullptr;
    QFrame* Separator1 = nullptr;
    std::array<squColor*, 10> squares{};
    cnGraph* graph = nullptr;
    CanvasHost* graphHost = nullptr;

    int numReserveChecked = 0;
    const CurveSlots& slotTable() const { return curveSlots; }

    // The squares take their opening colours, partly from the palette.
    void openSquares(const Palette& palette);
    // Empties the reserve list and lists every stored row, unticked. Without
    // a database file the list stays as it is. Rows that cannot be read are
    // left out and named together in one message.
    void UseDatabaseToFillReserveList();
    // Ticks and loads the first rows (as many as given, at most the rows
    // there are), rebuilds the active list and redraws.
    void tickNewest(int rows);
    // The active list anew from the ticked reserve rows, every row ticked.
    void RebuildActiveList();
    // Loads the record named by the slot's entry; a failure is reported and
    // zeroes the slot. True when loaded.
    bool fill(int slot);
    // The first released slot; reports and gives -1 when there is none.
    int indexOfMinus();
    virtual void DrawAxis();
    virtual void DrawAllCheckedLines();
    void DrawOneGraphLine(int row);
    // DrawAxis, then DrawAllCheckedLines; nothing before the graph has opened.
    void redraw();
    // DrawAllCheckedLines over the picture, once the graph has opened.
    void redrawCurves();
    QColor GetColorForActiveRow(int row);
    // The key of a row of either list.
    static int keyOf(const QTreeWidgetItem* item);
    // The single chosen row: the active list's selected row, else the
    // reserve list's only selected row; 0 for none.
    int chosenKey() const;
    // The reserve row holding the key, or nullptr.
    QTreeWidgetItem* reserveRowOf(int key) const;
    // A new unticked reserve row at the index holding the key and the texts
    // of cells 1 onward.
    QTreeWidgetItem* insertReserveRow(int index, int key, const QStringList& cells);

    void pbHide_Action();
    void pbRestore_Action();
    void pbRemove_Action();

signals:
    // The graph opened: the window sets its ranges; the full drawing follows.
    void graphOpened();
    // The selection of either list changed.
    void selectionChanged();

protected:
    // The user ticked or unticked a reserve row.
    virtual void tick(QTreeWidgetItem* item);
    virtual void untick(QTreeWidgetItem* item);
    // Active row `row` was made for the ticked reserve row.
    virtual void activeRowAdded(int /*row*/, const QTreeWidgetItem* /*reserve*/) {}
    // A reserve row was made with its texts.
    virtual void reserveRowAdded(QTreeWidgetItem* /*item*/) {}
    // Appends an active row, ticked, for the ticked reserve row.
    QTreeWidgetItem* appendActiveRow(const QTreeWidgetItem* reserve);
    void setTicked(QTreeWidgetItem* item, bool ticked);
    MemoryDatabase& memory() const;
    const Setup& settings() const { return setup; }

private:
    void makeControls(QWidget* content);
    void makeLists(QWidget* content);
    void tickChanged(QTreeWidgetItem* item, int column);
    void activeTickChanged(QTreeWidgetItem* item, int column);
    // A ticked record leaves the comparison: its slot keeps the curve.
    void leaveComparison(QTreeWidgetItem* item);
    void reserveSelectionChanged();
    // Takes the selected reserve rows out of the comparison and the list, each
    // once mayTake allows it (a refusal ends the walk), then rebuilds the
    // active list and redraws; false, and the message asking for a row to
    // act on, when none is selected.
    bool takeSelectedReserveRows(const QString& action, const std::function<bool(int key)>& mayTake);

    Setup setup;
    // Every handler of the comparison runs through here, where a failure
    // stops.
    WindowHandlers handlers{setup.messages.className};
    StoredCurveTable table;
    CurveSlots curveSlots{StoredCurveTable::SlotValues};
    bool graphOpen = false;
};
