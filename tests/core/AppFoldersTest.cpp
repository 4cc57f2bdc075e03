#include "core/AppFolders.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

TEST(AppFolders, LiveUnderTheTemporaryHomeInTests)
{
    const QString data = AppFolders::dataFolder();
    EXPECT_TRUE(data.startsWith(TestEnvironment::home())) << data.toStdString();
    EXPECT_TRUE(data.endsWith(QStringLiteral("/HalvorenLT"))) << data.toStdString();
    const QString debug = AppFolders::debugFolder();
    EXPECT_EQ(debug, QDir(data).filePath(QStringLiteral("DeBug")));
    EXPECT_TRUE(QDir(debug).exists());
}

// The data folder is the program's own whatever name the application was
// given before: the name is set back to the program's.
TEST(AppFolders, TheDataFolderIsTheProgramsWhateverNameCameBefore)
{
    const QString before = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Another"));
    const QString data = AppFolders::dataFolder();
    EXPECT_EQ(QCoreApplication::applicationName(), QLatin1String(AppFolders::applicationName));
    EXPECT_TRUE(data.endsWith(QStringLiteral("/HalvorenLT"))) << data.toStdString();
    QCoreApplication::setApplicationName(before);
}
