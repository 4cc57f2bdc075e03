#pragma once

#include "core/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The memory files of the tests live in the temporary application-data folder
// of the test program; every test starts without any of them.
namespace MemoryFolder {

inline QString path(const QString& name)
{
    return QDir(AppFolders::dataFolder()).filePath(name);
}

inline QStringList memoryFiles()
{
    return QDir(AppFolders::dataFolder()).entryList({QStringLiteral("HVMemory*")}, QDir::Files | QDir::Dirs, QDir::Name);
}

inline void clear()
{
    for (const QString& name : memoryFiles())
        QFile::remove(path(name));
}

inline void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The first column of every row the query yields, as text.
inline QStringList firstColumn(QSqlQuery& query)
{
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

}  // namespace MemoryFolder
