#include "app/FileTypes.h"

#include "core/RegularFile.h"

#include <QFile>

namespace {

QList<FileTypes::FileType>& registry()
{
    static QList<FileTypes::FileType> types;
    return types;
}

// Reads up to two lines of the file, each without its line end; CR, LF and
// CRLF end a line alike. False when the file cannot be read.
bool firstTwoLines(const QString& path, QString& first, QString& second)
{
    QFile file(path);
    if (!RegularFile::openForReading(file).isEmpty())
        return false;
    // Two lines of a design file are short; a file without a line end in its
    // first kilobytes is no design file.
    const QByteArray head = file.read(4096);
    QString text = QString::fromUtf8(head);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList split = text.split(QLatin1Char('\n'));
    first = split.value(0);
    second = split.value(1);
    first.remove(QLatin1Char('"'));
    second.remove(QLatin1Char('"'));
    return true;
}

}  // namespace

void FileTypes::registerTypes()
{
    QList<FileType>& types = registry();
    if (!types.isEmpty())
        return;
    types.append({QStringLiteral("AnyFile"), QString(), QStringLiteral("????"), QStringLiteral("????")});
    types.append({QStringLiteral("KayakMac"), QString(), QStringLiteral("TEXT"), QStringLiteral("VERU")});
}

const QList<FileTypes::FileType>& FileTypes::registered()
{
    return registry();
}

const FileTypes::FileType* FileTypes::named(const QString& name)
{
    for (const FileType& type : registry()) {
        if (type.name == name)
            return &type;
    }
    return nullptr;
}

bool FileTypes::admits(const QString& typeName, const QString& path)
{
    if (typeName == QLatin1String("AnyFile"))
        return true;
    if (typeName != QLatin1String("KayakMac"))
        return false;
    QString first;
    QString second;
    if (!firstTwoLines(path, first, second))
        return false;
    const QString marker = QStringLiteral("<!--HalvorenLT");
    if (first.contains(marker) || second.contains(marker))
        return true;
    return first == QLatin1String("ZelvanaPro") || first == QLatin1String("Zelvana");
}
