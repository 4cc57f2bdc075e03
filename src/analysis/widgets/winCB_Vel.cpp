/*
 * Supplies the values that make a SweepComparisonWindow compare the stored CB_Velo curves, and
 * keeps its single instance; the base class does the rest.
 */
#include "analysis/widgets/winCB_Vel.h"

#include "core/WindowManager.h"
#include "persistence/sql/CB_VeloStatements.h"

namespace {

SweepComparisonWindow::Kind buoyancyShift()
{
    SweepComparisonWindow::Kind k;
    k.code = WindowManager::CB_Vel;
    k.title = QStringLiteral("Lateral Velocity Center of Buoyancy Comparison");
    k.className = QStringLiteral("winCB_Vel");
    // The braces fill the layout by position, so the order of these values must follow the
    // layout's own.
    k.table = {QStringLiteral("CB_Velo"),
               QStringLiteral("cbID"),
               SQL_Strings::sqlAllCB_VeloMostRecentFirst,
               SQL_Strings::sqlCB_VeloRecordFrom_cbID,
               SQL_Strings::sqlDeleteFromCB_Velo,
               90,
               1000.0,
               {QStringLiteral("Name"), QStringLiteral("Created")}};
    k.slotTableName = QStringLiteral("knownCB_VeloCurve");
    k.fillName = QStringLiteral("fillCB_Velo");
    k.slotSearchName = QStringLiteral("indexOfMinusInknownCB_VeloCurve");
    k.fullDegrees = 90;
    k.shortDegrees = 20;
    k.fullCaption = QStringLiteral("Entire (90 degrees)");
    k.shortCaption = QStringLiteral("Most Relevant (20 degrees)");
    k.shortCaptionWidth = 194;
    k.openingLow = -1;
    k.openingHigh = 3;
    k.lowArrows = true;
    k.fillAdvice = true;
    // Pointers to members, not sizes: the base class follows them when the window opens, so it
    // gets the size remembered at that moment.
    k.width = &WindowManager::CB_VeloWth;
    k.height = &WindowManager::CB_VeloHt;
    return k;
}

}  // namespace

// A QPointer becomes null when the window is destroyed, so instance() never tests a dangling
// pointer.
QPointer<winCB_Vel> winCB_Vel::single;

winCB_Vel* winCB_Vel::instance()
{
    if (!isLive(single))
        single = new winCB_Vel;
    return single;
}

winCB_Vel::winCB_Vel()
    : SweepComparisonWindow(buoyancyShift())
{
}
