/*
 * Keeps the list of file types for the open dialogs and decides whether a file belongs to one. The
 * list is empty until registerTypes has run, whereas admits goes by the type name alone and does
 * not consult it. A type added to the list therefore admits nothing until admits handles its name.
 */
#include "persistence/FileTypes.h"

#include "persistence/DesignFileKind.h"

#include <QFileInfo>

namespace {

QList<FileTypes::FileType>& registry()
{
    static QList<FileTypes::FileType> types;
    return types;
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
        // The pointer leads into the shared list, which stays unchanged once registerTypes has
        // filled it.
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
    // Reading a pipe or a device would wait on it.
    if (!QFileInfo(path).isFile())
        return false;
    // Only the beginning of the file is read, since its first two lines decide.
    const std::optional<QString> text = DesignFileKind::readText(path, DesignFileKind::recognitionBytes);
    if (!text)
        return false;
    return DesignFileKind::classify(DesignFileKind::line(*text, 0), DesignFileKind::line(*text, 1),
                                    DesignFileKind::MarkerLines::FirstTwo)
        != DesignFileKind::NotKayakFile;
}
