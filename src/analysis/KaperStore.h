#pragma once

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

class MemoryDatabase;

// The resistance table Kaper of the memory database as the resistance window
// writes it: new rows, the rows that repeat a design's eight inputs, a row's
// creation time and its note. Every value from outside travels bound; every
// write runs in its own transaction and is rolled back when it fails.
namespace KaperStore {

enum class Outcome { Done, NoFile, InsertFailed, CommitFailed, SelectFailed, UpdateFailed };

struct Duplicate {
    int key = 0;
    QString name;
};

// A new row: the name, the creation time ("yyyy-MM-dd HH:mm:ss") and the
// named integer columns. newKey is the key the database gave this very row.
Outcome insert(const MemoryDatabase& memory, const QString& name, const QString& created,
               const QStringList& columns, const QList<int>& values, int& newKey, QSqlError& error);
// The rows whose eight input columns hold the eight values, in the order the
// database gives them.
Outcome duplicates(const MemoryDatabase& memory, const QList<int>& inputs, QList<Duplicate>& rows);
// Sets the creation time of the row with the key.
Outcome touch(const MemoryDatabase& memory, int key, const QString& created);
// The note of the row with the key (empty for a null note); NoRow is
// reported as SelectFailed.
Outcome readNote(const MemoryDatabase& memory, int key, QString& note);
// Writes the note of the row with the key; a row that is not there is a
// failure.
Outcome saveNote(const MemoryDatabase& memory, int key, const QString& note);

}  // namespace KaperStore
