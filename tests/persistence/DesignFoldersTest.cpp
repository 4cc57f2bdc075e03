#include "persistence/DesignFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A snapshot's month folder: the year's last two digits, the month in two
// digits and the month's three-letter name, seven characters in all.
TEST(DesignFolders, AMonthFolderIsNamedByYearMonthAndTheMonthsName)
{
    const struct {
        QDate date;
        const char* folder;
    } cases[] = {
        {QDate(2024, 1, 31), "2401Jan"}, {QDate(2025, 12, 1), "2512Dec"}, {QDate(2030, 10, 15), "3010Oct"},
        {QDate(2009, 11, 30), "0911Nov"}, {QDate(2100, 9, 1), "0009Sep"},  {QDate(2010, 3, 15), "1003Mar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignFolders::rsMonthFolder(QDateTime(c.date, QTime(12, 0))), QLatin1String(c.folder))
            << c.folder;
}

// The designs folder holds a design by its plain name only: a name that
// reaches into a folder inside it is not one of its designs, whatever lies
// there. A file lies in the designs folder only when its folder is that one.
TEST(DesignFolders, ADesignIsInTheDesignsFolderByItsPlainNameAndItsFolder)
{
    QDir designs(DesignFolders::rfolderHalvorenDesigns());
    ASSERT_TRUE(designs.exists());
    ASSERT_TRUE(designs.mkpath(QStringLiteral("inner")));
    const auto write = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    };
    write(designs.filePath(QStringLiteral("Kestrel")));
    write(designs.filePath(QStringLiteral("inner/Kestrel")));
    QTemporaryDir elsewhere;
    write(QDir(elsewhere.path()).filePath(QStringLiteral("Kestrel")));

    EXPECT_TRUE(DesignFolders::rfIsDesignInDesignFolder(QStringLiteral("Kestrel")));
    EXPECT_FALSE(DesignFolders::rfIsDesignInDesignFolder(QStringLiteral("inner/Kestrel")));
    EXPECT_FALSE(DesignFolders::rfIsDesignInDesignFolder(QStringLiteral("Petrel")));

    EXPECT_TRUE(DesignFolders::liesInDesignsFolder(designs.filePath(QStringLiteral("Kestrel"))));
    EXPECT_FALSE(DesignFolders::liesInDesignsFolder(designs.filePath(QStringLiteral("inner/Kestrel"))));
    EXPECT_FALSE(DesignFolders::liesInDesignsFolder(QDir(elsewhere.path()).filePath(QStringLiteral("Kestrel"))));

    QDir(designs.filePath(QStringLiteral("inner"))).removeRecursively();
    designs.remove(QStringLiteral("Kestrel"));
}
