#include "persistence/sql/IdenticalCount.h"

namespace SQL_Strings {

SqlStatement identicalCount(const char* key, const char* table, const QString& name,
                            std::initializer_list<std::pair<const char*, int>> columns)
{
    QString text = QStringLiteral("SELECT COUNT(%1) FROM %2 WHERE Name = ?")
                       .arg(QLatin1String(key), QLatin1String(table));
    for (const auto& [column, value] : columns)
        text += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ") + QString::number(value);
    return SqlStatement(text, {SqlStatement::boundText(name)});
}

}  // namespace SQL_Strings
