/*
 * Draws the stability window's pictures, namely the centre-of-gravity canvas, the tilted hull and
 * the righting-arm graph, and manages the prior curves laid over that graph. The drawing methods
 * share akCentXCentY_WL_GZ, a table indexed by whole degree whose columns give the centre of
 * buoyancy, the waterline and the arm. Hull outlines pass through heel->tiltPoly, which
 * CreateTiltPolygonNoExtremeVertex prepares for one station at a time, so it is read before the
 * next call. RedrawGraph is the meeting point for the graph: stepper, unit and prior settings take
 * effect when it runs. The prior list runs in the opposite order to the PriorStability index, so
 * rows are converted on the way in and out.
 */
#include "analysis/widgets/winStable.h"

#include "analysis/PriorStability.h"
#include "analysis/RightingArmUnit.h"
#include "analysis/SeatedCentres.h"
#include "analysis/StabilityRows.h"
#include "analysis/StoredCurveTable.h"
#include "app/App.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/squColor.h"
#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/Palette.h"
#include "core/general/DateText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/HeelSection.h"
#include "geometry/Sideview.h"
#include "persistence/MemoryDatabase.h"
#include "persistence/SQL_Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>

#include <cmath>

namespace {

// Radians per degree, pi / 180 to nine decimals; 30 degrees gives about 0.5236.
constexpr double degreeFactor = 0.017453293;
const QColor Grey(128, 128, 128);
const QColor DotGreen(0, 127, 0);

// Repeats the first point at the end so that a polyline closes into an outline: three stored
// points come back as four. An upper bound of -1 means no points and gives an empty list.
QList<QPointF> closedOutline(const TwoSingleArray& poly)
{
    QList<QPointF> points;
    const int n = poly.uBound();
    for (int i = 0; i <= n; ++i)
        points.append(QPointF(poly.get1(i), poly.get2(i)));
    if (n >= 0)
        points.append(points.first());
    return points;
}

// The pixel row of a height, refused when it lies beyond any canvas.
int pixelRow(const cnIsotropic& canvas, double y)
{
    const double r = std::round(y * canvas.yToPixel);
    // Checked while still a double, because converting a NaN or an out-of-range value to int is
    // undefined. The limit of 1e9 also leaves room in an int for adding yZeroPix.
    if (!std::isfinite(r) || std::abs(r) > 1e9)
        throw CheckedFailure("the height has no pixel row");
    // With yToPixel at -2.5 and yZeroPix at 150, a height of 10 gives -25 + 150, pixel row 125.
    return static_cast<int>(r) + canvas.yZeroPix;
}

}  // namespace

// ---- centre-of-gravity canvas -------------------------------------------------------

