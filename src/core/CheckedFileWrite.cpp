#include "core/CheckedFileWrite.h"

#include "core/AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

// What follows the name of the file being made in the name of its hidden
// temporary file.
QString ownMark()
{
    return QLatin1Char('.') + QLatin1String(AppFolders::applicationName) + QStringLiteral("-saving-");
}

// Six letters or digits, new for each write, so two writes of one file never
// share their temporary file.
QString freshTag()
{
    static const char characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(characters[QRandomGenerator::global()->bounded(62)]);
    return tag;
}

// The file a link leads to, followed link by link, so a link keeps leading
// to the file that takes the new content; the path itself when the links go
// round.
QString linkedFile(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

}  // namespace

QString CheckedFileWrite::replaceWhole(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(linkedFile(path));
    if (target.isDir())
        return QStringLiteral("opening it for writing failed (Filename refers to a directory)");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("opening it for writing failed (Existing file %1 is not writable)").arg(path);

    const QString hidden = target.dir().filePath(QLatin1Char('.') + target.fileName() + ownMark() + freshTag());
    QSaveFile file(hidden);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("opening it for writing failed (%1)").arg(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("writing it failed (%1)").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("putting it in place failed (%1)").arg(file.errorString());
    if (target.exists())
        QFile::setPermissions(hidden, target.permissions());
    std::error_code failure;
    std::filesystem::rename(QFileInfo(hidden).filesystemFilePath(), target.filesystemFilePath(), failure);
    if (failure) {
        QFile::remove(hidden);
        return QStringLiteral("putting it in place failed (%1)").arg(QString::fromStdString(failure.message()));
    }
    return QString();
}

bool CheckedFileWrite::isLeftover(const QString& fileName)
{
    static const QRegularExpression form(QStringLiteral("^\\..+%1[A-Za-z0-9]{6}(\\.[A-Za-z0-9]{6})?$")
                                             .arg(QRegularExpression::escape(ownMark())));
    return form.match(fileName).hasMatch();
}

void CheckedFileWrite::clearLeftovers(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (isLeftover(name))
            dir.remove(name);
    }
}
