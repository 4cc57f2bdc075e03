#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

// The design object opens its per-user files; a benchmark keeps them in a
// temporary home of its own, removed when the program ends.
inline void usePrivateHome()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/halvoren-bench-XXXXXX"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DESKTOP_DIR", (home.path() + QStringLiteral("/Desktop")).toUtf8());
}
