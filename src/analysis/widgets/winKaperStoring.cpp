// The resistance window's writes to table Kaper: storing the open design,
// storing a design entered by hand, and the note of the selected design.

#include "analysis/KaperBoat.h"
#include "analysis/KaperRows.h"
#include "analysis/KaperStore.h"
#include "analysis/StabilityNotes.h"
#include "analysis/widgets/KaperComparison.h"
#include "analysis/widgets/winKaper.h"
#include "app/App.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/Ef_KayakName.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/general/Questions.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "persistence/MemoryDatabase.h"

#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

// The order is part of the contract: values are paired with these columns by position, so
// basicTamsk has to follow it over all 14 entries. The first eight are the resistance inputs, and
// pbSaveManual_Action cuts them off with mid(0, 8). A column moved or inserted among those eight
// would file hand-entered values under the wrong heading.
const QStringList AllValueColumns{QStringLiteral("LWL"),  QStringLiteral("EWL"),   QStringLiteral("WetSur"),
                                  QStringLiteral("Disp"), QStringLiteral("BWL"),   QStringLiteral("Cp"),
                                  QStringLiteral("LCB"),  QStringLiteral("AngB"),  QStringLiteral("AngS"),
                                  QStringLiteral("LOA"),  QStringLiteral("Draft"), QStringLiteral("BOA"),
                                  QStringLiteral("Cx"),   QStringLiteral("Cb")};

// Local time as text with the fields from year down to second, all zero-padded, so that comparing
// two such strings as text also compares them in time.
QString moment()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Reached through the open design on every call and not kept, so the callers here work on the
// database that the design's core holds at that moment.
const MemoryDatabase& memory()
{
    return App::instance().Vorn->kayakCore->rsqlDB;
}

void noMemory(const char* control)
{
    FailureReporter::show(QStringLiteral("Cannot find the table Kaper so cannot save the design. %1 - Action")
                              .arg(QLatin1String(control)));
}

// The insertion's failure in the program's words; true when the row is in.
bool inserted(KaperStore::Outcome outcome)
{
    // Both failures get their own message and still fall through to the return below, so a caller
    // has nothing to report itself and just stops on false.
    if (outcome == KaperStore::Outcome::InsertFailed)
        FailureReporter::show(QStringLiteral("Insertion failed - method: pbSaveCurrent"));
    else if (outcome == KaperStore::Outcome::CommitFailed)
        FailureReporter::show(QStringLiteral("Commitment failed - method: pbSaveCurrent"));
    return outcome == KaperStore::Outcome::Done;
}

}  // namespace

// ---- the open design ------------------------------------------------------------

void winKaper::pbSaveCurrent_Action()
{
    // The body runs inside the handler wrapper, so each return below leaves only the lambda. The
    // order matters: look for the table, look for equal rows, ask the user, and only then insert.
    handlers.shown("pbSaveCurrent Action", [this] {
        const QString name = App::instance().Vorn->kayakCore->coreNow_Str.get2(0);
        if (!memory().hasDatabaseFile()) {
            noMemory("pbSaveCurrent");
            return;
        }
        QList<KaperStore::Duplicate> rows;
        // Only the first eight values, the resistance inputs, are compared. Two designs that
        // differ just in LOA, Draft, BOA, Cx, Cb or AngS therefore still count as duplicates.
        // basicTamsk must hold at least eight entries for this range to be valid.
        const QList<int> inputs(basicTamsk.begin(), basicTamsk.begin() + 8);
        if (KaperStore::duplicates(memory(), inputs, rows) != KaperStore::Outcome::Done) {
            FailureReporter::show(QStringLiteral("Exception: winKaper pbSaveCurrent Action"));
            return;
        }
        int sameNameKey = 0;
        bool sameName = false;
        QStringList others;
        // Splits the equal rows into those bearing the open design's name, which rule out a second
        // row, and those under other names, which only call for a question. If several rows bear
        // the name, the key of the last one is kept.
        for (const KaperStore::Duplicate& row : rows) {
            if (row.name == name) {
                sameName = true;
                sameNameKey = row.key;
            } else {
                others << row.name;
            }
        }
        if (sameName) {
            // No second row is inserted; the existing one is passed the current moment instead. A
            // failure here is reported, yet the message below still follows, since the design is
            // in the table either way.
            if (KaperStore::touch(memory(), sameNameKey, moment()) != KaperStore::Outcome::Done)
                FailureReporter::show(QStringLiteral(
                    "Problem with pbSaveCurrent. Did not find Kaper record after sending a valid ID"));
            DialogService::instance().showMessage(
                QStringLiteral("There is already an identical kayak with the same name, ") + name
                + QStringLiteral(", in the Kaper database so this will not be saved."));
            pbSaveCurrent->hide();
            return;
        }
        // The names are joined into one sentence whose verb follows their number: one row gives
        // "Alfa has the same parameters", two give "Alfa & Beta have the same parameters".
        if (!others.isEmpty()) {
            const QString explanation = QStringLiteral("Are you sure that you want to add this kayak's data? ")
                                        + others.join(QStringLiteral(" & "))
                                        + (others.size() == 1 ? QStringLiteral(" has") : QStringLiteral(" have"))
                                        + QStringLiteral(" the same parameters so it seems redundant.");
            // A refusal ends the handler with nothing written and the button still showing, so the
            // user can change his mind.
            if (!GeneralMethods::fSaveOrDontSave(
                    QStringLiteral("Do you really want to save this design's Kaper parameters?"), explanation))
                return;
        }
        // The button goes away only once the row is in the table; after a failed insertion it
        // stays for another try.
        if (CurrentDesignPlacedInFirstRowOfReserveListbox())
            pbSaveCurrent->hide();
    });
}

