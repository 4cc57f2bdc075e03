#include "persistence/FreeFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A dated name that is taken has its minute digits raised, one at a time, up
// to 99; when every one up to 99 is taken there is no free name.
TEST(FreeFileName, ATakenNameRaisesItsMinutesUpToNinetyNine)
{
    const struct {
        const char* what;
        const char* date;
        QStringList taken;
        const char* free;  // nullptr: none
    } cases[] = {
        {"free at once", "240131_1432", {}, "240131_1432Kestrel_D"},
        {"the next minute", "240131_1432", {"240131_1432Kestrel_D"}, "240131_1433Kestrel_D"},
        {"two taken", "240131_1432", {"240131_1432Kestrel_D", "240131_1433Kestrel_D"}, "240131_1434Kestrel_D"},
        {"up to 99", "240131_1497", {"240131_1497Kestrel_D", "240131_1498Kestrel_D"}, "240131_1499Kestrel_D"},
        {"none past 99", "240131_1498", {"240131_1498Kestrel_D", "240131_1499Kestrel_D"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        for (const QString& name : c.taken) {
            QFile file(QDir(folder.path()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString path =
            FreeFileName::rsFreeDatedPath(folder.path(), QString::fromLatin1(c.date), QStringLiteral("Kestrel_D"));
        EXPECT_EQ(path, c.free ? QDir(folder.path()).filePath(QString::fromLatin1(c.free)) : QString());
    }
}
