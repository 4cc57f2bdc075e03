#include "persistence/DesignFolderFiles.h"

#include "core/AppFolders.h"
#include "persistence/DesignFolders.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A design file in the designs folder, to copy.
void writeDesign(const QString& name)
{
    QFile file(QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<kayak/>\n");
}

}  // namespace

// A desktop that is no folder and cannot become one is told as such, and
// nothing is copied: the user learns where the copy could not go, not that
// the copy itself failed.
TEST(DesignFolderFiles, ADesktopThatCannotBeMadeIsToldAsNoDesktop)
{
    ScriptedDialogService dialogs;
    const QString desktop = AppFolders::desktopFolder();
    ASSERT_FALSE(desktop.isEmpty());
    QDir(desktop).removeRecursively();
    QDir().mkpath(QFileInfo(desktop).path());
    {
        // A plain file where the desktop folder would be.
        QFile blocker(desktop);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    writeDesign(QStringLiteral("Kestrel"));

    EXPECT_FALSE(DesignFolderFiles::copyToDesktop(QStringLiteral("Kestrel")));
    EXPECT_EQ(dialogs.messages, QStringList({"There is no desktop folder to put a copy of Kestrel into."}));

    QFile::remove(desktop);
    QDir().mkpath(desktop);
    QFile::remove(QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(QStringLiteral("Kestrel")));
}
