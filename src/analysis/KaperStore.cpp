/*
 * Reads and writes rows of the resistance table through prepared statement objects and reports
 * each result as an Outcome. Every function first checks that a database file is there. The two
 * single-row updates share writeOne, while insert runs its own transaction because it also returns
 * a key and an error.
 */
#include "analysis/KaperStore.h"

#include "persistence/MemoryDatabase.h"
#include "persistence/sql/KaperStatements.h"

#include <QSqlQuery>

namespace KaperStore {

namespace {

// Runs the statement as one transaction that must change exactly one row.
Outcome writeOne(const MemoryDatabase& memory, const SqlStatement& statement)
{
    if (!memory.hasDatabaseFile())
        return Outcome::NoFile;
    QSqlDatabase db = memory.rsqlDB();
    db.transaction();
    QSqlQuery update(db);
    // A key that matches no row changes 0 rows and is undone like a failed statement.
    if (!statement.exec(update) || update.numRowsAffected() != 1) {
        db.rollback();
        return Outcome::UpdateFailed;
    }
    if (!db.commit()) {
        db.rollback();
        return Outcome::CommitFailed;
    }
    return Outcome::Done;
}

}  // namespace

Outcome insert(const MemoryDatabase& memory, const QString& name, const QString& created,
               const QStringList& columns, const QList<int>& values, int& newKey, QSqlError& error)
{
    // Cleared first and set only after the commit, so a failed insert leaves 0 and not an earlier
    // key.
    newKey = 0;
    if (!memory.hasDatabaseFile())
        return Outcome::NoFile;
    QSqlDatabase db = memory.rsqlDB();
    db.transaction();
    QSqlQuery query(db);
    if (!SQL_Strings::sqlInsertKaper(name, created, columns, values).exec(query)) {
        // The error is copied before the rollback, which runs another operation on the connection.
        error = query.lastError();
        db.rollback();
        return Outcome::InsertFailed;
    }
    // The key is taken from the query that inserted the row, while its result is still at hand.
    const int key = query.lastInsertId().toInt();
    if (!db.commit()) {
        error = db.lastError();
        db.rollback();
        return Outcome::CommitFailed;
    }
    newKey = key;
    return Outcome::Done;
}

Outcome duplicates(const MemoryDatabase& memory, const QList<int>& inputs, QList<Duplicate>& rows)
{
    rows.clear();
    if (!memory.hasDatabaseFile())
        return Outcome::NoFile;
    // The eight indexed reads below depend on this size.
    if (inputs.size() != 8)
        return Outcome::SelectFailed;
    QSqlQuery select(memory.rsqlDB());
    select.setForwardOnly(true);
    const SqlStatement statement = SQL_Strings::sql_DuplicateKaper(inputs[0], inputs[1], inputs[2], inputs[3],
                                                                   inputs[4], inputs[5], inputs[6], inputs[7]);
    if (!statement.exec(select))
        return Outcome::SelectFailed;
    // The list was emptied at the start, so Done with no rows means that nothing matches.
    while (select.next())
        rows.append({select.value(0).toInt(), select.value(1).toString()});
    return Outcome::Done;
}

Outcome touch(const MemoryDatabase& memory, int key, const QString& created)
{
    return writeOne(memory, SQL_Strings::sqlSetKaperCreated(key, created));
}

Outcome readNote(const MemoryDatabase& memory, int key, QString& note)
{
    note.clear();
    if (!memory.hasDatabaseFile())
        return Outcome::NoFile;
    QSqlQuery select(memory.rsqlDB());
    if (!SQL_Strings::sqlKaperNote_From_kaID(key).exec(select) || !select.next())
        return Outcome::SelectFailed;
    note = select.value(0).toString();
    return Outcome::Done;
}

Outcome saveNote(const MemoryDatabase& memory, int key, const QString& note)
{
    return writeOne(memory, SQL_Strings::sqlSetKaperNote(key, note));
}

}  // namespace KaperStore