void winStable::DrawCG()
{
    Kayak& k = *App::instance().Vorn;
    const int h = laHeel->value();
    const double a = h * degreeFactor;
    // One sixteenth of the canvas width, cut to a whole number: a span of 100 gives 6. It is the
    // radius of the design weight's disc.
    const int u = (cnCG->xMax - cnCG->xMin) / 4 / 4;
    // The test weight's disc grows in proportion to the weight, so with u = 6 a test weight half
    // as large again as the design weight gives 9. Without a design weight both discs get the same
    // radius, which also avoids a division by zero.
    const double r = designWt > 0 ? u * laTestWt->value() / designWt : u;
    const int draft = k.storedNow(WriteReadCore::iRockMaxDrft);
    const SeatedCentres c = SeatedCentres::at(h, CG_DistanceFromZeroZero, draft, seatOverDraft);

    cnCG->WhiteBackground();
    cnCG->ColorBackground(k.PAL->colorPaleRed);
    // The table's waterline is used only for a real heel angle; upright, the value comes from
    // allWaterline().
    const double wl = h > 0 ? double(akCentXCentY_WL_GZ.get3(h)) : allWaterline();
    cnCG->DrawHorizontalLine(std::trunc(wl), k.PAL->colorWater);
    cnCG->DrawRealLineColor(c.G.x(), c.G.y(), c.S.x(), c.S.y(), QColor(128, 0, 128));
    cnCG->DrawRealLineColor(c.S.x(), c.S.y(), c.K.x(), c.K.y(), Qt::black);
    const auto disc = [&](double radius, const QColor& colour) {
        cnCG->setForeColor(colour);
        cnCG->DrawFillCircleCenterRadius(c.G.x(), c.G.y(), radius);
    };
    // The smaller disc lies on top.
    if (r < u) {
        disc(u, cnDesignWt->myColor);
        disc(r, cnTestWt->myColor);
    } else {
        disc(r, cnTestWt->myColor);
        disc(u, cnDesignWt->myColor);
    }
    // A line through S, 110 units to each side and turned by the heel angle: level at 0 degrees,
    // upright at 90.
    cnCG->DrawRealLineColor(c.S.x() + 110 * std::cos(a), c.S.y() + 110 * std::sin(a), c.S.x() - 110 * std::cos(a),
                            c.S.y() - 110 * std::sin(a), QColor(255, 0, 255));
    if (h > 0)
        cnCG->drawFillCircleCenterPixelColor(akCentXCentY_WL_GZ.get1(h), akCentXCentY_WL_GZ.get2(h), 3,
                                             cnVectorBuoy->myColor);
    // The section is drawn only when a heel calculation exists and the centre station lies in 1 to
    // polyNum; otherwise the picture simply goes without it.
    if (heel && CenterBuoyCM >= 1 && CenterBuoyCM <= heel->inputs().polygons.polyNum) {
        heel->CreateTiltPolygonNoExtremeVertex(h, CenterBuoyCM);
        cnCG->setForeColor(Qt::black);
        cnCG->DrawRealPolyline(closedOutline(heel->tiltPoly));
    }
    // Later drawing on this canvas starts from black, whichever branch ran above.
    cnCG->setForeColor(Qt::black);
}

// ---- heel picture -----------------------------------------------------------------

void winStable::Refresh_cnTiltDimensions()
{
    Kayak& k = *App::instance().Vorn;
    // Half the widest seam with one unit to spare: a width of 60 gives 31.
    const int h = (k.storedNow(WriteReadCore::iSeamMaxWth) + 2) / 2;
    const int d = k.storedNow(WriteReadCore::iRockMaxDrft);
    const int deck = k.SV->iHighestDeck;
    // The picture must hold the hull at every tilt up to 90 degrees. Heeling swings the deck
    // towards negative x and the bottom towards positive x, so the left limit allows for the deck
    // height and the right one for the draft, each against the half width and with one unit of
    // margin.
    cnTilt->xMax = std::max(h, d) + 1;
    cnTilt->xMin = -std::max(h, deck) - 1;
    cnTilt->yMax = std::max(deck, h) + 1;
    cnTilt->yMin = -std::max(d, h) - 1;
    // Called last, so that it works from all four new limits.
    cnTilt->InitialDimension();
}

void winStable::DrawAllLevelPolys()
{
    if (!heel)
        return;
    heel->DrawAllLevelPolys(*cnTilt, laStart->value(), laStop->value(), laInterval->value());
}

void winStable::DrawTiltPoly(const QPolygonF& outline)
{
    QList<QPointF> points(outline.begin(), outline.end());
    // The guard matters because first() may not be called on an empty list.
    if (!points.isEmpty())
        points.append(points.first());
    cnTilt->setForeColor(Qt::black);
    cnTilt->DrawRealPolyline(points);
}