// Inserts the open design with all its columns and puts it at the top of the reserve list. It
// makes no check for duplicates, which is left to the caller. The result starts as false, so a
// failure caught by the wrapper before the insertion is done also reads as not stored.
bool winKaper::CurrentDesignPlacedInFirstRowOfReserveListbox()
{
    bool stored = false;
    handlers.shown("CurrentDesignPlacedInFirstRowOfReserveListbox", [&] {
        const QString name = App::instance().Vorn->kayakCore->coreNow_Str.get2(0);
        // Read once and used for both the table row and the list row, so the two show the same
        // time even if a second passes in between.
        const QString when = moment();
        int key = 0;
        QSqlError error;
        if (!inserted(KaperStore::insert(memory(), name, when, AllValueColumns,
                                         QList<int>(basicTamsk.begin(), basicTamsk.end()), key, error)))
            return;
        // Set before the list is touched: from here on the row is in the table, and trouble in
        // showing it must not make the caller think it was not stored.
        stored = true;
        comparison->insertReserveRow(
            0, key,
            KaperRows::current(key, name, when, basicTamsk, comparison->curveTable.slot(ResistanceSlots::Current)));
    });
    return stored;
}

// ---- a design entered by hand ---------------------------------------------------

void winKaper::EnableSaveManualEnoughInfo()
{
    // Zero stands for "not entered". LCB and Le are left out of the test because
    // pbSaveManual_Action fills them with defaults when they are zero.
    handlers.shown("EnableSaveManualEnoughInfo", [this] {
        bool enough = !efName->text().isEmpty();
        for (const EditField_PosReal* f : {efLWL, efEWL, efWetSur, efDisp, efBWL, efCp})
            enough = enough && f->value != 0.0;
        pbSaveManual->setEnabled(enough);
    });
}

