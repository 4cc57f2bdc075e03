/*
 * Checks the table of file types and the decision whether a file belongs to one of them. The first
 * test pins the registered entries and their order; the second writes small files and asks for
 * each whether the design type and the catch-all type admit it.
 */
#include "persistence/FileTypes.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(FileTypesTest, RegisteredOnceInOrder)
{
    // The second call must add nothing: the list still holds two entries afterwards.
    FileTypes::registerTypes();
    FileTypes::registerTypes();
    const QList<FileTypes::FileType>& types = FileTypes::registered();
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types[0].name, QStringLiteral("AnyFile"));
    EXPECT_EQ(types[0].typeCode, QStringLiteral("????"));
    EXPECT_EQ(types[1].name, QStringLiteral("KayakMac"));
    EXPECT_EQ(types[1].typeCode, QStringLiteral("TEXT"));
    EXPECT_EQ(types[1].creatorCode, QStringLiteral("VERU"));
    EXPECT_TRUE(types[1].extensions.isEmpty());
    EXPECT_EQ(FileTypes::named(QStringLiteral("Nothing")), nullptr);
}

TEST(FileTypesTest, DesignFilesAreRecognisedByTheirFirstLines)
{
    QTemporaryDir folder;
    // No name here has an extension, so content alone decides. A marker counts on the first or
    // second line, in either letter case, with lines ended by \n, \r or \r\n, and a leading byte
    // order mark is ignored. ZelvanaProfessional shows that merely starting with the marker word
    // is not enough.
    const struct {
        const char* name;
        QByteArray content;
        bool designFile;
    } files[] = {
        {"Tern", "<!--HalvorenLT 1.0-->\n<kayak>\n", true},
        {"TernQuoted", "\"<!--HalvorenLT\"\r\n", true},
        {"TernSecondLine", "<?xml version=\"1.0\"?>\r<!--HalvorenLT-->\r", true},
        {"ProFile", "ZelvanaPro\r4200\r", true},
        {"ProFileSmallLetters", "zelvanapro\n4200\n", true},
        {"ProFileAfterByteOrderMark", "\xEF\xBB\xBFZelvanaPro\n", true},
        {"MarkerSmallLetters", "<!--halvorenlt-->\n", true},
        {"ClassicFile", "Zelvana\n", true},
        {"ProPrefix", "ZelvanaProfessional\n", false},
        {"Notes", "shopping list\nmilk\n", false},
        {"Empty", "", false},
        {"MarkerOnLineThree", "a\nb\n<!--HalvorenLT\n", false},
    };
    for (const auto& f : files) {
        const QString path = folder.filePath(QLatin1String(f.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.content);
        // QFile buffers its writes, so the content must reach the disk before admits opens the
        // same path.
        file.close();
        EXPECT_EQ(FileTypes::admits(QStringLiteral("KayakMac"), path), f.designFile) << f.name;
        EXPECT_TRUE(FileTypes::admits(QStringLiteral("AnyFile"), path)) << f.name;
    }
    EXPECT_FALSE(FileTypes::admits(QStringLiteral("KayakMac"), folder.filePath(QStringLiteral("missing"))));
    // A pipe is never read: reading it would wait for a writer.
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    // Were the pipe not made, the path would be just another missing file and the next check would
    // pass without testing a pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(FileTypes::admits(QStringLiteral("KayakMac"), pipe));
}

}  // namespace
