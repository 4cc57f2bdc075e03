/*
 * Lists the designs remembered in OpenSave and drops the rows whose design is no longer in the
 * design folder. listAndPrune() reads the whole table first and changes it afterwards in one
 * transaction; the key it puts in each row is what figures() and remove() look up by. The writing
 * methods show the database error, roll back and return false when a step fails, while figures()
 * returns false without a message.
 */
#include "persistence/RecentDesigns.h"

#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "persistence/DesignFolders.h"
#include "persistence/MemoryDatabase.h"
#include "persistence/SQL_Strings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The first line, then the database's error code and message.
void showDatabaseError(const QString& firstLine, const QSqlError& error)
{
    FailureReporter::show(firstLine + QStringLiteral("\nDatabase Error: ") + error.nativeErrorCode()
                          + QStringLiteral("\n\n") + error.databaseText());
}

}  // namespace

// Rows are appended, not cleared first, so the caller passes an empty list. They are filled before
// the transaction starts, so a false result can still leave rows in the list.
bool RecentDesigns::listAndPrune(MemoryDatabase& memory, QList<Row>& rows)
{
    QSqlDatabase db = memory.rsqlDB();
    // Keys are gathered here and the query is confined to its own block, so the read is over
    // before the table is changed.
    QList<int> gone;
    {
        QSqlQuery select(db);
        if (!SQL_Strings::sqlAllDesignMostRecentOpenFirst().exec(select)) {
            FailureReporter::show(QStringLiteral("Exception: winBegin Open"));
            return false;
        }
        while (select.next()) {
            const QString name = select.value(QStringLiteral("Design")).toString();
            const int key = select.value(QStringLiteral("opID")).toInt();
            // The time is cut to its last 17 characters, which drops the century: "2031-04-05
            // 14:07:09" shows as "31-04-05 14:07:09".
            if (DesignFolders::rfIsDesignInDesignFolder(name))
                rows.append({name, select.value(QStringLiteral("LastOpen")).toString().right(17), key});
            else
                gone.append(key);
        }
    }
    // Runs even when no key was gathered, so the delete below is carried out on each successful
    // listing.
    if (!db.transaction()) {
        showDatabaseError(QStringLiteral("Exception: winBegin Open failed when deleting from - OpenSave"), db.lastError());
        return false;
    }
    QSqlQuery statement(db);
    for (const int key : gone) {
        // The marks must come before the delete, which is not given the keys.
        const SqlStatement mark(QStringLiteral("UPDATE OpenSave SET InDesignFolder = 0 WHERE opID = ?"), {key});
        if (!mark.exec(statement)) {
            showDatabaseError(QStringLiteral("Exception: winBegin Open failed when deleting from - OpenSave"),
                              statement.lastError());
            db.rollback();
            return false;
        }
    }
    if (!SQL_Strings::sqlDeleteNotInDesignFolder().exec(statement)) {
        showDatabaseError(QStringLiteral("Exception: winBegin Open failed when deleting from - OpenSave"),
                          statement.lastError());
        // Takes back the marks as well as the delete.
        db.rollback();
        return false;
    }
    statement.finish();
    if (!db.commit()) {
        // The error is shown before the rollback, which could replace the connection's last error.
        showDatabaseError(QStringLiteral("Exception: winBegin Open failed when committing a deletion"), db.lastError());
        db.rollback();
        return false;
    }
    return true;
}

bool RecentDesigns::figures(MemoryDatabase& memory, int key, Figures& result)
{
    QSqlQuery select(memory.rsqlDB());
    if (!SQL_Strings::sqlOpenSaveSpecificDesign(key).exec(select))
        return false;
    // Cleared only once the query has run: a failed query leaves the caller's figures alone, and a
    // key without a row gives true with default figures.
    result = Figures();
    if (!select.next())
        return true;
    result.length = wholeCentimetres(select.value(QStringLiteral("LOA")).toInt());
    result.waterlineLength = wholeCentimetres(select.value(QStringLiteral("WtrLnLth")).toInt());
    result.waterlineWidth = tenthCentimetres(select.value(QStringLiteral("WtrLnWth")).toDouble());
    result.seamWidth = tenthCentimetres(select.value(QStringLiteral("SeamWth")).toDouble());
    result.note = select.value(QStringLiteral("DsgnNote")).toString();
    return true;
}

// The number of deleted rows is not checked, so true also covers a key that matched none. The
// failure context becomes the start of the message.
bool RecentDesigns::remove(MemoryDatabase& memory, int key, const QString& failureContext)
{
    QSqlDatabase db = memory.rsqlDB();
    if (!db.transaction()) {
        showDatabaseError(failureContext + QStringLiteral(" failed when deleting from - OpenSave"), db.lastError());
        return false;
    }
    QSqlQuery statement(db);
    if (!SQL_Strings::sqlDeleteFromDesign(QString::number(key)).exec(statement)) {
        showDatabaseError(failureContext + QStringLiteral(" failed when deleting from - OpenSave"),
                          statement.lastError());
        db.rollback();
        return false;
    }
    statement.finish();
    if (!db.commit()) {
        showDatabaseError(failureContext + QStringLiteral(" failed when committing a deletion"), db.lastError());
        db.rollback();
        return false;
    }
    return true;
}

QString RecentDesigns::wholeCentimetres(int mm)
{
    // The cast cuts and does not round: 4567 mm gives "456".
    return QString::number(static_cast<int>(mm * 0.1));
}

QString RecentDesigns::tenthCentimetres(double mm)
{
    // One decimal is kept, as widths are small: 613 mm gives "61.3".
    return NumberFormat::format(mm * 0.1, QStringLiteral("####.0"));
}
