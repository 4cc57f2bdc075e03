// How long the start-up look at the memory file takes: a file no one else
// holds, and one another program holds locked in the middle of a write,
// which the look waits for only briefly before it leaves the file alone for
// the run. The second is mostly the look's wait, real time however idle the
// machine: its wall-clock time is the figure to read.

#include "core/AppFolders.h"
#include "core/DialogService.h"
#include "persistence/MemoryDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// The notices of each look, kept from the log.
class QuietDialogs final : public DialogService {
public:
    QuietDialogs() { DialogService::install(this); }
    ~QuietDialogs() override { DialogService::install(nullptr); }
    QuietDialogs(const QuietDialogs&) = delete;
    QuietDialogs& operator=(const QuietDialogs&) = delete;
    void showMessage(const QString&, MessageKind) override { ++messages; }
    void runQuestion(Question) override {}
    void beep() override {}
    int messages = 0;
};

// The SQL driver is a plugin, which wants the application object to find.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "MemoryOpenBench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* const app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// A memory file made afresh in the run's data folder.
bool makeMemory()
{
    MemoryDatabase memory;
    memory.createMemory();
    return memory.isUsable();
}

void aLookAtAFileNoOneHolds(benchmark::State& state)
{
    ensureApplication();
    const QuietDialogs dialogs;
    if (!makeMemory()) {
        state.SkipWithError("the memory file could not be made");
        return;
    }
    for (auto _ : state) {
        MemoryDatabase memory;
        memory.openMemory();
        benchmark::DoNotOptimize(memory.isUsable());
    }
}
BENCHMARK(aLookAtAFileNoOneHolds)->UseRealTime();

void aLookAtAFileAnotherProgramHoldsMidWrite(benchmark::State& state)
{
    ensureApplication();
    const QuietDialogs dialogs;
    if (!makeMemory()) {
        state.SkipWithError("the memory file could not be made");
        return;
    }
    const QString name = QStringLiteral("other-program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(QDir(AppFolders::dataFolder()).filePath(QStringLiteral("HVMemory")));
        QSqlQuery write(other);
        if (!other.open() || !write.exec(QStringLiteral("BEGIN EXCLUSIVE"))
            || !write.exec(QStringLiteral("INSERT INTO OpenSave (Design) VALUES ('elsewhere')"))) {
            state.SkipWithError("the other program could not lock the file");
        } else {
            for (auto _ : state) {
                MemoryDatabase memory;
                memory.openMemory();
                benchmark::DoNotOptimize(memory.isUsable());
            }
            write.exec(QStringLiteral("ROLLBACK"));
        }
        write.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
}
BENCHMARK(aLookAtAFileAnotherProgramHoldsMidWrite)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
