#pragma once

#include <QString>
#include <QVariantList>

class QSqlError;
class QSqlQuery;

// The text of one statement on the memory database together with the values
// that belong to its parameter markers ("?", in order). Text from outside the
// program (a design name, a key read from a list cell) only ever travels as a
// bound value, so it is compared as plain text whatever characters it holds.
// Integers the program holds itself are written into the text in decimal.
class SqlStatement {
public:
    SqlStatement() = default;
    explicit SqlStatement(QString statementText, QVariantList boundValues = {});

    // True after a builder failed: there is nothing to run.
    bool isEmpty() const { return text.isEmpty(); }

    // Prepares the text on the query, binds the values in order and runs it.
    // False when any step fails (the query's lastError() tells why) or when
    // the statement is empty.
    bool exec(QSqlQuery& query) const;

    // The code a failure report shows after "Database Error: ": the driver's
    // own code, "0" when it gives none.
    static QString errorCode(const QSqlError& error);

    // Outside text as a bound value: a text never set is bound as the empty
    // text, so it compares equal to an empty name rather than to nothing.
    static QString boundText(const QString& text);

    QString text;
    QVariantList values;
};
