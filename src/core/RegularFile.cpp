/*
 * Checks existence, then type, and opens the file last, returning the first reason for refusal or
 * an empty string.
 */
#include "core/RegularFile.h"

#include <QFile>
#include <QFileInfo>

QString RegularFile::openForReading(QFile& file)
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return QStringLiteral("there is no such file");
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return QString();
}