void winStable::JustDrawOneTiltPicture(int angle)
{
    const Palette& pal = *App::instance().Vorn->PAL;
    cnTilt->WhiteBackground();
    cnTilt->setForeColor(pal.colorWater);
    // pixelRow throws for an unusable waterline and there is no catch here, so the exception goes
    // to the caller with the canvas already wiped white. The fill comes before the dots and
    // outlines so that they stay visible on top of the water.
    cnTilt->pixFillRect(0, pixelRow(*cnTilt, akCentXCentY_WL_GZ.get3(angle)), cnTilt->width(), cnTilt->height());
    if (angle != 0) {
        cnTilt->drawFillCircleCenterPixelColor(akCentXCentY_WL_GZ.get1(angle), akCentXCentY_WL_GZ.get2(angle), 4,
                                               cnVectorBuoy->myColor);
        const double a = angle * degreeFactor;
        // The centre of gravity sits on the hull's midline at CG_DistanceFromZeroZero and turns
        // with the hull. At 30 degrees and a distance of 250 it lands at x = -125, y = 216.5.
        cnTilt->drawFillCircleCenterPixelColor(-std::sin(a) * CG_DistanceFromZeroZero,
                                               std::cos(a) * CG_DistanceFromZeroZero, 4, cnVectorGravity->myColor);
        cnTilt->DrawHorizontalLine(0, cnZeroZero->myColor);
        cnTilt->DrawVerticalLine(0, cnZeroZero->myColor);
    }
    cnTilt->setForeColor(Qt::black);
    // Without a heel calculation the water and any markers remain, but no hull is drawn.
    if (!heel)
        return;
    for (const int station : heel->rangeStations(laStart->value(), laStop->value(), laInterval->value())) {
        // Fills heel->tiltPoly for this station; the next pass fills it again, so the outline is
        // copied out and drawn straight away.
        heel->CreateTiltPolygonNoExtremeVertex(angle, station);
        QList<QPointF> points = closedOutline(heel->tiltPoly);
        cnTilt->DrawRealPolyline(points);
    }
}

// The caller supplies both centres already placed for the tilt; nothing is looked up in the degree
// table here. Gravity is painted second and covers buoyancy where the two discs overlap.
void winStable::drawTiltCentroids(double xB, double yB, double xG, double yG, int radius)
{
    try {
        cnTilt->DrawHorizontalLine(0, cnZeroZero->myColor);
        cnTilt->DrawVerticalLine(0, cnZeroZero->myColor);
        cnTilt->setForeColor(cnVectorBuoy->myColor);
        cnTilt->DrawFillCircleCenterRadius(xB, yB, radius);
        cnTilt->setForeColor(cnVectorGravity->myColor);
        cnTilt->DrawFillCircleCenterRadius(xG, yG, radius);
        cnTilt->setForeColor(Qt::black);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winStable drawTiltCentroids"));
    }
}

// ---- righting-arm graph ------------------------------------------------------------

void winStable::DrawAxis()
{
    try {
        cnStableGraph->WhiteBackground();
        // The scale has to be set before the zero lines, which are given in degrees and
        // centimetres. The low and high limits come straight from the steppers, so changing the
        // unit does not change the scale.
        cnStableGraph->InitialDimension(-2, 90, laLowGZ->value(), laHighGZ->value());
        cnStableGraph->DrawColorVertical(0, Grey);
        cnStableGraph->DrawRealLineColor(0, 0, 90, 0, Grey);
        cnStableGraph->setForeColor(Qt::black);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable DrawAxis"));
    }
}

// Joins degrees 1 to count with straight pieces, starting from the origin because the upright arm
// is taken as zero. A count of 0 leaves just the axes.
void winStable::DrawStabilityGraph(int count)
{
    DrawAxis();
    double x = 0;
    double y = 0;
    cnStableGraph->setForeColor(Qt::black);
    for (int i = 1; i <= count; ++i) {
        // Table arms are tenths of the graph's centimetres: a stored 85 is drawn at 8.5.
        const double gz = akCentXCentY_WL_GZ.get4(i) * 0.1;
        cnStableGraph->DrawRealLine(x, y, i, gz);
        x = i;
        y = gz;
    }
}

