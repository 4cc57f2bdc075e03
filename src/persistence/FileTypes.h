#pragma once

#include <QList>
#include <QString>

// The named kinds of file that the open dialogs filter by. Design files carry
// no extension, so a type is recognised by the first lines of the file rather
// than by its name.
class FileTypes {
public:
    struct FileType {
        QString name;
        // Always empty: no kind of the program has an extension.
        QString extensions;
        QString typeCode;
        QString creatorCode;
    };

    // Registers "AnyFile" and "KayakMac", in that order; a second call changes
    // nothing.
    static void registerTypes();
    static const QList<FileType>& registered();
    // The registered type of the name, or nullptr.
    static const FileType* named(const QString& name);

    // True when the file is of the kind the type names. "AnyFile" admits every
    // file; "KayakMac" a regular text file that DesignFileKind recognises as
    // a design file, an older professional or an older classic design file.
    // Any other name admits nothing.
    static bool admits(const QString& typeName, const QString& path);
};
