#include "persistence/MemoryDatabase.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "persistence/KaperSeed.h"
#include "persistence/SqlStatement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <optional>

namespace {

const char* const driver = "QSQLITE";

// How long a look at the memory file waits for another program's lock, ms.
constexpr int lockWaitMs = 300;

// The files SQLite may keep beside a database while it is in use.
const char* const companionSuffixes[] = {"-journal", "-wal", "-shm"};

QString uniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("HVMemory-%1").arg(++counter);
}

QString dataFolderOrThrow()
{
    const QString folder = AppFolders::dataFolder();
    if (folder.isEmpty())
        throw CheckedFailure("The application-data folder is not available");
    return folder;
}

// Runs the work on a connection of its own to the file and removes that
// connection afterwards, so no connection outlives its use.
template <typename Work>
auto withConnection(const QString& path, const QString& options, Work work)
{
    const QString name = uniqueConnectionName();
    auto result = [&] {
        QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(driver), name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        auto outcome = work(db);
        db.close();
        return outcome;
    }();
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Another connection holds a lock on the file (SQLite's busy and locked
// codes, also as the low byte of an extended code).
bool lockedElsewhere(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6;
}

enum class FileState { Usable, InUse, Unusable };

FileState failedWith(const QSqlError& error)
{
    return lockedElsewhere(error) ? FileState::InUse : FileState::Unusable;
}

// The table's columns, in order, as the file declares them.
std::optional<QStringList> columnsOf(QSqlDatabase& db, const QString& table, QSqlError& error)
{
    // The name is one of the schema's own, never outside text.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) {
        error = query.lastError();
        return std::nullopt;
    }
    QStringList columns;
    while (query.next())
        columns << query.value(1).toString();
    return columns;
}

// A database that SQLite can read and whose five memory tables have the
// schema's columns, in the schema's order (names without regard to case).
FileState examine(QSqlDatabase& db)
{
    if (!db.open())
        return failedWith(db.lastError());
    for (const MemorySchema::Table& table : MemorySchema::tables()) {
        QSqlError error;
        const std::optional<QStringList> columns = columnsOf(db, table.name, error);
        if (!columns)
            return failedWith(error);
        if (columns->size() != table.columns.size())
            return FileState::Unusable;
        for (qsizetype i = 0; i < columns->size(); ++i) {
            if (columns->at(i).compare(table.columns.at(i), Qt::CaseInsensitive) != 0)
                return FileState::Unusable;
        }
    }
    return FileState::Usable;
}

// Looks at the file, waiting only briefly for a lock another program holds:
// a file in use is reported as such and left alone. A look that may write
// rolls back the journal a program left when it stopped mid-write, so that
// file is the database it was before; a read-only look leaves a file that is
// to be set aside exactly as it was found.
enum class Access { ReadWrite, ReadOnly };
FileState examineFile(const QString& path, Access access)
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs);
    if (access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    return withConnection(path, options, [](QSqlDatabase& db) { return examine(db); });
}

void reportInUse(const QString& found)
{
    DialogService::instance().showMessage(
        QStringLiteral("The memory data file, ") + found
        + QStringLiteral(", is in use by another program, so I will have no memory of past events "
                         "this time.\nThe program will still function OK"));
}

void removeWithCompanions(const QString& path)
{
    QFile::remove(path);
    for (const char* suffix : companionSuffixes)
        QFile::remove(path + QLatin1String(suffix));
}

// Moves a memory file that cannot be used out of the way under a new name,
// with the journal files that belong to it, so a new file can take its place
// and the old one stays for whoever wants to look into it.
bool setAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString target = path + QStringLiteral(".unusable-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".unusable-") + stamp + QLatin1Char('_') + QString::number(n);
    QFile file(path);
    if (!file.rename(target)) {
        FailureReporter::show(QStringLiteral("Error: ") + file.errorString());
        return false;
    }
    for (const char* suffix : companionSuffixes) {
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), target + QLatin1String(suffix));
    }
    FailureReporter::log(QStringLiteral("The memory data file %1 could not be used; it was set aside as %2")
                             .arg(path, target));
    return true;
}

}  // namespace

MemoryDatabase::MemoryDatabase()
    : connectionName(uniqueConnectionName()),
      connection(QSqlDatabase::addDatabase(QLatin1String(driver), connectionName))
{
}

