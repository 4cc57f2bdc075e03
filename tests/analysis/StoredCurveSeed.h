#pragma once

#include "persistence/MemoryDatabase.h"
#include "persistence/MemoryFolder.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

// Rows of the stored-result tables written straight into a fresh memory
// database of the test folder, as the stability sweep would store them.
namespace StoredCurveSeed {

// Inserts one row (columns bound) and gives its key.
inline int insert(const MemoryDatabase& memory, const QString& table, const QMap<QString, QVariant>& columns)
{
    QStringList names;
    QStringList marks;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(memory.rsqlDB());
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QVariant& value : columns)
        insert.addBindValue(value);
    EXPECT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    return insert.lastInsertId().toInt();
}

inline int stable(const MemoryDatabase& memory, const QString& name, const QString& when,
                  QMap<QString, QVariant> columns = {})
{
    columns.insert(QStringLiteral("Name"), name);
    columns.insert(QStringLiteral("WhenCalc"), when);
    return insert(memory, QStringLiteral("Stable"), columns);
}

// A row of CB_Velo or Friction.
inline int sweep(const MemoryDatabase& memory, const QString& table, const QString& name, const QString& when,
                 QMap<QString, QVariant> columns = {})
{
    columns.insert(QStringLiteral("Name"), name);
    columns.insert(QStringLiteral("Created"), when);
    return insert(memory, table, columns);
}

// Refuses every later write on the connection, as a read-only file would.
inline void makeReadOnly(const MemoryDatabase& memory)
{
    QSqlQuery pragma(memory.rsqlDB());
    EXPECT_TRUE(pragma.exec(QStringLiteral("PRAGMA query_only = ON")));
}

inline int rowCount(const MemoryDatabase& memory, const QString& table)
{
    QSqlQuery count(memory.rsqlDB());
    count.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return count.next() ? count.value(0).toInt() : -1;
}

}  // namespace StoredCurveSeed
