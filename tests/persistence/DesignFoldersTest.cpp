#include "persistence/DesignFolders.h"

#include <QDateTime>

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
