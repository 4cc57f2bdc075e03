// The output window's groups that make files: grid text files, the paper
// scale, the print files and the DXF file, with their imperial labels.
#include "output/widgets/winOutput.h"

#include "app/App.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/Pref.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"
#include "output/DXF.h"
#include "output/DesignOutputHull.h"
#include "output/DxfExport.h"
#include "output/GridSettings.h"
#include "output/GridXYPairs.h"
#include "output/GridXYZ.h"
#include "output/GridYXColumns.h"
#include "output/OutputFileName.h"
#include "output/PaperScale.h"
#include "output/PrintProfile.h"
#include "output/PrintSections.h"
#include "output/PrintSectionsFolder.h"
#include "output/PrintSettings.h"
#include "persistence/DesignFileChooser.h"
#include "persistence/FreeFileName.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <exception>

namespace {

// Looks the design up again on each call, so a caller works with the one Vorn points to at that
// moment. Vorn is dereferenced unchecked, so a design must exist before any handler gets here.
Kayak& design()
{
    return *App::instance().Vorn;
}

// The name comes from the design's current text values and goes into the suggested file names and
// the name of the skin print file.
QString designName()
{
    return design().kayakCore->coreNow_Str.get2(0);
}

const QString twoReturns = QStringLiteral("\r\r");

// The file name is joined directly to the start text, so the caller's text has to end with its own
// space.
QString gridMessage(const QString& start, const QString& fileName)
{
    return start + fileName + twoReturns
        + QStringLiteral("This file may be examined with programs such as a spreadsheet or a word processor.");
}

}  // namespace

// --- running a writer --------------------------------------------------

void winOutput::whileBusy(const std::function<void()>& work)
{
    // The controls and the menu bar come back on every way out.
    struct Disabled {
        // The two widgets are held by a local object, so its destructor also runs when the work
        // throws.
        QWidget* body;
        QWidget* bar;
        Disabled(QWidget* b, QWidget* m) : body(b), bar(m)
        {
            // Qt disables the children along with their parent, so one call on the body covers the
            // controls inside it.
            body->setEnabled(false);
            // The bar is null when the window has no layout or its layout has no menu bar. It gets
            // its own call because it hangs on the layout.
            if (bar)
                bar->setEnabled(false);
        }
        ~Disabled()
        {
            // Enabling the parent does not enable a child that was disabled by its own
            // setEnabled(false). A writer can therefore switch a button off during the work and it
            // stays off afterwards.
            body->setEnabled(true);
            if (bar)
                bar->setEnabled(true);
        }
    } disabled(body, layout() ? layout()->menuBar() : nullptr);
    // Runs synchronously. The controls come back when this function is left, so work that merely
    // started a timer would not be covered.
    work();
}

// Offers the documents folder as the starting place. The writers take an empty result as a
// cancelled dialog and end without a message.
QString winOutput::chooseSavePath(const QString& prompt, const QString& suggested, const QString& title) const
{
    return DesignFileChooser::instance().chooseSaveFile(AppFolders::documentsFolder(), prompt, suggested, title);
}

bool winOutput::writeWhole(const QString& path, const QString& text, const QString& method) const
{
    // The result is a failure text and empty means success, the reverse of the bool this method
    // returns. The text is written as UTF-8.
    const QString failure = CheckedFileWrite::replaceWhole(path, text.toUtf8());
    if (failure.isEmpty())
        return true;
    // The report joins the class and method heading, the bare file name without its folder, and
    // the reason. Callers show their success message on true alone, so a failure gives one
    // message.
    FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("winOutput"), method) + QStringLiteral("\r")
                          + QFileInfo(path).fileName() + QStringLiteral(" could not be written: ") + failure);
    return false;
}

