/*
 * Joins the select text shared by the two duplicate tests; they differ only in what is selected
 * and in the tail put after the conditions.
 */
#include "persistence/sql/IdenticalCount.h"

namespace SQL_Strings {

namespace {

SqlStatement sameRows(const QString& selected, const char* table, const QString& name,
                      std::initializer_list<std::pair<const char*, int>> columns, const QString& tail)
{
    QString text = QStringLiteral("SELECT %1 FROM %2 WHERE Name = ?").arg(selected, QLatin1String(table));
    // The pair {"LOA", 500} adds " AND LOA = 500". The integers go into the text, so the name
    // stays the only marker and the only bound value.
    for (const auto& [column, value] : columns)
        text += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ") + QString::number(value);
    return SqlStatement(text + tail, {SqlStatement::boundText(name)});
}

}  // namespace

SqlStatement identicalCount(const char* key, const char* table, const QString& name,
                            std::initializer_list<std::pair<const char*, int>> columns)
{
    return sameRows(QStringLiteral("COUNT(%1)").arg(QLatin1String(key)), table, name, columns, QString());
}

SqlStatement identicalKey(const char* key, const char* table, const QString& name,
                          std::initializer_list<std::pair<const char*, int>> columns)
{
    // Sorting by the key makes the single row returned the one with the smallest key.
    return sameRows(QLatin1String(key), table, name, columns,
                    QStringLiteral(" ORDER BY %1 LIMIT 1").arg(QLatin1String(key)));
}

}  // namespace SQL_Strings
