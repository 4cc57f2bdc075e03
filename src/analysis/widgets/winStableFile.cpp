/*
 * Saves the sweep shown on the graph as a text file the user names, and opens the dialog for that
 * sweep's note. Both handlers work on state the sweep code leaves behind: shownSweep,
 * stabilityNote and lastInsertedRow.
 */
#include "analysis/widgets/winStable.h"

#include "analysis/StabilityReport.h"
#include "analysis/SweepRecord.h"
#include "analysis/widgets/winStabilityNote.h"
#include "app/App.h"
#include "controls/widgets/ArrowLimited.h"
#include "core/AppFolders.h"
#include "core/CheckedFileWrite.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/general/DateText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/HeelSection.h"
#include "persistence/DesignFileChooser.h"

#include <QFileInfo>

void winStable::pbStableFile_Action()
{
    try {
        Kayak& k = *App::instance().Vorn;
        const QString suggested =
            StabilityReport::suggestedName(QDateTime::currentDateTime(), k.kayakCore->coreNow_Str.get2(0));
        const QString path = DesignFileChooser::instance().chooseSaveFile(
            AppFolders::documentsFolder(), QStringLiteral("Save the Stability File (Stbl) to Location of your Choice"),
            suggested, QStringLiteral("Saving Stability File"));
        // An empty path means no file was chosen, so the handler ends without a message.
        if (path.isEmpty())
            return;
        const QString chosen = QFileInfo(path).fileName();
        StabilityReport::Header header;
        header.fileName = chosen;
        header.created = GeneralMethods::sNowMoDyYrHrMnSc();
        header.note = stabilityNote;
        // The join puts line ends only between lines, so one more is added to close the last line.
        const QString text = StabilityReport::lines(shownSweep, header).join(QLatin1Char('\n')) + QLatin1Char('\n');
        const QString failure = CheckedFileWrite::replaceWhole(path, text.toUtf8());
        // An empty string means the write succeeded. Otherwise it holds the reason, and the saved
        // message is skipped.
        if (!failure.isEmpty()) {
            FailureReporter::show(QStringLiteral("Exception: winStable pbStableFile Action\n") + chosen
                                  + QStringLiteral(" could not be written: ") + failure);
            return;
        }
        DialogService::instance().showMessage(StabilityReport::savedMessage(chosen));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable pbStableFile Action"));
    }
}

void winStable::pbStableNote_Action()
{
    // The dialog works for the row stored by the latest sweep; exec holds this handler until it
    // closes.
    winStabilityNote note(stabilityNote, lastInsertedRow, App::instance().Vorn->kayakCore->rsqlDB, this);
    note.exec();
}