// Gathers the controls' present state into one value, so the text builders need not know the
// window. Start, end and interval are whole centimetres, while the stations are millimetres.
GridSettings winOutput::gridSettings(const QString& fileName) const
{
    GridSettings s;
    s.start = efStart->value;
    s.end = efEnd->value;
    s.interval = efInterval->value;
    s.stations = aiLoc;
    s.gridStep = laGridX->value();
    // The thickness is filled in even when the box is unticked; skinOn tells whether it applies.
    s.skinOn = cbGridSkin->isChecked();
    s.skin = laGridSkin->value();
    s.delimiter = DL;
    s.fileName = fileName;
    // Taken after the save dialog has closed, so it can be later than the time used for the
    // suggested name.
    s.created = DesignClock::now();
    return s;
}

// The print files' counterpart of gridSettings: the stations are in millimetres, the profile
// length in centimetres and the scale is the stepper's step, not a ratio.
PrintSettings winOutput::printSettings(const QString& fileName) const
{
    PrintSettings s;
    s.stations = aiLoc;
    // The interval goes along as the field's text, not as its number.
    s.intervalText = efInterval->text();
    s.scaleStep = laScale->value();
    s.skinOn = cbPaperSkin->isChecked();
    s.skin = laPaperSkin->value();
    s.bow = cbBow->isChecked();
    s.stern = cbStern->isChecked();
    s.profileLengthCM = laProfileLength->value();
    s.fileName = fileName;
    s.created = DesignClock::now();
    return s;
}

// --- grid files --------------------------------------------------------

void winOutput::pbGridFile_Action()
{
    // The button is connected straight to this method, without the handlers object, so the try
    // block inside is where a failure stops.
    whileBusy([this] {
        try {
            // The cross sections have to be current before a writer reads the hull from the
            // design.
            design().UM->UpdateIfNecessary(QStringLiteral("allXS"));
            // The file layout follows the ticked radio button. Each writer asks for its own path
            // and catches its own standard exceptions, so the catch below mainly serves the update
            // step.
            if (rbXY_Pair->isChecked())
                FileXY_Pair();
            if (rbY_XColumn->isChecked())
                FileY_XColumn();
            if (rbXYZ->isChecked())
                FileXYZ();
        } catch (const std::exception&) {
            FailureReporter::show(QStringLiteral("Exception: winOutput pbGridFile Action"));
        }
    });
}

// The path is asked first, then the whole text is built in memory and written last. A cancelled
// dialog or a failure while building the text therefore leaves the disk as it was.
void winOutput::FileXY_Pair()
{
    try {
        const QString path = chooseSavePath(
            QStringLiteral("Save the XY Pairs File, XYP_KayakName, to Location of your Choice"),
            OutputFileName::suggested(DesignClock::now(), QString::fromLatin1(GridXYPairs::prefix), designName(), 15),
            QStringLiteral("Saving XY Pairs File (Grid Data)"));
        if (path.isEmpty())
            return;
        // The name is taken from the chosen path, since the user may have changed the suggestion.
        // It goes into the settings as well as the closing message.
        const QString name = QFileInfo(path).fileName();
        const QString text = GridXYPairs::text(DesignOutputHull(design()), gridSettings(name));
        if (writeWhole(path, text, QStringLiteral("FileXY_Pair")))
            DialogService::instance().showMessage(
                gridMessage(QStringLiteral("Data on this kayak saved as a text file, "), name));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winOutput FileXY_Pair"));
    }
}

// Goes through the same steps as FileXY_Pair, with the prefix and text builder of the column
// layout.
void winOutput::FileY_XColumn()
{
    try {
        const QString path = chooseSavePath(
            QStringLiteral("Save the YXColumn File, XYCo_KayakName, to Location of your Choice"),
            OutputFileName::suggested(DesignClock::now(), QString::fromLatin1(GridYXColumns::prefix), designName(),
                                      15),
            QStringLiteral("Saving YXColumn File (Grid Data)"));
        if (path.isEmpty())
            return;
        const QString name = QFileInfo(path).fileName();
        // The hull adapter is a temporary that lives until the text is complete, so the builder
        // must not hand back anything that refers to it.
        const QString text = GridYXColumns::text(DesignOutputHull(design()), gridSettings(name));
        if (writeWhole(path, text, QStringLiteral("FileY_XColumn")))
            DialogService::instance().showMessage(
                gridMessage(QStringLiteral("Data on this kayak saved as a text file "), name));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winOutput FileY_XColumn"));
    }
}

