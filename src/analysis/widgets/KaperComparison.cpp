/*
 * Turns ticks in the reserve list into resistance curves on one graph. The numbers in a reserve
 * row's cells are parsed once, kept on the row, copied into a curve slot when the design joins the
 * active list, and drawn from that slot. A ticked design's slot index equals its row in the active
 * list, so the two must change together; the open design has a slot outside the list. All curves
 * are drawn through DrawOneGraphLine, which decides whether a slot is shown.
 */
#include "analysis/widgets/KaperComparison.h"

#include "analysis/KaperRows.h"
#include "controls/cnGraph.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/NumberFormat.h"

#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>


namespace {

const QColor AxisGrey(128, 128, 128);
const QColor GridGrey(220, 220, 220);
const QColor LabelBlue(102, 102, 255);
const QColor FrictionPink(255, 192, 192);
const QColor ResidualBlue(192, 192, 255);
const QString LabelFont = QStringLiteral("System");
constexpr int LabelPixels = 13;

// The graph world: knots across, pounds up; the strips left of 1.5 knots and
// below 0 pounds hold the labels.
constexpr double KnotsLeft = 1.28;
constexpr double KnotsRight = 6.5;
constexpr double PoundsBottom = -0.6;
constexpr double PoundsTop = 16.0;
// Both the position of the vertical axis and the speed of the first value in a curve column, so
// moving it shifts axis and curves together.
constexpr double FirstKnots = 1.5;
constexpr double KnotsStep = 0.5;

}  // namespace

KaperComparison::KaperComparison(QWidget* content, Setup setup)
    : CurveComparison(content, std::move(setup))
{
}

void KaperComparison::reserveRowAdded(QTreeWidgetItem* item)
{
    // The cells hold display text, so it is parsed here and kept as a double for curvesOf. The C
    // locale reads a point as the decimal mark whatever the user's locale; text that is no number
    // becomes 0.
    for (int c = KaperRows::FirstTotal; c < KaperRows::Note; ++c)
        item->setData(c, NumberRole, QLocale::c().toDouble(item->text(c)));
    fitNote(item->text(KaperRows::Note));
}

void KaperComparison::showNote(QTreeWidgetItem* reserve, const QString& line)
{
    // setText would make the list emit itemChanged, the signal a changed check box also gives. The
    // view still repaints, because the blocker silences the list and not its model.
    const QSignalBlocker quiet(lbReserve);
    reserve->setText(KaperRows::Note, line);
    fitNote(line);
}

void KaperComparison::fitNote(const QString& line)
{
    // A cell's text keeps the focus frame's margin and a pixel on each side.
    const int margin = 2 * (lbReserve->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lbReserve) + 1);
    const int needed = QFontMetrics(lbReserve->font()).horizontalAdvance(line) + margin;
    // The column widens but is not narrowed here, so a short note cannot cut off a longer one in
    // another row.
    if (needed > lbReserve->columnWidth(KaperRows::Note))
        lbReserve->setColumnWidth(KaperRows::Note, needed);
}

ResistanceSlots::Curves KaperComparison::curvesOf(const QTreeWidgetItem* reserve)
{
    ResistanceSlots::Curves c;
    // Total, friction and residual are three runs of adjacent columns, offset by the same j. A
    // cell without a number under NumberRole reads as 0.
    for (int j = 0; j <= ResistanceSlots::LastRow; ++j) {
        c.total[size_t(j)] = reserve->data(KaperRows::FirstTotal + j, NumberRole).toDouble();
        c.friction[size_t(j)] = reserve->data(KaperRows::FirstFriction + j, NumberRole).toDouble();
        c.residual[size_t(j)] = reserve->data(KaperRows::FirstResidual + j, NumberRole).toDouble();
    }
    return c;
}

void KaperComparison::tick(QTreeWidgetItem* item)
{
    // The limit is tested before the count goes up: the tick that would exceed MostTicks is taken
    // back, and no active row or curve slot is made for it.
    if (numReserveChecked >= MostTicks) {
        DialogService::instance().showMessage(QStringLiteral("Cannot compare more than %1 designs").arg(MostTicks));
        setTicked(item, false);
        return;
    }
    ++numReserveChecked;
    appendActiveRow(item);
    redraw();
}

void KaperComparison::activeRowAdded(int row, const QTreeWidgetItem* reserve)
{
    // Slots from Current upward are not for ticked designs, so a row that reached it is left
    // without a curve instead of overwriting the open design's.
    if (row < ResistanceSlots::Current)
        curveTable.fill(row, curvesOf(reserve));
}

