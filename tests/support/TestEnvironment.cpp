#include "support/TestEnvironment.h"

#include "core/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <malloc.h>
#include <sys/resource.h>

namespace {
// Removed by tearDown alone, never by a destructor at exit: a child process
// that a test forks and that exits normally must not take the parent's folder
// with it.
QTemporaryDir* temporaryHome = nullptr;

// Each suite of tests meets the program as a user who has not run it yet:
// its tests are written together, and a suite may keep one program run for
// all of them, as a user's session goes from one edit to the next.
class FreshUser final : public ::testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const ::testing::TestSuite&) override
    {
        if (!temporaryHome)
            return;
        QDir data(temporaryHome->path() + QStringLiteral("/data"));
        data.removeRecursively();
        data.mkpath(QStringLiteral("."));
    }
};

}  // namespace

void TestEnvironment::setUpAllocator()
{
    // The threads share two heaps, as the program sets them at its start.
    mallopt(M_ARENA_MAX, 2);
    // A bounded address space (a machine short of memory, as some tests make
    // it) keeps the allocator's own steps: one of those below would take the
    // room the program needs to start.
    if (addressSpaceBounded())
        return;
    // Every case builds and drops whole designs and windows: freed memory is
    // kept for the next one rather than handed back to the system and faulted
    // in again page by page.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
}

bool TestEnvironment::addressSpaceBounded()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

int TestEnvironment::outOfMemory()
{
    std::fputs("The test program ran out of memory outside its tests: it ends without running them all.\n",
               stderr);
    return 3;
}

void TestEnvironment::setUp()
{
    temporaryHome = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/halvoren-test-XXXXXX"));
    const QString root = temporaryHome->path();
    for (const char* sub : {"data", "config", "cache", "Documents", "Desktop"})
        QDir(root).mkpath(QLatin1String(sub));
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (root + QStringLiteral("/Documents")).toUtf8());
    qputenv("XDG_DESKTOP_DIR", (root + QStringLiteral("/Desktop")).toUtf8());
    QCoreApplication::setApplicationName(QLatin1String(AppFolders::applicationName));
}

void TestEnvironment::tearDown()
{
    if (!temporaryHome)
        return;
    // Removed here, where running out of memory can be told, rather than in
    // the folder's destructor, which may not throw.
    try {
        temporaryHome->remove();
    } catch (const std::bad_alloc&) {
        std::fputs("The test program ran out of memory as it ended: its temporary home folder is left behind.\n",
                   stderr);
    }
    temporaryHome->setAutoRemove(false);
    delete temporaryHome;
    temporaryHome = nullptr;
}

void TestEnvironment::freshUserForEachSuite()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshUser);
}

QString TestEnvironment::home()
{
    return temporaryHome ? temporaryHome->path() : QString();
}
