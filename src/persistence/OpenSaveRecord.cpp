/*
 * Brings the OpenSave row of a design into line with the file just saved. recordSave() collects
 * the keys of the rows with that name and lets their number decide: none leads to an insert, one
 * to an update, and more to a message with nothing written. Both changes go through writeRow(),
 * which commits or rolls back. Failures end in a message and not in a return value, so the caller
 * does not learn of them.
 */
#include "persistence/OpenSaveRecord.h"

#include "core/DesignClock.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "persistence/MemoryDatabase.h"
#include "persistence/SQL_Strings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

struct Dimensions {
    int length;
    int waterlineLength;
    int waterlineWidth;
    int seamWidth;
};

Dimensions dimensionsOf(const Str1Int1Array& store)
{
    // The store holds the two ends of the waterline, not its length: enter at 300 and leave at
    // 4800 give 4500.
    return {store.get2(DesignStore::iLength), store.get2(DesignStore::iLeave) - store.get2(DesignStore::iEnter),
            store.get2(DesignStore::iWtrLnMaxWth), store.get2(DesignStore::iSeamMaxWth)};
}

// Runs the statement in one transaction; the failure message of the step
// that failed is shown and nothing is kept.
void writeRow(QSqlDatabase& db, const SqlStatement& statement, const QString& execFailure)
{
    if (!db.transaction()) {
        FailureReporter::show(QStringLiteral("Database Error: ") + db.lastError().text());
        return;
    }
    QSqlQuery query(db);
    if (!statement.exec(query)) {
        FailureReporter::show(execFailure);
        // Ends the transaction, so that the next one can start on this shared connection.
        db.rollback();
        return;
    }
    if (!db.commit()) {
        FailureReporter::show(QStringLiteral("Commitment failed - method: saveDesign"));
        db.rollback();
    }
}

}  // namespace

void OpenSaveRecord::recordSave(const MemoryDatabase& memory, const Str1Int1Array& nowValues,
                                const Str2Array& nowTexts, const QString& name)
{
    if (!memory.isUsable())
        return;
    QSqlDatabase db = memory.rsqlDB();
    QSqlQuery select(db);
    if (!SQL_Strings::sqlDesignOpenSave(name).exec(select)) {
        FailureReporter::show(QStringLiteral("Database Error: ") + select.lastError().text());
        return;
    }
    // The keys stay variants, because the one found is bound unchanged in the UPDATE.
    QVariantList keys;
    while (select.next())
        keys.append(select.value(QStringLiteral("opID")));
    // Ends the read before writeRow() starts a transaction on the same connection.
    select.finish();

    // Year first and padded with zeros, so the order of the texts is the order of the times.
    // RecentDesigns cuts a fixed number of characters from the end of such a text.
    const QString when = DesignClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Row 1 of the texts is the design note; row 0 is the name.
    const QString note = SqlStatement::boundText(nowTexts.get2(1));
    const Dimensions d = dimensionsOf(nowValues);
    if (keys.isEmpty()) {
        DialogService::instance().showMessage(
            QStringLiteral("I do not recall a design of the name - ") + name
            + QStringLiteral(" - so I will enter it into my memory file for future reference."));
        // A new row gets the same moment as its last save and last open. The literal 1 takes no
        // bound value, so nine columns need eight values; opID is left to the database.
        writeRow(db,
                 SqlStatement(QStringLiteral("INSERT INTO OpenSave (Design, LastSave, LastOpen, InDesignFolder, DsgnNote, "
                                             "LOA, WtrLnLth, WtrLnWth, SeamWth) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?)"),
                              {name, when, when, note, d.length, d.waterlineLength, d.waterlineWidth, d.seamWidth}),
                 QStringLiteral("Insertion failed - method: saveDesign"));
    } else if (keys.size() == 1) {
        // LastOpen is not touched, so saving does not count as opening. The key comes last, to
        // match the last placeholder.
        writeRow(db,
                 SqlStatement(QStringLiteral("UPDATE OpenSave SET DsgnNote = ?, LastSave = ?, InDesignFolder = 1, LOA = ?, "
                                             "WtrLnLth = ?, WtrLnWth = ?, SeamWth = ? WHERE opID = ?"),
                              {note, when, d.length, d.waterlineLength, d.waterlineWidth, d.seamWidth, keys.first()}),
                 QStringLiteral("Update failed - method: saveDesign"));
    } else {
        FailureReporter::show(QStringLiteral("There should not be more than one design with the same name"));
    }
}