void winKaper::pbSaveManual_Action()
{
    handlers.shown("pbSaveManual Action", [this] {
        const QString name = efName->text();
        if (name.isEmpty()) {
            DialogService::instance().showMessage(QStringLiteral("A name has to be provided for the design."));
            return;
        }
        // The button is already enabled by a single character, so a one-letter name gets as far as
        // this and is turned away here.
        if (name.size() < 2) {
            DialogService::instance().showMessage(QStringLiteral("A name has to contain at least 2 characters."));
            return;
        }
        // Value2Text brings the field in line with the value, so the user sees the default that
        // goes into the table.
        if (efLe->value == 0.0) {
            efLe->value = 10.0;
            efLe->Value2Text();
        }
        if (efLCB->value == 0.0) {
            efLCB->value = 0.5;
            efLCB->Value2Text();
        }
        // A waterline shorter than the effective one: both take the value
        // nearer to 16 ft.
        if (efLWL->value < efEWL->value) {
            // With LWL 16.5 and EWL 18 the distances are 0.5 and 2, so EWL becomes 16.5. With 15
            // and 15.5 they are 1 and 0.5, so LWL becomes 15.5. On a tie, such as 15 and 17, the
            // effective length wins and both become 17.
            if (std::abs(efLWL->value - 16.0) < std::abs(efEWL->value - 16.0)) {
                efEWL->value = efLWL->value;
                efEWL->Value2Text();
            } else {
                efLWL->value = efEWL->value;
                efLWL->Value2Text();
            }
        }
        // Taken only after the corrections above, so the checks judge the values that will be
        // stored. The corrections stay in the fields even if a check then turns the entry down.
        const double lwl = efLWL->value;
        const double bwl = efBWL->value;
        const double wetSur = efWetSur->value;
        const double disp = efDisp->value;
        // The surface has to lie between a tenth of and twice the rectangle LWL * BWL, limits
        // included. For 16 by 2 the rectangle is 32, which admits 3.2 to 64.
        if (wetSur > lwl * bwl * 2 || wetSur < lwl * bwl * 0.1) {
            DialogService::instance().showMessage(
                QStringLiteral("The Wetted Surface is out of line with the other values"));
            return;
        }
        // The same rectangle times 60 is the upper limit and a tenth of that the lower one: 16 by
        // 2 admits 192 to 1920.
        if (disp > lwl * bwl * 60 || disp < lwl * bwl * 0.1 * 60) {
            DialogService::instance().showMessage(
                QStringLiteral("The Displacement is out of line with the other values"));
            return;
        }
        if (bwl > lwl * 0.5) {
            DialogService::instance().showMessage(QStringLiteral("The BWL is out of line with the other values."));
            return;
        }
        if (!memory().hasDatabaseFile()) {
            noMemory("pbSaveManual");
            return;
        }
        // Listed in the order of the first eight entries of AllValueColumns, with Le going to
        // AngB.
        const KaperRows::Inputs inputs{lwl,       efEWL->value, wetSur,       disp,
                                       bwl,       efCp->value,  efLCB->value, efLe->value};
        QList<int> stored;
        // The table takes whole thousandths: 16.25 is stored as 16250. Rounding matters, because a
        // product that falls just below a whole number would lose a thousandth if it were cut off.
        for (double v : inputs)
            stored << int(std::lround(v * 1000.0));
        const QString when = moment();
        int key = 0;
        QSqlError error;
        if (!inserted(KaperStore::insert(memory(), name, when, AllValueColumns.mid(0, 8), stored, key, error)))
            return;
        // The curves are computed from the values as entered, not from the rounded thousandths,
        // and only after the row is in.
        const ResistanceSlots::Curves curves = KaperRows::resistances(*genericKaper, inputs);
        comparison->insertReserveRow(0, key, KaperRows::manual(key, name, when, inputs, curves));
        efName->clear();
        // Reached only after a successful insertion, so a rejected or failed entry stays in the
        // fields to be corrected. The values are zeroed along with the texts because
        // EnableSaveManualEnoughInfo looks at the values.
        for (EditField_PosReal* f : {efLWL, efEWL, efWetSur, efDisp, efBWL, efCp, efLCB, efLe}) {
            f->value = 0.0;
            f->clear();
        }
        pbSaveManual->setEnabled(false);
    });
}

// ---- notes ----------------------------------------------------------------------

void winKaper::tiShowHideNote_Action()
{
    // The key returned here is remembered in chosenID, which pbSaveNote_Action later uses to
    // decide which row the edited note belongs to.
    chosenID = showChosenNote(*comparison, {efKaperNote, stNote, pbSaveNote},
                              [](int key, QString& note) { KaperStore::readNote(memory(), key, note); });
}

void winKaper::pbSaveNote_Action()
{
    handlers.shown("pbSaveNote Action", [this] {
        // An empty result means there is no line to show, and the list is then left as it is.
        const std::optional<QString> line = storeNote(
            efKaperNote,
            [this](const MemoryDatabase& memory, const QString& note) {
                return KaperStore::saveNote(memory, chosenID, note) == KaperStore::Outcome::Done;
            },
            QStringLiteral("Exception: winKaper pbSaveNote Action"));
        if (!line)
            return;
        // The row is looked up afresh by its key and may be gone from the list, in which case
        // there is nothing to update.
        if (QTreeWidgetItem* row = comparison->reserveRowOf(chosenID))
            comparison->showNote(row, *line);
    });
}
