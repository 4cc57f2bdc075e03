#include "design/Snapshots.h"

#include "core/CheckedFailure.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/GeneralMethods.h"
#include "core/TutorName.h"
#include "design/WriteReadCore.h"
#include "design/WriteSettle.h"
#include "persistence/DesignFolders.h"
#include "persistence/DesignNames.h"
#include "persistence/FreeFileName.h"

#include <QDir>
#include <QFileInfo>

QString Snapshots::rsSuffix(int kind)
{
    switch (kind) {
    case TimeElapsed:
        return QStringLiteral("_T");
    case NotSaved:
        return QStringLiteral("_X");
    case Saved:
        return QStringLiteral("_C");
    case StartState:
        return QStringLiteral("_S");
    case OlderProFile:
        return QStringLiteral("_P");
    default:
        return QString();
    }
}

QString Snapshots::rsFreePath(const QString& designName, int kind)
{
    const QString folder = DesignFolders::rfolderHalvorenSnapshot();
    if (folder.isEmpty())
        throw CheckedFailure("There is no snapshot folder");
    const QDateTime now = DesignClock::now();
    const QString month = QDir(folder).filePath(DesignFolders::rsMonthFolder(now));
    QDir().mkpath(month);
    if (!QFileInfo(month).isDir())
        throw CheckedFailure("The month folder of the snapshots cannot be made");

    const QString rest = DesignNames::rsNameAcceptable(designName) + rsSuffix(kind);
    const QString dateText = GeneralMethods::rsAlphaDateTime(3, now);
    const QString path = FreeFileName::rsFreeDatedPath(month, dateText, rest);
    if (path.isEmpty())
        DialogService::instance().showMessage(QStringLiteral("No snapshot was written: the name ") + dateText + rest
                                              + QStringLiteral(" and every later one of that hour are taken in ")
                                              + month);
    return path;
}

bool Snapshots::saveSnapshot(WriteReadCore& core, int kind)
{
    if (!WriteSettle::settled())
        return false;
    const QString path = rsFreePath(core.coreNow_Str.get2(0), kind);
    return !path.isEmpty() && core.saveCurrentKayakData(path);
}

void Snapshots::saveSnapIfEnoughTimeElapsed(WriteReadCore& core)
{
    // Settled before the copies are compared: a refused edit is undone and
    // may leave nothing new to keep.
    if (!WriteSettle::settled())
        return;
    const double t = DesignClock::seconds();
    if (!(t - core.secondKayakSnap > timedInterval))
        return;
    if (core.rfCoreOneEqualsCoreTwo(QStringLiteral("snap"), QStringLiteral("now")))
        return;
    if (TutorName::matches(core.coreNow_Str.get2(0)))
        return;
    // The snapshot holds the deck the profile draws, as File > Save writes it:
    // a length change moves the deck line's stern before the design's deck
    // points follow it.
    if (core.tweakCurvesExist())
        core.UpdateCoreDeckDataFromSV_DeckBL();
    // A snapshot that was not written is tried again at the next close.
    if (!core.saveSnapshot(TimeElapsed))
        return;
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    core.secondKayakSnap = t;
}
