/*
 * Takes a design file from the user's choice to the open design. The path chosen in chooseFile
 * goes to openKayakFromDisk, which looks at the head of the file and sends it to one of two
 * readers or to a refusal message. Both ways to Opened also hand DesignDoor a callback that counts
 * the opening and closes the front window.
 */
#include "design/DesignOpener.h"

#include "core/AppFolders.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "design/DesignDoor.h"
#include "design/DesignFileReader.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFileChooser.h"
#include "persistence/DesignFileKind.h"
#include "persistence/DesignFolders.h"

QString DesignOpener::chooseFile()
{
    DesignFileChooser& chooser = DesignFileChooser::instance();
    QString file = chooser.chooseDesignFile(AppFolders::dataFolder(),
                                            QStringLiteral("Select a HalvorenLT or HalvorenPro Design File"));
    if (!file.isEmpty())
        return file;
    const QString message = QStringLiteral("If you could not find or access the kayak design that you wanted, I could "
                                           "remove some filters ")
        + QStringLiteral("that are designed to prevent opening inappropriate files. Occasionally the filters "
                         "prevent opening ")
        + QStringLiteral("a kayak design, usually one created on another computer. ")
        + QStringLiteral("Would you like a second chance?  ");
    // A "no" leaves the path empty, and openKayakFromDisk turns an empty path into NoFileChosen
    // without a further message.
    if (GeneralMethods::fYesNo(message, 1, QStringLiteral("Loosen Restrictions on Files")))
        file = chooser.chooseAnyFile();
    return file;
}

namespace {

// The window the file was chosen from goes once the design read is kept: a
// refused file leaves every window as it was.
void closeFrontWindowWhenKept(WriteReadCore& core)
{
    // The callback copies this pointer, not the core, so the core has to exist still when
    // DesignDoor runs it.
    WriteReadCore* opened = &core;
    DesignDoor::afterKept([opened] {
        ++opened->designsOpened;
        DesignFileChooser::instance().closeFrontWindow();
    });
}

}  // namespace

int DesignOpener::openKayakFromDisk(const DesignWrite& write, WriteReadCore& core, const QString& file)
{
    if (file.isEmpty())
        return NoFileChosen;

    // This read serves only to recognise the kind. The reader picked below is given the path, not
    // this text.
    const std::optional<QString> text = DesignFileKind::readText(file, DesignFileKind::recognitionBytes);
    if (!text) {
        DialogService::instance().showMessage(DesignFileKind::nonTextFileMessage());
        return NotKayakFile;
    }
    const auto kind = DesignFileKind::classify(DesignFileKind::line(*text, 0), DesignFileKind::line(*text, 1),
                                               DesignFileKind::MarkerLines::FirstTwo);
    switch (kind) {
    case DesignFileKind::DesignFile: {
        // Reading and opening are separate steps: an outcome without content returns here, before
        // the flag or the design is touched.
        const DesignFileReader::Outcome outcome = DesignFileReader::readFor(core, file);
        if (!outcome.content) {
            DesignFileReader::showFailure(outcome);
            return ReadFailed;
        }
        closeFrontWindowWhenKept(core);
        // DesignSaver::saveDesign uses this flag: only a design from the designs folder may
        // replace its own file, while one opened elsewhere gets a name that is free there.
        core.designCameFromHalvorenDesigns = DesignFolders::liesInDesignsFolder(file);
        DesignFileReader::open(write, core, outcome, file);
        return Opened;
    }
    case DesignFileKind::ProFile:
        // The closing is registered after this call, so a professional file that fails to open
        // leaves no callback behind.
        if (!core.openProFile(write, file))
            return ReadFailed;
        closeFrontWindowWhenKept(core);
        return Opened;
    case DesignFileKind::ClassicFile:
        DialogService::instance().showMessage(DesignFileKind::classicFileMessage());
        return ClassicFile;
    // Leaves the switch for the message below, which ends in the same result as a file that is not
    // text.
    case DesignFileKind::NotKayakFile:
        break;
    }
    DialogService::instance().showMessage(DesignFileKind::notKayakFileMessage());
    return NotKayakFile;
}
