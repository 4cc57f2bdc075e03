#include "core/AppFolders.h"

#include "support/TestEnvironment.h"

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
