/*
 * Sets up the shared sweep comparison window for frictional resistance: friction() gathers table,
 * statements, captions, ranges and size settings in one record, and the constructor hands it to
 * the base class. The constructor is private, so callers come in through instance().
 */
#include "analysis/widgets/winFriction.h"

#include "core/WindowManager.h"
#include "persistence/sql/FrictionStatements.h"

namespace {

SweepComparisonWindow::Kind friction()
{
    SweepComparisonWindow::Kind k;
    k.code = WindowManager::Friction;
    k.title = QStringLiteral("Frictional Resistance to Rotation Comparison");
    k.className = QStringLiteral("winFriction");
    k.table = {QStringLiteral("Friction"),
               QStringLiteral("frID"),
               SQL_Strings::sqlAllFrictionMostRecentFirst,
               SQL_Strings::sqlFrictionRecordFrom_frID,
               SQL_Strings::sqlDeleteFromFriction,
               90,
               1000.0,
               {QStringLiteral("Name"), QStringLiteral("Created")}};
    k.slotTableName = QStringLiteral("knownFrictionCurve");
    k.fillName = QStringLiteral("fillFriction");
    k.slotSearchName = QStringLiteral("indexOfMinusInknownFrictionCurve");
    // The two captions below repeat these numbers as text, so a change to 45 or 10 here must be
    // made there too.
    k.fullDegrees = 45;
    k.shortDegrees = 10;
    k.fullCaption = QStringLiteral("45 degrees");
    k.shortCaption = QStringLiteral("Most Relevant (10 degrees)");
    k.shortCaptionWidth = 212;
    k.openingLow = 0;
    k.openingHigh = 2;
    k.lowArrows = false;
    k.fillAdvice = false;
    k.width = &WindowManager::FrictionWth;
    k.height = &WindowManager::FrictionHt;
    return k;
}

}  // namespace

QPointer<winFriction> winFriction::single;

winFriction* winFriction::instance()
{
    // QPointer turns null by itself when the window object is deleted, so single never dangles.
    if (!isLive(single))
        single = new winFriction;
    return single;
}

winFriction::winFriction()
    : SweepComparisonWindow(friction())
{
}
