/*
 * Runs the particulars window in two stages: opening computes the design's figures and shows them
 * at once, then a timer shot builds the hull polygons, fills in volume, surface, centre of gravity
 * and the waterline table, and enables the report button. Both stages write into the same set of
 * texts, from which the labels and the report are fed. The note follows its own path: the text
 * last shown is remembered, and only a differing text is handed to the design. Closing stops the
 * timer before it releases the polygons, and deals with the note last.
 */
#include "analysis/widgets/winParticular.h"

#include "analysis/Particulars.h"
#include "analysis/ParticularsReport.h"
#include "app/App.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "core/DesignClock.h"
#include "core/FailureReporter.h"
#include "core/WindowManager.h"
#include "core/widgets/WindowLayout.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/PolyKayak.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <exception>

// A QPointer turns null by itself when the window is destroyed, so instance() can test it without
// touching a dead object.
QPointer<winParticular> winParticular::single;

namespace {

const QString ClassName = QStringLiteral("winParticular");

}  // namespace

winParticular* winParticular::instance()
{
    if (!isLive(single))
        single = new winParticular;
    return single;
}

winParticular::winParticular()
    : ShellWindow(WindowManager::Particular, QStringLiteral(": Particulars"), Title::AfterDesignName, true)
{
    // The order is binding: Layout makes the content area that the controls are placed in, and the
    // steps after CreateControls, the connections among them, use controls that would still be
    // null before it.
    Layout();
    CreateControls();
    seMenu->setVisible(false);
    taNote_Open();
    lbDispDiffWaterline_Open();
    connect(tiVolume, &QTimer::timeout, this, &winParticular::tiVolume_Action);
    connect(pbSaveToFile, &QPushButton::clicked, this, &winParticular::pbSaveToFile_Action);
}

void winParticular::taNote_Open()
{
    handlers.controlBlock("taNote", "Open", [this] {
        showNote(App::instance().Vorn->kayakCore->coreNow_Str.get2(1));
        taNote->maxChar = 2000;
    });
}

// Sets the baseline for later comparison along with the text, so whatever was typed and not yet
// handed over is replaced and no longer counts as a change.
void winParticular::showNote(const QString& note)
{
    taNote->setText(note);
    // Read back from the control and not taken from the argument: if the control alters the text
    // on the way in, comparing with the original would make an untouched note look edited.
    shownNote = taNote->text();
    // With no note there is nothing to keep here.
    const bool noted = !note.isEmpty();
    taNote->setVisible(noted);
    stNote->setEnabled(noted);
    WindowLayout::setTextColor(stNote, noted ? QColor(0, 0, 0) : QColor(192, 192, 192));
}

void winParticular::showDesignAgain()
{
    handlers.controlBlock("taNote", "showDesignAgain",
                          [this] { showNote(App::instance().Vorn->kayakCore->coreNow_Str.get2(1)); });
}

void winParticular::handTypedOver(const DesignWrite& write)
{
    // A note the user left as shown is the design's: writing it back
    // would put a stale one over the note written elsewhere.
    const QString note = taNote->text();
    if (note == shownNote)
        return;
    // Text 1 is the entry that taNote_Open and showDesignAgain read the note from, so the index
    // has to stay the same in all three places.
    App::instance().Vorn->kayakCore->nowTexts(write).set(1, QStringLiteral("DesignNote"), note);
    // Handed over once the design keeps it: a refused command leaves the
    // note still to hand over.
    DesignDoor::afterKept([window = QPointer<winParticular>(this), note] {
        if (window)
            window->shownNote = note;
    });
}

void winParticular::taNote_Close()
{
    handlers.controlBlock("taNote", "Close", [this] {
        // Tested before the design is involved, so closing with an untouched note starts no design
        // command. handTypedOver makes the same test again because it can also be called directly.
        if (taNote->text() == shownNote)
            return;
        DesignDoor::run(*App::instance().Vorn, [this](const DesignWrite& write) { handTypedOver(write); });
    });
}