// The third layout, again path, text, write, message. cbGridSkin_Action hides its radio button
// while the grid skin is ticked.
void winOutput::FileXYZ()
{
    try {
        const QString path = chooseSavePath(
            QStringLiteral("Save the XYZ File, XYZ_KayakName, to Location of your Choice"),
            OutputFileName::suggested(DesignClock::now(), QString::fromLatin1(GridXYZ::prefix), designName(), 15),
            QStringLiteral("Saving XYZ File (Grid Data)"));
        if (path.isEmpty())
            return;
        const QString name = QFileInfo(path).fileName();
        const QString text = GridXYZ::text(DesignOutputHull(design()), gridSettings(name));
        if (writeWhole(path, text, QStringLiteral("FileXYZ")))
            DialogService::instance().showMessage(
                gridMessage(QStringLiteral("Data on this kayak saved as a text file, "), name));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winOutput FileXYZ"));
    }
}

void winOutput::laGridX_click()
{
    const int v = laGridX->value();
    stGridX_->setText(QString::number(v) + QStringLiteral(" mm"));
    // The step is already in millimetres, so it goes to the imperial label unconverted.
    showImperial(stGridX_Imp, v);
}

void winOutput::cbGridSkin_Action()
{
    // Connected to clicked, so the warning appears when the user works the box and not when code
    // sets it.
    const bool on = cbGridSkin->isChecked();
    if (on)
        DialogService::instance().showMessage(
            QStringLiteral("WARNING\r\rFor most purposes, you do not want the grid output to be adjusted for a "
                           "skin.\r\rOne exception might be if you were planning to manually draw the cross-sections "
                           "for a kayak using this data and wanted to have the cross-sections to be smaller to "
                           "accommodate  a skin."));
    // The caption, read-out, arrows and imperial label belong together and are shown or hidden as
    // one.
    for (QWidget* c : {static_cast<QWidget*>(stGridSkin), static_cast<QWidget*>(stGridSkin_),
                       static_cast<QWidget*>(laGridSkin), static_cast<QWidget*>(stGridSkinImp)})
        c->setVisible(on);
    // The XYZ choice disappears while the skin is on. The pair layout is selected first, so the
    // selected button is never the hidden one.
    if (on && rbXYZ->isChecked())
        rbXY_Pair->setChecked(true);
    rbXYZ->setVisible(!on);
    // The loop above has just made the imperial label visible with the others; this timer hides it
    // again.
    tiImpVisible->start();
}

void winOutput::laGridSkin_click()
{
    const int v = laGridSkin->value();
    stGridSkin_->setText(QString::number(v) + QStringLiteral(" mm"));
    showImperial(stGridSkinImp, v);
}

// --- print skin and scale ----------------------------------------------

void winOutput::cbPaperSkin_Action()
{
    const bool on = cbPaperSkin->isChecked();
    for (QWidget* c : {static_cast<QWidget*>(stPaperSkin), static_cast<QWidget*>(stPaperSkin_),
                       static_cast<QWidget*>(laPaperSkin), static_cast<QWidget*>(stPaperSkinImp)})
        c->setVisible(on);
    // The preview is redrawn when the timer fires, after unticking too, so that the skin line goes
    // away again.
    tiSkinDraw->start();
    tiImpVisible->start();
}