void winStable::RedrawGraph()
{
    // Set here as well as in DrawAxis, so the dot, the text and the priors below use the current
    // limits.
    cnStableGraph->InitialDimension(-2, 90, laLowGZ->value(), laHighGZ->value());
    if (StabilityGraphInfoKnown)
        DrawStabilityGraph(90);
    else
        DrawAxis();
    const int h = laHeel->value();
    QString readOut;
    // Upright there is no arm to mark, so the dot and the arm or moment text are only for a heeled
    // hull.
    if (h != 0) {
        const double g = akCentXCentY_WL_GZ.get4(h) * 0.1;
        cnStableGraph->DrawColorDot(h, g, 3, DotGreen);
        // A moment is the arm times the weight the curve was computed for.
        const double grams = (StabilityGraphInfoKnown ? shownSweep.testWeightKg : laTestWt->value()) * 1000.0;
        // For an arm of 8.5 cm and 80 kg the four units read 8.50 cm, 8.5 / 2.54 = 3.35 inches, 80
        // * 0.085 = 6.80 kg m, and 176.37 lb * 0.27887 ft = 49.18, rounded to 49 foot-pounds.
        switch (puUnit->currentIndex()) {
        case 0:
            readOut = QStringLiteral(" GZ: ") + NumberFormat::format(g, QStringLiteral("-###,###.00"));
            break;
        case 1:
            readOut = QStringLiteral(" GZ: ") + NumberFormat::format(g / 2.54, QStringLiteral("-###,###.00"));
            break;
        case 2:
            readOut = QStringLiteral(" RM: ")
                      + NumberFormat::format(grams * 0.001 * g * 0.01, QStringLiteral("-###,###.00"));
            break;
        case 3:
            readOut = QStringLiteral(" RM: ")
                      + NumberFormat::format(std::round(grams * 0.002204623 * g * 0.0328084),
                                             QStringLiteral("-###,###.0"));
            break;
        default:
            break;
        }
        // An index outside the four units leaves the text empty, and then no angle is written
        // either.
        if (!readOut.isEmpty())
            readOut = QStringLiteral("Angle: %1").arg(h) + readOut;
    } else if (StabilityGraphInfoKnown) {
        readOut = QStringLiteral("Angle: 0 GZ: 0 yCB(cm): ")
                  + NumberFormat::format(shownSweep.flatCentroidY * 0.1, QStringLiteral("-###,###.00"));
    }
    if (!readOut.isEmpty())
        cnStableGraph->DrawTextLeftLowerCorner(QStringLiteral("System"), 13, QColor(255, 0, 0), readOut);
    // Drawn last, so the prior curves lie over the current curve and the dot.
    if (cbPrior->isChecked())
        DrawChosenPriors();
}

// ---- prior curves -----------------------------------------------------------------

void winStable::DrawPriorGraph(int index, const QColor& colour)
{
    try {
        const PriorStability& prior = *App::instance().OldStable;
        // index counts from 0 and must name a stored prior within the eight columns. The bound of
        // 90 ensures that every degree read below exists; an array of another size is silently not
        // drawn.
        if (index >= prior.numPrior || index < 0 || index > 7 || prior.GZ.uBound() != 90)
            return;
        QList<double> values;
        for (int d = 0; d <= 90; ++d) {
            // The columns count from 1, so index 0 reads get1. After the guard above, only index 7
            // can reach the default.
            switch (index + 1) {
            case 1: values.append(prior.GZ.get1(d)); break;
            case 2: values.append(prior.GZ.get2(d)); break;
            case 3: values.append(prior.GZ.get3(d)); break;
            case 4: values.append(prior.GZ.get4(d)); break;
            case 5: values.append(prior.GZ.get5(d)); break;
            case 6: values.append(prior.GZ.get6(d)); break;
            case 7: values.append(prior.GZ.get7(d)); break;
            default: values.append(prior.GZ.get8(d)); break;
            }
        }
        cnStableGraph->DrawY_X_RangeColor(values, 0, 90, 1, colour);
        cnStableGraph->setForeColor(Qt::black);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable DrawPriorGraph"));
    }
}

