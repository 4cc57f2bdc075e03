/*
 * Creates a temporary folder and points the per-user environment variables into it, so it has to
 * be built before anything looks up such a path.
 */
#include "BenchHome.h"

#include <QByteArray>
#include <QDir>

BenchHome::BenchHome() : home(QDir::tempPath() + QStringLiteral("/halvoren-bench-XXXXXX"))
{
    // Without a folder the environment stays untouched.
    if (!home.isValid())
        return;
    const QString root = home.path();
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (root + QStringLiteral("/Documents")).toUtf8());
    qputenv("XDG_DESKTOP_DIR", (root + QStringLiteral("/Desktop")).toUtf8());
}