void winOutput::laPaperSkin_click()
{
    const int v = laPaperSkin->value();
    stPaperSkin_->setText(QString::number(v) + QStringLiteral(" mm"));
    showImperial(stPaperSkinImp, v);
    // Starting a running QTimer restarts it, so quick repeated clicks on the arrows end in one
    // redraw instead of one for each step.
    tiSkinDraw->start();
}

void winOutput::laScale_click()
{
    const int step = laScale->value();
    stScale->setText(PaperScale::name(step));
    // Step 10 is what the button sets, so at that step it has nothing to do and is disabled. At
    // any other step it is enabled.
    pbLifesize->setEnabled(step != 10);
    // The length text is worked out from the stored hull length, the step and the unit preference,
    // so it has to be renewed with each new step.
    stScaleLength->setText(PaperScale::lengthText(step, design().storedNow(WriteReadCore::iLength),
                                                  App::instance().Prefer->Imperial));
}

void winOutput::pbLifesize_Action()
{
    // Sets the button, the arrows and both texts itself, leaving the same state as laScale_click
    // at step 10 without relying on setValue to raise a click.
    pbLifesize->setEnabled(false);
    laScale->setValue(10);
    stScale->setText(PaperScale::name(10));
    stScaleLength->setText(PaperScale::lengthText(10, design().storedNow(WriteReadCore::iLength),
                                                  App::instance().Prefer->Imperial));
}

// --- print files -------------------------------------------------------

void winOutput::pbPrintFile_Action()
{
    whileBusy([this] {
        try {
            FilePrintXS();
        } catch (const std::exception&) {
            FailureReporter::show(QStringLiteral("Exception: winOutput pbPrintFile Action"));
        }
    });
}

// Follows the order of the grid writers: path, settings, text, write, message.
void winOutput::FilePrintXS()
{
    try {
        const QString path = chooseSavePath(
            QStringLiteral("Save the Halvoren Print File (HVPF) to Location of your Choice"),
            OutputFileName::suggested(DesignClock::now(), QString(), designName(), 13,
                                      QString::fromLatin1(PrintSections::tag)),
            QStringLiteral("Saving Halvoren Print File"));
        if (path.isEmpty())
            return;
        // One settings object serves both the file text and the message, so the message describes
        // what was written even though the clock runs on.
        const PrintSettings settings = printSettings(QFileInfo(path).fileName());
        const QString text = PrintSections::text(DesignOutputHull(design()), settings);
        if (writeWhole(path, text, QStringLiteral("FilePrintXS")))
            DialogService::instance().showMessage(PrintSections::message(settings));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winOutput FilePrintXS"));
    }
}

void winOutput::FilePrintXS_Skin_()
{
    try {
        const int skin = laPaperSkin->value();
        // No file name is known yet. The name is made next from the creation time in these
        // settings, so the file's name and its contents carry the same moment.
        PrintSettings settings = printSettings(QString());
        settings.skin = skin;
        const QString name = PrintSectionsFolder::fileName(settings.created, designName());
        const QString folder = AppFolders::dataSubfolder(QString::fromLatin1(PrintSectionsFolder::folderName));
        const QString path = QDir(folder).filePath(name);
        // A taken name ends the writing before any text is built. The throw lands in the catch
        // below, which reports the method.
        if (FreeFileName::isTaken(path))
            throw CheckedFailure("the file exists already");
        const QString text = PrintSectionsFolder::text(DesignOutputHull(design()), settings);
        if (writeWhole(path, text, QStringLiteral("FilePrintXS_Skin_")))
            DialogService::instance().showMessage(PrintSectionsFolder::message(settings, name));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winOutput FilePrintXS_Skin_"));
    }
}

