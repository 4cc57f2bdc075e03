/*
 * Finds a path that no entry holds by counting up the minute digits of a dated name.
 */
#include "persistence/FreeFileName.h"

#include <QDir>
#include <QFileInfo>

QString FreeFileName::rsFreeDatedPath(const QString& folder, const QString& dateText, const QString& rest)
{
    const QDir dir(folder);
    QString date = dateText;
    QString path = dir.filePath(date + rest);
    // In "240105_0958" the minutes start at position 9, so the tries run 58, 59, 60 and on to 99.
    int counter = date.mid(9, 2).toInt();
    while (isTaken(path) && counter < 99) {
        ++counter;
        date = date.left(9) + QStringLiteral("%1").arg(counter, 2, 10, QLatin1Char('0'));
        path = dir.filePath(date + rest);
    }
    return isTaken(path) ? QString() : path;
}

bool FreeFileName::isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