MemoryDatabase::~MemoryDatabase()
{
    connection.close();
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

void MemoryDatabase::openMemory()
{
    const QDir folder(dataFolderOrThrow());
    usable = false;
    inUseElsewhere = false;

    QString found;
    memoryFile = folder.filePath(QLatin1String(fileName));
    if (QFileInfo::exists(memoryFile)) {
        found = QLatin1String(fileName);
    } else {
        memoryFile = folder.filePath(QLatin1String(olderFileName));
        if (QFileInfo::exists(memoryFile))
            found = QLatin1String(olderFileName);
    }

    if (found.isEmpty()) {
        releaseConnection();
        // The notice names the real folder, wherever the platform keeps it.
        DialogService::instance().showMessage(
            QStringLiteral("A file, HVMemory or HVMemory.rsd, is expected to be sitting in the folder ")
            + QDir::toNativeSeparators(folder.path())
            + QStringLiteral(". This file is not located so I will have no memory of past "
                             "events.\nThe program will still function OK"));
        return;
    }

    // Opening alone proves little (the driver opens any file lazily): the
    // file must also read as a database holding the memory tables.
    const FileState state = examineFile(memoryFile, Access::ReadWrite);
    if (state == FileState::InUse) {
        workWithoutMemory();
        reportInUse(found);
        return;
    }
    connection.close();
    connection.setDatabaseName(memoryFile);
    if (state == FileState::Usable && connection.open()) {
        usable = true;
        return;
    }
    // The connection keeps its file, closed, so nothing writes into it.
    connection.close();
    FailureReporter::show(QStringLiteral("Cannot make sense of the memory data file, ") + found
                          + QStringLiteral(",  as a database."));
}

void MemoryDatabase::createMemory()
{
    memoryFile = QDir(dataFolderOrThrow()).filePath(QLatin1String(fileName));

    const FileState state =
        QFileInfo::exists(memoryFile) ? examineFile(memoryFile, Access::ReadOnly) : FileState::Unusable;
    if (state == FileState::InUse) {
        // Another program has it open: it is neither replaced nor set aside.
        workWithoutMemory();
        reportInUse(QLatin1String(fileName));
        return;
    }
    if (state == FileState::Usable) {
        // A complete memory database is in place already: it is neither
        // rebuilt nor seeded a second time.
    } else {
        releaseConnection();
        if (!QFileInfo::exists(memoryFile) || setAside(memoryFile)) {
            const Build result = buildDatabaseFile(memoryFile);
            if (result == Build::StepFailed)
                return;
            if (result == Build::Built)
                DialogService::instance().showMessage(
                    QStringLiteral("Created Database -- HVMemory -- and put it in the folder ")
                    + QDir::toNativeSeparators(QFileInfo(memoryFile).absolutePath()));
        }
    }
    openMemory();
}

bool MemoryDatabase::hasDatabaseFile() const
{
    return !connection.databaseName().isEmpty();
}

bool MemoryDatabase::needsCreating() const
{
    if (inUseElsewhere)
        return false;
    return !hasDatabaseFile() || !QFileInfo::exists(connection.databaseName()) || !usable;
}

QList<MemorySchema::Table> MemoryDatabase::creationTables() const
{
    return MemorySchema::tables();
}

MemoryDatabase::Build MemoryDatabase::buildDatabaseFile(const QString& path)
{
    // Built under a working name and moved into place only when complete,
    // so no half-built file is ever taken for the memory database.
    const QString building = path + QStringLiteral(".creating");
    removeWithCompanions(building);  // what an interrupted creation left
    const Build result = withConnection(building, QString(), [this](QSqlDatabase& db) {
        return createTablesAndSeed(db);
    });
    if (result != Build::Built) {
        removeWithCompanions(building);
        return result;
    }
    QFile file(building);
    if (!file.rename(path)) {
        FailureReporter::show(QStringLiteral("Error: ") + file.errorString());
        removeWithCompanions(building);
        return Build::FileFailed;
    }
    return Build::Built;
}

MemoryDatabase::Build MemoryDatabase::createTablesAndSeed(QSqlDatabase& db)
{
    if (!db.open() || !db.transaction()) {
        FailureReporter::show(QStringLiteral("Error: ") + db.lastError().text());
        return Build::FileFailed;
    }
    for (const MemorySchema::Table& table : creationTables()) {
        QSqlQuery query(db);
        if (!query.exec(table.createStatement)) {
            const QSqlError error = query.lastError();
            query.finish();
            db.rollback();
            FailureReporter::show(table.failureLine + QStringLiteral("\nDatabase Error: ")
                                  + SqlStatement::errorCode(error) + QStringLiteral("\n\n") + error.text());
            return Build::StepFailed;
        }
    }
    if (!db.commit()) {
        db.rollback();
        FailureReporter::show(QStringLiteral("Method: createMemory failed when committing"));
        return Build::StepFailed;
    }
    return StoreIntoKaperTamskData(db) ? Build::Built : Build::StepFailed;
}

void MemoryDatabase::workWithoutMemory()
{
    releaseConnection();
    inUseElsewhere = true;
}

void MemoryDatabase::releaseConnection()
{
    usable = false;
    connection.close();
    connection.setDatabaseName(QString());
}

bool MemoryDatabase::StoreIntoKaperTamskData(QSqlDatabase db)
{
    if (db.databaseName().isEmpty())
        return false;
    const QString failure = QStringLiteral("Exception: WriteReadCore StoreIntoKaperTamskData");

    {
        QSqlQuery count(db);
        if (!count.exec(QStringLiteral("SELECT COUNT(kaID) FROM Kaper")) || !count.next()) {
            FailureReporter::show(failure);
            return false;
        }
        if (count.value(0).toInt() > 0)
            return true;
    }

    if (!db.transaction()) {
        FailureReporter::show(failure);
        return false;
    }
    bool inserted = true;
    {
        QSqlQuery insert(db);
        inserted = insert.prepare(QStringLiteral(
            "INSERT INTO Kaper (Name, KprNote, Created, LWL, EWL, WetSur, Disp, BWL, Cp, LCB, AngB, AngS, LOA, "
            "Draft, BOA, Cx, Cb) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Value 13 (Cx) is written before value 12 (Cb), as the table declares them.
        static const int valueOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12};
        for (const KaperSeed::Row& row : KaperSeed::rows()) {
            if (!inserted)
                break;
            if (!row.values)
                continue;
            insert.addBindValue(QString::fromUtf8(row.name));
            insert.addBindValue(QString::fromUtf8(row.note));
            insert.addBindValue(QString::fromLatin1(row.created));
            for (int index : valueOrder)
                insert.addBindValue((*row.values)[static_cast<size_t>(index)]);
            inserted = insert.exec();
        }
    }
    if (!inserted) {
        db.rollback();
        FailureReporter::show(QStringLiteral("Insertion failed - method: StoreIntoKaperTamskData"));
        return false;
    }
    if (!db.commit()) {
        db.rollback();
        FailureReporter::show(QStringLiteral("Commitment failed - method: StoreIntoKaperTamskData"));
        return false;
    }
    return true;
}