void winParticular::lbDispDiffWaterline_Open()
{
    try {
        // With sorting on, a QTableWidget may move a row as soon as a cell is set, and the second
        // cell of a waterline would then land in another row.
        lbDispDiffWaterline->setSortingEnabled(false);
        lbDispDiffWaterline->setHorizontalHeaderLabels({QStringLiteral("WtrLn (cm)"), QStringLiteral("Disp (kg)")});
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(ClassName, QStringLiteral("lbDispDiffWaterline Open")));
    }
}

// Event_Open hides exactly these labels and tiVolume_Action shows them again; one list keeps the
// two in step.
QList<QLabel*> winParticular::totalVolumeRows() const
{
    return {stTotalVolume, stTotalVolumeCubeM, stTotalVolumeCubeFt, stTotalVolume_, stTotalVolumeLbs};
}

void winParticular::showOpeningTexts()
{
    const ParticularsText& t = texts;
    // Pairs each read-out with its text. A read-out missing here and in the timer's handler would
    // keep the placeholder from the layout. Volume, entire surface and centre of gravity are
    // absent because their texts are not ready until the timer has fired.
    const std::pair<QLabel*, const QString*> shown[] = {
        {stLenMet, &t.lenMet},
        {stWthMet, &t.wthMet},
        {stWaterlineLenMet, &t.waterlineLenMet},
        {stBeamAtWL_Met, &t.beamAtWL_Met},
        {stDftMet, &t.dftMet},
        {stCenterBuoyMet, &t.centerBuoyMet},
        {stCOB_WL_Len_, &t.COB_WL_Len_},
        {stLongCenterFloatMet, &t.longCenterFloatMet},
        {stLCF_WL_Len_, &t.LCF_WL_Len_},
        {stCenterLateralMet, &t.centerLateralMet},
        {stWaterplaneMet, &t.waterplaneMet},
        {stWaterPlaneCo_, &t.waterPlaneCo_},
        {stLateralPlaneMet, &t.lateralPlaneMet},
        {stLateralPlaneCo_, &t.lateralPlaneCo_},
        {stTotWetSurMet, &t.totWetSurMet},
        {stDispMet, &t.dispMet},
        {stPrisC_, &t.prisC_},
        {stBowPrisC_, &t.bowPrisC_},
        {stSternPrisC_, &t.sternPrisC_},
        {stMSC_, &t.MSC_},
        {stBC_, &t.BC_},
        {stHalfAngEnt_, &t.halfAngEnt_},
        {stHalfAngExit_, &t.halfAngExit_},
        {stDispLenRatio_, &t.dispLenRatio_},
        {stFatnessRatio_, &t.fatnessRatio_},
        {stLenImp, &t.lenImp},
        {stWthImp, &t.wthImp},
        {stWaterlineLenImp, &t.waterlineLenImp},
        {stBeamAtWL_Imp, &t.beamAtWL_Imp},
        {stDftImp, &t.dftImp},
        {stCenterBuoyImp, &t.centerBuoyImp},
        {stLongCenterFloatImp, &t.longCenterFloatImp},
        {stCenterLateralImp, &t.centerLateralImp},
        {stWaterplaneImp, &t.waterplaneImp},
        {stLateralPlaneImp, &t.lateralPlaneImp},
        {stTotWetSurImp, &t.totWetSurImp},
        {stDispImp, &t.dispImp},
    };
    for (const auto& [readOut, text] : shown)
        readOut->setText(*text);
}

