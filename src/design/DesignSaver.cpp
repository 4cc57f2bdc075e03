/*
 * Writes the "now" state of the open design to disk, as its own file or as a copy. The three saves
 * begin alike: they settle pending edits, make an acceptable name from text 0 of "now" and end in
 * saveCurrentKayakData. saveDesign lets exceptions pass to its caller, while the two copies catch
 * them, report them and return the empty text.
 */
#include "design/DesignSaver.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "design/WriteReadCore.h"
#include "design/DesignDoor.h"
#include "persistence/DesignFileChooser.h"
#include "persistence/DesignFolders.h"
#include "persistence/DesignNames.h"
#include "persistence/FreeFileName.h"
#include "persistence/OpenSaveRecord.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

// It comes back through the same return value as a copy's file name and the empty text of a
// failure, so callers have to compare with it before they treat the result as a file name.
const QString DesignSaver::userCancelled = QStringLiteral("Nil - User Cancelled");

namespace {

const QString className = QStringLiteral("WriteReadCore");

// True when the name is that of the design's own file in the designs folder:
// the design came from there and keeps the name it was opened or last saved
// with.
bool isOwnFile(const WriteReadCore& core, const QString& name)
{
    // The comparison is with "start", not "now", and it is exact. A design opened as "Tern" and
    // since renamed "tern" is not its own file, and its save has to look for a free name.
    return core.designCameFromHalvorenDesigns && name == core.coreStart_Str.value(0);
}

// Writes a copy of "now"; its file name, or the empty text when the writer
// failed (reported there).
QString writtenCopy(WriteReadCore& core, const QString& path)
{
    return core.saveCurrentKayakData(path) ? QFileInfo(path).fileName() : QString();
}

}  // namespace

bool DesignSaver::saveDesign(const DesignWrite& write, WriteReadCore& core)
{
    // Settled before the name is chosen: undoing a refused edit puts its name
    // back too.
    DesignDoor::settle();
    const QString folder = DesignFolders::rfolderHalvorenDesigns();
    if (folder.isEmpty())
        return false;
    QString name = DesignNames::rsNameAcceptable(core.coreNow_Str.get2(0));
    if (!isOwnFile(core, name)) {
        // An empty result means no name could be had. Nothing has been changed yet, so there is
        // nothing to put back.
        name = DesignNames::rsNonDuplicateName(name);
        if (name.isEmpty())
            return false;
    }
    // The file carries the final name.
    const QString previous = core.coreNow_Str.get2(0);
    // The name goes into "now" before the write because saveCurrentKayakData is given only a path
    // and takes the design's texts from the core. A write that returns false therefore has to put
    // the previous name back.
    core.nowTexts(write).set2(0, name);
    if (!core.saveCurrentKayakData(QDir(folder).filePath(name))) {
        core.nowTexts(write).set2(0, previous);
        return false;
    }
    // Recorded only after the write succeeded, so the memory gets no save for a file that was not
    // written.
    OpenSaveRecord::recordSave(core.rsqlDB, core.coreNow_Int, core.coreNow_Str, name);
    return true;
}

QString DesignSaver::saveDesignToDesktop(const DesignWrite& write, WriteReadCore& core)
{
    DesignDoor::settle();
    try {
        const QString name = DesignNames::rsNameAcceptable(core.coreNow_Str.get2(0));
        // Only the name's acceptable form is stored. The date text goes into the file name alone,
        // so repeated copies do not pile up dates in the design's name.
        core.nowTexts(write).set2(0, name);
        const QString desktop = AppFolders::desktopFolder();
        // mkpath also succeeds when the folder already exists. The exception thrown here is caught
        // below and ends as a reported failure with the empty text.
        if (desktop.isEmpty() || !QDir().mkpath(desktop))
            throw CheckedFailure("There is no desktop folder");
        const QString dateText = GeneralMethods::rsAlphaDateTime(3, DesignClock::now());
        const QString path = FreeFileName::rsFreeDatedPath(desktop, dateText, name);
        if (path.isEmpty()) {
            DialogService::instance().showMessage(QStringLiteral("No copy was put on the Desktop: the name ") + dateText
                                                  + name
                                                  + QStringLiteral(" and every later one of that hour are taken."));
            return QString();
        }
        return writtenCopy(core, path);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("saveDesignToDesktop")));
        return QString();
    }
}

QString DesignSaver::saveDesignToPlaceSpecified(WriteReadCore& core)
{
    DesignDoor::settle();
    try {
        const QString name = DesignNames::rsNameAcceptable(core.coreNow_Str.get2(0));
        // The clock is read before the dialog opens, so the suggested name carries the time the
        // user asked for the copy, not the time the dialog was accepted.
        const QString path = DesignFileChooser::instance().chooseSaveFile(
            AppFolders::documentsFolder(), QStringLiteral("Save a Copy of the Design to Folder of Your Choice"),
            GeneralMethods::rsAlphaDateTime(3, DesignClock::now()) + name, QStringLiteral("Saving Design"));
        if (path.isEmpty())
            return userCancelled;
        return writtenCopy(core, path);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("saveDesignToPlaceSpecified")));
        return QString();
    }
}
