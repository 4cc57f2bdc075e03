#include "core/CheckedFileWrite.h"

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