void winParticular::Event_Open()
{
    try {
        App& app = App::instance();
        // The texts must be filled before showOpeningTexts copies them into the labels.
        texts.fillOpening(Particulars::compute(*app.Vorn), app.Prefer->Imperial);
        showOpeningTexts();
        app.WM->NewWindowIs(windowCode());
        move(1, 44);
        for (QLabel* l : totalVolumeRows())
            l->setVisible(false);
        // The title ends in an ellipsis while the volume is outstanding; tiVolume_Action replaces
        // it.
        setWindowTitle(app.designName() + QStringLiteral(": Calculating the Total Volume") + QChar(0x2026));
        // Started last, so the window can be painted with its first figures before the polygon
        // build occupies the same thread. If a step above throws, the timer is not started and the
        // report button stays disabled.
        tiVolume->start();
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(ClassName, QStringLiteral("Open")));
    }
}

// Only copies texts, so fillVolume has to have run before it.
void winParticular::SupplyDisplacementText()
{
    stTotalVolume_->setText(texts.totalVolume_);
    stTotalVolumeCubeM->setText(texts.totalVolumeCubeM);
    stTotalVolumeLbs->setText(texts.totalVolumeLbs);
    stTotalVolumeCubeFt->setText(texts.totalVolumeCubeFt);
}

void winParticular::tiVolume_Action()
{
    try {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        PolyKayak& hull = *k.PolyVorn;
        // The totals and waterline volumes read below are results of this build.
        hull.BuildFor(k);
        const int imperial = app.Prefer->Imperial;
        texts.fillVolume(hull.totalDisplacementKG, hull.totalSurfaceCM2, hull.totalCenterGravity,
                         k.storedNow(WriteReadCore::iRockMaxDrft), imperial);
        texts.fillWaterlines(hull.VolWaterlineMM3);
        SupplyDisplacementText();
        for (QLabel* l : totalVolumeRows() + QList<QLabel*>{stEntireSurface, stEntireSurfaceImp, stEntireSurfaceMet,
                                                           lzCenterGravity, lzCenterGravityImp, lzCenterGravityMet})
            l->setVisible(true);
        setWindowTitle(app.designName() + QStringLiteral(": Particulars"));
        stEntireSurfaceMet->setText(texts.entireSurfaceMet);
        lzCenterGravityMet->setText(texts.centerGravityMet);
        stEntireSurfaceImp->setText(texts.entireSurfaceImp);
        lzCenterGravityImp->setText(texts.centerGravityImp);
        // Emptied first, so that another shot replaces the rows and does not append to them.
        lbDispDiffWaterline->setRowCount(0);
        for (const ParticularsText::WaterlineRow& r : texts.waterlines) {
            const int row = lbDispDiffWaterline->rowCount();
            lbDispDiffWaterline->insertRow(row);
            for (int column = 0; column < 2; ++column) {
                // The table takes ownership of the cell in setItem and deletes it when its row is
                // removed.
                auto* cell = new QTableWidgetItem(column == 0 ? r.first : r.second);
                cell->setTextAlignment(Qt::AlignCenter);
                lbDispDiffWaterline->setItem(row, column, cell);
            }
        }
        // Enabled as the very last step: a report can be asked for only when both stages have
        // filled the texts, and an exception on the way leaves the button off.
        pbSaveToFile->setEnabled(true);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(ClassName, QStringLiteral("tiVolume eventName")));
    }
}

void winParticular::pbSaveToFile_Action()
{
    // The note is taken from the control, so the report carries what is typed there even if the
    // design does not have it yet.
    ParticularsReport::save(*App::instance().Vorn, texts, taNote->text(), [] { return DesignClock::now(); });
}

void winParticular::Event_Close()
{
    try {
        // Off first, so an armed shot never builds polygons for a closed window.
        tiVolume->stop();
        App::instance().Vorn->PolyVorn->DestroyThePolys();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winParticular winParticular: Close"));
        FailureReporter::show(FailureReporter::handlerBlock(QStringLiteral("winParticular"),
                                                            QStringLiteral("winParticular"), QStringLiteral("Close"),
                                                            QStringLiteral("winParticular.Close")));
    }
    // Stands outside the try block, so the user's note is still handed over when releasing the
    // polygons throws.
    taNote_Close();
}