void winOutput::pbPrintProfile_Action()
{
    whileBusy([this] {
        try {
            // Has to come before the boxes are cleared, because the writer reads both ends from
            // them through printSettings.
            FilePrintProfile();
            // A cancelled or failed save also returns normally, so the boxes are cleared then too.
            // setChecked raises no clicked signal, so endBoxAction does not run and the next lines
            // do its work.
            cbBow->setChecked(false);
            cbStern->setChecked(false);
            // Disabled on the button itself, so it stays off when whileBusy enables the body
            // again.
            pbPrintProfile->setEnabled(false);
            // Redraws the locator, whose bow and stern marks depend on the two boxes.
            tiRedrawSection->start();
        } catch (const std::exception&) {
            FailureReporter::show(QStringLiteral("Exception: winOutput pbPrintProfile Action"));
        }
    });
}

void winOutput::FilePrintProfile()
{
    try {
        const QString path = chooseSavePath(
            QStringLiteral("Save the Profile Halvoren Print File (pfHVPF) to Location of your Choice"),
            OutputFileName::suggested(DesignClock::now(), QString(), designName(), 13,
                                      QString::fromLatin1(PrintProfile::tag)),
            QStringLiteral("Saving Profile Halvoren Print File"));
        if (path.isEmpty())
            return;
        // Carries both end boxes and the length in centimetres to the text builder and to the
        // message.
        const PrintSettings settings = printSettings(QFileInfo(path).fileName());
        const QString text = PrintProfile::text(DesignOutputHull(design()), settings);
        if (writeWhole(path, text, QStringLiteral("FilePrintProfile")))
            DialogService::instance().showMessage(PrintProfile::message(settings));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winOutput FilePrintProfile"));
    }
}

void winOutput::endBoxAction(QCheckBox* box)
{
    // One ticked end is enough to print; with neither ticked there is nothing to write.
    pbPrintProfile->setEnabled(cbBow->isChecked() || cbStern->isChecked());
    // The stepper counts centimetres and the imperial label takes millimetres, so 30 becomes 300.
    // Unticking a box shows no label.
    if (box->isChecked())
        showImperial(stProfileLengthImp, laProfileLength->value() * 10);
    tiRedrawSection->start();
}

void winOutput::laProfileLength_click()
{
    const int v = laProfileLength->value();
    stProfileLength_->setText(QString::number(v) + QStringLiteral(" cm"));
    showImperial(stProfileLengthImp, v * 10);
    // The length changes the bands on the locator, so it is drawn again, once for a quick run of
    // clicks.
    tiRedrawSection->start();
}

// --- DXF ---------------------------------------------------------------

void winOutput::slDXF_Accurate_TellWindowValueChanged()
{
    // A higher slider value gives a smaller tolerance, and the root makes it fall fastest at the
    // low end. Value 25 gives (10 - 5) * 3 + 0.1 = 15.1, value 50 about 8.9 and value 100 gives
    // 0.1, so the added 0.1 keeps it above zero there.
    const double a = (10 - std::sqrt(static_cast<double>(slDXF_Accurate->value()))) * 3 + 0.1;
    // The first figure is half the second: about 4.4 and 8.9 at the slider's opening value of 50.
    // TheDXF must exist by now; Event_Open creates it.
    TheDXF->SetAccuracyProfileXS(a / 2, a);
}

void winOutput::pbDXF_File_Action()
{
    // The mesh object is made in Event_Open, so before the first opening there is nothing to
    // export.
    if (!TheDXF)
        return;
    whileBusy([this] {
        TheDXF->ShowMsgBoxes = false;
        // The bar gets its first value before it is shown, so it does not appear with the last
        // run's figure.
        prbDXF->setValue(10);
        prbDXF->setVisible(true);
        // The export holds the event loop until it is done. repaint draws at once, where update
        // would wait for the loop and the bar would seem to stand still.
        prbDXF->repaint();
        // The callback runs inside the export on this window's own bar, so each reported
        // percentage is drawn before the work goes on.
        DxfExport::run(*TheDXF, design(), [this](int percent) {
            prbDXF->setValue(percent);
            prbDXF->repaint();
        });
        prbDXF->setVisible(false);
    });
}