void winStable::DrawChosenPriors()
{
    try {
        const int rows = lbPrior->topLevelItemCount();
        // Stops at the shorter of the rows and the colour squares, so a row without a square is
        // not drawn.
        for (int i = 0; i < rows && i < cnC.size(); ++i)
            if (lbPrior->topLevelItem(i)->checkState(0) == Qt::Checked)
                DrawPriorGraph(rows - 1 - i, cnC[i]->myColor);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable DrawChosenPriors"));
    }
}

void winStable::PriorGraphVisInvis()
{
    const bool shown = cbPrior->isChecked();
    lbPrior->setVisible(shown);
    bbDeletePrior->setVisible(shown);
    const int n = App::instance().OldStable->numPrior;
    // Square k belongs to list row k, so three priors show squares 0 to 2 and hide the rest.
    for (int k = 0; k < cnC.size(); ++k)
        cnC[k]->setVisible(shown && n >= k + 1);
}

void winStable::FillPriorListBox()
{
    try {
        PriorStability& prior = *App::instance().OldStable;
        // Building rows sets check states and texts, each of which would emit itemChanged;
        // blocking covers the whole fill, clear() included.
        const QSignalBlocker quiet(lbPrior);
        const auto addRow = [this](const QString& name, const QString& time, int height, int weight) {
            auto* row = new QTreeWidgetItem(lbPrior);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            row->setCheckState(0, Qt::Checked);
            row->setText(1, name);
            row->setText(2, time);
            row->setText(3, NumberFormat::format(height * 0.1, QStringLiteral("###0.0")));
            row->setText(4, QString::number(weight));
            for (int c = 2; c < 5; ++c)
                row->setTextAlignment(c, Qt::AlignCenter);
        };
        // Priors already in memory take precedence, and the database is read only when there are
        // none. The loop counts down so that the highest index becomes the top row.
        if (prior.numPrior >= 1) {
            lbPrior->clear();
            for (int n = prior.numPrior - 1; n >= 0; --n)
                addRow(prior.GetNm(n), prior.GetTm(n), prior.GetHt(n), prior.GetWt(n));
            return;
        }
        const MemoryDatabase& memory = App::instance().Vorn->kayakCore->rsqlDB;
        // Returns before the list is cleared, so a caller that wants it empty in this case has to
        // clear it itself.
        if (!memory.hasDatabaseFile())
            return;
        QSqlQuery select(memory.rsqlDB());
        if (!SQL_Strings::sqlRecentRecordsFromStable().exec(select))
            throw CheckedFailure("the stored results cannot be read");
        QList<QSqlRecord> rows;
        QStringList leftOut;
        while (select.next()) {
            const QSqlRecord row = select.record();
            // Unreadable rows are set aside and named in one message, so a bad record does not
            // keep the others from loading.
            if (StoredCurveTable::readable(row, StabilityRows::stableTextColumns()))
                rows.append(row);
            else
                leftOut << StoredCurveTable::rowName(row, QStringLiteral("stID"));
        }
        if (!leftOut.isEmpty())
            DialogService::instance().showMessage(StoredCurveTable::leftOutMessage(QStringLiteral("Stable"), leftOut));
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        lbPrior->clear();
        prior.GZ.myRedim(-1);
        // Upper bound 90 gives one place for each degree from 0 to 90, the size DrawPriorGraph
        // insists on.
        prior.GZ.myRedim(90);
        const int R = static_cast<int>(rows.size());
        for (int i = 0; i < R; ++i) {
            const QSqlRecord& row = rows[i];
            // The first record takes the highest index, matching the countdown used for priors in
            // memory: of three records, the first becomes prior 2.
            const int k = R - 1 - i;
            const QString name = row.value(QStringLiteral("Name")).toString();
            const QString stamp = row.value(QStringLiteral("WhenCalc")).toString();
            // A stamp from today shows only its last eight characters, the time of day; older ones
            // get a short date and time.
            const QString time = stamp.left(10) == today ? stamp.right(8) : GeneralMethods::rsMDD_HHMM(stamp);
            const int height = row.value(QStringLiteral("CG_Bot")).toInt();
            // Grams to the nearest kilogram: 79600 becomes 80.
            const int weight = static_cast<int>(std::lround(row.value(QStringLiteral("TestWt")).toInt() / 1000.0));
            addRow(name, time, height, weight);
            prior.SetNm(k, name);
            prior.SetTm(k, time);
            prior.SetHt(k, height);
            prior.SetWt(k, weight);
            // Columns are named with two digits, A00 to A90, so degree 5 is read from A05. The
            // integers are divided by 10000, and k + 1 turns the zero-based prior index into the
            // one-based column.
            for (int d = 0; d <= 90; ++d)
                prior.GZ.setSpecifiedArray(
                    k + 1, d,
                    row.value(QStringLiteral("A%1").arg(d, 2, 10, QLatin1Char('0'))).toInt() / 10000.0);
        }
        // Set only after all rows are stored, so an exception part way leaves the count as it was
        // and DrawPriorGraph does not reach the half-loaded priors.
        prior.numPrior = R;
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable FillPriorListBox"));
    }
}

