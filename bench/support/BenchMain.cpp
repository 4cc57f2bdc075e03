// The main of every benchmark: the design objects a benchmark builds look for
// and write their per-user files (memory database, debug folder), so every
// per-user folder points at a temporary folder, removed when the run ends.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    {
        QTemporaryDir home(QDir::tempPath() + QStringLiteral("/halvoren-bench-XXXXXX"));
        if (!home.isValid())
            return 1;
        const QString root = home.path();
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (root + QStringLiteral("/Documents")).toUtf8());
        qputenv("XDG_DESKTOP_DIR", (root + QStringLiteral("/Desktop")).toUtf8());

        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return 0;
}
