#pragma once

#include "persistence/MemorySchema.h"

#include <QSqlDatabase>
#include <QString>

// The connection to the memory database "HVMemory" in the application-data
// folder: the designs that were opened and saved, the stored stability,
// buoyancy-shift, friction and resistance results, and the reference kayaks.
// One object per design core, used on the thread that made it; every reader
// and writer of the memory database goes through rsqlDB().
//
// States as the rest of the program sees them: no database file (nothing was
// found: the start window creates one), a usable file, or a file that is set
// but cannot be used (not a database, or without the memory tables). In the
// last state createMemory() sets the file aside under a new name and builds a
// fresh one; an old file is never deleted. A file that another program holds
// locked is none of these: it is said to be in use, and the program works
// without memory until it runs again, leaving the file where it is.
class MemoryDatabase {
public:
    MemoryDatabase();
    virtual ~MemoryDatabase();
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;

    static constexpr const char* fileName = "HVMemory";
    // The name an older memory file may carry; sought when "HVMemory" is absent.
    static constexpr const char* olderFileName = "HVMemory.rsd";

    // Finds "HVMemory", else "HVMemory.rsd", in the application-data folder
    // and connects to it. Tells the user when there is no file or when the
    // file cannot be used. Throws CheckedFailure when there is no
    // application-data folder at all.
    void openMemory();
    // Makes "HVMemory" with its five tables and the reference kayaks, then
    // connects to it. The file appears complete or not at all: it is built
    // under a working name and put in place only when everything is
    // committed. A usable "HVMemory" is left as it is (neither rebuilt nor
    // seeded again); one that cannot be used is set aside first. Throws
    // CheckedFailure when there is no application-data folder at all.
    void createMemory();

    // The connection; it has no database file until openMemory() finds one.
    QSqlDatabase rsqlDB() const { return connection; }
    // The memory file last looked at: the file found, or the missing
    // "HVMemory.rsd" when none was found.
    QString dbf() const { return memoryFile; }

    // The connection has a database file.
    bool hasDatabaseFile() const;
    // The connection is open on a database that holds the memory tables.
    bool isUsable() const { return usable; }
    // True when the start window should call createMemory(): no database
    // file, a file that has gone, or one that cannot be used; never while
    // another program holds the file.
    bool needsCreating() const;

    // Writes the reference kayaks into Kaper of the database in one
    // transaction. Nothing is written when the database has no file, and the
    // rows are not added again to a Kaper that holds rows already. True when
    // the table holds its rows afterwards.
    static bool StoreIntoKaperTamskData(QSqlDatabase db);

protected:
    // The tables a new file receives, in order.
    virtual QList<MemorySchema::Table> creationTables() const;

private:
    enum class Build { Built, FileFailed, StepFailed };

    Build buildDatabaseFile(const QString& path);
    Build createTablesAndSeed(QSqlDatabase& db);
    // Closes the connection and detaches it from its file.
    void releaseConnection();
    // Another program holds the file: no memory for this run.
    void workWithoutMemory();

    QString connectionName;
    QSqlDatabase connection;
    QString memoryFile;
    bool usable = false;
    bool inUseElsewhere = false;
};