void winStable::cbPrior_Action()
{
    // Sets what is visible; the curves themselves come or go in RedrawGraph, which looks at the
    // same check box.
    PriorGraphVisInvis();
    RedrawGraph();
}

void winStable::lbPrior_CellAction(int row, int column)
{
    if (row < 0)
        return;
    if (column == 1) {
        QTreeWidgetItem* item = lbPrior->topLevelItem(row);
        // Names are cut to twelve characters in the list and in the stored prior alike. The
        // blocker keeps the corrected text from being reported as a further edit.
        const QString name = item->text(1).left(12);
        {
            const QSignalBlocker quiet(lbPrior);
            item->setText(1, name);
        }
        App::instance().OldStable->SetNm(lbPrior->topLevelItemCount() - 1 - row, name);
    } else if (column == 0) {
        RedrawGraph();
    }
}

void winStable::bbDeletePrior_Action()
{
    try {
        PriorStability& prior = *App::instance().OldStable;
        const int n = lbPrior->topLevelItemCount();
        QTreeWidgetItem* selected = lbPrior->currentItem();
        // A current item need not be selected, so both are required; -1 stands for no choice and
        // ends in the message below.
        const int r = selected && selected->isSelected() ? lbPrior->indexOfTopLevelItem(selected) : -1;
        if (r == -1) {
            DialogService::instance().showMessage(QStringLiteral("To delete a prior graph, one has to be selected"));
            return;
        }
        // n was counted before the deletion, as the conversion needs the old row count: with four
        // rows, row 1 is prior 2.
        prior.DeleteSinglePrior(n - 1 - r);
        {
            const QSignalBlocker quiet(lbPrior);
            // Needed because FillPriorListBox can return without clearing the list when no prior
            // is left and there is no database file.
            lbPrior->clear();
        }
        FillPriorListBox();
        if (prior.numPrior == 0) {
            // Unticked before the two calls below, so that they hide the list, its button and the
            // colour squares and redraw the graph without priors.
            cbPrior->setChecked(false);
            cbPrior->hide();
        }
        PriorGraphVisInvis();
        RedrawGraph();
    } catch (const std::exception&) {
        FailureReporter::reportControl(QStringLiteral("winStable"), QStringLiteral("bbDeletePrior"),
                                       QStringLiteral("Action"), QStringLiteral("winStable.bbDeletePrior.Action"));
    }
}
