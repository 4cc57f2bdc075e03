#include "core/CheckedFileWrite.h"

#include <QDir>
#include <QSaveFile>

QString CheckedFileWrite::replaceWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("opening it for writing failed (%1)").arg(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("writing it failed (%1)").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("putting it in place failed (%1)").arg(file.errorString());
    return QString();
}

QString CheckedFileWrite::leftoverTarget(const QString& fileName)
{
    const qsizetype dot = fileName.size() - 7;
    if (dot < 1 || fileName[dot] != QLatin1Char('.'))
        return QString();
    for (qsizetype i = dot + 1; i < fileName.size(); ++i) {
        const char16_t c = fileName[i].unicode();
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return QString();
    }
    return fileName.left(dot);
}

void CheckedFileWrite::clearLeftovers(const QString& folder, bool (*ownName)(const QString& target))
{
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString target = leftoverTarget(name);
        if (!target.isEmpty() && ownName(target))
            dir.remove(name);
    }
}
