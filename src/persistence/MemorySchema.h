#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The five tables of the memory database: their CREATE TABLE statements, in
// the order a new file is made, each with the first line of the notice shown
// when its statement fails. Every column but the key is declared null; the
// declared types are declarations only (the database keeps every integer and
// text whole).
class MemorySchema {
public:
    struct Table {
        QString name;
        QString createStatement;
        QString failureLine;
        // Every column, the key first, in the order the statement declares
        // them.
        QStringList columns;
    };

    // OpenSave, Stable, Kaper, CB_Velo, Friction.
    static QList<Table> tables();
    // The table names in creation order.
    static QStringList tableNames();
};
