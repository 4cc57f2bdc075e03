/*
 * Writes snapshot files and decides when a timed one is due. Both save methods get their path from
 * rsFreePath and write nothing when it is empty, while a missing folder is thrown as
 * CheckedFailure. The timed path moves the snap copy and the snapshot clock only after a
 * successful write.
 */
#include "design/Snapshots.h"

#include "core/CheckedFailure.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/TutorName.h"
#include "design/WriteReadCore.h"
#include "design/DesignDoor.h"
#include "design/DesignFileWriter.h"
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
    // One clock reading serves both the month folder and the date text, so a snapshot taken as the
    // month turns cannot be filed under one month and dated in the other.
    const QDateTime now = DesignClock::now();
    const QString month = QDir(folder).filePath(DesignFolders::rsMonthFolder(now));
    QDir().mkpath(month);
    // This test decides, not the result of mkpath; it also catches a plain file that bears the
    // folder's name.
    if (!QFileInfo(month).isDir())
        throw CheckedFailure("The month folder of the snapshots cannot be made");

    // A name accepted unchanged as "Otter" with kind Saved gives "Otter_C".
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
    DesignDoor::settle();
    const QString path = rsFreePath(core.coreNow_Str.get2(0), kind);
    // With an empty path the save is not attempted.
    return !path.isEmpty() && core.saveCurrentKayakData(path);
}

bool Snapshots::saveStartSnapshot(const WriteReadCore& core)
{
    const DesignFileContent content = DesignFileWriter::startContent(core);
    const QString path = rsFreePath(content.name, StartState);
    if (path.isEmpty())
        return false;
    // Written directly from the start content, so a failure is reported here; the caller only
    // learns false.
    const QString failure = DesignFileWriter::write(content, path);
    if (!failure.isEmpty())
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("WriteReadCore"),
                                                                 QStringLiteral("saveCurrentKayakData"))
                                + QStringLiteral("\n") + failure);
    return failure.isEmpty();
}

void Snapshots::saveSnapIfEnoughTimeElapsed(WriteReadCore& core)
{
    // Settled before the copies are compared: a refused edit is undone and
    // may leave nothing new to keep.
    DesignDoor::settle();
    const double t = DesignClock::seconds();
    // Strictly more: 600.0 seconds is too early, 600.5 is enough.
    if (!(t - core.secondKayakSnap > timedInterval))
        return;
    if (core.rfCoreOneEqualsCoreTwo(QStringLiteral("snap"), QStringLiteral("now")))
        return;
    if (TutorName::matches(core.coreNow_Str.get2(0)))
        return;
    // A snapshot that was not written is tried again at the next close.
    if (!core.saveSnapshot(TimeElapsed))
        return;
    // Reached only after a successful write; moving the copy or the clock earlier would make an
    // unwritten state look kept.
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    core.secondKayakSnap = t;
}
