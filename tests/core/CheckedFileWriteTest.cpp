#include "core/CheckedFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

// A replaced file keeps what the user gave it: its permissions, and a link
// still leads to the file that now holds the new content. Nothing else is
// left in the folder.
TEST(CheckedFileWrite, AReplacedFileKeepsItsPermissionsAndItsLink)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString fresh = dir.filePath(QStringLiteral("Fresh"));
    const QString kept = dir.filePath(QStringLiteral("Kept"));
    const QString link = dir.filePath(QStringLiteral("Link"));
    put(kept, "old");
    const QFileDevice::Permissions narrow = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(kept, narrow));
    const QFileDevice::Permissions before = QFile::permissions(kept);
    ASSERT_TRUE(QFile::link(kept, link));

    EXPECT_EQ(CheckedFileWrite::replaceWhole(fresh, "fresh"), QString());
    EXPECT_EQ(contents(fresh), QByteArray("fresh"));
    EXPECT_EQ(CheckedFileWrite::replaceWhole(kept, "new"), QString());
    EXPECT_EQ(contents(kept), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(kept), before);
    EXPECT_EQ(CheckedFileWrite::replaceWhole(link, "through the link"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(kept), QByteArray("through the link"));
    EXPECT_EQ(QFile::permissions(kept), before);
    EXPECT_EQ(filesOf(folder.path()),
              (QStringList{QStringLiteral("Fresh"), QStringLiteral("Kept"), QStringLiteral("Link")}));
}

// A folder in the file's place is reported before anything is written, and
// nothing is left beside it.
TEST(CheckedFileWrite, AFolderIsNotReplaced)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Folder")));
    const QString failure = CheckedFileWrite::replaceWhole(dir.filePath(QStringLiteral("Folder")), "new");
    EXPECT_TRUE(failure.startsWith(QStringLiteral("opening it for writing failed ("))) << failure.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Folder"))).isDir());
    EXPECT_EQ(filesOf(folder.path()), QStringList());
}
