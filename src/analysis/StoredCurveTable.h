#pragma once

#include "persistence/SqlStatement.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>

class MemoryDatabase;

// One memory-database table of stored sweep curves as a comparison window
// reads it: every row newest first, the curve of one row, and the removal of
// one row. Keys travel as bound integers; the curve columns "A00" onward hold
// the values times a scale, which reading divides out.
class StoredCurveTable {
public:
    struct Layout {
        QString table;
        QString keyColumn;
        std::function<SqlStatement()> allRows;
        std::function<SqlStatement(int key)> rowOfKey;
        std::function<SqlStatement(int key)> deleteRow;
        // Curve columns A00 .. A(storedValues - 1).
        int storedValues = 91;
        double divisor = 1.0;
        // The columns holding text; every other column holds numbers.
        QStringList textColumns;
    };

    enum class Outcome { Done, NoFile, SelectFailed, NoRow, DeleteFailed, CommitFailed };

    // Every slot holds this many values; those the table does not store stay 0.
    static constexpr int SlotValues = 91;

    explicit StoredCurveTable(Layout tableLayout);

    const Layout& layout() const { return s; }

    // Every row, newest first. NoFile or SelectFailed leave rows empty.
    Outcome readAll(const MemoryDatabase& memory, QList<QSqlRecord>& rows, QSqlError& error) const;
    // The curve of the row with the key, SlotValues values.
    Outcome readCurve(const MemoryDatabase& memory, int key, QList<double>& values) const;
    // Deletes the row and commits; a failed delete or commit is rolled back.
    Outcome removeRow(const MemoryDatabase& memory, int key, QSqlError& error) const;

    // The curve of a read row.
    QList<double> curveOf(const QSqlRecord& row) const;
    // Whether every number cell of the row holds what the program writes
    // there, a whole number of 32 bits, or is empty (read as 0). A row with
    // text, a blob or a real in a number cell was not written by the program
    // and cannot be read.
    bool readable(const QSqlRecord& row) const;
    // The same for a row whose text columns are given.
    static bool readable(const QSqlRecord& row, const QStringList& textColumns);
    // Whether one number cell holds a whole number of 32 bits, or is empty
    // where that is allowed.
    static bool readableNumber(const QVariant& cell, bool emptyAllowed);
    // A row left out, as the message names it: its key and name.
    static QString rowName(const QSqlRecord& row, const QString& keyColumn);
    // The one message of a pass that left rows of the table out.
    static QString leftOutMessage(const QString& table, const QStringList& rowNames);
    // "A" and the degree in two digits.
    static QString columnName(int degree);

private:
    Layout s;
};
