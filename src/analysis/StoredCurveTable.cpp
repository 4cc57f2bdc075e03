/*
 * Reads and deletes rows of one curve table, with the table's statements, scale and text columns
 * supplied by a Layout, so the same code serves different tables. Stored integers become curve
 * values in curveOf, which readCurve applies to a single row. The bulk read returns raw records
 * without judging them; the readable checks are a separate step to run before a record's numbers
 * are used.
 */
#include "analysis/StoredCurveTable.h"

#include "analysis/ComparisonColumns.h"
#include "persistence/MemoryDatabase.h"

#include <QSqlQuery>

#include <limits>

StoredCurveTable::StoredCurveTable(Layout tableLayout)
    : s(std::move(tableLayout))
{
}

QString StoredCurveTable::columnName(int degree)
{
    return QStringLiteral("A%1").arg(degree, 2, 10, QLatin1Char('0'));
}

QList<double> StoredCurveTable::curveOf(const QSqlRecord& row) const
{
    // All slots start at 0, so a table that stores 90 values leaves slot 90 at 0. With a divisor
    // of 1000 a stored 1250 becomes 1.25, and an empty cell becomes 0.
    QList<double> values(SlotValues, 0.0);
    for (int i = 0; i < s.storedValues && i < SlotValues; ++i)
        values[i] = double(row.value(columnName(i)).toLongLong()) / s.divisor;
    return values;
}

bool StoredCurveTable::readableNumber(const QVariant& cell, bool emptyAllowed)
{
    // Null is tested first because a null cell can still carry a number type.
    if (cell.isNull())
        return emptyAllowed;
    switch (cell.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qlonglong value = cell.toLongLong();
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    default:
        return false;
    }
}

bool StoredCurveTable::readable(const QSqlRecord& row) const
{
    return readable(row, s.textColumns);
}

bool StoredCurveTable::readable(const QSqlRecord& row, const QStringList& textColumns)
{
    for (int i = 0; i < row.count(); ++i) {
        // Column names are compared without regard to case, as SQLite does. One bad number cell
        // makes the whole row unreadable.
        if (!textColumns.contains(row.fieldName(i), Qt::CaseInsensitive) && !readableNumber(row.value(i), true))
            return false;
    }
    return true;
}

QString StoredCurveTable::rowName(const QSqlRecord& row, const QString& keyColumn)
{
    return ComparisonColumns::idText(row.value(keyColumn).toInt()) + QLatin1Char(' ')
           + row.value(QStringLiteral("Name")).toString();
}

QString StoredCurveTable::leftOutMessage(const QString& table, const QStringList& rowNames)
{
    // Both texts are put in by a single arg call, so a percent sign and digit inside a row name
    // are not taken for a placeholder.
    return QStringLiteral("These stored rows of %1 cannot be read and are left out:\n%2")
        .arg(table, rowNames.join(QLatin1Char('\n')));
}

StoredCurveTable::Outcome StoredCurveTable::readAll(const MemoryDatabase& memory, QList<QSqlRecord>& rows,
                                                    QSqlError& error) const
{
    // Cleared before any early return, so rows from an earlier read do not survive a failure.
    rows.clear();
    if (!memory.hasDatabaseFile())
        return Outcome::NoFile;
    QSqlQuery select(memory.rsqlDB());
    select.setForwardOnly(true);
    if (!s.allRows().exec(select)) {
        error = select.lastError();
        return Outcome::SelectFailed;
    }
    while (select.next())
        rows << select.record();
    return Outcome::Done;
}

StoredCurveTable::Outcome StoredCurveTable::readCurve(const MemoryDatabase& memory, int key,
                                                      QList<double>& values) const
{
    if (!memory.hasDatabaseFile())
        return Outcome::NoFile;
    QSqlQuery select(memory.rsqlDB());
    select.setForwardOnly(true);
    if (!s.rowOfKey(key).exec(select))
        return Outcome::SelectFailed;
    if (!select.next())
        return Outcome::NoRow;
    values = curveOf(select.record());
    return Outcome::Done;
}

StoredCurveTable::Outcome StoredCurveTable::removeRow(const MemoryDatabase& memory, int key, QSqlError& error) const
{
    if (!memory.hasDatabaseFile())
        return Outcome::NoFile;
    QSqlDatabase db = memory.rsqlDB();
    db.transaction();
    QSqlQuery remove(db);
    // Deleting a key that has no row is not an error in SQL, so it also ends in Done.
    if (!s.deleteRow(key).exec(remove)) {
        error = remove.lastError();
        db.rollback();
        return Outcome::DeleteFailed;
    }
    if (!db.commit()) {
        // The error is saved before the rollback, which could replace it.
        error = db.lastError();
        db.rollback();
        return Outcome::CommitFailed;
    }
    return Outcome::Done;
}