void KaperComparison::untick(QTreeWidgetItem* item)
{
    --numReserveChecked;
    const int key = keyOf(item);
    const int rows = lbActive->topLevelItemCount();
    // The active list is in the order of ticking, so the row is found by the record's key and not
    // by its position in the reserve list.
    for (int r = 0; r < rows; ++r) {
        if (keyOf(lbActive->topLevelItem(r)) != key)
            continue;
        {
            const QSignalBlocker quiet(lbActive);
            // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
            delete lbActive->takeTopLevelItem(r);
        }
        // Takes the row count from before the removal. With 4 rows and r = 1, the curves of slots
        // 2 and 3 move to 1 and 2, matching the list again. The loop must then end, since rows no
        // longer fits the list.
        curveTable.rowLeft(r, rows);
        break;
    }
    redraw();
}

void KaperComparison::DrawAxis()
{
    WindowHandlers::reportedAs(settings().messages.drawAxisFailed, [this] {
        graph->WhiteBackground();
        graph->InitialDimension(KnotsLeft, KnotsRight, PoundsBottom, PoundsTop);
        graph->DrawColorVertical(FirstKnots, AxisGrey);
        graph->DrawColorHorizontal(0.0, AxisGrey);
        // Counts half knots in whole numbers, so no rounding error builds up: i = 4 gives 2.0 and
        // i = 12 gives 6.0. The line at 1.5 is the axis itself.
        for (int i = 4; i <= 12; ++i) {
            const double knots = i / 2.0;
            graph->DrawColorVertical(knots, GridGrey);
            graph->DrawRealLineColor(knots, -0.2, knots, 0.2, AxisGrey);
            graph->DrawTextLocationXY_PixelShiftX(knots, PoundsBottom, LabelFont, LabelPixels, LabelBlue,
                                                  NumberFormat::format(knots, QStringLiteral("#0.0")), -10);
        }
        for (int pounds = 2; pounds <= 16; pounds += 2) {
            graph->DrawColorHorizontal(pounds, GridGrey);
            graph->DrawRealLineColor(1.45, pounds, 1.55, pounds, AxisGrey);
            // The line at 16 lies on the upper edge of the graph, where a label would not fit.
            if (pounds < 16)
                graph->DrawTextLocationXY_PixelShiftY(KnotsLeft, pounds, LabelFont, LabelPixels, LabelBlue,
                                                      NumberFormat::format(pounds, QStringLiteral("00")), -6);
        }
    });
}

void KaperComparison::DrawAllCheckedLines()
{
    WindowHandlers::reportedAs(settings().messages.drawCurvesFailed, [this] {
        int shown = 0;
        int lastTicked = 0;
        for (int r = 0; r < lbActive->topLevelItemCount(); ++r)
            if (lbActive->topLevelItem(r)->checkState(0) == Qt::Checked) {
                ++shown;
                lastTicked = r;
            }
        // An unset std::function throws when called, so it is tested first.
        const bool current = currentShown && currentShown();
        if (current) {
            ++shown;
            // The open design is counted after the ticked ones, so 1 here means it stands alone.
            // With one ticked design beside it, shown is 2 and only totals are drawn.
            if (shown == 1) {
                DrawOneGraphLine(ResistanceSlots::Current, 1);
                DrawOneGraphLine(ResistanceSlots::Current, 2);
            }
        } else if (shown == 1) {
            DrawOneGraphLine(lastTicked, 1);
            DrawOneGraphLine(lastTicked, 2);
        }
        // Totals come last and so lie over the friction and residual curves. Unused slots need no
        // test here, as DrawOneGraphLine returns on them.
        for (int row = 0; row < ResistanceSlots::SlotCount; ++row)
            DrawOneGraphLine(row, 3);
    });
}

void KaperComparison::DrawOneGraphLine(int row, int kind)
{
    WindowHandlers::reportedAs(settings().messages.drawCurveFailed, [&] {
        if (kind < 1 || kind > 3)
            return;
        if (row == ResistanceSlots::Current) {
            if (!currentDrawable || !currentShown || !currentShown())
                return;
        } else {
            // The bounds come before the item is touched, because topLevelItem gives null outside
            // the list.
            if (row < 0 || row >= lbActive->topLevelItemCount()
                || lbActive->topLevelItem(row)->checkState(0) != Qt::Checked)
                return;
        }
        const QColor colour = kind == 1 ? FrictionPink : kind == 2 ? ResidualBlue : colourOfRow(row);
        // The column carries no speeds: value j belongs to 1.5 + 0.5 * j knots, so j = 3 is drawn
        // at 3.0.
        graph->DrawY_X_RangeColorX_Double(curveTable.column(row, kind), FirstKnots, KnotsRight, KnotsStep, colour);
    });
}

QColor KaperComparison::colourOfRow(int row)
{
    // Without a square for the open design, its colour comes from the same lookup as a ticked
    // row's.
    if (row == ResistanceSlots::Current && currentSquare)
        return currentSquare->myColor;
    return GetColorForActiveRow(row);
}
