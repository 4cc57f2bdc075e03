/*
 * Runs a statement in a fixed order: the text is prepared first, then the values are bound by
 * position, then the query is executed.
 */
#include "persistence/SqlStatement.h"

#include <QSqlError>
#include <QSqlQuery>

SqlStatement::SqlStatement(QString statementText, QVariantList boundValues)
    : text(std::move(statementText)), values(std::move(boundValues))
{
}

bool SqlStatement::exec(QSqlQuery& query) const
{
    if (isEmpty())
        return false;
    if (!query.prepare(text))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

QString SqlStatement::boundText(const QString& text)
{
    // A null QString would be bound as SQL NULL, and Name = NULL matches no row.
    return text.isNull() ? QStringLiteral("") : text;
}

QString SqlStatement::errorCode(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code.isEmpty() ? QStringLiteral("0") : code;
}
