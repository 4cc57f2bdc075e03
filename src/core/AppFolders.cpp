#include "core/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString ensured(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

}  // namespace

QString AppFolders::dataFolder()
{
    if (QCoreApplication::applicationName() != QLatin1String(applicationName))
        QCoreApplication::setApplicationName(QLatin1String(applicationName));
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString AppFolders::dataSubfolder(const QString& name)
{
    return ensured(QDir(dataFolder()).filePath(name));
}

QString AppFolders::debugFolder()
{
    return dataSubfolder(QStringLiteral("DeBug"));
}

QString AppFolders::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString AppFolders::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
