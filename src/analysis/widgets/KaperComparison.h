#pragma once

#include "analysis/ResistanceSlots.h"
#include "analysis/widgets/CurveComparison.h"

#include <functional>

// The resistance window's share of the comparison lists: a tick appends its
// design to the active list and gives it the curve slot of its row, from the
// resistance cells of its reserve row; an untick takes the row out and moves
// every later slot down. The graph shows resistance in pounds over speed in
// knots with its grid and labels: every shown design's total in the colour
// of its square, and a single shown design's frictional and residual curves
// besides. Slot 10 is the open design's, shown while the window says so.
class KaperComparison : public CurveComparison {
    Q_OBJECT
public:
    // The cells of a reserve row keep their numbers under this role.
    static constexpr int NumberRole = Qt::UserRole + 1;

    KaperComparison(QWidget* content, Setup setup);

    ResistanceSlots curveTable;
    // Whether the open design's curves are shown, and their square.
    std::function<bool()> currentShown;
    squColor* currentSquare = nullptr;
    // False when the open design's resistance could not be computed: its
    // curves are never drawn.
    bool currentDrawable = true;

    void DrawAxis() override;
    void DrawAllCheckedLines() override;
    // Draws column `kind` (1 friction, 2 residual, 3 total) of slot `row`
    // when that design is shown.
    void DrawOneGraphLine(int row, int kind);
    QColor colourOfRow(int row);
    // The curves kept in a reserve row's resistance cells.
    static ResistanceSlots::Curves curvesOf(const QTreeWidgetItem* reserve);
    // Shows the note on one line in the reserve row.
    void showNote(QTreeWidgetItem* reserve, const QString& line);

protected:
    void tick(QTreeWidgetItem* item) override;
    void untick(QTreeWidgetItem* item) override;
    void activeRowAdded(int row, const QTreeWidgetItem* reserve) override;
    void reserveRowAdded(QTreeWidgetItem* item) override;

private:
    // The note column grows to show the note whole; the list scrolls sideways.
    void fitNote(const QString& line);
};
